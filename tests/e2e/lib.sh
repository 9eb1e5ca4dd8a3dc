# Helpers for the end-to-end tests: a private Xvfb, a scratch home for the
# program, bounded waits, and clean-up of everything started. Sourced by each
# test script with the program's path as $1.
set -euo pipefail

program=${1:?usage: $0 PATH_TO_PROGRAM}
scratch=$(mktemp -d)
pids=()
cleanup_hooks=() # commands a test adds, run first at clean-up

cleanup() {
    # A command that failed outside fail() ends the script too (errexit):
    # it is named, with what the screen showed, as fail() would.
    local status=$? command=$BASH_COMMAND hook
    if ((status != 0)) && [[ -z ${failed:-} ]]; then
        report_failure "the test ended with status $status at: $command"
    fi
    for hook in "${cleanup_hooks[@]}"; do "$hook" || true; done
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    [[ -n ${wm_pid:-} ]] && kill -- -"$wm_pid" 2>/dev/null || true
    # What those started on their own and left behind, such as the bus
    # daemon of an accessibility bus launcher, names this test's folder.
    pkill -9 -f -- "$scratch/" 2>/dev/null || true
    stop_xvfb
    [[ -n ${HX_KEEP_SCRATCH:-} ]] && return
    # What was killed may still be writing its last files for a moment.
    for _ in $(seq 20); do
        rm -rf "$scratch" 2>/dev/null && return
        sleep 0.1
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

report_failure() {
    failed=1
    echo "FAIL: $*" >&2
    describe_screen >&2 || true
    local log
    for log in "$scratch"/*.log; do
        [[ -s $log ]] && { echo "--- $(basename "$log")" >&2; tail -n 40 "$log" >&2; }
    done
}

fail() {
    report_failure "$@"
    exit 1
}

# What the X server shows, for a failure to say what it met: each visible
# window and each of the program's, shown or not, with its title, size and
# process; the active window and the one holding the keyboard; and where the
# manager's and the test's processes wait. A failure seen once in CI is then
# read, not guessed. Nothing when the display no longer answers.
describe_screen() {
    # Field $1 of the window described in $info.
    field() { sed -n "s/.*$1: *//p" <<<"$info"; }
    [[ -n ${DISPLAY:-} ]] && timeout 5 xprop -root WM_NAME >/dev/null 2>&1 || return 0
    echo "--- screen $DISPLAY"
    local window
    for window in $(timeout 5 xdotool search --name '.' 2>/dev/null); do
        local name info state
        name=$(xdotool getwindowname "$window" 2>/dev/null) || continue
        info=$(xwininfo -id "$window" 2>/dev/null)
        state=$(field "Map State")
        [[ $state == IsViewable || $name == HX* ]] || continue
        # Its size, and where its inside is on the screen.
        echo "window $window \"$name\" $(field Width)x$(field Height) at $(field 'Absolute upper-left X'),$(field 'Absolute upper-left Y')" \
            "$state pid $(xprop -id "$window" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p')"
    done
    echo "active: $(xdotool getactivewindow 2>/dev/null || echo none)"
    echo "keyboard: $(xdotool getwindowfocus 2>/dev/null || echo none)"
    local process managers=()
    [[ -n ${wm_pid:-} ]] && managers=($(pgrep -g "$wm_pid" || true))
    for process in "${managers[@]}" "${pids[@]}"; do
        kill -0 "$process" 2>/dev/null || continue
        echo "process $process $(ps -o comm=,stat= -p "$process") in $(cat "/proc/$process/wchan" 2>/dev/null)"
        if [[ -n ${HX_E2E_BACKTRACE:-} ]]; then
            timeout 30 gdb -p "$process" -batch -ex 'thread apply all bt 15' 2>/dev/null | grep '^#\|^Thread' || true
        fi
    done
}

# The screen is 1024x768 unless HX_SCREEN names another size (WIDTHxHEIGHT).
start_xvfb() {
    # Xvfb picks a free display itself and names it once it accepts clients;
    # one that names a display and then does not answer is tried again. It
    # must not reset when its last client leaves: a client connecting during
    # the reset is refused (the check below is such a last client).
    local attempt
    for attempt in 1 2 3; do
        : >"$scratch/display"
        Xvfb -displayfd 3 -noreset -screen 0 "${HX_SCREEN:-1024x768}x24" -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            [[ -s $scratch/display ]] && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        if [[ -s $scratch/display ]]; then
            export DISPLAY=":$(cat "$scratch/display")"
            timeout 5 xprop -root _XKB_RULES_NAMES >/dev/null 2>&1 && return 0
        fi
        stop_xvfb
    done
    fail "no X server could be started"
}

# Ends the X server and waits (up to 5 seconds) until it is gone, so that
# the next test's server does not meet its leftovers.
stop_xvfb() {
    [[ -n ${xvfb_pid:-} ]] || return 0
    kill "$xvfb_pid" 2>/dev/null || true
    timeout 5 tail --pid="$xvfb_pid" -f /dev/null 2>/dev/null || kill -9 "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

# The window manager named by HX_WM (openbox, metacity, xfwm4, mutter for
# GNOME or kwin for KDE Plasma; none when unset), as users run the program:
# managers differ in focus, activation and painting, and a bare X server
# shows none of it. It runs in a process group
# of its own, so clean-up ends whatever it started.
start_wm() {
    local command
    # The root window property that says the manager is ready: for most, the
    # one it sets when it takes over the screen. KWin sets that early and
    # goes on starting its compositor and effects; the program's first
    # window, mapped in the middle of that on a busy machine, was twice not
    # shown or not given the keys. An effect's announcement on the root
    # window says the compositor is up. (Users start programs in a session
    # whose manager has long been ready.)
    local ready=_NET_SUPPORTING_WM_CHECK
    case ${HX_WM:-none} in
    none) return 0 ;;
    openbox) command=(openbox --sm-disable) ;;
    metacity) command=(metacity --sm-disable) ;;
    # These read their settings, or offer their services, over D-Bus.
    xfwm4) command=(dbus-run-session -- xfwm4) ;;
    mutter) command=(dbus-run-session -- mutter --x11 --replace --sm-disable) ;;
    kwin)
        command=(dbus-run-session -- kwin_x11 --replace)
        ready=_KDE_WINDOW_HIGHLIGHT
        ;;
    *) fail "unknown window manager $HX_WM" ;;
    esac
    # A home of its own, apart from the program's settings. A manager that
    # gives up at once (seen under load: it could not open the display), or
    # is not ready within 10 seconds, is started again.
    mkdir -p "$scratch/wm-home"
    local attempt
    for attempt in 1 2 3; do
        trace_as wm
        HOME=$scratch/wm-home XDG_CONFIG_HOME=$scratch/wm-home/.config \
            setsid "${trace[@]}" "${command[@]}" >>"$scratch/wm.log" 2>&1 &
        wm_pid=$!
        for _ in $(seq 100); do
            if xprop -root "$ready" 2>/dev/null | grep -q "^$ready("; then
                [[ $HX_WM != openbox ]] || openbox_answers || break
                return 0
            fi
            kill -0 "$wm_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -- -"$wm_pid" 2>/dev/null || true
    done
    fail "$HX_WM did not start"
}

