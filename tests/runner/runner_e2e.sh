#!/usr/bin/env bash
# Drives the quorvel program as a user would, on a virtual X display with a window manager, once
# with a tray host, once without and once with one that does not answer: closing to the tray,
# closing to end where there is none, the balloon, restoring from the tray, single instance (with
# a first copy held still), a crashed copy's leftovers, fullscreen left through the desktop, and
# "退出".
#
#   runner_e2e.sh <quorvel> <quorvel_qt_tests>
#
# Exits 77 (skipped) when Xvfb is missing.
set -uo pipefail

quorvel=$1
app_tests=$2

if ! command -v Xvfb >/dev/null; then
    echo "SKIPPED: Xvfb is not installed (scripts/setup installs it)"
    exit 77
fi
for tool in openbox trayer wmctrl xdotool xprop xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is not installed (scripts/setup installs it)"
        exit 1
    fi
done

work=$(mktemp -d /tmp/quorvel-runner-e2e.XXXXXX)
background=()
failures=0

cleanup() {
    for pid in "${background[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks its own free display (-displayfd), so that runs in parallel never share one; a
# second free number stays empty, for the start without a display.
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
background+=($!)
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
display=:$(head -n 1 "$work/display")
for number in $(seq 190 290); do
    if [[ ! -e /tmp/.X11-unix/X$number && ! -e /tmp/.X$number-lock ]]; then
        missing_display=:$number
        break
    fi
done
export DISPLAY=$display
for _ in $(seq 50); do
    xprop -root >/dev/null 2>&1 && break
    sleep 0.1
done

# Each copy of the program sees only this run's lock, socket and settings, and logs what it does.
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config HOME=$work/home
export QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="quorvel.runner.debug=true"
export QT_MESSAGE_PATTERN='%{time yyyy-MM-dd hh:mm:ss.zzz} %{message}'
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
mkdir -p "$work/home"

openbox >"$work/openbox.log" 2>&1 &
background+=($!)
for _ in $(seq 50); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
done

check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok   - $what"
    else
        echo "FAIL - $what"
        failures=$((failures + 1))
    fi
}

# Polls `command` every 100 ms for up to `seconds`.
within() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# start NAME: starts a copy of the program; its pid is in pid_NAME, its output in NAME.log.
start() {
    "$quorvel" >"$work/$1.log" 2>&1 &
    printf -v "pid_$1" %s $!
    background+=($!)
}

pid_of() { local var="pid_$1"; echo "${!var}"; }
running() { kill -0 "$(pid_of "$1")" 2>/dev/null; }
exited() { ! running "$1"; }
log_count() { grep -c -- "$2" "$work/$1.log"; }
logged_twice() { (($(log_count "$1" "$2") >= 2)); }

# The ids of the program's main windows (titled Quorvel), hidden ones included.
# The main window of copy NAME while the window manager manages it (shown or minimised).
main_window_of() { wmctrl -lp | awk -v pid="$(pid_of "$1")" '$3 == pid && $5 == "Quorvel" {print $1}' | head -n 1; }

# xwininfo of one window; without an id it would wait for a click, so an id that was not found
# is simply not a window.
window_info() { [[ -n $1 ]] && xwininfo -id "$1" 2>/dev/null; }
export -f window_info

# visible, minimised (iconic) or hidden (unmapped, not iconic).
window_state() {
    if window_info "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        echo visible
    elif xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; then
        echo minimised
    else
        echo hidden
    fi
}
state_is() { [[ $(window_state "$1") == "$2" ]]; }

start_trayer() {
    trayer --edge top --align right --widthtype request --height 24 >"$work/trayer.log" 2>&1 &
    trayer_pid=$!
    background+=($trayer_pid)
    sleep 1
}

echo "# display $DISPLAY, work folder $work"

# Waits for copy NAME to end and checks its exit code. A copy still running after 10 s is killed,
# so that a failed step fails the test instead of hanging it.
exits_with() {
    local pid
    pid=$(pid_of "$1")
    within 10 exited "$1" || kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    local code=$?
    echo "#      $1 exited with $code"
    [[ $code == "$2" ]]
}

