#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/Json.h"
#include "engine/platform/Http.h"

namespace {

/// Text of about this many bytes: the opening, then items until it is long enough, then the closing.
std::string Fill(std::size_t bytes, std::string_view opening, const std::function<std::string(int)>& item,
                 std::string_view closing) {
    std::string text(opening);
    for (int count = 0; text.size() < bytes; ++count) text += (count ? "," : "") + item(count);
    return text += closing;
}

struct Shape {
    const char* name;
    std::function<std::string(std::size_t)> make;
};

std::vector<Shape> Shapes() {
    const auto object = [](std::function<std::string(int)> member) {
        return [=](std::size_t bytes) { return Fill(bytes, "{", member, "}"); };
    };
    const auto array = [](std::function<std::string(int)> element) {
        return [=](std::size_t bytes) { return Fill(bytes, "[", element, "]"); };
    };
    const auto numbered = [](int n) { return fmt::format(R"("key{}":{})", n, n); };
    const std::string prefix(200, 'a');
    const std::string nest = std::string(60, '[') + "0" + std::string(60, ']');
    const auto carrier = [=](std::size_t bytes) {
        return WriteJson({{"ServerReturnCode", 0}, {"playerId", 1001}, {"settings", object(numbered)(bytes)}});
    };
    return {
        {"one object, many keys", object(numbered)},
        {"one object, one key again and again", object([](int n) { return fmt::format(R"("key":{})", n); })},
        {"one object, keys alike for 200 bytes", object([=](int n) { return fmt::format(R"("{}{}":0)", prefix, n); })},
        {"many small objects", array([](int n) { return fmt::format(R"({{"id":{},"name":"Ada"}})", n); })},
        {"empty objects", array([](int) { return "{}"; })},
        {"empty arrays", array([](int) { return "[]"; })},
        {"nested 60 deep, again and again", array([=](int) { return nest; })},
        {"numbers", array([](int n) { return fmt::format("{}.25", n); })},
        {"short strings", array([](int) { return R"("ab\"\u00e9")"; })},
        {"a reply that carries settings of many keys", carrier},
    };
}

/// Reads the text as the game reads a reply: the whole of it, and then the settings it carries, if any.
std::size_t Read(const std::string& text) {
    const std::optional<Json> value = ParseJson(text);
    if (!value) throw std::runtime_error("The text did not parse");
    if (value->is_object() && value->contains("settings")) {
        return ParseJson(value->at("settings").get<std::string>()).value().size();
    }
    return value->size();
}

}  // namespace

/// Measures what reading outside JSON costs: milliseconds per megabyte, for each shape of text that a reply, a settings
/// file or a stored copy might take. The argument is the size of each text in megabytes, by default that of the
/// longest reply the game takes; `--longest-reply` only prints that size in bytes.
int main(int argc, char** argv) {
    const std::string_view argument = argc > 1 ? argv[1] : "";
    if (argument == "--longest-reply") {
        fmt::print("{}\n", HttpResponse::kLongestBody);
        return 0;
    }
    const double megabytes = argument.empty() ? HttpResponse::kLongestBody / double(1 << 20) : std::atof(argv[1]);
    fmt::print("| Outside JSON, {} MB | ms per MB | ms |\n|---|--:|--:|\n", megabytes);
    for (const Shape& shape : Shapes()) {
        const std::string text = shape.make(static_cast<std::size_t>(megabytes * (1 << 20)));
        double fastest = 1e30;
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            Read(text);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            fastest = std::min(fastest, took.count());
        }
        fmt::print("| {} | {:.1f} | {:.0f} |\n", shape.name, fastest / (text.size() / double(1 << 20)), fastest);
        std::fflush(stdout);
    }
}
