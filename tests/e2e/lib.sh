# Helpers for the end-to-end tests: a private Xvfb, a scratch home for the
# program, bounded waits, and clean-up of everything started. Sourced by each
# test script with the program's path as $1.
set -euo pipefail

program=${1:?usage: $0 PATH_TO_PROGRAM}
scratch=$(mktemp -d)
pids=()

cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null || true
    [[ -n ${HX_KEEP_SCRATCH:-} ]] || rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in "$scratch"/*.log; do
        [[ -s $log ]] && { echo "--- $(basename "$log")" >&2; tail -n 40 "$log" >&2; }
    done
    exit 1
}

start_xvfb() {
    local display
    for display in $(seq $((100 + $$ % 400)) 600); do
        [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] && continue
        Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            if [[ -e /tmp/.X11-unix/X$display ]]; then
                export DISPLAY=":$display"
                return 0
            fi
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
    done
    fail "no X server could be started"
}

# A home of its own: settings, runtime folder and lock stay in the scratch
# folder, never the user's.
export HOME=$scratch/home
export XDG_CONFIG_HOME=$HOME/.config
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM
settings_file=$XDG_CONFIG_HOME/HXFreeQelvaris.ini

# Starts the program in the background; its pid is in $started.
start_program() {
    "$program" >"$scratch/program-$#.log" 2>&1 &
    started=$!
    pids+=("$started")
}

# Prints the id of the first visible window whose title is exactly $1,
# waiting up to $2 seconds (default 10).
wait_window() {
    timeout "${2:-10}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

visible_windows() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}

# Waits up to $2 seconds (default 20) for process $1, a child of this shell,
# to end, and leaves its exit status in $exit_status. (Not in a subshell: only
# the shell that started a process can collect its status.)
wait_exit() {
    exit_status=0
    timeout "${2:-20}" tail --pid="$1" -f /dev/null || fail "process $1 did not end"
    wait "$1" || exit_status=$?
}

# Keys go to the focused window: without a window manager, focus it first.
press_in() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --delay 50 "$@"
}

window_width() {
    xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'
}

# The settings value as stored: each character shifted up by 85, then UTF-8.
encode_setting() {
    perl -CO -e 'print join "", map { chr(ord($_) + 85) } split //, $ARGV[0]' "$1"
}

write_reminder_date() {
    printf '[Settings]\n%%99%%CA%%C7%%B6%%C9%%BE%%C4%%C3=%s\n' "$(encode_setting "$1")" >"$settings_file"
}

start_xvfb
