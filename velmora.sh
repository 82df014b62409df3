#!/usr/bin/env bash
# Builds Velmora on a Debian 12 machine, installing what is missing first.
#   ./velmora.sh start [ARGS...]   build and start the program
#   ./velmora.sh test              build and run every test
#   ./velmora.sh bench             build and run the benchmarks
#   ./velmora.sh fuzz [SECONDS]    build the fuzz targets with clang and run each on its committed corpus
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          libpng-dev zlib1g-dev fonts-dejavu-core xvfb xauth xdotool qt6-svg-dev poppler-utils
          libdxflib-dev python3-ezdxf)

# The fuzz targets: Debian 12's clang with its libFuzzer and sanitizer run-times.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
    cmake --build build -j"$(nproc)"
}

case "${1:-}" in
start)
    shift
    install_missing
    build
    if [ -x build/velmora ]; then
        exec build/velmora "$@"
    else
        exec build/velmora-cli info "home/DWGS/Sample House.BMS"
    fi
    ;;
test)
    install_missing
    build
    cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j"$(nproc)"
    ;;
fuzz)
    install_missing "${FUZZ_PACKAGES[@]}"
    seconds=${2:-60}
    cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DVELMORA_BUILD_FUZZ=ON -DVELMORA_BUILD_GUI=OFF -DVELMORA_BUILD_BENCH=OFF >/dev/null
    # Every target with its committed corpus (and dictionary); the time is shared between them.
    targets=(drawing_reader_fuzz:corpus:drawing.dict settings_reader_fuzz:settings-corpus:
             session_script_fuzz:script-corpus: item_reader_fuzz:item-corpus:drawing.dict)
    each=$(( seconds / ${#targets[@]} ))
    [ "$each" -lt 10 ] && each=10
    cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]%%:*}"
    for entry in "${targets[@]}"; do
        IFS=: read -r target corpus dict <<<"$entry"
        # New inputs go to a scratch folder; the committed corpus is only read.
        work=build-fuzz/corpus-work/$target
        rm -rf "$work" && mkdir -p "$work"
        echo "== $target on fuzz/$corpus for $each s"
        build-fuzz/fuzz/"$target" "$work" fuzz/"$corpus" ${dict:+-dict=fuzz/$dict} \
            -max_total_time="$each" -print_final_stats=1
    done
    ;;
bench)
    install_missing
    build
    exec build/bench/velmora_bench "${@:2}"
    ;;
*)
    echo "usage: $0 start|test|bench|fuzz" >&2
    exit 2
    ;;
esac
