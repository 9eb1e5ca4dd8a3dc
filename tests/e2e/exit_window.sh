#!/usr/bin/env bash
# Under a real window manager, every way to the exit window leaves it shown
# on top, painted and active, with Exit taking Enter; on the way there the
# result window has the keyboard after a find and the main window after Back.
# Keys go to whatever window has the keyboard, as the user's would: nothing
# is focused by hand. Each way runs more than once, for the intermittent
# faults, with two busy processes beside the program all the while: on a
# quiet machine a window manager keeps up with every request and hides
# them. After Back no exit window is left on the screen: it flashes up only
# within the step that hides it again.
source "$(dirname "$0")/lib.sh"

for _ in 1 2; do
    yes >/dev/null &
    pids+=("$!")
done

# Window $1 is the active window and holds the keyboard. Waited for: the
# manager may name a window active a moment before the program has taken the
# focus it is offered.
active() {
    [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]] && has_keyboard "$1"
}

# The colour of the pixel at offset $2 (+X+Y) of window $1 (or root): red,
# green and blue from 0 to 255, separated by commas.
pixel() {
    import -window "$1" -crop "1x1$2" -depth 8 txt:- | sed -n 's/^0,0: *(\([0-9,]*\)).*/\1/p'
}

# The colour at ($2, $3) of window $1's inside, as the screen shows it.
colour_at() {
    window_origin "$1"
    pixel root "+$((X + $2))+$((Y + $3))"
}

# The same, read from the window's own contents: what the program drew,
# whether or not a compositing manager (mutter, KWin) has put it on the
# screen yet.
drawn_colour_at() {
    pixel "$1" "+$2+$3"
}

# The exit window is painted: white beside its appeal text, navy in the frame
# of the other programs (the style shades a frame a little). Read from what
# the program drew: a compositing manager on a busy machine may be seconds
# behind in putting it on the screen, which is the manager's affair.
painted() {
    local red green blue
    IFS=, read -r red green blue <<<"$(drawn_colour_at "$1" 490 200)"
    [[ $(drawn_colour_at "$1" 4 150) == 255,255,255 ]] && ((red < 16 && green < 16 && blue > 100 && blue < 150))
}

# No exit window shows, now or in the next second and a half: a manager
# behind on its requests may map one late.
no_exit_window() {
    local window
    for _ in $(seq 15); do
        for window in $(visible_windows "^HX Qelvaris v1.25\$"); do
            [[ $(window_width "$window") -eq 741 ]] && return 1
        done
        sleep 0.1
    done
}

one_way() {
    local way=$1 run=$2 main result exit_window
    start_program
    local pid=$started
    main=$(wait_window "HX Qelvaris v1.25")
    [[ -n $main ]] && eventually active "$main" || fail "$way $run: the main window is not active after start"

    case $way in
    direct) xdotool key Escape ;;
    result | "find and back")
        xdotool type --delay 20 anna
        xdotool key alt+q
        result=$(window_of_width "HX Qelvaris v1.25" 473)
        [[ -n $result ]] && eventually active "$result" || fail "$way $run: the result window has no keyboard"
        if [[ $way == "find and back" ]]; then
            xdotool key alt+b
            eventually active "$main" || fail "$way $run: the main window has no keyboard after Back"
            no_exit_window || fail "$way $run: an exit window stayed on the screen after Back"
        fi
        xdotool key Escape
        ;;
    esac

    exit_window=$(exit_window)
    [[ -n $exit_window ]] || fail "$way $run: no exit window"
    eventually active "$exit_window" || fail "$way $run: the exit window is not active"
    xprop -id "$exit_window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "$way $run: the exit window is not on top"
    eventually painted "$exit_window" || fail "$way $run: the exit window is not painted (on the screen $(colour_at "$exit_window" 4 150) and $(colour_at "$exit_window" 490 200); drawn $(drawn_colour_at "$exit_window" 4 150) and $(drawn_colour_at "$exit_window" 490 200))"

    xdotool key Return
    wait_exit "$pid" 10
    [[ $exit_status -eq 0 ]] || fail "$way $run: exit status $exit_status"
    echo "$way $run: ok"
}

for run in 1 2; do
    for way in direct result "find and back" "find and back" "find and back"; do
        one_way "$way" "$run"
    done
done