# Openbox takes an event that comes while it is still starting (after it
# has taken over the screen) into a queue of its own, and handles it only
# once some later event reaches it. A program's request to map its window
# that comes then is held: the window stays off the screen however long one
# waits (seen in the X protocol log under load, and at will with openbox
# stopped just before it looks for existing windows). Openbox has started
# once it answers a request: here, to have one desktop more, then as many
# as before. A request held in that queue is sent again; the next one
# frees it.
openbox_answers() {
    local count= wanted
    # Openbox names its desktops a moment after it has taken over the screen.
    for _ in $(seq 50); do
        count=$(xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | sed -n 's/.* = //p')
        [[ -n $count ]] && break
        sleep 0.1
    done
    [[ -n $count ]] || return 1
    for wanted in $((count + 1)) "$count"; do
        for _ in $(seq 50); do
            xdotool set_num_desktops "$wanted"
            sleep 0.1
            [[ $(xprop -root _NET_NUMBER_OF_DESKTOPS) == *" = $wanted" ]] && continue 2
        done
        return 1
    done
}

# A home of its own: settings, runtime folder and lock stay in the scratch
# folder, never the user's.
export HOME=$scratch/home
export XDG_CONFIG_HOME=$HOME/.config
export XDG_RUNTIME_DIR=$scratch/runtime
# The temporary folder too: tests run side by side.
export TMPDIR=$scratch/tmp
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The English texts the scripts look for, whatever the machine speaks.
export LC_ALL=C.UTF-8
unset LANGUAGE
unset QT_QPA_PLATFORM
settings_file=$XDG_CONFIG_HOME/HXFreeQelvaris.ini

