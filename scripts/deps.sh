#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, if any is missing.
# Sourced by scripts/play and scripts/test.
set -euo pipefail

VANTORA_PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev rapidjson-dev fonts-ipafont-gothic
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick
)

vantora_install_deps() {
  local missing=()
  for p in "${VANTORA_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [[ $(id -u) -ne 0 ]]; then
    sudo="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds into build/ (or $VANTORA_BUILD_DIR); only
# $VANTORA_BUILD_TARGET when that is set.
vantora_build() {
  local root build jobs
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  build="${VANTORA_BUILD_DIR:-$root/build}"
  jobs="$(nproc 2>/dev/null || echo 4)"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${VANTORA_BUILD_TYPE:-RelWithDebInfo}" "$@"
  if [[ -n "${VANTORA_BUILD_TARGET:-}" ]]; then
    cmake --build "$build" -j "$jobs" --target "$VANTORA_BUILD_TARGET"
  else
    cmake --build "$build" -j "$jobs"
  fi
}
