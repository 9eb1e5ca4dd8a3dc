#!/usr/bin/env bash
# On an X server with no window manager nothing hands out the keyboard but
# the program's own requests: each window it brings up, the main window at
# start, a message box and the main window again once it is answered, the
# result window after a find, the about box and the result window again once
# it is closed, the main window after Back and the exit window, must take
# the keyboard by itself. Keys go to whatever has it.
HX_WM=none
source "$(dirname "$0")/lib.sh"

# Waits up to 10 seconds for window $1 to hold the X input focus.
wait_keyboard() {
    for _ in $(seq 100); do
        [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]] && return 0
        sleep 0.1
    done
    fail "$2 does not have the keyboard"
}

start_program
pid=$started
main=$(wait_window "HX Qelvaris v1.25")
[[ -n $main ]] || fail "no main window"
wait_keyboard "$main" "the main window after start"
xdotool key alt+q # no name yet: a message
box=$(wait_window "HX Qelvaris")
[[ -n $box ]] || fail "no message for the empty name"
wait_keyboard "$box" "the message"
xdotool key Return
wait_keyboard "$main" "the main window after the message"
xdotool type --delay 20 anna
xdotool key alt+q
result=$(window_of_width "HX Qelvaris v1.25" 473)
[[ -n $result ]] || fail "no result window"
wait_keyboard "$result" "the result window"
xdotool key alt+h a # Help, About Software
# The about box: a window of the program's, of the same title, that is not
# the result window, holding the keyboard.
about_has_keyboard() {
    about=$(xdotool getwindowfocus 2>/dev/null)
    [[ $about != "$result" && $(xdotool getwindowname "$about" 2>/dev/null) == "HX Qelvaris v1.25" ]]
}
eventually about_has_keyboard || fail "the about box does not have the keyboard"
xdotool key Return # its OK
wait_keyboard "$result" "the result window after the about box"
xdotool key alt+b
wait_keyboard "$main" "the main window after Back"
xdotool key Escape
exit_window=$(exit_window)
[[ -n $exit_window ]] || fail "no exit window"
wait_keyboard "$exit_window" "the exit window"
xdotool key Return
wait_exit "$pid"
((exit_status == 0)) || fail "exit status $exit_status"
echo "keyboard alone: ok"
