#!/usr/bin/env bash
# A click on the main window's forum line hands the home page's address to
# the desktop's opener (a stub xdg-open that records its argument); a
# double-click is one click and opens the page once more, not twice. A
# browser the program started that stays open after the program has ended
# keeps no later start out.
source "$(dirname "$0")/lib.sh"

record_opened_pages

start_program
main=$(wait_window "HX Qelvaris v1.25")
[[ -n $main ]] || fail "no main window"
# The forum line fills the white strip right under the menu bar.
click_in "$main" 238 38

eventually test -s "$scratch/opened" || fail "nothing was opened"
opened=$(cat "$scratch/opened")
[[ $opened == "https://www.halvexa.example/hx-free-qelvaris/ssd.php?page=home-page" ]] || fail "opened: $opened"

xdotool click --repeat 2 --delay 80 1
opened_again() { (($(wc -l <"$scratch/opened") >= 2)); }
eventually opened_again || fail "a double-click opened no page"
sleep 1 # time for a second page, were one opened
[[ $(wc -l <"$scratch/opened") -eq 2 ]] || fail "a double-click opened $(($(wc -l <"$scratch/opened") - 1)) pages"

# A browser stand-in that stays open, as a browser does, and the program
# left by its exit window: the next start must come up, not be refused as
# a second instance by a lock the browser inherited.
cat >"$scratch/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$scratch/opened"
while :; do sleep 1; done
STUB
: >"$scratch/opened"
click_in "$main" 238 38
eventually test -s "$scratch/opened" || fail "the staying browser was not started"
leave "$main" "$started"
pgrep -f "$scratch/bin/xdg-open" >/dev/null || fail "the browser stand-in ended with the program"
start_program
[[ -n $(wait_window "HX Qelvaris v1.25") ]] \
    || fail "a start after the program ended, with its browser still open, showed no main window"
echo "browser: ok"
