#include "engine/jpeg_probe.h"

#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace tolvane {
namespace {

// A source of bytes with a movable position; reads past the end fail.
// The walk is the same for a file and for memory.
class FileSource {
  public:
    explicit FileSource(int fd) : fd_(fd) {}
    bool Read(std::uint8_t* out, std::size_t n) {
        std::size_t got = 0;
        while (got < n) {
            ssize_t r = ::pread(fd_, out + got, n - got, pos_);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            got += static_cast<std::size_t>(r);
            pos_ += r;
        }
        return true;
    }
    bool Skip(std::int64_t delta) {
        pos_ += delta;
        return pos_ >= 0;
    }

  private:
    int fd_;
    off_t pos_ = 0;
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

template <typename Source>
bool Walk(Source& src, std::int32_t& Width, std::int32_t& Height, std::uint8_t& IsCmyk) {
    std::uint32_t marker = 0;
    if (!ReadU16(src, marker) || marker != 0xFFD8) return false;
    for (;;) {
        if (!ReadU16(src, marker)) return false;
        if (marker == 0xFFC0 || marker == 0xFFC2) {
            std::uint32_t h = 0, w = 0;
            std::uint8_t components = 0;
            // Segment length and sample precision are skipped.
            if (!src.Skip(3) || !ReadU16(src, h) || !ReadU16(src, w) || !src.Read(&components, 1))
                return false;
            Height = static_cast<std::int32_t>(h);
            Width = static_cast<std::int32_t>(w);
            if (components == 3) {
                IsCmyk = 0;
                return true;
            }
            if (components == 4) {
                IsCmyk = 1;
                return true;
            }
            return false;
        }
        if (marker == 0xFFFF || marker == 0xFFD9) return false;
        // Any other value, marker or not, is skipped by the length after it.
        // The length counts its own two bytes; 0 or 1 step back by 2 or 1, so
        // every step still advances at least 2 bytes and the walk ends.
        std::uint32_t length = 0;
        if (!ReadU16(src, length)) return false;
        if (!src.Skip(static_cast<std::int64_t>(length) - 2)) return false;
    }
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

bool ProbeJpegFrameBytes(const std::uint8_t* data, std::size_t size, std::int32_t& Width,
                         std::int32_t& Height, std::uint8_t& IsCmyk) noexcept {
    MemorySource src(data, size);
    return Walk(src, Width, Height, IsCmyk);
}

}  // namespace tolvane
