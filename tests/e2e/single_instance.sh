#!/usr/bin/env bash
# A second start while one runs shows the message and ends after OK; the
# first keeps running. A start after the first was killed shows the main
# window.
source "$(dirname "$0")/lib.sh"

start_program
first=$started
main=$(wait_window "HX Qelvaris v1.25")
[[ -n $main ]] || fail "first instance showed no main window"

start_program
second=$started
box=$(wait_window "HX Qelvaris")
[[ -n $box ]] || fail "second instance showed no message"
[[ $(visible_windows "^HX Qelvaris v1.25\$" | wc -l) -eq 1 ]] || fail "second instance showed a window"
press_in "$box" Return
wait_exit "$second"
[[ $exit_status -eq 0 ]] || fail "second instance did not end cleanly ($exit_status)"
kill -0 "$first" || fail "first instance ended"
# Read again while it differs: on a busy machine a manager may be
# restacking as the box goes.
only_first_shown() {
    shown=$(visible_windows "^HX Qelvaris v1.25\$")
    [[ $shown == "$main" ]]
}
eventually only_first_shown || fail "first instance lost its window (windows shown: ${shown:-none})"

kill -9 "$first"
wait "$first" 2>/dev/null || true
start_program
[[ -n $(wait_window "HX Qelvaris v1.25") ]] || fail "a start after a killed instance was refused"
echo "single instance: ok"
