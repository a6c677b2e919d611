#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <regex>
#include <string>
#include <vector>

#include "app/TemporaryFolder.h"

extern char** environ;

namespace {

/// The serve program as it is built, run with these arguments until it is stopped or this object goes.
class ServeProgram {
public:
    explicit ServeProgram(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), SERVE_PROGRAM);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        EXPECT_EQ(posix_spawn(&_process, SERVE_PROGRAM, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        _output = ends[0];
    }
    ServeProgram(const ServeProgram&) = delete;
    ServeProgram& operator=(const ServeProgram&) = delete;
    ~ServeProgram() {
        Stop();
        close(_output);
    }

    /// Its first line, without the line end; or all that it printed, if it ended or took 10 s before a line end.
    std::string FirstLine() {
        std::string line;
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             !line.ends_with('\n') && std::chrono::steady_clock::now() < end;) {
            pollfd watched{.fd = _output, .events = POLLIN, .revents = 0};
            if (poll(&watched, 1, 100) <= 0) continue;
            char character = 0;
            if (read(_output, &character, 1) <= 0) break;
            line += character;
        }
        if (line.ends_with('\n')) line.pop_back();
        return line;
    }

    /// Asks it to stop as Ctrl+C would, and gives its exit status.
    int Stop() {
        if (_process <= 0) return -1;
        kill(_process, SIGTERM);
        int status = 0;
        waitpid(std::exchange(_process, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _process = 0;
    int _output = -1;
};

// What it prints is what a person copies into --service-url or curl, so it must reach it as it is.
TEST(ServeProgramTest, PrintsTheUrlOfWhereItListensAndStopsWhenAsked) {
    const struct {
        std::string host;
        std::string url;  ///< A pattern; the port is any that it was given.
    } cases[] = {
        {"127.0.0.1", R"(http://127\.0\.0\.1:[1-9][0-9]*)"},
        {"::1", R"(http://\[::1\]:[1-9][0-9]*)"},
    };
    for (const auto& [host, url] : cases) {
        SCOPED_TRACE(host);
        const TemporaryFolder data;
        ServeProgram serve({"--host", host, "--port", "0", "--data-dir", data.Path()});
        const std::string line = serve.FirstLine();
        std::smatch printed;
        ASSERT_TRUE(std::regex_match(line, printed, std::regex("Listening on (" + url + ")"))) << line;

        httplib::Client client(printed[1].str());
        const httplib::Result reply = client.Get("/getServerTime");
        ASSERT_TRUE(reply) << httplib::to_string(reply.error());
        EXPECT_EQ(reply->status, 200);
        EXPECT_THAT(reply->body, testing::HasSubstr("timestamp"));
        EXPECT_EQ(serve.Stop(), 0);
    }
}

}  // namespace
