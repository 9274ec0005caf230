// Writes a corpus of photo-like JPEG files for the benchmarks: smooth
// multi-octave value noise (sky, hills, texture) plus sensor-like grain, so
// the files compress like camera pictures rather than flat test patterns.
//
//   make_corpus OUTDIR COUNT WIDTH HEIGHT [QUALITY]
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace {

// Unsigned arithmetic wraps, so the same x, y and seed give the same value in every run. The
// shifts fold high bits into the low ones, which are the bits both users keep: 16 in Lattice, 4
// for the grain in main.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Scales 16 bits to 0 to 1, both ends included: 0xFFFF gives exactly 1.
float Lattice(int x, int y, std::uint32_t seed) {
    return static_cast<float>(
               Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) & 0xFFFF) /
           65535.0f;
}

// Blends the four lattice values around the point. The weight's slope is zero at both cell edges,
// so cells join without creases: x = 2.5 gives fx = 0.5 and sx = 0.25 * 2 = 0.5, a whole x gives
// sx = 0.
float ValueNoise(float x, float y, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Lattice(x0, y0, seed), b = Lattice(x0 + 1, y0, seed);
    const float c = Lattice(x0, y0 + 1, seed), d = Lattice(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: make_corpus OUTDIR COUNT WIDTH HEIGHT [QUALITY]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const int count = std::atoi(argv[2]), width = std::atoi(argv[3]), height = std::atoi(argv[4]);
    const int quality = argc > 5 ? std::atoi(argv[5]) : 90;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
    for (int n = 0; n < count; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "/photo%03d.jpg", n);
        const std::string path = dir + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) {
            std::perror(path.c_str());
            return 1;
        }
        jpeg_compress_struct cinfo{};
        jpeg_error_mgr jerr{};
        // Has to be set before jpeg_create_compress, which already reports through it. The
        // standard manager ends the program on a fatal error, so no call below returns one.
        cinfo.err = jpeg_std_error(&jerr);
        jpeg_create_compress(&cinfo);
        jpeg_stdio_dest(&cinfo, f);
        cinfo.image_width = static_cast<JDIMENSION>(width);
        cinfo.image_height = static_cast<JDIMENSION>(height);
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        // The defaults depend on in_color_space and set the quantisation tables, so they come
        // after the first and before jpeg_set_quality.
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, quality, TRUE);
        jpeg_start_compress(&cinfo, TRUE);
        const auto seed = static_cast<std::uint32_t>(n + 1);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float u = static_cast<float>(x) / 400.0f, v = static_cast<float>(y) / 400.0f;
                // The six amplitudes add up to 63/64, so t stays below 1. The last frequency is
                // 2.1^5, about 41, which makes the finest cells about 10 pixels wide.
                float t = 0, amp = 0.5f, freq = 1;
                for (int o = 0; o < 6; ++o, amp *= 0.5f, freq *= 2.1f)
                    t += amp * ValueNoise(u * freq, v * freq, seed + static_cast<std::uint32_t>(o));
                const float sky = static_cast<float>(y) / static_cast<float>(height);
                // From -7.5 to 7.5, and added alike to red, green and blue, so it changes
                // brightness rather than colour.
                const float grain =
                    static_cast<float>(Hash(static_cast<std::uint32_t>(x),
                                            static_cast<std::uint32_t>(y), seed * 7) &
                                       15) -
                    7.5f;
                const float r = 255 * (0.25f + 0.6f * t * sky) + grain;
                const float g = 255 * (0.35f + 0.5f * t) + grain;
                const float b = 255 * (0.8f - 0.5f * sky * t) + grain;
                std::uint8_t* px = &row[static_cast<std::size_t>(x) * 3];
                px[0] = static_cast<std::uint8_t>(std::fmin(255.f, std::fmax(0.f, r)));
                px[1] = static_cast<std::uint8_t>(std::fmin(255.f, std::fmax(0.f, g)));
                px[2] = static_cast<std::uint8_t>(std::fmin(255.f, std::fmax(0.f, b)));
            }
            JSAMPROW rows[1] = {row.data()};
            jpeg_write_scanlines(&cinfo, rows, 1);
        }
        // Finishing writes the last buffered bytes to f, so the file is closed only afterwards.
        jpeg_finish_compress(&cinfo);
        jpeg_destroy_compress(&cinfo);
        std::fclose(f);
    }
    return 0;
}
