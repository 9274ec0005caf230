"""Synthetic scans of paper, for the scan benchmark and tests.

    make_scans.py OUTDIR COUNT [DPI]

writes COUNT A4 colour scans at DPI (default 300) as JPEGs (quality 90, the
density in JFIF): text on tinted paper lit unevenly, skewed by 0.5 to 3
degrees, some stored sideways or upside down, with noise and a red stamp;
and OUTDIR/words.txt, the words put on the pages.
"""
import math
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"
WORDS = ("invoice account payment receipt letter dear madam sir thank you for your "
         "order delivery address total amount due date reference number customer service "
         "please find enclosed the documents requested regarding our meeting last week "
         "insurance policy annual statement balance transfer interest rate contract tenant "
         "landlord property repair heating water electricity bill monthly quarterly").split()


def page(index, dpi, rng):
    w, h = round(8.27 * dpi), round(11.69 * dpi)
    tint = (rng.randint(236, 250), rng.randint(230, 246), rng.randint(205, 232))
    im = Image.new("RGB", (w, h), tint)
    d = ImageDraw.Draw(im)
    font = ImageFont.truetype(FONT, round(dpi * 12 / 72))
    head = ImageFont.truetype(FONT, round(dpi * 20 / 72))
    words = []
    y = round(dpi * 1.0)
    title = " ".join(rng.choice(WORDS) for _ in range(3)).title()
    d.text((round(dpi), y), title, font=head, fill=(30, 30, 40))
    words += title.lower().split()
    y += round(dpi * 0.6)
    line_h = round(dpi * 12 / 72 * 1.45)
    while y < h - dpi * 1.2:
        line, x = [], round(dpi)
        while True:
            word = rng.choice(WORDS)
            width = d.textlength(word + " ", font=font)
            if x + width > w - dpi:
                break
            line.append(word)
            x += width
        d.text((round(dpi), y), " ".join(line), font=font, fill=(25, 25, 35))
        words += line
        y += line_h
        if rng.random() < 0.08:
            y += line_h
    # A red stamp.
    cx, cy = rng.randint(w // 2, w - dpi), rng.randint(h // 2, h - dpi)
    r = round(dpi * 0.6)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), outline=(200, 30, 40), width=round(dpi / 40))
    d.text((cx - r * 0.7, cy - dpi * 0.1), "PAID", font=head, fill=(200, 30, 40))
    # Light falling from one side.
    shade = Image.linear_gradient("L").rotate(rng.choice([90, -90, 0, 180])).resize((w, h))
    dark = Image.new("RGB", (w, h), (0, 0, 0))
    im = Image.composite(im, Image.blend(im, dark, 0.25), shade.point(lambda v: 255 - v // 2))
    # Skewed as a sheet fed by hand.
    angle = rng.choice([-1, 1]) * rng.uniform(0.5, 3.0)
    im = im.rotate(angle, resample=Image.BICUBIC, fillcolor=tint)
    # Noise, and the scanner's softness.
    noise = Image.effect_noise((w, h), 10).convert("RGB")
    im = Image.blend(im, noise, 0.06).filter(ImageFilter.GaussianBlur(0.6))
    # Stored sideways or upside down, with no tag to say so.
    turn = [0, 0, 90, 180, 270][index % 5]
    if turn:
        im = im.rotate(turn, expand=True)
    return im, words, angle, turn


def main():
    out, count = sys.argv[1], int(sys.argv[2])
    dpi = int(sys.argv[3]) if len(sys.argv) > 3 else 300
    rng = random.Random(29)
    all_words = []
    with open(f"{out}/truth.tsv", "w") as truth:
        for k in range(count):
            im, words, angle, turn = page(k, dpi, rng)
            name = f"{out}/scan{k + 1:02d}.jpg"
            im.save(name, quality=90, dpi=(dpi, dpi))
            truth.write(f"{name}\t{angle:.2f}\t{turn}\n")
            all_words += words
    with open(f"{out}/words.txt", "w") as f:
        f.write(" ".join(all_words) + "\n")


if __name__ == "__main__":
    main()
