#!/usr/bin/env bash
# Runs the application benchmark several times with 8 sensors at 10 and at 100 readings a second
# each, on the offscreen platform and, where xvfb-run exists, on an X server, and prints the
# median of every figure over the runs, with /usr/bin/time -v's peak resident size and CPU share
# of the whole process beside them.
#
#   bench/app/app_streaming.sh [--accessible] [program] [runs] [seconds of streaming per run]
#   bench/app/app_streaming.sh --soak MINUTES [program] [rate]
#
# --accessible runs on the X server only, with a session bus and the accessibility bus running and
# Qt told to expose the application to them, as with a screen reader on. --soak runs once, on the
# X server where there is one, for that many minutes (2 to 120) at 100 readings a second (or the
# rate given), and prints memory and frame times after the first minute and at the end.
set -euo pipefail
cd "$(dirname "$0")/../.."

accessible=false
soak=0
while [[ ${1:-} == --* ]]; do
    case $1 in
        --accessible) accessible=true; shift ;;
        --soak) soak=$2; shift 2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
program=${1:-build/release/bench/quorvel_app_bench}
runs=${2:-5}
seconds=${3:-20}
[[ -x $program ]] || { echo "build it first: cmake --build --preset release --target quorvel_app_bench" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "/usr/bin/time is missing (Debian package time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program with its arguments, on `platform`, with the accessibility buses when asked.
launch() {
    local platform=$1
    shift
    local command=(env QT_QPA_PLATFORM="$platform" /usr/bin/time -v -o "$work/time" "$@")
    if $accessible; then
        command=(dbus-run-session -- bash -c \
            '/usr/libexec/at-spi-bus-launcher --launch-immediately & sleep 0.5
             QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"; status=$?; kill %1; exit $status' \
            accessible "${command[@]}")
    fi
    if [[ $platform == xcb ]]; then
        command=(xvfb-run -a -s "-screen 0 1920x1080x24" "${command[@]}")
    fi
    "${command[@]}"
}

# The time tool's figures of the last run, as "name value unit" lines.
time_figures() {
    awk -F': ' '/Maximum resident set size/ { printf "time_max_rss %.1f MiB\n", $2 / 1024 }
                /Percent of CPU this job got/ { sub("%", "", $2); printf "time_cpu_whole_run %s %%\n", $2 }' \
        "$work/time"
}

# One run: the program's figures, then the time tool's.
run_once() {
    local platform=$1 rate=$2
    launch "$platform" "$program" --rate "$rate" --seconds "$seconds" >"$work/stdout" 2>"$work/stderr" ||
        { cat "$work/stderr" >&2; return 1; }
    # Only the figures: the accessibility bus may talk on the same output.
    awk 'NF >= 2 && $2 ~ /^-?[0-9.]+$/' "$work/stdout"
    time_figures
}

platforms=(offscreen)
command -v xvfb-run >/dev/null && platforms+=(xcb)

if ((soak > 0)); then
    rate=${2:-100}
    platform=${platforms[-1]}
    echo "## soak: $platform, 8 sensors at $rate readings/s for $soak minutes"
    launch "$platform" "$program" --rate "$rate" --soak "$soak" 2>"$work/stderr" ||
        { cat "$work/stderr" >&2; exit 1; }
    time_figures
    exit 0
fi

if $accessible; then
    command -v xvfb-run >/dev/null || { echo "--accessible needs xvfb-run" >&2; exit 1; }
    [[ -x /usr/libexec/at-spi-bus-launcher ]] ||
        { echo "--accessible needs at-spi2-core (the accessibility bus)" >&2; exit 1; }
    platforms=(xcb)
fi
for platform in "${platforms[@]}"; do
    for rate in 10 100; do
        : >"$work/figures"
        for _ in $(seq "$runs"); do
            run_once "$platform" "$rate" >>"$work/figures"
        done
        label=$platform
        $accessible && label="$platform with the accessibility bridge"
        echo "## $label, 8 sensors at $rate readings/s, median of $runs runs of ${seconds} s"
        # The median of each figure, in the order the program prints them.
        for name in $(awk '!seen[$1]++ { print $1 }' "$work/figures"); do
            awk -v name="$name" '$1 == name { print $2, $3 }' "$work/figures" | sort -g |
                awk -v name="$name" '{ value[NR] = $1; unit = $2 }
                    END { m = NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2
                          printf "%-36s %12.3f %s\n", name, m, unit }'
        done
    done
done
