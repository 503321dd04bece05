# Run after a test program is linked (cmake -P): lists its tests and writes
# CTEST_FILE, which registers one CTest entry per test suite, named after
# the suite and running it with --gtest_filter=<suite>.*. Starting a test
# program costs more than most of its tests, so a suite shares one process.
# The suites named in CASE_SUITES (separated by ",", or "*" for all) get one
# entry and one process per test, named <suite>.<test>, for tests that need
# a fresh process. Each entry's timeout is CASE_TIMEOUT per test it runs.
# The names of the entries are left in the variable TEST_LIST. A name that
# another program's entries hold already stops CTest with an error.
#
# -D TEST_EXECUTABLE=... -D CTEST_FILE=... -D TEST_LIST=... -D CASE_TIMEOUT=...
# [-D CASE_SUITES=...] [-D TEST_PREFIX=...]
cmake_minimum_required(VERSION 3.16)

# Listing the tests runs every program once during the build; the leak check at
# its exit only costs time there, as every run of its tests checks that too.
set(ENV{ASAN_OPTIONS} "detect_leaks=0:$ENV{ASAN_OPTIONS}")
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  TIMEOUT 60 OUTPUT_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Cannot list the tests of ${TEST_EXECUTABLE} (${result}):\n${output}")
endif()
string(REPLACE "," ";" case_suites "${CASE_SUITES}")

set(script "")
set(names "")
function(lw_register name filter count)
  math(EXPR timeout "${CASE_TIMEOUT} * ${count}")
  string(APPEND script "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${timeout})\n")
  set(script "${script}" PARENT_SCOPE)
  set(names "${names}[==[${name}]==] " PARENT_SCOPE)
endfunction()

# Lines are "<suite>." (maybe followed by "  # TypeParam = ...") and
# "  <test>" (maybe followed by "  # GetParam() = ...").
string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(suite "")
set(suite_tests "")
macro(lw_flush_suite)
  if(NOT suite STREQUAL "" AND suite_tests)
    list(LENGTH suite_tests count)
    if("*" IN_LIST case_suites OR suite IN_LIST case_suites)
      foreach(test IN LISTS suite_tests)
        lw_register("${TEST_PREFIX}${suite}.${test}" "${suite}.${test}" 1)
      endforeach()
    else()
      lw_register("${TEST_PREFIX}${suite}" "${suite}.*" ${count})
    endif()
  endif()
  set(suite_tests "")
endmacro()
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*" "" line "${line}")
  if(line MATCHES "^  +(.+)$")
    set(test "${CMAKE_MATCH_1}")
    if(NOT test MATCHES "^DISABLED_")
      list(APPEND suite_tests "${test}")
    endif()
  elseif(line MATCHES "^([^ ].*)\\.$")
    lw_flush_suite()
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "^DISABLED_")
      set(suite "")
    endif()
  endif()
endforeach()
lw_flush_suite()

# CTest keeps two entries of one name apart only by their programs, and -R
# picks both: a suite name found in two programs stops the test run.
set(claim [==[
foreach(lw_entry IN ITEMS @names@)
  get_property(lw_owner GLOBAL PROPERTY "LW_SUITE_OWNER_${lw_entry}")
  if(lw_owner)
    message(FATAL_ERROR "The test suite ${lw_entry} is in two test programs, ${lw_owner} and @TEST_EXECUTABLE@: rename one of them.")
  endif()
  set_property(GLOBAL PROPERTY "LW_SUITE_OWNER_${lw_entry}" [===[@TEST_EXECUTABLE@]===])
endforeach()
]==])
string(CONFIGURE "${claim}" claim @ONLY)

file(WRITE "${CTEST_FILE}" "${script}set(${TEST_LIST} ${names})\n${claim}")
