# The Qt layer shared by both window programs: the application object with its
# error route, the point store of a calculation's output, the receiver that
# fills it, the charts and memo boxes that show it (a chart reads out the
# point under the mouse), the field hints that say how a field's text will be
# read, and saving results to files.
add_library(qtshared STATIC
  calc_application.h calc_application.cpp
  large_pages.h large_pages.cpp
  point_store.h point_store.cpp
  store_receiver.h store_receiver.cpp
  pixel_decimation.h pixel_decimation.cpp
  store_chart.h store_chart.cpp
  axis_fit.h axis_fit.cpp
  zoom_chart_view.h zoom_chart_view.cpp
  nearest_point.h nearest_point.cpp
  chart_readout.h chart_readout.cpp
  memo_lines.h memo_lines.cpp
  memo_box.h memo_box.cpp
  number_string.h number_string.cpp
  field_reading_notes.h field_reading_notes.cpp
  field_reading_hint.h field_reading_hint.cpp
  result_saving.h result_saving.cpp
  save_path_dialog.h save_path_dialog.cpp
  save_actions.h save_actions.cpp
  chart_menu.h chart_menu.cpp
  memo_store_row.h memo_store_row.cpp)
target_include_directories(qtshared PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(qtshared PUBLIC Qt6::Widgets Qt6::Charts Qt6::Svg numcore)
