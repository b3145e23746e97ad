# The six windows of zorbaks and the program itself.
add_library(zorbaks_window STATIC
  form1.ui form1.h form1.cpp
  form2.ui form3.ui form4.ui form5.ui chart_windows.h chart_windows.cpp
  form6.ui form6.h form6.cpp
  chart_window.h chart_window.cpp
  chart_look.h chart_look.cpp
  label_caption.h label_caption.cpp
  zorbaks_windows.h zorbaks_windows.cpp)
target_include_directories(zorbaks_window PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zorbaks_window PUBLIC zorbaks_core qtshared Qt6::Widgets Qt6::Charts)
# The program's icon artwork, for its windows when it runs uninstalled.
target_sources(zorbaks_window PRIVATE zorbaks.qrc)

# The program file's name gives the title of the error box: "Zorbaks".
add_executable(zorbaks main.cpp)
target_link_libraries(zorbaks PRIVATE zorbaks_window)
# On Windows a window program, started without a console window.
set_target_properties(zorbaks PROPERTIES WIN32_EXECUTABLE ON)
