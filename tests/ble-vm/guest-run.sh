#!/bin/sh
# Runs inside the guest from the share: starts BlueZ with two virtual LE controllers and runs the
# test program between them. Its output goes to /share/guest.log; results to /share/results.txt.
cd /share || exit 1
step() { echo "guest: $*"; }
give_up() {
    echo "FAIL $*" >results.txt
    ls /sys/class/bluetooth
    dmesg | grep -i bluetooth | tail -n 10
    exit 1
}
controllers() { timeout 5 btmgmt info 2>/dev/null | awk -F: '/^hci[0-9]+:/ {print $1}'; }

step "loading hci_vhci"
modprobe hci_vhci || give_up "the virtual controller driver loads"

# Under emulation a controller's reset can time out while the machine is busy; such a controller
# never reaches the management interface, so the pair is made again.
attempt=1
while :; do
    step "starting two virtual controllers (attempt $attempt)"
    btvirt -L -l2 >btvirt.log 2>&1 &
    btvirt_pid=$!
    i=0
    while [ "$(controllers | wc -l)" -lt 2 ] && [ $i -lt 30 ]; do
        sleep 0.5; i=$((i + 1))
    done
    [ "$(controllers | wc -l)" -ge 2 ] && break
    kill "$btvirt_pid"; wait "$btvirt_pid" 2>/dev/null
    [ $attempt -ge 3 ] && give_up "two virtual controllers come up"
    attempt=$((attempt + 1))
    sleep 1
done
sensor=$(controllers | sed -n 1p)
central_index=$(controllers | sed -n 2p)
timeout 10 btmgmt --index "${sensor#hci}" power on >/dev/null
timeout 10 btmgmt --index "${central_index#hci}" power on >/dev/null
central=$(timeout 10 btmgmt --index "${central_index#hci}" info | awk '/addr/ {print $2; exit}')
step "sensor on $sensor, central on $central_index at $central"

mkdir -p /run/dbus /var/lib/bluetooth
dbus-daemon --system --fork
/usr/libexec/bluetooth/bluetoothd -n >bluetoothd.log 2>&1 &
i=0
until dbus-send --system --print-reply --dest=org.bluez "/org/bluez/$central_index" \
    org.freedesktop.DBus.Properties.Get string:org.bluez.Adapter1 string:Powered >/dev/null 2>&1; do
    [ $i -ge 60 ] && give_up "bluetoothd publishes the controllers"
    sleep 0.5; i=$((i + 1))
done

# What is left of the guest's time limit, less a margin to report and power off.
budget=$(sed -n 's/.*ble_vm_budget=\([0-9]*\).*/\1/p' /proc/cmdline)
up=$(cut -d. -f1 /proc/uptime)
left=$((${budget:-420} - up - 30))
[ $left -ge 60 ] || give_up "the test has time to run (the guest took $up s to get here)"

step "running the test (at most $left s)"
timeout $left ./ble_real_stack_test ./quorvel-sensor-sim "$sensor" "$central" >results.txt 2>test-stderr.log
status=$?
step "test exit status $status"
[ $status -ne 124 ] || echo "FAIL the test program ends within $left s" >>results.txt
