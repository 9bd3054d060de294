#!/usr/bin/env bash
# Installs what building, running and testing Parlino needs, from Debian's
# packages. Idempotent: apt-get runs only when something is missing.
# "setup.sh deb" adds what building the Debian package needs, "setup.sh
# bench" what the benchmarks need, "setup.sh screenshots" what taking the
# screenshots needs.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-qpa-plugins qt6-serialport-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgl-dev libxkbcommon-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsodium-dev qtkeychain-qt6-dev libfontconfig-dev libsqlite3-dev
  fonts-dejavu-core fonts-liberation
  xvfb xauth
  openbox x11-utils xdotool
  tinyproxy-bin man-db
  dbus gnome-keyring libsecret-tools
  at-spi2-core python3-pyatspi
  python3-aiosmtpd openssl
  python3-gammu
  nlohmann-json3-dev
  libglib2.0-dev gsettings-desktop-schemas
  g++-mingw-w64-x86-64-posix
)
# The benchmarks measure the program as users run it, with a desktop's icon
# themes and a window manager, and profile it; the command is timed beside msmtp and curl.
if [ "${1:-}" = bench ]; then
  packages+=(adwaita-icon-theme hicolor-icon-theme linux-perf valgrind msmtp curl)
fi
# scripts/screenshots.sh takes its pictures with xwd and ImageMagick.
if [ "${1:-}" = screenshots ]; then
  packages+=(x11-apps imagemagick)
fi
if [ "${1:-}" = deb ]; then
  packages+=(dpkg-dev file desktop-file-utils appstream lintian)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
