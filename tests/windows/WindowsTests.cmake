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

# Reads what the desktop shows from inside it.
add_executable(winprobe ${CMAKE_CURRENT_SOURCE_DIR}/windows/winprobe.cpp)
target_link_options(winprobe PRIVATE -static)

foreach(mode x11 desktop)
    add_test(NAME wine_e2e_${mode}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/e2e.sh $<TARGET_FILE:HXFreeQelvaris>)
    set_tests_properties(wine_e2e_${mode} PROPERTIES TIMEOUT 600
        ENVIRONMENT "HX_WINE_MODE=${mode};${wine_environment};HX_WINPROBE=$<TARGET_FILE:winprobe>")
endforeach()

if(TARGET setup)
    add_test(NAME wine_setup
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/setup.sh ${PROJECT_BINARY_DIR}/HXFreeQelvarisSetup.exe)
    set_tests_properties(wine_setup PROPERTIES TIMEOUT 600
        ENVIRONMENT "${wine_environment};HX_WINPROBE=$<TARGET_FILE:winprobe>")
endif()
