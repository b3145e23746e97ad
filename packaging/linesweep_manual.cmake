# linesweep.1, made by help2man from what `linesweep --help` and `--version`
# print, so that the manual page never lags behind the options.
find_program(HELP2MAN_EXECUTABLE help2man)
if(NOT HELP2MAN_EXECUTABLE OR CMAKE_CROSSCOMPILING)
  message(STATUS "linesweep.1 is not made: it needs help2man and a linesweep that runs here")
  return()
endif()

set(page ${CMAKE_CURRENT_BINARY_DIR}/linesweep.1)
add_custom_command(OUTPUT ${page}
  COMMAND ${HELP2MAN_EXECUTABLE} --no-info --locale=C.UTF-8
          --name "sweep a circular waveguide, a coaxial line or a rectangular waveguide"
          --source "transline ${PROJECT_VERSION}" --manual "User Commands"
          --include ${CMAKE_CURRENT_SOURCE_DIR}/man/linesweep.h2m
          --output ${page} $<TARGET_FILE:linesweep>
  DEPENDS linesweep ${CMAKE_CURRENT_SOURCE_DIR}/man/linesweep.h2m
  VERBATIM)
gzipped_file(${page} linesweep.1 ${CMAKE_INSTALL_MANDIR}/man1)
