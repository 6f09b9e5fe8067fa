# Installing VELMORA as a desktop program (data files, desktop entry, icon, manual pages, bash
# completion) and packing the installed tree with CPack: a .deb on Debian, a ZIP elsewhere.
# The programs' own install rules stand beside their targets (src/app, src/cli, src/sim/pty).
include(GNUInstallDirs)

set(VELMORA_MAINTAINER
    "VELMORA maintainers <maintainers@users.noreply.c-seed-f38ad082.example>"
    CACHE STRING "Maintainer field of the package")
set(VELMORA_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(VELMORA_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)
# A package's folders are 0755 whatever the umask of the one who builds it.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The freedesktop pieces and the Debian documents belong to a Unix desktop; a Windows build
# installs the programs and the help text only.
if(UNIX AND NOT APPLE)
  install(FILES ${VELMORA_PACKAGING_DIR}/velmora.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # The icon: the drawing, and renderings at the sizes desktops ask for (256 pixels is the
  # windows' own icon; the smaller ones are scaled from it).
  install(FILES ${VELMORA_PACKAGING_DIR}/velmora.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${VELMORA_PACKAGING_DIR}/velmora.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
  foreach(size IN ITEMS 16 32 48 64 128)
    install(FILES ${VELMORA_PACKAGING_DIR}/icons/${size}x${size}/velmora.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  # The software centres' description (AppStream), named after its component id.
  set(VELMORA_APPSTREAM_ID example.c_seed_f38ad082.velmora)
  configure_file(${VELMORA_PACKAGING_DIR}/velmora.metainfo.xml
                 ${VELMORA_PACKAGING_OUT}/${VELMORA_APPSTREAM_ID}.metainfo.xml @ONLY)
  install(FILES ${VELMORA_PACKAGING_OUT}/${VELMORA_APPSTREAM_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The completion offers the commands and options of the edition built.
  set(VELMORA_CLI_COMMANDS "ports search read reset address wire switch offset reference invert clock")
  set(VELMORA_CLI_WIRE_OPTIONS "")
  if(NOT VELMORA_EDITION STREQUAL "USER")
    string(APPEND VELMORA_CLI_COMMANDS " stitch")
    set(VELMORA_CLI_WIRE_OPTIONS "--self-cal")
  endif()
  string(APPEND VELMORA_CLI_COMMANDS " auto download delete gray")
  if(NOT VELMORA_EDITION STREQUAL "USER")
    string(APPEND VELMORA_CLI_COMMANDS " calibration")
  endif()
  string(APPEND VELMORA_CLI_COMMANDS " snapshot report")
  configure_file(${VELMORA_PACKAGING_DIR}/velmora-cli.bash-completion
                 ${VELMORA_PACKAGING_OUT}/completions/velmora-cli @ONLY)
  install(FILES ${VELMORA_PACKAGING_OUT}/completions/velmora-cli
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

  # Manual pages and the changelog carry the version of the project() line; Debian wants them
  # compressed with gzip -9n (no name, no time stamp, so the package is reproducible).
  find_program(VELMORA_GZIP gzip)
  if(VELMORA_GZIP)
    set(pages velmora.1 velmora-cli.1)
    if(TARGET velmora-collector)
      list(APPEND pages velmora-collector.1)
    endif()
    if(TARGET velmora-sim)
      list(APPEND pages velmora-sim.1)
    endif()
    set(compressed)
    foreach(page IN LISTS pages ITEMS changelog)
      if(page STREQUAL "changelog")
        set(source ${VELMORA_PACKAGING_DIR}/changelog)
      else()
        set(source ${VELMORA_PACKAGING_DIR}/man/${page})
      endif()
      configure_file(${source} ${VELMORA_PACKAGING_OUT}/${page} @ONLY)
      add_custom_command(OUTPUT ${VELMORA_PACKAGING_OUT}/${page}.gz
        COMMAND ${VELMORA_GZIP} -9nkf ${page}
        DEPENDS ${VELMORA_PACKAGING_OUT}/${page}
        WORKING_DIRECTORY ${VELMORA_PACKAGING_OUT}
        VERBATIM)
      list(APPEND compressed ${VELMORA_PACKAGING_OUT}/${page}.gz)
      if(NOT page STREQUAL "changelog")
        install(FILES ${VELMORA_PACKAGING_OUT}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
      endif()
    endforeach()
    add_custom_target(velmora_packaging_docs ALL DEPENDS ${compressed})
    install(FILES ${VELMORA_PACKAGING_OUT}/changelog.gz ${VELMORA_PACKAGING_DIR}/copyright
            DESTINATION ${CMAKE_INSTALL_DOCDIR})
  endif()
endif()

# The station collector as a service: the unit, its system user, the commented example as the
# configuration (a conffile), and its guide.
if(UNIX AND NOT APPLE AND TARGET velmora-collector)
  install(FILES ${VELMORA_PACKAGING_DIR}/velmora-collector.service DESTINATION /lib/systemd/system)
  install(FILES ${VELMORA_PACKAGING_DIR}/velmora-collector.sysusers DESTINATION /usr/lib/sysusers.d
          RENAME velmora-collector.conf)
  install(FILES ${VELMORA_PACKAGING_DIR}/collector.conf DESTINATION /etc/velmora)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/collector.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${VELMORA_PACKAGING_DIR}/debian/postinst
                                         ${VELMORA_PACKAGING_DIR}/debian/conffiles)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "VELMORA")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "service and test tool for CCD pendulum readouts")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${VELMORA_PACKAGING_DIR}/description.txt)
set(CPACK_PACKAGE_INSTALL_DIRECTORY velmora)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
else()
  set(CPACK_GENERATOR ZIP)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link are found by dpkg-shlibdeps; what is loaded at run time is
# invisible to it and named here: the SQLite driver (the window-system plugins, xcb and
# offscreen, come with libqt6gui6), a font with Liberation Sans's widths, for which the windows
# and pictures are laid out, a CJK font for the Chinese texts, and Qt's own translations (its
# dialogs' buttons in the language chosen).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, fonts-liberation | fonts-liberation2, fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")
# The collector's PostgreSQL sink loads Qt's driver at run time; only a station that sends to
# PostgreSQL needs it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql")
include(CPack)
