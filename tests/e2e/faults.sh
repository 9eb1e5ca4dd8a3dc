#!/usr/bin/env bash
# Faults around the program: no browser, a garbage or unreadable settings
# file, a configuration folder that cannot be written, no runtime folder,
# the lock of a killed instance. In each the program starts, finds, opens a
# link (or fails to, silently), and ends normally, with no message box.
source "$(dirname "$0")/lib.sh"

no_message() {
    [[ -z $(visible_windows "^HX Qelvaris\$") ]] || fail "$1: a message box appeared"
}

# Starts the program with the environment given as arguments and walks it
# from the main window through a find to its end.
full_run() {
    local case=$1
    shift
    env "$@" "$program" >"$scratch/$case.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    local main result
    main=$(wait_window "HX Qelvaris v1.25")
    [[ -n $main ]] || fail "$case: no main window"
    no_message "$case"

    activate "$main"
    xdotool type --delay 20 anna
    xdotool key --delay 50 alt+q
    result=$(window_of_width "HX Qelvaris v1.25" 473)
    [[ -n $result ]] || fail "$case: the find showed no result"
    click_in "$result" 238 40 # the forum line
    sleep 0.3
    no_message "$case"
    kill -0 "$pid" || fail "$case: the program ended after a link"

    leave "$result" "$pid"
    [[ -z $(visible_windows "HX Qelvaris") ]] || fail "$case: a window was left"
    echo "$case: ok"
}

mkdir -p "$scratch/empty-bin"
full_run "no browser" PATH="$scratch/empty-bin"

printf '\x00\xff[[[garbage\n=%%%%\n\xfe' >"$settings_file"
full_run "garbage settings"

rm -f "$settings_file"
mkdir "$settings_file" # a folder where the file should be: unreadable as settings
full_run "unreadable settings"
rmdir "$settings_file"

touch "$scratch/not-a-folder"
full_run "unwritable configuration folder" XDG_CONFIG_HOME="$scratch/not-a-folder/config"

full_run "no runtime folder" -u XDG_RUNTIME_DIR

full_run "runtime folder that cannot be created" XDG_RUNTIME_DIR="$scratch/not-a-folder/runtime"

env "$program" >/dev/null 2>&1 &
killed=$!
[[ -n $(wait_window "HX Qelvaris v1.25") ]] || fail "no window before the kill"
kill -9 "$killed"
wait "$killed" 2>/dev/null || true
ls "$XDG_RUNTIME_DIR"/*.lock >/dev/null || fail "the killed instance left no lock to test with"
full_run "lock of a killed instance"
