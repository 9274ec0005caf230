/*
 * Turns the command line into a checked Options, or ends the program with a message and an exit
 * status. ParseArguments registers the options group by group: flags, plain texts and file names
 * go straight into Options, while values that need converting wait as typed text in RawValues.
 * Validators refuse bad values during parsing; Finish then converts the texts with the same
 * parsers and checks what depends on several options together. Mistakes go to UsageError, which
 * does not return, so each step can count on the checks before it.
 */
#include "cli/options.h"

#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/output_file.h"
#include "engine/picture_formats.h"
#include "ocr/recognizer.h"

namespace tolvane::cli {
namespace {

// Printed as it stands: HelpFormatter wraps only the option descriptions, so the line breaks here
// have to be kept within 79 columns by hand. The same holds for the footer.
const char kDescription[] =
    R"(Writes one PDF with one page per picture FILE (a JPEG; with --all-formats
also the other formats it names), in the order given. Each page is as large
as its image in pixels (one pixel per point) unless a page size or density
is given.

Without --resize the files' bytes are embedded unchanged ("Original size").
Files must be baseline or progressive JPEGs with 3 (RGB) or 4 (CMYK)
components (1, grayscale, with --accept-gray); anything else is refused and
no PDF is written. A FILE of - is standard input.)";

// The numbers are typed out here apart from the kExit constants the program returns, so a change
// to one needs the same change to the other.
const char kFooter[] = R"(Exit status:
  0  the PDF was written (--check: every file is accepted and sound)
  1  nothing was written: a file is missing or not a supported JPEG, or
     (with --resize) no source gave a page
  2  writing the PDF failed; no output was left behind
  3  stopped (Ctrl-C, or the terminal closed); no output was left behind
  4  bad usage, or the output or a source could not be handled

Ctrl-C (and SIGTERM, SIGHUP, SIGQUIT) stops the conversion at the next safe
point; a PDF already at the output path is left as it was, and no temporary
file is left behind.)";

// Help in 79 columns: usage first, then the description, then each group
// with its descriptions wrapped beside the option names.
class HelpFormatter : public CLI::Formatter {
  public:
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override {
        std::string out = make_usage(app, name) + "\n" + app->get_description() + "\n";
        out += make_groups(app, mode) + "\n" + app->get_footer() + "\n";
        // Empty parts leave runs of blank lines. Each pass takes out one newline and searches
        // again from the start, so four newlines in a row become three, then two, which is one
        // blank line.
        for (auto at = out.find("\n\n\n"); at != std::string::npos; at = out.find("\n\n\n"))
            out.erase(at, 1);
        return out;
    }
    // Fixed text instead of the library's generated usage line, so a change to how the program is
    // called has to be made here too.
    std::string make_usage(const CLI::App*, std::string) const override {
        return "Usage: tolvane-cli -o OUTPUT.pdf [options] FILE...\n"
               "       tolvane-cli --check [--decode] [--accept-gray] FILE...\n";
    }
    // The value's name only: what an option needs is said in its description.
    std::string make_option_opts(const CLI::Option* opt) const override {
        const std::string type = opt->get_type_name();
        return type.empty() ? type : " " + type;
    }
    // Puts the option names on the left and wraps the description word by word from column 25.
    // `at` is the width already used on the current line, and it has to follow everything appended
    // to `out`.
    std::string make_option(const CLI::Option* opt, bool positional) const override {
        std::string head = "  " + make_option_name(opt, positional) + make_option_opts(opt);
        constexpr std::size_t kColumn = 25, kWidth = 79;
        std::string out = head;
        std::size_t at = head.size();
        // At least two spaces must separate names and description. A head of 23 characters still
        // fits beside its text; one of 24 gets a line of its own, and the description starts on
        // the next.
        if (at + 2 > kColumn) {
            out += "\n";
            at = 0;
        }
        std::istringstream words(make_option_desc(opt));
        std::string word;
        bool first = true;
        while (words >> word) {
            // The first word never breaks the line, since the head has settled that already. A
            // word too long for the column is not split; it runs past the edge.
            if (!first && at + 1 + word.size() > kWidth) {
                out += "\n";
                at = 0;
            }
            // True for the first word and for the first word after a break, which are padded to
            // the column; other words get a single space.
            if (at < kColumn) {
                out.append(kColumn - at, ' ');
                at = kColumn;
            } else {
                out += ' ';
                ++at;
            }
            out += word;
            at += word.size();
            first = false;
        }
        return out + "\n";
    }
};

