#!/usr/bin/env bash
# The preview's speed: click to painted preview in the real window, median
# over 20 photo-like 12-megapixel JPEGs, beside a whole-picture decode of the
# same files. Target: median below 50 ms.
source "$(dirname "$0")/common.sh"
BUILD="$ROOT/build/bench-ui"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVANE_BUILD_TESTS=OFF \
    -DTOLVANE_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD" -j2 --target preview_bench make_corpus | tail -n 1
corpus=$(bench_corpus photos12mp 40 4000 3000)
QT_QPA_PLATFORM=offscreen "$BUILD/bench/preview_bench" "$corpus"
