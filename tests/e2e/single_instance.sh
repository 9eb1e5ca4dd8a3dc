#!/usr/bin/env bash
# A second start while one runs shows the message and ends after OK; the
# first keeps running. A start after the first was killed shows the main
# window. Of two starts at the same moment, one shows its main window and
# the other is refused.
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
kill -9 "$started"
wait "$started" 2>/dev/null || true

start_program
one=$started
start_program
other=$started
box=$(wait_window "HX Qelvaris")
[[ -n $box ]] || fail "of two starts at once, neither was refused"
[[ -n $(wait_window "HX Qelvaris v1.25") ]] || fail "of two starts at once, neither showed its main window"
press_in "$box" Return
one_ended() {
    ! kill -0 "$one" 2>/dev/null || ! kill -0 "$other" 2>/dev/null
}
eventually one_ended || fail "the refused start did not end"
kill -0 "$one" 2>/dev/null || kill -0 "$other" 2>/dev/null || fail "both starts ended"
[[ $(visible_windows "^HX Qelvaris v1.25\$" | wc -l) -eq 1 ]] || fail "two starts at once showed $(visible_windows "^HX Qelvaris v1.25\$" | wc -l) main windows"
echo "single instance: ok"
