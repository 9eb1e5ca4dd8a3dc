#!/usr/bin/env bash
# The setup program under Wine, inside its virtual desktop: a silent
# install for the current user puts the program, its libraries, a
# Start-menu entry and an entry in the installed apps in place; the
# installed program, with nothing but its own folder to find its libraries
# in, starts and ends through its exit window; a silent uninstall then
# leaves nothing behind in the user's folders or the registry.
setup=${1:?usage: $0 SETUP.exe}
export HX_WINE_MODE=desktop
source "$(dirname "$0")/../e2e/lib.sh" "$setup"
source "$(dirname "$0")/winelib.sh"
source "$(dirname "$0")/winetest.sh"

start_wine desktop
unset WINEPATH
main_title="HX Qelvaris v1.25"

# A Windows folder of this prefix as a Unix path.
unix_folder() {
    local windows
    windows=$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')
    realpath -m "$(wine winepath -u "$windows" 2>/dev/null)"
}
local_data=$(unix_folder LOCALAPPDATA)
roaming=$(unix_folder APPDATA)
temporary=$(unix_folder TEMP)
[[ -d $local_data && -d $roaming ]] || fail "no user folders in the prefix ($local_data, $roaming)"
installed="$local_data/Programs/HX Qelvaris"
shortcut="$roaming/Microsoft/Windows/Start Menu/Programs/HX Qelvaris.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\HXFreeQelvaris'

# The user's files, for the comparison after the uninstall; less the
# temporary folder, where the uninstaller runs from a copy of itself that
# Windows deletes at the next start.
users=$(realpath "$WINEPREFIX/drive_c/users")
user_files() {
    find "$users" -path "$temporary" -prune -o -print | sort
}
user_files >"$scratch/before"

wine "$setup" /S >"$scratch/setup.log" 2>&1 || fail "the silent install failed ($?)"
for file in HXFreeQelvaris.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll \
    libwinpthread-1.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll Uninstall.exe; do
    [[ -f $installed/$file ]] || fail "not installed: $file"
done
[[ -f $shortcut ]] || fail "no Start-menu entry"
wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 || fail "no entry in the installed apps"
wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | grep -q '1\.25' || fail "the installed apps' entry has no version 1.25"
# A GUI program, so no console window comes up with it, carrying its version.
# (The whole output is read: an early end would break the pipe.)
[[ $(x86_64-w64-mingw32-objdump -p "$installed/HXFreeQelvaris.exe") == *"(Windows GUI)"* ]] \
    || fail "the installed program is not a GUI program"
[[ $(strings -el "$installed/HXFreeQelvaris.exe" | grep -A1 -x FileVersion) == *$'\n1.25' ]] \
    || fail "the installed program carries no version 1.25"
echo "silent install: ok"

wine "$installed/HXFreeQelvaris.exe" >"$scratch/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
probe wait "$main_title" 476 FK 30 >/dev/null || fail "the installed program showed no main window: $(cat "$scratch/program.log")"
send_keys Escape
probe wait "$main_title" 741 TFK 20 >/dev/null || fail "the installed program showed no exit window on top"
send_keys Return
wait_exit "$program_pid" 30
[[ $exit_status -eq 0 ]] || fail "the installed program ended with status $exit_status"
[[ -n $(read_setting Duration) ]] || fail "the installed program stored no date"
echo "the installed program: ok"

wine "$installed/Uninstall.exe" /S >"$scratch/uninstall.log" 2>&1 || fail "the silent uninstall failed ($?)"
# The uninstaller returns at once and goes on from its copy.
eventually test ! -e "$installed" || fail "the uninstall left: $(find "$installed")"
[[ ! -e $shortcut ]] || fail "the uninstall left the Start-menu entry"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall left the installed apps' entry"
! wine reg query 'HKCU\Software\VB and VBA Program Settings\HXFreeQelvaris' >/dev/null 2>&1 \
    || fail "the uninstall left the program's settings"
user_files >"$scratch/after"
diff "$scratch/before" "$scratch/after" >"$scratch/left.log" || fail "the uninstall left files: $(cat "$scratch/left.log")"
echo "silent uninstall: ok"
