#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Follows the lines of a request as its bytes are handed to the HTTP library, which holds each line in whole before
/// it looks at its length: the request line, the header lines and, of a body in chunks, each size line, the line
/// after each chunk and the trailer. Tells which status refuses the request as soon as one of them, or the head in
/// all, grows past its limit in ServiceLimits.
class RequestLines {
public:
    static constexpr int kBadFraming = 400;
    static constexpr int kUriTooLong = 414;
    static constexpr int kHeadTooLarge = 431;

    /// Follows these bytes, the next that the library takes. Returns the status that refuses the request if they pass
    /// a limit, else 0.
    int Follow(std::string_view bytes);
    /// For once the head has been read: as the library found, the body comes in chunks.
    void ExpectChunks();

private:
    enum class Part { kRequestLine, kHeaders, kBody, kChunkSize, kChunk, kChunkEnd, kTrailer, kDone };

    /// The status that refuses the line so far, or 0.
    int CheckLine() const;
    void EndLine();

    Part _part = Part::kRequestLine;
    std::string _line;  ///< So far, of the line that is being followed.
    std::size_t _headBytes = 0;
    int _headerLines = 0;
    std::uint64_t _chunkLeft = 0;
};
