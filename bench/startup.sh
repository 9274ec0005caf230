#!/usr/bin/env bash
# Start-up: tolvane-cli --version against cat /dev/null (the floor: a program
# that starts and ends), in one hyperfine run; and how many shared libraries
# the program maps. Target: within 4x of cat. Text recognition's libraries
# are opened only by runs that ask for text, so they do not count here.
source "$(dirname "$0")/common.sh"
tolvane_install_packages hyperfine
bench_build
out=$(mktemp -d "$ROOT/build/bench-out.XXXXXX")
trap 'rm -rf "$out"' EXIT
hyperfine -N --warmup 20 --runs "${RUNS:-300}" --export-json "$out/start.json" \
    -n cat "cat /dev/null" \
    -n tolvane "$CLI --version"
echo
echo "tolvane --version / cat /dev/null = $(ratio "$out/start.json" tolvane cat)   (target <= 4)"
echo "shared libraries mapped: $(ldd "$CLI" | grep -c '=>') ($(ldd "$CLI" | grep -c 'tesseract') of Tesseract)"
