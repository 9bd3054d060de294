#!/usr/bin/env bash
# CPU use of the idle program: build/parlino on a virtual X display, main
# window shown, About box hidden (its flame ticks every 20 ms all the while).
# Reads the CPU time of all the program's threads from /proc.
# Usage: bench/idle_cpu.sh [seconds] [program]
set -euo pipefail

seconds=${1:-30}
program=$(realpath "${2:-build/parlino}")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

HOME="$home" XDG_CONFIG_HOME="$home/.config" RUN_SECONDS="$seconds" PROGRAM="$program" \
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    # Nanoseconds on a CPU of the user-interface thread, where the flame
    # ticks (schedstat), and the user + system clock ticks of the whole
    # process, threads that ended included (stat).
    cpu_ns() { awk "{ print \$1 }" /proc/$1/schedstat; }
    cpu_ticks() { awk "{ print \$14 + \$15 }" /proc/$1/stat; }
    "$PROGRAM" 2>/dev/null &
    pid=$!
    sleep 3  # start-up is not idle
    ns0=$(cpu_ns $pid); t0=$(cpu_ticks $pid)
    sleep "$RUN_SECONDS"
    ns1=$(cpu_ns $pid); t1=$(cpu_ticks $pid)
    kill $pid
    wait $pid 2>/dev/null || true
    awk -v ns=$((ns1 - ns0)) -v t=$((t1 - t0)) -v hz=$(getconf CLK_TCK) -v s="$RUN_SECONDS" \
        "BEGIN { printf(\"user-interface thread: %.1f ms of CPU in %d s, %.3f %% of one core; whole process: %.2f %%\\n\",
                        ns / 1e6, s, 100 * ns / 1e9 / s, 100 * t / hz / s) }"
'
