#!/usr/bin/env bash
# Faults around the program: no browser, a garbage or unreadable settings
# file, a configuration folder that cannot be written, no runtime folder,
# the lock of a killed instance. In each the program starts, finds, opens a
# link (or fails to, silently), and ends normally, with no message box.
source "$(dirname "$0")/lib.sh"

no_message() {
    [[ -z $(visible_windows "^HX Qelvaris\$") ]] || fail "$1: a message box appeared"
}

other_window() { # the visible program window that is not $1
    local window
    for _ in $(seq 50); do
        window=$(visible_windows "^HX Qelvaris v1.25\$" | grep -vx "$1" | head -n 1 || true)
        [[ -n $window ]] && { echo "$window"; return; }
        sleep 0.1
    done
}

# Starts the program with the environment given as arguments and walks it
# from the main window through a find to its end.
full_run() {
    local case=$1
    shift
    env "$@" "$program" >"$scratch/$case.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    local main result exit_window
    main=$(wait_window "HX Qelvaris v1.25")
    [[ -n $main ]] || fail "$case: no main window"
    no_message "$case"

    activate "$main"
    xdotool type --delay 20 anna
    xdotool key --delay 50 alt+q
    result=$(other_window "$main")
    [[ -n $result ]] || fail "$case: the find showed no result"
    click_in "$result" 238 40 # the forum line
    sleep 0.3
    no_message "$case"
    kill -0 "$pid" || fail "$case: the program ended after a link"

    press_in "$result" Escape
    exit_window=$(other_window "$result")
    [[ -n $exit_window && $(window_width "$exit_window") -eq 741 ]] || fail "$case: no exit window"
    press_in "$exit_window" Return
    wait_exit "$pid"
    [[ $exit_status -eq 0 ]] || fail "$case: exit status not 0 ($exit_status)"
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
