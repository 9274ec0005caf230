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
    elif kind == "png-huge":
        # A small file whose header claims 100000 x 100000 pixels.
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        ihdr = struct.pack(">IIBBBBB", 100000, 100000, 8, 2, 0, 0, 0)
        rows = zlib.compress(b"\0" * 3000)
        open(out, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
                              chunk(b"IDAT", rows) + chunk(b"IEND", b""))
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
    else:
        raise SystemExit("unknown kind " + kind)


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