# Qt names every window of the program Quorvel (tray icon and balloon too); only the main window is
# at least as large as its minimum size.
main_visible() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$(pid_of "$1")" 2>/dev/null); do
        (($(window_info "$window" | awk '/Width:/ {print $2}') >= 480)) && return 0
    done
    return 1
}
quorvel_window_count() { wmctrl -l | awk '$4 == "Quorvel"' | wc -l; }

# The small viewable window of copy NAME: its icon embedded in the tray host.
tray_icon() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$(pid_of "$1")" 2>/dev/null); do
        if (($(window_info "$window" | awk '/Width:/ {print $2}') <= 32)); then
            echo "$window"
            return 0
        fi
    done
    return 1
}

# A viewable window of copy NAME wider than an icon and narrower than the main window's minimum:
# Qt's balloon.
balloon_visible() {
    local window width
    for window in $(xdotool search --onlyvisible --pid "$(pid_of "$1")" 2>/dev/null); do
        width=$(window_info "$window" | awk '/Width:/ {print $2}')
        ((width > 32 && width < 480)) && return 0
    done
    return 1
}
balloon_gone() { ! balloon_visible "$1"; }

tray_icon_present() { tray_icon "$1" >/dev/null; }
click_tray() { xdotool mousemove --window "$(tray_icon "$1")" 8 8 click "${2:-1}"; }
double_click_tray() { xdotool mousemove --window "$(tray_icon "$1")" 8 8 click --repeat 2 --delay 80 1; }
visible_windows() { xdotool search --onlyvisible --pid "$(pid_of "$1")" 2>/dev/null | sort; }
# Whether copy NAME shows a window that was not among the visible windows BEFORE.
shows_new_window() { [[ -n $(comm -13 <(echo "$2") <(visible_windows "$1")) ]]; }
# "退出" is the menu's last item: Up from no selection reaches it.
choose_exit() {
    local before
    before=$(visible_windows "$1")
    click_tray "$1" 3
    # Wait for the menu itself: a balloon still showing is a window of the same kind.
    within 10 shows_new_window "$1" "$before"
    sleep 0.3
    xdotool key Up Return
}
close_window() { wmctrl -i -c "$1"; }
is_fullscreen() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
is_windowed() { ! is_fullscreen "$1"; }
# The minimum size the program asks the window manager for.
minimum_is() { xprop -id "$1" WM_NORMAL_HINTS | grep -q "minimum size: $2 by $3"; }
no_lock_left() { [[ ! -e $XDG_RUNTIME_DIR/quorvel.lock && ! -e $XDG_RUNTIME_DIR/quorvel.socket ]]; }
milliseconds() { date +%s%3N; }
# When copy NAME logged a line with TEXT, in milliseconds since the epoch.
logged_at() { date -d "$(grep -m 1 -- "$2" "$work/$1.log" | cut -c1-23)" +%s%3N; }

echo "# with a tray host"
start_trayer

start a
check "the first copy opens its window" within 20 main_visible a
window=$(main_window_of a)
check "the window is 1280 x 720" \
    bash -c "window_info $window | grep -q 'Width: 1280' && window_info $window | grep -q 'Height: 720'"
