# poker_return: prints the exact return of the installation's draw poker pay
# table. Run by hand (build/poker_return build/casino); not part of the data.
add_executable(poker_return ${CMAKE_SOURCE_DIR}/tools/poker_return/main.cpp)
target_link_libraries(poker_return PRIVATE casino)
