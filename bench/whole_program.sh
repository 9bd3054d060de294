#!/usr/bin/env bash
# The whole program against a bare Qt window (bench/bare_window.cpp), in one
# run on a virtual X display with a window manager, as a user would start it:
# launch to the window shown and drawn (median of alternating launches), the
# peak resident memory of the first 3 s, and the CPU time and wake-ups
# (voluntary context switches, all threads) over some seconds at rest, the
# median of alternating rounds; and the program with a journal of 1,000,000
# records against the same with an empty one (JOURNAL_RECORDS names another size).
#
# Usage: bench/whole_program.sh [build folder] [launches of each] [seconds at rest] [rounds at rest]
set -euo pipefail

if [ "${1:-}" = "--on-display" ]; then
    shift
    on_display=1
else
    on_display=0
fi

build=$(realpath "${1:-build}")
launches=${2:-21}
rest=${3:-20}
rounds=${4:-5}

if [ "$on_display" = 0 ]; then
    work=$(mktemp -d)
    # The runtime folder is in memory, as a desktop session's /run/user/UID is.
    runtime=$(mktemp -d -p /dev/shm)
    trap 'rm -rf "$work" "$runtime"' EXIT
    # The program runs from a copy beside its data, so that nothing it
    # writes reaches the build, with a home and runtime folder of its own.
    # Beside it, the same program with a journal of 1,000,000 records, and
    # the first with an empty one, each made once and synced to disk.
    mkdir -p "$work/program" "$work/full" "$work/home"
    chmod 700 "$runtime"
    for copy in program full; do
        cp "$build/parlino" "$work/$copy/"
        cp -r "$build/data" "$work/$copy/"
    done
    "$build/bench/make_journal" "$work/program/data/journal.sqlite" 0
    "$build/bench/make_journal" "$work/full/data/journal.sqlite" "${JOURNAL_RECORDS:-1000000}"
    # A GNOME desktop's icon theme (Adwaita over hicolor), where users run it.
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$runtime" \
        XDG_CURRENT_DESKTOP=GNOME BENCH_PROGRAM="$work/program/parlino" BENCH_FULL="$work/full/parlino" \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --on-display "$build" "$launches" "$rest" "$rounds"
    exit
fi

program=$BENCH_PROGRAM
full=$BENCH_FULL
bare=$build/bench/bare_window
watch=$build/bench/launch_watch

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# The median of one column (1 by default) of numbers.
median() { awk -v c="${1:-1}" '{ print $c }' | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One launch of each first, so that both find their files in the cache.
"$watch" "$bare" >/dev/null 2>&1
"$watch" "$program" >/dev/null 2>&1
"$watch" "$full" >/dev/null 2>&1
: >"$HOME/bare.ms"
: >"$HOME/program.ms"
: >"$HOME/full.ms"
# Prints the milliseconds to the window of one launch and the CPU time its
# threads used until then, which a busy machine sways less; the programs' own
# chatter on standard error is left out.
launch() {
    "$watch" "$1" 2>/dev/null || { echo "$1 showed no window" >&2; exit 1; }
}
for _ in $(seq "$launches"); do
    launch "$bare" >>"$HOME/bare.ms"
    launch "$program" >>"$HOME/program.ms"
    launch "$full" >>"$HOME/full.ms"
done

# Nanoseconds on a CPU and voluntary context switches, summed over the threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }'; }

# Prints: peak memory (kB), CPU (ns) and wake-ups over the rest.
at_rest() {
    "$1" >/dev/null 2>&1 &
    local pid=$!
    sleep 3
    local peak ns0 w0 ns1 w1
    peak=$(awk '/^VmHWM/ { print $2 }' /proc/$pid/status)
    ns0=$(cpu_ns $pid)
    w0=$(wakeups $pid)
    sleep "$rest"
    ns1=$(cpu_ns $pid)
    w1=$(wakeups $pid)
    kill $pid
    wait $pid 2>/dev/null || true
    echo "$peak $((ns1 - ns0)) $((w1 - w0))"
}
# At rest a program uses some 20 ms of CPU in 20 s, and one round sways by a
# quarter with what else the machine runs then.
: >"$HOME/bare.rest"
: >"$HOME/program.rest"
: >"$HOME/full.rest"
for _ in $(seq "$rounds"); do
    at_rest "$bare" >>"$HOME/bare.rest"
    at_rest "$program" >>"$HOME/program.rest"
    at_rest "$full" >>"$HOME/full.rest"
done
bare_peak=$(median 1 <"$HOME/bare.rest")
bare_ns=$(median 2 <"$HOME/bare.rest")
bare_wake=$(median 3 <"$HOME/bare.rest")
prog_peak=$(median 1 <"$HOME/program.rest")
prog_ns=$(median 2 <"$HOME/program.rest")
prog_wake=$(median 3 <"$HOME/program.rest")
full_peak=$(median 1 <"$HOME/full.rest")

awk -v bl="$(median <"$HOME/bare.ms")" -v pl="$(median <"$HOME/program.ms")" \
    -v bc="$(median 2 <"$HOME/bare.ms")" -v pc="$(median 2 <"$HOME/program.ms")" \
    -v bp="$bare_peak" -v pp="$prog_peak" -v bn="$bare_ns" -v pn="$prog_ns" \
    -v fl="$(median <"$HOME/full.ms")" -v fc="$(median 2 <"$HOME/full.ms")" -v fp="$full_peak" \
    -v bw="$bare_wake" -v pw="$prog_wake" -v s="$rest" -v n="$launches" -v r="$rounds" '
function row(name, p, b, unit, goal, ok) {
    printf("%-34s %10.2f %10.2f %-6s %6.2fx   %s\n", name, p, b, unit, b > 0 ? p / b : 0,
           goal == "" ? "(no goal)" : goal (ok ? " met" : " NOT MET"))
}
BEGIN {
    printf("%-34s %10s %10s %-6s %7s   %s\n", "figure", "program", "bare Qt", "", "ratio", "goal")
    row("launch to window shown (median of " n ")", pl, bl, "ms", "<= 1.2x", pl <= 1.2 * bl)
    row("  CPU time until then (median)", pc, bc, "ms", "<= 1.2x", pc <= 1.2 * bc)
    row("peak memory, first 3 s", pp / 1024, bp / 1024, "MB", "<= 1.2x", pp <= 1.2 * bp)
    row("CPU at rest, " s " s (median of " r ")", 100 * pn / 1e9 / s, 100 * bn / 1e9 / s, "%", "<= 1.2x",
        pn <= 1.2 * bn)
    row("wake-ups at rest", pw / s, bw / s, "/s", "<= bare + 1/s", pw / s <= bw / s + 1)
    printf("\n%-34s %10s %10s %-6s %7s   %s\n", "figure", "1,000,000", "empty", "", "ratio", "goal")
    row("launch to window shown (median)", fl, pl, "ms", "<= 1.2x", fl <= 1.2 * pl)
    row("  CPU time until then (median)", fc, pc, "ms", "", 1)
    row("peak memory, first 3 s", fp / 1024, pp / 1024, "MB", "<= 1.2x", fp <= 1.2 * pp)
}'
