# The Windows build's tests, run from the build machine under Wine: every
# test program above through wine-run, and the real program end to end on a
# private Xvfb, both as separate X windows under a window manager and inside
# Wine's virtual desktop, where Wine stacks and activates the windows itself
# as Windows does; then the setup program.

set(wine_environment "HX_WINDOWS_QT=${QT6_INSTALL_PREFIX};HX_WINE_PREFIX=${PROJECT_BINARY_DIR}/wine-prefix")
get_property(unit_tests DIRECTORY PROPERTY TESTS)
foreach(test ${unit_tests})
    get_test_property(${test} ENVIRONMENT environment)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment};${wine_environment}")
    if(TARGET ${test})
        set_target_properties(${test} PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine-run)
    endif()
endforeach()

# The stored date in the code pages of Windows users elsewhere: Japanese and
# Traditional Chinese (double-byte), Korean, Thai, Greek, Central European,
# Cyrillic and Western. Wine takes the system locale, and with it the ANSI
# code page and the short-date format, from the locale variables.
foreach(locale ja_JP zh_TW ko_KR th_TH el_GR pl_PL ru_RU en_US)
    add_test(NAME tst_settingsstore_${locale}
        COMMAND tst_settingsstore datesSurviveTheCodePage dateStoredTheOldWayStillReads)
    add_test(NAME tst_updatereminder_${locale} COMMAND tst_updatereminder)
    set_tests_properties(tst_settingsstore_${locale} tst_updatereminder_${locale} PROPERTIES TIMEOUT 120
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=${locale}.UTF-8;${wine_environment}")
endforeach()

# Qt's own translations, as shipped, lie beside the test programs too (the
# build puts them into translations/), where the program looks for them on
# Windows.

# Reads what the desktop shows from inside it, and what a screen reader is
# told of a window.
add_executable(winprobe ${CMAKE_CURRENT_SOURCE_DIR}/windows/winprobe.cpp)
target_link_libraries(winprobe PRIVATE gdi32)
target_link_options(winprobe PRIVATE -static)
add_executable(uiaprobe ${CMAKE_CURRENT_SOURCE_DIR}/windows/uiaprobe.cpp)
target_link_libraries(uiaprobe PRIVATE ole32 oleaut32)
target_link_options(uiaprobe PRIVATE -static)

foreach(mode x11 desktop)
    add_test(NAME wine_e2e_${mode}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/e2e.sh $<TARGET_FILE:HXFreeQelvaris>)
    set_tests_properties(wine_e2e_${mode} PROPERTIES TIMEOUT 600
        ENVIRONMENT "HX_WINE_MODE=${mode};${wine_environment};HX_WINPROBE=$<TARGET_FILE:winprobe>;HX_UIAPROBE=$<TARGET_FILE:uiaprobe>")
endforeach()

# The update reminder when the stored day can no longer be read: the
# regional format changed, or an earlier version stored it in a lossy form.
add_test(NAME wine_reminder
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/reminder.sh $<TARGET_FILE:HXFreeQelvaris>)
set_tests_properties(wine_reminder PROPERTIES TIMEOUT 600
    ENVIRONMENT "${wine_environment};HX_WINPROBE=$<TARGET_FILE:winprobe>")

# A name typed on a Russian keyboard.
add_test(NAME wine_names
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/names.sh $<TARGET_FILE:HXFreeQelvaris>)
set_tests_properties(wine_names PROPERTIES TIMEOUT 300
    ENVIRONMENT "${wine_environment};HX_WINPROBE=$<TARGET_FILE:winprobe>")

# At 125, 150 and 200 % on a 1366x768 screen: sizes scaled, windows placed.
add_test(NAME wine_scale
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/scale.sh $<TARGET_FILE:HXFreeQelvaris>)
set_tests_properties(wine_scale PROPERTIES TIMEOUT 300
    ENVIRONMENT "${wine_environment};HX_WINPROBE=$<TARGET_FILE:winprobe>")

# The look at 100 and 150 %, read from the screen: grey buttons, rose lists,
# navy frames (HX_LOOK_SHOTS keeps the screens).
add_test(NAME wine_look
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/look.sh $<TARGET_FILE:HXFreeQelvaris>)
set_tests_properties(wine_look PROPERTIES TIMEOUT 300
    ENVIRONMENT "${wine_environment};HX_WINPROBE=$<TARGET_FILE:winprobe>")

# The setup program, for an account named in ASCII and for one named with
# letters beyond it (its own prefix: Wine names the user's folders when it
# makes one).
if(TARGET setup)
    add_test(NAME wine_setup
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/setup.sh ${PROJECT_BINARY_DIR}/HXFreeQelvarisSetup.exe)
    # The setup program, the installed program and the uninstaller in a
    # German, a Japanese, an Egyptian (right to left) and a Taiwanese user's
    # language, and in English for a Lithuanian user, whose language neither
    # speaks.
    foreach(locale de_DE ja_JP ar_EG zh_TW lt_LT)
        add_test(NAME wine_languages_${locale}
            COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/languages.sh
                    ${PROJECT_BINARY_DIR}/HXFreeQelvarisSetup.exe ${locale})
        set_tests_properties(wine_languages_${locale} PROPERTIES TIMEOUT 300
            ENVIRONMENT "${wine_environment};HX_WINPROBE=$<TARGET_FILE:winprobe>;HX_UIAPROBE=$<TARGET_FILE:uiaprobe>")
    endforeach()
    add_test(NAME wine_setup_account_name
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/setup.sh ${PROJECT_BINARY_DIR}/HXFreeQelvarisSetup.exe)
    set_tests_properties(wine_setup PROPERTIES TIMEOUT 600
        ENVIRONMENT "${wine_environment};HX_WINPROBE=$<TARGET_FILE:winprobe>")
    set_tests_properties(wine_setup_account_name PROPERTIES TIMEOUT 600
        ENVIRONMENT "HX_WINDOWS_QT=${QT6_INSTALL_PREFIX};HX_WINE_PREFIX=${PROJECT_BINARY_DIR}/wine-prefix-account;USER=Zoë-Łukasz-Наталья-太郎;HX_WINPROBE=$<TARGET_FILE:winprobe>")
endif()
