#!/usr/bin/env python3
"""Mean SSIM of a PDF's pictures against their sources.

usage: fidelity.py PDF SOURCE...   (one picture per page, in order)

Each page's image, taken out with pdfimages and decoded by Pillow, and its
source are brought to the same size (2000 pixels along the longer side, a
screen's worth, Lanczos) and compared on their luma with 8 x 8 windows
(Wang et al.'s SSIM, its usual constants). Prints the mean over the pages.
"""
import glob
import os
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image

SIDE = 2000


def luma(image, size):
    return np.asarray(image.convert("L").resize(size, Image.LANCZOS), dtype=np.float64)


def windows(a, n=8):
    # Sums over n x n windows, from the summed-area table.
    s = np.pad(a, ((1, 0), (1, 0))).cumsum(0).cumsum(1)
    return s[n:, n:] - s[:-n, n:] - s[n:, :-n] + s[:-n, :-n]


def ssim(x, y, n=8):
    c1, c2 = (0.01 * 255) ** 2, (0.03 * 255) ** 2
    count = n * n
    mx, my = windows(x, n) / count, windows(y, n) / count
    vx = windows(x * x, n) / count - mx * mx
    vy = windows(y * y, n) / count - my * my
    cov = windows(x * y, n) / count - mx * my
    s = ((2 * mx * my + c1) * (2 * cov + c2)) / ((mx * mx + my * my + c1) * (vx + vy + c2))
    return float(s.mean())


def main():
    pdf, sources = sys.argv[1], sys.argv[2:]
    with tempfile.TemporaryDirectory() as out:
        subprocess.run(["pdfimages", "-all", pdf, os.path.join(out, "p")], check=True)
        pages = sorted(glob.glob(os.path.join(out, "p-*")))
        if len(pages) != len(sources):
            sys.exit(f"{pdf}: {len(pages)} pictures for {len(sources)} sources")
        scores = []
        for page, source in zip(pages, sources):
            src = Image.open(source)
            w, h = src.size
            scale = SIDE / max(w, h)
            size = (round(w * scale), round(h * scale))
            scores.append(ssim(luma(src, size), luma(Image.open(page), size)))
        print(f"{sum(scores) / len(scores):.4f}")


if __name__ == "__main__":
    main()
