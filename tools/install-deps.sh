#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the client need.
# Idempotent: installs only what is missing, refreshing the package lists first
# because a fresh machine has none.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config python3 clang libclang-rt-14-dev
  qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev libqt5webview5-dev
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2
  qml-module-qtquick-layouts qml-module-qttest qtdeclarative5-dev-tools
  qml-module-qtwebview libqt5svg5-dev qttools5-dev-tools
  protobuf-compiler libprotobuf-dev
  libcrypto++-dev zlib1g-dev libboost-dev
  libsfml-dev libopenal-dev libvorbis-dev libflac-dev libogg-dev
  libeasyloggingpp-dev liblzma-dev lzma-dev xz-utils tzdata
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri libx11-dev
  libminizip-dev qml-module-qt-labs-platform
)

# Further packages may be listed one per line in tools/deps/*.list.
for f in "$(dirname "$0")"/deps/*.list; do
  [ -f "$f" ] || continue
  while read -r p _; do
    case "$p" in ''|'#'*) ;; *) PACKAGES+=("$p") ;; esac
  done < "$f"
done

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
