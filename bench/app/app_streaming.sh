#!/usr/bin/env bash
# Runs the application benchmark several times with 8 sensors at 10 and at 100 readings a second
# each, on the offscreen platform and, where xvfb-run exists, on an X server, and prints the
# median of every figure over the runs, with /usr/bin/time -v's peak resident size and CPU share
# of the whole process beside them.
#
#   bench/app/app_streaming.sh [program] [runs] [seconds of streaming per run]
set -euo pipefail
cd "$(dirname "$0")/../.."

program=${1:-build/release/bench/quorvel_app_bench}
runs=${2:-5}
seconds=${3:-20}
[[ -x $program ]] || { echo "build it first: cmake --build --preset release --target quorvel_app_bench" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "/usr/bin/time is missing (Debian package time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: the program's figures, then the time tool's, as "name value unit" lines.
run_once() {
    local platform=$1 rate=$2
    local launch=(env QT_QPA_PLATFORM="$platform")
    if [[ $platform == xcb ]]; then
        launch=(xvfb-run -a -s "-screen 0 1920x1080x24" "${launch[@]}")
    fi
    "${launch[@]}" /usr/bin/time -v -o "$work/time" "$program" --rate "$rate" --seconds "$seconds" \
        2>"$work/stderr" || { cat "$work/stderr" >&2; return 1; }
    awk -F': ' '/Maximum resident set size/ { printf "time_max_rss %.1f MiB\n", $2 / 1024 }
                /Percent of CPU this job got/ { sub("%", "", $2); printf "time_cpu_whole_run %s %%\n", $2 }' \
        "$work/time"
}

platforms=(offscreen)
command -v xvfb-run >/dev/null && platforms+=(xcb)
for platform in "${platforms[@]}"; do
    for rate in 10 100; do
        : >"$work/figures"
        for _ in $(seq "$runs"); do
            run_once "$platform" "$rate" >>"$work/figures"
        done
        echo "## $platform, 8 sensors at $rate readings/s, median of $runs runs of ${seconds} s"
        # The median of each figure, in the order the program prints them.
        for name in $(awk '!seen[$1]++ { print $1 }' "$work/figures"); do
            awk -v name="$name" '$1 == name { print $2, $3 }' "$work/figures" | sort -g |
                awk -v name="$name" '{ value[NR] = $1; unit = $2 }
                    END { m = NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2
                          printf "%-36s %12.3f %s\n", name, m, unit }'
        done
    done
done
