# Fails when a shipped program holds a name of the form QUILLBAY_...: the game
# and its browser read no environment variable of their own.
# Usage: cmake -P no_environment_names.cmake PROGRAM...
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 3 ${last})
  set(program ${CMAKE_ARGV${i}})
  if(NOT EXISTS ${program})
    message(SEND_ERROR "no program ${program}")
  endif()
  file(STRINGS ${program} names REGEX "QUILLBAY_[A-Za-z0-9_]+")
  if(names)
    message(SEND_ERROR "${program} holds ${names}")
  endif()
endforeach()
