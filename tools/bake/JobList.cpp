/*
 * Turns a tree of source files into jobs without baking anything yet. The constructor walks the
 * model, icon and sound folders through AddEach, which has a plan method fill in each job, and
 * adds plain copies of three more folders. The recipe text set here decides when a job is baked
 * again, while the `make` functions run later on worker threads and so hold their own copies of
 * what they need.
 */
#include "bake/JobList.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "bake/model/ModelBaker.h"
#include "bake/picture/Picture.h"
#include "bake/recipe/RecipeBook.h"
#include "bake/sound/SoundBaker.h"
#include "engine/assets/SoundFile.h"
#include "engine/core/Files.h"

namespace fs = std::filesystem;

JobList::JobList(fs::path sources) : _sources(std::move(sources)) {
    if (!fs::is_directory(_sources)) throw std::runtime_error("no such folder: " + _sources.string());
    AddEach("models", ".json", &JobList::PlanModel);
    AddEach("icons", ".svg", &JobList::PlanIcon);
    AddEach("sounds", ".json", &JobList::PlanSound);
    for (const fs::path folder : {"data", "service", "shaders"}) {
        // The path below the source folder is kept, so a file lands in the same place in the baked
        // folder.
        for (const fs::path& file : Files::Below(_sources / folder)) AddCopy(_sources / folder / file, folder / file);
    }
}

void JobList::AddCopy(const fs::path& file, const std::string& output) {
    // With no `make`, the file's bytes serve as both the recipe and the output.
    _jobs.push_back({.source = file, .outputs = {output}, .recipe = Files::Read(file)});
}

void JobList::AddFlags(const fs::path& folder) {
    constexpr int kShrink = 2;
    for (const fs::path& name : Files::Below(folder)) {
        // Takes "fr.png" but not "fra.png".
        if (name.extension() != ".png" || name.stem().string().size() != 2) continue;
        const fs::path file = folder / name;
        // The recipe names the path, size and shrink factor instead of holding the picture, so
        // flags are read only when they are baked.
        _jobs.push_back({.source = file,
                         .outputs = {fmt::format("sprites/flags/{}.webp", name.stem().string())},
                         .recipe = fmt::format("{} {} {}", file.string(), fs::file_size(file), kShrink),
                         .make = [file] {
                             const Picture flag = Picture::Decode(Files::Read(file)).Shrunk(kShrink);
                             return std::vector{flag.ToWebp(Picture::Loss::Slight)};
                         }});
    }
}

void JobList::AddEach(const char* folder, const char* extension,
                      void (JobList::*plan)(Job&, const std::string&) const) {
    for (fs::path file : Files::Below(_sources / folder)) {
        if (file.extension() != extension) continue;
        // The reference stays valid because nothing is added to the list until the plan has
        // returned.
        Job& job = _jobs.emplace_back(Job{.source = _sources / folder / file});
        // This changes `file` itself, from "toys/duck.json" to "toys/duck", so the source had to
        // be set before.
        const std::string name = file.replace_extension();
        try {
            (this->*plan)(job, name);
        } catch (const std::exception& error) {
            // It fails in its turn, so that one run reports every bad recipe.
            job.outputs = {fmt::format("{}/{}", folder, name)};
            // The message is copied, as the caught error is gone by the time the job runs.
            job.make = [problem = std::runtime_error(error.what())]() -> std::vector<std::string> { throw problem; };
        }
    }
}

void JobList::PlanModel(Job& job, const std::string& name) const {
    const nlohmann::json recipe = RecipeBook(_sources / "models").Read(name);
    const bool hasIcon = ModelBaker::HasIcon(name, recipe);
    // The order matters: files are matched to outputs by index, and ContactSheet takes the second
    // file for the icon.
    job.outputs = {"models/" + name + ".glb"};
    if (hasIcon) job.outputs.push_back("sprites/" + name + ".webp");
    // Dumping the parsed recipe keeps the key the same when only the layout of the source text
    // changes.
    job.recipe = recipe.dump();
    job.make = [=] { return ModelBaker::BakeFiles(recipe, hasIcon); };
}

void JobList::PlanIcon(Job& job, const std::string& name) const {
    job.outputs = {"sprites/" + name + ".webp"};
    job.recipe = Files::Read(job.source);
    // The capture copies the recipe, so the line above has to come first.
    job.make = [svg = job.recipe] { return std::vector{Picture::Decode(svg).ToWebp(Picture::Loss::None)}; };
}

void JobList::PlanSound(Job& job, const std::string& name) const {
    const nlohmann::json recipe = RecipeBook(_sources / "sounds").Read(name);
    job.outputs = {"sounds/" + name + ".wav"};
    job.recipe = recipe.dump();
    job.make = [=] { return std::vector{SoundFile::Encode(SoundBaker::Bake(recipe))}; };
}
