#!/usr/bin/env bash
# A failure that stops the program says why: one line on standard error that
# names the program and the cause, and a plain non-zero status, never a
# crash. Nothing the user typed is in what it prints, even when the display
# goes away while a name and the refer-a-friend fields hold typed text.
source "$(dirname "$0")/lib.sh"

# The program must end by itself with status 1, having printed one line
# that starts with its name and holds $2. (Only the X library's own line on
# a refused connection may stand before it.)
expect_failure() {
    local case=$1 cause=$2 pid out=$scratch/failure.out
    shift 2
    env "$@" "$program" >"$out" 2>&1 </dev/null &
    pid=$!
    pids+=("$pid")
    wait_exit "$pid" 20
    ((exit_status == 1)) || fail "$case: status $exit_status, not 1$( ((exit_status > 128)) && echo " (a signal)")"
    [[ $(grep -v '^Authorization required' "$out" | grep -c .) -eq 1 ]] || fail "$case: not one line: $(cat "$out")"
    grep -q "^HXFreeQelvaris: .*$cause" "$out" || fail "$case: the line does not name \"$cause\": $(cat "$out")"
    echo "$case: ok ($(tail -n 1 "$out"))"
}

# A display number with no server behind it.
free=$(( ${DISPLAY#:} + 50 ))
while [[ -e /tmp/.X11-unix/X$free ]]; do free=$((free + 1)); done

expect_failure "no server at the display" "could not connect to display :$free" DISPLAY=":$free"
expect_failure "no display named" "could not connect to display" -u DISPLAY -u WAYLAND_DISPLAY
expect_failure "no server at the display, in German" \
    "HX Qelvaris kann nicht fortfahren: could not connect to display :$free" DISPLAY=":$free" LC_ALL=de_DE.UTF-8
expect_failure "unknown platform" '"nosuchplatform"' QT_QPA_PLATFORM=nosuchplatform
expect_failure "no Wayland compositor" "no Qt platform plugin could be initialized" QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY=hxq-no-compositor

# A Wayland session whose compositor cannot be reached: the toolkit falls
# back to X11, and that is no failure: nothing is printed.
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=hxq-no-compositor start_program
main=$(wait_window "HX Qelvaris v1.25")
[[ -n $main ]] || fail "no main window after the fall-back to X11"
leave "$main" "$started"
[[ ! -s $scratch/program-0.log ]] || fail "the fall-back printed: $(cat "$scratch/program-0.log")"
echo "fall-back to X11: ok"

# A server that refuses the connection: it asks for a key the program lacks.
touch "$scratch/serverauth"
echo "add :$free . $(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')" | xauth -f "$scratch/serverauth" -q
Xvfb ":$free" -auth "$scratch/serverauth" -noreset -nolisten tcp >/dev/null 2>&1 &
refusing=$!
pids+=("$refusing")
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$free ]] && break; sleep 0.1; done
expect_failure "a display that refuses" "could not connect to display :$free" DISPLAY=":$free" \
    XAUTHORITY="$scratch/no-such-authority"
kill "$refusing"

# The display goes away under a running program holding typed text.
start_program
pid=$started
main=$(wait_window "HX Qelvaris v1.25")
[[ -n $main ]] || fail "no main window"
activate "$main"
xdotool type --delay 20 zelda
xdotool key alt+q
result=$(window_of_width "HX Qelvaris v1.25" 473)
[[ -n $result ]] || fail "the find showed no result"
press_in "$result" Escape
exit_window=$(exit_window)
[[ -n $exit_window ]] || fail "no exit window"
press_in "$exit_window" Tab Tab # past the forum box to the name field
xdotool type --delay 20 quixotic
xdotool key Tab Tab # past the refer button to the e-mail field
xdotool type --delay 20 'quixote@mancha.example'
sleep 0.3
stop_xvfb
wait_exit "$pid" 20
out=$scratch/program-0.log
((exit_status == 1)) || fail "display lost: status $exit_status, not 1"
[[ $(wc -l <"$out") -eq 1 ]] && grep -q '^HXFreeQelvaris: .*X11 connection broke' "$out" \
    || fail "display lost: the program printed: $(cat "$out")"
grep -qiE 'zelda|quixot|mancha' "$out" && fail "display lost: typed text was printed: $(cat "$out")"
echo "display lost: ok ($(cat "$out"))"
