#!/usr/bin/env bash
# The real program in its users' languages, read over AT-SPI as a screen
# reader reads it: started in German, the update question's buttons are
# Qt's own German words, the main, result and exit windows speak German and
# the find gives the German name of the sign; started in Japanese, the main
# window speaks Japanese; in Arabic, mirrored, in Arabic-Indic digits, with
# Qt's Arabic buttons; in Korean, left to right; with LANGUAGE naming German under an English
# locale, German; and under the C locale, English whatever LANGUAGE says.
source "$(dirname "$0")/lib.sh"

start_accessibility_bus
record_opened_pages

tab=$'\t'

# Answers the update question of the program started in language $1 with
# No, after a reader finds its buttons $2 and $3 (Qt's own words); $main is
# then the main window.
answer_question_no() {
    local question
    question=$(wait_window "HX Qelvaris")
    [[ -n $question ]] || fail "$1: no update question"
    expect_read "$1 question" "push button${tab}$2${tab}" "push button${tab}$3${tab}"
    press_in "$question" Tab space # No
    main=$(wait_window "HX Qelvaris v1.25")
    [[ -n $main ]] || fail "$1: no main window"
}

# What a reader is told of the showing window: the result window's heading,
# sign and description.
shown_description() {
    /usr/bin/python3 - <<'EOF'
import pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "HXFreeQelvaris":
        for window in app:
            if window.getState().contains(pyatspi.STATE_SHOWING) and window.description:
                print(window.description)
EOF
}

# German: a day stored in the German short format 20 days back brings the
# question first.
write_reminder_date "$(date -d '20 days ago' '+%d.%m.%Y')"
LC_ALL=de_DE.UTF-8 start_program
pid=$started
answer_question_no German Ja Nein
expect_read "German main window" \
    "text${tab}Name${tab}Name" \
    "combo box${tab}1${tab}Tag" \
    "combo box${tab}Januar${tab}Monat" \
    "combo box${tab}1900${tab}Jahr" \
    "push button${tab}Mein Qelvaris finden${tab}" \
    "push button${tab}Beenden${tab}"
activate "$main"
xdotool type --delay 20 anna
xdotool key alt+q
result=$(window_of_width "HX Qelvaris v1.25" 473)
[[ -n $result ]] || fail "German: no result window"
expect_read "German result window" "push button${tab}Zurück${tab}" "push button${tab}Beenden${tab}"
sign=$(shown_description)
# 1 January 1900: Uranus in Sagittarius.
[[ $sign == "Dein Uranus steht im Zeichen Schütze."* ]] || fail "German: the result reads \"$sign\""
eventually has_keyboard "$result" || fail "German: the result window has no keyboard"
xdotool key Escape
expect_read "German exit window" "push button${tab}Beenden${tab}" "push button${tab}Jetzt weiterempfehlen${tab}Einem Freund empfehlen"
stop_program "$pid"

LC_ALL=ja_JP.UTF-8 start_program
pid=$started
[[ -n $(wait_window "HX Qelvaris v1.25") ]] || fail "Japanese: no main window"
expect_read "Japanese main window" \
    "combo box${tab}1月${tab}月" \
    "push button${tab}Qelvaris を調べる(Q)${tab}" \
    "push button${tab}終了(E)${tab}"
stop_program "$pid"

# Arabic, as in Egypt: Qt's own Arabic buttons on the question, the main
# window mirrored (the year list left of the day list, each placed from the
# right edge), the day and year lists in Arabic-Indic digits, and the find
# giving the Arabic name of the sign.
write_reminder_date "$(date -d '20 days ago' '+%F')"
LC_ALL=ar_EG.UTF-8 start_program
pid=$started
answer_question_no Arabic نعم لا
# The lists as a reader finds them, with their left edges: day_x, year_x for
# the day and year lists showing $1 and $2, month for one showing $3.
read_lists() {
    lists=$(/usr/bin/python3 "$(dirname "$0")/atspi_tree.py" HXFreeQelvaris --with-x \
        2>>"$scratch/atspi.log" | awk -F'\t' '$1 == "combo box"')
    day_x=$(awk -F'\t' -v text="$1" '$2 == text {print $4}' <<<"$lists")
    year_x=$(awk -F'\t' -v text="$2" '$2 == text {print $4}' <<<"$lists")
    month=$(awk -F'\t' -v text="$3" '$2 == text' <<<"$lists")
    [[ -n $day_x && -n $year_x && -n $month ]]
}
eventually read_lists "١" "١٩٠٠" "يناير" || fail "Arabic: the lists read otherwise: $lists"
((year_x < day_x)) || fail "Arabic: the main window is not mirrored (day list at $day_x, year list at $year_x)"
activate "$main"
xdotool type --delay 20 anna
# To the find button (its access key is an Arabic letter; Enter is Exit).
xdotool key --delay 60 Tab Tab Tab Tab space
result=$(window_of_width "HX Qelvaris v1.25" 473)
[[ -n $result ]] || fail "Arabic: no result window"
sign=$(shown_description)
# 1 January 1900: Uranus in Sagittarius.
[[ $sign == *"القوس"* ]] || fail "Arabic: the result reads \"$sign\""
stop_program "$pid"

# Korean: the main window speaks Korean, left to right, in Western digits.
LC_ALL=ko_KR.UTF-8 start_program
pid=$started
[[ -n $(wait_window "HX Qelvaris v1.25") ]] || fail "Korean: no main window"
expect_read "Korean main window" "combo box${tab}1월${tab}월" "push button${tab}내 Qelvaris 찾기(Q)${tab}"
eventually read_lists 1 1900 "1월" || fail "Korean: the lists read otherwise: $lists"
((day_x < year_x)) || fail "Korean: the main window is mirrored (day list at $day_x, year list at $year_x)"
stop_program "$pid"

LC_ALL=en_US.UTF-8 LANGUAGE=de:en start_program
pid=$started
[[ -n $(wait_window "HX Qelvaris v1.25") ]] || fail "LANGUAGE=de: no main window"
expect_read "LANGUAGE=de under en_US" "push button${tab}Mein Qelvaris finden${tab}"
stop_program "$pid"

LC_ALL=C.UTF-8 LANGUAGE=de start_program
pid=$started
[[ -n $(wait_window "HX Qelvaris v1.25") ]] || fail "C locale: no main window"
expect_read "C locale, LANGUAGE=de" "push button${tab}Find My Qelvaris${tab}"
stop_program "$pid"
echo "languages: ok"
