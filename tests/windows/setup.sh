#!/usr/bin/env bash
# The setup program under Wine, inside its virtual desktop: a silent
# install for the current user puts the program, its libraries, a
# Start-menu entry and an entry in the installed apps in place; the
# installed program, with nothing but its own folder to find its libraries
# in, starts, opens a page and ends through its exit window; the setup
# program run again over the installed copy replaces its files and keeps
# the stored date; while the program runs, the setup program and the
# uninstaller refuse, end with status 2 as their caller sees it, and change
# nothing; a silent uninstall, as Uninstall.exe /S and as the installed
# apps' QuietUninstallString, ends with status 0 only once it has left
# nothing behind in the user's folders or the registry, but a file of the
# user's own in the install folder; installed to a folder the user chose,
# the setup program run again updates the copy there; its finish page
# starts the program it installed, and the installed apps' UninstallString
# asks and then removes it. CTest runs it for
# an account with a plain name and for one with letters beyond ASCII
# (Wine takes the account's name from USER).
setup=${1:?usage: $0 SETUP.exe}
export HX_WINE_MODE=desktop
source "$(dirname "$0")/../e2e/lib.sh" "$setup"
source "$(dirname "$0")/winelib.sh"
source "$(dirname "$0")/winetest.sh"

start_wine desktop
unset WINEPATH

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
# uninstaller itself, which cannot delete its own file while it runs and so
# moves it into the temporary folder (hxuNNNN.tmp).
users=$(realpath "$WINEPREFIX/drive_c/users")
user_files() {
    find "$users" -path '*/Temp/hxu*.tmp' -prune -o -print | sort
}
user_files >"$scratch/before"

wine "$setup" /S >"$scratch/setup.log" 2>&1 || fail "the silent install failed ($?)"
binaries=(HXFreeQelvaris.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll)
for file in "${binaries[@]}" NOTICE.txt Uninstall.exe UninstallSteps.exe; do
    [[ -f $installed/$file ]] || fail "not installed: $file"
done
# The MinGW runtime is linked in: no installed program or library asks
# for a library of it, nor the uninstaller.
for file in "${binaries[@]}" Uninstall.exe; do
    imports=$(x86_64-w64-mingw32-objdump -p "$installed/$file" | sed -n 's/^\tDLL Name: //p')
    if grep -qi '^lib' <<<"$imports"; then fail "$file asks for a MinGW runtime library: $(echo $imports)"; fi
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
# It asks for the user's own rights and no more. Wine grants whatever a
# manifest asks, so the request is read from the setup program itself.
[[ $(strings "$setup" | grep -o 'requestedExecutionLevel level="[A-Za-z]*"') == 'requestedExecutionLevel level="asInvoker"' ]] \
    || fail "the setup program asks for more than the user's rights: $(strings "$setup" | grep requestedExecutionLevel)"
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
# An earlier version installed the MinGW runtime beside the program.
for file in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    echo "an earlier version's" >"$installed/$file"
done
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
# A script's plain call and a management tool's, which starts the installed
# apps' QuietUninstallString as written there; both wait for the status.
status=0
wine "$installed/Uninstall.exe" /S >"$scratch/uninstall-running.log" 2>&1 || status=$?
[[ $status -eq 2 ]] || fail "Uninstall.exe /S while the program runs ended with status $status, not a refusal"
status=0
probe run "${uninstall_key#HKCU\\}" QuietUninstallString 60 || status=$?
[[ $status -eq 2 ]] || fail "the QuietUninstallString while the program runs ended with status $status, not a refusal"
installed_files | diff "$scratch/installed" - >"$scratch/changed.log" \
    || fail "a refused install or uninstall changed: $(cat "$scratch/changed.log")"
[[ -f $shortcut ]] || fail "a refused uninstall removed the Start-menu entry"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the refused install"
end_installed
echo "install and uninstall while the program runs: refused, nothing changed"

# A file of the user's own in the install folder is theirs to keep. Status
# 0 comes when all is done: nothing is waited for after it.
echo "mine" >"$installed/my notes.txt"
wine "$installed/Uninstall.exe" /S >"$scratch/uninstall.log" 2>&1 || fail "the silent uninstall failed ($?)"
[[ $(cd "$installed" && find . -mindepth 1) == "./my notes.txt" && $(cat "$installed/my notes.txt") == mine ]] \
    || fail "the uninstall did not leave exactly the user's own file: $(cd "$installed" && find . -mindepth 1)"
