#!/usr/bin/env bash
# The setup program under Wine, inside its virtual desktop: a silent
# install for the current user puts the program, its libraries, a
# Start-menu entry and an entry in the installed apps in place; the
# installed program, with nothing but its own folder to find its libraries
# in, starts, opens a page and ends through its exit window; the setup
# program run again over the installed copy replaces its files and keeps
# the stored date; while the program runs, the setup program and the
# uninstaller refuse and change nothing; a silent uninstall then leaves
# nothing behind in the user's folders or the registry. CTest runs it for
# an account with a plain name and for one with letters beyond ASCII
# (Wine takes the account's name from USER).
setup=${1:?usage: $0 SETUP.exe}
export HX_WINE_MODE=desktop
source "$(dirname "$0")/../e2e/lib.sh" "$setup"
source "$(dirname "$0")/winelib.sh"
source "$(dirname "$0")/winetest.sh"

start_wine desktop
unset WINEPATH
main_title="HX Qelvaris v1.25"

# The user's folders, as Windows lays them out in the profile that Wine
# named after the account. (Read from Wine's console instead, a name beyond
# the console's code page would come back as question marks.)
profile=$(realpath "$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public -print -quit)")
local_data="$profile/AppData/Local"
roaming="$profile/AppData/Roaming"
[[ -d $local_data && -d $roaming ]] || fail "no user folders in the prefix ($local_data, $roaming)"
installed="$local_data/Programs/HX Qelvaris"
shortcut="$roaming/Microsoft/Windows/Start Menu/Programs/HX Qelvaris.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\HXFreeQelvaris'

# The user's files, for the comparison after the uninstall; less the
# folders where the uninstaller runs from a copy of itself (~nsuN.tmp in the
# temporary folder), which Windows deletes at the next start.
users=$(realpath "$WINEPREFIX/drive_c/users")
user_files() {
    find "$users" -name '~nsu*.tmp' -prune -o -print | sort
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

start_installed() {
    wine "$installed/HXFreeQelvaris.exe" >"$scratch/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    main_line=$(probe wait "$main_title" 476 FK 30) || fail "the installed program showed no main window: $(cat "$scratch/program.log")"
}

end_installed() {
    send_keys Escape
    probe wait "$main_title" 741 TFK 20 >/dev/null || fail "the installed program showed no exit window on top"
    send_keys Return
    wait_exit "$program_pid" 30
    [[ $exit_status -eq 0 ]] || fail "the installed program ended with status $exit_status"
}

set_browser "$scratch/opened"
start_installed
click_at "$main_line" 238 38 # the forum line
eventually test -s "$scratch/opened" || fail "the installed program's forum line opened nothing"
end_installed
[[ -n $(read_setting Duration) ]] || fail "the installed program stored no date"
echo "the installed program: ok"

# The installed files and their contents.
installed_files() {
    (cd "$installed" && find . -type f -exec md5sum {} + | sort)
}

# --- run again over the installed copy, as an update or a repair
stored=$(read_setting Duration)
installed_files >"$scratch/installed"
echo damaged >"$installed/NOTICE.txt"
wine "$setup" /S >"$scratch/setup-again.log" 2>&1 || fail "the install over the installed copy failed ($?)"
installed_files | diff "$scratch/installed" - >"$scratch/changed.log" \
    || fail "the install over the installed copy left: $(cat "$scratch/changed.log")"
[[ $(read_setting Duration) == "$stored" ]] || fail "the install over the installed copy lost the stored date"
echo "install over the installed copy: ok"

# --- while the program runs: a refusal, and nothing changed
start_installed
status=0
wine "$setup" /S >"$scratch/setup-running.log" 2>&1 || status=$?
[[ $status -eq 2 ]] || fail "the install while the program runs ended with status $status, not a refusal"
# The uninstaller goes on from a copy of itself and returns at once, so its
# status says nothing; the copy's end is waited for.
wine "$installed/Uninstall.exe" /S >"$scratch/uninstall-running.log" 2>&1 || fail "the uninstaller did not start ($?)"
uninstaller_done() {
    ! pgrep -f '~nsu.*\.tmp' >/dev/null
}
eventually uninstaller_done || fail "the uninstaller did not end"
installed_files | diff "$scratch/installed" - >"$scratch/changed.log" \
    || fail "a refused install or uninstall changed: $(cat "$scratch/changed.log")"
[[ -f $shortcut ]] || fail "a refused uninstall removed the Start-menu entry"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the refused install"
end_installed
echo "install and uninstall while the program runs: refused, nothing changed"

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
