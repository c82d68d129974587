# The real backend's own checks: its display-free pieces under GoogleTest, and
# a small program on the real window that a driver plays under a private X
# server (skipped where there is none).
file(GLOB SDL_PIECES_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/xwindow/*_test.cpp)
if(SDL_PIECES_TESTS)
  add_executable(sdl_backend_tests ${SDL_PIECES_TESTS})
  target_link_libraries(sdl_backend_tests PRIVATE casino_sdl GTest::gtest GTest::gtest_main)
  gtest_discover_tests(sdl_backend_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endif()

add_executable(xwindow_check ${CMAKE_SOURCE_DIR}/tests/xwindow/xwindow_check.cpp)
target_link_libraries(xwindow_check PRIVATE casino_sdl)

# The system's own interpreter first: it is the one with the imaging module.
find_program(CASINO_SYSTEM_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT CASINO_SYSTEM_PYTHON3)
  find_program(CASINO_SYSTEM_PYTHON3 NAMES python3)
endif()
if(CASINO_SYSTEM_PYTHON3)
  add_test(NAME sdl_window_check
           COMMAND ${CASINO_SYSTEM_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/xwindow/xwindow_check.py
                   $<TARGET_FILE:xwindow_check>)
  # The X and audio libraries keep their allocations to the end of the program.
  # Timing-sensitive (pauses measured to the millisecond): alone, not beside other tests.
  set_tests_properties(sdl_window_check PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180 RUN_SERIAL TRUE
                       ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()

# The real programs against kills, signals, a lost display, a second copy
# and hostile files (skipped where there is no X server to start).
if(CASINO_SYSTEM_PYTHON3)
  add_test(NAME durable_check
           COMMAND ${CASINO_SYSTEM_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/xwindow/durable_check.py ${CASINO_DIR})
  set_tests_properties(durable_check PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180 RUN_SERIAL TRUE
                       ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()

# A round cut short by SIGKILL, a killed window or a killed X server is
# finished at the next start as a close would have finished it (a few games
# here; tools/journal_check.py with its defaults runs every game).
if(CASINO_SYSTEM_PYTHON3)
  add_test(NAME journal_check
           COMMAND ${CASINO_SYSTEM_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/journal_check.py ${CASINO_DIR}
                   --kills 2 --games 13,22,31 --jobs 3)
  set_tests_properties(journal_check PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL TRUE
                       ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()
