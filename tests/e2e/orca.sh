#!/usr/bin/env bash
# What a blind user hears: the real program driven from the keyboard with
# the Orca screen reader listening, under the window manager named by HX_WM
# (openbox when unset). What Orca speaks is read from its debug file (speech
# goes to speech-dispatcher's dummy module); each step is keys and the words
# that must be heard after them, or must not be: the sign when the result
# comes up, each list's value as it takes the focus and as it changes, the
# name box's text where the user asks where they are, each menu entry as
# Left and Right move between menus (the top-level entries without a menu
# too, which keep the keys), the control that has the keys again once a
# menu is closed, each link as Tab reaches it and its page opened once by
# Enter or Space, each refer-a-friend field by name though its placeholder
# is emptied, the exit window announced as a window with its appeal, and no
# menu announced when Alt is used for an access key.
HX_WM=${HX_WM:-openbox}
source "$(dirname "$0")/lib.sh"

record_opened_pages

start_accessibility_bus
# A Russian layout beside the Latin one, as a Russian user has: Cyrillic
# keys are real keys, not keys remapped for a moment.
setxkbmap -layout us,ru || fail "no Russian keyboard layout"
# speech-dispatcher will not start without a sound output; a null one does.
printf 'pcm.!default { type null }\nctl.!default { type null }\n' >"$HOME/.asoundrc"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

# In a sanitized build: with a screen reader attached, Qt keeps two objects
# of its own accessibility code to the end of the process. Leaks are looked
# for in the accessibility tree test, which reads the same windows.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# Orca will not start while another Orca of the same user runs, which it
# looks for with pgrep; each test's Orca has a display and buses of its own,
# so for it there is none, and tests run side by side.
mkdir -p "$scratch/orca-bin"
cat >"$scratch/orca-bin/pgrep" <<'STUB'
#!/bin/sh
case "$*" in *"-x orca") exit 1 ;; esac
exec /usr/bin/pgrep "$@"
STUB
chmod +x "$scratch/orca-bin/pgrep"
debug=$scratch/orca.debug
HX_ORCA_DEBUG_FILE=$debug PYTHONPATH=$(dirname "$0")/orca PATH=$scratch/orca-bin:$PATH \
    "${ahead[@]}" orca -u "$scratch/orca-settings" --debug-file="$debug" >"$scratch/orca.log" 2>&1 &
pids+=("$!")

# Each utterance on a line of its own.
spoken() {
    sed -n "s/.*SPEECH OUTPUT: '\\(.*\\)' *{.*/\\1/p" "$debug" 2>/dev/null
}

# hear STEP REGEX...: each pattern matches an utterance since the step's
# keys, within 10 seconds. quiet STEP REGEX...: none does, half a second on.
hear() {
    local step=$1 pattern
    shift
    for pattern in "$@"; do
        for _ in $(seq 100); do
            spoken | tail -n +"$mark" | grep -qE "$pattern" && continue 2
            sleep 0.1
        done
        fail "$step: Orca did not say /$pattern/; it said: $(spoken | tail -n +"$mark" | paste -sd'|')"
    done
}
# hear_next STEP FIRST NEXT: an utterance matching NEXT comes right after one
# matching FIRST, within 10 seconds.
hear_next() {
    for _ in $(seq 100); do
        spoken | tail -n +"$mark" | grep -A1 -E "$2" | grep -qE "$3" && return 0
        sleep 0.1
    done
    fail "$1: Orca did not say /$3/ right after /$2/; it said: $(spoken | tail -n +"$mark" | paste -sd'|')"
}
quiet() {
    local step=$1 pattern
    shift
    sleep 0.5
    for pattern in "$@"; do
        spoken | tail -n +"$mark" | grep -qE "$pattern" \
            && fail "$step: Orca said /$pattern/: $(spoken | tail -n +"$mark" | paste -sd'|')"
    done
    return 0
}
# press KEYS...: marks what is spoken from here on, then sends the keys.
press() {
    mark=$(($(spoken | wc -l) + 1))
    xdotool key --delay 150 "$@"
}
# Waits (up to 10 seconds) until Orca has had nothing to say or do for a
# second. A key meant for Orca itself reaches it through the program, which
# waits a tenth of a second for Orca to take it and then keeps it: a busy
# Orca would leave keypad Enter (where am I) to the program, as Exit.
orca_idle() {
    local size previous=-1 still=0
    for _ in $(seq 50); do
        size=$(stat -c %s "$debug")
        if ((size == previous)); then ((++still < 5)) || return 0; else still=0; fi
        previous=$size
        sleep 0.2
    done
}

# opens STEP PAGE: the keys of the step opened the page whose key matches
# PAGE (a pattern), and no other page, once.
opens() {
    local step=$1 opened
    eventually test -s "$scratch/opened" || fail "$step: no page was opened"
    sleep 0.5 # time for a second page, were one opened
    opened=$(cat "$scratch/opened")
    grep -qxE "https://www\.halvexa\.example/hx-free-qelvaris/ssd\.php\?page=($2)" <<<"$opened" \
        && [[ $(wc -l <"$scratch/opened") -eq 1 ]] || fail "$step: opened $(paste -sd' ' "$scratch/opened")"
    : >"$scratch/opened"
}

