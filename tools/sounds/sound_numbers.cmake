# The sound numbers of the game's one catalogue of sounds (src/core/sound_catalogue.h),
# each once. Two sounds with one number would make two build rules for one WAV
# file, which Ninja refuses with an error that leaves the build folder unusable;
# so configuring stops first, before any rule is made, and says which sounds
# share a number.
#
# Also runs on its own, for the tests: cmake -DCATALOGUE=<file> -P sound_numbers.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

function(quillbay_sound_numbers catalogue out)
  set(pattern "^inline constexpr int (Sound[A-Za-z]+) = ([0-9]+);")
  file(STRINGS ${catalogue} lines REGEX "${pattern}")
  set(numbers)
  set(clashes)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${pattern}" matched "${line}")
    set(name ${CMAKE_MATCH_1})
    set(number ${CMAKE_MATCH_2})
    if(number IN_LIST numbers)
      list(APPEND clashes "${name} and ${owner_${number}} are both ${number}")
    else()
      list(APPEND numbers ${number})
      set(owner_${number} ${name})
    endif()
  endforeach()
  if(clashes)
    list(JOIN clashes "; " said)
    message(FATAL_ERROR
      "Two sounds share a number in ${catalogue}: ${said}. "
      "Give each sound a number of its own.")
  endif()
  set(${out} ${numbers} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  quillbay_sound_numbers(${CATALOGUE} numbers)
  message(STATUS "Sound numbers: ${numbers}")
endif()
