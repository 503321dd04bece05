# cmake -DSOURCE=<Resources> -DDEST=<share/loomwright> -P CopyResources.cmake
file(MAKE_DIRECTORY "${DEST}")
file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(rel IN LISTS files)
  # seed/ holds the SQL text of the seed database and Help/ the text of the
  # quick-start guide, which are built, not copied; a ".in" file is a
  # template that the build fills in.
  if(rel STREQUAL "CMakeLists.txt" OR rel MATCHES "(^|/)\\.gitkeep$" OR rel MATCHES "^seed/" OR rel MATCHES "^Help/"
     OR rel MATCHES "\\.in$")
    continue()
  endif()
  get_filename_component(dir "${DEST}/${rel}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SOURCE}/${rel}" "${DEST}/${rel}" ONLY_IF_DIFFERENT)
endforeach()
