#!/usr/bin/env bash
# One entry point for set-up, building, playing and testing.
#   scripts/build.sh play      install missing packages, build, generate assets, start the game
#   scripts/build.sh test      install missing packages, build, generate assets, run every test
#   scripts/build.sh sanitize  the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
#   scripts/build.sh fuzz [S]  the libFuzzer targets in fuzz/ (clang, ASan + UBSan), each run for S
#                              seconds (default 60) from a seed corpus taken from the generated assets
#   scripts/build.sh analyse   clang-tidy with the checks in .clang-tidy over our own code; fails on any finding
# ZQ_WERROR=ON in the environment makes every build it configures treat warnings as errors (CI).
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
  cmake -S . -B "$dir" -G Ninja -DZQ_WERROR="${ZQ_WERROR:-OFF}" "$@"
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
    # intercept_tls_get_addr=0: the sanitizer's own tracking of dynamic thread-local blocks misreads
    # the one the software GL's LLVM allocates and its leak check then crashes at exit ("Tracer
    # caught signal 11", "LeakSanitizer has encountered a fatal error") in some process layouts;
    # those blocks stay reachable through the thread's table, so leaks are still found.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --test-dir build-asan --output-on-failure -j "$jobs"
    ;;
  fuzz)
    install_deps
    seconds=${2:-60}
    if [ ! -f assets/.generated ]; then
      configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    CC=clang CXX=clang++ configure_and_build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_FUZZ=ON \
      -DZQ_GENERATE_ASSETS=OFF -DZQ_BUILD_BENCH=OFF
    scripts/fuzz-seeds.sh build-fuzz/corpus
    rm -rf build-fuzz/artifacts build-fuzz/logs
    mkdir -p build-fuzz/artifacts build-fuzz/logs
    # The save and mod targets write small files each run: a memory file system keeps that quick.
    [ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
    targets=$(cd build-fuzz/fuzz && ls fuzz_* | sed 's/^fuzz_//')
    # CI takes the same paths on every run of the same code; by hand each run explores anew.
    seed=0
    [ "${CI:-}" = true ] && seed=1
    # At most four at once, at the lowest priority: the machine is shared.
    printf '%s\n' $targets | xargs -P 4 -I{} sh -c \
      'mkdir -p build-fuzz/artifacts/{} && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       nice -n 19 build-fuzz/fuzz/fuzz_{} -max_total_time='"$seconds"' -seed='"$seed"' -rss_limit_mb=2048 -timeout=10 \
       -artifact_prefix=build-fuzz/artifacts/{}/ build-fuzz/corpus/{} > build-fuzz/logs/{}.log 2>&1' || true
    failed=0
    for t in $targets; do
      runs=$(grep -ao "Done [0-9]* runs" "build-fuzz/logs/$t.log" | grep -o "[0-9]*" || true)
      if [ -n "$runs" ] && ! ls build-fuzz/artifacts/"$t"/* >/dev/null 2>&1; then
        echo "fuzz $t: $runs runs in ${seconds} s, clean"
      else
        echo "fuzz $t: FAILED (see build-fuzz/logs/$t.log and build-fuzz/artifacts/$t/)"
        grep -a -A30 "ERROR\|SUMMARY" "build-fuzz/logs/$t.log" | head -60 || true
        failed=1
      fi
    done
    exit $failed
    ;;
  analyse)
    install_deps
    # Configured with clang but not built: clang-tidy reads the exported compile commands, those of
    # the fuzz build for the fuzz targets. The file pattern keeps the build's own files out.
    CC=clang CXX=clang++ cmake -S . -B build-tidy -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZQ_GENERATE_ASSETS=OFF > /dev/null
    CC=clang CXX=clang++ cmake -S . -B build-tidy-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_FUZZ=ON \
      -DZQ_GENERATE_ASSETS=OFF -DZQ_BUILD_BENCH=OFF > /dev/null
    failed=0
    nice run-clang-tidy -quiet -j "$jobs" -p build-tidy "^$root/(engine|source|tools|tests|bench)/" || failed=1
    nice run-clang-tidy -quiet -j "$jobs" -p build-tidy-fuzz "^$root/fuzz/" || failed=1
    [ $failed -eq 0 ] && echo "analyse: no findings"
    exit $failed
    ;;
  *)
    echo "usage: scripts/build.sh play|test|sanitize|fuzz [seconds]|analyse" >&2
    exit 2
    ;;
esac