mark=1
hear "Orca" "^Screen reader on"
start_program
pid=$started
hear "start" "^HX Qelvaris v1\.25 frame" "^Name text"
# The program says where the focus is as soon as it has asked the manager
# for the keyboard, before the manager has handed it over: keys sent on the
# word alone went to the manager's own window (seen under KWin, which took
# two seconds to frame its first window on a busy machine).
main=$(wait_window "HX Qelvaris v1.25")
eventually has_keyboard "$main" || fail "the main window did not get the keyboard"

press Tab
hear "Tab to the first list" "^Date combo box" "^1\.?$"
press Down
hear "Down on the first list" "^2\.?$"
press shift+Tab
hear "back to the name box" "^Name text"

# A menu closed with Esc gives the keys back to the name box, and it is
# said: the next Esc is then heard as leaving the window.
press alt+h
hear "Alt+H" "^Online Help"
press Escape
hear "Esc in the Help menu" "^Name text"

# Left and Right between menus say the entry selected, the top-level ones
# without a menu too, and those keep the keys: Left from Donate is back in
# the Help menu, and Enter on Donate opens its page.
press alt+f
hear "Alt+F" "^Find My Qelvaris"
press Right
hear "Right to the Help menu" "^Online Help"
quiet "Right to the Help menu" "^Name text"
press Right
hear "Right to Donate" "^Donate"
quiet "Right to Donate" "^Name text"
press Right
hear "Right to Make Money Online" "^Make Money Online"
press Left Left
hear "back to the Help menu" "^Online Help"
press Right
hear "Right to Donate again" "^Donate"
press Return
opens "Enter on Donate" donate
hear "Enter on Donate" "^Name text"

# Tab goes on past the window's own controls to its links; Enter or Space
# follows a link.
press Tab Tab Tab Tab Tab Tab
hear "Tab to the forum line" "^The Most Popular Online Orvane Discussion Board.* link"
press Return
opens "Enter on the forum line" home-page
press Tab
hear "Tab to the offer" "^(Home Business Opportunity|Co-brand this software).* link"
press space
opens "Space on the offer" "fully-branded|co-brand"
press Tab
hear "Tab round to the name box" "^Name text"

press alt+q
hear "Alt+Q with no name" "^Please Enter Your Name"
quiet "Alt+Q with no name" "^File"
press Return
hear "message answered" "^Name text"

# A name in the user's own letters, read back in its capitals.
mark=$(($(spoken | wc -l) + 1))
xdotool type --delay 50 иван
# Where am I, on the name box: its own text, not the lists' values.
orca_idle
press KP_Enter
hear_next "where am I on the name box" "^Name text" "^ИВАН\.?$"
quiet "where am I on the name box" "January"
# Shift+Tab back to the name box: its whole text, selected. (Orca, behind
# with the events of one key when the next comes, may pass over the second
# focus change: each is let through first.)
press Tab
hear "Tab to the first list again" "^Date combo box"
orca_idle
press shift+Tab
hear_next "back to the name box with its text" "^Name text" "^ИВАН$"

# The about box's links, after its OK.
press alt+h a
hear "the about box" "^OK push button"
press Tab
hear "Tab to the about box's first link" "^Click here to visit .* link"
press Return
opens "Enter on the about box's first link" home-page
press Tab
hear "Tab to the about box's second link" "^Click here for more details link"
press space
opens "Space on the about box's second link" fully-branded
press Escape
hear "the about box closed" "^Name text"

press alt+q
hear "the result" "^Uranus in Your Chart is Placed in (Aries|Taurus|Gemini|Cancer|Leo|Virgo|Libra|Scorpio|Sagittarius|Capricorn|Aquarius|Pisces)\. [A-Z]" \
    "^Exit push button"
quiet "the result" "^File"

press alt+b
hear "Back" "^Find My Qelvaris push button"
quiet "Back" "^File"

press Escape
hear "the exit window" "^HX Qelvaris v1\.25 frame" "regularly" "^Exit push button"

press Tab
hear "to the forum link" "^Click Here To Visit .* Now check box" "forum's home page in your web browser"
# read_back STEP FIELD TEXT: TEXT typed into the field with the keyboard
# is read back whole, not a letter short: by where am I, and when Shift+Tab
# comes back to the field from the next control.
read_back() {
    mark=$(($(spoken | wc -l) + 1))
    xdotool type --delay 50 "$3"
    orca_idle
    press KP_Enter
    hear_next "$1" "^$2 text" "^$3\.?$"
    press Tab
    hear "$1: Tab on" "."
    orca_idle
    press shift+Tab
    hear_next "$1: back with its text" "^$2 text" "^$3( selected\.)?$"
}
# The form's fields in their tab order, each read back.
press Tab
hear "to the refer-a-friend form" "^Your Name text"
read_back "where am I on Your Name" "Your Name" "ANNA"
press Tab Tab
hear "to the e-mail field" "^Your Email Address text"
read_back "where am I on Your Email Address" "Your Email Address" "anna@example.org"
press Tab
hear "to the friend's e-mail field" "^Friend's Email Address text"
read_back "where am I on Friend's Email Address" "Friend's Email Address" "ben@example.org"
press Tab
hear "to the friend's name field" "^Friend's Name text"
read_back "where am I on Friend's Name" "Friend's Name" "BEN"
press Tab Tab
hear "to the other-programs link" "^Click Here To Visit Orvane Softwares link"
press Return
opens "Enter on the other-programs link" orvanesoftwares

press alt+x
wait_exit "$pid"
((exit_status == 0)) || fail "exit status $exit_status"
echo "orca: ok"
