#!/usr/bin/env bash
# Straightening many pages: --all-formats --deskew against the same run
# without --deskew (its floor: every page read and written anyway) on a TIFF
# of 2,000 one-pixel pages and on one of 100,000, in one hyperfine run each.
# Target: within 5x (plus 2 s) of the run without --deskew; each page's
# picture is read once, so the cost grows with the pages, not their square.
source "$(dirname "$0")/common.sh"
tolvane_install_packages hyperfine python3-pil
bench_build
out=$(mktemp -d "$ROOT/build/bench-out.XXXXXX")
trap 'rm -rf "$out"' EXIT
for pages in 2000 100000; do
    /usr/bin/python3 "$ROOT/tests/support/pictures.py" make "tiff-many-$pages" "$out/many.tif"
    hyperfine -N --warmup 1 --runs "${RUNS:-3}" --export-json "$out/$pages.json" \
        -n plain "$CLI --all-formats -o $out/plain.pdf $out/many.tif" \
        -n deskew "$CLI --all-formats --deskew -o $out/deskew.pdf $out/many.tif"
    echo
    echo "$pages pages: --deskew / without = $(ratio "$out/$pages.json" deskew plain)   (target <= 5, plus 2 s)"
done
