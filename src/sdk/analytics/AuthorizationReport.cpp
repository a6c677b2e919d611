/*
 * Turns one report into typed parameters, and derives the texts and the log line from them, so a
 * field added to AsParameters shows up in all three.
 */
#include "sdk/analytics/AuthorizationReport.h"

#include "engine/core/Strings.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmConfig.h"

EventParameters AuthorizationReport::AsParameters() const {
    return {
        {"AbTestId", ZorbGm::Config().AbTestId()},
        {"AbTestGroup", ZorbGm::Config().AbTestGroup()},
        {"Result", result},
        {"AtStart", ToText(atStart)},
        {"IsInitial", ToText(isInitial)},
        {"Count", count},
    };
}

EventTexts AuthorizationReport::AsTexts() const {
    EventTexts texts;
    for (const auto& [name, value] : AsParameters()) {
        // Integers are converted and anything else is read as a string; a parameter of another
        // type would make std::get throw.
        const auto* number = std::get_if<std::int64_t>(&value);
        texts.Add(name, number ? ToText(*number) : std::get<std::string>(value));
    }
    return texts;
}

std::string AuthorizationReport::AsLogLine(const std::string& eventName) const {
    std::string line = eventName + " event Reported!";
    for (const auto& [name, text] : AsTexts()) line += "\n" + name + ": " + text;
    return line;
}
