#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Files.h"
#include "support/FullDisk.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class FilesTest : public testing::Test {
protected:
    ~FilesTest() override { fs::remove_all(root); }

    const fs::path root = fs::temp_directory_path() / fmt::format("swapsies-files-{}", getpid());
};

TEST_F(FilesTest, AWriteReplacesTheFileInWholeOrLeavesItAndNothingElse) {
    Files::Write(root / "kept/file", "old");
    Files::Write(root / "kept/file", "new");
    EXPECT_EQ(Files::TryRead(root / "kept/file"), "new");

    // A file can't take the place of a folder that holds something.
    fs::create_directories(root / "kept/folder/inside");
    EXPECT_THROW(Files::Write(root / "kept/folder", "new"), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(root / "kept/folder/inside"));
    EXPECT_THAT(Files::Below(root), ElementsAre("kept/file"));
}

// The disk fills after the file was opened: at once, part of the way through, or where only a flush at the end would
// find out.
TEST_F(FilesTest, AWriteThatFindsTheDiskFullLeavesTheOldFileAndSaysWhy) {
    const fs::path file = root / "file";
    const struct {
        std::size_t size;
        rlim_t room;
    } cases[] = {{100, 0}, {100, 10}, {1 << 16, 100}};
    for (const auto& [size, room] : cases) {
        Files::Write(file, "old");
        const std::string bytes(size, 'n');
        try {
            const FullDisk full(room);
            Files::Write(file, bytes);
            ADD_FAILURE() << "wrote " << size << " bytes with room for " << room;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(file.string()), HasSubstr(std::strerror(EFBIG)))) << room;
        }
        EXPECT_EQ(Files::TryRead(file), "old") << room;
        EXPECT_THAT(Files::Below(root), ElementsAre("file")) << room;
    }
}

}  // namespace
