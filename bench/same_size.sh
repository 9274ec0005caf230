#!/usr/bin/env bash
# "Same size" per file: tolvane-cli --resize 600x800 (Lanczos-3, quality 100)
# against the floor (a full-size decode with djpeg plus a quality-100
# baseline encode of a 600 x 800 picture with cjpeg) and against the peers
# vips and ImageMagick doing the same resize, in one hyperfine run on the same
# photo-like 12-megapixel JPEGs. Targets: at most 1.5x the floor, faster than
# both peers; peak memory at most 1.5x the decoded size of the source.
source "$(dirname "$0")/common.sh"
tolvane_install_packages hyperfine time libvips-tools imagemagick libjpeg-turbo-progs
bench_build
corpus=$(bench_corpus photos12mp 40 4000 3000)
out=$(mktemp -d "$ROOT/build/bench-out.XXXXXX")
trap 'rm -rf "$out"' EXIT

files=("$corpus"/photo00[0-7].jpg)
# The floor's encode input: a 600 x 800 picture made once from the first file.
vips resize "${files[0]}" "$out/small.ppm" 0.15 --vscale 0.2667 >/dev/null
loop() { echo "for f in ${files[*]}; do $1; done"; }

hyperfine --warmup 1 --runs "${RUNS:-5}" --export-json "$out/times.json" \
    -n floor "$(loop "djpeg -outfile /dev/null \$f && cjpeg -quality 100 -baseline -outfile $out/floor.jpg $out/small.ppm")" \
    -n tolvane "$(loop "$CLI -o $out/t.pdf --resize 600x800 \$f")" \
    -n vips "$(loop "vips resize \$f $out/v.jpg[Q=100] 0.15 --vscale 0.26666667 --kernel lanczos3")" \
    -n convert "$(loop "convert \$f -filter Lanczos -resize 600x800! -quality 100 $out/c.jpg")"

echo
echo "${#files[@]} files per run"
echo "tolvane / floor   = $(ratio "$out/times.json" tolvane floor)   (target <= 1.5)"
echo "vips / tolvane    = $(ratio "$out/times.json" vips tolvane)   (target > 1)"
echo "convert / tolvane = $(ratio "$out/times.json" convert tolvane)   (target > 1)"
peak=$(peak_mib "$CLI" -o "$out/m.pdf" --resize 600x800 "${files[0]}")
decoded=$(python3 -c "print(f'{4000 * 3000 * 3 / 1048576:.1f}')")
echo "peak memory: $peak MiB for a source of $decoded MiB decoded ($(python3 -c "print(f'{$peak / $decoded:.2f}')")x, target <= 1.5x)"
