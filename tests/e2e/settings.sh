#!/usr/bin/env bash
# The first run stores today's date and asks nothing; with the stored date
# 20 days back the next start asks first and the main window follows either
# answer; a garbage settings file or an unwritable configuration folder still
# starts the program.
source "$(dirname "$0")/lib.sh"

start_program
[[ -n $(wait_window "HX Qelvaris v1.25") ]] || fail "first run showed no main window"
[[ -z $(visible_windows "^HX Qelvaris\$") ]] || fail "first run asked a question"
stop_program "$started"
grep -q '^\[Settings\]' "$settings_file" || fail "first run stored nothing"

for answer in Return Tab; do # Yes is the default; Tab moves to No
    write_reminder_date "$(date -d '20 days ago' '+%-d %b %Y')"
    start_program
    question=$(wait_window "HX Qelvaris")
    [[ -n $question ]] || fail "no question 20 days on"
    [[ -z $(visible_windows "^HX Qelvaris v1.25\$") ]] || fail "main window before the answer"
    if [[ $answer == Tab ]]; then press_in "$question" Tab space; else press_in "$question" Return; fi
    [[ -n $(wait_window "HX Qelvaris v1.25") ]] || fail "no main window after the answer"
    stop_program "$started"
done
encoded_today=$(encode_setting "$(date '+%-d %b %Y')")
grep -qF "$encoded_today" "$settings_file" || fail "today was not stored after the question"

printf '\x00\xff[[[garbage\n=%%%%\n' >"$settings_file"
start_program
[[ -n $(wait_window "HX Qelvaris v1.25") ]] || fail "garbage settings stopped the start"
stop_program "$started"

# A folder that cannot be created, whoever runs the test (root included).
touch "$scratch/not-a-folder"
XDG_CONFIG_HOME=$scratch/not-a-folder/config start_program
[[ -n $(wait_window "HX Qelvaris v1.25") ]] || fail "an unwritable configuration folder stopped the start"
stop_program "$started"
echo "settings: ok"
