#!/bin/sh
# Reads the program's windows as a screen reader does: the program runs under
# Xvfb in a D-Bus session of its own with the accessibility bus, from a copy of
# the build tree's program and data in a throw-away home.
# accessibility_tree.sh PROGRAM [SCRIPT], the script tree.py
# unless another of this folder is named.
set -eu
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
script="$here/${2:-tree.py}"
home=$(mktemp -d "${TMPDIR:-/tmp}/parlino-a11y-XXXXXX")
trap 'rm -rf "$home"' EXIT
chmod 700 "$home"
mkdir -p "$home/app" "$home/config/Parlino"
cp "$program" "$home/app/"
cp -r "$(dirname "$program")/data" "$home/app/"
# The e-mail gate, its server refusing at once: a send writes its progress,
# then fails, and "Проверить" fails alike.
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Parlino]\r\n"LastPhone"="0501234567"\r\n"Gate"=dword:00000000\r\n"Provide"="UMC"\r\n"SMTP"="127.0.0.1:9"\r\n"Email"="ivan@example.org"\r\n' \
    >"$home/config/Parlino/settings.reg"
# The scripts' shared module is imported without a cache left in the source tree.
export PYTHONDONTWRITEBYTECODE=1
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home" \
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# The names below are the Russian ones: a Russian desktop.
export LANGUAGE=ru
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY
# Skipped only where the accessibility bus cannot be started in the session;
# Debian's own Python is the one the pyatspi package is built for.
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- sh -c '
    if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
        echo "[  SKIPPED ] the accessibility bus did not start"
        exit 0
    fi
    exec /usr/bin/python3 "$0" "$1"' "$script" "$home/app/parlino"
