#!/bin/sh
# Runs the window manager tests on a virtual X display of their own, under
# openbox with its default settings; skips where neither can run.
set -eu
tests="$1"
for tool in xvfb-run openbox xprop xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "[  SKIPPED ] $tool is not installed"
        exit 0
    fi
done
if ! xvfb-run -a true >/dev/null 2>&1; then
    echo "[  SKIPPED ] no virtual X server starts here"
    exit 0
fi
config=$(mktemp -d "${TMPDIR:-/tmp}/parlino-openbox-XXXXXX")
trap 'rm -rf "$config"' EXIT
export PARLINO_TEST_PLATFORM=xcb OPENBOX_CONFIG="$config"
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    XDG_CONFIG_HOME="$OPENBOX_CONFIG" openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 $wm 2>/dev/null; then
            echo "[  SKIPPED ] openbox did not start"
            exit 0
        fi
        sleep 0.1
    done
    rc=0
    "$0" --gtest_filter="WindowManager.*" || rc=$?
    kill $wm
    exit $rc' "$tests"
