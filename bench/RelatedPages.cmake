# The search for the pages that use a style sheet or script shown, in the
# program's own main window over the real core: with the large generated site
# of the large-site benchmark (related_pages_window), and with a site of its
# own whose pages all link one sheet (related_pages_linked). Need a display.
foreach(scenario IN ITEMS "window;1" "linked;2")
  list(GET scenario 0 name)
  list(GET scenario 1 number)
  lw_add_benchmark(related_pages_${name} WEB_MODULE LIBS lwui lwweb SOURCES ${CMAKE_CURRENT_LIST_DIR}/RelatedPagesBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp)
  target_compile_definitions(related_pages_${name} PRIVATE LW_RELATED_SCENARIO=${number}
    LW_BENCH_RESOURCES="${LW_RESOURCES_BUILD_DIR}"
    LW_LARGE_SITE_SCRIPT="${CMAKE_CURRENT_LIST_DIR}/large-site/make-large-site.py"
    LW_LARGE_SITE_DIR="${CMAKE_BINARY_DIR}/large-site")
  add_dependencies(related_pages_${name} resources)
endforeach()
