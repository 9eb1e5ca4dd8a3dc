# The program as Windows wants it: a GUI program (no console) with its icon
# and version information, installed into one folder with the Qt and MinGW
# libraries it needs and the plugins Qt loads from beside it, and a setup
# program that installs that folder for the current user.

set_target_properties(HXFreeQelvaris PROPERTIES WIN32_EXECUTABLE ON)

# The icon, drawn from the same picture as the other systems' icon.
set(windows_icon ${CMAKE_CURRENT_BINARY_DIR}/generated/HXFreeQelvaris.ico)
add_custom_command(OUTPUT ${windows_icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${rendericon} ${icon_svg} ${windows_icon} 16 20 24 32 40 48 64 128 256
    DEPENDS ${rendericon_depends} ${icon_svg}
    VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/HXFreeQelvaris.rc.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/HXFreeQelvaris.rc @ONLY)
target_sources(HXFreeQelvaris PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated/HXFreeQelvaris.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/generated/HXFreeQelvaris.rc
    PROPERTIES OBJECT_DEPENDS ${windows_icon})

# The folder the setup program installs: what windeployqt would gather, less
# the MinGW runtime, which is linked in.
install(TARGETS HXFreeQelvaris RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES ${PROJECT_SOURCE_DIR}/data/windows/NOTICE.txt DESTINATION .)
# Qt's own words (Yes, No, a text box's menu) in the program's languages,
# from the build machine's Qt translations (Debian's qt6-translations-l10n),
# less every context the program never shows (hx_qt_contexts).
set(HX_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH "Qt's .qm translations to ship")
find_program(HX_LCONVERT lconvert HINTS ${QT_HOST_PATH}/lib/qt6/bin /usr/lib/qt6/bin REQUIRED)
set(hx_qt_qm_files)
foreach(language IN LISTS hx_languages)
    set(full ${HX_QT_TRANSLATIONS}/qtbase_${language}.qm)
    # Languages Qt has no catalogue for take ours, from the resources.
    if(NOT EXISTS ${full})
        continue()
    endif()
    set(trimmed ${PROJECT_BINARY_DIR}/translations/qtbase_${language}.qm)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/generated/qtbase_${language})
    add_custom_command(OUTPUT ${trimmed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/translations ${CMAKE_CURRENT_BINARY_DIR}/generated
        COMMAND ${HX_LCONVERT} -i ${full} -o ${work}.ts
        COMMAND perl ${PROJECT_SOURCE_DIR}/cmake/qtwords.pl ${hx_qt_contexts} < ${work}.ts > ${work}.trimmed.ts
        COMMAND ${HX_LCONVERT} -i ${work}.trimmed.ts -o ${trimmed}
        DEPENDS ${full} ${PROJECT_SOURCE_DIR}/cmake/qtwords.pl
        VERBATIM)
    list(APPEND hx_qt_qm_files ${trimmed})
    install(FILES ${trimmed} DESTINATION translations)
endforeach()
add_custom_target(qt_translations ALL DEPENDS ${hx_qt_qm_files})
# Debug information is for the build folder, not for users' disks.
find_program(HX_MINGW_STRIP x86_64-w64-mingw32-strip REQUIRED)
# Only what this install wrote, never other files of the prefix.
install(CODE "
    foreach(file \${CMAKE_INSTALL_MANIFEST_FILES})
        if(file MATCHES [[\\.(dll|exe)$]])
            execute_process(COMMAND \"${HX_MINGW_STRIP}\" --strip-unneeded \"\${file}\")
        endif()
    endforeach()")

# The uninstaller users start (data/windows/uninstall.cpp): it runs the setup
# program's own uninstaller and ends with its status.
configure_file(${PROJECT_SOURCE_DIR}/data/windows/Uninstall.rc.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/Uninstall.rc @ONLY)
add_executable(Uninstall WIN32 ${PROJECT_SOURCE_DIR}/data/windows/uninstall.cpp
                               ${CMAKE_CURRENT_BINARY_DIR}/generated/Uninstall.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/generated/Uninstall.rc
    PROPERTIES OBJECT_DEPENDS ${windows_icon})
target_link_options(Uninstall PRIVATE -municode -s)

# HXFreeQelvarisSetup.exe, from that folder.
find_program(HX_MAKENSIS makensis)
if(HX_MAKENSIS)
    set(setup_root ${PROJECT_BINARY_DIR}/setup-root)
    set(setup ${PROJECT_BINARY_DIR}/HXFreeQelvarisSetup.exe)
    add_custom_command(OUTPUT ${setup}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${setup_root}
        COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${setup_root}
        COMMAND ${HX_MAKENSIS} -V2 -INPUTCHARSET UTF8
                -DROOT=${setup_root} -DUNINSTALL=$<TARGET_FILE:Uninstall> -DOUTFILE=${setup}
                -DVERSION=${PROJECT_VERSION} -DICON=${windows_icon}
                ${PROJECT_SOURCE_DIR}/data/windows/setup.nsi
        DEPENDS HXFreeQelvaris Uninstall ${PROJECT_SOURCE_DIR}/data/windows/setup.nsi
                ${PROJECT_SOURCE_DIR}/data/windows/NOTICE.txt ${windows_icon} ${hx_qt_qm_files}
        VERBATIM)
    add_custom_target(setup ALL DEPENDS ${setup})
endif()
