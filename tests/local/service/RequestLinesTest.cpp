/*
 * Checks how RequestLines judges the raw bytes of an HTTP/1.1 request and which of them it passes
 * on. Small builders make lines and heads of an exact size, and Follow feeds the bytes to a fresh
 * RequestLines until a status other than 0 comes back or nothing is left. The tests are mostly
 * tables of requests with the status they must give: first sizes at and just past each limit, then
 * the headers and chunk sizes that frame a body. The last test compares the bytes that were passed
 * on, and whether the request was over.
 */
#include "local/service/RequestLines.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "local/service/ServiceLimits.h"

namespace {

// Counts the CR LF too, so a line at the limit has two bytes fewer of text.
constexpr std::size_t kLongest = ServiceLimits::kLongestLine;

/// A line of this many bytes, its line end among them.
std::string Line(std::string_view start, std::size_t length) {
    // The length must be at least that of the start plus 2 for the line end; a smaller one would
    // wrap around, as the subtraction is unsigned.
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

struct Followed {
    int status = 0;  ///< The first that refused the request, or 0.
    // Gathers over all calls, so it can be compared whole however the bytes were split.
    std::string passed;
    bool isOver = false;
};

/// Follows these bytes as they might arrive: a byte at a time, or all at once.
Followed Follow(std::string_view request, bool isByteByByte = true) {
    RequestLines lines;
    Followed followed;
    // Stops at the first refusal, so that a later call can't overwrite its status. An empty
    // request makes no call and leaves the status at 0.
    for (std::string_view left = request; !left.empty() && followed.status == 0;) {
        const std::size_t taken = isByteByByte ? 1 : left.size();
        followed.status = lines.Follow(left.substr(0, taken), followed.passed);
        left.remove_prefix(taken);
    }
    followed.isOver = lines.IsOver();
    return followed;
}

// Always goes a byte at a time. A status of 0 means only that nothing was refused so far, not that
// the request was complete.
int StatusOf(std::string_view head, std::string_view body = {}) {
    return Follow(std::string(head) + std::string(body)).status;
}

TEST(RequestLinesTest, EachLineAndTheHeadMayReachItsLimitButNotPassIt) {
    const std::string get = "GET / HTTP/1.1\r\n";
    const std::string chunked = "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Most limits come as a pair, one at the limit and one a byte past it. Past the limit, the
    // request line gives 414, the rest of the head 431, and a size line or trailer 400, since the
    // body has begun by then. One byte of a header line too many is enough for a refusal. Chunk
    // data has no such limit: a chunk of four times the longest line passes.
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
        {"head", HeadOf(ServiceLimits::kLargestHead), {}, 0},
        {"head", HeadOf(ServiceLimits::kLargestHead + 1), {}, 431},
        {"size line", chunked, Line("1;", kLongest) + "a\r\n0\r\n\r\n", 0},
        {"size line", chunked, Line("1;", kLongest + 1), 400},
        {"trailer", chunked, "1\r\na\r\n0\r\n" + Line("X: ", kLongest), 0},
        {"trailer", chunked, "1\r\na\r\n0\r\n" + Line("X: ", kLongest + 1), 400},
        {"chunk", chunked, fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", 4 * kLongest, std::string(4 * kLongest, 'a')), 0},
        {"chunks", chunked, Times(1000, "2\r\nab\r\n") + "0\r\n\r\n", 0},
    };
    for (const auto& [line, head, body, status] : cases) {
        // Several cases share a name, so the size tells which one failed.
        SCOPED_TRACE(fmt::format("{}, {} bytes in all", line, head.size() + body.size()));
        EXPECT_EQ(StatusOf(head, body), status);
    }
}

TEST(RequestLinesTest, ABodyNotInChunksIsNotFollowed) {
    // Read as a chunk size, this run of hex digits would be far past 2^63 and refused, so a 0
    // shows that the body isn't taken for chunks.
    EXPECT_EQ(StatusOf("POST / HTTP/1.1\r\nContent-Length: 40000\r\n\r\n", std::string(40000, 'a')), 0);
}

TEST(RequestLinesTest, TheFramingIsReadFromTheHeadsOwnBytes) {
    const std::string post = "POST / HTTP/1.1\r\n";
    const std::string chunked = post + "Transfer-Encoding: chunked\r\n\r\n";
    // The largest length is 2^63 - 1, while the hex size 8000000000000000 is 2^63 and is refused.
    // The size 1A is 26, hence the 26 bytes of data. The two long trailer lines each fit the
    // limit, but together pass it by a byte or two.
    const struct {
        std::string_view framing;
        std::string request;
        int status;
    } cases[] = {
        {"length", post + "Content-Length: 3\r\n\r\na=1", 0},
        {"length among spaces", post + "content-length:\t 3 \r\n\r\na=1", 0},
        {"the same length twice", post + "Content-Length: 3\r\nContent-Length: 3\r\n\r\na=1", 0},
        {"the largest length", post + "Content-Length: 9223372036854775807\r\n\r\n", 0},
        {"length with a sign", post + "Content-Length: +3\r\n\r\na=1", 400},
        {"length of two numbers", post + "Content-Length: 3, 3\r\n\r\na=1", 400},
        {"empty length", post + "Content-Length:\r\n\r\n", 400},
        {"chunks named in capitals", post + "Transfer-Encoding: CHUNKED\r\n\r\n3\r\na=1\r\n0\r\n\r\n", 0},
        {"chunks named twice", post + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n", 501},
        {"length and a coding other than chunks", post + "Content-Length: 3\r\nTransfer-Encoding: gzip\r\n\r\na=1",
         400},
        {"size in capitals with an extension", chunked + "1A ;x=\"1\"\r\n" + std::string(26, 'a') + "\r\n0\r\n\r\n", 0},
        {"size with extensions", chunked + "3;a=b;c\t; d=\"e f\"\r\na=1\r\n0\r\n\r\n", 0},
        {"size followed by a word", chunked + "3 junk\r\na=1\r\n0\r\n\r\n", 400},
        {"size followed by a space alone", chunked + "3 \r\na=1\r\n0\r\n\r\n", 400},
        {"size with an extension that holds a control character", chunked + "3;a=\x7f\r\na=1\r\n0\r\n\r\n", 400},
        {"size with a sign", chunked + "+3\r\na=1\r\n0\r\n\r\n", 400},
        {"size after a space", chunked + " 3\r\na=1\r\n0\r\n\r\n", 400},
        {"size past 2^63", chunked + "8000000000000000\r\n", 400},
        {"size line that ends in LF alone", chunked + "3\na=1\r\n0\r\n\r\n", 400},
        {"trailer of two lines", chunked + "0\r\nA: 1\r\nB: 2\r\n\r\n", 0},
        {"trailer line that is no field", chunked + "0\r\nA\r\n\r\n", 400},
        {"trailer of lines longer than a line in all", chunked + "0\r\n" + Times(2, Line("X: ", kLongest / 2 + 1)),
         400},
        {"no length for other than a form", "DELETE / HTTP/1.1\r\n\r\n", 0},
        {"body coded as itself", post + "Content-Encoding: Identity\r\nContent-Length: 3\r\n\r\na=1", 0},
        {"body coded otherwise", post + "Content-Encoding: deflate\r\nContent-Length: 3\r\n\r\na=1", 415},
        {"body coded in percent escapes", post + "Content-Encoding: %69dentity\r\nContent-Length: 3\r\n\r\na=1", 415},
        {"header line with a space before its colon", post + "Content-Length : 3\r\n\r\na=1", 400},
        {"header line folded", post + "X: 1\r\n Content-Length: 3\r\n\r\na=1", 400},
        {"header line with no colon", post + "Content-Length 3\r\n\r\na=1", 400},
        {"header line with a CR inside", post + "X: 1\rContent-Length: 3\r\n\r\na=1", 400},
    };
    for (const auto& [framing, request, status] : cases) {
        SCOPED_TRACE(framing);
        EXPECT_EQ(StatusOf(request), status);
    }
}

TEST(RequestLinesTest, TheLibraryReadsNoRangeNorTrailerNorAnythingAfterTheEnd) {
    // What must be missing from the passed bytes is both range headers, in either case of letters,
    // the trailer lines, and whatever follows the end of the request. The blank line after the
    // last chunk stays.
    const struct {
        std::string sent;
        std::string passed;
    } cases[] = {
        {"GET / HTTP/1.1\r\nRange: bytes=0-,0-\r\nrange: x\r\nX: 1\r\n\r\nGET / HTTP/1.1\r\n\r\n",
         "GET / HTTP/1.1\r\nX: 1\r\n\r\n"},
        {"POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\na=1&b=2", "POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\na=1"},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\na=1\r\n0\r\nA: 1\r\nB: 2\r\n\r\nmore",
         "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\na=1\r\n0\r\n\r\n"},
    };
    for (const auto& [sent, passed] : cases) {
        // All at once, the end of the request falls inside a single call; a byte at a time, the
        // surplus comes in calls made after the end. Both must pass on the same bytes.
        for (const bool isByteByByte : {true, false}) {
            SCOPED_TRACE(fmt::format("{}{}", sent.substr(0, 40), isByteByByte ? ", a byte at a time" : ""));
            const Followed followed = Follow(sent, isByteByByte);
            EXPECT_EQ(followed.status, 0);
            EXPECT_EQ(followed.passed, passed);
            EXPECT_TRUE(followed.isOver);
        }
    }
    // Two of the three promised bytes have come, so the request still waits for one.
    EXPECT_FALSE(Follow("POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\na=").isOver);
}

}  // namespace
