"""Test pictures made by the formats' own libraries (through Pillow), and the
pixels those libraries decode from them.

    pictures.py make KIND OUT     writes a picture of KIND to OUT
    pictures.py pixels IN OUT.ppm [PAGE]
                                  IN's pixels (page PAGE of a TIFF), laid
                                  over white, as a binary PPM
    pictures.py icc IN PROFILE OUT.ppm
                                  IN's pixels taken from PROFILE to sRGB by
                                  lcms, as a binary PPM
"""
import io
import struct
import sys
import zlib

from PIL import Image, ImageCms, ImageDraw


def scene(mode="RGB", size=(96, 64)):
    """Flat areas, a gradient and a diagonal: what damage or a wrong channel
    order would show in."""
    im = Image.new("RGB", size, (200, 50, 50))
    d = ImageDraw.Draw(im)
    d.rectangle((10, 8, 50, 40), fill=(20, 120, 220))
    for x in range(size[0]):
        d.line((x, 48, x, size[1]), fill=(x * 255 // size[0], 180, 255 - x * 255 // size[0]))
    d.line((0, 0, size[0], size[1]), fill=(250, 250, 40), width=3)
    return im.convert(mode) if mode != "RGB" else im


def with_alpha(im):
    rgba = im.convert("RGBA")
    alpha = Image.new("L", im.size, 255)
    ImageDraw.Draw(alpha).rectangle((0, 0, im.size[0] // 2, im.size[1]), fill=96)
    rgba.putalpha(alpha)
    return rgba


def make(kind, out):
    if kind == "png-rgb":
        scene().save(out, "PNG")
    elif kind == "png-odd":
        scene(size=(97, 63)).save(out, "PNG")
    elif kind == "png-gray":
        scene("L").save(out, "PNG")
    elif kind == "png-palette":
        scene().convert("P", palette=Image.ADAPTIVE, colors=32).save(out, "PNG")
    elif kind == "png-interlaced":
        scene().save(out, "PNG", interlace=1)
    elif kind == "png-rgba":
        with_alpha(scene()).save(out, "PNG")
    elif kind == "png-16":
        scene("L").convert("I;16").point(lambda v: v * 257).save(out, "PNG")
    elif kind == "webp-lossless":
        scene().save(out, "WEBP", lossless=True)
    elif kind == "webp-lossless-alpha":
        with_alpha(scene()).save(out, "WEBP", lossless=True)
    elif kind == "webp-lossy":
        scene().save(out, "WEBP", quality=90)
    elif kind == "webp-photo":
        # Lossy and over a megabyte, as a phone's photo is: fine grain.
        grain = [Image.effect_noise((1600, 1200), 60 + 10 * c) for c in range(3)]
        Image.merge("RGB", grain).save(out, "WEBP", quality=95)
    elif kind == "tiff-rgb":
        scene().save(out, "TIFF", compression="tiff_lzw", dpi=(150, 150))
    elif kind == "tiff-g4":
        scene("L").point(lambda v: 255 if v > 110 else 0).convert("1").save(
            out, "TIFF", compression="group4", dpi=(300, 300))
    elif kind == "tiff-pages":
        first = scene()
        first.save(out, "TIFF", save_all=True, compression="tiff_deflate",
                   append_images=[scene("L"), scene().transpose(Image.FLIP_LEFT_RIGHT)])
    elif kind == "jpeg-adobe-rgb":
        profile = "/usr/share/color/icc/compatibleWithAdobeRGB1998.icc"
        scene().save(out, "JPEG", quality=95, icc_profile=open(profile, "rb").read())
    elif kind == "jpeg-icc-v4":
        # lcms's own sRGB profile, of ICC version 4.
        profile = ImageCms.ImageCmsProfile(ImageCms.createProfile("sRGB")).tobytes()
        scene().save(out, "JPEG", quality=95, icc_profile=profile)
    elif kind == "png-huge":
        # A small file whose header claims 100000 x 100000 pixels.
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        ihdr = struct.pack(">IIBBBBB", 100000, 100000, 8, 2, 0, 0, 0)
        rows = zlib.compress(b"\0" * 3000)
        open(out, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
                              chunk(b"IDAT", rows) + chunk(b"IEND", b""))
    elif kind.startswith("png-bomb-"):
        # png-bomb-SIDE[-interlaced]: a 16-bit RGBA picture of SIDE x SIDE,
        # all one colour, a few megabytes that inflate to 8 bytes a pixel.
        side = int(kind.split("-")[2])
        interlaced = kind.endswith("-interlaced")
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        z = zlib.compressobj(9)
        row = b"\0" + b"\x12\x34\x56\x78\x9a\xbc\xff\xff" * side
        # Interlaced (Adam7): seven passes of sub-images, each row with its
        # filter byte; one colour throughout, so every pass row is alike.
        passes = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4),
                  (1, 0, 2, 2), (0, 1, 1, 2)] if interlaced else [(0, 0, 1, 1)]
        idat = b""
        for x0, y0, dx, dy in passes:
            w = (side - x0 + dx - 1) // dx
            h = (side - y0 + dy - 1) // dy
            if w <= 0 or h <= 0:
                continue
            line = b"\0" + b"\x12\x34\x56\x78\x9a\xbc\xff\xff" * w
            for _ in range(h):
                idat += z.compress(line)
        idat += z.flush()
        ihdr = struct.pack(">IIBBBBB", side, side, 16, 6, 0, 0, 1 if interlaced else 0)
        open(out, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
                              chunk(b"IDAT", idat) + chunk(b"IEND", b""))
    elif kind == "png-text-bomb":
        # A small picture whose iTXt chunk claims 2 GB, and the file ends.
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        ihdr = struct.pack(">IIBBBBB", 16, 16, 8, 6, 0, 0, 0)
        text = struct.pack(">I", 0x7FFFFFF0) + b"iTXtComment\0\1\0\0\0" + bytes(range(256)) * 2
        open(out, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + text)
    elif kind == "tiff-huge":
        # The same for a TIFF: one uncompressed strip of a few bytes.
        entries = [(256, 4, 1, 100000), (257, 4, 1, 100000), (258, 3, 1, 8),
                   (259, 3, 1, 1), (262, 3, 1, 1), (273, 4, 1, 8), (277, 3, 1, 1),
                   (278, 4, 1, 100000), (279, 4, 1, 16)]
        ifd = struct.pack("<H", len(entries))
        for tag, kind_, count, value in entries:
            ifd += struct.pack("<HHII", tag, kind_, count, value)
        ifd += struct.pack("<I", 0)
        open(out, "wb").write(b"II*\0" + struct.pack("<I", 24) + b"\0" * 16 + ifd)
    elif kind.startswith("oriented-"):
        # oriented-g4-6: rows stored so that orientation 6 stands the scene
        # upright (the upright scene is tiff-g4's or tiff-rgb's).
        _, coding, o = kind.split("-")
        T = Image.Transpose
        undo = {2: T.FLIP_LEFT_RIGHT, 3: T.ROTATE_180, 4: T.FLIP_TOP_BOTTOM, 5: T.TRANSPOSE,
                6: T.ROTATE_90, 7: T.TRANSVERSE, 8: T.ROTATE_270}
        up = bilevel() if coding == "g4" else scene()
        stored = up.transpose(undo[int(o)]) if int(o) > 1 else up
        stored.save(out, "TIFF", compression="group4" if coding == "g4" else "tiff_lzw",
                    tiffinfo={274: int(o)})
    elif kind == "bilevel":
        bilevel().save(out, "TIFF", compression=None, dpi=(200, 200))
    elif kind == "tiff-12":
        # 12-bit gray samples, which Pillow cannot write: a gradient.
        w, h = 40, 30
        rows = [[(x * 4095 // (w - 1) + y * 50) % 4096 for x in range(w)] for y in range(h)]
        bits = "".join(format(v, "012b") for row in rows for v in row)
        data = bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))
        raw_tiff(out, w, h, 12, data)
    elif kind == "tiff-float":
        im = Image.new("F", (40, 30))
        im.putdata([x / 39 for y in range(30) for x in range(40)])
        im.save(out)
    elif kind == "tiff-int32":
        im = Image.new("I", (40, 30))
        im.putdata([int(x / 39 * 2147483647) for y in range(30) for x in range(40)])
        im.save(out)
    elif kind == "tiff-cut-strip":
        # An uncompressed page whose directory comes first and whose rows
        # are cut off by the end of the file.
        data = bytes(range(256)) * 16
        raw_tiff(out, 64, 64, 8, data, cut=len(data) // 2)
    elif kind.startswith("scan-"):
        scan(kind[5:], out)
    elif kind == "tiff-many":
        # 100000 pages of one pixel each.
        many_pages(out, 100000)
    elif kind.startswith("tiff-many-"):
        many_pages(out, int(kind[len("tiff-many-"):]))
    elif kind == "tiff-ojpeg":
        # Old-style JPEG (compression 6), as old scanners and cameras wrote
        # it: the page's one strip a whole JPEG stream, which tag 513 names.
        buf = io.BytesIO()
        scene().save(buf, "JPEG", quality=95, subsampling=0)
        jpeg = buf.getvalue()
        page = [(256, 3, [96]), (257, 3, [64]), (258, 3, [8, 8, 8]), (259, 3, [6]),
                (262, 3, [2]), (273, 4, ["data"]), (277, 3, [3]), (278, 3, [64]),
                (279, 4, [len(jpeg)]), (513, 4, ["data"]), (514, 4, [len(jpeg)])]
        tiff_file(out, [(page, jpeg)])
    elif kind == "tiff-loop":
        # Three gray pages whose last directory points back to the first,
        # as some writers leave it.
        pages = [([(256, 3, [16]), (257, 3, [8]), (258, 3, [8]), (259, 3, [1]), (262, 3, [1]),
                   (273, 4, ["data"]), (277, 3, [1]), (278, 3, [8]), (279, 4, [128])],
                  bytes([60 * (k + 1)]) * 128) for k in range(3)]
        tiff_file(out, pages, loop=True)
    elif kind == "tiff-palette-alpha":
        # A palette page with an unassociated alpha sample beside each index:
        # colours 0-3 with alpha 255, 160, 80 and 0 in four columns.
        w, h = 16, 8
        palette = [(200, 30, 30), (30, 160, 30), (30, 30, 200), (240, 240, 40)]
        cmap = [palette[i % 4][c] * 257 for c in range(3) for i in range(256)]
        data = bytes(v for y in range(h) for x in range(w)
                     for v in (x // 4, (255, 160, 80, 0)[x // 4]))
        page = [(256, 3, [w]), (257, 3, [h]), (258, 3, [8, 8]), (259, 3, [1]), (262, 3, [3]),
                (273, 4, ["data"]), (277, 3, [2]), (278, 3, [h]), (279, 4, [len(data)]),
                (320, 3, cmap), (338, 3, [2])]
        tiff_file(out, [(page, data)])
    else:
        raise SystemExit("unknown kind " + kind)


SCAN_WORDS = ("invoice payment receipt letter delivery address total amount "
              "reference customer service documents insurance statement").split()


def scan(what, out):
    """A page of paper at 150 dpi (620 x 877): text on tinted paper lit from
    one side ("text", also "text-png"), or a photo ("photo", "photo-gray")."""
    from PIL import ImageFilter, ImageFont
    w, h = 620, 877
    if what.startswith("photo"):
        im = Image.effect_noise((w // 8, h // 8), 90).resize((w, h), Image.BICUBIC)
        colour = Image.merge("RGB", (im, im.rotate(90, expand=False).resize((w, h)),
                                     Image.linear_gradient("L").resize((w, h))))
        im = colour.convert("L") if what == "photo-gray" else colour
        im.save(out, format="JPEG", quality=90, dpi=(150, 150))
        return
    if what == "newspaper":
        # A 300 dpi newspaper page: small print in lines across the page and
        # a halftone photo amid them (dots, as a press prints a picture).
        page = Image.new("RGB", (2481, 3508), (240, 236, 226))
        draw = ImageDraw.Draw(page)
        small = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", 33)
        for k in range(30):
            draw.text((300, 300 + 50 * k),
                      " ".join(SCAN_WORDS[(k * 5 + i) % len(SCAN_WORDS)] for i in range(12)),
                      font=small, fill=(30, 30, 30))
        noise = Image.effect_noise((900, 600), 70).resize((1800, 1200), Image.BICUBIC)
        page.paste(noise.convert("1").convert("RGB"), (300, 1700))
        page.save(out, format="JPEG", quality=90, dpi=(300, 300))
        return
    if what == "sparse-270":
        # A 300 dpi A4 page of five short lines, stored a quarter turn off:
        # little text, which Tesseract is sure of at its own resolution.
        page = Image.new("RGB", (2481, 3508), (248, 246, 240))
        draw = ImageDraw.Draw(page)
        small = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 42)
        prose = ("it was several miles from the station to the house and we walked the "
                 "whole way along the dusty road while the sun went down behind the hills "
                 "nobody said a word until we reached the gate").split()
        for k in range(5):
            draw.text((300, 300 + 63 * k),
                      " ".join(prose[(k * 9 + i) % len(prose)] for i in range(9)),
                      font=small, fill=(30, 30, 30))
        page.rotate(270, expand=True).save(out, format="JPEG", quality=90, dpi=(300, 300))
        return
    paper = (246, 238, 214)
    im = Image.new("RGB", (w, h), paper)
    d = ImageDraw.Draw(im)
    if what == "map":
        # A map: flat areas of colour, coloured roads and rivers, and a
        # legend whose lines tell them apart only by their colours.
        d.rectangle((0, 0, w, h), fill=(236, 240, 222))
        d.polygon([(0, 500), (250, 420), (380, 560), (140, 720), (0, 700)], fill=(170, 200, 235))
        d.rectangle((380, 60, 600, 300), fill=(200, 228, 180))
        for k, colour in enumerate([(220, 40, 40), (40, 90, 210), (240, 160, 20)]):
            d.line([(0, 120 + 160 * k), (w, 60 + 170 * k)], fill=colour, width=6)
        legend = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 22)
        d.rectangle((40, 740, 580, 860), fill=(255, 255, 255), outline=(60, 60, 60))
        for k, (colour, name) in enumerate([((220, 40, 40), "motorway"),
                                            ((40, 90, 210), "railway"),
                                            ((240, 160, 20), "main road")]):
            y = 760 + 32 * k
            d.line([(60, y + 12), (140, y + 12)], fill=colour, width=6)
            d.text((160, y), name, font=legend, fill=(30, 30, 30))
        im.save(out, format="JPEG", quality=90, dpi=(150, 150))
        return
    if what == "bold":
        # Strokes wider than any threshold window: a heading and a filled box.
        big = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 160)
        d.text((40, 60), "BIG", font=big, fill=(20, 20, 30))
        d.rectangle((120, 400, 500, 700), fill=(30, 30, 30))
        im.save(out, format="JPEG", quality=90, dpi=(150, 150))
        return
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 25)
    # Faint print (an old newspaper, a worn ribbon): ink at about 0.78 of
    # the paper's brightness.
    ink = tuple(round(c * 0.78) for c in paper) if what == "faint" else (30, 30, 40)
    for k, y in enumerate(range(80, h - 120, 44)):
        d.text((60, y), " ".join(SCAN_WORDS[(k + i) % len(SCAN_WORDS)] for i in range(3)),
               font=font, fill=ink)
    d.ellipse((420, 650, 560, 790), outline=(200, 30, 40), width=5)
    # Lit from one side; the faint page lay flat under even light.
    shade = Image.linear_gradient("L").rotate(90).resize((w, h))
    if what != "faint":
        im = Image.composite(im, Image.blend(im, Image.new("RGB", (w, h)), 0.3),
                             shade.point(lambda v: 255 - v // 2))
    im = Image.blend(im, Image.effect_noise((w, h), 12).convert("RGB"), 0.05)
    im = im.filter(ImageFilter.GaussianBlur(0.5))
    if what == "text-png":
        im.save(out, format="PNG", dpi=(150, 150))
    elif what == "text-tiff":
        # A colour page (LZW), then the same page black and white (Group 4),
        # joined by libtiff's own tiffcp.
        import subprocess
        bw = im.convert("L").point(lambda v: 255 if v > 110 else 0).convert("1")
        im.save(out + ".1.tif", compression="tiff_lzw", dpi=(150, 150))
        bw.save(out + ".2.tif", compression="group4", dpi=(150, 150))
        subprocess.run(["tiffcp", out + ".1.tif", out + ".2.tif", out], check=True)
    elif what in ("text-skew", "text-skew-90"):
        # Fed crooked: turned 2.5 degrees (-1.5 and stored sideways).
        angle = 2.5 if what == "text-skew" else -1.5
        im = im.rotate(angle, resample=Image.BICUBIC, fillcolor=(246, 238, 214))
        if what == "text-skew-90":
            im = im.rotate(90, expand=True)
        im.save(out, format="JPEG", quality=90, dpi=(150, 150))
    elif what in ("text-90", "text-180", "text-270"):
        # Stored turned counter-clockwise, with no tag to say so.
        im.rotate(int(what[5:]), expand=True).save(out, format="JPEG", quality=90,
                                                   dpi=(150, 150))
    else:
        im.save(out, format="JPEG", quality=90, dpi=(150, 150))


def bilevel():
    """Black shapes and text on white, as a scan holds them."""
    im = Image.new("L", (203, 150), 255)
    d = ImageDraw.Draw(im)
    d.rectangle((10, 10, 60, 40), fill=0)
    d.line((0, 0, 202, 149), fill=0, width=3)
    d.ellipse((100, 20, 180, 100), outline=0, width=4)
    d.text((20, 110), "Tolvane 1234", fill=0)
    return im.convert("1")


def ifd(entries, next_offset):
    out = struct.pack("<H", len(entries))
    for tag, kind, value in entries:
        out += struct.pack("<HHI", tag, kind, 1)
        out += struct.pack("<HH", value, 0) if kind == 3 else struct.pack("<I", value)
    return out + struct.pack("<I", next_offset)


def raw_tiff(out, width, height, bits, data, cut=None):
    """One uncompressed gray page, its directory first."""
    at = 8 + 2 + 12 * 9 + 4
    entries = [(256, 3, width), (257, 3, height), (258, 3, bits), (259, 3, 1), (262, 3, 1),
               (273, 4, at), (277, 3, 1), (278, 3, height), (279, 4, len(data))]
    body = b"II*\0" + struct.pack("<I", 8) + ifd(entries, 0) + data
    open(out, "wb").write(body[:at + cut] if cut is not None else body)


def tiff_file(out, pages, loop=False):
    """A little-endian TIFF of `pages`, each (entries, data) with entries
    (tag, type, values) in tag order; a value "data" is the offset of the
    page's data. With `loop`, the last directory points back to the first."""
    body = bytearray(b"II*\0" + struct.pack("<I", 8))
    starts = []
    for k, (entries, data) in enumerate(pages):
        at = len(body)
        starts.append(at)
        extra = at + 2 + 12 * len(entries) + 4
        blobs = bytearray()
        fields = bytearray(struct.pack("<H", len(entries)))
        size = {3: 2, 4: 4}
        for tag, kind, values in entries:
            packed = b"".join(struct.pack("<H" if kind == 3 else "<I", v) for v in values
                              if v != "data")
            if values == ["data"]:
                fields += struct.pack("<HHII", tag, kind, 1, 0)
                continue
            if len(packed) <= 4:
                fields += struct.pack("<HHI", tag, kind, len(values)) + packed.ljust(4, b"\0")
            else:
                fields += struct.pack("<HHII", tag, kind, len(values), extra + len(blobs))
                blobs += packed
        data_at = extra + len(blobs)
        for i, (tag, kind, values) in enumerate(entries):
            if values == ["data"]:
                struct.pack_into("<I", fields, 2 + 12 * i + 8, data_at)
        last = k == len(pages) - 1
        following = data_at + len(data)
        fields += struct.pack("<I", 0 if last else following)
        body += fields + blobs + data
    if loop:
        count = struct.unpack_from("<H", body, starts[-1])[0]
        struct.pack_into("<I", body, starts[-1] + 2 + 12 * count, starts[0])
    open(out, "wb").write(body)


def many_pages(out, count):
    body = bytearray(b"II*\0" + struct.pack("<I", 8))
    for i in range(count):
        at = len(body) + 2 + 12 * 9 + 4
        entries = [(256, 3, 1), (257, 3, 1), (258, 3, 8), (259, 3, 1), (262, 3, 1),
                   (273, 4, at), (277, 3, 1), (278, 3, 1), (279, 4, 1)]
        body += ifd(entries, at + 2 if i < count - 1 else 0) + bytes([i % 256, 0])
    open(out, "wb").write(body)


def over_white(im):
    rgba = im.convert("RGBA")
    white = Image.new("RGBA", im.size, (255, 255, 255, 255))
    return Image.alpha_composite(white, rgba).convert("RGB")


def main():
    if sys.argv[1] == "make":
        make(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "pixels":
        im = Image.open(sys.argv[2])
        if len(sys.argv) > 4:
            im.seek(int(sys.argv[4]))
        if im.mode in ("I", "I;16"):
            im = im.point(lambda v: v * (1 / 257)).convert("L")
        over_white(im).save(sys.argv[3], "PPM")
    elif sys.argv[1] == "ccitt":
        # ccitt IN OUT VARIANT: IN coded by libtiff's tiffcp as VARIANT.
        import subprocess
        variant = sys.argv[4]
        if variant == "miw-g3":
            # Min-is-white Group 3 with fill bits, as fax machines send it.
            subprocess.run(["convert", sys.argv[2], "-define", "quantum:polarity=min-is-white",
                            "-compress", "Fax", sys.argv[3]], check=True)
        else:
            args = variant.split(" ")
            subprocess.run(["tiffcp"] + args + [sys.argv[2], sys.argv[3]], check=True)
    elif sys.argv[1] == "strip":
        # Where a TIFF's first strip lies: "offset length".
        im = Image.open(sys.argv[2])
        print(im.tag_v2[273][0], im.tag_v2[279][0])
    elif sys.argv[1] == "icc":
        im = Image.open(sys.argv[2]).convert("RGB")
        source = ImageCms.getOpenProfile(sys.argv[3])
        ImageCms.profileToProfile(im, source, ImageCms.createProfile("sRGB")).save(
            sys.argv[4], "PPM")


main()
