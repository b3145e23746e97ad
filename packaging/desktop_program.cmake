# transline_desktop_program(PROGRAM ID ICON_SVG): the menu entry, AppStream
# metadata, manual page and hicolor icons of a window program. ID names the
# desktop file, the metainfo file and the icon alike, and is the icon name
# the program asks the theme for.
find_program(RSVG_CONVERT_EXECUTABLE rsvg-convert)
if(NOT RSVG_CONVERT_EXECUTABLE)
  message(STATUS "Program icons are installed as SVG only: rsvg-convert (librsvg2-bin) renders the PNG sizes")
endif()

function(transline_desktop_program program id icon_svg)
  install(FILES applications/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES metainfo/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  gzipped_file(${CMAKE_CURRENT_SOURCE_DIR}/man/${program}.1 ${program}.1 ${CMAKE_INSTALL_MANDIR}/man1)

  set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${icon_svg} DESTINATION ${icons}/scalable/apps RENAME ${id}.svg)
  if(RSVG_CONVERT_EXECUTABLE)
    set(pngs)
    foreach(side 16 22 24 32 48 64 128 256)
      set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${side}x${side}/${id}.png)
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${side}x${side}
        COMMAND ${RSVG_CONVERT_EXECUTABLE} --width ${side} --height ${side} --output ${png} ${icon_svg}
        DEPENDS ${icon_svg}
        VERBATIM)
      list(APPEND pngs ${png})
      install(FILES ${png} DESTINATION ${icons}/${side}x${side}/apps)
    endforeach()
    add_custom_target(${program}_icons ALL DEPENDS ${pngs})
  endif()
endfunction()
