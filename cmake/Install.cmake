# Where things go on `cmake --install`, and the Debian package that CPack makes of them.
set(TURTLEDRAW_APP_ID org.turtledraw.turtledraw)

install(TARGETS turtle-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TURTLEDRAW_EXPORT)
  install(TARGETS turtledraw-pictures LIBRARY DESTINATION ${TURTLEDRAW_PICTURE_MODULE_DIR})
endif()
if(TURTLEDRAW_GUI)
  install(TARGETS turtledraw RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES data/${TURTLEDRAW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${TURTLEDRAW_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/${TURTLEDRAW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The page, where scripts/build-web has built it, for turtle-render --make-scorm.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/build/web/ DESTINATION ${CMAKE_INSTALL_DATADIR}/turtledraw/web
        OPTIONAL)
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/turtledraw/examples
        FILES_MATCHING PATTERN "*.txt" PATTERN "data.txt" EXCLUDE)

# Manual pages, compressed as Debian ships them.
foreach(page turtledraw.1 turtle-render.1)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
    COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/man/${page} > ${compressed}
    DEPENDS man/${page})
  list(APPEND manual_pages ${compressed})
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME turtledraw)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw turtle graphics from a small command language")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop program that draws turtle graphics on a 700 x 700 picture from a program in a\n"
    "tiny command language, and turtle-render, which does the same without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "turtledraw developers")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Dependencies come from the shared libraries the programs link, not from a list kept by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The worksheet's font, which cairo replaces by another where it is missing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
include(CPack)
