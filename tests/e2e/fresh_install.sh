#!/usr/bin/env bash
# The package alone on a fresh Debian 12: a minimal root made by debootstrap,
# the .deb installed there by apt with what it declares, and the installed
# program started from inside that root against this test's display. Its
# main window maps, a click on the forum line reaches xdg-open with the home
# page's address (a small recording handler is the root's https handler),
# and Exit on the exit window ends it with status 0.
#
# The minimal root and the packages apt fetched are kept between runs in
# HX_FRESH_ROOT_CACHE (/var/cache/hx-qelvaris by default); each run works on
# a copy. Needs root, for debootstrap and chroot.
build=${2:?usage: $0 PROGRAM BUILD_DIR}
source "$(dirname "$0")/lib.sh"

cache=${HX_FRESH_ROOT_CACHE:-/var/cache/hx-qelvaris}
base=$cache/bookworm-minbase
mirror=http://deb.debian.org/debian
root=$scratch/root

unmount_root() {
    mountpoint -q "$root/proc" && umount -l "$root/proc"
    return 0
}
trap 'unmount_root; cleanup' EXIT

in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"
}

# The minimal root, made once.
mkdir -p "$cache/archives"
if [[ ! -e $base/.complete ]]; then
    rm -rf "$base.partial"
    debootstrap --variant=minbase bookworm "$base.partial" "$mirror" >"$scratch/debootstrap.log" 2>&1 \
        || fail "debootstrap failed"
    touch "$base.partial/.complete"
    rm -rf "$base"
    mv "$base.partial" "$base"
fi

cpack -G DEB -B "$scratch/package" --config "$build/CPackConfig.cmake" >/dev/null || fail "cpack failed"
deb=$(ls "$scratch"/package/HXFreeQelvaris-*.deb)

cp -a "$base" "$root"
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/"
cp -n "$cache"/archives/*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true
install_package() {
    in_root apt-get install -y -q "/tmp/$(basename "$deb")" >>"$scratch/apt.log" 2>&1
}
if ! install_package; then # the root's package lists may have aged
    in_root apt-get update -q >>"$scratch/apt.log" 2>&1 || fail "apt-get update failed in the root"
    install_package || fail "apt could not install the package"
fi
cp -n "$root"/var/cache/apt/archives/*.deb "$cache/archives/" 2>/dev/null || true
[[ -x $root/usr/bin/xdg-open ]] || fail "the package brought no xdg-open"

# The root's handler for https: it writes down what it is given.
cat >"$root/usr/local/bin/record-address" <<'HANDLER'
#!/bin/sh
printf '%s\n' "$1" >>/tmp/opened
HANDLER
chmod +x "$root/usr/local/bin/record-address"
cat >"$root/usr/share/applications/record-address.desktop" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=Record Address
Exec=record-address %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;
NoDisplay=true
ENTRY
printf '[Default Applications]\nx-scheme-handler/https=record-address.desktop\n' \
    >"$root/usr/share/applications/mimeapps.list"

# The display's abstract socket reaches into the root.
mkdir -p "$root/tmp/runtime"
chmod 700 "$root/tmp/runtime"
in_root DISPLAY="$DISPLAY" HOME=/root XDG_RUNTIME_DIR=/tmp/runtime HXFreeQelvaris \
    >"$scratch/installed-program.log" 2>&1 &
pid=$!
pids+=("$pid")
main=$(wait_window "HX Qelvaris v1.25" 20)
[[ -n $main ]] || fail "the installed program showed no main window"

click_in "$main" 238 38 # the forum line
for _ in $(seq 100); do
    [[ -s $root/tmp/opened ]] && break
    sleep 0.1
done
[[ -s $root/tmp/opened ]] || fail "nothing reached xdg-open's handler"
opened=$(cat "$root/tmp/opened")
[[ $opened == "https://www.halvexa.example/hx-free-qelvaris/ssd.php?page=home-page" ]] || fail "opened: $opened"

leave "$main" "$pid"
echo "fresh install: ok"
