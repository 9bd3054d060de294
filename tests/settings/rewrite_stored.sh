#!/bin/bash
# Writes the stored cases' NN.written.reg anew from the program as built in
# BUILD (default build/), for a change of the stored values that is meant,
# and shows what changed. Review the difference before committing it.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
cmake --build "$build" --target parlino_form_tests
PARLINO_REWRITE_STORED=1 QT_QPA_PLATFORM=offscreen \
    "$build/tests/parlino_form_tests" --gtest_filter='StoredFiles.*' >/dev/null 2>&1 ||
    { echo "The stored cases could not be written; run StoredFiles.* to see why." >&2; exit 1; }
if git diff --quiet -- tests/settings/data/stored; then
    echo "The stored cases are written back as before."
else
    git status --short -- tests/settings/data/stored
    git diff -- tests/settings/data/stored
fi
