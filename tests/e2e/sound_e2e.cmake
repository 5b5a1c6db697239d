# The real program's sounds at their events, recorded from the test session's
# null sink; the recording is kept in the artifacts folder.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME e2e.sound_e2e
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/sound_e2e.py
          $<TARGET_FILE:quillbay> $<TARGET_FILE:quillbay-catalogue>
          ${CMAKE_CURRENT_BINARY_DIR}/artifacts/sound)
set_tests_properties(e2e.sound_e2e PROPERTIES RESOURCE_LOCK "display;audio" TIMEOUT 150)
