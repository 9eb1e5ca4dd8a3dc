#!/usr/bin/env bash
# What a blind user hears: the real program driven from the keyboard with
# the Orca screen reader listening, under openbox. What Orca speaks is read
# from its debug file (speech goes to speech-dispatcher's dummy module);
# each step is keys and the words that must be heard after them, or must
# not be: the sign when the result comes up, each list's value as it takes
# the focus and as it changes, each refer-a-friend field by name though its
# placeholder is emptied, the exit window announced as a window, and no menu
# announced when Alt is used for an access key.
HX_WM=openbox
source "$(dirname "$0")/lib.sh"

start_accessibility_bus
# speech-dispatcher will not start without a sound output; a null one does.
printf 'pcm.!default { type null }\nctl.!default { type null }\n' >"$HOME/.asoundrc"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

# In a sanitized build: with a screen reader attached, Qt keeps two objects
# of its own accessibility code to the end of the process. Leaks are looked
# for in the accessibility tree test, which reads the same windows.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

debug=$scratch/orca.debug
HX_ORCA_DEBUG_FILE=$debug PYTHONPATH=$(dirname "$0")/orca \
    orca -u "$scratch/orca-settings" --debug-file="$debug" >"$scratch/orca.log" 2>&1 &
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

mark=1
hear "Orca" "^Screen reader on"
start_program
pid=$started
hear "start" "^HX Qelvaris v1\.25 frame" "^Name text"

press Tab
hear "Tab to the first list" "^Date combo box" "^1\.?$"
press Down
hear "Down on the first list" "^2\.?$"
press shift+Tab
hear "back to the name box" "^Name text"

press alt+q
hear "Alt+Q with no name" "^Please Enter Your Name"
quiet "Alt+Q with no name" "^File"
press Return
hear "message answered" "^Name text"

mark=$(($(spoken | wc -l) + 1))
xdotool type --delay 50 anna
press alt+q
hear "the result" "^Uranus in Your Chart is Placed in (Aries|Taurus|Gemini|Cancer|Leo|Virgo|Libra|Scorpio|Sagittarius|Capricorn|Aquarius|Pisces)\. [A-Z]" \
    "^Exit push button"
quiet "the result" "^File"

press alt+b
hear "Back" "^Find My Qelvaris push button"
quiet "Back" "^File"

press Escape
hear "the exit window" "^HX Qelvaris v1\.25 frame" "^Exit push button"

press Tab Tab
hear "to the refer-a-friend form" "^Your Name text"
press Tab Tab
hear "to the e-mail field" "^Your Email Address text"

press alt+x
wait_exit "$pid"
((exit_status == 0)) || fail "exit status $exit_status"
echo "orca: ok"
