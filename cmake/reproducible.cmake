# Two builds of one commit give the same bytes, wherever and whenever they run.
#
# The compiler writes no build folder into the programs: the sources' folder
# is "." and the build folder "build", as a Debian build maps its own.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
string(FIND "${PROJECT_BINARY_DIR}/" "${PROJECT_SOURCE_DIR}/" binary_in_source)
if(NOT binary_in_source EQUAL 0)
  add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()

# rcc stamps every resource with a time: the one SOURCE_DATE_EPOCH gives (a
# Debian build takes it from debian/changelog), or else the last commit's.
set(QUILLBAY_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(QUILLBAY_SOURCE_DATE_EPOCH STREQUAL "")
  find_package(Git QUIET)
  if(Git_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE QUILLBAY_SOURCE_DATE_EPOCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # A new commit configures the build again, for its time.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(EXISTS "${git_dir}/logs/HEAD")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
    endif()
  endif()
endif()
if(NOT QUILLBAY_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(STATUS "No SOURCE_DATE_EPOCH and no commit: resources carry their files' times")
  return()
endif()

# Every rcc run of the build, the ones Qt's own functions make among them,
# goes through this one, which sets that time.
get_target_property(rcc_program Qt6::rcc LOCATION)
set(rcc_wrapper ${PROJECT_BINARY_DIR}/rcc-at-source-date)
file(CONFIGURE OUTPUT ${rcc_wrapper} @ONLY CONTENT [[#!/bin/sh
SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-@QUILLBAY_SOURCE_DATE_EPOCH@}" exec "@rcc_program@" "$@"
]])
file(CHMOD ${rcc_wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
get_target_property(rcc_configurations Qt6::rcc IMPORTED_CONFIGURATIONS)
set_target_properties(Qt6::rcc PROPERTIES IMPORTED_LOCATION ${rcc_wrapper})
foreach(configuration IN LISTS rcc_configurations)
  set_target_properties(Qt6::rcc PROPERTIES IMPORTED_LOCATION_${configuration} ${rcc_wrapper})
endforeach()
