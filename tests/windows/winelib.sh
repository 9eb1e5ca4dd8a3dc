# Running Windows programs of this build under Wine. Sourced by the test
# runner and the end-to-end scripts, with HX_WINDOWS_QT (the Qt for Windows
# prefix) set.
#
# Wine passes the Unix environment on, but drops every variable whose name
# starts with QT_; one named WINEQT_... arrives as QT_....

: "${HX_WINDOWS_QT:?HX_WINDOWS_QT names the Qt for Windows prefix}"

# A path as Windows programs under Wine see it: drive Z: is the Unix root.
windows_path() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}

# The folder the program's libraries are found in: Qt's. The MinGW runtime
# is linked into the programs and into Qt, so its folder is left out: a
# program that still needed it would fail here as on a user's machine.
wine_library_path() {
    windows_path "$HX_WINDOWS_QT/bin"
}

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine's display language follows the locale variables; the program speaks
# it. The tests expect English: LANGUAGE must not choose another.
unset LANGUAGE

# Makes the Wine prefix $1 unless it is there: no questions about Mono or
# Gecko (neither is used), no menu entries on the Linux desktop, no crash
# dialogs. Windows has Verdana, MS Sans Serif and Tahoma (the dialog font);
# Wine here has none of them, and Qt then takes the first family it finds,
# a serif (C059). DejaVu Sans stands in under those names (Wine's font
# replacements, which Qt sees as families), as on Linux, where fontconfig
# gives it for them.
wine_prefix_version=4
make_wine_prefix() {
    local prefix=$1
    [[ $(cat "$prefix/.ready" 2>/dev/null) == "$wine_prefix_version" ]] && return 0
    mkdir -p "$(dirname "$prefix")"
    (
        flock 9
        [[ $(cat "$prefix/.ready" 2>/dev/null) == "$wine_prefix_version" ]] && exit 0
        rm -rf "$prefix"
        export WINEPREFIX=$prefix
        wineboot --init >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
        local font
        for font in Verdana Tahoma "MS Sans Serif"; do
            wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /d "DejaVu Sans" /f >/dev/null 2>&1
        done
        wineserver --wait
        echo "$wine_prefix_version" >"$prefix/.ready"
    ) 9>"$prefix.lock"
}

# A font folder for Qt's offscreen platform on Windows, which reads the
# fonts of one folder (QT_QPA_FONTDIR) instead of the system's: DejaVu Sans,
# the face the tests on Linux see for Verdana, and the Japanese, Chinese,
# Korean and Thai faces they fall back on.
offscreen_font_folder() {
    local folder=$1
    mkdir -p "$folder"
    ln -sf /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold,-Oblique,-BoldOblique}.ttf \
        /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf /usr/share/fonts/truetype/wqy/wqy-microhei.ttc \
        /usr/share/fonts/truetype/noto/NotoSansThaiUI-{Regular,Bold}.ttf "$folder/"
    windows_path "$folder"
}

# Copies the QT_ variables of this environment into their WINEQT_ form.
export_qt_variables_for_wine() {
    local name
    for name in $(compgen -e | grep '^QT_' || true); do
        export "WINE$name=${!name}"
    done
}
