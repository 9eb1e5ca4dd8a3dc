#!/usr/bin/env bash
# The update reminder of the real program under Wine, in its virtual
# desktop, when the day it stored can no longer be read: stored in one
# regional format and read in another (the user changed it between starts),
# or stored by an earlier version in the lossy form of a double-byte code
# page. Such a day is replaced by today at the next start, and the question
# comes 15 days later; the reminder never falls silent for good.
#
# Each start has its own clock (libfaketime) and its own locale variables,
# from which Wine takes the short-date format and the code page of every
# program started then.
export HX_WINE_MODE=desktop
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/winelib.sh"
source "$(dirname "$0")/winetest.sh"

command -v faketime >/dev/null || fail "faketime is not installed"
# Perl's tools here read bytes and name no locale: no warnings that the
# locales Wine is given are missing on the build machine.
export PERL_BADLANG=0
start_wine desktop
export WINEPATH
WINEPATH=$(wine_library_path)
# The server and the session's own programs (the desktop, the services)
# outside the shifted clock, for the whole test: started by a program under
# faketime they would keep its clock, and faketime would wait for them.
# (The one that set the prefix up ends first.)
wineserver -w
wineserver -p
probe list >/dev/null
set_browser "$scratch/opened"

# Starts the program under locale $1 at noon of day $2 and lets it end;
# $asked says whether it asked about an update (the question comes before
# the main window). The question is answered Yes, the default.
start_on() {
    # (The build machine need not have the locale: only Wine reads it.)
    export LC_ALL=$1.UTF-8 2>/dev/null
    FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f "@$2 12:00:00" wine "$program" >"$scratch/program-$1-$2.log" 2>&1 &
    local pid=$! list
    pids+=("$pid")
    asked=
    for _ in $(seq 60); do
        list=$(probe list)
        if [[ $list == *' "HX Qelvaris"'* ]]; then
            asked=1
            # Answered once it holds the keyboard: shown is not yet in
            # front, and a key sent before then goes nowhere.
            probe wait "HX Qelvaris" 0 FK 30 >/dev/null \
                || fail "$1 on $2: the question never held the keyboard: $(probe list)"
            send_keys Return
            break
        fi
        [[ $list == *" \"$main_title\""* ]] && break
        sleep 0.5
    done
    probe wait "$main_title" 476 FK 30 >/dev/null || fail "$1 on $2: no main window: $(probe list)"
    send_keys Escape
    probe wait "$main_title" 741 TFK 20 >/dev/null || fail "$1 on $2: no exit window"
    send_keys Return
    wait_exit "$pid" 30
    [[ $exit_status -eq 0 ]] || fail "$1 on $2: the program ended with status $exit_status"
}

expect_question() {
    [[ -n $asked ]] || fail "$1: no question, $2"
}

expect_silence() {
    [[ -z $asked ]] || fail "$1: a question, $2"
}

# The one value of the settings key, as the registry exports it.
stored_value() {
    local file="$scratch/settings.reg"
    rm -f "$file"
    wine reg export "$settings_key" "$(windows_path "$file")" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | perl -CSDA -ne 'print $1 if /^".*"="(.*)"$/'
}

# The stored day as text: in the code page's shifted codes where the code
# page gives them back (1252 here), else in shifted UTF-16 units.
stored_day() {
    if [[ $1 == ja_JP || $1 == ko_KR ]]; then
        stored_value | perl -CSDA -ne 'print join "", map { chr(ord($_) - 85) } split //'
    else
        read_setting Duration
    fi
}

forget_day() {
    wine reg delete "$settings_key" /f >/dev/null 2>&1 || true
}

# --- the regional format changed between starts: a day the later format
# cannot read (the 25th has no month in a day-first format, de_DE's dots
# none in a month-first one), and each format's text of 25 March and of
# 10 April 2026.
while IFS='|' read -r before after day_text_before day_text_after; do
    case="stored in $before, read in $after"
    forget_day
    start_on "$before" 2026-03-25
    expect_silence "$case" "first start"
    [[ $(stored_day "$before") == "$day_text_before" ]] \
        || fail "$case: the first start stored '$(stored_day "$before")', not $day_text_before"
    start_on "$after" 2026-04-10
    [[ $(stored_day "$after") == "$day_text_after" ]] \
        || fail "$case: 16 days on, the first start in $after left '$(stored_day "$after")', not today, $day_text_after"
    start_on "$after" 2026-04-25
    expect_question "$case" "15 days after the day was replaced"
    echo "$case: ok"
done <<'CASES'
en_US|en_GB|3/25/2026|10/04/2026
de_DE|en_US|25.3.2026|4/10/2026
CASES

# --- the day as earlier versions stored it in a double-byte code page: its
# shifted codes read as that code page's characters, which do not give them
# back. Written as such a version wrote it, through the code page: a registry
# file in the system's ANSI code page, the value as bytes (quoted, a lead
# byte at its end would take the closing quote with it). (In the Traditional
# Chinese code page that form reads as no text at all, as before a first
# run.)
write_lossy_day() {
    local locale=$1 day=$2 file="$scratch/lossy.reg"
    perl -e '
        my ($key, $day) = @ARGV;
        my $shifted = sub { map { ord($_) + 85 } split //, shift };
        print "REGEDIT4\r\n\r\n[", $key =~ s/^HKCU/HKEY_CURRENT_USER/r, "]\r\n";
        print "\"", (map { chr } $shifted->("Duration")), "\"=hex(1):",
            join(",", map { sprintf "%02x", $_ } $shifted->($day), 0), "\r\n";' "$settings_key" "$day" >"$file"
    LC_ALL=$locale.UTF-8 wine regedit /s "$(windows_path "$file")" >/dev/null 2>&1
    [[ -n $(LC_ALL=$locale.UTF-8 stored_value) ]] || fail "$locale: regedit did not store the old form"
}

while IFS='|' read -r locale lossy today_text; do
    case="stored the old way in $locale"
    forget_day
    write_lossy_day "$locale" "$lossy"
    old=$(stored_value)
    start_on "$locale" 2026-04-10
    [[ $(stored_value) != "$old" ]] || fail "$case: the start kept the unreadable day"
    [[ $(stored_day "$locale") == "$today_text" ]] \
        || fail "$case: the start stored '$(stored_day "$locale")', not today, $today_text"
    start_on "$locale" 2026-04-25
    expect_question "$case" "15 days after the day was replaced"
    echo "$case: ok"
done <<'CASES'
ja_JP|2026/3/25|2026/4/10
ko_KR|2026. 3. 25.|2026. 4. 10.
CASES
