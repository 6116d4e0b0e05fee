#!/usr/bin/env bash
# Hexodus: set up a Debian machine, build, and either play or run every test.
#
#   bash scripts/hexodus.sh play     install what is missing, build, start the game (needs a
#                                    display; with --screenshot FILE it renders headless)
#   bash scripts/hexodus.sh test     install what is missing, build, run all tests
#                                    (plain build, then AddressSanitizer + UBSan,
#                                    then a headless smoke run of the game)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-play}"
shift || true
jobs="$(nproc 2>/dev/null || echo 4)"

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
    nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libboost-graph-dev
    fonts-dejavu-core fonts-vlgothic
)

apt_line() { echo "apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $*"; }

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            echo "hexodus: installing ${missing[*]}"
            sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
            return
        fi
        echo "hexodus: missing: ${missing[*]}" >&2
        echo "hexodus: this is not root and there is no sudo. Run as root:" >&2
        echo "  $(apt_line "${missing[@]}")" >&2
        exit 1
    fi
    echo "hexodus: installing ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

configure_and_build() {   # dir, build type, sanitize (ON/OFF), [target]
    # ccache, when the machine has it, makes rebuilds and other checkouts of the tree cheap.
    local launcher=()
    if command -v ccache >/dev/null 2>&1; then
        export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$here" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE="$2" -DHEXODUS_SANITIZE="$3" "${launcher[@]}" >/dev/null
    cmake --build "$1" -j "$jobs" ${4:+--target "$4"}
}

headless_env() {
    export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    export XDG_DATA_HOME="${1}/xdg-data"
}

passed=0
run_tests() {   # build dir: runs ctest, adds its count of passed tests to $passed
    local log="$1/ctest.log"
    ctest --test-dir "$1" -j "$jobs" --output-on-failure 2>&1 | tee "$log"
    local rc=${PIPESTATUS[0]}
    [ "$rc" -eq 0 ] || exit "$rc"
    local n
    n=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)
    passed=$((passed + ${n:-0}))
}

smoke_run() {   # build dir
    local shot="$1/smoke.png"
    rm -f "$shot"
    "$1/hexodus" --screenshot "$shot" --frames 300
    [ -s "$shot" ] || { echo "hexodus: smoke run wrote no screenshot" >&2; exit 1; }
    "$1/hexodus" --check-screenshot "$shot"
}

usage() { echo "usage: bash scripts/hexodus.sh play [game options]|test" >&2; }
case "$mode" in
    play | test) ;;
    *) usage; exit 2 ;;
esac

if [ "$mode" = play ]; then
    wants_screenshot=0
    for a in "$@"; do if [ "$a" = --screenshot ]; then wants_screenshot=1; fi; done
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        if [ "$wants_screenshot" -eq 0 ]; then
            echo "hexodus: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game cannot be played here." >&2
            echo "  Play it on a desktop session, or render a picture headless:" >&2
            echo "  bash scripts/hexodus.sh play --screenshot shot.png --frames 120" >&2
            exit 1
        fi
        export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
    fi
fi

install_missing
case "$mode" in
    play)
        configure_and_build "$here/build/release" Release OFF hexodus
        exec "$here/build/release/hexodus" "$@"
        ;;
    test)
        start=$(date +%s)
        configure_and_build "$here/build/test" RelWithDebInfo OFF
        headless_env "$here/build/test"
        run_tests "$here/build/test"
        smoke_run "$here/build/test"

        configure_and_build "$here/build/asan" Debug ON
        headless_env "$here/build/asan"
        export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
        run_tests "$here/build/asan"
        smoke_run "$here/build/asan"
        echo "hexodus: plain and sanitizer builds green, smoke runs clean, $(( $(date +%s) - start )) s"
        echo "tests: $passed passed, 0 failed"
        ;;
esac
