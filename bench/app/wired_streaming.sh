#!/usr/bin/env bash
# Eight wired sensors at 100 readings a second against eight simulated ones at the same rate, side
# by side: each run measures the application with the simulated sensors, then with eight
# quorvel-sensor-sim --serial processes on pseudo-terminals, and the medians of the program's CPU
# share and readings a second are printed for both, with their ratio. The simulators' own CPU is
# printed apart: inside the program the simulated sensors' cost is part of its figure.
#
#   bench/app/wired_streaming.sh [build folder] [runs] [seconds of streaming per run]
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build/release}
runs=${2:-5}
seconds=${3:-10}
program=$build/bench/quorvel_app_bench
simulator=$build/src/sensor_sim/quorvel-sensor-sim
for file in "$program" "$simulator"; do
    [[ -x $file ]] || { echo "build it first: $file" >&2; exit 1; }
done

work=$(mktemp -d)
simulators=()
stop_simulators() {
    for pid in "${simulators[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    simulators=()
}
trap 'stop_simulators; rm -rf "$work"' EXIT

figure() { awk -v name="$1" '$1 == name { print $2 }' "$2"; }

# CPU seconds (user and system) a process has used so far.
cpu_seconds() {
    awk -v tick="$(getconf CLK_TCK)" '{ printf "%.3f\n", ($14 + $15) / tick }' "/proc/$1/stat"
}

for run in $(seq "$runs"); do
    QT_QPA_PLATFORM=offscreen "$program" --rate 100 --seconds "$seconds" >"$work/simulated" \
        2>"$work/stderr" || { cat "$work/stderr" >&2; exit 1; }
    echo "simulated $(figure cpu_of_one_core "$work/simulated") $(figure readings_per_second "$work/simulated")" \
        >>"$work/figures"

    ports=()
    for index in 1 2 3 4 5 6 7 8; do
        kind=voltage
        ((index % 2 == 0)) && kind=current
        "$simulator" --serial "$work/line$index" --kind "$kind" --index "$index" --rate 100 \
            >/dev/null &
        simulators+=($!)
        ports+=("$work/line$index")
    done
    for port in "${ports[@]}"; do
        for _ in $(seq 50); do [[ -e $port ]] && break; sleep 0.1; done
    done
    before=$(for pid in "${simulators[@]}"; do cpu_seconds "$pid"; done | awk '{ s += $1 } END { print s }')
    started=$(date +%s.%N)
    QT_QPA_PLATFORM=offscreen "$program" --rate 100 --seconds "$seconds" \
        --serial-ports "$(IFS=:; echo "${ports[*]}")" >"$work/wired" 2>"$work/stderr" ||
        { cat "$work/stderr" >&2; exit 1; }
    after=$(for pid in "${simulators[@]}"; do cpu_seconds "$pid"; done | awk '{ s += $1 } END { print s }')
    simulators_cpu=$(awk -v a="$after" -v b="$before" -v s="$started" -v e="$(date +%s.%N)" \
        'BEGIN { print 100 * (a - b) / (e - s) }')
    stop_simulators
    echo "wired $(figure cpu_of_one_core "$work/wired") $(figure readings_per_second "$work/wired")" \
        "$simulators_cpu" >>"$work/figures"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
simulated_cpu=$(awk '$1 == "simulated" { print $2 }' "$work/figures" | median)
wired_cpu=$(awk '$1 == "wired" { print $2 }' "$work/figures" | median)
echo "## 8 sensors at 100 readings/s, offscreen, median of $runs runs of ${seconds} s"
printf "%-34s %10s %10s\n" "" simulated wired
printf "%-34s %10.1f %10.1f\n" "program CPU, % of one core" "$simulated_cpu" "$wired_cpu"
printf "%-34s %10.1f %10.1f\n" "readings a second" \
    "$(awk '$1 == "simulated" { print $3 }' "$work/figures" | median)" \
    "$(awk '$1 == "wired" { print $3 }' "$work/figures" | median)"
printf "%-34s %10s %10.1f\n" "eight simulators, % of one core" "-" \
    "$(awk '$1 == "wired" { print $4 }' "$work/figures" | median)"
printf "%-34s %21.2f\n" "wired / simulated (program CPU)" \
    "$(awk -v w="$wired_cpu" -v s="$simulated_cpu" 'BEGIN { print w / s }')"
