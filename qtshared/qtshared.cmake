# The Qt layer shared by both window programs: the application object with its
# error route, memo boxes, ordered chart series, zoomable chart views and batched output.
add_library(qtshared STATIC
  calc_application.h calc_application.cpp
  memo_box.h memo_box.cpp
  ordered_series.h ordered_series.cpp
  axis_fit.h axis_fit.cpp
  zoom_chart_view.h zoom_chart_view.cpp
  output_batch.h output_batch.cpp
  number_string.h number_string.cpp)
target_include_directories(qtshared PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(qtshared PUBLIC Qt6::Widgets Qt6::Charts numcore)
