#!/usr/bin/env bash
# The Bluetooth real-stack test: boots a small Debian guest under QEMU with BlueZ and two virtual
# LE controllers, serves a simulated sensor on one and drives it from the other.
# Prints "N passed, N failed"; exits non-zero on any failure or time-out. Skips, saying so, where
# QEMU cannot run.
#
# Usage: run.sh [build-dir]   (default build/dev; needs quorvel-sensor-sim and ble_real_stack_test)
#        run.sh --prepare      only builds the cached guest, so that it can be made beforehand
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
prepare_only=false
if [[ ${1:-} == --prepare ]]; then
    prepare_only=true
    shift
fi
build=$(realpath "${1:-$root/build/dev}")
# The guest's image outlives the work tree, like the compiler cache: a fresh clone reuses it.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvel/ble-vm

skip() {
    echo "ble-vm: SKIPPED, the Bluetooth real-stack test cannot run here: $*"
    exit 0
}
[[ $(uname -s) == Linux ]] || skip "not Linux"
for tool in qemu-system-x86_64 debootstrap cpio apt-get dpkg-deb; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup installs it)"
done
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo -n true 2>/dev/null || skip "building the guest needs root (debootstrap) and sudo asks for a password"
    sudo=(sudo -n)
fi

started=$SECONDS
timeout 1200 "${sudo[@]}" "$here/build-guest.sh" "$cache"
echo "ble-vm: guest ready after $((SECONDS - started)) s"
if $prepare_only; then
    exit 0
fi

sim=$build/src/sensor_sim/quorvel-sensor-sim
test_program=$build/tests/ble-vm/ble_real_stack_test
for binary in "$sim" "$test_program"; do
    [[ -x $binary ]] || { echo "ble-vm: $binary is missing; build first"; echo "0 passed, 1 failed"; exit 1; }
done

share=$root/build/ble-vm/share
rm -rf "$share"
mkdir -p "$share"
cp "$sim" "$test_program" "$here/guest-run.sh" "$share/"

# The guest's own time limit: it stops the test program in time to report, however slowly a
# loaded machine boots it; QEMU itself is stopped only if the guest overruns it. On a loaded
# machine the kernel's check of the emulated timer can fail and panic the boot: it is skipped.
budget=540
boot=$SECONDS
status=0
timeout $((budget + 60)) qemu-system-x86_64 -accel tcg -cpu max -smp 2 -m 2048 \
    -kernel "$cache/guest/vmlinuz" -initrd "$cache/guest/initrd.cpio" \
    -append "console=ttyS0 rdinit=/init quiet panic=-1 no_timer_check ble_vm_budget=$budget" \
    -nographic -no-reboot -monitor none -serial "file:$share/console.log" \
    -virtfs "local,path=$share,mount_tag=share,security_model=none" || status=$?
echo "ble-vm: guest ran $((SECONDS - boot)) s (exit $status)"
if ((status == 124)); then
    echo "ble-vm: the guest timed out"
fi

if [[ -f $share/guest.log ]]; then
    sed 's/^/  /' "$share/guest.log"
fi
if [[ ! -s $share/results.txt ]]; then
    echo "ble-vm: no results; the guest's console:"
    tail -n 30 "$share/console.log" 2>/dev/null | sed 's/^/  /'
    echo "0 passed, 1 failed"
    exit 1
fi
grep -E '^(PASS|FAIL|FIGURE) ' "$share/results.txt" | sed 's/^/  /'
passed=$(grep -c '^PASS ' "$share/results.txt" || true)
failed=$(grep -c '^FAIL ' "$share/results.txt" || true)
if ! grep -q '^[0-9]* passed, [0-9]* failed$' "$share/results.txt"; then
    echo "  FAIL the test program ran to its end"
    failed=$((failed + 1))
    tail -n 60 "$share/test-stderr.log" 2>/dev/null | sed 's/^/  /'
fi
echo "$passed passed, $failed failed"
((failed == 0 && passed > 0))
