#!/usr/bin/env bash
# No other user can stop the program from starting. With no runtime folder,
# a second account plants locks where the first account's program would
# look in the shared temporary folder, naming a live process of its own; the
# first account's program starts all the same, and its own second start is
# still refused. Needs root, to make two throwaway accounts; elsewhere it
# reports itself skipped and changes nothing.
if ((EUID != 0)); then
    echo "skipped: needs root to make two accounts"
    exit 77
fi
source "$(dirname "$0")/lib.sh"

owner=hxq-owner-$$
other=hxq-other-$$
remove_accounts() {
    pkill -9 -u "$other" 2>/dev/null || true
    pkill -9 -u "$owner" 2>/dev/null || true
    userdel "$owner" 2>/dev/null || true
    userdel "$other" 2>/dev/null || true
}
cleanup_hooks+=(remove_accounts)
useradd --no-create-home --shell /usr/sbin/nologin "$owner" || fail "could not add an account"
useradd --no-create-home --shell /usr/sbin/nologin "$other" || fail "could not add an account"
owner_uid=$(id -u "$owner")

# A stand-in for the shared temporary folder, and the program where both
# accounts can run it.
chmod 755 "$scratch"
shared=$scratch/shared-tmp
mkdir -m 1777 "$shared"
mkdir -p "$scratch/bin" "$scratch/$owner-home"
install -m 755 "$program" "$scratch/bin/HXFreeQelvaris"
chown "$owner" "$scratch/$owner-home"

as() {
    local account=$1
    shift
    runuser -u "$account" -- env -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME HOME="$scratch/$account-home" \
        TMPDIR="$shared" DISPLAY="$DISPLAY" "$@"
}

# The other account's live process, named in every planted lock.
runuser -u "$other" -- sleep 600 &
pids+=("$!")
sleep 0.2
holder=$(pgrep -u "$other" -x sleep) || fail "no process of the other account"
lock_text=$(printf '%s\nHXFreeQelvaris\n%s\n' "$holder" "$(hostname)")
runuser -u "$other" -- sh -c "
    printf '%s' '$lock_text' >'$shared/HXFreeQelvaris-$owner_uid.lock'
    mkdir -m 700 '$shared/HXFreeQelvaris-$owner_uid'
    printf '%s' '$lock_text' >'$shared/HXFreeQelvaris-$owner_uid/HXFreeQelvaris.lock'
" || fail "the other account could not plant its locks"

as "$owner" "$scratch/bin/HXFreeQelvaris" >"$scratch/owner-first.log" 2>&1 &
first=$!
pids+=("$first")
main=$(wait_window "HX Qelvaris v1.25")
[[ -n $main ]] || {
    [[ -n $(visible_windows "^HX Qelvaris\$") ]] && fail "the other account's lock refused the start"
    fail "no main window"
}
[[ -z $(visible_windows "^HX Qelvaris\$") ]] || fail "a message came with the main window"
echo "another user's locks: ok"

as "$owner" "$scratch/bin/HXFreeQelvaris" >"$scratch/owner-second.log" 2>&1 &
second=$!
pids+=("$second")
box=$(wait_window "HX Qelvaris" 10)
[[ -n $box ]] || fail "a second start of the same user without a runtime folder was not refused"
press_in "$box" Return
wait_exit "$second"
((exit_status == 0)) || fail "the refused start ended with $exit_status"
kill -0 "$first" || fail "the first instance ended"
echo "second start refused: ok"

leave "$main" "$first"
