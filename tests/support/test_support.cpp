/*
 * Builds JPEG fixtures in memory, decodes pictures to packed RGB for checking, and gives tests a
 * scratch folder and a way to run shell commands. A spec becomes bytes in MakeJpeg, and WriteJpeg
 * passes those on to WriteFile; both picture readers load their input through ReadFile. Failed
 * file opens surface as std::runtime_error, whereas a fatal libjpeg error goes to the library's
 * standard handler, which prints a message and exits the process. Quote and SignalOnceAtWork run
 * nothing themselves: they return shell text to be joined into a command line such as RunCommand
 * takes. The functions share no state.
 */
#include "tests/support/test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

// jpeglib.h needs size_t and FILE first.
#include <jpeglib.h>

namespace testing_support {
namespace fs = std::filesystem;

namespace {

// A big-endian TIFF header and IFD0 with the orientation and resolution
// entries asked for, after "Exif\0\0".
std::vector<std::uint8_t> ExifSegment(int orientation, int dpi) {
    std::vector<std::uint8_t> b = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8};
    auto u16 = [&](int v) {
        b.push_back(static_cast<std::uint8_t>(v >> 8));
        b.push_back(static_cast<std::uint8_t>(v));
    };
    auto u32 = [&](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    // Orientation and resolution together give 4 entries, so the rationals start at 8 + 2 + 48 + 4
    // = 62; resolution alone gives 3 entries and 50. Any entry added below must be counted here,
    // or both offsets go wrong. TIFF also wants the tags in ascending order.
    const int entries = (orientation ? 1 : 0) + (dpi ? 3 : 0);
    u16(entries);
    // Rationals follow the IFD: offsets count from the TIFF header.
    const std::uint32_t rationals = 8 + 2 + 12 * static_cast<std::uint32_t>(entries) + 4;
    if (orientation) {
        // A 16-bit value sits in the first half of the four-byte value field, so the zero padding
        // comes after it.
        u16(0x0112), u16(3), u32(1), u16(orientation), u16(0);
    }
    if (dpi) {
        // A rational takes eight bytes and cannot fit in the value field, so the entry holds its
        // offset instead; the second one lies eight bytes further on.
        u16(0x011A), u16(5), u32(1), u32(rationals);
        u16(0x011B), u16(5), u32(1), u32(rationals + 8);
        u16(0x0128), u16(3), u32(1), u16(2), u16(0);
    }
    u32(0);  // no next IFD
    if (dpi) {
        u32(static_cast<std::uint32_t>(dpi)), u32(1);
        u32(static_cast<std::uint32_t>(dpi)), u32(1);
    }
    return b;
}

}  // namespace

void ClaimFrameSide(std::vector<std::uint8_t>& jpeg, int side) {
    // Finds the first baseline or progressive frame header and overwrites height, then width, both
    // big-endian: 300 is stored as 1 and 44. The coded picture data stays as it was, so the header
    // claims a size the scan does not have. Without such a header the bytes are left unchanged.
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = jpeg[i + 7] = static_cast<std::uint8_t>(side >> 8);
            jpeg[i + 6] = jpeg[i + 8] = static_cast<std::uint8_t>(side & 0xFF);
            return;
        }
}