# With HX_E2E_XTRACE set, sets $trace to the words that run a command as the
# client named $1 through xtrace, which logs every request, reply and event
# it exchanges with the X server, with times, to xtrace-$1-N.trace in the
# test's folder (kept with HX_KEEP_SCRATCH). Otherwise $trace is empty.
trace_count=0
trace_as() {
    trace=()
    [[ -n ${HX_E2E_XTRACE:-} && -n ${DISPLAY:-} ]] || return 0
    trace_count=$((trace_count + 1))
    # A display of its own, far above the numbers Xvfb picks.
    # Xtrace says on its standard error when a client connects; that goes
    # to xtrace-$1-N.log, so that the client's own log holds only what the
    # client printed (a test that wants a silent program sees xtrace's word
    # otherwise). The client gets the standard error it was given back.
    trace=(bash -c 'exec 3>&2 2>>"$0"; exec "$@"' "$scratch/xtrace-$1-$trace_count.log"
        xtrace -n --monotonic-timestamps -d "$DISPLAY" -D ":$((600 + 10 * ${DISPLAY#:} + trace_count))"
        -o "$scratch/xtrace-$1-$trace_count.trace" -- bash -c 'exec 2>&3 3>&-; exec "$@"' -)
}

# Starts the program in the background; its pid is in $started.
start_program() {
    trace_as program
    # Shared memory handed over as a file descriptor cannot pass through
    # xtrace; the program then paints over the connection instead.
    ${trace:+env QT_XCB_NO_MITSHM=1} "${trace[@]}" "$program" >"$scratch/program-$#.log" 2>&1 &
    started=$!
    pids+=("$started")
}

# Ends program $1 (a pid of start_program) and collects it.
stop_program() {
    kill "$1"
    wait "$1" 2>/dev/null || true
}

