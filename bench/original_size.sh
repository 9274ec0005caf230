#!/usr/bin/env bash
# "Original size" throughput: tolvane-cli against cat (the floor: the same
# bytes copied into one file) and img2pdf (the best-known peer), in one
# hyperfine run on the same 40 photo-like 12-megapixel JPEGs.
# Targets: at most 1.05x cat, at least 15x faster than img2pdf, also with
# --auto-rotate --page-size A4 (every header read for EXIF, every page
# placed); --pdfa 1b at most 1.05x the same run without it; a replaced PDF within 1.0x cat + sync + mv; peak memory under
# 5 MiB, independent of the files' sizes.
source "$(dirname "$0")/common.sh"
tolvane_install_packages hyperfine img2pdf time
bench_build
corpus=$(bench_corpus photos12mp 40 4000 3000)
small=$(bench_corpus photos1mp 40 1200 900)
out=$(mktemp -d "$ROOT/build/bench-out.XXXXXX")
trap 'rm -rf "$out"' EXIT

files=("$corpus"/*.jpg)
echo "corpus: ${#files[@]} files, $(du -sh "$corpus" | cut -f1)"
# New outputs: every run writes a file that did not exist.
hyperfine --warmup 1 --runs "${RUNS:-5}" --export-json "$out/new.json" \
    --prepare "rm -f $out/cat.bin $out/tolvane.pdf $out/pages.pdf $out/pdfa.pdf $out/img2pdf.pdf" \
    -n cat "cat ${files[*]} > $out/cat.bin" \
    -n tolvane "$CLI -o $out/tolvane.pdf ${files[*]}" \
    -n pages "$CLI --auto-rotate --page-size A4 -o $out/pages.pdf ${files[*]}" \
    -n pdfa "$CLI --pdfa 1b -o $out/pdfa.pdf ${files[*]}" \
    -n img2pdf "img2pdf -o $out/img2pdf.pdf ${files[*]}"

# Replacing an earlier output: cat truncates it in place, tolvane writes a new
# file and flushes it to disk before renaming it over the old one; the fair
# floor for that is cat into a new file, sync of that file, and mv over.
hyperfine --warmup 1 --runs "${RUNS:-5}" --export-json "$out/replace.json" \
    -n cat "cat ${files[*]} > $out/cat.bin" \
    -n durable "cat ${files[*]} > $out/cat.new && sync $out/cat.new && mv $out/cat.new $out/cat.bin" \
    -n tolvane "$CLI -o $out/tolvane.pdf ${files[*]}"

echo
echo "new output:      tolvane / cat     = $(ratio "$out/new.json" tolvane cat)   (target <= 1.05)"
echo "new output, --auto-rotate --page-size A4:"
echo "                 tolvane / cat     = $(ratio "$out/new.json" pages cat)   (target <= 1.05)"
echo "new output, --pdfa 1b:"
echo "                 pdfa / tolvane    = $(ratio "$out/new.json" pdfa tolvane)   (target <= 1.05)"
echo "new output:      img2pdf / tolvane = $(ratio "$out/new.json" img2pdf tolvane)   (target >= 15)"
echo "replacing:       tolvane / cat     = $(ratio "$out/replace.json" tolvane cat)   (durable replace, see above)"
echo "replacing:       tolvane / cat + sync + mv = $(ratio "$out/replace.json" tolvane durable)   (target <= 1.0)"
echo "peak memory, 40 x 12 MP: $(peak_mib "$CLI" -o "$out/m1.pdf" "${files[@]}") MiB   (target < 5)"
echo "peak memory, 40 x 1 MP:  $(peak_mib "$CLI" -o "$out/m2.pdf" "$small"/*.jpg) MiB"
