// Where the PDF is written: links in shared folders, and names that change
// while a run holds its output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "engine/convert.h"
#include "engine/output_file.h"
#include "platform/write_place.h"
#include "tests/support/test_support.h"

using namespace testing_support;
using namespace tolvane;

namespace {

// The user id of "nobody", who stands for another local user.
constexpr uid_t kOtherUser = 65534;

const std::vector<std::uint8_t> kOld{'o', 'l', 'd'};

class OutputPlaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder like /tmp: anyone may write, the sticky bit set.
        shared = dir / "shared";
        ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
        ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
        victim = dir / "victim.pdf";
        WriteFile(victim, kOld);
        photo = dir / "photo.jpg";
        WriteJpeg(photo, {.width = 32, .height = 24});
    }
    // A link at `path` to `target`, owned by `owner`; false when this user
    // may not give it away (only root may).
    static bool Link(const std::string& target, const std::string& path, uid_t owner) {
        return ::symlink(target.c_str(), path.c_str()) == 0 &&
               (owner == ::geteuid() || ::lchown(path.c_str(), owner, owner) == 0);
    }
    static bool IsLink(const std::string& path) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }
    static std::int32_t Convert(const std::vector<std::string>& files, const std::string& output) {
        return ConvertJpegsToPdf(files, output, nullptr, false, 90, 0, 0, 0);
    }
    TempDir dir;
    std::string shared, victim, photo;
};

TEST_F(OutputPlaceTest, ALinkAnotherUserPlantedInASharedFolderIsRefused) {
    const std::string planted = shared + "/out.pdf";
    if (!Link(victim, planted, kOtherUser)) GTEST_SKIP() << "only root can give a link away";
    try {
        Convert({photo}, planted);
        FAIL() << "the planted link was followed";
    } catch (const UnsafeLinkError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "cannot create '" + planted +
                      "': it is a link that another user made in a folder open to all; not "
                      "followed");
    }
    EXPECT_EQ(ReadFile(victim), kOld);
    EXPECT_TRUE(IsLink(planted));
    // A folder on the way counts as much as the name itself.
    const std::string real = dir / "real";
    ASSERT_EQ(::mkdir(real.c_str(), 0700), 0);
    ASSERT_TRUE(Link(real, shared + "/drop", kOtherUser));
    EXPECT_THROW(Convert({photo}, shared + "/drop/out.pdf"), UnsafeLinkError);
    EXPECT_FALSE(Exists(real + "/out.pdf"));
}

TEST_F(OutputPlaceTest, TheUsersOwnLinksAreWrittenThrough) {
    // Our own link in the shared folder, and another user's link in a
    // folder that is not open to all: both are followed, as the kernel would.
    const std::string own = shared + "/own.pdf";
    ASSERT_TRUE(Link(victim, own, ::geteuid()));
    EXPECT_EQ(Convert({photo}, own), crDone);
    EXPECT_TRUE(IsLink(own));
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(victim)).exitCode, 0);

    const std::string other = dir / "private.pdf";
    WriteFile(victim, kOld);
    if (!Link(victim, other, kOtherUser)) GTEST_SKIP() << "only root can give a link away";
    EXPECT_EQ(Convert({photo}, other), crDone);
    EXPECT_TRUE(IsLink(other));
    EXPECT_EQ(RunCommand("qpdf --check " + Quote(victim)).exitCode, 0);
}

TEST_F(OutputPlaceTest, ALinkThatAppearsDuringTheRunIsReplacedNotFollowed) {
    // The name is free, or holds an earlier PDF, when the run begins; a
    // link to the victim takes its place before the PDF is complete.
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "replacing a file" : "a new name");
        const std::string out = shared + (earlier ? "/earlier.pdf" : "/new.pdf");
        if (earlier) WriteFile(out, kOld);
        OutputFile output = OutputFile::Create(out);
        ASSERT_EQ(::write(output.fd(), "%PDF", 4), 4);
        ::unlink(out.c_str());
        ASSERT_TRUE(Link(victim, out, ::geteuid()));
        output.Commit();
        EXPECT_EQ(ReadFile(victim), kOld);
        EXPECT_FALSE(IsLink(out));
        EXPECT_EQ(ReadFile(out), (std::vector<std::uint8_t>{'%', 'P', 'D', 'F'}));
    }
    // The folder is held too: renamed away during the run, it still gets
    // the PDF, and what comes in its place gets nothing.
    const std::string folder = dir / "moving", moved = dir / "moved";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    OutputFile output = OutputFile::Create(folder + "/out.pdf");
    ASSERT_EQ(::rename(folder.c_str(), moved.c_str()), 0);
    ASSERT_TRUE(Link(dir.path(), folder, ::geteuid()));
    output.Commit();
    EXPECT_TRUE(Exists(moved + "/out.pdf"));
    EXPECT_FALSE(Exists(dir / "out.pdf"));
}

TEST_F(OutputPlaceTest, PlacesThatCannotBeWritten) {
    struct {
        std::string path;
        int error;
    } cases[] = {
        {dir / "missing/out.pdf", ENOENT}, {victim + "/out.pdf", ENOTDIR}, {dir.path(), EISDIR},
        {shared + "/..", EISDIR},          {dir.path() + "/", EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            FindWritePlace(c.path);
            ADD_FAILURE() << "found a place";
        } catch (const FileError& e) {
            EXPECT_EQ(e.code().value(), c.error) << e.what();
        }
    }
    // A loop of links ends; a link to a missing file is replaced itself.
    ASSERT_TRUE(Link("loop2", dir / "loop1", ::geteuid()));
    ASSERT_TRUE(Link("loop1", dir / "loop2", ::geteuid()));
    EXPECT_THROW(FindWritePlace(dir / "loop1"), FileError);
    ASSERT_TRUE(Link("gone.pdf", dir / "dangling.pdf", ::geteuid()));
    EXPECT_EQ(FindWritePlace(dir / "dangling.pdf").name, "dangling.pdf");
}

}  // namespace
