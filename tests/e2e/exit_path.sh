#!/usr/bin/env bash
# Esc on the main window brings the exit window; its Exit ends the process
# with status 0 and leaves no window. The keypad's Enter does the same as
# Enter: on the main window it presses Exit, on the exit window too.
source "$(dirname "$0")/lib.sh"

# Leaves with key $1 on the main window, then key $2 on the exit window.
leave_with() {
    start_program
    local program_pid=$started main exit_window
    main=$(wait_window "HX Qelvaris v1.25")
    [[ -n $main ]] || fail "no main window"
    press_in "$main" "$1"

    exit_window=$(exit_window)
    [[ -n $exit_window && $exit_window != "$main" ]] || fail "no exit window after $1"
    kill -0 "$program_pid" || fail "the program ended before its exit window"

    press_in "$exit_window" "$2"
    wait_exit "$program_pid"
    [[ $exit_status -eq 0 ]] || fail "exit status not 0 ($exit_status) after $1 and $2"
    [[ -z $(visible_windows "HX Qelvaris") ]] || fail "a window was left after $1 and $2"
}

leave_with Escape Return
leave_with KP_Enter KP_Enter
echo "exit path: ok"
