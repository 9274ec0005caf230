#!/usr/bin/env bash
# "Same size": tolvane-cli --resize 600x800 (Lanczos-3, quality 100) on 40
# photo-like 12-megapixel JPEGs, in one hyperfine run with
# - the single-core floor: for each file, a full-size decode with djpeg plus
#   a quality-100 baseline encode of a 600 x 800 picture with cjpeg;
# - tolvane-cli on all cores (the default) and with --jobs 1;
# - the peers vips and ImageMagick doing the same resize file by file.
# Targets on a 2-core machine: all cores at most 0.75x the floor, --jobs 1 at
# most 1.25x; vips at least 4x slower than tolvane; peak memory of all cores
# at most 2 x 12 MB above that of --jobs 1.
source "$(dirname "$0")/common.sh"
tolvane_install_packages hyperfine time libvips-tools imagemagick libjpeg-turbo-progs
bench_build
corpus=$(bench_corpus photos12mp 40 4000 3000)
out=$(mktemp -d "$ROOT/build/bench-out.XXXXXX")
trap 'rm -rf "$out"' EXIT

files=("$corpus"/photo0*.jpg)
# The floor's encode input: a 600 x 800 picture made once from the first file.
vips resize "${files[0]}" "$out/small.ppm" 0.15 --vscale 0.2667 >/dev/null
loop() { echo "for f in ${files[*]}; do $1; done"; }

hyperfine --warmup 1 --runs "${RUNS:-3}" --export-json "$out/times.json" \
    -n floor "$(loop "djpeg -outfile /dev/null \$f && cjpeg -quality 100 -baseline -outfile $out/floor.jpg $out/small.ppm")" \
    -n tolvane "$CLI -o $out/t.pdf --resize 600x800 ${files[*]}" \
    -n tolvane-jobs1 "$CLI -o $out/t1.pdf --jobs 1 --resize 600x800 ${files[*]}" \
    -n vips "$(loop "vips resize \$f $out/v.jpg[Q=100] 0.15 --vscale 0.26666667 --kernel lanczos3")" \
    -n convert "$(loop "convert \$f -filter Lanczos -resize 600x800! -quality 100 $out/c.jpg")"

cmp "$out/t.pdf" "$out/t1.pdf" && echo "all cores and --jobs 1 wrote the same PDF"
echo "${#files[@]} files per run, $(nproc) processor threads"
echo "tolvane / floor        = $(ratio "$out/times.json" tolvane floor)   (target <= 0.75)"
echo "tolvane-jobs1 / floor  = $(ratio "$out/times.json" tolvane-jobs1 floor)   (target <= 1.25)"
echo "vips / tolvane         = $(ratio "$out/times.json" vips tolvane)   (target >= 4)"
echo "convert / tolvane      = $(ratio "$out/times.json" convert tolvane)   (target > 1)"
one=$(peak_mib "$CLI" -o "$out/m1.pdf" --jobs 1 --resize 600x800 "${files[@]:0:8}")
all=$(peak_mib "$CLI" -o "$out/m.pdf" --resize 600x800 "${files[@]:0:8}")
echo "peak memory: $all MiB on all cores, $one MiB with --jobs 1 (target: at most 24 MiB more)"