std::vector<std::uint8_t> MakeJpeg(const JpegSpec& spec) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    // Null and zero make libjpeg allocate the buffer and enlarge it as needed; the caller then has
    // to free it.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(spec.width);
    cinfo.image_height = static_cast<JDIMENSION>(spec.height);
    cinfo.input_components = spec.components;
    cinfo.in_color_space = spec.components == 1   ? JCS_GRAYSCALE
                           : spec.components == 4 ? JCS_CMYK
                                                  : JCS_RGB;
    // The defaults depend on in_color_space, so that must be set first. Quality, progression and
    // density come afterwards because this call would reset them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, spec.quality, TRUE);
    if (spec.progressive) jpeg_simple_progression(&cinfo);
    if (spec.jfifDpi) {
        cinfo.density_unit = 1;
        cinfo.X_density = cinfo.Y_density = static_cast<UINT16>(spec.jfifDpi);
    }
    jpeg_start_compress(&cinfo, TRUE);
    // Markers can be written only between jpeg_start_compress and the first scanline.
    if (spec.exifOrientation || spec.exifDpi) {
        const auto exif = ExifSegment(spec.exifOrientation, spec.exifDpi);
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(spec.width * spec.components));
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < spec.width; ++x) {
            std::uint8_t* px = &row[static_cast<std::size_t>(x * spec.components)];
            if (spec.pixel) {
                spec.pixel(x, y, px);
            } else {
                for (int c = 0; c < spec.components; ++c)
                    px[c] = static_cast<std::uint8_t>((x * 7 + y * 3 + c * 60) & 0xFF);
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    // Finishing flushes the last bytes and settles buffer and size, so the copy has to wait for
    // it. Destroying the compressor does not release the buffer.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

void WriteJpeg(const std::string& path, const JpegSpec& spec) {
    WriteFile(path, MakeJpeg(spec));
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Exists(const std::string& path) {
    // symlink_status does not follow links, so a dangling symlink counts as existing.
    return fs::exists(fs::symlink_status(path));
}

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "tolvane-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, which is why the string must be writable and is kept only
    // afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // Permissions are added to a folder before the iterator steps into it, since an unreadable one
    // could not be listed.
    std::error_code ec;
    // Tests may leave read-only folders behind; open them up first.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::end(it); ++it)
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::vector<std::string> TempDir::List() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(path_))
        names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting lets tests compare against a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

RunResult RunCommand(const std::string& commandLine) {
    RunResult r;
    FILE* pipe = ::popen((commandLine + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> chunk{};
    std::size_t n = 0;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) r.out.append(chunk.data(), n);
    const int status = ::pclose(pipe);
    // An exit by signal gives -1, but this is the status of the shell: if the shell itself waits
    // for a killed child, it reports 128 plus the signal number, such as 143 for TERM.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string Quote(const std::string& s) {
    // A single quote cannot be escaped inside single quotes, so the string is closed, an escaped
    // quote added, and the string reopened: a'b becomes 'a'\''b'.
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

std::string SignalOnceAtWork(const std::string& runFolders, const std::string& signal) {
    // Goes straight after a command, which the leading & puts in the background. The loop polls
    // until the folder has an entry, and the kill -0 test ends it if the process dies first. The
    // final wait makes the process's status that of the whole line.
    return " & p=$!; until [ -n \"$(ls -A " + Quote(runFolders) +
           " 2>/dev/null)\" ] || ! kill -0 $p 2>/dev/null; do sleep 0.01; done; kill -" + signal +
           " $p; wait $p";
}

Image DecodeJpeg(const std::string& path) {
    const auto bytes = ReadFile(path);
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Must be set between reading the header and starting. Gray and YCbCr files convert to RGB,
    // but libjpeg has no CMYK to RGB conversion and treats that as a fatal error.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    Image img;
    img.width = static_cast<int>(cinfo.output_width);
    img.height = static_cast<int>(cinfo.output_height);
    img.rgb.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = &img.rgb[static_cast<std::size_t>(cinfo.output_scanline) *
                                static_cast<std::size_t>(img.width) * 3];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return img;
}

Image ReadPpm(const std::string& path) {
    const auto bytes = ReadFile(path);
    Image img;
    std::size_t pos = 0;
    auto token = [&]() {
        // Blanks, and comment lines (Ghostscript writes one).
        while (pos < bytes.size() && (std::isspace(bytes[pos]) || bytes[pos] == '#')) {
            if (bytes[pos] == '#')
                while (pos < bytes.size() && bytes[pos] != '\n') ++pos;
            else
                ++pos;
        }
        std::string t;
        while (pos < bytes.size() && !std::isspace(bytes[pos]))
            t += static_cast<char>(bytes[pos++]);
        return t;
    };
    if (token() != "P6") throw std::runtime_error("not a P6 file: " + path);
    img.width = std::stoi(token());
    img.height = std::stoi(token());
    token();  // maxval
    // token() stops on the whitespace after maxval without consuming it. Exactly one byte is
    // skipped, because a first pixel byte of 10 or 32 would look like whitespace too.
    ++pos;    // the single whitespace byte before the pixels
    img.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos), bytes.end());
    return img;
}

// Stored pixel (x, y) of a w x h file with `orientation` shows at the
// returned place of the upright picture.
std::pair<int, int> UprightPlace(int orientation, int x, int y, int w, int h) {
    // Orientations 5 to 8 swap the axes, so the upright picture is h wide and w high. With
    // orientation 6 and a 4 x 3 file, stored (0, 0) shows at (2, 0), the top right corner, and (3,
    // 2) at (0, 3). Values outside 2 to 8 leave the place unchanged.
    switch (orientation) {
        case 2:
            return {w - 1 - x, y};
        case 3:
            return {w - 1 - x, h - 1 - y};
        case 4:
            return {x, h - 1 - y};
        case 5:
            return {y, x};
        case 6:
            return {h - 1 - y, x};
        case 7:
            return {h - 1 - y, w - 1 - x};
        case 8:
            return {y, w - 1 - x};
        default:
            return {x, y};
    }
}

}  // namespace testing_support
