#!/usr/bin/env bash
# Peak memory of --ocr eng on a file of a few hundred bytes whose header
# claims 20000 x 20000 pixels (goal: under 400 MiB; it is read at a reduced
# scale) and on a 12-megapixel photo. The reference is the tesseract program
# on the same photo, in the same run.
source "$(dirname "$0")/common.sh"
tolvane_install_packages time tesseract-ocr tesseract-ocr-eng
bench_build
photo=$(bench_corpus photos12mp 40 4000 3000)/photo000.jpg
out=$(mktemp -d "$ROOT/build/bench-out.XXXXXX")
trap 'rm -rf "$out"' EXIT
claim="$out/claim.jpg"
# The photo's header with the frame's sides changed, cut after its first scan
# header and a few bytes of data.
python3 - "$photo" "$claim" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
sof = data.find(b"\xff\xc0")
data[sof + 5:sof + 9] = (20000).to_bytes(2, "big") * 2
sos = data.find(b"\xff\xda")
length = data[sos + 2] << 8 | data[sos + 3]
open(sys.argv[2], "wb").write(data[:sos + 2 + length + 64])
PY
printf "%-26s %8s %14s %16s %8s\n" picture bytes "tolvane MiB" "tesseract MiB" ratio
t=$(peak_mib "$CLI" --ocr eng -o "$out/claim.pdf" "$claim")
printf "%-26s %8s %14s %16s %8s\n" "claim of 20000x20000" "$(stat -c %s "$claim")" "$t" - -
t=$(peak_mib "$CLI" --ocr eng -o "$out/photo.pdf" "$photo")
r=$(OMP_THREAD_LIMIT=1 peak_mib tesseract "$photo" "$out/photo" -l eng)
printf "%-26s %8s %14s %16s %8s\n" "photo of 4000x3000" "$(stat -c %s "$photo")" "$t" "$r" \
    "$(python3 -c "print(f'{$t / $r:.2f}')")"
