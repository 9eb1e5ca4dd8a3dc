#!/usr/bin/env bash
# Every way of typing into the name box meets the same filter: a letter with
# an accent made with a dead key goes in as a letter, Alt with a letter that is no
# access key types nothing, and Ctrl+Backspace is a refused character rather
# than a word deletion. On the exit window, pressing the refer-a-friend button
# by its access key leaves the emptied field first, so its placeholder comes
# back as it does for a click.
source "$(dirname "$0")/lib.sh"

message_gone() {
    [[ -z $(visible_windows "^HX Qelvaris\$") ]]
}

# Waits up to 5 seconds for a message box and answers it with Enter; the
# keyboard must then come back to window $2, where the next keys go. (A
# manager hands it back a moment after the box has gone: seen under KWin.)
expect_message() {
    local box
    box=$(wait_window "HX Qelvaris" 5)
    [[ -n $box ]] || fail "$1: no message"
    xdotool key Return
    eventually message_gone || fail "$1: the message stayed"
    eventually has_keyboard "$2" || fail "$1: the keyboard did not come back after the message"
}

no_message() {
    sleep 0.5
    message_gone || fail "$1: a message appeared"
}

# A layout with dead keys, as many users type accents.
setxkbmap -layout us -variant intl || fail "no keyboard layout with dead keys"

start_program
pid=$started
main=$(wait_window "HX Qelvaris v1.25")
[[ -n $main ]] || fail "no main window"
activate "$main"

xdotool key dead_acute e
no_message "dead-key accent"
xdotool key BackSpace
xdotool key alt+k
no_message "Alt+K"
xdotool key ctrl+BackSpace
expect_message "Ctrl+Backspace" "$main"
# Nothing went in: the find asks for a name.
xdotool key alt+q
expect_message "find with the name box still empty" "$main"
[[ $(visible_windows "^HX Qelvaris v1.25\$" | wc -l) -eq 1 ]] || fail "the find went on with an empty name"

# To the exit window; Tab twice reaches "Your Name", which empties on focus.
xdotool key Escape
exit_window=$(exit_window)
[[ -n $exit_window ]] || fail "no exit window"
activate "$exit_window"
# The field is read from the window's own contents, what the program drew.
# The screen can lag behind for good under mutter on a busy machine: it
# reads a newly mapped window once, before the program's first drawing, and
# then clears the report of that drawing without reading it again.
name_field="200x15+16+242"
# Empty when the inside of the field, right of where the caret blinks, is
# one colour. (The focus frame changes the rest.)
name_is_empty() {
    (($(screen_colours 50x10+24+244 "$exit_window") == 1))
}
# Waited for: the window may be on the screen a moment before the program
# has drawn it.
name_shows_text() { ! name_is_empty; }
eventually name_shows_text || fail "Your Name shows no placeholder"
untouched=$(settled_print "$name_field" "$exit_window")
shows_untouched() { [[ $(screen_print "$name_field" "$exit_window") == "$untouched" ]]; }
xdotool key Tab Tab
eventually name_is_empty || fail "Your Name did not empty on focus"
xdotool key alt+n
expect_message "refer-a-friend with an untouched form" "$exit_window"
eventually shows_untouched || fail "Your Name did not get its placeholder back before the send"

press_in "$exit_window" alt+x
wait_exit "$pid"
[[ $exit_status -eq 0 ]] || fail "exit status not 0 ($exit_status)"
echo "typing: ok"
