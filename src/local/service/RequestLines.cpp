#include "local/service/RequestLines.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <limits>

#include "local/service/ServiceLimits.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSpaces = " \t";
/// Of a length or a chunk's size. Larger ones are refused, rather than read as some smaller number.
constexpr std::uint64_t kLargestLength = std::numeric_limits<std::int64_t>::max();

bool IsNamed(std::string_view text, std::string_view name) {
    return text.size() == name.size() && strncasecmp(text.data(), name.data(), name.size()) == 0;
}

bool IsTokenChar(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 ||
           std::string_view("!#$%&'*+-.^_`|~").find(letter) != std::string_view::npos;
}

int DigitOf(char letter, int base) {
    const int digit = std::isdigit(static_cast<unsigned char>(letter)) != 0 ? letter - '0'
                      : std::isxdigit(static_cast<unsigned char>(letter)) != 0
                          ? 10 + std::tolower(static_cast<unsigned char>(letter)) - 'a'
                          : base;
    return digit < base ? digit : -1;
}

/// The number that these digits, and nothing else, write.
std::optional<std::uint64_t> NumberOf(std::string_view digits, int base) {
    if (digits.empty()) return std::nullopt;
    std::uint64_t number = 0;
    for (const char letter : digits) {
        const int digit = DigitOf(letter, base);
        if (digit < 0 || number > (kLargestLength - static_cast<std::uint64_t>(digit)) / base) return std::nullopt;
        number = number * base + static_cast<std::uint64_t>(digit);
    }
    return number;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

struct Field {
    std::string_view name;
    std::string_view value;
};

/// Of a header or trailer line without its line end: a name, with nothing between it and its colon, and a value.
/// The library skips a line that it can't read so, and would take the header on one with a space before the colon
/// for another.
std::optional<Field> FieldOf(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
    const std::string_view name = line.substr(0, colon);
    if (!std::all_of(name.begin(), name.end(), IsTokenChar)) return std::nullopt;
    return Field{.name = name, .value = Trimmed(line.substr(colon + 1))};
}

/// Tabs may stand in an extension, as around its ";" and in its quoted values.
bool IsControlButTab(char letter) {
    return std::iscntrl(static_cast<unsigned char>(letter)) != 0 && letter != '\t';
}

/// Of a size line without its line end: hex digits, and then nothing or an extension, which is not read: a ";", with
/// spaces before it or none, and no control character after it. The library would take the size from a line that
/// only starts with one.
std::optional<std::uint64_t> ChunkSizeOf(std::string_view line) {
    const std::size_t end = std::min(line.find_first_of(" \t;"), line.size());
    const std::string_view after = line.substr(end);
    const std::string_view extension = after.substr(std::min(after.find_first_not_of(kSpaces), after.size()));
    const bool isExtension = extension.starts_with(';') && std::ranges::none_of(extension, IsControlButTab);
    if (!after.empty() && !isExtension) return std::nullopt;
    return NumberOf(line.substr(0, end), 16);
}

/// The method, as the library reads it: the first word of the line.
std::string_view MethodOf(std::string_view requestLine) {
    const std::size_t first = std::min(requestLine.find_first_not_of(kSpaces), requestLine.size());
    requestLine.remove_prefix(first);
    return requestLine.substr(0, requestLine.find_first_of(" \t\r"));
}

}  // namespace

int RequestLines::Follow(std::string_view bytes, std::string& passed) {
    while (!bytes.empty()) {
        if (_part == Part::kOver) {
            _isPastItsEnd = true;
            return 0;
        }
        if (_part == Part::kBody || _part == Part::kChunk) {
            const std::size_t taken = static_cast<std::size_t>(std::min<std::uint64_t>(_bodyLeft, bytes.size()));
            passed.append(bytes.substr(0, taken));
            bytes.remove_prefix(taken);
            _bodyLeft -= taken;
            if (_bodyLeft == 0) _part = _part == Part::kBody ? Part::kOver : Part::kChunkEnd;
            continue;
        }
        _line += bytes.front();
        bytes.remove_prefix(1);
        if (_part == Part::kRequestLine || _part == Part::kHeaders) ++_headBytes;
        if (const int status = CheckLine(); status != 0) return status;
        if (_line.back() == '\n') {
            if (const int status = EndLine(passed); status != 0) return status;
        }
    }
    return 0;
}

