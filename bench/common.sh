# Sourced by the benchmark scripts: builds the release tools and the corpus.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TOLVANE_LOG="$ROOT/build/setup.log"
source "$ROOT/scripts/deps.sh"
BUILD="$ROOT/build/bench"
CORPUS="$ROOT/bench/corpus"

bench_build() {
    tolvane_install_packages libbenchmark-dev
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVANE_BUILD_UI=OFF \
        -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=ON >/dev/null
    cmake --build "$BUILD" -j2 | tail -n 1
    CLI="$BUILD/cli/tolvane-cli"
}

# bench_corpus NAME COUNT WIDTH HEIGHT: a folder of photo-like JPEGs, made once.
bench_corpus() {
    local dir="$CORPUS/$1"
    if [ ! -f "$dir/.complete" ]; then
        rm -rf "$dir" && mkdir -p "$dir"
        echo "making corpus $1: $2 JPEGs of $3x$4 ..." >&2
        "$BUILD/bench/make_corpus" "$dir" "$2" "$3" "$4" 90
        touch "$dir/.complete"
    fi
    echo "$dir"
}

# Peak resident memory of a command, in MiB.
peak_mib() {
    /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -n 1 | awk '{ printf "%.1f", $1 / 1024 }'
}

# ratio JSON NAME_A NAME_B: mean time of command A divided by that of B.
ratio() {
    python3 - "$@" <<'PY'
import json, sys
data = {r["command"]: r["mean"] for r in json.load(open(sys.argv[1]))["results"]}
a, b = sys.argv[2], sys.argv[3]
print(f"{data[a] / data[b]:.3f}")
PY
}
