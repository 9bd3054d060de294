#!/bin/sh
# Runs the keychain tests against a GNOME Keyring of their own, in a private
# D-Bus session and a throw-away home, so the user's keyring is never touched.
set -eu
tests="$1"
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
    echo "[  SKIPPED ] dbus-run-session or gnome-keyring-daemon is not installed"
    exit 0
fi
home=$(mktemp -d "${TMPDIR:-/tmp}/parlino-keyring-XXXXXX")
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen
dbus-run-session -- sh -c '
    if echo -n pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null; then
        export PARLINO_KEYCHAIN_SESSION=1
    else
        export PARLINO_KEYCHAIN_SESSION=unavailable
    fi
    rc=0
    "$0" --gtest_filter="Keychain.*" || rc=$?
    # The daemon outlives the session bus; end the one this session started.
    pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets 2>/dev/null |
        sed -n "s/.*uint32 //p")
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit $rc' "$tests"
