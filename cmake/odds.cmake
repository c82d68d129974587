# The odds book (build/odds): what every bet returns under an installation's
# rules (build/odds build/casino). Installed beside the games as royale-odds.
file(GLOB ODDS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/odds/*.cpp)
add_executable(odds ${ODDS_SOURCES})
target_link_libraries(odds PRIVATE casino)
install(PROGRAMS $<TARGET_FILE:odds> DESTINATION ${CASINO_INSTALL_PROGRAMS} RENAME royale-odds)
# Stripped like the programs when the installation asks for it (a package).
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND ${CMAKE_STRIP} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CASINO_INSTALL_PROGRAMS}/royale-odds\")
endif()")
