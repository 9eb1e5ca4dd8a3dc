#!/usr/bin/env bash
# A click on the main window's forum line hands the home page's address to
# the desktop's opener (a stub xdg-open that records its argument).
source "$(dirname "$0")/lib.sh"

mkdir -p "$scratch/bin"
cat >"$scratch/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$scratch/opened"
STUB
chmod +x "$scratch/bin/xdg-open"
export PATH=$scratch/bin:$PATH

start_program
main=$(wait_window "HX Qelvaris v1.25")
[[ -n $main ]] || fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$main")"
# The forum line fills the white strip right under the menu bar.
xdotool mousemove --sync $((X + 238)) $((Y + 38)) click 1

for _ in $(seq 50); do
    [[ -s $scratch/opened ]] && break
    sleep 0.1
done
[[ -s $scratch/opened ]] || fail "nothing was opened"
opened=$(cat "$scratch/opened")
[[ $opened == "https://www.halvexa.example/hx-free-qelvaris/ssd.php?page=home-page" ]] || fail "opened: $opened"
echo "browser: ok"
