#!/usr/bin/env bash
# The real random source is seeded anew at each start: over a dozen starts
# of the real program the main window shows both offers in front, and the
# exit window more than one appeal text. (Every other test draws through
# its own stand-in, which would hide a generator that draws the same at
# every start.) A dozen starts all alike by chance: about 1 in 2,000 for the
# offers, 1 in 4 million for the appeals.
source "$(dirname "$0")/lib.sh"

# A fingerprint of the rectangle W x H at (X0, Y0) inside window $1, once it
# has been drawn (more than two colours) and reads the same twice in a row.
fingerprint() {
    local rectangle print
    window_origin "$1"
    rectangle="$2x$3+$((X + $4))+$((Y + $5))"
    drawn() { (($(screen_colours "$rectangle") > 2)); }
    eventually drawn || fail "window $1 was never drawn"
    print=$(settled_print "$rectangle")
    echo "${print%% *}"
}

declare -A offers appeals
for run in $(seq 12); do
    start_program
    pid=$started
    main=$(wait_window "HX Qelvaris v1.25")
    [[ -n $main ]] || fail "start $run: no main window"
    height=$(xwininfo -id "$main" | sed -n 's/.*Height: *//p')
    # The promotion strip along the bottom, where one of the offers lies in
    # front.
    offers[$(fingerprint "$main" 380 40 8 $((height - 46)))]=1
    press_in "$main" Escape
    exit_window=$(exit_window)
    [[ -n $exit_window ]] || fail "start $run: no exit window"
    appeals[$(fingerprint "$exit_window" 460 70 8 56)]=1
    press_in "$exit_window" Return
    wait_exit "$pid"
done
((${#offers[@]} == 2)) || fail "every start showed the same offer in front (${#offers[@]} kinds seen)"
((${#appeals[@]} > 1)) || fail "every start showed the same appeal text"
echo "random draw: ok (${#appeals[@]} appeal texts)"
