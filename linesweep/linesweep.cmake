# linesweep: the three sweeps from the command line, without Qt.
add_library(linesweep_lib STATIC command_line.cpp sweep_output.cpp run_request.cpp)
target_include_directories(linesweep_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(linesweep_lib PUBLIC mirtal_core zorbaks_core)

add_executable(linesweep main.cpp)
target_link_libraries(linesweep PRIVATE linesweep_lib)
target_compile_definitions(linesweep PRIVATE LINESWEEP_VERSION="${PROJECT_VERSION}")
