/*
 * Writes events as JSON lines to one file of limited size. Append counts the bytes and calls
 * KeepAtMost before the limit would be passed; that rewrites the file with its newest lines and
 * leaves the stream open for more. The constructor uses the same rewrite to drop an unfinished
 * last line.
 */
#include "local/analytics/EventJournal.h"

#include "engine/core/Json.h"

namespace {

std::size_t SizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

/// The last so many bytes, less a line cut short at either end.
std::string ReadLastLines(const std::filesystem::path& file, std::size_t bytes) {
    const std::size_t size = SizeOf(file);
    std::string text(std::min(size, bytes), '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.seekg(size - text.size()).read(text.data(), text.size())) return {};

    // Without any newline rfind returns npos, and npos + 1 is 0, so a lone unfinished line is
    // erased whole.
    text.erase(text.rfind('\n') + 1);
    // Reading began partway through the file, at byte 400 for 600 of 1000, so the first line may
    // lack its start.
    if (size > bytes) text.erase(0, text.find('\n') + 1);
    return text;
}

bool EndsInWholeLine(const std::filesystem::path& file) {
    return SizeOf(file) == 0 || std::ifstream(file, std::ios::binary).seekg(-1, std::ios::end).get() == '\n';
}

}  // namespace

EventJournal::EventJournal(std::filesystem::path file, std::size_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes), _bytes(SizeOf(_file)) {
    // A run that was killed may have left half a line.
    if (EndsInWholeLine(_file)) {
        _stream.open(_file, std::ios::binary | std::ios::app);
    } else {
        KeepAtMost(_maxBytes);
    }
}

void EventJournal::Append(const std::string& receiver, const std::string& event, const EventParameters& parameters) {
    if (!_stream.is_open()) return;

    Json details = Json::object();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { details[parameter.first] = value; }, parameter.second);
    }
    const std::string line = WriteJson({{"receiver", receiver}, {"event", event}, {"parameters", details}}) + '\n';
    // Half the limit is kept at a trim, so a line of at most the other half is sure to fit: by
    // default 256 KiB and 256 KiB.
    if (line.size() > _maxBytes / 2) return;

    if (_bytes + line.size() > _maxBytes) KeepAtMost(_maxBytes / 2);
    _stream << line << std::flush;
    _bytes += line.size();
}

void EventJournal::KeepAtMost(std::size_t bytes) {
    _stream.close();
    const std::string kept = ReadLastLines(_file, bytes);
    _stream.open(_file, std::ios::binary | std::ios::trunc);
    _stream << kept << std::flush;
    _bytes = kept.size();
}
