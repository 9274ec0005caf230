#!/usr/bin/env bash
# --all-formats throughput against its peers, in one hyperfine run each on
# the same inputs:
# - twenty 12-megapixel PNGs (photos and screenshots, RGB): tolvane-cli
#   against img2pdf, which also passes PNG data through; target >= 5x faster;
# - twenty 12-megapixel HEIC photos: tolvane-cli against heif-convert to
#   JPEG followed by img2pdf, file after file as a script would and on both
#   cores (xargs -P2); targets >= 3x faster than the first, >= 2x than the second.
# Peak memory of each; then the time and peak memory of decompression bombs
# beside a real picture, and a 1,000-page fax TIFF against tiff2pdf.
source "$(dirname "$0")/common.sh"
tolvane_install_packages hyperfine img2pdf time libheif-examples imagemagick libtiff-tools bc
bench_build
photos=$(bench_corpus photos12mp 40 4000 3000)
pngs="$CORPUS/png12mp" heics="$CORPUS/heic12mp"
if [ ! -f "$pngs/.complete" ]; then
    rm -rf "$pngs" && mkdir -p "$pngs"
    echo "making corpus png12mp: 10 photos and 10 screenshots ..." >&2
    for i in $(seq 1 10); do
        src=$(ls "$photos"/*.jpg | sed -n "${i}p")
        convert "$src" -define png:color-type=2 "png:$pngs/photo$i.png"
        convert -size 4000x3000 xc:'#f4f5f7' -fill '#1d4e89' -draw "rectangle 0,0 4000,160" \
            -fill '#333' -pointsize 40 -annotate +80+$((300 + i * 20)) "Window $i: $(printf 'text %.0s' $(seq 1 60))" \
            -fill '#d9e2ef' -draw "rectangle 200,600 3800,2800" \
            -depth 8 -define png:color-type=2 "png:$pngs/screen$i.png"
    done
    touch "$pngs/.complete"
fi
if [ ! -f "$heics/.complete" ]; then
    rm -rf "$heics" && mkdir -p "$heics"
    echo "making corpus heic12mp: 20 photos (5 encoded, each 4 times) ..." >&2
    for i in $(seq 1 5); do
        src=$(ls "$photos"/*.jpg | sed -n "${i}p")
        heif-enc -q 80 -o "$heics/photo$i-1.heic" "$src" >/dev/null
        for k in 2 3 4; do cp "$heics/photo$i-1.heic" "$heics/photo$i-$k.heic"; done
    done
    touch "$heics/.complete"
fi
out=$(mktemp -d "$ROOT/build/bench-out.XXXXXX")
trap 'rm -rf "$out"' EXIT

png_files=("$pngs"/*.png)
heic_files=("$heics"/*.heic)
echo "PNG corpus: ${#png_files[@]} files, $(du -sh "$pngs" | cut -f1); HEIC corpus: ${#heic_files[@]} files, $(du -sh "$heics" | cut -f1)"
hyperfine --warmup 1 --runs "${RUNS:-3}" --export-json "$out/png.json" \
    --prepare "rm -f $out/t.pdf $out/i.pdf" \
    -n tolvane "$CLI --all-formats -o $out/t.pdf ${png_files[*]}" \
    -n img2pdf "img2pdf -o $out/i.pdf ${png_files[*]}"
for jobs in 1 2; do
    cat > "$out/peers$jobs.sh" <<SH
rm -rf $out/jpg && mkdir $out/jpg
printf '%s\n' ${heic_files[*]} | xargs -P$jobs -I{} sh -c 'heif-convert -q 95 "{}" "$out/jpg/\$(basename "{}" .heic).jpg" >/dev/null'
img2pdf -o $out/p.pdf $out/jpg/*.jpg
SH
done
hyperfine --warmup 1 --runs "${RUNS:-3}" --export-json "$out/heic.json" \
    -n tolvane "$CLI --all-formats -o $out/h.pdf ${heic_files[*]}" \
    -n peers1 "bash $out/peers1.sh" \
    -n peers2 "bash $out/peers2.sh"

echo
echo "20 x 12 MP PNG:  img2pdf / tolvane = $(ratio "$out/png.json" img2pdf tolvane)   (target >= 5)"
echo "20 x 12 MP HEIC: heif-convert + img2pdf / tolvane     = $(ratio "$out/heic.json" peers1 tolvane)   (target >= 3)"
echo "                 heif-convert -P2 + img2pdf / tolvane = $(ratio "$out/heic.json" peers2 tolvane)   (target >= 2)"
echo "peak memory, PNG:  tolvane $(peak_mib "$CLI" --all-formats -o "$out/m1.pdf" "${png_files[@]}") MiB, img2pdf $(peak_mib img2pdf -o "$out/m2.pdf" "${png_files[@]}") MiB"
echo "peak memory, HEIC: tolvane $(peak_mib "$CLI" --all-formats -o "$out/m3.pdf" "${heic_files[@]}") MiB, heif-convert $(peak_mib heif-convert -q 95 "${heic_files[0]}" "$out/one.jpg") MiB"

# Decompression bombs beside a real picture: each one's time and peak memory.
# A small file may claim any size; what can be streamed is (memory flat),
# what must be held whole is refused beyond 220 megapixels or the memory a
# picture may take, before anything is allocated.
pictures="$ROOT/tests/support/pictures.py"
bombs="$CORPUS/bombs"
if [ ! -f "$bombs/.complete" ]; then
    rm -rf "$bombs" && mkdir -p "$bombs"
    echo "making corpus bombs ..." >&2
    /usr/bin/python3 "$pictures" make png-bomb-16384 "$bombs/deep-16384.png"
    /usr/bin/python3 "$pictures" make png-bomb-8192-interlaced "$bombs/interlaced-8192.png"
    /usr/bin/python3 "$pictures" make png-text-bomb "$bombs/text-2gb.png"
    # A real HEIC whose size box claims 20000 x 20000: libheif would make
    # the whole grid of that size.
    heif-enc -q 80 -o "$bombs/claims-20000.heic" "$(ls "$photos"/*.jpg | head -n 1)" >/dev/null
    /usr/bin/python3 - "$bombs/claims-20000.heic" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
at = data.find(b"ispe")
while at >= 0:
    data[at + 8:at + 16] = struct.pack(">II", 20000, 20000)
    at = data.find(b"ispe", at + 4)
open(sys.argv[1], "wb").write(data)
PY
    # A real photo as a 16-bit RGBA PNG, decoded and coded again.
    convert "$(ls "$photos"/*.jpg | head -n 1)" -resize 4096x4096! -depth 16 -alpha set \
        "png64:$bombs/real-4096-rgba16.png"
    touch "$bombs/.complete"
fi
echo
printf '%-24s %8s %10s  %s\n' "picture" "seconds" "peak MiB" "result"
for f in real-4096-rgba16.png deep-16384.png interlaced-8192.png text-2gb.png claims-20000.heic; do
    start=$(date +%s.%N)
    peak=$(peak_mib "$CLI" --all-formats -o "$out/bomb.pdf" "$bombs/$f" || true)
    end=$(date +%s.%N)
    said=$("$CLI" --all-formats -o "$out/bomb.pdf" "$bombs/$f" 2>&1 | head -n 1 | cut -c1-90 ||
        true)
    printf '%-24s %8.2f %10s  %s\n' "$f" "$(echo "$end - $start" | bc)" "$peak" "${said:-written}"
done

# A 1,000-page fax (Group 3 with end-of-line codes and fill bits, as fax
# machines send it) against tiff2pdf, which also passes CCITT data through.
fax="$CORPUS/fax1000.tif"
if [ ! -f "$fax" ]; then
    echo "making corpus fax1000.tif ..." >&2
    page=$(mktemp -d)
    convert -size 1728x2200 xc:white -fill black -pointsize 28 \
        -annotate +100+200 "$(printf 'Invoice line %.0s' $(seq 1 8))" \
        -annotate +100+600 "$(printf 'Total due %.0s' $(seq 1 10))" -monochrome "$page/page.png"
    /usr/bin/python3 "$pictures" ccitt "$page/page.png" "$page/page.tif" miw-g3
    tiffcp $(for i in $(seq 1 1000); do echo "$page/page.tif"; done) "$fax"
    rm -rf "$page"
fi
hyperfine --warmup 1 --runs "${RUNS:-3}" --export-json "$out/fax.json" \
    -n tolvane "$CLI --all-formats -o $out/f.pdf $fax" \
    -n tiff2pdf "tiff2pdf -o $out/t2p.pdf $fax"
echo "1,000-page fax TIFF: tiff2pdf / tolvane = $(ratio "$out/fax.json" tiff2pdf tolvane)"
echo "peak memory, fax: tolvane $(peak_mib "$CLI" --all-formats -o "$out/m5.pdf" "$fax") MiB, tiff2pdf $(peak_mib tiff2pdf -o "$out/m6.pdf" "$fax") MiB"
