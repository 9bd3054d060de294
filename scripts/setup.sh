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

# The tests start Kannel's boxes of their own; the packages' maintainer
# scripts would start the system's service, which nothing here needs.
services=(kannel kannel-extras)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
missing_services=()
for p in "${services[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing_services+=("$p")
done

if [ ${#missing[@]} -gt 0 ] || [ ${#missing_services[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update
fi
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
if [ ${#missing_services[@]} -gt 0 ]; then
  # invoke-rc.d starts no service while policy-rc.d answers 101. One already
  # there is set aside and put back afterwards, also when the install fails.
  policy=/usr/sbin/policy-rc.d
  saved="$policy.parlino-saved"
  restore_policy() {
    $sudo rm -f "$policy"
    if [ -e "$saved" ]; then $sudo mv "$saved" "$policy"; fi
  }
  if [ -e "$policy" ]; then $sudo mv "$policy" "$saved"; fi
  trap restore_policy EXIT
  printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" >/dev/null
  $sudo chmod 755 "$policy"
  $sudo apt-get install -y --no-install-recommends "${missing_services[@]}"
  restore_policy
  trap - EXIT
  # Nor at the next boot: the tests start boxes of their own.
  if [[ " ${missing_services[*]} " == *" kannel "* ]]; then
    $sudo update-rc.d kannel disable >/dev/null 2>&1 || true
  fi
fi
