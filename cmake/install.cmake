# Where `cmake --install` puts the program, the way a Debian package lays it out: the two programs
# in bin, the desktop entry and the icon where desktops look for them, and the example model
# among the package's documentation.
include(GNUInstallDirs)

set(TOLVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tolvane)
install(TARGETS tolvane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TOLVANE_BUILD_GUI)
  install(TARGETS tolvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/data/tolvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/data/icons/tolvane-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tolvane.png)
  endforeach()
endif()
install(FILES ${CMAKE_SOURCE_DIR}/examples/trainer.txt DESTINATION ${TOLVANE_DOC_DIR}/examples)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${TOLVANE_DOC_DIR})

# The Debian package (`cpack -G DEB`, see scripts/package), for Debian 12.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VENDOR "The Tolvane developers")
set(CPACK_PACKAGE_CONTACT "The Tolvane developers <tolvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "weight and centre of gravity of a model aircraft")
set(CPACK_PACKAGE_DESCRIPTION
  "Works out the weight and the centre of gravity of a model aircraft from its construction parts:\
 hardware, fuselage sheets and formers, wing and tail with spars and ribs, and covering. Includes\
 tolvane-cli, which prints a model's report or renders it to PDF without windows.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binaries themselves; the platform plugin that draws the windows is
# loaded at run time and so is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
include(CPack)
