/*
 * Turns the command line into Options and finds the user's data folder from the environment. Most
 * flags are bound straight to fields; the settings file alone goes through a local path, because
 * its contents are kept and not its name.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "local/service/GameMasterService.h"

namespace {

// CLI11 takes an empty string from a check as approval and any other string as the error to show.
std::string CheckUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "must begin with http:// or https://";
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv, const std::string& description) {
    Options options;
    std::string settingsFile;

    CLI::App parser(description);
    parser.add_option("--data-dir", options.dataDir, "Where the save lives")->type_name("DIR");
    parser.add_option("--service-url", options.serviceUrl, "Use this game-master service in place of the local one")
        ->type_name("URL")
        ->check(CheckUrl);
    parser.add_option("--settings", settingsFile, "A JSON object of remote settings for the local service to hand out")
        ->check(CLI::ExistingFile);
    parser.add_flag("--offline", options.offline, "Report no connection");
    parser.add_flag("--debug", options.debug, "Debug options panel, debug keys and the SDK's log");
    parser.add_option("--seed", options.seed, "Seed of the random source")->type_name("N");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Help arrives as an exception and exit() prints it. Other parse errors pass through to
        // the caller.
        parser.exit(help);
        return std::nullopt;
    }

    // Only after parsing is the path filled in. Without the option the field stays unset, and
    // ServiceLink falls back on the service's own settings.
    if (!settingsFile.empty()) options.settings = GameMasterService::ReadSettings(settingsFile);
    return options;
}

std::filesystem::path Options::UserDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over in favour of HOME: "data" has no effect, while
    // "/data" gives "/data/swapsies".
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "swapsies";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("There is no home folder for the save; name one with --data-dir");
    return std::filesystem::path(home) / ".local/share/swapsies";
}
