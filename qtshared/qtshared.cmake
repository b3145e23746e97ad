# The Qt layer shared by both window programs: the application object with its
# error route, the point store of a calculation's output, the receiver that
# fills it, and the charts and memo boxes that show it.
add_library(qtshared STATIC
  calc_application.h calc_application.cpp
  large_pages.h large_pages.cpp
  point_store.h point_store.cpp
  store_receiver.h store_receiver.cpp
  pixel_decimation.h pixel_decimation.cpp
  store_chart.h store_chart.cpp
  axis_fit.h axis_fit.cpp
  memo_lines.h memo_lines.cpp
  memo_box.h memo_box.cpp
  number_string.h number_string.cpp)
target_include_directories(qtshared PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(qtshared PUBLIC Qt6::Widgets Qt6::Charts numcore)
