#include "engine/jpeg_probe.h"

#include <libexif/exif-data.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/files.h"

namespace tolvane {
namespace {

// A source of bytes with a movable position; reads past the end fail.
// The walk is the same for a file and for memory.
class FileSource {
  public:
    explicit FileSource(int fd) : fd_(fd) {}
    // The walk reads a few bytes at a time: those come from a block read
    // ahead, larger reads (an EXIF segment) straight from the file.
    bool Read(std::uint8_t* out, std::size_t n) {
        if (pos_ < 0) return false;
        if (n <= sizeof block_ && (Buffered(n) || (Fill() && Buffered(n)))) {
            std::memcpy(out, block_ + (pos_ - blockStart_), n);
        } else if (!ReadAt(fd_, out, n, static_cast<std::uint64_t>(pos_))) {
            return false;
        }
        pos_ += static_cast<off_t>(n);
        return true;
    }
    bool Skip(std::int64_t delta) {
        pos_ += delta;
        return pos_ >= 0;
    }
    std::int64_t Position() const { return pos_; }
    void SetPosition(std::int64_t pos) { pos_ = static_cast<off_t>(pos); }

  private:
    bool Buffered(std::size_t n) const {
        return pos_ >= blockStart_ &&
               static_cast<std::size_t>(pos_ - blockStart_) + n <= blockSize_;
    }
    // The block from the current position on; short at the end of the file.
    bool Fill() {
        blockStart_ = pos_;
        blockSize_ = 0;
        while (blockSize_ < sizeof block_) {
            const ssize_t got = ::pread(fd_, block_ + blockSize_, sizeof block_ - blockSize_,
                                        blockStart_ + static_cast<off_t>(blockSize_));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            blockSize_ += static_cast<std::size_t>(got);
        }
        return blockSize_ > 0;
    }

