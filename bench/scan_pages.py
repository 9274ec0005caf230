"""A page-by-page table of two PDFs made from the same mixed scans
(make_scans.py OUTDIR mixed): what each page became, whether it stands
upright, how crooked its text stands as drawn, the recall of its text layer,
and for pages made black and white how much of the text Tesseract reads on
the scan it still reads there.

    scan_pages.py KINDS.tsv TOLVANE.pdf OCRMYPDF.pdf WORKDIR
    scan_pages.py skews PDF WORKDIR    (each page's skew as drawn, a line each)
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


def upright(pdf, page, work):
    """Whether the page, as a viewer draws it, stands upright: Tesseract's
    orientation detection on the drawn page wants no turn (None where it
    finds too little text to say)."""
    drawn = f"{work}/upright.png"
    run("mutool", "draw", "-q", "-r", "150", "-o", drawn, pdf, str(page))
    m = re.search(r"Rotate: (\d+)", run("tesseract", drawn, "-", "--psm", "0"))
    return None if not m else int(m.group(1)) == 0


def skew(pdf, page, work):
    """How many degrees the page's text stands turned as a viewer draws it,
    by ImageMagick's own deskew measure."""
    drawn = f"{work}/skew.png"
    run("mutool", "draw", "-q", "-r", "100", "-o", drawn, pdf, str(page))
    angle = run("convert", drawn, "-deskew", "40%", "-format", "%[deskew:angle]", "info:")
    return abs(float(angle or 0))


def tesseract(image):
    return run("tesseract", image, "-", "--psm", "1")


def main():
    if sys.argv[1] == "skews":
        pdf, work = sys.argv[2:4]
        pages = int(re.search(r"Pages:\s+(\d+)", run("pdfinfo", pdf)).group(1))
        for p in range(1, pages + 1):
            print(f"{skew(pdf, p, work):.2f}")
        return
    kinds_tsv, ours, theirs, work = sys.argv[1:5]
    rows = [line.rstrip("\n").split("\t") for line in open(kinds_tsv)]
    ours_became, theirs_became = became(ours), became(theirs)
    print(f"{'page':<15} {'kind':<22} {'became':<7} {'upright':<9} {'skew':<11} "
          f"{'recall':<13} {'bw legible':<10}")
    print(f"{'':<15} {'':<22} {'':<7} {'us/them':<9} {'us   them':<11} {'us    them':<13}")
    totals = collections.Counter()
    for p, (path, kind, turn, _) in enumerate(rows, 1):
        truth = words(open(path + ".words").read())
        ours_recall = recall(truth, run("pdftotext", "-f", str(p), "-l", str(p), ours, "-"))
        theirs_recall = recall(truth, run("pdftotext", "-f", str(p), "-l", str(p), theirs, "-"))
        stands = [upright(pdf, p, work) for pdf in (ours, theirs)]
        mark = ["-" if s is None else "yes" if s else "NO" for s in stands]
        skews = [skew(pdf, p, work) for pdf in (ours, theirs)]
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
        print(f"{name:<15} {kind:<22} {ours_became.get(p, '?'):<7} "
              f"{mark[0]:>3}/{mark[1]:<5} {skews[0]:.2f} {skews[1]:.2f}  "
              f"{ours_recall:.2f}  {theirs_recall:.2f}   {legible:<10}")
        totals["pages"] += 1
        totals["upright us"] += stands[0] is not False
        totals["upright them"] += stands[1] is not False
        totals["crooked us"] += skews[0] > 0.3
        totals["crooked them"] += skews[1] > 0.3
        totals["recall us"] += ours_recall
        totals["recall them"] += theirs_recall
    n = totals["pages"]
    print(f"upright: us {totals['upright us']}/{n}, them {totals['upright them']}/{n}; "
          f"over 0.3 degrees: us {totals['crooked us']}, them {totals['crooked them']}; "
          f"mean recall: us {totals['recall us'] / n:.3f}, them {totals['recall them'] / n:.3f}")


if __name__ == "__main__":
    main()
