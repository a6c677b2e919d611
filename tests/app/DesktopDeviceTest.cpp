/*
 * Tests that the desktop device keeps one id in a file across launches, and that a failed write is
 * reported without harm to what the file held. The fixture gathers log lines of Warning and above
 * in `said`, and a new DesktopDevice on the same file stands for a new launch.
 */
#include "app/DesktopDevice.h"

#include <cstring>

#include "app/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "support/FullDisk.h"
#include "support/RuntimeTest.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

class DesktopDeviceTest : public RuntimeTest {
protected:
    DesktopDeviceTest() {
        // Keeps the expected warnings off the console; the subscriber below still collects them.
        Log::SetLeastPrinted(LogType::Exception);
        Log::Written().Subscribe(Owner::Run(), [this](LogType type, const std::string& line) {
            if (type >= LogType::Warning) said.push_back(line);
        });
    }

    TemporaryFolder folder;
    const fs::path idFile = folder.Path() / "device-id";
    std::vector<std::string> said;
};

TEST_F(DesktopDeviceTest, KeepsItsIdFromLaunchToLaunch) {
    const std::string id = DesktopDevice(idFile, true).SecureDeviceId();
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(DesktopDevice(idFile, true).SecureDeviceId(), id);
    EXPECT_THAT(said, IsEmpty());
}

// A first launch, or one after a kill that an earlier version let leave the file empty.
TEST_F(DesktopDeviceTest, AnIdThatCanNotBeWrittenLeavesNoPartOfItAndIsSaid) {
    // No value stands for a missing file, the empty string for an empty one.
    const std::optional<std::string> befores[] = {std::nullopt, ""};
    for (const std::optional<std::string>& before : befores) {
        fs::remove(idFile);
        if (before) Files::Write(idFile, *before);
        said.clear();
        {
            // Eight bytes have room for half of the 16-digit id, so the write fails partway. The
            // block ends the limit before the checks.
            const FullDisk full(8);
            EXPECT_THAT(DesktopDevice(idFile, true).SecureDeviceId(), MatchesRegex("[0-9a-f]{16}"));
        }
        EXPECT_THAT(said, ElementsAre(AllOf(HasSubstr(idFile.string()), HasSubstr(std::strerror(EFBIG)),
                                            HasSubstr("new player"))));
        // Else the next launch would take a part of this id for another one, and say nothing.
        EXPECT_EQ(Files::TryRead(idFile), before);
        // A leftover draft beside the id file would raise this count.
        EXPECT_EQ(Files::Below(folder.Path()).size(), before ? 1 : 0);
    }
}

}  // namespace
