#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Follows the bytes of a request as they arrive, and hands on to the HTTP library only those that it is to read.
///
/// The library holds each line in whole before it looks at its length, and it is lax about framing: it takes a chunk
/// followed by anything for whole, reads a length from whatever number starts the header (once it has decoded percent
/// escapes in it), skips a header line that does not end in CRLF, waits for the end of the input when a body has no
/// length, and refuses a trailer. So the lines are followed here: the request line, the header lines and, of a body in
/// chunks, each size line, the line after each chunk and the trailer. The request is refused as soon as one of them
/// is broken, or it or the head in all grows past its limit in ServiceLimits, and the framing is read from the head's
/// own bytes. Once that framing has passed, the library's reading of it is the same.
class RequestLines {
public:
    static constexpr int kBadFraming = 400;
    static constexpr int kLengthRequired = 411;
    static constexpr int kUriTooLong = 414;
    static constexpr int kUnknownContentCoding = 415;
    static constexpr int kHeadTooLarge = 431;
    static constexpr int kUnknownCoding = 501;

    /// Follows these bytes, the next that came, and appends to `passed` those that the library is to read: each line
    /// of the head once it is whole, but for a Range header (no reply is cut into ranges); the body, but for its
    /// trailer; and nothing after the request's end. Returns the status that refuses the request, else 0.
    int Follow(std::string_view bytes, std::string& passed);
    /// Whether the request has come in whole, so that nothing more of it is to be read.
    bool IsOver() const { return _part == Part::kOver; }
    /// Whether bytes came after the request's end.
    bool IsPastItsEnd() const { return _isPastItsEnd; }

private:
    enum class Part { kRequestLine, kHeaders, kBody, kChunkSize, kChunk, kChunkEnd, kTrailer, kOver };

    /// The status that refuses the line so far, or 0.
    int CheckLine() const;
    /// Goes on to what follows the line, and returns the status that refuses it, or 0.
    int EndLine(std::string& passed);
    int EndHeaderLine(std::string& passed);
    int EndHead(std::string& passed);

    Part _part = Part::kRequestLine;
    std::string _line;  ///< So far, of the line that is being followed.
    std::size_t _headBytes = 0;
    int _headerLines = 0;
    std::size_t _trailerBytes = 0;
    std::uint64_t _bodyLeft = 0;  ///< Of the body or of its chunk.
    bool _isPastItsEnd = false;

    // The framing, as the head gives it.
    bool _isPost = false;
    std::optional<std::uint64_t> _length;
    int _codingLines = 0;
    bool _isChunked = false;
};
