#include "local/service/RequestLines.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "local/service/ServiceLimits.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

int RequestLines::Follow(std::string_view bytes) {
    while (!bytes.empty()) {
        if (_part == Part::kBody || _part == Part::kDone) return 0;
        if (_part == Part::kChunk) {
            const std::size_t taken = static_cast<std::size_t>(std::min<std::uint64_t>(_chunkLeft, bytes.size()));
            bytes.remove_prefix(taken);
            _chunkLeft -= taken;
            if (_chunkLeft == 0) _part = Part::kChunkEnd;
            continue;
        }
        _line += bytes.front();
        bytes.remove_prefix(1);
        if (_part == Part::kRequestLine || _part == Part::kHeaders) ++_headBytes;
        if (const int status = CheckLine(); status != 0) return status;
        if (_line.back() == '\n') EndLine();
    }
    return 0;
}

void RequestLines::ExpectChunks() {
    if (_part == Part::kBody) _part = Part::kChunkSize;
}

int RequestLines::CheckLine() const {
    const bool isTooLong = _line.size() > ServiceLimits::kLongestLine;
    switch (_part) {
        case Part::kRequestLine: return isTooLong ? kUriTooLong : 0;
        case Part::kHeaders: {
            // After the last header line that may come, only the empty line that ends the head may.
            const bool isOneTooMany = _headerLines == ServiceLimits::kMostHeaderLines && !kLineEnd.starts_with(_line);
            return isTooLong || isOneTooMany || _headBytes > ServiceLimits::kLargestHead ? kHeadTooLarge : 0;
        }
        default: return isTooLong ? kBadFraming : 0;
    }
}

// Where the library goes next after each line, by its own tests. Where it gives up, nothing more is followed.
void RequestLines::EndLine() {
    switch (_part) {
        case Part::kRequestLine: _part = Part::kHeaders; break;
        case Part::kHeaders:
            // The library skips a line that does not end in CRLF, but it held the line all the same.
            if (_line == kLineEnd) {
                _part = Part::kBody;
            } else {
                ++_headerLines;
            }
            break;
        case Part::kChunkSize: {
            char* end = nullptr;
            const unsigned long size = std::strtoul(_line.c_str(), &end, 16);
            _chunkLeft = size;
            if (end == _line.c_str() || size == ULONG_MAX) {
                _part = Part::kDone;
            } else {
                _part = size == 0 ? Part::kTrailer : Part::kChunk;
            }
            break;
        }
        case Part::kChunkEnd: _part = _line == kLineEnd ? Part::kChunkSize : Part::kDone; break;
        default: _part = Part::kDone; break;
    }
    _line.clear();
}
