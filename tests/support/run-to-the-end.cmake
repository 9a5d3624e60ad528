# cmake -P run-to-the-end.cmake -- TEST-BINARY ARG...
# Runs a GoogleTest binary and fails if it ended before its tests did. Code under test that calls
# exit() or _Exit() ends the process with the status it chose, 0 included, and the tests it cut
# short would otherwise pass. GoogleTest deletes the file TEST_PREMATURE_EXIT_FILE names once
# every test has run; it is made here first, so that a binary that ends before its tests even
# start leaves it behind too.
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 4 ${last})
  list(APPEND command "${CMAKE_ARGV${i}}")
endforeach()

string(RANDOM LENGTH 16 token)
set(unfinished "${CMAKE_CURRENT_BINARY_DIR}/unfinished-${token}")
file(WRITE "${unfinished}" "")
set(ENV{TEST_PREMATURE_EXIT_FILE} "${unfinished}")
execute_process(COMMAND ${command} RESULT_VARIABLE status)

if(EXISTS "${unfinished}")
  file(REMOVE "${unfinished}")
  message(FATAL_ERROR "${CMAKE_ARGV4} ended before its tests finished (exit status ${status})")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CMAKE_ARGV4} failed (exit status ${status})")
endif()
