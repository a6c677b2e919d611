/*
 * Runs the real drive program as a child process and checks how it treats its clock file when that
 * holds junk, can't be written, or is a folder. Drive starts the child with pipes for its input
 * and its stderr, feeds it one command, reads until the child closes its end, and then collects
 * the exit status.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

#include "app/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/FullDisk.h"

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class DriveProgramTest : public testing::Test {
protected:
    /// Runs the drive program on the save until its input ends, and gives what it said on stderr. Its files may grow
    /// by no more than `room` bytes.
    std::string Drive(std::optional<rlim_t> room = std::nullopt) {
        std::string dataDir = folder.Path().string();
        std::vector<char*> argv = {const_cast<char*>(DRIVE_PROGRAM), const_cast<char*>("--data-dir"), dataDir.data(),
                                   nullptr};
        int input[2];
        int said[2];
        // Close-on-exec keeps the raw pipe ends out of the child, which gets just the duplicates
        // made below. With a copy of the writing end of its own input, it would wait for an end
        // that can't come.
        EXPECT_EQ(pipe2(input, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(said, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, said[1], STDERR_FILENO);
        pid_t process = 0;
        {
            // The child inherits the limit when it is spawned; leaving the block lifts it from the
            // test itself.
            std::optional<FullDisk> full;
            if (room) full.emplace(*room);
            EXPECT_EQ(posix_spawn(&process, DRIVE_PROGRAM, &actions, nullptr, argv.data(), environ), 0);
        }
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        // While the parent held this writing end open, the read loop below would not reach the end
        // of the stream.
        close(said[1]);

        constexpr std::string_view kLines = "wait 1\n";
        EXPECT_EQ(write(input[1], kLines.data(), kLines.size()), std::ssize(kLines));
        close(input[1]);
        std::string text;
        char buffer[4096];
        // Read to the end before waiting for the process: a child that filled the pipe would
        // block, and waitpid with it.
        for (ssize_t count = 0; (count = read(said[0], buffer, sizeof buffer)) > 0;) text.append(buffer, count);
        close(said[0]);
        int status = 0;
        waitpid(process, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
        return text;
    }

    TemporaryFolder folder;
    const fs::path clock = folder.Path() / "drive-clock";
};

TEST_F(DriveProgramTest, KeepsItsClockWholeAndSaysWhenItCanNotReadOrWriteIt) {
    Files::Write(clock, "junk");
    EXPECT_THAT(Drive(), HasSubstr(clock.string() + " holds no time"));
    const std::string kept = Files::Read(clock);
    // The run replaced the junk with a time that can be read back.
    EXPECT_TRUE(ParseLong(kept)) << kept;

    // Written in place, the clock would be lost, and the next drive would start from another day.
    EXPECT_THAT(Drive(0), AllOf(HasSubstr("cannot write " + clock.string()), HasSubstr(std::strerror(EFBIG))));
    EXPECT_EQ(Files::Read(clock), kept);

    fs::remove(clock);
    // A folder that isn't empty can be neither read as a clock nor replaced by a file.
    fs::create_directories(clock / "inside");
    EXPECT_THAT(Drive(), AllOf(HasSubstr(clock.string() + " holds no time"),
                               HasSubstr("cannot write " + clock.string()), HasSubstr(std::strerror(EISDIR))));
    EXPECT_TRUE(fs::is_directory(clock / "inside"));
    // Failed writes must clean up their temporary files.
    EXPECT_THAT(Files::Below(folder.Path()), Not(Contains(HasSubstr("draft"))));
}

}  // namespace