int RequestLines::CheckLine() const {
    // Every line ends in CRLF, and has no CR or LF before that.
    const std::size_t size = _line.size();
    const bool isCrAlone = size >= 2 && _line[size - 2] == '\r' && _line.back() != '\n';
    const bool isLfAlone = _line.back() == '\n' && (size < 2 || _line[size - 2] != '\r');
    if (isCrAlone || isLfAlone || (_part == Part::kChunkEnd && !kLineEnd.starts_with(_line))) return kBadFraming;

    const bool isTooLong = size > ServiceLimits::kLongestLine;
    switch (_part) {
        case Part::kRequestLine: return isTooLong ? kUriTooLong : 0;
        case Part::kHeaders: {
            // After the last header line that may come, only the empty line that ends the head may.
            const bool isOneTooMany = _headerLines == ServiceLimits::kMostHeaderLines && !kLineEnd.starts_with(_line);
            return isTooLong || isOneTooMany || _headBytes > ServiceLimits::kLargestHead ? kHeadTooLarge : 0;
        }
        case Part::kTrailer: {
            // The trailer's lines in all, but for the empty line that ends it.
            const bool isEnd = kLineEnd.starts_with(_line);
            return !isEnd && _trailerBytes + size > ServiceLimits::kLongestLine ? kBadFraming : 0;
        }
        default: return isTooLong ? kBadFraming : 0;
    }
}

int RequestLines::EndLine(std::string& passed) {
    const std::string_view text = std::string_view(_line).substr(0, _line.size() - kLineEnd.size());
    int status = 0;
    switch (_part) {
        case Part::kRequestLine:
            _isPost = MethodOf(_line) == "POST";
            passed += _line;
            _part = Part::kHeaders;
            break;
        case Part::kHeaders: status = _line == kLineEnd ? EndHead(passed) : EndHeaderLine(passed); break;
        case Part::kChunkSize:
            if (const std::optional<std::uint64_t> size = ChunkSizeOf(text)) {
                passed += _line;
                _bodyLeft = *size;
                _part = *size == 0 ? Part::kTrailer : Part::kChunk;
            } else {
                status = kBadFraming;
            }
            break;
        case Part::kChunkEnd:
            passed += _line;
            _part = Part::kChunkSize;
            break;
        case Part::kTrailer:
            // The library would refuse any trailer, so it is not handed on, and nor is it served.
            if (_line == kLineEnd) {
                passed += _line;
                _part = Part::kOver;
            } else if (FieldOf(text)) {
                _trailerBytes += _line.size();
            } else {
                status = kBadFraming;
            }
            break;
        default: break;
    }
    _line.clear();
    return status;
}

int RequestLines::EndHeaderLine(std::string& passed) {
    ++_headerLines;
    const std::optional<Field> field = FieldOf(std::string_view(_line).substr(0, _line.size() - kLineEnd.size()));
    if (!field) return kBadFraming;
    if (IsNamed(field->name, "Content-Length")) {
        // Digits alone: the library would read "49abc" or "%34%39" as 49, and of several lengths, the first.
        const std::optional<std::uint64_t> length = NumberOf(field->value, 10);
        if (!length || (_length && *_length != *length)) return kBadFraming;
        _length = length;
    } else if (IsNamed(field->name, "Transfer-Encoding")) {
        _isChunked = ++_codingLines == 1 && IsNamed(field->value, "chunked");
    } else if (IsNamed(field->name, "Content-Encoding") && !IsNamed(field->value, "identity")) {
        // The client sends plain forms. The library would unpack any other into up to 1 MB of form, from a few KB.
        return kUnknownContentCoding;
    }
    // The library would answer a request for ranges with each of them in turn, as large as the reply each.
    if (!IsNamed(field->name, "Range")) passed += _line;
    return 0;
}

int RequestLines::EndHead(std::string& passed) {
    // With both, which of them frames the body would be a guess that another reader of the request might not share.
    if (_codingLines > 0 && _length) return kBadFraming;
    if (_codingLines > 0 && !_isChunked) return kUnknownCoding;
    // The library would read a body without a length until the client hung up.
    if (_codingLines == 0 && !_length && _isPost) return kLengthRequired;
    passed += _line;
    if (_isChunked) {
        _part = Part::kChunkSize;
    } else {
        _bodyLeft = _length.value_or(0);
        _part = _bodyLeft == 0 ? Part::kOver : Part::kBody;
    }
    return 0;
}
