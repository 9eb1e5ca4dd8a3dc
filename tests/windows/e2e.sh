#!/usr/bin/env bash
# The Windows program end to end under Wine on a private Xvfb, driven by
# xdotool as a user's keys and clicks, in one of two ways (HX_WINE_MODE):
#   x11      each window an X window of its own, under openbox;
#   desktop  inside Wine's virtual desktop, where Wine itself stacks and
#            activates the windows, as Windows does (no window manager).
# What the desktop shows is read from inside it (winprobe): which windows
# are shown, which is on top and which holds the keyboard.
#
# Flows: start, and a second start refused with its message; two starts at
# once; starts after a crash and Wine's own stop; a find and
# Back; each way out through the exit window, which is on top and holds the
# keyboard; the forum line reaching the browser Wine is told to use; the
# update question when the registry holds a date 20 days old, and the new
# date written back in the stored encoding; a failure to start shown in a
# message box. What a screen reader is told of the main, result and exit
# windows is read over UI Automation (uiaprobe).
mode=${HX_WINE_MODE:?x11 or desktop}
[[ $mode == x11 ]] && export HX_WM=openbox
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/winelib.sh"
source "$(dirname "$0")/winetest.sh"

start_wine "$mode"
# As in a Linux desktop session that offers Wayland too: the program runs on
# Windows' own platform all the same, and never asks for X11 or Wayland.
export WAYLAND_DISPLAY=wayland-0
export WINEPATH
WINEPATH=$(wine_library_path)

# The window of winprobe line $1 has a fixed size: no sizing border and no
# maximise box.
fixed_size() {
    local flags
    read -r _ _ _ _ _ flags _ <<<"$1"
    [[ $flags != *R* ]]
}

# The main window is shown, in front, with the keyboard, at a fixed size.
wait_main() {
    local line
    line=$(probe wait "$main_title" 476 FK 30) \
        || fail "$1: the main window is not shown in front with the keyboard; the desktop shows: $(probe list)"
    fixed_size "$line" || fail "$1: the main window offers to resize: $line"
}

# The exit window is shown, topmost, in front, with the keyboard, at a
# fixed size; $exit_line is winprobe's line for it.
wait_exit_window() {
    exit_line=$(probe wait "$main_title" 741 TFK 20) \
        || fail "$1: no exit window on top with the keyboard; the desktop shows: $(probe list)"
    fixed_size "$exit_line" || fail "$1: the exit window offers to resize: $exit_line"
}

# A screen reader is told of the exit window by its appeal.
exit_window_told() {
    local told
    told=$(uia "$exit_line")
    [[ $told == *$'\ndescription: '*halvexa.example* ]] || fail "$1: a screen reader is told of the exit window: $told"
}

# --- start, and a second start refused
start_program
first=$started
wait_main "start"
told=$(uia "$(probe wait "$main_title" 476 FK 5)")
[[ $told == *$'name: HX Qelvaris v1.25\nkeyboard: 1\n'* ]] || fail "a screen reader is told of the main window: $told"
start_program
second=$started
probe wait "HX Qelvaris" 0 FK 30 >/dev/null || fail "the second start showed no message in front"
send_keys Return
wait_exit "$second" 30
[[ $exit_status -eq 0 ]] || fail "the refused start ended with status $exit_status"
kill -0 "$first" 2>/dev/null || fail "the first instance ended"
wait_main "after the refused start"
echo "$mode: start and second start: ok"

# --- after a crash and Wine's own stop, every start comes up: Wine numbers
# its processes afresh, and a program that is the first of its session gets
# the number the crashed one had when it was the first of its own.
kill -9 "$first"
wait "$first" 2>/dev/null || true
wineserver -w
start_program
first=$started
wait_main "before the crash"
kill -9 "$first"
wait "$first" 2>/dev/null || true
for start in 1 2 3; do
    wineserver -w
    start_program
    first=$started
    wait_main "start $start after a crash"
    send_keys Escape
    wait_exit_window "start $start after a crash"
    send_keys Return
    wait_exit "$first" 30
