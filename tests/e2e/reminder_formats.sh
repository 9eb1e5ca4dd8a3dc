#!/usr/bin/env bash
# The update reminder survives a change of the user's date format: a day
# stored under one regional format and read under another (en_US then en_GB,
# de_DE then en_US) brings the question at the latest at the second start
# after the change, 15 days on; an unreadable stored value is replaced by
# today at the next start, and the question comes 15 days later, not 14.
# The real program, its clock shifted by libfaketime.
source "$(dirname "$0")/lib.sh"

record_opened_pages # an answered Yes opens no browser
faketime_library=$(find /usr/lib -name libfaketime.so.1 -path '*faketime*' | head -n 1)
[[ -n $faketime_library ]] || fail "libfaketime is not installed"

# Starts the program on day $1 (YYYY-MM-DD) in locale $2, answers a question
# with No, and ends it. Leaves "asked" or "silent" in $outcome.
start_on() {
    # A program built with the address sanitizer wants its runtime first of
    # the libraries; the clock's comes first here.
    LC_ALL=$2.UTF-8 LD_PRELOAD=$faketime_library FAKETIME="@$1 12:00:00" \
        FAKETIME_DONT_FAKE_MONOTONIC=1 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        start_program
    local window deadline=$((SECONDS + 20))
    outcome=
    while ((SECONDS < deadline)) && [[ -z $outcome ]]; do
        if window=$(visible_windows "^HX Qelvaris\$" | head -n 1) && [[ -n $window ]]; then
            outcome=asked
            press_in "$window" Tab space # No
        elif [[ -n $(visible_windows "^HX Qelvaris v1.25\$") ]]; then
            outcome=silent
        fi
        sleep 0.1
    done
    [[ -n $outcome ]] || fail "$2 on $1: neither a question nor the main window"
    [[ -n $(wait_window "HX Qelvaris v1.25") ]] || fail "$2 on $1: no main window"
    stop_program "$started"
}

# $1 and $2 the locales before and after the change; the first day is the
# 20th, which no format with the month first reads as a day.
format_change() {
    rm -f "$settings_file"
    start_on 2026-03-20 "$1"
    [[ $outcome == silent ]] || fail "$1: the first run asked"
    start_on 2026-04-04 "$2"
    local first=$outcome
    start_on 2026-04-19 "$2"
    [[ $first == asked || $outcome == asked ]] \
        || fail "$1 then $2: no question at either of the two starts 15 and 30 days on"
    echo "$1 then $2: ok"
}

format_change en_US en_GB
format_change de_DE en_US

write_reminder_date "not a date"
start_on 2026-06-01 en_US
[[ $outcome == silent ]] || fail "an unreadable stored day brought a question"
grep -qF "$(encode_setting 6/1/2026)" "$settings_file" || fail "an unreadable stored day was not replaced by today: $(cat "$settings_file")"
start_on 2026-06-15 en_US
[[ $outcome == silent ]] || fail "the question came 14 days after an unreadable day was replaced"
start_on 2026-06-16 en_US
[[ $outcome == asked ]] || fail "no question 15 days after an unreadable day was replaced"
echo "reminder formats: ok"
