# The Windows installer: `cmake --build <dir> --target package` after a Release build with MSVC
# and Qt. The install step copies the programs and lets windeployqt add the Qt libraries and
# plug-ins they need; CPack wraps the result with NSIS.

install(TARGETS quorvel quorvel-cli RUNTIME DESTINATION .)

qt_generate_deploy_app_script(
    TARGET quorvel
    OUTPUT_SCRIPT quorvel_deploy_script
    NO_UNSUPPORTED_PLATFORM_ERROR)
install(SCRIPT ${quorvel_deploy_script})

# The lessons' SQLite comes from vcpkg as a DLL, which windeployqt does not know.
if(DEFINED VCPKG_INSTALLED_DIR)
    find_file(QUORVEL_SQLITE_DLL sqlite3.dll
              PATHS "${VCPKG_INSTALLED_DIR}/${VCPKG_TARGET_TRIPLET}/bin" NO_DEFAULT_PATH)
    if(QUORVEL_SQLITE_DLL)
        install(FILES "${QUORVEL_SQLITE_DLL}" DESTINATION .)
    endif()
endif()

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME Quorvel)
set(CPACK_PACKAGE_VENDOR Pelzar)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quorvel)
set(CPACK_PACKAGE_EXECUTABLES quorvel Quorvel)
set(CPACK_PACKAGE_FILE_NAME "Quorvel-${PROJECT_VERSION}-win64")
set(CPACK_NSIS_DISPLAY_NAME Quorvel)
set(CPACK_NSIS_PACKAGE_NAME Quorvel)
set(CPACK_NSIS_INSTALLED_ICON_NAME quorvel.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN quorvel.exe)

set(quorvel_icon ${PROJECT_SOURCE_DIR}/assets/logo/quorvel.ico)
if(EXISTS ${quorvel_icon})
    set(CPACK_NSIS_MUI_ICON ${quorvel_icon})
    set(CPACK_NSIS_MUI_UNIICON ${quorvel_icon})
endif()

include(CPack)
