#!/usr/bin/env bash
# A name typed on a Russian keyboard under Wine: the X server has a Latin
# and a Russian layout, and xdotool presses the keys that type Cyrillic, so
# Wine sends the program what Windows sends for a Russian layout (the key's
# code and the Cyrillic character). The name goes in, in capitals (read back
# through the clipboard, as the box copies it), with no refusal, and the
# find goes on to the result.
export HX_WINE_MODE=desktop
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/winelib.sh"
source "$(dirname "$0")/winetest.sh"

# Before Wine starts: it reads the keyboard's layouts once.
setxkbmap -layout us,ru || fail "no Russian keyboard layout"
start_wine desktop
export WINEPATH
WINEPATH=$(wine_library_path)

start_program
probe wait "$main_title" 476 FK 30 >/dev/null || fail "no main window: $(probe list)"
send_keys Cyrillic_i Cyrillic_ve Cyrillic_a Cyrillic_en
# Selected and copied with keys that type nothing.
send_keys shift+Home ctrl+Insert
copied() {
    name=$(probe clipboard)
    [[ $name == "ИВАН" ]]
}
eventually copied || fail "a name typed on a Russian keyboard reads \"$name\"; the desktop shows: $(probe list)"
[[ $(probe list) != *' "HX Qelvaris"'* ]] || fail "a refusal for letters of a Russian keyboard"
echo "a name typed on a Russian keyboard: ok"

send_keys End alt+q
probe wait "$main_title" 473 FK 20 >/dev/null || fail "the find did not go on to the result: $(probe list)"
send_keys Escape
probe wait "$main_title" 741 TFK 20 >/dev/null || fail "no exit window: $(probe list)"
send_keys Return
probe gone "$main_title" 0 20 || fail "the program did not end"
echo "names under Wine: ok"