# 1600 x 900 without task bar: the frame's top-left corner at (160, 90), the client a frame
# border and a title bar further.
read -r client_x client_y < <(window_info "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {print x, $4}')
echo "#      its client area is at ($client_x, $client_y)"
check "centred on the screen" test "$client_x" -ge 160 -a "$client_x" -le 164 -a "$client_y" -ge 90 -a "$client_y" -le 120
check "it became opaque after its first frame" within 5 grep -q "shown after its first frame" "$work/a.log"

close_window "$window"
check "the first close hides the window" within 5 state_is "$window" hidden
check "and adds the tray icon" within 5 tray_icon_present a
check "and shows the balloon" within 5 balloon_visible a
check "the balloon is asked for 6000 ms" grep -q "balloon shown for 6000 ms" "$work/a.log"
check "the balloon goes by itself" within 15 balloon_gone a
balloon_seen=$(($(milliseconds) - $(logged_at a "balloon shown")))
echo "#      the balloon was gone ${balloon_seen} ms after it was shown"
check "after about 6 s" test "$balloon_seen" -ge 5500 -a "$balloon_seen" -le 10000

click_tray a
check "a click on the tray icon restores the window" within 5 state_is "$window" visible
close_window "$window"
check "a later close hides the window again" within 5 state_is "$window" hidden
sleep 1.5
check "without a balloon" balloon_gone a
check "(the log has one balloon)" test "$(log_count a 'balloon shown')" = 1
double_click_tray a
check "a double click on the tray icon restores the window" within 5 state_is "$window" visible

close_window "$window"
within 5 state_is "$window" hidden
start b
check "a second copy started while the first is in the tray ends" within 15 exited b
check "with exit code 0" exits_with b 0
check "and the first window is back" within 5 state_is "$window" visible

xdotool windowminimize "$window"
check "(the window is minimised)" within 5 state_is "$window" minimised
start c
check "a copy started while the first is minimised ends" within 15 exited c
check "with exit code 0" exits_with c 0
check "and the window is restored" within 5 state_is "$window" visible
check "one Quorvel window is open" test "$(quorvel_window_count)" = 1

choose_exit a
check "\"退出\" in the tray menu ends the program" within 10 exited a
check "with exit code 0" exits_with a 0
check "and leaves no lock or socket behind" no_lock_left

start d
start e
check "of two copies started together, one ends" \
    within 20 bash -c "! kill -0 $pid_d 2>/dev/null || ! kill -0 $pid_e 2>/dev/null"
if exited d; then survivor=e loser=d; else survivor=d loser=e; fi
check "with exit code 0" exits_with "$loser" 0
check "and the other shows the one window" within 20 main_visible "$survivor"
sleep 1
check "one Quorvel window is open" test "$(quorvel_window_count)" = 1
check "the survivor is still running" running "$survivor"

kill -KILL "$(pid_of "$survivor")"
wait "$(pid_of "$survivor")" 2>/dev/null
check "a killed copy leaves its lock and socket" \
    test -e "$XDG_RUNTIME_DIR/quorvel.lock" -a -S "$XDG_RUNTIME_DIR/quorvel.socket"
started_at=$(milliseconds)
start f
check "the next copy starts anyway" within 20 main_visible f
check "as the first copy" grep -q "first copy" "$work/f.log"
echo "#      its window appeared after $(( $(milliseconds) - started_at )) ms"
start g
check "and a copy after it ends" within 15 exited g
check "with exit code 0" exits_with g 0
check "bringing the window of the new first copy" within 5 main_visible f

echo "# readings while the window is closed, with a tray host"
check "sensors stream, the recorder records and a timed recording's end shows in the tray while the window is hidden" \
    "$app_tests" --gtest_filter='HostedApplicationTest.SensorsAndTheRecorder*:HostedApplicationTest.ATimedRecording*' --gtest_brief=1

echo "# fullscreen left through the desktop"
window=$(main_window_of f)
xdotool windowactivate --sync "$window"
xdotool key F11
check "F11 puts the window in fullscreen" within 5 is_fullscreen "$window"
wmctrl -i -r "$window" -b remove,fullscreen
check "the desktop takes it out again" within 5 is_windowed "$window"
check "the program follows" within 5 grep -q "left fullscreen" "$work/f.log"
check "and the window has its minimum size again" within 5 minimum_is "$window" 480 408
wmctrl -i -r "$window" -b add,fullscreen
within 10 is_fullscreen "$window"
check "the desktop's own fullscreen is followed too" within 10 logged_twice f "entered fullscreen"
xdotool windowactivate --sync "$window"
xdotool key F11
check "and F11 then leaves it" within 10 is_windowed "$window"

close_window "$window"
within 5 state_is "$window" hidden
choose_exit f
check "\"退出\" ends the program" within 10 exited f
check "with exit code 0" exits_with f 0

echo "# a first copy held still while it starts, as on a cold computer"
start s
within 20 grep -q "listening for later copies" "$work/s.log"
kill -STOP "$pid_s"
held_at=$(milliseconds)
start t
check "a copy started meanwhile ends" within 15 exited t
check "with exit code 0" exits_with t 0
# Held still for 9 s in all.
sleep "$(awk -v passed="$(($(milliseconds) - held_at))" 'BEGIN { r = (9000 - passed) / 1000; print (r > 0 ? r : 0) }')"
kill -CONT "$pid_s"
check "the first copy shows its window once it runs again" within 20 main_visible s
sleep 1
check "one Quorvel window is open" test "$(quorvel_window_count)" = 1
check "the later copy's request reached it" grep -q "another copy asks for the window" "$work/s.log"
window=$(main_window_of s)
close_window "$window"
within 5 state_is "$window" hidden
choose_exit s
check "\"退出\" ends the program" within 10 exited s
check "with exit code 0" exits_with s 0

echo "# without a tray host"
kill "$trayer_pid"
wait "$trayer_pid" 2>/dev/null
sleep 0.5

start h
check "the window opens" within 20 main_visible h
window=$(main_window_of h)
close_window "$window"
check "closing it ends the program, as nothing would be lost" within 10 exited h
check "with exit code 0" exits_with h 0
check "(the application was asked)" grep -q "asking the application" "$work/h.log"
check "without a balloon" test "$(log_count h 'balloon shown')" = 0
check "and leaves no lock or socket behind" no_lock_left

start i
check "the window of the next copy opens" within 20 main_visible i
start_trayer
window=$(main_window_of i)
close_window "$window"
check "once a tray host runs, closing hides the window to it" within 5 state_is "$window" hidden
check "with the balloon" within 5 balloon_visible i
choose_exit i
check "\"退出\" ends the program" within 10 exited i
check "with exit code 0" exits_with i 0
kill "$trayer_pid"
wait "$trayer_pid" 2>/dev/null

echo "# a tray host that does not answer"
start_trayer
kill -STOP "$trayer_pid"
start u
check "the window opens" within 20 main_visible u
window=$(main_window_of u)
close_window "$window"
sleep 0.5
check "closing keeps the window while the tray host has not taken the icon" state_is "$window" visible
check "and minimises it when the tray host does not" within 10 state_is "$window" minimised
check "(the tray host never took the icon)" grep -q "did not take the icon" "$work/u.log"
check "without a balloon" test "$(log_count u 'balloon shown')" = 0
kill -CONT "$trayer_pid"
sleep 0.5
wmctrl -i -a "$window"
within 5 state_is "$window" visible
close_window "$window"
check "once the tray host answers, the next close hides the window to it" within 5 state_is "$window" hidden
check "with the icon in the tray" within 5 tray_icon_present u
choose_exit u
check "\"退出\" ends the program" within 10 exited u
check "with exit code 0" exits_with u 0
kill "$trayer_pid"
wait "$trayer_pid" 2>/dev/null

echo "# readings while the window is closed, without a tray host"
check "sensors stream and the recorder records while closing asks whether to end" \
    "$app_tests" --gtest_filter='HostedApplicationTest.SensorsAndTheRecorder*:HostedApplicationTest.ATimedRecording*' --gtest_brief=1

echo "# the command line and a missing display"
check "--version prints the version without a display" \
    bash -c "DISPLAY= '$quorvel' --version | grep -qx 'Quorvel 1.0.0.1'"
check "--help prints the usage without a display" \
    bash -c "DISPLAY= '$quorvel' --help | grep -q 'Usage: quorvel'"
DISPLAY=$missing_display "$quorvel" >"$work/nodisplay.log" 2>&1
code=$?
check "without a display the program exits with 1" test "$code" = 1
check "saying why" grep -q "the window cannot be created" "$work/nodisplay.log"

if ((failures > 0)); then
    echo "$failures checks failed; the program's logs:"
    for log in "$work"/[a-u].log; do
        echo "--- ${log##*/}"
        cat "$log"
    done
    exit 1
fi
echo "all checks passed"
