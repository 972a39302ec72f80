#!/usr/bin/env bash
# Installs the Debian packages that are missing, and only those: what the program needs, and with
# "tests" also the test tools (clang and the fuzzing runtime, poppler, the benchmark library).
set -euo pipefail
packages=(cmake g++ make pkg-config
          qt6-base-dev qt6-multimedia-dev
          qt6-translations-l10n  # qtbase_it: Qt's print and file dialogs in Italian
          gstreamer1.0-plugins-base gstreamer1.0-plugins-good  # the schedule's mp3 notice, through Qt's media backend
          fonts-liberation fonts-dejavu-core fonts-wine)
if [ "${1:-}" = "tests" ]; then
  packages+=(clang libclang-rt-14-dev poppler-utils libbenchmark-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