done
echo "$mode: three starts after a crash: ok"

# --- two starts at once: one main window, the other start refused
start_program
one=$started
start_program
other=$started
probe wait "$main_title" 476 - 30 >/dev/null || fail "of two starts at once, neither showed its main window: $(probe list)"
box_line=$(probe wait "HX Qelvaris" 0 - 30) || fail "of two starts at once, neither was refused: $(probe list)"
# Which of the two is in front is the desktop's choice (in Wine's desktop
# the main window may cover the message): the message is closed by its
# close box.
probe close "${box_line%% *}" || fail "the refusal could not be closed"
one_ended() {
    ! kill -0 "$one" 2>/dev/null || ! kill -0 "$other" 2>/dev/null
}
eventually one_ended || fail "of two starts at once, the refused one did not end"
kill -0 "$one" 2>/dev/null && first=$one || first=$other
wait_main "two starts at once"
[[ $(probe list | awk -v title="$main_title" '$2 == 476 && index($0, title)' | wc -l) -eq 1 ]] \
    || fail "two starts at once showed: $(probe list)"
send_keys Escape
wait_exit_window "two starts at once"
send_keys Return
wait_exit "$first" 30
echo "$mode: two starts at once: ok"

start_program
first=$started
wait_main "before the ways out"

# --- each way out through the exit window
leave_by() {
    local way=$1
    case $way in
    esc) send_keys Escape ;;
    alt-f4) send_keys alt+F4 ;;
    result | back)
        send_type anna
        send_keys alt+q
        result_line=$(probe wait "$main_title" 473 FK 20) || fail "$way: the result window is not in front with the keyboard"
        fixed_size "$result_line" || fail "$way: the result window offers to resize: $result_line"
        told=$(uia "$result_line")
        [[ $told =~ description:\ Uranus\ in\ Your\ Chart\ is\ Placed\ in\ [A-Z][a-z]+\.\ [A-Z] ]] \
            || fail "$way: a screen reader is told of the result window: $told"
        probe gone "$main_title" 476 5 || fail "$way: the main window stayed with the result"
        if [[ $way == back ]]; then
            send_keys alt+b
            wait_main "$way: Back"
            probe gone "$main_title" 741 2 || fail "$way: an exit window stayed after Back"
        fi
        send_keys Escape
        ;;
    esac
    wait_exit_window "$way"
    if [[ $mode == x11 ]]; then
        local window
        window=$(x11_window_at "$exit_line")
        xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "$way: the exit window is not kept above on X11"
    fi
}

for way in esc result back alt-f4; do
    [[ $way == esc ]] || { start_program; first=$started; wait_main "$way"; }
    leave_by "$way"
    [[ $way == esc ]] && exit_window_told "$way"
    # Exit by Enter; once, the exit window's own close box instead.
    if [[ $way == alt-f4 ]]; then send_keys alt+F4; else send_keys Return; fi
    wait_exit "$first" 30
    [[ $exit_status -eq 0 ]] || fail "$way: exit status $exit_status"
    probe gone "$main_title" 0 5 || fail "$way: a window was left: $(probe list)"
    echo "$mode: out by $way: ok"
done