# The windows that stand for the program are those of live processes: one
# that has just ended may keep its windows on the screen for a moment, until
# the X server has read its end. Reads window ids, prints those of live
# processes.
live_windows() {
    local window pid
    while read -r window; do
        pid=$(xprop -id "$window" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p')
        [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null && echo "$window"
    done
}

visible_windows() {
    { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | live_windows
}

# Prints the id of the first visible window whose title is exactly $1,
# waiting up to $2 seconds (default 20).
wait_window() {
    local window deadline=$((SECONDS + ${2:-20}))
    while ((SECONDS < deadline)); do
        window=$(visible_windows "^$1\$" | head -n 1)
        [[ -n $window ]] && { echo "$window"; return 0; }
        sleep 0.1
    done
}

# The visible window titled exactly $1 and $2 pixels wide, waiting up to 20
# seconds; nothing when there is none.
window_of_width() {
    local window deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        for window in $(visible_windows "^$1\$"); do
            [[ $(window_width "$window") -eq $2 ]] && { echo "$window"; return 0; }
        done
        sleep 0.1
    done
}

# The exit window: the program window 741 pixels wide.
exit_window() {
    window_of_width "HX Qelvaris v1.25" 741
}

# Leaves from window $1 with Esc and presses Exit on the exit window with
# Enter; program $2 must then end with status 0.
leave() {
    local exit_window
    press_in "$1" Escape
    exit_window=$(exit_window)
    [[ -n $exit_window ]] || fail "no exit window"
    press_in "$exit_window" Return
    wait_exit "$2"
    [[ $exit_status -eq 0 ]] || fail "exit status not 0 ($exit_status)"
}

# Waits up to $2 seconds (default 20) for process $1, a child of this shell,
# to end, and leaves its exit status in $exit_status. (Not in a subshell: only
# the shell that started a process can collect its status.) Then waits until
# the X server has taken its windows away, so the next start does not meet
# them.
wait_exit() {
    exit_status=0
    timeout "${2:-20}" tail --pid="$1" -f /dev/null || fail "process $1 did not end"
    wait "$1" || exit_status=$?
    for _ in $(seq 50); do
        [[ -z $(xdotool search --pid "$1" 2>/dev/null) ]] && break
        sleep 0.1
    done
}

# Under a window manager a window is activated, as a click on it would;
# without one it is given the focus.
activate() {
    if [[ -z ${wm_pid:-} ]]; then
        xdotool windowfocus --sync "$1"
        return
    fi
    xdotool windowactivate --sync "$1"
    # The manager names it active a moment before the program takes the
    # keyboard it is offered.
    eventually has_keyboard "$1" || true
}

# Whether window $1 holds the keyboard.
has_keyboard() {
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]
}

# Keys go to the focused window: activate it first.
press_in() {
    activate "$1"
    shift
    xdotool key --delay 50 "$@"
}

# Sets X and Y to the screen position of window $1's inside. (xdotool's
# own geometry is off by the frame under a window manager.)
window_origin() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
}

# Clicks at ($2, $3) inside window $1, once its place reads the same twice:
# a manager may still be placing a window it has just mapped (seen under
# KWin on a busy machine). (No --sync on the move: it waits for ever when the
# pointer is already there.)
click_in() {
    local previous= current
    for _ in $(seq 50); do
        window_origin "$1"
        current="$X,$Y"
        [[ $current == "$previous" ]] && break
        previous=$current
        sleep 0.1
    done
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

# A fingerprint of what the screen shows in the rectangle $1 (WxH+X+Y); with
# a window $2, of what the program drew in that rectangle of the window.
screen_print() {
    import -window "${2:-root}" -crop "$1" -depth 8 rgb:- | md5sum
}

# How many colours the screen (or window $2's own drawing) shows in
# rectangle $1.
screen_colours() {
    import -window "${2:-root}" -crop "$1" -format %k info:
}

# Prints the fingerprint of rectangle $1 (of window $2, as screen_print)
# once it reads the same twice in a row, waiting up to 5 seconds; fails when
# it never does. A compositing manager (mutter) animates a window it has just
# mapped, so what the screen shows then is neither the window before nor
# after a change.
settled_print() {
    local previous= print
    for _ in $(seq 50); do
        print=$(screen_print "$@")
        [[ $print == "$previous" ]] && { echo "$print"; return 0; }
        previous=$print
        sleep 0.1
    done
    fail "the screen at $1 never settled"
}

# Runs the command given every 0.1 s until it succeeds, for up to 20
# seconds; false when it never does.
eventually() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

window_width() {
    xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'
}

# A session bus of its own, the accessibility bus on it, switched on as a
# screen reader switches it on. Both run ahead of other work where the test
# may ask for that (as root), and so does the screen reader started with
# "${ahead[@]}": the program gives a screen reader a tenth of a second to
# take a key meant for it (Orca's where-am-I is keypad Enter) and then keeps
# it, and on a machine busy with tests side by side the bus, its registry
# and the reader do not always get the processor within that time. (At -10
# they still missed it once at a load of 35 on two cores.)
ahead=()
(($(id -u) == 0)) && ahead=(nice -n -20)
start_accessibility_bus() {
    "${ahead[@]}" dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$scratch/bus" 4>"$scratch/bus.pid"
    pids+=("$(cat "$scratch/bus.pid")")
    export DBUS_SESSION_BUS_ADDRESS=$(cat "$scratch/bus")
    "${ahead[@]}" /usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/atspi.log" 2>&1 &
    pids+=("$!")
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
            >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "the accessibility bus did not start"
}

# What a screen reader finds of the program's showing windows over AT-SPI:
# "role<TAB>name<TAB>label" a control (atspi_tree.py).
read_controls() {
    /usr/bin/python3 "$(dirname "$0")/atspi_tree.py" HXFreeQelvaris 2>>"$scratch/atspi.log"
}

# Each expected line ($2...) is among what the reader finds, within 10
# seconds: the window ($1, for the messages) may still be coming up.
expect_read() {
    local window=$1 found line missing
    shift
    for _ in $(seq 20); do
        found=$(read_controls) || fail "$window: the reader found no controls"
        missing=
        for line in "$@"; do
            grep -qFx "$line" <<<"$found" || { missing=$line; break; }
        done
        [[ -z $missing ]] && { echo "$window: ok"; return 0; }
        sleep 0.5
    done
    fail "$window: the reader misses \"$missing\"; it found:
$found"
}

# Pages go to a stand-in for the desktop's opener that records each address
# it is given, a line each, in $scratch/opened.
record_opened_pages() {
    mkdir -p "$scratch/bin"
    cat >"$scratch/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$scratch/opened"
STUB
    chmod +x "$scratch/bin/xdg-open"
    export PATH=$scratch/bin:$PATH
    : >"$scratch/opened"
}

# The settings value as stored: each character shifted up by 85, then UTF-8.
encode_setting() {
    perl -CO -e 'print join "", map { chr(ord($_) + 85) } split //, $ARGV[0]' "$1"
}

write_reminder_date() {
    printf '[Settings]\n%%99%%CA%%C7%%B6%%C9%%BE%%C4%%C3=%s\n' "$(encode_setting "$1")" >"$settings_file"
}

# A Wayland session test starts its own compositor instead.
if [[ ${HX_WM:-} != wayland ]]; then
    start_xvfb
    start_wm
fi
