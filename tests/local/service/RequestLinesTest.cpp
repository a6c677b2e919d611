#include "local/service/RequestLines.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "local/service/ServiceLimits.h"

namespace {

constexpr std::size_t kLongest = ServiceLimits::kLongestLine;

/// A line of this many bytes, its line end among them.
std::string Line(std::string_view start, std::size_t length) {
    return std::string(start) + std::string(length - start.size() - 2, 'a') + "\r\n";
}

std::string Times(int count, std::string_view text) {
    std::string repeated;
    for (int time = 0; time < count; ++time) repeated += text;
    return repeated;
}

/// A head of this many bytes in all, of header lines as long as they may be.
std::string HeadOf(std::size_t length) {
    std::string head = "GET / HTTP/1.1\r\n";
    while (length - head.size() - 2 > kLongest) head += Line("X: ", kLongest);
    return head + Line("X: ", length - head.size() - 2) + "\r\n";
}

/// The first status that refuses the request, or 0. The library reads a head a byte at a time.
int StatusOf(std::string_view head, std::string_view body = {}) {
    RequestLines lines;
    for (const char byte : head) {
        if (const int status = lines.Follow({&byte, 1}); status != 0) return status;
    }
    if (head.find("chunked") != std::string_view::npos) lines.ExpectChunks();
    return lines.Follow(body);
}

TEST(RequestLinesTest, EachLineAndTheHeadMayReachItsLimitButNotPassIt) {
    const std::string get = "GET / HTTP/1.1\r\n";
    const std::string chunked = "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    const struct {
        std::string_view line;
        std::string head;
        std::string body;
        int status;
    } cases[] = {
        {"request line", Line("GET /", kLongest), {}, 0},
        {"request line", Line("GET /", kLongest + 1), {}, 414},
        {"header line", get + Line("X: ", kLongest) + "\r\n", {}, 0},
        {"header line", get + Line("X: ", kLongest + 1), {}, 431},
        {"header lines", get + Times(ServiceLimits::kMostHeaderLines, "X: 1\r\n") + "\r\n", {}, 0},
        {"header lines", get + Times(ServiceLimits::kMostHeaderLines, "X: 1\r\n") + "X", {}, 431},
        {"header lines that the library skips", get + Times(ServiceLimits::kMostHeaderLines, "\n") + "\n", {}, 431},
        {"head", HeadOf(ServiceLimits::kLargestHead), {}, 0},
        {"head", HeadOf(ServiceLimits::kLargestHead + 1), {}, 431},
        {"size line", chunked, Line("1;", kLongest) + "a\r\n0\r\n\r\n", 0},
        {"size line", chunked, Line("1;", kLongest + 1), 400},
        {"line after a chunk", chunked, "1\r\na" + Line("", kLongest), 0},
        {"line after a chunk", chunked, "1\r\na" + Line("", kLongest + 1), 400},
        {"trailer", chunked, "1\r\na\r\n0\r\n" + Line("X: ", kLongest), 0},
        {"trailer", chunked, "1\r\na\r\n0\r\n" + Line("X: ", kLongest + 1), 400},
        {"chunk", chunked, fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", 4 * kLongest, std::string(4 * kLongest, 'a')), 0},
        {"chunks", chunked, Times(1000, "2\r\nab\r\n") + "0\r\n\r\n", 0},
    };
    for (const auto& [line, head, body, status] : cases) {
        SCOPED_TRACE(fmt::format("{}, {} bytes in all", line, head.size() + body.size()));
        EXPECT_EQ(StatusOf(head, body), status);
    }
}

TEST(RequestLinesTest, ABodyNotInChunksIsNotFollowed) {
    EXPECT_EQ(StatusOf("POST / HTTP/1.1\r\nContent-Length: 40000\r\n\r\n", std::string(40000, 'a')), 0);
}

}  // namespace