    int fd_;
    off_t pos_ = 0;
    std::uint8_t block_[4096];
    off_t blockStart_ = 0;
    std::size_t blockSize_ = 0;
};

class MemorySource {
  public:
    MemorySource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Read(std::uint8_t* out, std::size_t n) {
        if (pos_ < 0 || static_cast<std::uint64_t>(pos_) > size_ ||
            n > size_ - static_cast<std::size_t>(pos_))
            return false;
        for (std::size_t i = 0; i < n; ++i) out[i] = data_[static_cast<std::size_t>(pos_) + i];
        pos_ += static_cast<std::int64_t>(n);
        return true;
    }
    bool Skip(std::int64_t delta) {
        pos_ += delta;
        return pos_ >= 0;
    }
    std::int64_t Position() const { return pos_; }
    void SetPosition(std::int64_t pos) { pos_ = pos; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::int64_t pos_ = 0;
};

template <typename Source>
bool ReadU16(Source& src, std::uint32_t& value) {
    std::uint8_t b[2];
    if (!src.Read(b, 2)) return false;
    value = (static_cast<std::uint32_t>(b[0]) << 8) | b[1];
    return true;
}

// The first baseline or progressive frame header.
struct Frame {
    bool progressive = false;
    std::int32_t width = 0, height = 0;
    std::uint8_t components = 0;
};

// Walks the segments up to the first SOF0 or SOF2 and reads it. Every
// segment before it is shown to `visit(src, marker, length)`, which may read
// from the segment's start; the walk goes on from where the segment ends.
template <typename Source, typename Visit>
bool WalkToFrame(Source& src, Frame& frame, Visit visit) {
    std::uint32_t marker = 0;
    if (!ReadU16(src, marker) || marker != 0xFFD8) return false;
    for (;;) {
        if (!ReadU16(src, marker)) return false;
        if (marker == 0xFFC0 || marker == 0xFFC2) {
            std::uint32_t h = 0, w = 0;
            // Segment length and sample precision are skipped.
            if (!src.Skip(3) || !ReadU16(src, h) || !ReadU16(src, w) ||
                !src.Read(&frame.components, 1))
                return false;
            frame.progressive = marker == 0xFFC2;
            frame.height = static_cast<std::int32_t>(h);
            frame.width = static_cast<std::int32_t>(w);
            return true;
        }
        if (marker == 0xFFFF || marker == 0xFFD9) return false;
        // Any other value, marker or not, is skipped by the length after it.
        // The length counts its own two bytes; 0 or 1 step back by 2 or 1, so
        // every step still advances at least 2 bytes and the walk ends.
        std::uint32_t length = 0;
        if (!ReadU16(src, length)) return false;
        const std::int64_t start = src.Position();
        visit(src, marker, length);
        src.SetPosition(start);
        if (!src.Skip(static_cast<std::int64_t>(length) - 2)) return false;
    }
}

template <typename Source>
bool Walk(Source& src, std::int32_t& Width, std::int32_t& Height, std::uint8_t& IsCmyk) {
    Frame frame;
    if (!WalkToFrame(src, frame, [](Source&, std::uint32_t, std::uint32_t) {})) return false;
    // The sides are written even for a frame that is refused.
    Width = frame.width;
    Height = frame.height;
    if (frame.components != 3 && frame.components != 4) return false;
    IsCmyk = frame.components == 4 ? 1 : 0;
    return true;
}

// The segments that ReadJpegHeader looks into.
struct Segments {
    bool haveJfif = false;
    std::vector<std::uint8_t> jfif;  // the APP0 "JFIF" payload
    std::vector<std::uint8_t> exif;  // the first APP1 "Exif" payload
};

template <typename Source>
void CollectSegment(Source& src, std::uint32_t marker, std::uint32_t length, Segments& seg) {
    if (length < 2) return;
    const std::size_t size = length - 2;
    auto startsWith = [&](const std::vector<std::uint8_t>& bytes, const char* id, std::size_t n) {
        return bytes.size() >= n && std::equal(id, id + n, bytes.begin());
    };
    if (marker == 0xFFE0 && !seg.haveJfif && size >= 14) {
        std::vector<std::uint8_t> bytes(14);
        if (src.Read(bytes.data(), bytes.size()) && startsWith(bytes, "JFIF\0", 5)) {
            seg.jfif = std::move(bytes);
            seg.haveJfif = true;
        }
    } else if (marker == 0xFFE1 && seg.exif.empty() && size >= 6) {
        std::vector<std::uint8_t> bytes(size);
        if (src.Read(bytes.data(), bytes.size()) && startsWith(bytes, "Exif\0\0", 6))
            seg.exif = std::move(bytes);
    }
}

// JFIF: units at 7 (1 dots per inch, 2 per centimetre), then the densities.
void ReadJfifDensity(const std::vector<std::uint8_t>& jfif, JpegHeader& header) {
    const int units = jfif[7];
    const double x = (jfif[8] << 8) | jfif[9];
    const double y = (jfif[10] << 8) | jfif[11];
    if ((units != 1 && units != 2) || x <= 0 || y <= 0) return;
    const double perInch = units == 2 ? 2.54 : 1.0;
    header.xDpi = x * perInch;
    header.yDpi = y * perInch;
    header.densityFrom = "JFIF";
}

void ReadExif(const std::vector<std::uint8_t>& exif, JpegHeader& header) {
    struct Unref {
        void operator()(ExifData* d) const { exif_data_unref(d); }
    };
    std::unique_ptr<ExifData, Unref> data(exif_data_new());
    if (!data) return;
    // Only what the file states: no default entries filled in.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data.get(), exif.data(), static_cast<unsigned int>(exif.size()));
    const ExifByteOrder order = exif_data_get_byte_order(data.get());
    ExifContent* ifd0 = data->ifd[EXIF_IFD_0];
    if (!ifd0) return;
    auto entry = [&](ExifTag tag, ExifFormat format) -> ExifEntry* {
        ExifEntry* e = exif_content_get_entry(ifd0, tag);
        return e && e->format == format && e->components >= 1 && e->data ? e : nullptr;
    };
    if (ExifEntry* e = entry(EXIF_TAG_ORIENTATION, EXIF_FORMAT_SHORT)) {
        const int value = exif_get_short(e->data, order);
        if (value >= 1 && value <= 8) header.orientation = value;
    }
    if (header.xDpi > 0) return;  // a JFIF density comes first
    auto rational = [&](ExifTag tag) {
        ExifEntry* e = entry(tag, EXIF_FORMAT_RATIONAL);
        if (!e) return 0.0;
        const ExifRational r = exif_get_rational(e->data, order);
        return r.denominator ? static_cast<double>(r.numerator) / r.denominator : 0.0;
    };
    const double x = rational(EXIF_TAG_X_RESOLUTION);
    double y = rational(EXIF_TAG_Y_RESOLUTION);
    if (x <= 0) return;
    if (y <= 0) y = x;
    int unit = 2;  // inches unless the file says otherwise
    if (ExifEntry* e = entry(EXIF_TAG_RESOLUTION_UNIT, EXIF_FORMAT_SHORT))
        unit = exif_get_short(e->data, order);
    if (unit != 2 && unit != 3) return;
    const double perInch = unit == 3 ? 2.54 : 1.0;
    header.xDpi = x * perInch;
    header.yDpi = y * perInch;
    header.densityFrom = "EXIF";
}

}  // namespace

bool ProbeJpegFrame(const std::string& FileName, std::int32_t& Width, std::int32_t& Height,
                    std::uint8_t& IsCmyk) noexcept {
    try {
        FileHandle file = OpenForReading(FileName);
        if (!file) return false;
        FileSource src(file.get());
        return Walk(src, Width, Height, IsCmyk);
    } catch (...) {
        return false;
    }
}

namespace {

template <typename Source>
bool ReadHeader(Source& src, JpegHeader& header) {
    header = JpegHeader{};
    Segments segments;
    Frame frame;
    if (!WalkToFrame(src, frame, [&](Source& s, std::uint32_t marker, std::uint32_t length) {
            CollectSegment(s, marker, length, segments);
        }))
        return false;
    header.hasFrame = true;
    header.progressive = frame.progressive;
    header.width = frame.width;
    header.height = frame.height;
    header.components = frame.components;
    if (segments.haveJfif) ReadJfifDensity(segments.jfif, header);
    if (!segments.exif.empty()) ReadExif(segments.exif, header);
    return true;
}

}  // namespace

bool ReadJpegHeader(const std::string& FileName, JpegHeader& header) noexcept {
    header = JpegHeader{};
    try {
        FileHandle file = OpenForReading(FileName);
        return file && ReadOpenJpegHeader(file.get(), header);
    } catch (...) {
        return false;
    }
}

bool ReadOpenJpegHeader(int fd, JpegHeader& header) noexcept {
    try {
        FileSource src(fd);
        return ReadHeader(src, header);
    } catch (...) {
        header = JpegHeader{};
        return false;
    }
}

bool ReadOpenJpegFrame(int fd, std::int32_t& width, std::int32_t& height,
                       std::int32_t& components) noexcept {
    FileSource src(fd);
    Frame frame;
    if (!WalkToFrame(src, frame, [](FileSource&, std::uint32_t, std::uint32_t) {})) return false;
    width = frame.width;
    height = frame.height;
    components = frame.components;
    return true;
}

bool IsGrayscaleJpeg(const std::string& FileName) noexcept {
    JpegHeader header;
    return ReadJpegHeader(FileName, header) && header.components == 1;
}

bool ReadJpegHeaderBytes(const std::uint8_t* data, std::size_t size, JpegHeader& header) noexcept {
    try {
        MemorySource src(data, size);
        return ReadHeader(src, header);
    } catch (...) {
        return false;
    }
}

bool ProbeJpegFrameBytes(const std::uint8_t* data, std::size_t size, std::int32_t& Width,
                         std::int32_t& Height, std::uint8_t& IsCmyk) noexcept {
    MemorySource src(data, size);
    return Walk(src, Width, Height, IsCmyk);
}

bool ReadOpenJpegIcc(int fd, std::vector<std::uint8_t>& profile) {
    constexpr std::size_t kMaxProfile = 16 << 20;
    std::vector<std::vector<std::uint8_t>> parts;
    std::uint8_t mark[4];
    for (std::uint64_t at = 2;;) {
        if (!ReadAt(fd, mark, 4, at) || mark[0] != 0xFF) return false;
        if (mark[1] == 0xDA || mark[1] == 0xD9) break;  // the scan: no more header
        const std::size_t length = (std::size_t{mark[2]} << 8) | mark[3];
        if (length < 2) return false;
        if (mark[1] == 0xE2 && length >= 16) {
            std::vector<std::uint8_t> data(length - 2);
            if (!ReadAt(fd, data.data(), data.size(), at + 4)) return false;
            if (std::memcmp(data.data(), "ICC_PROFILE\0", 12) == 0 && data[13] > 0) {
                const std::size_t count = data[13], seq = data[12];
                if (parts.empty()) parts.resize(count);
                if (parts.size() != count || seq < 1 || seq > count) return false;
                parts[seq - 1].assign(data.begin() + 14, data.end());
            }
        }
        at += 2 + length;
    }
    profile.clear();
    for (const auto& part : parts) {
        if (part.empty() || profile.size() + part.size() > kMaxProfile) return false;
        profile.insert(profile.end(), part.begin(), part.end());
    }
    return !profile.empty();
}

int ExifOrientation(const std::vector<std::uint8_t>& exif) noexcept {
    if (exif.empty()) return 1;
    // libexif reads EXIF as a JPEG's APP1 holds it: after "Exif\0\0".
    std::vector<std::uint8_t> app1;
    static const char kHead[] = "Exif\0\0";
    if (exif.size() < 6 || std::memcmp(exif.data(), kHead, 6) != 0) app1.assign(kHead, kHead + 6);
    app1.insert(app1.end(), exif.begin(), exif.end());
    JpegHeader header;
    try {
        ReadExif(app1, header);
    } catch (...) {
        return 1;
    }
    return header.orientation;
}

namespace {

// The bytes of an open file read forward through a block, for the scan
// below.
class ForwardReader {
  public:
    ForwardReader(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    // The next byte; false at the end of the file.
    bool Next(std::uint8_t& byte) {
        if (at_ == end_) {
            if (base_ + end_ >= size_) return false;
            base_ += end_;
            const auto n =
                static_cast<std::size_t>(std::min<std::uint64_t>(sizeof block_, size_ - base_));
            if (!ReadAt(fd_, block_, n, base_)) return false;
            at_ = 0;
            end_ = n;
        }
        byte = block_[at_++];
        return true;
    }
    std::uint64_t Position() const { return base_ + at_; }
    void Skip(std::uint64_t count) {
        const std::uint64_t to = Position() + count;
        if (to <= base_ + end_) {
            at_ = static_cast<std::size_t>(to - base_);
        } else {
            base_ = to;
            at_ = end_ = 0;
        }
    }

  private:
    int fd_;
    std::uint64_t size_, base_ = 0;
    std::size_t at_ = 0, end_ = 0;
    std::uint8_t block_[1 << 16];
};

}  // namespace

bool JpegEndsEarly(int fd) noexcept {
    const std::int64_t size = FileSize(fd);
    std::uint8_t tail[2];
    if (size < 4) return true;
    // The common case costs one read: the file ends with its end marker.
    if (ReadAt(fd, tail, 2, static_cast<std::uint64_t>(size) - 2) && tail[0] == 0xFF &&
        tail[1] == 0xD9)
        return false;
    // Something follows the picture (a phone's video, a maker's trailer), or
    // it was cut: walk the segments and scans to the end marker.
    ForwardReader in(fd, static_cast<std::uint64_t>(size));
    std::uint8_t byte = 0, marker = 0;
    if (!in.Next(byte) || byte != 0xFF || !in.Next(marker) || marker != 0xD8) return true;
    bool inScan = false;
    for (;;) {
        if (!in.Next(byte)) return true;
        if (byte != 0xFF) {
            if (!inScan) return true;  // between segments, only markers belong
            continue;
        }
        do {
            if (!in.Next(marker)) return true;
        } while (marker == 0xFF);                                            // fill bytes
        if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // data, restarts
        if (marker == 0xD9) return false;
        if (marker == 0x01) continue;
        std::uint8_t hi = 0, lo = 0;
        if (!in.Next(hi) || !in.Next(lo)) return true;
        const unsigned length = (unsigned{hi} << 8) | lo;
        if (length < 2) return true;
        in.Skip(length - 2);
        inScan = marker == 0xDA;
    }
}

}  // namespace tolvane
