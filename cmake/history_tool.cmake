# The evening's history in the terminal and as a PNG (build/royale-history
# DIR [FILE.png]); installed beside the programs, started by the start
# script's --history.
file(GLOB HISTORY_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/history/*.cpp)
add_executable(royale-history ${HISTORY_TOOL_SOURCES})
target_link_libraries(royale-history PRIVATE casino)
install(TARGETS royale-history RUNTIME DESTINATION ${CASINO_INSTALL_PROGRAMS})
