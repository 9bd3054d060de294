#!/bin/sh
# Runs the ModemManager tests on a private bus given to them as the system
# bus, where they start a stand-in ModemManager of their own.
set -eu
tests="$1"
if ! command -v dbus-run-session >/dev/null; then
    echo "[  SKIPPED ] dbus-run-session is not installed"
    exit 0
fi
dbus-run-session -- sh -c '
    export DBUS_SYSTEM_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" PARLINO_MODEM_MANAGER_SESSION=1
    exec "$0" --gtest_filter="ModemManager.*"' "$tests"
