#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run.
# Idempotent: packages that are already there are left alone, and apt is only
# touched when something is missing.
# `setup.sh fuzz` adds clang and its sanitizer and fuzzer runtimes, which only the
# fuzz harnesses need (the game itself builds with g++).
set -euo pipefail

packages=(
  g++ cmake make ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-color-emoji fonts-dejavu-core
)
if [ "${1:-}" = "fuzz" ]; then
  # libclang-rt-dev follows the default clang's version.
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
