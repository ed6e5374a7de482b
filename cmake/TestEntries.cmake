# CTest entries for a GoogleTest program, written after each build from the
# program's own list of its cases.
#
# A start of the test program costs far more than most of its cases (under
# the sanitizers, close to half a second: the loader, the sanitizers' own
# set-up, the cases that list content files), so the quick cases of one suite
# share one start: an entry "Suite" runs "Suite.*". The cases that start the
# game as a process of its own (tests/e2e/) are slow and keep an entry each,
# "Suite.Case", so that two jobs share them out evenly; they are the costly
# ones and are started first.

set(BRINDLE_TEST_ENTRIES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/TestEntriesWrite.cmake")

# brindle_add_test_entries(TARGET ENTRY_DIRECTORY DIR TIMEOUT SECONDS ENVIRONMENT VALUE)
function(brindle_add_test_entries target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ENTRY_DIRECTORY;TIMEOUT;ENVIRONMENT" "")
  set(entries "${CMAKE_CURRENT_BINARY_DIR}/${target}_entries.cmake")
  set(include "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -D "PROGRAM=$<TARGET_FILE:${target}>" -D "ENTRIES_FILE=${entries}"
            -D "ENTRY_DIRECTORY=${ARG_ENTRY_DIRECTORY}" -D "TIMEOUT=${ARG_TIMEOUT}"
            -D "ENVIRONMENT=${ARG_ENVIRONMENT}" -P "${BRINDLE_TEST_ENTRIES_SCRIPT}"
    BYPRODUCTS "${entries}"
    VERBATIM)
  # Before the first build there is no list: one entry says so and fails.
  file(WRITE "${include}"
       "if(EXISTS \"${entries}\")\n"
       "  include(\"${entries}\")\n"
       "else()\n"
       "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
endfunction()
