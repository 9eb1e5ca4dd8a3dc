#!/usr/bin/env bash
# Under a real window manager, every way to the exit window leaves it shown
# on top, painted and active, with Exit taking Enter; on the way there the
# result window has the keyboard after a find and the main window after Back.
# Keys go to whatever window has the keyboard, as the user's would: nothing
# is focused by hand. Each way runs more than once, for the intermittent
# faults.
source "$(dirname "$0")/lib.sh"

# Waits up to 5 seconds for window $1 to be the active window and to hold
# the keyboard: the manager may name a window active a moment before the
# program has taken the focus it is offered.
wait_active() {
    for _ in $(seq 50); do
        [[ $(xdotool getactivewindow 2>/dev/null) == "$1" && $(xdotool getwindowfocus 2>/dev/null) == "$1" ]] \
            && return 0
        sleep 0.1
    done
    return 1
}

describe_active() {
    local window
    for window in "$(xdotool getactivewindow 2>/dev/null)" "$(xdotool getwindowfocus 2>/dev/null)"; do
        [[ -n $window ]] && printf '%s "%s" %s wide; ' "$window" "$(xdotool getwindowname "$window" 2>/dev/null)" \
            "$(window_width "$window" 2>/dev/null)"
    done
    echo "(active window; keyboard)"
}

# The colour at ($2, $3) of window $1's inside, as the screen shows it:
# red, green and blue from 0 to 255, separated by commas.
colour_at() {
    window_origin "$1"
    import -window root -crop "1x1+$((X + $2))+$((Y + $3))" -depth 8 txt:- | sed -n 's/^0,0: *(\([0-9,]*\)).*/\1/p'
}

# The exit window is painted: white beside its appeal text, navy in the frame
# of the other programs (the style shades a frame a little).
painted() {
    local red green blue
    for _ in $(seq 30); do
        IFS=, read -r red green blue <<<"$(colour_at "$1" 490 200)"
        [[ $(colour_at "$1" 4 150) == 255,255,255 ]] && ((red < 16 && green < 16 && blue > 100 && blue < 150)) \
            && return 0
        sleep 0.1
    done
    return 1
}

one_way() {
    local way=$1 run=$2 main result exit_window
    start_program
    local pid=$started
    main=$(wait_window "HX Qelvaris v1.25")
    [[ -n $main ]] && wait_active "$main" || fail "$way $run: the main window is not active after start; active: $(describe_active)"

    case $way in
    direct) xdotool key Escape ;;
    result | "find and back")
        xdotool type --delay 20 anna
        xdotool key alt+q
        result=$(window_of_width "HX Qelvaris v1.25" 473)
        [[ -n $result ]] && wait_active "$result" || fail "$way $run: the result window has no keyboard; active: $(describe_active)"
        if [[ $way == "find and back" ]]; then
            xdotool key alt+b
            wait_active "$main" || fail "$way $run: the main window has no keyboard after Back; active: $(describe_active)"
        fi
        xdotool key Escape
        ;;
    esac

    exit_window=$(exit_window)
    [[ -n $exit_window ]] || fail "$way $run: no exit window"
    wait_active "$exit_window" || fail "$way $run: the exit window is not active; active: $(describe_active)"
    xprop -id "$exit_window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "$way $run: the exit window is not on top"
    painted "$exit_window" || fail "$way $run: the exit window is not painted"

    xdotool key Return
    wait_exit "$pid" 10
    [[ $exit_status -eq 0 ]] || fail "$way $run: exit status $exit_status"
    echo "$way $run: ok"
}

for run in 1 2; do
    for way in direct result "find and back"; do
        one_way "$way" "$run"
    done
done
