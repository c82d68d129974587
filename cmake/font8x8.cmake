# The 8x8 bitmap font: the 8x8 console font of code page 850 from the
# system's console fonts, unpacked and turned into a C++ table at build time.
set(FONT8X8_PSF /usr/share/consolefonts/cp850-8x8.psf.gz CACHE FILEPATH "PSF1 8x8 console font (gzip)")
set(FONT8X8_HEADER ${CMAKE_BINARY_DIR}/generated/font8x8_table.h)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)
add_custom_command(OUTPUT ${FONT8X8_HEADER}
  COMMAND ${CMAKE_COMMAND} -DPSF=${FONT8X8_PSF} -DOUT=${FONT8X8_HEADER}
          -DWORK=${CMAKE_BINARY_DIR}/generated/font8x8.psf
          -P ${CMAKE_SOURCE_DIR}/cmake/font8x8_convert.cmake
  DEPENDS ${FONT8X8_PSF} ${CMAKE_SOURCE_DIR}/cmake/font8x8_convert.cmake
  COMMENT "Converting the 8x8 console font")
add_custom_target(font8x8_table DEPENDS ${FONT8X8_HEADER})
add_dependencies(casino font8x8_table)
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/gfx_text8.cpp PROPERTIES OBJECT_DEPENDS ${FONT8X8_HEADER})
