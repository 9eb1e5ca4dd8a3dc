# Helpers for the end-to-end tests under Wine, after lib.sh and winelib.sh:
# a Wine prefix of the test's own, what the desktop shows read from inside
# it, and keys and clicks sent as a user's.

: "${HX_WINPROBE:?HX_WINPROBE names the built winprobe.exe}"

# A prefix of the test's own, copied from the build's (made once): its
# registry is the test's alone. $1 is x11 or desktop; in the virtual
# desktop every program of the prefix shares one desktop the size of the
# screen.
start_wine() {
    wine_mode=$1
    make_wine_prefix "${HX_WINE_PREFIX:?}"
    cp -a "$HX_WINE_PREFIX" "$scratch/wine"
    export WINEPREFIX=$scratch/wine
    cleanup_hooks+=(stop_wine)
    if [[ $wine_mode == desktop ]]; then
        registry_add 'HKCU\Software\Wine\Explorer' Desktop /d Default
        registry_add 'HKCU\Software\Wine\Explorer\Desktops' Default /d "${HX_SCREEN:-1024x768}"
    fi
}

stop_wine() {
    wineserver -k 2>/dev/null || true
}

# Adds value $2 of key $1 to the registry (the rest as reg's own options);
# a refusal fails the test with what reg said.
registry_add() {
    local key=$1 name=$2
    shift 2
    wine reg add "$key" /v "$name" "$@" /f >"$scratch/reg.log" 2>&1 \
        || fail "the registry did not take $key\\$name (status $?)"
}

main_title="HX Qelvaris v1.25"

# $1 (pixels at 96 DPI) scaled by $dpi/96, rounded half up.
scaled() {
    echo $((($1 * dpi * 2 + 96) / 192))
}

# Starts the program, its output to file $1 of the scratch folder (program.log
# unless named); its pid (the Windows process's own) is in $started.
start_program() {
    wine "$program" >"$scratch/${1:-program.log}" 2>&1 &
    started=$!
    pids+=("$started")
}

# winprobe's answer, its Windows line ends made Unix ones.
probe() {
    wine "$HX_WINPROBE" "$@" 2>>"$scratch/winprobe.log" | tr -d '\r'
}

# What UI Automation tells a screen reader of the window of winprobe line
# $1: "name: ...", "keyboard: 0|1", "description: ..." (HX_UIAPROBE).
uia() {
    wine "${HX_UIAPROBE:?HX_UIAPROBE names the built uiaprobe.exe}" "${1%% *}" 2>>"$scratch/uiaprobe.log" | tr -d '\r'
}

# The X window of Wine's virtual desktop.
desktop_window() {
    xdotool search --name 'Wine desktop' 2>/dev/null | head -n 1
}

# Whether the X window holding the keyboard is the one of the Windows
# foreground window (same title and inside width): Wine names a window the
# foreground a moment before the manager has handed it the X keyboard, and
# keys sent then are lost.
x11_keyboard_follows() {
    local line title width focused
    line=$(probe list | awk '$6 ~ /F/' | head -n 1)
    [[ -n $line ]] || return 1
    read -r _ width _ _ _ _ title <<<"$line"
    focused=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [[ \"$(xdotool getwindowname "$focused" 2>/dev/null)\" == "$title" && $(window_width "$focused") -eq $width ]]
}

# Keys go where a user's would: to the window Windows has in front. Inside
# the virtual desktop Wine itself gives the X keyboard to the window in
# front (focusing the desktop window by hand sends the keys to the desktop).
keys_ready() {
    if [[ $wine_mode == x11 ]]; then
        eventually x11_keyboard_follows || fail "the X keyboard never followed the Windows foreground: $(probe list)"
    fi
}

send_keys() {
    keys_ready
    xdotool key --delay 60 "$@"
}

send_type() {
    keys_ready
    xdotool type --delay 60 "$1"
}

# Clicks at ($2, $3) inside the client area of the window of winprobe line
# $1. Windows' screen is the X screen, or in the virtual desktop the
# desktop window's inside.
click_at() {
    local x y
    read -r _ _ _ x y _ <<<"$1"
    if [[ $wine_mode == desktop ]]; then
        window_origin "$(desktop_window)"
        x=$((x + X))
        y=$((y + Y))
    fi
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
}

# The X window of winprobe line $1, matched by its inside's place and width.
x11_window_at() {
    local width x y window
    read -r _ width _ x y _ <<<"$1"
    for window in $(visible_windows "^$main_title\$"); do
        window_origin "$window"
        [[ $X -eq $x && $Y -eq $y && $(window_width "$window") -eq $width ]] && { echo "$window"; return 0; }
    done
}

# Pages go to the browser Wine is told to use: a stand-in that writes down
# the address it is given in file $1.
set_browser() {
    mkdir -p "$scratch/bin"
    cat >"$scratch/bin/record-address" <<STUB
#!/bin/sh
printf '%s\n' "\$1" >>"$1"
STUB
    chmod +x "$scratch/bin/record-address"
    registry_add 'HKCU\Software\Wine\WineBrowser' Browsers /d "$scratch/bin/record-address"
}

settings_key='HKCU\Software\VB and VBA Program Settings\HXFreeQelvaris\Settings'

# A text as the program stores it: each character's code in the Windows
# code page (1252 here) shifted up by 85, read back through that code page.
# ($2 -85 turns it back.) The five codes 1252 leaves unassigned stand for
# the control characters of the same number, as Windows reads them.
shifted_text() {
    perl -CSA -MEncode -e '
        my ($text, $by) = @ARGV;
        my @codes = grep { $_ >= 0 && $_ <= 255 } map { ord($_) + $by } split //, encode("cp1252", $text, sub { chr shift });
        print decode("cp1252", join("", map { chr } @codes), sub { chr shift })' "$1" "$2"
}

write_setting() {
    wine reg add "$settings_key" /v "$(shifted_text "$1" 85)" /d "$(shifted_text "$2" 85)" /f >/dev/null 2>&1 \
        || fail "the registry did not take the setting $1"
}

# The plain value of a setting, read from the registry as exported.
read_setting() {
    local file="$scratch/settings.reg" name
    rm -f "$file"
    wine reg export "$settings_key" "$(windows_path "$file")" /y >/dev/null 2>&1 || return 0
    name=$(shifted_text "$1" 85)
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | perl -CSDA -e '
        my $name = shift;
        while (<STDIN>) { print $2 if /^"(.*)"="(.*)"$/ && $1 eq $name }' "$name" | {
        IFS= read -r stored || true
        shifted_text "$stored" -85
    }
}
