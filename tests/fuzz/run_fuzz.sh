#!/bin/sh
# Builds the fuzz targets with clang in a build folder of their own, then runs
# one for a bounded time over a corpus kept in that folder.
# Usage: run_fuzz.sh SOURCE_DIR BUILD_DIR TARGET SECONDS SEED...
set -eu
src=$1 build=$2 target=$3 seconds=$4
shift 4
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DPARLINO_FUZZ=ON >/dev/null
cmake --build "$build" -j 2 --target "$target"
mkdir -p "$build/corpus/$target"
cp "$@" "$build/corpus/$target/"
# A book one contact too full, so the runs reach the largest files early.
for i in $(seq 100); do printf '\001a'; head -c 121 /dev/zero; done >"$build/corpus/$target/full"
cd "$build"
exec "./tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16000 \
    -artifact_prefix="$build/" \
    -print_final_stats=1 "corpus/$target"
