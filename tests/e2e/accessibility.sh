#!/usr/bin/env bash
# What a screen reader reads: the real program on an accessibility bus, its
# tree read from another process over AT-SPI. Every control of the main
# window, the result window, the about box and the exit window is there with
# its role and the name a screen reader announces; names in other scripts,
# typed or written by an assistive tool, read back in capitals.
source "$(dirname "$0")/lib.sh"

start_accessibility_bus
# Russian and Greek layouts beside the Latin one: their letters are real
# keys, not keys remapped for a moment.
setxkbmap -layout us,ru,gr || fail "no Russian and Greek keyboard layouts"

# Of the two offers, which lie in one place, only the one in front is read:
# the one it covers is not showing.
one_offer() {
    local found
    found=$(read_controls)
    [[ $(grep -cFx -e "$cobrand" -e "$fullbrand" <<<"$found") -eq 1 ]] \
        || fail "$1: the reader does not find exactly one offer; it found:
$found"
}

tab=$'\t'
forum="link${tab}The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit www.halvexa.example Now${tab}"
cobrand="link${tab}Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's name &  link here. See \"Help\" for details.Click Here for more info on co-branding.${tab}"
fullbrand="link${tab}Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.${tab}"

start_program
pid=$started
main=$(wait_window "HX Qelvaris v1.25")
[[ -n $main ]] || fail "no main window"
expect_read "main window" \
    "text${tab}Name${tab}Name" \
    "combo box${tab}1${tab}Date" \
    "combo box${tab}January${tab}Month" \
    "combo box${tab}1900${tab}Year" \
    "push button${tab}Find My Qelvaris${tab}" \
    "push button${tab}Exit${tab}" \
    "$forum"
one_offer "main window"

# A dictation tool's words written into the name box over AT-SPI obey the
# name rules: letters of any script in capitals, the digit refused with one
# message.
edited=$(/usr/bin/python3 "$(dirname "$0")/atspi_edit.py" HXFreeQelvaris Name insert 0 "анна 3" 2>>"$scratch/atspi.log") \
    || fail "the name box could not be edited over AT-SPI"
[[ $edited == "АННА " ]] || fail "an assistive tool's \"анна 3\" left \"$edited\" in the name box"
refusal=$(wait_window "HX Qelvaris")
[[ -n $refusal ]] || fail "no refusal for the digit an assistive tool wrote"
press_in "$refusal" Return
sleep 1 # time for a second message, were one shown
[[ -z $(visible_windows "^HX Qelvaris\$") ]] || fail "more than one refusal for one edit"

# Names typed on Russian and Greek keyboards (their keysyms) go in, and the
# reader reads them back in capitals.
activate "$main"
xdotool key --delay 20 Cyrillic_i Cyrillic_ve Cyrillic_a Cyrillic_en space \
    Greek_gamma Greek_iota Greek_omegaaccent Greek_rho Greek_gamma Greek_omicron Greek_finalsmallsigma
name_reads() {
    name=$(/usr/bin/python3 "$(dirname "$0")/atspi_edit.py" HXFreeQelvaris Name read 2>>"$scratch/atspi.log")
    [[ $name == "АННА ИВАН ΓΙΏΡΓΟΣ" ]]
}
eventually name_reads || fail "Russian and Greek keys left \"$name\" in the name box"
[[ -z $(visible_windows "^HX Qelvaris\$") ]] || fail "a refusal for letters of a Russian or Greek keyboard"
echo "names in Cyrillic and Greek: ok"

xdotool type --delay 20 anna
xdotool key alt+q
expect_read "result window" \
    "push button${tab}Back${tab}" \
    "push button${tab}Exit${tab}" \
    "$forum" "$cobrand"
one_offer "result window"

result=$(window_of_width "HX Qelvaris v1.25" 473)
[[ -n $result ]] && eventually has_keyboard "$result" || fail "the result window has no keyboard"
xdotool key alt+h a
expect_read "about box" \
    "link${tab}Click here to visit www.halvexa.example${tab}" \
    "link${tab}Click here for more details${tab}" \
    "push button${tab}OK${tab}"

xdotool key Escape
# Back on the result window before leaving it.
eventually has_keyboard "$result" || fail "the result window has no keyboard after the about box"
xdotool key Escape
expect_read "exit window" \
    "push button${tab}Exit${tab}" \
    "check box${tab}Click Here To Visit www.halvexa.example Now${tab}" \
    "text${tab}Your Name${tab}Refer A Friend" \
    "text${tab}Your Email Address${tab}Refer A Friend" \
    "text${tab}Friend's Name${tab}Refer A Friend" \
    "text${tab}Friend's Email Address${tab}Refer A Friend" \
    "text${tab}Your Message${tab}Refer A Friend" \
    "push button${tab}Refer A Friend Now${tab}Refer A Friend" \
    "link${tab}Click Here To Visit Orvane Softwares${tab}Download Orvane Softwares"

exit_window=$(exit_window)
[[ -n $exit_window ]] && eventually has_keyboard "$exit_window" || fail "the exit window has no keyboard"
xdotool key Return
wait_exit "$pid"
[[ $exit_status -eq 0 ]] || fail "exit status not 0 ($exit_status)"
