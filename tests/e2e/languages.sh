#!/usr/bin/env bash
# The real program in its users' languages, read over AT-SPI as a screen
# reader reads it: started in German, the update question's buttons are
# Qt's own German words, the main, result and exit windows speak German and
# the find gives the German name of the sign; started in Japanese, the main
# window speaks Japanese; with LANGUAGE naming German under an English
# locale, German; and under the C locale, English whatever LANGUAGE says.
source "$(dirname "$0")/lib.sh"

start_accessibility_bus
record_opened_pages

tab=$'\t'

# German: a day stored in the German short format 20 days back brings the
# question first.
write_reminder_date "$(date -d '20 days ago' '+%d.%m.%Y')"
LC_ALL=de_DE.UTF-8 start_program
pid=$started
question=$(wait_window "HX Qelvaris")
[[ -n $question ]] || fail "German: no update question"
expect_read "German question" "push button${tab}Ja${tab}" "push button${tab}Nein${tab}"
press_in "$question" Tab space # Nein
main=$(wait_window "HX Qelvaris v1.25")
[[ -n $main ]] || fail "German: no main window"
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
sign=$(/usr/bin/python3 - <<'EOF'
import pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "HXFreeQelvaris":
        for window in app:
            if window.getState().contains(pyatspi.STATE_SHOWING) and window.description:
                print(window.description)
EOF
)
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
