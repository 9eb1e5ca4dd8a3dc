#!/usr/bin/env bash
# Installs the program as a package would: the desktop entry and the
# AppStream metadata validate (the metadata with nothing above info, even
# pedantically), Debian's lintian reports nothing on the .deb, the .deb names
# the libraries it links as its dependencies, and the program unpacked from it
# starts from its desktop entry's Exec line with the window class the entry
# names.
build=${2:?usage: $0 PROGRAM BUILD_DIR}
source "$(dirname "$0")/lib.sh"

app_id=example.halvexa.HXFreeQelvaris
DESTDIR=$scratch/install cmake --install "$build" --prefix /usr >/dev/null
desktop_file=$scratch/install/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop_file" || fail "desktop entry does not validate"
appstream=$(appstreamcli validate --pedantic --no-net "$scratch/install/usr/share/metainfo/$app_id.metainfo.xml") \
    || fail "AppStream metadata does not validate: $appstream"
grep -q '^[EW]:' <<<"$appstream" && fail "AppStream metadata: $appstream"
grep -q '<screenshot type="default">' "$scratch/install/usr/share/metainfo/$app_id.metainfo.xml" \
    || fail "AppStream metadata has no screenshot"
[[ -f $scratch/install/usr/share/icons/hicolor/scalable/apps/$app_id.svg ]] || fail "icon not installed"

cpack -G DEB -B "$scratch/package" --config "$build/CPackConfig.cmake" >/dev/null || fail "cpack failed"
deb=$(ls "$scratch"/package/HXFreeQelvaris-*.deb)
# Errors and warnings fail; the info and pedantic levels are shown.
lintian --fail-on error,warning --info --pedantic "$deb" 2>/dev/null || fail "lintian rejects the package"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libc6; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
# The icon is drawn into images when the program is built.
[[ $depends != *libqt6svg6* ]] || fail "Depends names the SVG library: $depends"

dpkg-deb -x "$deb" "$scratch/root"
exec_line=$(sed -n 's/^Exec=//p' "$scratch/root/usr/share/applications/$app_id.desktop")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$scratch/root/usr/share/applications/$app_id.desktop")
program="$scratch/root/usr/bin/$exec_line"
[[ -x $program ]] || fail "Exec line does not name the installed program"
start_program
main=$(wait_window "HX Qelvaris v1.25")
[[ -n $main ]] || fail "the installed program showed no main window"
xprop -id "$main" WM_CLASS | grep -q "\"$wm_class\"" || fail "window class is not $wm_class"
echo "package: ok"
