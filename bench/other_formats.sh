#!/usr/bin/env bash
# --all-formats throughput against its peers, in one hyperfine run each on
# the same inputs:
# - twenty 12-megapixel PNGs (photos and screenshots, RGB): tolvane-cli
#   against img2pdf, which also passes PNG data through; target >= 5x faster;
# - twenty 12-megapixel HEIC photos: tolvane-cli against heif-convert to
#   JPEG followed by img2pdf, file after file as a script would and on both
#   cores (xargs -P2); target >= 2x faster.
# Peak memory of each.
source "$(dirname "$0")/common.sh"
tolvane_install_packages hyperfine img2pdf time libheif-examples imagemagick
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
echo "20 x 12 MP HEIC: heif-convert + img2pdf / tolvane     = $(ratio "$out/heic.json" peers1 tolvane)   (target >= 2)"
echo "                 heif-convert -P2 + img2pdf / tolvane = $(ratio "$out/heic.json" peers2 tolvane)"
echo "peak memory, PNG:  tolvane $(peak_mib "$CLI" --all-formats -o "$out/m1.pdf" "${png_files[@]}") MiB, img2pdf $(peak_mib img2pdf -o "$out/m2.pdf" "${png_files[@]}") MiB"
echo "peak memory, HEIC: tolvane $(peak_mib "$CLI" --all-formats -o "$out/m3.pdf" "${heic_files[@]}") MiB, heif-convert $(peak_mib heif-convert -q 95 "${heic_files[0]}" "$out/one.jpg") MiB"
