# gzipped_file(SOURCE NAME DESTINATION [install options...]): compresses
# SOURCE at build time the way Debian ships manual pages and changelogs
# (gzip -9n: best compression, no name or time stamp inside) and installs it
# as NAME.gz in DESTINATION.
find_program(GZIP_EXECUTABLE gzip REQUIRED)

function(gzipped_file source name destination)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/gz/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${GZIP_EXECUTABLE} -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "gz_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination} ${ARGN})
endfunction()
