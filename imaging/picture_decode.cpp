/*
 * Turns a decoded picture, gray or colour with 8 or 16 bits a sample, into a blue, green, red
 * bitmap, optionally blending its alpha over white. Opaque 8-bit colour takes a short loop; the
 * rest goes through a general one.
 */
#include "imaging/picture_decode.h"

#include <algorithm>

#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"
#include "messages/message_ids.h"

namespace tolvane {

Bitmap ToBitmap(const DecodedPicture& p, bool overWhite) {
    Bitmap out(p.width, p.height);
    const int samples = p.Samples(), step = p.bits / 8;
    // Alpha that is not to be blended also comes this way: stepping by `samples` skips it.
    if (p.colours == 3 && step == 1 && !(p.alpha && overWhite)) {
        // Opaque 8-bit colour, the common case: the samples swapped alone.
        for (int y = 0; y < p.height; ++y) {
            const std::uint8_t* in = p.Row(y);
            std::uint8_t* px = out.Row(y);
            for (int x = 0; x < p.width; ++x, in += samples, px += 3) {
                px[0] = in[2];
                px[1] = in[1];
                px[2] = in[0];
            }
        }
        return out;
    }
    for (int y = 0; y < p.height; ++y) {
        const std::uint8_t* in = p.Row(y);
        std::uint8_t* px = out.Row(y);
        for (int x = 0; x < p.width; ++x, in += samples * step, px += 3) {
            // The high byte of 16-bit samples (big-endian: the first).
            const unsigned r = in[0], g = p.colours == 3 ? in[step] : r,
                           b = p.colours == 3 ? in[2 * step] : r;
            // Alpha follows the colour samples; 255 stands in when there is none to blend and
            // leaves the colour unchanged.
            const unsigned a = p.alpha && overWhite ? in[p.colours * step] : 255;
            // Over white: c * a + 255 * (255 - a), rounded.
            auto over = [a](unsigned c) {
                // Adding 127 rounds to nearest: c = 100, a = 128 gives (12800 + 32385 + 127) / 255
                // = 177.
                return static_cast<std::uint8_t>((c * a + 255 * (255 - a) + 127) / 255);
            };
            px[0] = over(b);
            px[1] = over(g);
            px[2] = over(r);
        }
    }
    return out;
}

}  // namespace tolvane
