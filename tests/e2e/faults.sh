#!/usr/bin/env bash
# Faults around the program: no browser, a garbage or unreadable settings
# file, a configuration folder that cannot be written, no runtime folder,
# the lock of a killed instance, also inside a PID namespace. In each the program starts, finds, opens a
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

# Whether window $1 names its user-time window: the small window whose
# property tells the manager when the user last touched the program.
names_user_time_window() {
    xprop -id "$1" _NET_WM_USER_TIME_WINDOW 2>/dev/null | grep -q "window id"
}

# Waits until the window manager is done with the user-time window of
# program window $1. Qt names it just after the manager has mapped the main
# window; mutter, on that news, selects input on the window named with no
# guard against its being gone, and an X error ends mutter. A program
# killed in between took mutter down with it ("BadWindow ... request_code
# 2", seen once in a clean-clone run, and at will with mutter held at that
# call). A move of the window, asked once the name is set, reaches the
# manager after the news of it: once the window has moved, the manager has
# answered both.
manager_done_with() {
    # Read whole, not piped into grep -q: under pipefail, xprop cut off by
    # grep's early exit would read as "not supported" and skip the wait.
    [[ $(xprop -root _NET_SUPPORTED) == *_NET_WM_USER_TIME_WINDOW* ]] || return 0
    eventually names_user_time_window "$1" || fail "the main window never named its user-time window"
    window_origin "$1"
    local before="$X,$Y"
    xdotool windowmove "$1" $((X + 20)) $((Y + 20))
    eventually moved_from "$1" "$before" || fail "the manager did not move the window before the kill"
}

# Whether window $1 is no longer at "$2" (X,Y of its inside).
moved_from() {
    window_origin "$1"
    [[ "$X,$Y" != "$2" ]]
}

env "$program" >/dev/null 2>&1 &
killed=$!
killed_main=$(wait_window "HX Qelvaris v1.25")
[[ -n $killed_main ]] || fail "no window before the kill"
manager_done_with "$killed_main"
kill -9 "$killed"
wait "$killed" 2>/dev/null || true
ls "$XDG_RUNTIME_DIR"/*.lock >/dev/null || fail "the killed instance left no lock to test with"
full_run "lock of a killed instance"

# Inside a PID namespace, as in a container or a sandboxed app, the program
# is process 1 at every start: a killed instance's lock names the number the
# next start gets, alive and under the program's name. Three starts in a row
# come up. Making the namespace needs the right to (root here).
if unshare --pid --fork --kill-child --mount-proc true 2>/dev/null; then
    sandbox=(unshare --pid --fork --kill-child --mount-proc)
    "${sandbox[@]}" "$program" >/dev/null 2>&1 &
    outer=$!
    pids+=("$outer")
    killed_main=$(wait_window "HX Qelvaris v1.25")
    [[ -n $killed_main ]] || fail "no window in the PID namespace before the kill"
    manager_done_with "$killed_main"
    kill -9 "$(pgrep -P "$outer")" # the program, process 1 inside
    wait "$outer" 2>/dev/null || true
    for start in 1 2 3; do
        full_run "PID namespace, start $start after a kill" "${sandbox[@]}"
    done
else
    echo "PID namespace: skipped, no right to make one"
fi
