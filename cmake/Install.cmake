# What `cmake --install` puts on a Linux desktop: the two programs in bin/, a
# desktop entry that starts evapcalc from the desktop's menu, the application
# icon in the sizes the icon theme asks for, and the AppStream metainfo that
# software centres read.  The same files go into the Debian package
# (cmake/Packaging.cmake).
include(GNUInstallDirs)

# The id names the desktop entry, the icons and the metainfo file alike.  It
# is reverse-DNS as both formats ask, but the project has no domain of its
# own, and a name under someone else's domain would claim what is not ours.
# So it lives under "example", a top-level domain reserved for placeholders
# that can never be registered: it cannot clash with a real program, and it
# reads as a placeholder.  Once the project has a home, this one line
# renames all three files.
set(EVAP_APP_ID "example.evapindex.evapcalc")

# The sizes of the application icon; resources/application.ico holds one
# image of each, and the build fails if one is missing.
set(EVAP_ICON_SIZES 16 32 48 128 256)

install(TARGETS evapcalc evapindex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(desktop_sources ${PROJECT_SOURCE_DIR}/resources/desktop)
set(desktop_build ${PROJECT_BINARY_DIR}/desktop)
configure_file(${desktop_sources}/evapcalc.desktop.in ${desktop_build}/${EVAP_APP_ID}.desktop @ONLY)
configure_file(${desktop_sources}/evapcalc.metainfo.xml.in
               ${desktop_build}/${EVAP_APP_ID}.metainfo.xml @ONLY)
install(FILES ${desktop_build}/${EVAP_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_build}/${EVAP_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon's images as PNG files in the layout of the hicolor theme, made
# from the icon the program embeds so that the desktop shows the same picture
# as the window's title bar.
set(icon_theme ${desktop_build}/icons/hicolor)
set(icon_pictures)
foreach(size ${EVAP_ICON_SIZES})
  set(picture ${icon_theme}/${size}x${size}/apps/${EVAP_APP_ID}.png)
  list(APPEND icon_pictures ${picture})
  install(FILES ${picture} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
set(application_icon ${PROJECT_SOURCE_DIR}/resources/application.ico)
add_custom_command(
  OUTPUT ${icon_pictures}
  COMMAND icon_pngs ${application_icon} ${icon_theme} ${EVAP_APP_ID} ${EVAP_ICON_SIZES}
  DEPENDS icon_pngs ${application_icon}
  COMMENT "Writing the application icon as PNG files for the desktop"
  VERBATIM)
add_custom_target(desktop_icons ALL DEPENDS ${icon_pictures})
