#!/usr/bin/env bash
# parlino-send beside curl doing the same work, start to exit, for each gate:
# one e-mail to the loopback mail sink (aiosmtpd, keeping nothing), the
# phone's JSON post to the phone stand-in of the tests, and a form gate's post
# to a sink that takes any (bench/form_sink.py). Alternating, median of 21
# runs each of the wall time and of the CPU time (user and system).
# Usage: bench/command_curl.sh [build folder] [runs]
set -euo pipefail

build=${1:-build}
runs=${2:-21}
here=$(dirname "$0")
work=$(mktemp -d)
servers=()
trap 'kill "${servers[@]}" 2>/dev/null; rm -rf "$work"' EXIT

# Starts a server that prints its port first; sets port.
start() {
    local out="$work/$1.out"
    shift
    "$@" >"$out" &
    servers+=($!)
    for _ in $(seq 50); do
        [ -s "$out" ] && break
        sleep 0.1
    done
    port=$(head -1 "$out")
}
start mail /usr/bin/python3 "$here/../tests/servers/mail_sink.py" --discard
mail=$port
mkdir -p "$work/posts"
start phone /usr/bin/python3 "$here/../tests/servers/phone_server.py" "$work/posts" --password ""
phone=$port
start form /usr/bin/python3 "$here/form_sink.py"
form=$port

# The command from a folder of its own, so that its history stays out of the build.
mkdir -p "$work/bin" "$work/home/config/Parlino"
cp "$build/parlino-send" "$work/bin/"
cp -r "$build/data" "$work/bin/data"
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Parlino]\r\n"LastPhone"=""\r\n"EMail"="alerts@example.org"\r\n"SMTP"="127.0.0.1:%s"\r\n"OrbisHost"="127.0.0.1:%s"\r\n"PhoneUrl"="http://127.0.0.1:%s"\r\n' \
    "$mail" "$form" "$phone" >"$work/home/config/Parlino/settings.reg"
text="disk /srv over 90 percent"
parlino() {
    env -u DBUS_SESSION_BUS_ADDRESS HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
        "$work/bin/parlino-send" --quiet "$@"
}
# What parlino-send writes, for curl to send as it is.
parlino --dry-run --gate email --operator UMC --text "$text" 0501234567 |
    awk '/^DATA\r$/ { on = 1; next } /^\.\r$/ { on = 0 } on' >"$work/mail.eml"
# The body of a post: the line after the blank one that ends its header.
body() { awk '/^\r?$/ { getline; print; exit }' | tr -d '\r\n'; }
parlino --dry-run --gate phone --text "$text" +380501234567 | body >"$work/phone.json"
parlino --dry-run --gate orbis --text "$text" 0501234567 | body >"$work/form.txt"

email_parlino() { parlino --gate email --operator UMC --text "$text" 0501234567; }
email_curl() {
    curl -sS --url "smtp://127.0.0.1:$mail" --mail-from alerts@example.org \
        --mail-rcpt 0501234567@sms.umc.com.ua -T "$work/mail.eml"
}
phone_parlino() { parlino --gate phone --text "$text" +380501234567; }
phone_curl() {
    curl -sS -u sms: -H 'Content-Type: application/json' --data-binary @"$work/phone.json" \
        "http://127.0.0.1:$phone/message"
}
form_parlino() { parlino --gate orbis --text "$text" 0501234567; }
form_curl() {
    curl -sS -H 'Content-Type: application/x-www-form-urlencoded' \
        --data-binary @"$work/form.txt" "http://127.0.0.1:$form/cgi-bin/sms/sms.pl"
}

# One line: wall, CPU (user + system) milliseconds of a command, start to exit.
took() {
    local TIMEFORMAT='%3R %3U %3S'
    { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.2f %.2f\n", $1 * 1000, ($2 + $3) * 1000 }'
}
median() { awk -v c="$1" '{ print $c }' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "start to exit, median of $runs alternating runs (wall ms, CPU ms):"
for gate in email phone form; do
    "${gate}_parlino" >/dev/null 2>&1 && "${gate}_curl" >/dev/null 2>&1 # warm the caches alike
    : >"$work/p" && : >"$work/c"
    for _ in $(seq "$runs"); do
        took "${gate}_parlino" >>"$work/p"
        took "${gate}_curl" >>"$work/c"
    done
    awk -v g="$gate" -v pw="$(median 1 <"$work/p")" -v pc="$(median 2 <"$work/p")" \
        -v cw="$(median 1 <"$work/c")" -v cc="$(median 2 <"$work/c")" 'BEGIN {
        printf "  %-6s parlino-send %7.2f %7.2f   curl %7.2f %7.2f   ratio %.2f %.2f (goal <= 1.2)\n",
               g, pw, pc, cw, cc, pw / cw, pc / cc }'
done
