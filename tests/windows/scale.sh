#!/usr/bin/env bash
# The Windows program at 125, 150 and 200 % (LogPixels 120, 144, 192) on a
# 1366x768 screen, inside Wine's virtual desktop, where Wine draws the
# frames itself as Windows does: each window's size follows the scale, a
# window that fits the screen's work area is wholly on it, and one too big
# for it keeps its title bar and close box on it.
export HX_SCREEN=1366x768
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/winelib.sh"
source "$(dirname "$0")/winetest.sh"

start_wine desktop
export WINEPATH
WINEPATH=$(wine_library_path)

# Whether $1 is $2 scaled, give or take the pixel a rounding may cost.
follows_scale() {
    local expected
    expected=$(scaled "$2")
    (($1 >= expected - 1 && $1 <= expected + 1))
}

declare -A width_at_96 height_at_96

# The window of winprobe line $1 (named $2 in messages) is its size at
# 96 DPI scaled, and placed on the screen.
check_window() {
    local line=$1 name=$2 width height
    read -r _ width height _ <<<"$line"
    if ((dpi == 96)); then
        width_at_96[$name]=$width
        height_at_96[$name]=$height
    elif ! follows_scale "$width" "${width_at_96[$name]}" || ! follows_scale "$height" "${height_at_96[$name]}"; then
        fail "$dpi DPI: the $name is ${width}x$height, not ${width_at_96[$name]}x${height_at_96[$name]} scaled: $line"
    fi
    local left top right bottom area_left area_top area_right area_bottom close
    read -r _ left top right bottom _ area_left area_top area_right area_bottom _ close \
        <<<"$(probe place "${line%% *}")" || fail "$dpi DPI: the $name's place is unknown"
    local place="frame $left,$top-$right,$bottom in the work area $area_left,$area_top-$area_right,$area_bottom"
    if ((right - left <= area_right - area_left && bottom - top <= area_bottom - area_top)); then
        ((left >= area_left && right <= area_right && top >= area_top && bottom <= area_bottom)) \
            || fail "$dpi DPI: the $name fits the screen but is not wholly on it: $place"
    else
        ((top >= area_top)) || fail "$dpi DPI: the $name's title bar is above the screen: $place"
        ((close == 1)) || fail "$dpi DPI: the $name's close box is not on the screen: $place"
    fi
}

# 96 DPI first, for the sizes the others scale.
for dpi in 96 120 144 192; do
    # Wine reads the scale when its session starts.
    wineserver -k 2>/dev/null || true
    wineserver -w
    registry_add 'HKCU\Control Panel\Desktop' LogPixels /t REG_DWORD /d "$dpi"
    start_program "program-$dpi.log"
    first=$started
    main=$(probe wait "$main_title" 0 FK 30) \
        || fail "$dpi DPI: no main window in front; the desktop shows: $(probe list)"
    check_window "$main" "main window"
    send_type anna
    send_keys alt+q
    read -r _ main_width _ <<<"$main"
    probe gone "$main_title" "$main_width" 20 || fail "$dpi DPI: the main window stayed"
    line=$(probe wait "$main_title" 0 FK 20) \
        || fail "$dpi DPI: no result window in front; the desktop shows: $(probe list)"
    check_window "$line" "result window"
    send_keys Escape
    line=$(probe wait "$main_title" 0 TFK 20) \
        || fail "$dpi DPI: no exit window on top; the desktop shows: $(probe list)"
    check_window "$line" "exit window"
    send_keys Return
    wait_exit "$first" 30
    echo "$dpi DPI: main, result and exit windows scaled and placed: ok"
done
