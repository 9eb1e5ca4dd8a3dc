#!/usr/bin/env bash
# Esc on the main window brings the exit window; its Exit ends the process
# with status 0 and leaves no window.
source "$(dirname "$0")/lib.sh"

start_program
program_pid=$started
main=$(wait_window "HX Qelvaris v1.25")
[[ -n $main ]] || fail "no main window"
press_in "$main" Escape

exit_window=$(exit_window)
[[ -n $exit_window && $exit_window != "$main" ]] || fail "no exit window after Esc"
kill -0 "$program_pid" || fail "the program ended before its exit window"

press_in "$exit_window" Return
wait_exit "$program_pid"
[[ $exit_status -eq 0 ]] || fail "exit status not 0 ($exit_status)"
[[ -z $(visible_windows "HX Qelvaris") ]] || fail "a window was left"
echo "exit path: ok"
