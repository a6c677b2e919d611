#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Files.h"

namespace {

namespace fs = std::filesystem;

TEST(FilesTest, AWriteReplacesTheFileInWholeOrLeavesItAndNothingElse) {
    const fs::path root = fs::temp_directory_path() / fmt::format("swapsies-files-{}", getpid());
    Files::Write(root / "kept/file", "old");
    Files::Write(root / "kept/file", "new");
    EXPECT_EQ(Files::TryRead(root / "kept/file"), "new");

    // A file can't take the place of a folder that holds something.
    fs::create_directories(root / "kept/folder/inside");
    EXPECT_THROW(Files::Write(root / "kept/folder", "new"), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(root / "kept/folder/inside"));
    EXPECT_THAT(Files::Below(root), testing::ElementsAre("kept/file"));
    fs::remove_all(root);
}

}  // namespace
