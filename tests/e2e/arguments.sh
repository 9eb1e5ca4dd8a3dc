#!/usr/bin/env bash
# What the program is started with changes nothing: the toolkit's options are
# ignored, a copy named with an extension shares the settings and the lock of
# the program without one, and nothing of what the user does reaches the
# program's output, even when no browser opens the page or the opener talks.
source "$(dirname "$0")/lib.sh"

# Toolkit options: another platform, another caption, mirrored, another name.
"$program" -platform offscreen -qwindowtitle Other -reverse -name other >"$scratch/options.log" 2>&1 &
pid=$!
pids+=("$pid")
main=$(wait_window "HX Qelvaris v1.25")
[[ -n $main ]] || fail "with options: no main window on the display"
[[ -z $(visible_windows "Other") ]] || fail "with options: the caption was replaced"
xprop -id "$main" WM_CLASS | grep -q '"HXFreeQelvaris", "HXFreeQelvaris"' || fail "with options: the window class changed"
leave "$main" "$pid"
echo "options ignored: ok"

# A copy with an extension uses the store and the lock of the program.
rm -f "$settings_file"
mkdir -p "$scratch/bin"
cp "$program" "$scratch/bin/HXFreeQelvaris.AppImage"
"$scratch/bin/HXFreeQelvaris.AppImage" >"$scratch/copy.log" 2>&1 &
copy=$!
pids+=("$copy")
main=$(wait_window "HX Qelvaris v1.25")
[[ -n $main ]] || fail "the copy showed no window"
[[ -s $settings_file ]] || fail "the copy did not use the program's settings"
start_program
second=$started
message=$(wait_window "HX Qelvaris" 5)
[[ -n $message ]] || fail "the program started beside its copy"
press_in "$message" Return
wait_exit "$second"
leave "$main" "$copy"
echo "extension dropped: ok"

# Silence: a link with no browser at all, and with an opener that prints
# what it is given.
mkdir -p "$scratch/empty-bin" "$scratch/noisy-bin"
cat >"$scratch/noisy-bin/xdg-open" <<'STUB'
#!/bin/sh
echo "opening $*"
echo "xdg-open: no method available for opening '$*'" >&2
exit 3
STUB
chmod +x "$scratch/noisy-bin/xdg-open"
for bin in empty-bin noisy-bin; do
    PATH="$scratch/$bin" "$program" >"$scratch/$bin.out" 2>&1 &
    pid=$!
    pids+=("$pid")
    main=$(wait_window "HX Qelvaris v1.25")
    [[ -n $main ]] || fail "$bin: no main window"
    click_in "$main" 238 38 # the forum line
    sleep 1
    leave "$main" "$pid"
    [[ ! -s $scratch/$bin.out ]] || fail "$bin: the program printed: $(head -c 300 "$scratch/$bin.out")"
done
echo "nothing reported: ok"
