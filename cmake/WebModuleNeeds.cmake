# Run after the web engine's module is linked (cmake -P), in a build of
# static libraries: writes the symbols the module takes from the program that
# loads it, as a linker script that makes a program take them in from the
# static libraries (NEEDS.ld) and as the list of those it exports (NEEDS.list).
# The system's libraries version their symbols, ours do not: only unversioned
# symbols are listed. A file is written only when it changes, so that a new
# link of the module relinks the programs only when it needs something new.
#
# -D MODULE=<the module> -D NM=<nm> -D NEEDS=<path without extension>
cmake_minimum_required(VERSION 3.16)

execute_process(COMMAND "${NM}" -D --undefined-only "${MODULE}" OUTPUT_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Cannot list the undefined symbols of ${MODULE} (${result})")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${output}")
set(script "EXTERN(\n")
set(list "{\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^ *U ([^@ ]+)$")
    string(APPEND script "  \"${CMAKE_MATCH_1}\"\n")
    string(APPEND list "  \"${CMAKE_MATCH_1}\";\n")
  endif()
endforeach()
string(APPEND script ")\n")
string(APPEND list "};\n")

function(lw_write_if_changed path text)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${text}")
endfunction()
lw_write_if_changed("${NEEDS}.ld" "${script}")
lw_write_if_changed("${NEEDS}.list" "${list}")
