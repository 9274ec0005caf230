#!/usr/bin/env bash
# Scanned paper: twenty 300 dpi A4 colour scans of text (bench/make_scans.py:
# tinted, shaded paper, skewed 0.5 to 3 degrees, some stored sideways or
# upside down, noise and a red stamp) through
#   tolvane-cli --scan bw --deskew --auto-orient --ocr eng
# beside ocrmypdf --deskew --rotate-pages -O3 on an image-only PDF of the same
# pages, in one run: size and time of both, and the word recall of each text
# layer against the words put on the pages. Then --scan bw alone: its share
# of the scans' bytes, and the text Tesseract reads back from its drawn pages.
# Goals: smaller than ocrmypdf's output, at most a third of its time, recall
# at least ocrmypdf's; --scan bw at most 8% of the scans' bytes.
# Then the mixed pages (make_scans.py OUTDIR mixed: faint print, a colour map,
# a slide, a halftone newspaper page, thin pen, dense and sparse pages stored
# turned, a fax) through --scan auto --deskew --auto-orient --ocr eng beside
# the same ocrmypdf, page by page (bench/scan_pages.py): what each became,
# whether it stands upright as drawn, the recall of each text layer, and
# what Tesseract still reads on the pages made black and white.
# TOLVANE_CLI=PATH measures a tolvane-cli built elsewhere (an earlier commit)
# in place of this tree's.
source "$(dirname "$0")/common.sh"
tolvane_install_packages hyperfine tesseract-ocr tesseract-ocr-osd ocrmypdf pngquant \
    poppler-utils mupdf-tools python3-pil fonts-dejavu-core imagemagick
bench_build
CLI="${TOLVANE_CLI:-$CLI}"
scans="$CORPUS/scans300"
if [ ! -f "$scans/.complete" ]; then
    rm -rf "$scans" && mkdir -p "$scans"
    echo "making twenty 300 dpi A4 scans ..." >&2
    /usr/bin/python3 "$ROOT/bench/make_scans.py" "$scans" 20 300
    touch "$scans/.complete"
fi
out=$(mktemp -d "$ROOT/build/bench-out.XXXXXX")
trap 'rm -rf "$out"' EXIT
files=("$scans"/scan*.jpg)
# ocrmypdf reads a PDF: the scans as they are, one per page at 300 dpi.
"$CLI" --dpi auto -o "$out/images.pdf" "${files[@]}"

hyperfine --runs "${RUNS:-2}" --export-json "$out/scans.json" \
    -n tolvane "$CLI --scan bw --deskew --auto-orient --ocr eng --dpi auto -o $out/tolvane.pdf ${files[*]}" \
    -n ocrmypdf "ocrmypdf -q -l eng --deskew --rotate-pages -O3 --output-type pdf $out/images.pdf $out/ocrmypdf.pdf"
"$CLI" --scan bw --dpi auto -o "$out/bw.pdf" "${files[@]}"

# Word recall: the share of the words put on the pages that a text gives
# back (each word counted as often as it was put there).
words_in() {
    python3 -c '
import collections, re, sys
truth = collections.Counter(open(sys.argv[1]).read().split())
found = collections.Counter(re.findall(r"[a-z]+", open(sys.argv[2]).read().lower()))
print(f"{sum(min(n, found[w]) for w, n in truth.items()) / sum(truth.values()):.3f}")' "$scans/words.txt" "$1"
}
recall() {
    pdftotext "$1" "$1.txt" && words_in "$1.txt"
}
# What Tesseract reads back from the drawn black-and-white pages.
mutool draw -q -r 300 -o "$out/drawn-%02d.png" "$out/bw.pdf"
for p in "$out"/drawn-*.png; do OMP_THREAD_LIMIT=1 tesseract "$p" - --psm 1 2>/dev/null; done >"$out/read.txt"
# The same read from the colour scans themselves: what the bilevel pages
# are measured against.
for p in "${files[@]}"; do OMP_THREAD_LIMIT=1 tesseract "$p" - --psm 1 2>/dev/null; done >"$out/read-scans.txt"
readback=$(words_in "$out/read.txt")
readscans=$(words_in "$out/read-scans.txt")

size() { stat -c %s "$1"; }
scanned=$(cat "${files[@]}" | wc -c)
echo
echo "time: ocrmypdf / tolvane            = $(ratio "$out/scans.json" ocrmypdf tolvane)   (target >= 3)"
echo "size: tolvane $(size "$out/tolvane.pdf") bytes, ocrmypdf $(size "$out/ocrmypdf.pdf") bytes   (target: smaller)"
echo "recall: tolvane $(recall "$out/tolvane.pdf"), ocrmypdf $(recall "$out/ocrmypdf.pdf")   (target: at least ocrmypdf's)"
echo "--scan bw: $(python3 -c "print(f'{$(size "$out/bw.pdf") / $scanned * 100:.1f}')")% of the scans' $scanned bytes   (target <= 8%)"
echo "read back by Tesseract: recall $readback from the drawn --scan bw pages, $readscans from the scans themselves"
# Residual skew: pages whose text still stands more than 0.3 degrees turned
# as drawn, by ImageMagick's measure.
crooked() {
    /usr/bin/python3 "$ROOT/bench/scan_pages.py" skews "$1" "$out" | awk '$1 > 0.3 { n++ } END { print n + 0 }'
}
echo "crooked (> 0.3 degrees as drawn): tolvane $(crooked "$out/tolvane.pdf") of ${#files[@]} pages, ocrmypdf $(crooked "$out/ocrmypdf.pdf")"

# The mixed pages, page by page.
mixed="$CORPUS/mixed"
if [ ! -f "$mixed/.complete" ]; then
    rm -rf "$mixed" && mkdir -p "$mixed"
    /usr/bin/python3 "$ROOT/bench/make_scans.py" "$mixed" mixed
    touch "$mixed/.complete"
fi
pages=()
while IFS=$'\t' read -r path _; do pages+=("$path"); done <"$mixed/kinds.tsv"
"$CLI" --dpi auto --all-formats -o "$out/mixed-images.pdf" "${pages[@]}"
hyperfine --runs 1 --export-json "$out/mixed.json" \
    -n tolvane "$CLI --all-formats --scan auto --deskew --auto-orient --ocr eng -o $out/mixed.pdf ${pages[*]}" \
    -n ocrmypdf "ocrmypdf -q -l eng --deskew --rotate-pages --rotate-pages-threshold 8 -O3 --output-type pdf $out/mixed-images.pdf $out/mixed-ocrmypdf.pdf"
echo
echo "mixed pages: time ocrmypdf / tolvane = $(ratio "$out/mixed.json" ocrmypdf tolvane); size: tolvane $(size "$out/mixed.pdf") bytes, ocrmypdf $(size "$out/mixed-ocrmypdf.pdf") bytes, the pictures $(cat "${pages[@]}" | wc -c) bytes"
/usr/bin/python3 "$ROOT/bench/scan_pages.py" "$mixed/kinds.tsv" "$out/mixed.pdf" "$out/mixed-ocrmypdf.pdf" "$out"
