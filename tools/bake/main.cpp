/*
 * Command line of the baker, with one subcommand that updates a baked folder and one that draws a
 * contact sheet. Both build a JobList from the sources and share the cache, so models baked for a
 * sheet need not be baked again for the folder. Errors thrown on the way end up on stderr with a
 * failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/BakedFolder.h"
#include "bake/ContactSheet.h"
#include "bake/JobList.h"

namespace {

// From the Debian packages that packages.txt names.
constexpr const char* kMainFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kSecondFont = "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf";
constexpr const char* kFlagFolder = "/usr/share/iso-flags-png-320x240";

// Takes the list by value, since it adds the fonts and flags, which the contact sheet does
// without.
int BakeAll(JobList jobs, const BakeCache& cache, const std::string& folder) {
    jobs.AddCopy(kMainFont, "fonts/main.ttf");
    jobs.AddCopy(kSecondFont, "fonts/second.ttf");
    jobs.AddFlags(kFlagFolder);
    const BakeReport report = BakedFolder(folder).Update(jobs.Jobs(), cache);
    // Prints nothing when everything was already up to date.
    if (report.made + report.fetched > 0) fmt::print("{} baked, {} copied\n", report.made, report.fetched);
    for (const std::string& problem : report.problems) fmt::print(stderr, "{}\n", problem);
    // One failed job fails the run, although the outputs of the others have been written, unless
    // clashing outputs stopped it at the start.
    return report.problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    std::string sources = "assets";
    std::string cacheFolder = BakeCache::UsualFolder();
    std::string output;
    ContactSheet::Setup sheet{.font = kMainFont};

    CLI::App app("Turns the game's text assets into the files that it loads.");
    // Exactly one subcommand is needed. Falling through lets `--sources` and `--cache` also come
    // after it.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--sources", sources, "The folder of recipes")->capture_default_str();
    app.add_option("--cache", cacheFolder, "Where finished bakes are kept")->capture_default_str();
    CLI::App* all = app.add_subcommand("all", "Bring a baked folder up to date");
    all->add_option("folder", output)->required();
    CLI::App* review = app.add_subcommand("sheet", "Draw a contact sheet of models and icons");
    review->add_option("png", output)->required();
    review->add_option("names", sheet.names, "Models, icons or folders of them")->required();
    review->add_option("--size", sheet.tileSize, "Pixels to a tile")->check(CLI::Range(64, 1024));
    review->add_flag("--views", sheet.allViews, "Add each model's side, back and light mesh");
    // Returns from main by itself after `--help` or a bad argument.
    CLI11_PARSE(app, argc, argv);

    try {
        const BakeCache cache(cacheFolder);
        // The list throws if the source folder does not exist, hence its place inside the try.
        if (all->parsed()) return BakeAll(JobList(sources), cache, output);
        ContactSheet::Draw(JobList(sources).Jobs(), cache, sheet).SavePng(output);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
