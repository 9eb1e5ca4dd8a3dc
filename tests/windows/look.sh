#!/usr/bin/env bash
# The Windows program looks as described, at 100 and 150 % (LogPixels 96
# and 144), inside Wine's virtual desktop, read from the screen: grey button
# faces on the main, result and exit windows, rose lists on the main window,
# and the exit window's frames navy to their edges, without the light frame
# line the system's themed frame draws. Windows' own style draws its themed
# buttons and lists white whatever colours the windows give them. With
# HX_LOOK_SHOTS naming a folder, the screen of each window is kept there.
export HX_SCREEN=1366x768
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/winelib.sh"
source "$(dirname "$0")/winetest.sh"

start_wine desktop
export WINEPATH
WINEPATH=$(wine_library_path)

# The colours the screen shows at points of the window of winprobe line $1,
# "X,Y RED GREEN BLUE" a line. The points ($3...) are in pixels at 96 DPI
# of the client area the window is designed with, $2 high; a menu bar above
# it moves them down.
colours_at() {
    local line=$1 designed_height=$2 hwnd height point points=()
    shift 2
    read -r hwnd _ height _ <<<"$line"
    local offset=$((height - $(scaled "$designed_height")))
    for point in "$@"; do
        points+=("$(scaled "${point%,*}"),$(($(scaled "${point#*,}") + offset))")
    done
    probe colours "$hwnd" "${points[@]}"
}

grey() {
    local low=$1 high=$1 value
    for value in "$2" "$3"; do
        ((value < low)) && low=$value
        ((value > high)) && high=$value
    done
    ((low >= 100 && high <= 190 && high - low <= 12))
}

rose() {
    (($1 >= 235 && $2 >= 170 && $2 <= 240 && $3 >= 170 && $3 <= 240 && $1 - $2 >= 10))
}

navy() {
    (($1 < 60 && $2 < 60 && $3 >= 90 && $3 <= 160))
}

# Whether each colour read ($2, lines of colours_at) is $1 (grey, rose or
# navy); the first that is not goes to $mismatch.
all_are() {
    local kind=$1 point red green blue
    [[ -n $2 ]] || { mismatch="no colour read"; return 1; }
    while read -r point red green blue; do
        "$kind" "$red" "$green" "$blue" || { mismatch="$red,$green,$blue at $point"; return 1; }
    done <<<"$2"
}

# Checks that the window of winprobe line $3 shows colour $1 at its points
# ($4 and on, as colours_at takes them); $2 names the controls for the
# message. A window just shown may not be painted yet: the screen is read
# again for up to 5 seconds.
expect() {
    local kind=$1 what=$2 mismatch=
    shift 2
    for _ in $(seq 25); do
        all_are "$kind" "$(colours_at "$@")" && return 0
        sleep 0.2
    done
    fail "$dpi DPI: $what shows $mismatch, not $kind"
}

# A strip $3 pixels wide (at 96 DPI) down the left edge of a frame whose
# client left is $1, from $2 to $4, every 10 pixels.
strip() {
    local left=$1 top=$2 width=$3 bottom=$4 x y
    for ((y = top; y <= bottom; y += 10)); do
        for ((x = left; x < left + width; ++x)); do
            echo "$x,$y"
        done
    done
}

shot() {
    [[ -n ${HX_LOOK_SHOTS:-} ]] || return 0
    mkdir -p "$HX_LOOK_SHOTS"
    sleep 1 # a window just shown is painted
    import -window root "$HX_LOOK_SHOTS/wine-$(((dpi * 100 + 48) / 96))-$1.png"
}

for dpi in 96 144; do
    # Wine reads the scale when its session starts.
    wineserver -k 2>/dev/null || true
    wineserver -w
    registry_add 'HKCU\Control Panel\Desktop' LogPixels /t REG_DWORD /d "$dpi"
    start_program "program-$dpi.log"
    first=$started
    main=$(probe wait "$main_title" 0 FK 30) \
        || fail "$dpi DPI: no main window in front; the desktop shows: $(probe list)"
    # The faces beside the captions: Find My Qelvaris, Exit; the three lists
    # beside their entries.
    expect grey "the main window's buttons" "$main" 369 58,276 405,340
    expect rose "the main window's lists" "$main" 369 180,218 290,218 376,218
    shot main

    send_type anna
    send_keys alt+q
    read -r _ main_width _ <<<"$main"
    probe gone "$main_title" "$main_width" 20 || fail "$dpi DPI: the main window stayed"
    result=$(probe wait "$main_title" 0 FK 20) \
        || fail "$dpi DPI: no result window in front; the desktop shows: $(probe list)"
    expect grey "the result window's Back button" "$result" 369 20,293
    shot result

    # The about box: in front of the result window, and narrower.
    send_keys alt+h
    sleep 1
    send_keys a
    read -r _ result_width _ <<<"$result"
    about_in_front() {
        local line
        line=$(probe list | awk '$6 ~ /F/' | head -n 1)
        [[ -n $line && $(cut -d' ' -f2 <<<"$line") != "$result_width" ]]
    }
    eventually about_in_front || fail "$dpi DPI: no about box in front; the desktop shows: $(probe list)"
    shot about
    send_keys Escape
    eventually probe wait "$main_title" "$result_width" F 1 >/dev/null \
        || fail "$dpi DPI: the about box stayed; the desktop shows: $(probe list)"

    send_keys Escape
    exit_window=$(probe wait "$main_title" 0 TFK 20) \
        || fail "$dpi DPI: no exit window on top; the desktop shows: $(probe list)"
    expect grey "the exit window's Refer A Friend Now button" "$exit_window" 315 146,297
    # Navy to the left edge of both frames, under their captions.
    # shellcheck disable=SC2046
    expect navy "the exit window's frames" "$exit_window" 315 $(strip 488 40 4 300) $(strip 8 240 4 300)
    shot exit
    send_keys Return
    wait_exit "$first" 30
    echo "$dpi DPI: grey buttons, rose lists and navy frames: ok"
done
