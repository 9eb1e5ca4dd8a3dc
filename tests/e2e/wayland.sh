#!/usr/bin/env bash
# A GNOME Wayland session, as most GNOME users now run: mutter as the
# compositor (headless, on a virtual monitor), the program as a native
# Wayland client, through Xwayland, and as the session starts it (no
# platform named), when it prefers Xwayland: its exit window is then an X11
# window kept above the others. Keys reach it only through the
# compositor (wayland_keys.py); where the keyboard is, is read over AT-SPI,
# as a screen reader reads it (atspi_focus.py). The core flows: start, a
# second start refused with its message, a page opened from the Help menu,
# the update reminder's question answered, and the three ways to the exit
# window, whose Exit ends the program with status 0.
HX_WM=wayland
source "$(dirname "$0")/lib.sh"
here=$(dirname "$0")

unset DISPLAY WAYLAND_DISPLAY
start_accessibility_bus

# Pages go to a recording opener, which also writes down the platform the
# toolkit would give a Qt program it starts (a browser, say).
mkdir -p "$scratch/bin"
cat >"$scratch/bin/xdg-open" <<STUB
#!/bin/sh
echo "\$1" >>"$scratch/opened"
echo "\${QT_QPA_PLATFORM-unset}" >>"$scratch/opener-platform"
STUB
chmod +x "$scratch/bin/xdg-open"
export PATH=$scratch/bin:$PATH

start_compositor() {
    wayland_name=hxq-wayland-$$-$1
    : >"$scratch/mutter.log"
    mutter --wayland --headless --virtual-monitor 1280x1024 --wayland-display="$wayland_name" \
        >"$scratch/mutter.log" 2>&1 &
    mutter_pid=$!
    pids+=("$mutter_pid")
    for _ in $(seq 100); do
        x_display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$scratch/mutter.log")
        [[ -S $XDG_RUNTIME_DIR/$wayland_name && -n $x_display ]] && break
        sleep 0.1
    done
    [[ -n $x_display ]] || fail "mutter did not start"
    x_authority=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
    coproc KEYS { /usr/bin/python3 "$here/wayland_keys.py" 2>>"$scratch/keys.log"; }
    pids+=("$KEYS_PID")
    # Plain copies of its pipes: a coprocess's own are closed in subshells.
    exec {keys_out}<&"${KEYS[0]}" {keys_in}>&"${KEYS[1]}"
    local reply
    read -r -t 30 reply <&"$keys_out" && [[ $reply == ready ]] || fail "no keyboard through the compositor"
}

stop_compositor() {
    exec {keys_in}>&- {keys_out}<&-
    kill "$mutter_pid" 2>/dev/null || true
    wait "$mutter_pid" 2>/dev/null || true
    rm -f "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*
}

send() {
    local reply
    echo "$*" >&"$keys_in"
    read -r -t 10 reply <&"$keys_out" || fail "the keyboard gave no answer"
}

# Starts the program on the platform under test; its pid is in $started.
start_on_platform() {
    case $platform in
    wayland)
        # In a sanitized build: Qt's Wayland platform and the EGL driver it
        # loads keep allocations to the end of the process, some in a library
        # unloaded by then, which no suppression can name. Leaks are looked
        # for in every run on X11.
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 QT_QPA_PLATFORM=wayland \
            WAYLAND_DISPLAY=$wayland_name "$program" >>"$scratch/program.log" 2>&1 &
        ;;
    xcb) QT_QPA_PLATFORM=xcb DISPLAY=$x_display XAUTHORITY=$x_authority "$program" >>"$scratch/program.log" 2>&1 & ;;
    session)
        WAYLAND_DISPLAY=$wayland_name DISPLAY=$x_display XAUTHORITY=$x_authority "$program" \
            >>"$scratch/program.log" 2>&1 &
        ;;
    esac
    started=$!
    pids+=("$started")
}

