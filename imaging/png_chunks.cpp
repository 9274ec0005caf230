#include "imaging/png_chunks.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/byte_order.h"
#include "platform/files.h"

namespace tolvane {
namespace {

// What one chunk says, for the chunks that matter here.
void TakeChunk(const std::string& type, std::uint64_t at, std::uint64_t length,
               const std::vector<std::uint8_t>& small, PngLayout& png) {
    if (type == "PLTE") {
        png.palette = small;
    } else if (type == "tRNS") {
        png.transparency = true;
    } else if (type == "IDAT") {
        png.data.emplace_back(at + 8, length);
    } else if (type == "eXIf") {
        png.exif = small;
    } else if (type == "pHYs" && length == 9 && small[8] == 1) {
        png.xDpi = BigEndian32(small.data()) * 0.0254;
        png.yDpi = BigEndian32(small.data() + 4) * 0.0254;
    } else if (type == "iCCP") {
        // A name, a NUL, the method, then the profile deflated.
        const auto nul = std::find(small.begin(), small.end(), 0);
        if (nul == small.end() || small.end() - nul <= 2) return;
        const std::uint8_t* z = &*nul + 2;
        const auto zSize = static_cast<uLong>(small.end() - (nul + 2));
        std::vector<std::uint8_t> profile(1 << 20);
        uLongf got = static_cast<uLongf>(profile.size());
        if (uncompress(profile.data(), &got, z, zSize) == Z_OK) {
            profile.resize(got);
            png.icc = std::move(profile);
        }
    }
}

// Reads the chunk at `at` and checks its CRC: its type, its length, and its
// data in `small` unless it holds rows. False for a chunk that cannot be
// read whole or is wrong.
bool ReadChunk(int fd, std::uint64_t at, std::uint64_t size, std::string& type,
               std::uint64_t& length, std::vector<std::uint8_t>& small) {
    std::uint8_t chunk[8];
    if (!ReadAt(fd, chunk, 8, at)) return false;
    length = BigEndian32(chunk);
    if (length > 0x7FFFFFFF || at + 12 + length > size) return false;
    type.assign(reinterpret_cast<char*>(chunk + 4), 4);
    // The CRC covers the type and the data.
    uLong crc = crc32(0, chunk + 4, 4);
    const bool keep = type != "IDAT";
    // A chunk besides the rows is small; a huge one goes to libpng, which
    // has limits of its own.
    if (keep && length > (16u << 20)) return false;
    if (keep) small.resize(static_cast<std::size_t>(length));
    std::uint8_t block[1 << 16];
    for (std::uint64_t done = 0; done < length;) {
        const auto n =
            static_cast<std::size_t>(std::min<std::uint64_t>(sizeof block, length - done));
        std::uint8_t* to = keep ? small.data() + done : block;
        if (!ReadAt(fd, to, n, at + 8 + done)) return false;
        crc = crc32(crc, to, static_cast<uInt>(n));
        done += n;
    }
    std::uint8_t stored[4];
    return ReadAt(fd, stored, 4, at + 8 + length) && BigEndian32(stored) == crc;
}

}  // namespace

bool ReadPngLayout(int fd, std::uint64_t size, PngLayout& png) {
    std::uint8_t head[8];
    if (!ReadAt(fd, head, 8, 0) || std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
    std::vector<std::uint8_t> small;
    std::string type;
    for (std::uint64_t at = 8, length = 0; at + 12 <= size; at += 12 + length) {
        if (!ReadChunk(fd, at, size, type, length, small)) return false;
        if (type == "IHDR" && length == 13) {
            png.width = BigEndian32(small.data());
            png.height = BigEndian32(small.data() + 4);
            png.depth = small[8];
            png.type = small[9];
            png.interlace = small[12];
            // Methods other than 0 make the file invalid: libpng says so.
            if (small[10] != 0 || small[11] != 0) return false;
        } else if (type == "IEND") {
            return png.width > 0 && png.height > 0 && !png.data.empty();
        } else {
            TakeChunk(type, at, length, small, png);
        }
    }
    return false;
}

}  // namespace tolvane
