#!/bin/sh
# Builds the fuzz targets with clang in a build folder of their own.
# Usage: build_fuzz.sh SOURCE_DIR BUILD_DIR
set -eu
cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DPARLINO_FUZZ=ON >/dev/null
cmake --build "$2" -j 2
