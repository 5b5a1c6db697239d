# The splash seen from outside: the real program at start-up, under the test
# session's display and window manager.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME e2e.splash_e2e
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/splash_e2e.py
          $<TARGET_FILE:quillbay> ${CMAKE_CURRENT_BINARY_DIR}/artifacts/splash)
# The splash plays its sound; the sound tests record the shared sink.
set_tests_properties(e2e.splash_e2e PROPERTIES RESOURCE_LOCK "display;audio" TIMEOUT 60)
