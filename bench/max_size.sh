#!/usr/bin/env bash
# A PDF under a size: tolvane-cli --max-size against what people do today,
# in one run on the same pictures, for targets of 5, 10 and 25 MB:
#   gs-ebook, gs-screen: img2pdf on A4 pages, then Ghostscript's -dPDFSETTINGS=/ebook or
#                        /screen (every picture re-coded, whatever the target);
#   im-fit:              ImageMagick -resize to 2048 pixels along the longer
#                        side, then img2pdf, at the quality (95 down to 30)
#                        that lands nearest the target without passing it.
# For each: the size reached (and its share of the target), the time, and
# the pictures' fidelity to their sources (mean SSIM, bench/fidelity.py).
# Goals: tolvane's size at most the target and at least 95 % of it; at equal
# or smaller size, fidelity above every alternative; time below both, and
# within 1.5x of a "Same size" run (--resize) of the same pictures to the
# pixel size and quality --max-size chose (same-size row, time ratio).
# Corpora: 40 photo-like 12-megapixel JPEGs (make_corpus) and 12 textured
# 12-megapixel "phone photos" (ImageMagick plasma with sensor noise).
source "$(dirname "$0")/common.sh"
tolvane_install_packages img2pdf ghostscript imagemagick python3-numpy python3-pil poppler-utils time
bench_build
photos=$(bench_corpus photos12mp 40 4000 3000)
phone="$CORPUS/phone12mp"
if [ ! -f "$phone/.complete" ]; then
    rm -rf "$phone" && mkdir -p "$phone"
    echo "making corpus phone12mp: 12 textured JPEGs of 4000x3000 ..." >&2
    for i in $(seq -w 1 12); do
        convert -size 1000x750 -seed "$i" plasma:fractal -resize 4000x3000 \
            -attenuate 0.6 +noise Gaussian -quality 92 "$phone/IMG_00$i.jpg"
    done
    touch "$phone/.complete"
fi
out=$(mktemp -d "$ROOT/build/bench-out.XXXXXX")
trap 'rm -rf "$out"' EXIT

seconds() { /usr/bin/time -f "%e" "$@" 2>&1 >/dev/null | tail -n 1; }
size() { stat -c %s "$1"; }

# im_fit TARGET OUT FILES...: the quality nearest the target from above.
im_fit() {
    local target=$1 result=$2
    shift 2
    local q
    # Resized once (as MIFF, without loss), then coded at one quality after
    # another, two at a time.
    rm -rf "$out/resized" && mkdir -p "$out/resized"
    printf '%s\0' "$@" | xargs -0 -P2 -I{} sh -c \
        'convert "$1" -resize 2048x2048 "$2/$(basename "$1" .jpg).miff"' _ {} "$out/resized"
    for q in 95 90 85 80 75 70 65 60 55 50 45 40 35 30; do
        rm -rf "$out/fit" && mkdir -p "$out/fit"
        printf '%s\0' "$out/resized"/*.miff | xargs -0 -P2 -I{} sh -c \
            'convert "$1" -quality '"$q"' "$2/$(basename "$1" .miff).jpg"' _ {} "$out/fit"
        img2pdf -o "$result" "$out/fit"/*.jpg
        [ "$(size "$result")" -le "$target" ] && return 0
    done
}

row() {  # NAME PDF TARGET SECONDS FILES...
    local name=$1 pdf=$2 target=$3 time=$4
    shift 4
    local bytes
    bytes=$(size "$pdf")
    printf '%-10s %8.2f MB %6.1f %% %8.1f s   SSIM %s\n' "$name" \
        "$(echo "$bytes / 1000000" | bc -l)" "$(echo "100 * $bytes / $target" | bc -l)" "$time" \
        "$(/usr/bin/python3 "$ROOT/bench/fidelity.py" "$pdf" "$@")"
}

for corpus in "$photos" "$phone"; do
    files=("$corpus"/*.jpg)
    echo
    echo "corpus $(basename "$corpus"): ${#files[@]} files, $(du -sh "$corpus" | cut -f1)"
    t_ebook=$(seconds sh -c "img2pdf --pagesize A4 -o $out/a.pdf ${files[*]} && gs -q -sDEVICE=pdfwrite -dPDFSETTINGS=/ebook -o $out/ebook.pdf $out/a.pdf")
    t_screen=$(seconds sh -c "img2pdf --pagesize A4 -o $out/b.pdf ${files[*]} && gs -q -sDEVICE=pdfwrite -dPDFSETTINGS=/screen -o $out/screen.pdf $out/b.pdf")
    for mb in 5 10 25; do
        target=$((mb * 1000000))
        echo "-- target $mb MB"
        t_ours=$(seconds sh -c "$CLI --max-size ${mb}MB -o $out/ours.pdf ${files[*]} 2>$out/ours.log")
        # The first picture's pixels and the lowest quality the run chose.
        pixels=$(pdfimages -list "$out/ours.pdf" | awk 'NR == 3 { print $4 "x" $5 }')
        quality=$(grep -o 'at quality [0-9]*' "$out/ours.log" | head -n 1 | grep -o '[0-9]*$')
        t_same=$(seconds "$CLI" --resize "$pixels" --quality "${quality:-95}" -o "$out/same.pdf" "${files[@]}")
        t_fit=$(seconds bash -c "$(declare -f im_fit size); out=$out; im_fit $target $out/fit.pdf ${files[*]}")
        row tolvane "$out/ours.pdf" "$target" "$t_ours" "${files[@]}"
        row same-size "$out/same.pdf" "$target" "$t_same" "${files[@]}"
        echo "           time / same size = $(echo "$t_ours / $t_same" | bc -l | cut -c1-4)x (goal <= 1.5)"
        row im-fit "$out/fit.pdf" "$target" "$t_fit" "${files[@]}"
        row gs-ebook "$out/ebook.pdf" "$target" "$t_ebook" "${files[@]}"
        row gs-screen "$out/screen.pdf" "$target" "$t_screen" "${files[@]}"
    done
done
