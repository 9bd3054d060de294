#!/bin/sh
# Runs one fuzz target built by build_fuzz.sh for a bounded time over a corpus
# kept in its build folder, started from the seeds given: files, or folders of them.
# Usage: run_fuzz.sh BUILD_DIR TARGET SECONDS SEED...
set -eu
build=$1 target=$2 seconds=$3
shift 3
mkdir -p "$build/corpus/$target"
for seed in "$@"; do
    if [ -d "$seed" ]; then cp "$seed"/* "$build/corpus/$target/"; else cp "$seed" "$build/corpus/$target/"; fi
done
cd "$build"
exec "./tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16000 \
    -artifact_prefix="$build/$target-" \
    -print_final_stats=1 "corpus/$target"