rm "$installed/my notes.txt"
rmdir "$installed" "$local_data/Programs"
[[ ! -e $shortcut ]] || fail "the uninstall left the Start-menu entry"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall left the installed apps' entry"
! wine reg query 'HKCU\Software\VB and VBA Program Settings\HXFreeQelvaris' >/dev/null 2>&1 \
    || fail "the uninstall left the program's settings"
user_files >"$scratch/after"
diff "$scratch/before" "$scratch/after" >"$scratch/left.log" || fail "the uninstall left files: $(cat "$scratch/left.log")"
echo "silent uninstall: ok"

# --- a folder the user chose (/D=): the setup program run again finds the
# copy there and updates it, and puts no second copy in the default folder.
custom="$WINEPREFIX/drive_c/HXCustom"
wine "$setup" /S '/D=C:\HXCustom' >"$scratch/setup-custom.log" 2>&1 || fail "the install to a chosen folder failed ($?)"
[[ -f $custom/HXFreeQelvaris.exe ]] || fail "nothing was installed in the chosen folder"
echo damaged >"$custom/NOTICE.txt"
wine "$setup" /S >"$scratch/setup-custom-again.log" 2>&1 || fail "the install over the chosen folder's copy failed ($?)"
[[ $(cat "$custom/NOTICE.txt") != damaged ]] || fail "the install again did not update the copy in the chosen folder"
[[ ! -e $installed ]] || fail "the install again put a second copy in the default folder"
echo "install again to the folder the user chose: ok"

# As a management tool removes it: the QuietUninstallString, waited for.
status=0
probe run "${uninstall_key#HKCU\\}" QuietUninstallString 60 || status=$?
[[ $status -eq 0 ]] || fail "the QuietUninstallString ended with status $status"
[[ ! -e $custom ]] || fail "the QuietUninstallString ended before it removed: $(find "$custom")"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the QuietUninstallString left the installed apps' entry"
echo "uninstall by the QuietUninstallString: ok"

# --- the install as a user makes it: Install on the folder page, then
# Finish with "Start HX Qelvaris" ticked starts the installed program.
# (The setup program's title ends in a space.)
wine "$setup" >"$scratch/setup-pages.log" 2>&1 &
pids+=("$!")
setup_line=$(probe wait "HX Qelvaris Setup " 0 F 30) || fail "the setup program showed no page: $(probe list)"
setup_texts() {
    probe texts "${setup_line%% *}"
}
# The page is filled in after its window shows; a key before that is lost.
folder_page_shown() {
    setup_texts | grep -q "^Space required"
}
finish_page_shown() {
    setup_texts | grep -qx "Start HX Qelvaris"
}
eventually folder_page_shown || fail "no folder page: $(setup_texts)"
# Under load Wine can still drop the first key to a new dialog; a user
# would press again while the page stays.
for _ in 1 2 3; do
    send_keys Return # Install, the folder page's default
    for _ in $(seq 50); do
        folder_page_shown || break 2
        sleep 0.1
    done
done
eventually finish_page_shown || fail "no finish page with Start HX Qelvaris: $(setup_texts)"
send_keys Return # Finish
probe wait "$main_title" 476 - 30 >/dev/null || fail "Finish did not start the installed program: $(probe list)"
send_keys Escape
probe wait "$main_title" 741 TFK 20 >/dev/null || fail "the program the finish page started showed no exit window"
send_keys Return
probe gone "$main_title" 0 20 || fail "the program the finish page started did not end"
echo "the finish page starts the program: ok"

# As a user removes it from the installed apps: the UninstallString asks
# (Uninstall, the confirmation page's default), removes, and Close ends it.
# (Its title ends in a space.)
probe run "${uninstall_key#HKCU\\}" UninstallString 120 >"$scratch/uninstall-pages.log" 2>&1 &
uninstall_pid=$!
pids+=("$uninstall_pid")
uninstall_line=$(probe wait "HX Qelvaris Uninstall " 0 F 30) || fail "the UninstallString showed no page: $(probe list)"
send_keys Return
finished_page_shown() {
    probe texts "${uninstall_line%% *}" | grep -qx "Completed"
}
eventually finished_page_shown || fail "the uninstall did not complete: $(probe texts "${uninstall_line%% *}")"
send_keys Return
wait_exit "$uninstall_pid" 30
[[ $exit_status -eq 0 ]] || fail "the UninstallString ended with status $exit_status"
[[ ! -e $installed ]] || fail "the UninstallString left: $(find "$installed")"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the UninstallString left the installed apps' entry"
echo "uninstall from the installed apps, as a user: ok"
