# The Linux install layout and the Debian packages: `scripts/package` runs CPack on a Release
# build. Package `quorvel` holds the window, quorvel-cli and the desktop integration; the
# peripheral simulator, which few users need, has a package of its own.

include(GNUInstallDirs)

set(QUORVEL_HOMEPAGE "https://github.com/pelzar/quorvel" CACHE STRING
    "The project's home page, named in the package and its AppStream metadata")
set(QUORVEL_SCREENSHOTS "${QUORVEL_HOMEPAGE}/raw/main/docs/screenshots")

set(quorvel_packaging ${PROJECT_SOURCE_DIR}/packaging/linux)
set(quorvel_package_files ${PROJECT_BINARY_DIR}/packaging)
set(quorvel_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quorvel)

install(TARGETS quorvel quorvel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT app)
install(TARGETS quorvel-sensor-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT simulator)

install(DIRECTORY ${PROJECT_BINARY_DIR}/src/runner/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT app)
install(FILES ${PROJECT_SOURCE_DIR}/assets/logo/logo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME quorvel.svg COMPONENT app)
install(FILES ${quorvel_packaging}/quorvel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${QUORVEL_APP_ID}.desktop COMPONENT app)
configure_file(${quorvel_packaging}/quorvel.metainfo.xml.in
               ${quorvel_package_files}/${QUORVEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${quorvel_package_files}/${QUORVEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT app)

# Manual pages and the Debian documentation files, compressed as Debian policy asks (gzip -9n:
# no name or time stamp, so the package is reproducible).
find_program(QUORVEL_GZIP gzip REQUIRED)
function(quorvel_gzipped source output)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${QUORVEL_GZIP} -9n -c ${source} > ${output}
        DEPENDS ${source}
        VERBATIM)
endfunction()

configure_file(${quorvel_packaging}/changelog ${quorvel_package_files}/changelog @ONLY)
configure_file(${quorvel_packaging}/copyright ${quorvel_package_files}/copyright @ONLY)
set(quorvel_gzipped_files)
foreach(page quorvel quorvel-cli quorvel-sensor-sim)
    quorvel_gzipped(${quorvel_packaging}/${page}.1 ${quorvel_package_files}/${page}.1.gz)
    list(APPEND quorvel_gzipped_files ${quorvel_package_files}/${page}.1.gz)
endforeach()
quorvel_gzipped(${quorvel_package_files}/changelog ${quorvel_package_files}/changelog.gz)
list(APPEND quorvel_gzipped_files ${quorvel_package_files}/changelog.gz)
add_custom_target(quorvel_package_files ALL DEPENDS ${quorvel_gzipped_files})

install(FILES ${quorvel_package_files}/quorvel.1.gz ${quorvel_package_files}/quorvel-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT app)
install(FILES ${quorvel_package_files}/quorvel-sensor-sim.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT simulator)
foreach(component app simulator)
    if(component STREQUAL "app")
        set(doc_dir ${quorvel_doc_dir})
    else()
        set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quorvel-sensor-sim)
    endif()
    install(FILES ${quorvel_package_files}/copyright ${quorvel_package_files}/changelog.gz
            DESTINATION ${doc_dir} COMPONENT ${component})
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/LICENSE
        DESTINATION ${quorvel_doc_dir} RENAME LICENSE.icons COMPONENT app)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR Pelzar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pelzar <quorvel@pelzar.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL app simulator)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORVEL_HOMEPAGE})
set(CPACK_DEBIAN_APP_PACKAGE_NAME quorvel)
# The window draws Chinese with Noto CJK and needs Qt's platform plug-ins, which no library
# dependency names; BlueZ is what Qt Bluetooth talks to.
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-qpa-plugins")
set(CPACK_DEBIAN_APP_PACKAGE_RECOMMENDS "bluez, qt6-translations-l10n")
# Each package's description starts with its own synopsis; CPack indents the lines after it and
# marks the empty one as a paragraph break. CPack puts any summary other than its own default in
# front of every description, so the summary is that default.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_DEBIAN_APP_DESCRIPTION "classroom bench for digital measuring instruments
Quorvel shows the live readings of up to eight Bluetooth LE sensors
(voltmeters, ammeters and other meters), or simulated ones, as cards on a
projected dashboard, and records snapshots of every reading as CSV. Chinese
and English, light and dark.

The package holds the desktop program quorvel and the console tool
quorvel-cli.")
set(CPACK_DEBIAN_SIMULATOR_PACKAGE_NAME quorvel-sensor-sim)
set(CPACK_DEBIAN_SIMULATOR_PACKAGE_SECTION science)
set(CPACK_DEBIAN_SIMULATOR_PACKAGE_DEPENDS "bluez")
set(CPACK_DEBIAN_SIMULATOR_DESCRIPTION "simulated Bluetooth LE sensor for Quorvel
quorvel-sensor-sim serves a simulated voltmeter or ammeter over BlueZ, so
that Quorvel can be tried and tested on its real Bluetooth path without a
hardware sensor.")

include(CPack)
