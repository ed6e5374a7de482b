# Run after each build of a test program (see TestEntries.cmake): reads the
# program's cases and writes its CTest entries into ENTRIES_FILE.
# In: PROGRAM, ENTRIES_FILE, ENTRY_DIRECTORY (cases from files there get an
# entry each), TIMEOUT, ENVIRONMENT.

set(listing "${ENTRIES_FILE}.json")
execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests "--gtest_output=json:${listing}"
  RESULT_VARIABLE result
  OUTPUT_QUIET
  ERROR_VARIABLE error
  TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT EXISTS "${listing}")
  message(FATAL_ERROR "${PROGRAM} did not list its cases (exit ${result}):\n${error}")
endif()
file(READ "${listing}" json)
file(REMOVE "${listing}")

# One entry: its name, the filter it runs, how costly it is.
set(lines "")
macro(add_entry name filter cost)
  string(APPEND lines
         "add_test([==[${name}]==] \"${PROGRAM}\" [==[--gtest_filter=${filter}]==])\n"
         "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TIMEOUT} COST ${cost}"
         " ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
endmacro()

string(JSON suite_count LENGTH "${json}" testsuites)
math(EXPR last_suite "${suite_count} - 1")
foreach(s RANGE ${last_suite})
  string(JSON suite GET "${json}" testsuites ${s})
  string(JSON suite_name GET "${suite}" name)
  string(JSON case_count LENGTH "${suite}" testsuite)
  if(case_count EQUAL 0)
    continue()
  endif()
  math(EXPR last_case "${case_count} - 1")
  set(grouped ON)
  foreach(c RANGE ${last_case})
    string(JSON file GET "${suite}" testsuite ${c} file)
    string(FIND "${file}" "${ENTRY_DIRECTORY}/" at)
    if(at EQUAL 0)
      set(grouped OFF)
    endif()
  endforeach()
  if(grouped)
    add_entry("${suite_name}" "${suite_name}.*" ${case_count})
    continue()
  endif()
  foreach(c RANGE ${last_case})
    string(JSON case_name GET "${suite}" testsuite ${c} name)
    # A program started per case: costlier than any suite of quick cases.
    add_entry("${suite_name}.${case_name}" "${suite_name}.${case_name}" 1000)
  endforeach()
endforeach()
file(WRITE "${ENTRIES_FILE}" "${lines}")
