#!/usr/bin/env bash
# 100 parts to a loopback SMTP server (aiosmtpd, keeping nothing) over one
# connection: Parlino's client beside Python's smtplib, three rounds each,
# against the same server in the same run.
# Usage: bench/smtp_send.sh [build folder] [parts]
set -euo pipefail

build=${1:-build}
parts=${2:-100}
here=$(dirname "$0")
out=$(mktemp)
/usr/bin/python3 "$here/../tests/servers/mail_sink.py" --discard >"$out" &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$out"' EXIT
for _ in $(seq 50); do
    [ -s "$out" ] && break
    sleep 0.1
done
address="127.0.0.1:$(head -1 "$out")"
for round in 1 2 3; do
    echo "round $round"
    "$build/bench/parlino_smtp_timing" "$address" "$parts"
    /usr/bin/python3 "$here/smtplib_send.py" "$address" "$parts"
done
