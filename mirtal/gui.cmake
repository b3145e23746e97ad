# The window of the circular-waveguide calculator. The window code is a library
# so that the window tests drive the very same class.
add_library(mirtal_window STATIC
  form1.h form1.cpp form1.ui
  chart_setup.h chart_setup.cpp
  mirtal.qrc)
target_include_directories(mirtal_window PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(mirtal_window PUBLIC mirtal_core qtshared Qt6::Svg)

add_executable(mirtal main.cpp)
target_link_libraries(mirtal PRIVATE mirtal_window)
# On Windows a window program, started without a console window.
set_target_properties(mirtal PROPERTIES WIN32_EXECUTABLE ON)
