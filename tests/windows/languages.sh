#!/usr/bin/env bash
# The setup program and the program it installs in the user's display
# language, under Wine's virtual desktop with the system locale of a German,
# a Japanese, an Egyptian, a Taiwanese or a Lithuanian user (Wine takes the
# display language from LC_ALL): the setup program's pages speak it, in
# NSIS's words and the setup program's own, mirrored for Arabic; its finish
# page starts the installed program, which speaks
# it too: a screen reader is told the result of a find in it; and the
# uninstaller's first page speaks it. A language neither speaks
# (Lithuanian) gets English throughout.
#
# Usage: languages.sh SETUP.exe LOCALE
setup=${1:?usage: $0 SETUP.exe LOCALE}
locale=${2:?usage: $0 SETUP.exe LOCALE}
export HX_WINE_MODE=desktop
source "$(dirname "$0")/../e2e/lib.sh" "$setup"
source "$(dirname "$0")/winelib.sh"
source "$(dirname "$0")/winetest.sh"

# What each language shows: the folder page's Install button, the finish
# page's tick box, the start of what a screen reader is told of the result
# of a find for 1 January 1900 (Uranus in Sagittarius), and the
# uninstaller's Uninstall button.
case $locale in
de_DE)
    install_button="&Installieren"
    start_box="HX Qelvaris starten"
    result="Dein Uranus steht im Zeichen Schütze."
    uninstall_button="&Deinstallieren"
    ;;
ja_JP)
    install_button="インストール(&I)"
    start_box="HX Qelvaris を起動する"
    result="あなたの出生図で天王星があるサインは 射手座。"
    uninstall_button="ｱﾝｲﾝｽﾄｰﾙ(&U)"
    ;;
ar_EG)
    install_button="&تنصيب"
    cancel_button="إلغاء"
    start_box="تشغيل HX Qelvaris"
    result="يقع أورانوس في خريطتك الفلكية في برج القوس."
    uninstall_button="&إزالة"
    ;;
zh_TW)
    install_button="安裝(&I)"
    start_box="執行 HX Qelvaris"
    result="您星盤中的天王星位於射手座。"
    uninstall_button="解除安裝(&U)"
    ;;
lt_LT)
    install_button="&Install"
    start_box="Start HX Qelvaris"
    result="Uranus in Your Chart is Placed in Sagittarius."
    uninstall_button="&Uninstall"
    ;;
*) fail "no expectations for $locale" ;;
esac

export LC_ALL=$locale.UTF-8
start_wine desktop
unset WINEPATH

wine "$setup" >"$scratch/setup.log" 2>&1 &
pids+=("$!")
# The setup program's window: in front, named after the program but not
# the program's own window.
setup_shown() {
    setup_line=$(probe list | awk '$6 ~ /F/' | grep 'HX Qelvaris' | grep -v 'v1\.25"$' | head -n 1)
    [[ -n $setup_line ]]
}
eventually setup_shown || fail "the setup program showed no page: $(probe list)"
probe texts "${setup_line%% *}" | grep -qxF "$install_button" \
    || fail "the folder page has no \"$install_button\": $(probe texts "${setup_line%% *}")"
echo "$locale: the folder page speaks it: ok"
# A right-to-left language's pages are mirrored: Cancel left of Install.
if [[ -n ${cancel_button:-} ]]; then
    edges=$(probe edges "${setup_line%% *}")
    install_x=$(awk -v text="$install_button" '{x = $1; sub(/^[^ ]* /, "")} $0 == text {print x}' <<<"$edges")
    cancel_x=$(awk -v text="$cancel_button" '{x = $1; sub(/^[^ ]* /, "")} $0 == text {print x}' <<<"$edges")
    [[ -n $install_x && -n $cancel_x ]] && ((cancel_x < install_x)) \
        || fail "the folder page is not mirrored: Install at ${install_x:-?}, Cancel at ${cancel_x:-?}"
    echo "$locale: the folder page is mirrored: ok"
fi

send_keys Return # Install
finish_page_shown() {
    probe texts "${setup_line%% *}" | grep -qxF "$start_box"
}
eventually finish_page_shown || fail "no finish page with \"$start_box\": $(probe texts "${setup_line%% *}")"
echo "$locale: the finish page speaks it: ok"

send_keys Return # Finish, the program's start ticked
probe wait "$main_title" 476 F 30 >/dev/null || fail "Finish did not start the installed program: $(probe list)"
send_type anna
# The find button: Tab to it, as its access key may be a letter of the
# language (Enter is Exit).
send_keys Tab Tab Tab Tab space
result_line=$(probe wait "$main_title" 473 FK 20) || fail "no result window: $(probe list)"
told=$(uia "$result_line")
[[ $told == *$'\ndescription: '"$result"* ]] || fail "a screen reader is told of the result: $told"
echo "$locale: the installed program speaks it: ok"

send_keys Escape
probe wait "$main_title" 741 TFK 20 >/dev/null || fail "no exit window: $(probe list)"
send_keys Return
probe gone "$main_title" 0 20 || fail "the program did not end"

# The uninstaller as the installed apps start it; its first page is left
# with Cancel.
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\HXFreeQelvaris'
probe run "$uninstall_key" UninstallString 120 >"$scratch/uninstall.log" 2>&1 &
uninstall_pid=$!
pids+=("$uninstall_pid")
eventually setup_shown || fail "the uninstaller showed no page: $(probe list)"
probe texts "${setup_line%% *}" | grep -qxF "$uninstall_button" \
    || fail "the uninstaller's page has no \"$uninstall_button\": $(probe texts "${setup_line%% *}")"
send_keys Escape
wait_exit "$uninstall_pid" 30
echo "$locale: the uninstaller speaks it: ok"
echo "languages under Wine ($locale): ok"
