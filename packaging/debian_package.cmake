# The Debian package, made by `cpack -G DEB` in the build folder from the
# install rules of the runtime and debian components.
set(TRANSLINE_PACKAGE_MAINTAINER "The transline developers <transline@example.org>"
    CACHE STRING "Maintainer field of the Debian package: name <address>")

set(CPACK_PACKAGE_NAME transline)
set(CPACK_PACKAGE_VENDOR "The transline developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "microwave transmission line calculators")
set(CPACK_PACKAGE_DESCRIPTION
"Two desktop calculators for microwave transmission lines and a command-line
companion. mirtal treats a circular waveguide carrying the TE11 wave; zorbaks
treats a coaxial line and a rectangular waveguide side by side. From the
dimensions of a line, the conductivity of its walls, the length of a segment
and a band given by two wavelengths, each sweeps the frequency across the band
and lists and plots the attenuation caused by the wall losses and the phase
delay over the segment. The windows have a Russian interface.

linesweep runs the same three calculations from the command line, with the
same digits, for scripts and spreadsheets (CSV).")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};runtime;/" "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_STRIP_FILES TRUE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRANSLINE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows draw in the classic dialog font of fonts-wine and fall back to
# a metric-compatible sans face; both only change the look. Qt's Russian
# texts (field menus, dialogs) come with qt6-translations-l10n. The
# completion file of linesweep does nothing without bash-completion.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, fonts-liberation, qt6-translations-l10n, bash-completion")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

# The copyright file belongs to every installation. The Debian changelog and
# the lintian overrides belong to the package alone: their component is left
# out of a plain `cmake --install` and added to the package's.
install(FILES debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
configure_file(debian/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian @ONLY)
gzipped_file(${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian changelog.Debian ${CMAKE_INSTALL_DOCDIR}
             COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME transline
        COMPONENT debian EXCLUDE_FROM_ALL)

include(CPack)
