#!/usr/bin/env bash
# A click on the main window's forum line hands the home page's address to
# the desktop's opener (a stub xdg-open that records its argument); a
# double-click is one click and opens the page once more, not twice.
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
echo "browser: ok"
