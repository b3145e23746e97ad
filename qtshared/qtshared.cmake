# The Qt layer shared by both window programs: the application object with its
# error route, memo boxes, ordered chart series, batched output and the field
# hints that say how a field's text will be read, and saving results to files.
add_library(qtshared STATIC
  calc_application.h calc_application.cpp
  memo_box.h memo_box.cpp
  ordered_series.h ordered_series.cpp
  axis_fit.h axis_fit.cpp
  output_batch.h output_batch.cpp
  number_string.h number_string.cpp
  field_reading_notes.h field_reading_notes.cpp
  field_reading_hint.h field_reading_hint.cpp
  result_saving.h result_saving.cpp
  save_path_dialog.h save_path_dialog.cpp
  save_actions.h save_actions.cpp)
target_include_directories(qtshared PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(qtshared PUBLIC Qt6::Widgets Qt6::Charts Qt6::Svg numcore)
