#!/usr/bin/env bash
# The whole program on a 1920 × 1080 Xvfb screen: launch to the splash on screen, click to the
# scoreboard on screen, and the CPU the program takes over a stretch with the clock running
# (showing minutes, then tenths) while the home wrestler's riding time runs, and standing idle.
# Each round starts the program afresh with empty settings and an empty journal.
# Needs build/release/bin/tallymat (cmake --build --preset release --target tallymat), Xvfb
# and xdotool (scripts/setup installs them).
# Usage: bench/process_bench.sh [ROUNDS] [SECONDS]     (defaults: 3 rounds of 20 s)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${TALLYMAT_PROGRAM:-build/release/bin/tallymat}")
rounds=${1:-3}
seconds=${2:-20}
[ -x "$program" ] || { echo "no program at $program: build the tallymat target first" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

# CPU time of every thread of a process so far, in nanoseconds.
cpu_ns() {
    local total=0 run _
    for f in /proc/"$1"/task/*/schedstat; do
        read -r run _ <"$f" 2>/dev/null || continue
        total=$((total + run))
    done
    echo "$total"
}

# Seconds.microseconds of the trace line WHAT, waiting for it up to 10 s.
trace_time() {
    local line
    for _ in $(seq 1000); do
        line=$(grep -m1 "^tallymat-trace $1 " "$work/trace" || true)
        [ -n "$line" ] && { echo "${line##* }"; return; }
        sleep 0.01
    done
    echo "no '$1' from the program (see $work/trace)" >&2
    exit 1
}

ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) * 1000 }'; }
cpu_over() {
    local before after
    before=$(cpu_ns "$1")
    sleep "$seconds"
    after=$(cpu_ns "$1")
    awk -v a="$before" -v b="$after" 'BEGIN { printf "%.3f", (b - a) / 1e9 }'
}

visible_window() { xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | tail -n1; }

echo "program: $program"
echo "screen: 1920x1080 on $DISPLAY; $seconds s per CPU reading; load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %10s %10s %12s %12s %10s %10s\n' round splash_ms board_ms click_ext_ms minutes_cpu tenths_cpu idle_cpu
results=()
for round in $(seq "$rounds"); do
    home="$work/home$round"
    mkdir -p "$home/config" "$home/data" "$home/cache"
    launched=$EPOCHREALTIME
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        XDG_CACHE_HOME="$home/cache" QT_QPA_PLATFORM=xcb TALLYMAT_TRACE_START=1 \
        "$program" 2>"$work/trace" >/dev/null &
    pid=$!
    splash=$(trace_time splash-shown)
    splash_window=$(visible_window "$pid")
    clicked=$EPOCHREALTIME
    xdotool mousemove --window "$splash_window" 40 40 click 1
    board=$(trace_time board-shown)
    click=$(trace_time click)

    board_window=$(visible_window "$pid")
    xdotool windowmove "$board_window" 0 0 windowsize "$board_window" 1920 1080
    xdotool windowfocus --sync "$board_window"
    sleep 1
    # The home wrestler holds the advantage; the clock starts at 2:00 and shows minutes.
    xdotool key Left s
    sleep 1
    minutes=$(cpu_over "$pid")
    # 50 s typed into the clock stops it; started again it shows tenths.
    xdotool key s period 5 0 Return s
    sleep 1
    tenths=$(cpu_over "$pid")
    xdotool key s
    sleep 1
    idle=$(cpu_over "$pid")

    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    row=("$round" "$(ms_between "$launched" "$splash")" "$(ms_between "$click" "$board")"
         "$(ms_between "$clicked" "$board")" "$minutes" "$tenths" "$idle")
    printf '%-6s %10s %10s %12s %12s %10s %10s\n' "${row[@]}"
    results+=("${row[*]}")
done
printf '%s\n' "${results[@]}" | awk -v n="$rounds" '
    { for (i = 2; i <= 7; ++i) v[i, NR] = $i }
    END {
        printf "%-6s", "median"
        split("10 10 12 12 10 10", w, " ")
        for (i = 2; i <= 7; ++i) {
            for (r = 1; r <= n; ++r) a[r] = v[i, r]
            for (r = 1; r <= n; ++r) for (s = r + 1; s <= n; ++s) if (a[s] < a[r]) { t = a[r]; a[r] = a[s]; a[s] = t }
            m = (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
            printf " %" w[i - 1] "s", m
        }
        printf "\n"
    }'
echo "splash_ms: launch to the splash's first frame; board_ms: the click, as the program received"
echo "it, to the scoreboard's first frame; click_ext_ms: the same from before xdotool clicked;"
echo "*_cpu: CPU seconds of the program over $seconds s; load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
