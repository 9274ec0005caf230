"""A page-by-page table of two PDFs made from the same mixed scans
(make_scans.py OUTDIR mixed): what each page became, whether it stands
upright, the recall of its text layer, and for pages made black and white
how much of the text Tesseract reads on the scan it still reads there.

    scan_pages.py KINDS.tsv TOLVANE.pdf OCRMYPDF.pdf WORKDIR
"""
import collections
import re
import subprocess
import sys


def run(*args):
    return subprocess.run(args, capture_output=True, text=True).stdout


def words(text):
    return collections.Counter(re.findall(r"[a-z]+", text.lower()))


def recall(truth, text):
    found = words(text)
    return sum(min(n, found[w]) for w, n in truth.items()) / max(1, sum(truth.values()))


def became(pdf):
    kinds = {}
    for line in run("pdfimages", "-list", pdf).splitlines()[2:]:
        f = line.split()
        page, colour, bpc, enc = int(f[0]), f[5], f[7], f[8]
        kinds[page] = "bw" if bpc == "1" else "gray" if colour == "gray" else "colour"
    return kinds


def rotation(pdf, page):
    info = run("pdfinfo", "-f", str(page), "-l", str(page), pdf)
    m = re.search(r"rot:\s+(\d+)", info)
    return int(m.group(1)) if m else 0


def tesseract(image):
    return run("tesseract", image, "-", "--psm", "1")


def main():
    kinds_tsv, ours, theirs, work = sys.argv[1:5]
    rows = [line.rstrip("\n").split("\t") for line in open(kinds_tsv)]
    ours_became, theirs_became = became(ours), became(theirs)
    print(f"{'page':<12} {'kind':<22} {'became':<7} {'upright':<9} "
          f"{'recall':<13} {'bw legible':<10}")
    print(f"{'':<12} {'':<22} {'':<7} {'us/them':<9} {'us    them':<13}")
    totals = collections.Counter()
    for p, (path, kind, turn, _) in enumerate(rows, 1):
        truth = words(open(path + ".words").read())
        ours_recall = recall(truth, run("pdftotext", "-f", str(p), "-l", str(p), ours, "-"))
        theirs_recall = recall(truth, run("pdftotext", "-f", str(p), "-l", str(p), theirs, "-"))
        upright = [rotation(pdf, p) == int(turn) for pdf in (ours, theirs)]
        legible = ""
        if ours_became.get(p) == "bw" and not path.endswith(".tif"):
            drawn = f"{work}/drawn-{p}.png"
            run("mutool", "draw", "-q", "-r", "300", "-o", drawn, ours, str(p))
            source = f"{work}/source-{p}.png"
            run("convert", path, "-rotate", turn, source)
            want, got = words(tesseract(source)), words(tesseract(drawn))
            kept = sum(min(n, got[w]) for w, n in want.items()) / max(1, sum(want.values()))
            legible = f"{kept:.2f}"
        name = path.rsplit("/", 1)[-1]
        print(f"{name:<12} {kind:<22} {ours_became.get(p, '?'):<7} "
              f"{'yes' if upright[0] else 'NO':>3}/{'yes' if upright[1] else 'NO':<5} "
              f"{ours_recall:.2f}  {theirs_recall:.2f}   {legible:<10}")
        totals["pages"] += 1
        totals["upright us"] += upright[0]
        totals["upright them"] += upright[1]
        totals["recall us"] += ours_recall
        totals["recall them"] += theirs_recall
    n = totals["pages"]
    print(f"upright: us {totals['upright us']}/{n}, them {totals['upright them']}/{n}; "
          f"mean recall: us {totals['recall us'] / n:.3f}, them {totals['recall them'] / n:.3f}")


if __name__ == "__main__":
    main()
