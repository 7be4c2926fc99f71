#!/usr/bin/env bash
# Builds (once) a minimal Debian bookworm guest for the Bluetooth test: a kernel and an
# uncompressed initramfs holding BlueZ, D-Bus and the Qt runtime. The result is cached under
# <cache-dir>/guest (run.sh: ~/.cache/quorvel/ble-vm) and rebuilt only when this script changes.
#
# Usage: build-guest.sh <cache-dir>
set -euo pipefail

mkdir -p "$1"
cache=$(realpath "$1")
guest=$cache/guest
stamp=$guest/stamp
want_stamp=$(sha256sum "$0" | cut -d' ' -f1)

if [[ -f $stamp && $(cat "$stamp") == "$want_stamp" && -f $guest/vmlinuz && -f $guest/initrd.cpio ]]; then
    echo "ble-vm: guest cached in $guest"
    exit 0
fi

packages=(
    bluez bluez-test-tools dbus kmod procps
    libqt6core6 libqt6dbus6 libqt6bluetooth6 libqt6network6
)

# The apt source the host itself uses, so the guest matches the host's libraries.
mirror=$(grep -h -m1 '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}' | head -n1 || true)
if [[ -z $mirror ]]; then
    mirror=$(grep -h -m1 '^deb ' /etc/apt/sources.list 2>/dev/null | awk '{print $2}' | head -n1 || true)
fi
if [[ -z $mirror ]]; then
    echo "ble-vm: the host has no apt source to build the guest from" >&2
    exit 1
fi

rm -rf "$guest"
mkdir -p "$guest/kernel-deb"
rootfs=$guest/rootfs

echo "ble-vm: fetching the kernel"
kernel_package=$(apt-cache depends linux-image-amd64 | awk '/Depends: linux-image-[0-9]/ {print $2; exit}')
(cd "$guest/kernel-deb" && timeout 300 apt-get download -q -o APT::Sandbox::User=root "$kernel_package" >/dev/null)
dpkg-deb -x "$guest"/kernel-deb/*.deb "$guest/kernel"
kernel_version=${kernel_package#linux-image-}
cp "$guest/kernel/boot/vmlinuz-$kernel_version" "$guest/vmlinuz"

echo "ble-vm: debootstrap of bookworm from $mirror"
include=$(IFS=,; echo "${packages[*]}")
timeout 900 debootstrap --variant=minbase --include="$include" bookworm "$rootfs" "$mirror" \
    >"$guest/debootstrap.log" 2>&1 || { tail -n 20 "$guest/debootstrap.log"; exit 1; }

echo "ble-vm: copying kernel modules"
modules=lib/modules/$kernel_version
mkdir -p "$rootfs/$modules/kernel"
for dir in net/bluetooth net/rfkill drivers/bluetooth crypto lib arch/x86/crypto net/9p fs/9p \
    fs/netfs fs/fscache drivers/virtio; do
    if [[ -d $guest/kernel/$modules/kernel/$dir ]]; then
        mkdir -p "$rootfs/$modules/kernel/$dir"
        cp -a "$guest/kernel/$modules/kernel/$dir/." "$rootfs/$modules/kernel/$dir/"
    fi
done
cp "$guest/kernel/$modules"/modules.{order,builtin,builtin.modinfo} "$rootfs/$modules/" 2>/dev/null || true
chroot "$rootfs" depmod "$kernel_version"

# Trim what the guest never uses; it all goes into memory.
rm -rf "$rootfs"/usr/share/{doc,man,locale,info} "$rootfs"/var/cache/apt/archives/*.deb \
    "$rootfs"/var/lib/apt/lists/*

cat >"$rootfs/init" <<'INIT'
#!/bin/sh
# Mounts the basics and the share, runs the test script from the share, powers off.
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev
mkdir -p /dev/pts /run /tmp /share
mount -t devpts devpts /dev/pts
mount -t tmpfs run /run
mount -t tmpfs tmp /tmp
modprobe virtio_pci
modprobe 9pnet_virtio
modprobe 9p
if mount -t 9p -o trans=virtio,version=9p2000.L,msize=262144 share /share; then
    sh /share/guest-run.sh >/share/guest.log 2>&1
else
    echo "ble-vm: the share could not be mounted"
fi
sync
echo o >/proc/sysrq-trigger
sleep 30
INIT
chmod +x "$rootfs/init"

echo "ble-vm: packing the initramfs"
(cd "$rootfs" && find . -xdev | cpio -o -H newc --quiet >"$guest/initrd.cpio")
rm -rf "$guest/kernel" "$guest/kernel-deb" "$rootfs"
echo "$want_stamp" >"$stamp"
echo "ble-vm: guest built ($(du -m "$guest/initrd.cpio" | cut -f1) MB initramfs)"
