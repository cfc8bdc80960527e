#!/usr/bin/env bash
# One entry point for set-up, building, playing and testing.
#   scripts/build.sh play      install missing packages, build, generate assets, start the game
#   scripts/build.sh test      install missing packages, build, generate assets, run every test
#   scripts/build.sh sanitize  the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mode=${1:-play}

install_deps() {
  local missing=()
  while read -r pkg; do
    [ -z "$pkg" ] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done < scripts/deps.txt
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

configure_and_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}

jobs=$(nproc)
case "$mode" in
  play)
    install_deps
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    exec ./build/Zemtor-Quillop
    ;;
  test)
    install_deps
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
  sanitize)
    install_deps
    # The asset tree is plain data: the sanitizer build reuses the one the normal build writes.
    if [ ! -f assets/.generated ]; then
      configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    configure_and_build build-asan -DCMAKE_BUILD_TYPE=Debug -DZQ_SANITIZE=ON -DZQ_GENERATE_ASSETS=OFF -DZQ_BUILD_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --test-dir build-asan --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: scripts/build.sh play|test|sanitize" >&2
    exit 2
    ;;
esac
