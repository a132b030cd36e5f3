# Installs the program as a desktop program: a launcher on the PATH that starts
# it in its data folder (it reads its pictures from ./image), the icon at the
# theme's sizes, the desktop entry, the AppStream metainfo, the manual page and
# the Debian package's copyright and changelog.
include(GNUInstallDirs)

set(YARVO_APP_ID example.yarvo.Yarvo)
set(YARVO_LINUX_DIR ${CMAKE_CURRENT_LIST_DIR})
set(YARVO_LINUX_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging/linux)

install(TARGETS yarvo RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/yarvo)
install(FILES ${PROJECT_SOURCE_DIR}/image/200x200.png ${PROJECT_SOURCE_DIR}/image/z.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/yarvo/image)

file(RELATIVE_PATH YARVO_BIN_TO_PREFIX /${CMAKE_INSTALL_BINDIR} /)
configure_file(${YARVO_LINUX_DIR}/yarvo.in ${YARVO_LINUX_BUILD_DIR}/yarvo @ONLY)
install(PROGRAMS ${YARVO_LINUX_BUILD_DIR}/yarvo DESTINATION ${CMAKE_INSTALL_BINDIR})

# icons/NxN.png, drawn by scripts/make-images at each size the theme offers.
file(GLOB icons CONFIGURE_DEPENDS ${YARVO_LINUX_DIR}/icons/*.png)
foreach(icon IN LISTS icons)
  get_filename_component(size ${icon} NAME_WE)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps
          RENAME ${YARVO_APP_ID}.png)
endforeach()
install(FILES ${YARVO_LINUX_DIR}/${YARVO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${YARVO_LINUX_DIR}/${YARVO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants manual pages and changelogs compressed at the highest level,
# without a time stamp in the gzip header.
function(yarvo_gzip input output)
  execute_process(COMMAND gzip -9n --stdout ${input} OUTPUT_FILE ${output}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
configure_file(${YARVO_LINUX_DIR}/yarvo.1.in ${YARVO_LINUX_BUILD_DIR}/yarvo.1 @ONLY)
yarvo_gzip(${YARVO_LINUX_BUILD_DIR}/yarvo.1 ${YARVO_LINUX_BUILD_DIR}/yarvo.1.gz)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${YARVO_LINUX_DIR}/changelog)
yarvo_gzip(${YARVO_LINUX_DIR}/changelog ${YARVO_LINUX_BUILD_DIR}/changelog.gz)
install(FILES ${YARVO_LINUX_BUILD_DIR}/yarvo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${YARVO_LINUX_DIR}/copyright ${YARVO_LINUX_BUILD_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The program asks for a Windows font; without a font that has Chinese glyphs,
# fontconfig would leave every text as empty boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei | fonts-noto-cjk | fonts-wqy-zenhei")
# Qt's Wayland plugin, so that a Wayland session runs the window natively under
# its app id; without it Qt falls back to X11.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
