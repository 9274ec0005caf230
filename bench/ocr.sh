#!/usr/bin/env bash
# Searchable PDFs: tolvane-cli --ocr eng on ten 300-dpi A4 pages of text,
# against the tesseract command run on the same pictures one after another
# (the floor: one core, the same recogniser) and against ocrmypdf on an
# image-only PDF of them (the peer). Then what --verify adds to an
# "Original size" run of the 40-photo corpus.
# Targets: at most 0.7x the floor, at least 2x faster than ocrmypdf; --verify
# at most 1.1x.
source "$(dirname "$0")/common.sh"
tolvane_install_packages hyperfine tesseract-ocr ocrmypdf imagemagick fonts-dejavu-core
bench_build
pages="$CORPUS/a4text"
if [ ! -f "$pages/.complete" ]; then
    rm -rf "$pages" && mkdir -p "$pages"
    echo "making ten A4 pages of text at 300 dpi ..." >&2
    words=(invoice amount paid total order number delivery address customer account balance
        payment reference date receipt quantity price discount shipping service)
    for p in $(seq 1 10); do
        text=""
        for line in $(seq 1 45); do
            sentence=""
            for w in $(seq 1 9); do sentence+="${words[$(((p * 31 + line * 7 + w * 13) % ${#words[@]}))]} "; done
            text+="$line. ${sentence}$((p * 1000 + line))\n"
        done
        convert -size 2480x3508 xc:white -depth 8 -fill black -font DejaVu-Serif -pointsize 40 \
            -annotate +200+250 "$(printf "$text")" -type TrueColor -quality 85 -density 300 \
            -units PixelsPerInch "$pages/page$(printf %02d "$p").jpg"
    done
    touch "$pages/.complete"
fi
out=$(mktemp -d "$ROOT/build/bench-out.XXXXXX")
trap 'rm -rf "$out"' EXIT
files=("$pages"/page*.jpg)
"$CLI" -o "$out/images.pdf" "${files[@]}"

# One core: tesseract's own threads held to one.
floor="for f in ${files[*]}; do OMP_THREAD_LIMIT=1 tesseract \$f $out/t_\$(basename \$f .jpg) -l eng pdf 2>/dev/null; done"
hyperfine --runs "${RUNS:-3}" --export-json "$out/ocr.json" \
    -n tesseract "$floor" \
    -n tolvane "$CLI --ocr eng -o $out/tolvane.pdf ${files[*]}" \
    -n ocrmypdf "ocrmypdf -q -l eng --output-type pdf $out/images.pdf $out/ocrmypdf.pdf"

photos=$(bench_corpus photos12mp 40 4000 3000)
hyperfine --warmup 1 --runs "${RUNS:-5}" --export-json "$out/verify.json" \
    -n plain "$CLI -o $out/plain.pdf $photos/*.jpg" \
    -n verify "$CLI --verify -o $out/verified.pdf $photos/*.jpg"

echo
echo "text layer: tolvane / tesseract one after another = $(ratio "$out/ocr.json" tolvane tesseract)   (target <= 0.7)"
echo "text layer: ocrmypdf / tolvane                    = $(ratio "$out/ocr.json" ocrmypdf tolvane)   (target >= 2)"
echo "verify:     --verify / plain                      = $(ratio "$out/verify.json" verify plain)   (target <= 1.1)"
echo "words found: $(pdftotext "$out/tolvane.pdf" - | wc -w) by tolvane, $(pdftotext "$out/ocrmypdf.pdf" - | wc -w) by ocrmypdf"
echo "peak memory, --ocr eng on ten pages: $(peak_mib "$CLI" --ocr eng -o "$out/m.pdf" "${files[@]}") MiB"