# --- on top of another program's window: the exit window stays above a
# window activated after it (Wine's notepad stands for it), and a click on
# it gives it the keyboard back.
start_program
first=$started
wait_main "on top"
send_keys Escape
wait_exit_window "on top"
wine notepad >/dev/null 2>&1 &
notepad_pid=$!
pids+=("$notepad_pid")
notepad=$(probe wait "Untitled - Notepad" 0 F 30) || fail "notepad did not come up in front"
probe above "${exit_line%% *}" "${notepad%% *}" || fail "the exit window is below notepad: $(probe list)"
if [[ $mode == x11 ]]; then
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING)
    exit_x=$(printf '0x%x' "$(x11_window_at "$exit_line")")
    notepad_x=$(printf '0x%x' "$(xdotool search --name '^Untitled - Notepad$' | head -n 1)")
    [[ ${stacking#*"$notepad_x"} == *"$exit_x"* ]] || fail "the manager stacks notepad above the exit window: $stacking"
fi
# Wine's virtual desktop keeps the order above (what Windows does) but, unlike
# Windows, paints the window activated last on top: there notepad covers the
# exit window's left part on the screen. The click lands on the exit
# window's top right corner, which notepad leaves free.
click_at "$exit_line" 730 4
probe wait "$main_title" 741 TFK 20 >/dev/null || fail "a click did not give the exit window the keyboard back"
send_keys Return
wait_exit "$first" 30
[[ $exit_status -eq 0 ]] || fail "on top: exit status $exit_status"
kill "$notepad_pid"
probe gone "Untitled - Notepad" 0 20 || fail "notepad did not end"
echo "$mode: on top of another program: ok"

# --- a link reaches the browser Wine hands pages to
set_browser "$scratch/opened"
start_program
first=$started
main_line=$(probe wait "$main_title" 476 FK 30) || fail "browser: no main window"
click_at "$main_line" 238 38
eventually test -s "$scratch/opened" || fail "the forum line opened nothing"
opened=$(cat "$scratch/opened")
[[ $opened == "https://www.halvexa.example/hx-free-qelvaris/ssd.php?page=home-page" ]] || fail "opened: $opened"
send_keys Escape
wait_exit_window "browser"
send_keys Return
wait_exit "$first" 30
echo "$mode: the forum line reaches the browser: ok"

# --- the update question, with the registry holding a date 20 days old
old_date=$(date -d '20 days ago' '+%-m/%-d/%Y')
write_setting Duration "$old_date"
: >"$scratch/opened"
start_program
first=$started
probe wait "HX Qelvaris" 0 FK 30 >/dev/null || fail "no update question 20 days on"
probe gone "$main_title" 476 1 || fail "the main window came before the answer"
send_keys Return # Yes, the default
wait_main "after the question"
eventually test -s "$scratch/opened" || fail "Yes opened no page"
grep -q 'page=download' "$scratch/opened" || fail "Yes opened $(cat "$scratch/opened")"
stored=$(read_setting Duration)
[[ $stored == "$(date '+%-m/%-d/%Y')" ]] || fail "stored after the question: '$stored', not today"
send_keys Escape
wait_exit_window "question"
send_keys Return
wait_exit "$first" 30
echo "$mode: update question and the date written back: ok"

# --- a failure to start is told in a message box, not on a console. For a
# missing platform the toolkit first shows a box of its own (titled with the
# executable's name) that says only that the program failed to start; the
# program's box then names the cause. Both are the system's own message
# boxes, closed here by their close box: in Wine's desktop a Return sent to
# them was lost now and then under load (the cause is not found yet), which
# says nothing of the program.
WINEQT_QPA_PLATFORM=nosuchplatform wine "$program" >"$scratch/failure.log" 2>&1 &
failed=$!
pids+=("$failed")
box=$(probe wait "HXFreeQelvaris" 0 F 30) || fail "a failed start showed not the toolkit's message"
probe close "${box%% *}" || fail "the toolkit's message could not be closed"
box=$(probe wait "HX Qelvaris" 0 F 30) || fail "a failed start showed no message of its cause"
message=$(probe texts "${box%% *}")
[[ $message == *'platform plugin "nosuchplatform"'* ]] || fail "the failed start's message: $message"
probe close "${box%% *}" || fail "the message of the cause could not be closed"
wait_exit "$failed" 30
[[ $exit_status -eq 1 ]] || fail "a failed start ended with status $exit_status"
# Written to standard error too, for a script or console that started it.
grep -q 'platform plugin "nosuchplatform"' "$scratch/failure.log" \
    || fail "a failed start wrote no cause to standard error: $(cat "$scratch/failure.log")"
echo "$mode: a failure to start is shown: ok"