# The keyboard is on the control (role, name) of process $1, in a window
# that also holds $4.
expect_focus() {
    /usr/bin/python3 "$here/atspi_focus.py" "$@" 2>>"$scratch/focus.log" \
        || fail "$platform, $step: $(tail -n 1 "$scratch/focus.log")$(kill -0 "$1" 2>/dev/null || echo "; the program has ended")"
}

ends_with_zero() {
    timeout 20 tail --pid="$1" -f /dev/null || fail "$platform, $step: the program did not end"
    wait_exit "$1"
    ((exit_status == 0)) || fail "$platform, $step: exit status $exit_status"
}

opened_once() {
    for _ in $(seq 50); do
        [[ $(grep -c "page=$1\$" "$scratch/opened" 2>/dev/null) -eq 1 ]] && return 0
        sleep 0.1
    done
    fail "$platform, $step: the $1 page was not opened once: $(cat "$scratch/opened" 2>/dev/null)"
}

main_window() { expect_focus "$1" text Name; }
result_window() { expect_focus "$1" "push button" Exit Back; }
exit_window() { expect_focus "$1" "push button" Exit "Refer A Friend Now"; }

flows() {
    local first second
    step="start"
    start_on_platform
    first=$started
    main_window "$first"

    step="second start"
    start_on_platform
    second=$started
    expect_focus "$second" "push button" OK
    send keys return
    ends_with_zero "$second"
    kill -0 "$first" || fail "$platform: the first instance ended"

    step="Help menu"
    main_window "$first"
    rm -f "$scratch/opened" "$scratch/opener-platform"
    send keys alt+h
    send keys o
    opened_once help-web-page
    # The program's own preference of platform goes to the toolkit as its
    # option, never into the environment the opener inherits: there only the
    # user's choice (this test's) may be.
    local chosen=unset
    [[ $platform == session ]] || chosen=$platform
    [[ $(cat "$scratch/opener-platform") == "$chosen" ]] \
        || fail "$platform: the opener was given QT_QPA_PLATFORM=$(cat "$scratch/opener-platform")"

    step="straight from the main window"
    main_window "$first"
    send keys escape
    exit_window "$first"
    if [[ $platform == session ]]; then
        local window
        window=$(DISPLAY=$x_display XAUTHORITY=$x_authority xdotool search --onlyvisible --pid "$first" 2>/dev/null)
        [[ -n $window ]] || fail "session: the program did not take Xwayland"
        DISPLAY=$x_display XAUTHORITY=$x_authority xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE \
            || fail "session: the exit window is not kept above"
    fi
    send keys return
    ends_with_zero "$first"

    for way in "from the result window" "after a find and Back"; do
        step=$way
        start_on_platform
        first=$started
        main_window "$first"
        send type anna
        send keys alt+q
        result_window "$first"
        if [[ $way == "after a find and Back" ]]; then
            send keys alt+b
            # The find button took the focus when Alt+Q pressed it, as a
            # click would, and keeps it: the main window is shown unchanged.
            expect_focus "$first" "push button" "Find My Qelvaris" Name
        fi
        send keys escape
        exit_window "$first"
        send keys return
        ends_with_zero "$first"
    done

    step="update reminder"
    write_reminder_date "$(date -d '20 days ago' '+%-d %b %Y')"
    rm -f "$scratch/opened"
    start_on_platform
    first=$started
    expect_focus "$first" "push button" Yes
    send keys return
    opened_once download-web-page
    main_window "$first"
    send keys escape
    exit_window "$first"
    send keys return
    ends_with_zero "$first"
    echo "$platform: ok"
}

for platform in wayland xcb session; do
    # Xwayland under a headless mutter now and then goes away by itself (the
    # program then says the X11 connection broke): the environment's fault,
    # so that run is made again on a fresh compositor.
    for attempt in 1 2 3; do
        : >"$scratch/program.log"
        start_compositor "$platform-$attempt"
        if (flows); then
            stop_compositor
            continue 2
        fi
        # Read before the compositor is stopped, which breaks every
        # connection.
        grep -q 'X11 connection broke' "$scratch/program.log" || exit 1
        stop_compositor
        echo "$platform: Xwayland went away; again"
    done
    fail "$platform: Xwayland went away three times"
done
