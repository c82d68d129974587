# Run by `cmake --install`: copies every data file of the installation
# directory, that is every plain file but the programs and the build's
# stamp files, to the data directory under the prefix.
file(GLOB files LIST_DIRECTORIES false "${CASINO_DIR}/*")
foreach(f ${files})
  get_filename_component(name "${f}" NAME)
  if(name MATCHES "^[.]" OR name MATCHES "[.]ahp$" OR name STREQUAL "lobby")
    continue()
  endif()
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${CASINO_INSTALL_DATA}" TYPE FILE
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ FILES "${f}")
endforeach()
