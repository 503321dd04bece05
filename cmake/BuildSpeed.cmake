# What makes a clean build cheaper without changing what it builds.

# The sanitizers' stack traces need only line tables; full debug information
# doubles the objects and the time to write and link them.
if(LW_SANITIZE)
  add_compile_options(-g1)
endif()

# The test build links well over a hundred programs: lld links them in a
# fraction of the default linker's time.
if(LW_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  find_program(LW_LLD ld.lld)
  if(LW_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# lw_unity(<target> [batch]): the target's sources are compiled a few to a
# translation unit, so the toolkit's headers are parsed once per batch. A
# source whose file-local names clash with another's is kept out with
# SKIP_UNITY_BUILD_INCLUSION.
option(LW_UNITY "Compile the large libraries' sources in batches" ON)
function(lw_unity target)
  set(batch 8)
  if(ARGC GREATER 1)
    set(batch ${ARGV1})
  endif()
  if(LW_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    # GCC warns of a class that uses a file-local type outside the main
    # file, and in a batch every source is outside it.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# lw_unity_skip(<files...>): these sources of the current folder are compiled
# alone, outside the batches: they share a file-local name with another source
# of their target.
function(lw_unity_skip)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Precompiled headers: the toolkit's and the standard library's headers are
# parsed once for a target (or a family of targets with the same flags)
# instead of once per translation unit.
option(LW_PCH "Precompile the headers that most sources of the interface and the tests include" ON)

# lw_pch_cache(<target>): the compile cache takes a target's precompiled
# headers only when told that their time stamps and defines may differ from
# what it saw.
function(lw_pch_cache target)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CMAKE_CXX_COMPILER_LAUNCHER})
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()
