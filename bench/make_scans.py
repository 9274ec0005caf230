"""Synthetic scans of paper, for the scan benchmark and tests.

    make_scans.py OUTDIR COUNT [DPI]
    make_scans.py OUTDIR mixed

The first writes COUNT A4 colour scans at DPI (default 300) as JPEGs
(quality 90, the density in JFIF): text on tinted paper lit unevenly, skewed
by 0.5 to 3 degrees, some stored sideways or upside down, with noise and a
red stamp; and OUTDIR/words.txt, the words put on the pages.

The second writes one page of each kind that has lost text or colour
before: faint print, a colour map with a legend, a flat-colour slide, a
halftone newspaper page, thin pen handwriting, dense and sparse pages stored
at 90, 180 and 270 degrees, and a 204 x 196 dpi fax (a Group 4 TIFF); each
with OUTDIR/NAME.words (the words put on it) and a line of OUTDIR/kinds.tsv
(name, kind, the clockwise turn that stands it upright, what it should
become: "bw", "gray" or "colour").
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


PROSE = ("it was several miles from the station to the house in pasadena and we walked "
         "the whole way along the dusty road while the sun went down behind the hills "
         "nobody said a word until we reached the gate where an old dog lay sleeping in "
         "the shade of a tree that had stood there for a hundred years or more").split()


def text_page(dpi, rng, pt, lines, ink, paper=(246, 244, 238), font=FONT, words=WORDS):
    w, h = round(8.27 * dpi), round(11.69 * dpi)
    im = Image.new("RGB", (w, h), paper)
    d = ImageDraw.Draw(im)
    f = ImageFont.truetype(font, round(dpi * pt / 72))
    put, y = [], round(dpi)
    for _ in range(lines):
        line, x = [], round(dpi)
        while True:
            word = rng.choice(words)
            if x + d.textlength(word + " ", font=f) > w - dpi:
                break
            line.append(word)
            x += d.textlength(word + " ", font=f)
        d.text((round(dpi), y), " ".join(line), font=f, fill=ink)
        put += line
        y += round(dpi * pt / 72 * 1.5)
    return im, put


def mixed(out):
    rng = random.Random(38)
    dpi = 300
    kinds = open(f"{out}/kinds.tsv", "w")

    def save(name, kind, im, words, turn, becomes, fmt="JPEG", **opts):
        path = f"{out}/{name}"
        if fmt == "JPEG":
            im.save(path, quality=90, dpi=(dpi, dpi), **opts)
        else:
            im.save(path, **opts)
        open(path + ".words", "w").write(" ".join(words) + "\n")
        kinds.write(f"{path}\t{kind}\t{turn}\t{becomes}\n")

    # Faint print: an old newspaper's ink at 0.78 of the paper.
    paper = (236, 228, 206)
    im, words = text_page(dpi, rng, 10, 40, tuple(round(c * 0.78) for c in paper), paper)
    save("faint.jpg", "faint print", im, words, 0, "gray")
    # A colour map: areas, coloured roads and a legend told apart by colour.
    w, h = round(8.27 * dpi), round(11.69 * dpi)
    im = Image.new("RGB", (w, h), (236, 240, 222))
    d = ImageDraw.Draw(im)
    d.polygon([(0, 1800), (900, 1500), (1400, 2100), (500, 2700), (0, 2600)],
              fill=(170, 200, 235))
    d.rectangle((1400, 200, 2300, 1100), fill=(200, 228, 180))
    legend = ImageFont.truetype(FONT, 60)
    colours = [((220, 40, 40), "motorway"), ((40, 90, 210), "railway"),
               ((240, 160, 20), "main road")]
    for k, (colour, _) in enumerate(colours):
        d.line([(0, 400 + 600 * k), (w, 250 + 650 * k)], fill=colour, width=20)
    d.rectangle((150, 2900, 2300, 3350), fill=(255, 255, 255), outline=(60, 60, 60), width=4)
    for k, (colour, name) in enumerate(colours):
        d.line([(220, 3000 + 110 * k), (520, 3000 + 110 * k)], fill=colour, width=20)
        d.text((600, 2960 + 110 * k), name, font=legend, fill=(30, 30, 30))
    save("map.jpg", "colour map", im, [c[1] for c in colours], 0, "colour")
    # A slide: flat colour with a caption.
    im = Image.new("RGB", (3508, 2481), (20, 70, 140))
    d = ImageDraw.Draw(im)
    d.rectangle((0, 1900, 3508, 2481), fill=(250, 190, 40))
    caption = "quarterly results for the northern region".split()
    d.text((250, 2050), " ".join(caption), font=ImageFont.truetype(FONT, 140), fill=(20, 20, 20))
    save("slide.jpg", "flat-colour slide", im, caption, 0, "colour")
    # A newspaper page: a halftone photo above columns of small print.
    im, words = text_page(dpi, rng, 8, 30, (30, 30, 30), (240, 236, 226))
    photo = Image.effect_noise((900, 600), 70).resize((1800, 1200), Image.BICUBIC)
    dots = photo.convert("1")  # Floyd-Steinberg dots, as a halftone prints
    im.paste(dots.convert("RGB"), (300, 1700))
    save("newspaper.jpg", "halftone newspaper", im, words, 0, "gray")
    # Thin pen handwriting: a script font, a thin light blue-gray stroke.
    hand = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf"
    im, words = text_page(dpi, rng, 12, 20, (110, 120, 150), (250, 250, 246), font=hand,
                          words=PROSE)
    save("handwriting.jpg", "thin pen", im, words, 0, "gray")
    # Dense and sparse pages stored turned.
    for turn in (90, 180, 270):
        im, words = text_page(dpi, rng, 10, 40, (25, 25, 35))
        save(f"dense{turn}.jpg", f"dense, stored at {turn}", im.rotate(turn, expand=True),
             words, turn, "bw")
        im, words = text_page(dpi, rng, 10, 5, (25, 25, 35), words=PROSE)
        save(f"sparse{turn}.jpg", f"sparse, stored at {turn}", im.rotate(turn, expand=True),
             words, turn, "bw")
    # A fax: 204 x 196 dpi, black and white already.
    fw, fh = 1728, round(11.69 * 196)
    im = Image.new("L", (fw, fh), 255)
    d = ImageDraw.Draw(im)
    f = ImageFont.truetype(FONT, 34)
    words, y = [], 200
    for _ in range(45):
        line = [rng.choice(WORDS) for _ in range(9)]
        d.text((160, y), " ".join(line), font=f, fill=0)
        words += line
        y += 48
    save("fax.tif", "fax, 204 x 196 dpi", im.convert("1"), words, 0, "bw", fmt="TIFF",
         compression="group4", dpi=(204, 196))


def main():
    if len(sys.argv) > 2 and sys.argv[2] == "mixed":
        mixed(sys.argv[1])
        return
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
