#!/usr/bin/env bash
# Peak memory of "Same size" at the picture's own size (--resize 0x0), which
# re-encodes row by row: it must stay flat at any frame size, a few MB above
# what libjpeg's own decoder (djpeg) needs, whatever the decoded frame's size.
# Runs on a 12-megapixel photo and on a 30000 x 20000 picture; the reference
# is djpeg decoding the same file to /dev/null, in the same run.
source "$(dirname "$0")/common.sh"
tolvane_install_packages time libjpeg-turbo-progs
bench_build
photo=$(bench_corpus photos12mp 40 4000 3000)/photo000.jpg
huge=$(bench_corpus huge600mp 1 30000 20000)/photo000.jpg
out=$(mktemp -d "$ROOT/build/bench-out.XXXXXX")
trap 'rm -rf "$out"' EXIT

printf "%-14s %12s %14s %12s %10s\n" picture "decoded MiB" "tolvane MiB" "djpeg MiB" "tolvane-djpeg"
for f in "$photo" "$huge"; do
    size=$(python3 -c "import sys; d=open(sys.argv[1],'rb').read(); i=d.find(b'\xff\xc0'); h=d[i+5]<<8|d[i+6]; w=d[i+7]<<8|d[i+8]; print(w, h)" "$f")
    set -- $size
    decoded=$(python3 -c "print(f'{$1 * $2 * 3 / 1048576:.1f}')")
    t=$(peak_mib "$CLI" -o "$out/t.pdf" --resize 0x0 "$f")
    d=$(peak_mib djpeg -outfile /dev/null "$f")
    printf "%-14s %12s %14s %12s %10s\n" "$1x$2" "$decoded" "$t" "$d" \
        "$(python3 -c "print(f'{$t - $d:+.1f}')")"
done
