# `cmake --install`: the programs go to lib/royale-casino (the top level
# installs them), the data files the build wrote into the installation
# directory go to share/royale-casino, and games/royale-casino starts the
# launcher in the player's own game directory.

set(CASINO_INSTALL_PROGRAMS lib/royale-casino)
set(CASINO_INSTALL_DATA share/royale-casino)

# The data files are only known once mkdata has run, so they are picked at
# install time (cmake/install_data.cmake).
install(CODE "set(CASINO_DIR \"${CASINO_DIR}\")\nset(CASINO_INSTALL_DATA \"${CASINO_INSTALL_DATA}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_data.cmake)

configure_file(${CMAKE_CURRENT_LIST_DIR}/royale-casino.sh.in ${CMAKE_BINARY_DIR}/royale-casino @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/royale-casino DESTINATION games)

# An installation into a scratch prefix, started for a scratch player.
add_test(NAME Installation.PlayerGameDirectory
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/install_check.sh ${CMAKE_BINARY_DIR})
