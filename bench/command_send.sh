#!/usr/bin/env bash
# One 1-part e-mail to a loopback SMTP server (aiosmtpd, keeping nothing),
# start to exit: parlino-send beside Debian's msmtp sending the same mail to
# the same server, alternating, median of 21 runs each.
# Usage: bench/command_send.sh [build folder] [runs]
set -euo pipefail

build=${1:-build}
runs=${2:-21}
here=$(dirname "$0")
work=$(mktemp -d)
out="$work/sink.out"
/usr/bin/python3 "$here/../tests/servers/mail_sink.py" --discard >"$out" &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    [ -s "$out" ] && break
    sleep 0.1
done
port=$(head -1 "$out")

# The command from a folder of its own, so that its history stays out of the build.
mkdir -p "$work/bin" "$work/home/config/Parlino"
cp "$build/parlino-send" "$work/bin/"
cp -r "$build/data" "$work/bin/data"
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Parlino]\r\n"LastPhone"=""\r\n"EMail"="alerts@example.org"\r\n"SMTP"="127.0.0.1:%s"\r\n' \
    "$port" >"$work/home/config/Parlino/settings.reg"
text="disk /srv over 90 percent"
# The mail parlino-send writes, for msmtp to send as it is.
HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" "$work/bin/parlino-send" --dry-run \
    --operator UMC --text "$text" 0501234567 |
    awk '/^DATA\r$/ { on = 1; next } /^\.\r$/ { on = 0 } on' >"$work/mail.eml"

parlino() {
    env -u DBUS_SESSION_BUS_ADDRESS HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
        "$work/bin/parlino-send" --quiet --operator UMC --text "$text" 0501234567
}
msmtp_send() {
    msmtp -C /dev/null --host=127.0.0.1 --port="$port" --auth=off --tls=off \
        --from=alerts@example.org 0501234567@sms.umc.com.ua <"$work/mail.eml"
}
# Milliseconds a command takes, start to exit.
took() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null
    echo "$start $EPOCHREALTIME" | awk '{ printf "%.2f\n", ($2 - $1) * 1000 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

parlino >/dev/null && msmtp_send >/dev/null  # warm the caches alike
: >"$work/p" && : >"$work/m"
for _ in $(seq "$runs"); do
    took parlino >>"$work/p"
    took msmtp_send >>"$work/m"
done
p=$(median <"$work/p")
m=$(median <"$work/m")
echo "one 1-part mail, start to exit, median of $runs alternating runs:"
echo "  parlino-send $p ms"
echo "  msmtp        $m ms"
awk -v p="$p" -v m="$m" 'BEGIN { printf "  ratio %.2f (goal <= 1.2)\n", p / m }'