// Accepts plain digits only, so the signs, blanks and trailing text that strtoul would let through
// are refused, as is empty text. `value` is written before the range test: "65536" with a maximum
// of 65535 returns false but leaves 65536 behind. Use `value` only after true.
bool ParseNumber(const std::string& text, unsigned long max, unsigned long& value) {
    if (text.empty() || text.size() > 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    value = std::strtoul(text.c_str(), nullptr, 10);
    return value <= max;
}

// Reads all of `fd`; false with errno set on a read error.
bool ReadAll(int fd, std::string& out) {
    char buffer[65536];
    for (;;) {
        // A pipe or terminal may return less than a full buffer, so only a result of 0 counts as
        // the end. A read interrupted by a signal is simply repeated.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

// The names in a --from-file list: one a line, or NUL-separated.
std::vector<std::string> ReadList(const std::string& list, bool nulSeparated) {
    std::string text;
    int fd = STDIN_FILENO;
    if (list != "-") {
        fd = ::open(list.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) UsageError("cannot read the list '" + list + "': " + std::strerror(errno));
    }
    const bool ok = ReadAll(fd, text);
    // Saved before close, which may overwrite errno, so the message gives the reason of the read.
    const int err = errno;
    if (fd != STDIN_FILENO) ::close(fd);
    if (!ok) UsageError("cannot read the list '" + list + "': " + std::strerror(err));
    std::vector<std::string> names;
    const char separator = nulSeparated ? '\0' : '\n';
    std::size_t start = 0;
    // Empty entries are skipped and the last name needs no separator after it: "a", two newlines
    // and "b" give the names a and b.
    while (start < text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Option values as typed, kept until TakeValues and Finish use them. An empty text means the
// option was not given; the defaults stay in Options or are chosen while converting.
struct RawValues {
    std::string resize, quality, filter, jobs;
    std::string pageSize, margin, dpi, orientation, maxDpi, maxSize;
    std::string fromFile;
    std::string pdfa, scan;
    std::vector<std::string> turns;
    bool nulSeparated = false;
};

// A check of an option's value. A refusal is said after the option's name:
// " wants ..." or ": why".
CLI::Validator Check(std::function<std::string(const std::string&)> why) {
    // The library reads an empty result as accepted and any other text as the refusal. It hands
    // the value over for changing too, but `why` sees it as const, so these checks never alter
    // what was typed.
    return CLI::Validator([why = std::move(why)](std::string& value) { return why(value); }, "");
}

CLI::Validator WholeNumber(unsigned long low, unsigned long high) {
    return Check([=](const std::string& v) {
        unsigned long n = 0;
        // ParseNumber tests only the upper bound. With 1 to 100, "101" fails inside it, while "0"
        // gets through and is stopped by the comparison with `low`.
        if (ParseNumber(v, high, n) && n >= low) return std::string();
        return " wants a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
               ", not '" + v + "'";
    });
}

// Names must match exactly, including case. The text for the refusal grows during the search and
// is dropped on a match; for bw, gray and auto it reads "'bw', 'gray' or 'auto'".
CLI::Validator OneOf(std::vector<std::string> names) {
    return Check([names = std::move(names)](const std::string& v) {
        std::string list;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == v) return std::string();
            list += (i == 0 ? "'" : i + 1 == names.size() ? " or '" : ", '") + names[i] + "'";
        }
        return " wants " + list + ", not '" + v + "'";
    });
}

// WIDTHxHEIGHT, each 0 to 65535; false for anything else.
bool ParseResize(const std::string& v, unsigned long& w, unsigned long& h) {
    // Splits at the first x, so in "800x600x2" the second part is "600x2", which is no number, and
    // the value is refused. A missing side, as in "800x", fails as empty text. `w` may be set
    // although the result is false.
    const auto x = v.find_first_of("xX");
    return x != std::string::npos && ParseNumber(v.substr(0, x), 65535, w) &&
           ParseNumber(v.substr(x + 1), 65535, h);
}

const CLI::Validator kResize = Check([](const std::string& v) {
    unsigned long w = 0, h = 0;
    return ParseResize(v, w, h)
               ? std::string()
               : " wants WIDTHxHEIGHT with whole numbers from 0 to 65535, not '" + v + "'";
});

// 0 passes ParseNumber, so the lower bound has a test of its own. The word auto is taken only in
// lower case.
const CLI::Validator kDpi = Check([](const std::string& v) {
    unsigned long dpi = 0;
    if (v == "auto" || (ParseNumber(v, 100000, dpi) && dpi >= 1)) return std::string();
    return " wants a whole number from 1 to 100000 or 'auto', not '" + v + "'";
});

// A size in bytes: a number with an optional unit, k, M or G (with or
// without B, powers of 1000) or KiB, MiB, GiB (powers of 1024); 0 when it
// is none.
std::uint64_t ParseByteSize(const std::string& v) {
    // stod reads the number at the front and reports where it ended; the rest has to be a unit
    // exactly as listed. "1.5M" gives 1.5 and "M", so 1500000; "2MiB" gives 2097152; "10 MB" gives
    // 0, because the blank becomes part of the unit.
    std::size_t used = 0;
    double number = 0;
    try {
        number = std::stod(v, &used);
    } catch (const std::exception&) {
        return 0;
    }
    std::string unit = v.substr(used);
    static const std::pair<const char*, double> kUnits[] = {
        {"", 1},         {"B", 1},           {"k", 1e3},           {"K", 1e3}, {"kB", 1e3},
        {"KB", 1e3},     {"M", 1e6},         {"MB", 1e6},          {"G", 1e9}, {"GB", 1e9},
        {"KiB", 1024.0}, {"MiB", 1048576.0}, {"GiB", 1073741824.0}};
    // stod also takes "inf", "nan", exponents and hexadecimal, which these tests keep out. The
    // limit of 1e15 is checked before the cast, so the product fits the integer. What is left of a
    // fraction of a byte is cut off.
    for (const auto& [name, factor] : kUnits)
        if (unit == name && std::isfinite(number) && number > 0 && number * factor <= 1e15 &&
            v.find_first_of("eExX") == std::string::npos)
            return static_cast<std::uint64_t>(number * factor);
    return 0;
}

// Unreadable text gives 0, so one comparison refuses it together with sizes that are too small:
// "999" is refused, "1k" is taken.
const CLI::Validator kByteSize = Check([](const std::string& v) {
    if (ParseByteSize(v) >= 1000) return std::string();
    return " wants a size of at least 1k such as 10MB, 25M or 900k, not '" + v + "'";
});

// Parsed here only for the reason it may give; TakeValues parses the text again to keep the turn.
// The message repeats the value, because --rotate can be given several times.
const CLI::Validator kTurn = Check([](const std::string& v) {
    PageTurn turn;
    std::string why;
    return ParsePageTurn(v, turn, why) ? std::string() : " " + v + ": " + why;
});

// The size itself is thrown away here and read again in TakeValues. The reason starts with a
// colon, which Parse relies on when it joins it to the option's name.
const CLI::Validator kPageSize = Check([](const std::string& v) {
    std::string error;
    return ParsePageSize(v, error) ? std::string() : ": " + error;
});

const CLI::Validator kLength = Check([](const std::string& v) {
    std::string error;
    return ParseLength(v, error) ? std::string() : ": " + error;
});

// The values, checked by their validators, into the options.
void TakeValues(const RawValues& raw, Options& o) {
    // `n` is shared by several options and can hold a leftover from a failed ParseNumber, so each
    // use stands behind a successful call. An option that was not given is empty text, which fails
    // to parse and so leaves the default in Options alone.
    unsigned long n = 0, w = 0, h = 0;
    // `resize` is set apart from the two sides because 0 is a valid side: "800x0" gives width 800
    // and height 0, and "0x0" still turns resizing on. ParseResize stops at 65535, so the casts
    // lose nothing.
    if (!raw.resize.empty() && ParseResize(raw.resize, w, h)) {
        o.resize = true;
        o.width = static_cast<std::uint16_t>(w);
        o.height = static_cast<std::uint16_t>(h);
    }
    if (ParseNumber(raw.quality, 100, n)) o.quality = static_cast<std::uint8_t>(n);
    if (ParseNumber(raw.jobs, 256, n)) o.jobs = static_cast<int>(n);
    o.filter = raw.filter == "tent" ? 1 : 0;
    PageSetup& page = o.convert.page;
    std::string error;
    // The parser runs even when no size was given, so the result counts only if there was text.
    if (const auto size = ParsePageSize(raw.pageSize, error); size && !raw.pageSize.empty()) {
        page.width = size->first;
        page.height = size->second;
    }
    if (const auto margin = ParseLength(raw.margin, error); margin && !raw.margin.empty()) {
        page.margin = *margin;
        // Needs the page size, so it comes after it. Two margins must leave something of the
        // shorter side: a page 100 wide and 200 high refuses a margin of 50, since 2 * 50 reaches
        // 100. Without a page size there is nothing to compare with here.
        if (page.HasPageSize() && 2 * page.margin >= std::min(page.width, page.height))
            UsageError("--margin " + raw.margin + " leaves no room on a page of that size");
    }
    // Either the file's own density or a fixed number is set, never both. With no --dpi neither
    // branch applies.
    if (raw.dpi == "auto")
        page.fileDpi = true;
    else if (ParseNumber(raw.dpi, 100000, n))
        page.dpi = static_cast<double>(n);
    if (ParseNumber(raw.maxDpi, 100000, n) && n >= 1) o.convert.maxDpi = static_cast<double>(n);
    // Becomes 0 when --max-size was not given, as empty text is no size.
    o.convert.maxBytes = ParseByteSize(raw.maxSize);
    o.convert.pdfa = raw.pdfa == "1b" ? 1 : raw.pdfa == "2b" ? 2 : 0;
    o.convert.scan = raw.scan == "bw"     ? ScanMode::BlackAndWhite
                     : raw.scan == "gray" ? ScanMode::Gray
                     : raw.scan == "auto" ? ScanMode::Decide
                                          : ScanMode::Off;
    // Kept in the order typed, which matters because +90 and -90 turn a page further from where it
    // stands.
    for (const std::string& text : raw.turns) {
        PageTurn turn;
        if (ParsePageTurn(text, turn, error)) o.convert.turns.push_back(turn);
    }
    page.orientation = raw.orientation == "portrait"    ? PageOrientation::Portrait
                       : raw.orientation == "landscape" ? PageOrientation::Landscape
                                                        : PageOrientation::Auto;
}

}  // namespace

// Ends the program with std::exit and never comes back. Callers depend on that: they carry on
// after the call as if the check had passed, without a return or else of their own.
void UsageError(const std::string& message) {
    std::fprintf(stderr, "tolvane-cli: %s\nTry 'tolvane-cli --help'.\n", message.c_str());
    std::exit(kExitUsage);
}

namespace {

// The options, a group at a time, in the order --help lists them.
void AddInputOptions(CLI::App& app, Options& o, RawValues& raw) {
    const char* kInput = "Input and output";
    // Required in the help text but not marked so for the parser, because --check works without an
    // output. Finish makes that test.
    app.add_option("-o,--output", o.output,
                   "the PDF to write (required); an existing file is replaced only when the new "
                   "one is complete. A pipe, terminal or device is written straight through; - "
                   "is standard output")
        ->type_name("FILE")
        ->group(kInput);
    app.add_option("--from-file", raw.fromFile,
                   "read more FILE names from LIST, one a line (- for standard input); they "
                   "follow those on the command line")
        ->type_name("LIST")
        ->group(kInput);
    // Finish refuses this flag without --from-file, which is what gives it a meaning.
    app.add_flag("-0,--null", raw.nulSeparated,
                 "the names in the --from-file list end with a NUL byte, as find -print0 writes "
                 "them")
        ->group(kInput);
    // Collects the names that belong to no option, in the order typed. Names from a list are added
    // behind them in Finish.
    app.add_option("FILE", o.files, "the JPEG files, one page each, in this order")
        ->type_name("")
        ->group(kInput);
}

void AddSameSizeOptions(CLI::App& app, Options& o, RawValues& raw) {
    const char* kSameSize = "Same size";
    // The pointer is kept so that --keep-proportions can name --resize as the option it needs; the
    // parser then refuses the one without the other.
    CLI::Option* resize =
        app.add_option(
               "--resize", raw.resize,
               "decode, resample and re-encode every file at this size (\"Same size\"); 0 "
               "for one side keeps the aspect ratio, 0x0 re-encodes at the image's own size. "
               "Sources that are missing or cannot be brought to the size are skipped and "
               "named on stderr; when none is left, nothing is written (exit 1). Grayscale "
               "and CMYK sources become RGB")
            ->type_name("WIDTHxHEIGHT")
            ->check(kResize)
            ->group(kSameSize);
    app.add_flag("--keep-proportions", o.convert.keepProportions,
                 "with --resize WIDTHxHEIGHT: resample each picture to the largest size inside "
                 "it that keeps the picture's proportions, centred on a WIDTHxHEIGHT page with "
                 "white around it (with --page-size, on that page)")
        ->needs(resize)
        ->group(kSameSize);
    // The default in this text is not set here: `raw.quality` stays empty, and Finish uses that to
    // tell whether a quality was asked for.
    app.add_option("--quality", raw.quality,
                   "JPEG quality of resized pages, 1 to 100 (default 100)")
        ->type_name("N")
        ->check(WholeNumber(1, 100))
        ->group(kSameSize);
    app.add_option("--filter", raw.filter, "lanczos3 (default) or tent")
        ->type_name("NAME")
        ->check(OneOf({"lanczos3", "tent"}))
        ->group(kSameSize);
    app.add_option("--jobs", raw.jobs,
                   "resize N pictures at once (default: one per processor thread; 1: one after "
                   "another). The PDF is the same whatever N")
        ->type_name("N")
        ->check(WholeNumber(1, 256))
        ->group(kSameSize);
}

// Where each picture stands on its page, and how pages turn.
void AddPageOptions(CLI::App& app, Options& o, RawValues& raw) {
    const char* kPages = "Pages";
    app.add_flag("--auto-rotate", o.convert.autoRotate,
                 "stand each page upright as the camera's EXIF orientation says; the image's "
                 "bytes stay unchanged (with --resize, the picture is turned before resampling)")
        ->group(kPages);
    // Two spellings of one option. The pointer lets --orientation require it, since that option
    // only chooses how such a page stands.
    CLI::Option* pageSize =
        app.add_option(
               "--page-size,--pagesize", raw.pageSize,
               "fit every picture on a page of this size, centred: A4, A3, A5, Letter, Legal "
               "or WIDTHxHEIGHT with mm, cm, in or pt (210x297mm)")
            ->type_name("SIZE")
            ->check(kPageSize)
            ->group(kPages);
    app.add_option("--orientation", raw.orientation,
                   "with --page-size: auto (default; landscape for a picture wider than high), "
                   "portrait or landscape")
        ->type_name("WHICH")
        ->check(OneOf({"auto", "portrait", "landscape"}))
        ->needs(pageSize)
        ->group(kPages);
    app.add_option("--margin", raw.margin, "a margin on every side (12mm, 0.5in, 36pt)")
        ->type_name("LENGTH")
        ->check(kLength)
        ->group(kPages);
    app.add_option("--dpi", raw.dpi,
                   "make each page the picture's size at N dots per inch; auto uses the file's "
                   "own density (JFIF or EXIF), 72 where it states none")
        ->type_name("N|auto")
        ->check(kDpi)
        ->group(kPages);
    app.add_option("--max-dpi", raw.maxDpi,
                   "bring pictures drawn at more than N dots per inch down to N (resampled with "
                   "Lanczos-3 and coded again as JPEG at --quality, default 95); the pages keep "
                   "their size, pictures at or below N stay unchanged. The density is the "
                   "picture's on its page: from --page-size, --dpi or its file's own")
        ->type_name("N")
        ->check(WholeNumber(1, 100000))
        ->group(kPages);
    app.add_option("--max-size", raw.maxSize,
                   "keep the PDF under SIZE (10MB, 25M, 900k; KiB and MiB count in 1024s): "
                   "pictures held as JPEG (JPEGs, and lossy WebP, HEIF and AVIF) that take more "
                   "per pixel than their share are coded again, at "
                   "the highest quality that fits and with fewer pixels where a quality below "
                   "70 would show, each decoded once; pictures that fit stay byte for byte, "
                   "and the run says what it did")
        ->type_name("SIZE")
        ->check(kByteSize)
        ->group(kPages);
    // The target is a list, so the option could otherwise go on taking words. Extra arguments are
    // switched off to keep "--rotate 90 a.jpg" from reading a.jpg as a second turn; further turns
    // need the option again.
    app.add_option("--rotate", raw.turns,
                   "turn pages by hand, as qpdf writes it: 90, 180 or 270 clockwise (+90 and -90 "
                   "turn further from where the page stands), on PAGES (2, 4-6, 1,3, z for the "
                   "last; every page without); may be given again. Pages count the PDF's pages, "
                   "a TIFF's each; the pictures' bytes stay unchanged")
        ->type_name("[+|-]ANGLE[:PAGES]")
        ->check(kTurn)
        ->allow_extra_args(false)
        ->group(kPages);
}

// Which pictures a run takes.
void AddPictureOptions(CLI::App& app, Options& o) {
    // The same heading as in AddPageOptions. Help collects options by this text, so a different
    // spelling would open a second group.
    const char* kPages = "Pages";
    // The formats named in the help come from OtherFormatNames, so this text needs no change when
    // that list does.
    app.add_flag("--all-formats", o.convert.allFormats,
                 "also take " + OtherFormatNames() +
                     " pictures (every page of a TIFF), told by their content, not their "
                     "names: PNG data and CCITT-coded TIFF pages go in as they are, lossless "
                     "pictures without loss, lossy ones coded again as JPEG at --quality "
                     "(default 95)")
        ->group(kPages);
    app.add_flag("--keep-icc", o.convert.keepIcc,
                 "keep each picture's colour profile (JPEG, PNG, TIFF, HEIF), so viewers show "
                 "its true colours; the JPEG's bytes stay unchanged")
        ->group(kPages);
    app.add_flag("--skip-unusable", o.convert.skipUnusable,
                 "leave out a file that is missing, unreadable or refused, naming it and why on "
                 "stderr, and write the rest")
        ->group(kPages);
    app.add_flag("--accept-gray", o.convert.acceptGray,
                 "embed one-component (grayscale) JPEGs unchanged as gray pages")
        ->group(kPages);
}

// What a run does to pages of paper.
void AddPaperOptions(CLI::App& app, Options& o, RawValues& raw) {
    const char* kPages = "Pages";
    app.add_flag("--auto-orient,--rotate-pages", o.convert.autoOrient,
                 "turn pages whose text stands sideways or upside down upright (Tesseract's "
                 "orientation detection, package tesseract-ocr-osd; after --auto-rotate, before "
                 "--rotate); only sure answers turn a page, the others are named on stderr; the "
                 "pictures' bytes stay unchanged")
        ->group(kPages);
    app.add_flag("--deskew", o.convert.deskew,
                 "straighten crooked pages (up to 10 degrees, found from their lines of text): "
                 "each is drawn turned straight on a page of its size, white where its corners "
                 "turn away, its text layer with it; the pictures' bytes stay unchanged")
        ->group(kPages);
    // Stays text until TakeValues turns it into a ScanMode. A new name has to be added both to the
    // OneOf list and there: one missing in TakeValues would pass the check and count as off.
    app.add_option("--scan", raw.scan,
                   "make scanned documents small: bw codes every page black and white (CCITT "
                   "Group 4, a threshold that follows tinted paper and uneven light), gray as "
                   "a gray JPEG at --quality (default 95), auto decides for each page (text on "
                   "paper black and white, pages without colours worth keeping gray, the others "
                   "as they are) and says which went which way; pages keep their size")
        ->type_name("bw|gray|auto")
        ->check(OneOf({"bw", "gray", "auto"}))
        ->group(kPages);
}

void AddDocumentOptions(CLI::App& app, Options& o, RawValues& raw) {
    const char* kDocument = "Document";
    // The four texts go into the document information as typed, with no check in this function.
    app.add_option("--title", o.convert.info.title, "the document's title")
        ->type_name("TEXT")
        ->group(kDocument);
    app.add_option("--author", o.convert.info.author, "its author")
        ->type_name("TEXT")
        ->group(kDocument);
    app.add_option("--subject", o.convert.info.subject, "its subject")
        ->type_name("TEXT")
        ->group(kDocument);
    app.add_option("--keywords", o.convert.info.keywords, "its keywords")
        ->type_name("TEXT")
        ->group(kDocument);
    app.add_flag("--bookmarks", o.convert.bookmarks,
                 "add a bookmark per page, named after its file")
        ->group(kDocument);
    // TakeValues keeps this as 1 for 1b, 2 for 2b and 0 when it is not given.
    app.add_option("--pdfa", raw.pdfa,
                   "make an archival PDF, PDF/A-1b or PDF/A-2b: with metadata and an sRGB "
                   "output intent; under 1b, pictures with transparency are laid on white and "
                   "16-bit samples brought to 8 bits (JPEG bytes stay unchanged)")
        ->type_name("1b|2b")
        ->check(OneOf({"1b", "2b"}))
        ->group(kDocument);

    const char* kText = "Text and checks";
    // Has no validator, because whether the languages can be used is asked together with
    // --auto-orient, which may come later on the command line. Finish asks once everything is
    // parsed.
    app.add_option("--ocr", o.convert.ocrLanguages,
                   "recognise the words on every page with Tesseract in LANG (eng, or eng+deu) "
                   "and lay them invisibly over the picture, so the PDF can be searched and "
                   "copied from; the image's bytes stay unchanged")
        ->type_name("LANG")
        ->group(kText);
    // Works only with an output that can be read back. The output's name may follow later, so
    // Finish tests that too.
    app.add_flag("--verify", o.convert.verify,
                 "before the new PDF replaces anything, read back every image and the "
                 "cross-reference table and compare them with what was meant")
        ->group(kText);
}

void AddGeneralOptions(CLI::App& app, Options& o) {
    const char* kGeneral = "General";
    app.set_help_flag("-h,--help", "show this help")->group(kGeneral);
    // The parser answers this flag with an exception; Parse catches it and prints the version
    // itself.
    app.set_version_flag("--version", "tolvane-cli " TOLVANE_VERSION, "show the version")
        ->group(kGeneral);

    const char* kCheck = "Checking";
    // Kept so that --decode can require it; decoding for damage has no meaning in a run that
    // writes.
    CLI::Option* check =
        app.add_flag("--check", o.check,
                     "write nothing: say of each FILE whether it would be accepted, with its size, "
                     "colours, coding, orientation and density, and whether it ends early")
            ->group(kCheck);
    app.add_flag("--decode", o.decode,
                 "with --check: decode every accepted file fully and list the damage found")
        ->needs(check)
        ->group(kCheck);
}

// How many single-letter edits turn `a` into `b`.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    // The usual table of distances, held in a single row. Before round i, row[k] is the distance
    // from the first i - 1 letters of `a` to the first k of `b`; at the start that is k, for k
    // letters added. Turning "ab" into "b" takes the row from 0 1 to 1 1 and then 2 1, so the
    // answer is 1.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t k = 0; k <= b.size(); ++k) row[k] = k;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t k = 1; k <= b.size(); ++k) {
            // The old value is saved before it is overwritten, because the next column needs it as
            // its diagonal. The three candidates are a letter dropped, a letter added, and a
            // letter kept or replaced.
            const std::size_t above = row[k];
            row[k] = std::min({row[k] + 1, row[k - 1] + 1, diagonal + (a[i - 1] != b[k - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The known long option nearest to the unknown `given` ("--pagsize" ->
// "--page-size"), when one is near enough to be what was meant; "" if none.
std::string NearestOption(const CLI::App& app, const std::string& given) {
    // Only the part before "=" is compared, so "--qualty=80" still leads to "--quality". Anything
    // without two dashes in front, such as "-x", gets no suggestion.
    const std::string name = given.substr(0, given.find('='));
    if (name.rfind("--", 0) != 0) return {};
    std::string best;
    std::size_t distance = 3;  // more edits than this are another word
    // The comparison is strict, so a name is suggested at two edits or fewer, and between equally
    // near names the one registered first wins.
    for (const CLI::Option* option : app.get_options())
        for (const std::string& known : option->get_lnames())
            if (const std::size_t d = EditDistance(name, "--" + known); d < distance) {
                distance = d;
                best = "--" + known;
            }
    return best;
}

// Parses the command line; help and the version end the program here,
// and every mistake ends it with a usage error in our words.
void Parse(CLI::App& app, int argc, char** argv) {
    // The handlers run from the special to the general: ParseError is the base of the others and
    // would take every case if it stood first.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // The library prints the help here and returns the status to end with.
        std::exit(app.exit(e));
    } catch (const CLI::CallForVersion&) {
        std::printf("tolvane-cli %s\n", TOLVANE_VERSION);
        std::exit(kExitWritten);
    } catch (const CLI::ArgumentMismatch& e) {
        UsageError(std::string(e.what()).find("missing") != std::string::npos
                       ? std::string("an option needs a value: ") + e.what()
                       : e.what());
    } catch (const CLI::ValidationError& e) {
        // "--quality: wants ..." from the checks above: the name, then theirs.
        std::string message = e.what();
        // The library puts the name and ": " before the validator's text. With those two
        // characters gone, "--quality" and " wants ..." join into a sentence, and a reason that
        // brings its own colon reads "--margin: ..." with just one.
        if (const auto colon = message.find(": "); colon != std::string::npos)
            message.erase(colon, 2);
        UsageError(message);
    } catch (const CLI::RequiresError& e) {
        std::string message = e.what();
        // Rewords the library's sentence, so "--orientation requires --page-size" becomes
        // "--orientation needs --page-size". The 10 is the length of " requires " with both
        // blanks.
        if (const auto at = message.find(" requires "); at != std::string::npos)
            message.replace(at, 10, " needs ");
        UsageError(message);
    } catch (const CLI::ParseError& e) {
        UsageError(e.what());
    }
    // The parser leaves unknown options and the "--" that ends the options;
    // everything after "--" is a file already.
    for (const std::string& extra : app.remaining()) {
        if (extra == "--") continue;
        // Stops at the first unknown option, since UsageError ends the program; later ones are not
        // mentioned.
        const std::string nearest = NearestOption(app, extra);
        UsageError("unknown option '" + extra + "'" +
                   (nearest.empty() ? std::string() : "; did you mean " + nearest + "?"));
    }
}

// Takes the raw values and the list file, and checks what no single
// option can: the output, the languages, --verify's output, the inputs.
void Finish(const CLI::App& app, const RawValues& raw, Options& o) {
    TakeValues(raw, o);
    // Comes after TakeValues, which fills in o.quality. It is copied only when --quality was
    // given, so the default for resized pages does not become the quality of the other pictures.
    if (!raw.quality.empty()) o.convert.otherQuality = o.quality;
    if (raw.nulSeparated && raw.fromFile.empty()) UsageError("-0 needs --from-file");
    if (!raw.fromFile.empty()) {
        // Standard input can be read only once. The test runs before the list is read, while
        // o.files still holds just the names from the command line.
        if (raw.fromFile == "-")
            for (const std::string& f : o.files)
                if (f == "-") UsageError("standard input cannot be both the list and a picture");
        for (std::string& name : ReadList(raw.fromFile, raw.nulSeparated))
            o.files.push_back(std::move(name));
    }
    if (!o.check && o.output.empty()) UsageError("no output file given (-o OUTPUT.pdf)");
    // Asks whether the option was given instead of looking at the text, so an --ocr with empty
    // LANG is questioned as well and not taken for a run without it.
    if (app.count("--ocr") > 0)
        if (std::optional<Message> why =
                o.convert.ocrLanguages.empty()
                    ? WhyNotOcrLanguages(o.convert.ocrLanguages)
                    : WhyNotTextWork(o.convert.ocrLanguages, o.convert.autoOrient))
            UsageError("--ocr: " + why->English());
    // Skipped under --check, which writes no PDF to read back.
    if (o.convert.verify && !o.check && OutputFile::IsStream(o.output))
        UsageError("--verify reads the new PDF back, which " +
                   (o.output == "-" ? std::string("standard output") : "'" + o.output + "'") +
                   " does not allow; write to a file");
    // Tested last, because the names may come from the list alone; a list without names ends here
    // as well.
    if (o.files.empty()) UsageError("no input files given");
}

}  // namespace

Options ParseArguments(int argc, char** argv) {
    // The options registered below hold references into `o` and `raw`, so both are declared before
    // `app` and stay in place until Finish is done.
    Options o;
    RawValues raw;
    CLI::App app(kDescription, "tolvane-cli");
    app.footer(kFooter);
    // Without this the parser would refuse unknown options itself; now they are left over for
    // Parse, which can suggest a near name.
    app.allow_extras();
    // Options take over these defaults when they are created, so this line has to come before the
    // Add functions. A single value given twice counts as last typed: "--quality 80 --quality 90"
    // means 90.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.formatter(std::make_shared<HelpFormatter>());
    AddInputOptions(app, o, raw);
    AddSameSizeOptions(app, o, raw);
    AddPageOptions(app, o, raw);
    AddPictureOptions(app, o);
    AddPaperOptions(app, o, raw);
    AddDocumentOptions(app, o, raw);
    AddGeneralOptions(app, o);
    Parse(app, argc, argv);
    Finish(app, raw, o);
    return o;
}

}  // namespace tolvane::cli
