/*
 * Turns one line of text into an action on the game and one line of JSON. Execute parses the line
 * and hands it to Carry, which answers the verbs that return data and leaves the rest to Act.
 * Errors travel as exceptions up to Execute, which makes them the answer. The driver, the monkey's
 * random stream and the offscreen view outlive a command, so one line can build on what an earlier
 * one left.
 */
#include "app/remote/RemoteControl.h"

#include <algorithm>
#include <chrono>

#include "app/bot/Bot.h"
#include "app/remote/CommandLine.h"
#include "app/remote/Monkey.h"
#include "app/remote/StateReport.h"
#include "backend/window/OffscreenView.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace {

// Sorts its own copy and picks by nearest rank, so each figure is a time that was measured. Needs
// at least one sample.
Json Percentiles(std::vector<double> seconds) {
    std::ranges::sort(seconds);
    const auto milliseconds = [&](std::size_t percent) {
        // Adding 99 rounds the rank up: of 10 samples, p50 is the 5th and p99 the 10th. The time
        // is rounded to whole microseconds, so 0.0123456 s reads 12.346.
        return std::round(seconds[(seconds.size() * percent + 99) / 100 - 1] * 1e6) / 1000;
    };
    return {{"p50", milliseconds(50)}, {"p99", milliseconds(99)}, {"max", milliseconds(100)}};
}

}  // namespace

// The inverted seed keeps the monkey's stream apart from one started with the seed itself, yet
// just as repeatable.
RemoteControl::RemoteControl(Game& game, std::uint64_t seed) : _driver(game), _monkeyRandom(~seed) {}

// Defined here because the unique_ptr must see the whole OffscreenView to delete it, and the
// header only declares that class.
RemoteControl::~RemoteControl() = default;

std::string RemoteControl::Execute(const std::string& line) {
    try {
        CommandLine command(line);
        Json answer{{"ok", true}};
        // Act's verbs give an empty object, which leaves just "ok".
        answer.update(Carry(command));
        return WriteJson(answer);
    } catch (const std::exception& error) {
        return WriteJson({{"ok", false}, {"error", error.what()}});
    }
}

Json RemoteControl::Carry(CommandLine& command) {
    const std::string verb = command.Word();
    if (verb == "play") return Play(command);
    if (verb == "bench") {
        const int frames = command.Count();
        command.End();
        return Bench(frames);
    }
    if (verb == "state") {
        command.End();
        return ReportState(_driver);
    }
    Act(verb, command);
    return Json::object();
}

void RemoteControl::Act(const std::string& verb, CommandLine& command) {
    // The whole command is read before anything is done, so that a bad one changes nothing.
    const auto last = [&](auto argument) {
        // The value was read as the call's argument, so the end of the line is checked after it
        // and before the driver acts.
        command.End();
        return argument;
    };
    if (verb == "wait") {
        _driver.Wait(last(command.Seconds()));
    } else if (verb == "tap" && command.NextIsNumber()) {
        _driver.Tap(last(command.Point()));
    } else if (verb == "tap") {
        const std::string name = command.Rest();
        if (!_driver.Tap(name)) throw std::invalid_argument("nothing named \"" + name + "\" can be pressed now");
    } else if (verb == "down") {
        _driver.Down(last(command.Point()));
    } else if (verb == "move") {
        _driver.Move(last(command.Point()));
    } else if (verb == "up") {
        command.End();
        _driver.Up();
    } else if (verb == "drag") {
        // Two statements, because C++ does not fix the order in which a call's arguments are
        // evaluated, and the points could change places.
        const Vec2 from = command.Point();
        const Vec2 to = command.Point();
        _driver.Drag(from, to, last(command.Seconds()));
    } else if (verb == "type") {
        // Backslash and letter stand for the control character: ab\bc\n types a, b, a backspace, c
        // and a newline.
        _driver.Type(ReplaceAll(ReplaceAll(command.Rest(), "\\b", "\b"), "\\n", "\n"));
    } else if (verb == "pause" || verb == "resume") {
        _driver.SetPaused(last(verb == "pause"));
    } else if (verb == "network") {
        const bool online = command.Take("on");
        if (!online && !command.Take("off")) throw std::invalid_argument("the network is \"on\" or \"off\"");
        _driver.SetOnline(last(online));
    } else if (verb == "shot") {
        const std::string file = command.Rest();
        // Drawn afresh, so that the file shows the game as it is now.
        View().Draw();
        View().SavePng(file);
    } else if (verb == "monkey") {
        // The stream is a member, so a second monkey goes on from where the first stopped instead
        // of repeating it.
        RunMonkey(_driver, _monkeyRandom, last(command.Seconds()));
    } else {
        throw std::invalid_argument("there is no command \"" + verb + "\"");
    }
}

Json RemoteControl::Play(CommandLine& command) {
    const int count = command.Count();
    const Offers offers = command.Take("offers") ? Offers::Take : Offers::Decline;
    command.End();

    Json levels = Json::array();
    for (const auto& [name, won] : Bot(_driver, offers).Play(count)) levels.push_back({{"name", name}, {"won", won}});
    return {{"levels", levels}};
}

Json RemoteControl::Bench(int frames) {
    std::vector<double> logic;
    std::vector<double> drawing;
    DrawStats most;
    for (int frame = 0; frame < frames; ++frame) {
        _driver.Step();
        logic.push_back(_driver.LastLogicSeconds());

        // Fetched before the clock starts, so that making the view in the first frame does not
        // count as drawing.
        OffscreenView& view = View();
        const auto start = std::chrono::steady_clock::now();
        const DrawStats stats = view.Draw();
        drawing.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The two maxima are independent: frames of 10 calls with 900 triangles and 12 with 500
        // report 12 and 900.
        most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
    }
    return {{"logicMs", Percentiles(logic)},
            {"drawMs", Percentiles(drawing)},
            {"drawCalls", most.drawCalls},
            {"triangles", most.triangles}};
}

OffscreenView& RemoteControl::View() {
    if (!_view) _view = std::make_unique<OffscreenView>();
    return *_view;
}
