/*
 * Brings a folder in line with a list of jobs, by comparing each job's key with the manifest of
 * the last run. Update refuses clashing jobs before it touches anything, then runs the rest in
 * parallel while a new manifest is gathered under a lock. Replace deletes what the new manifest no
 * longer lists and saves it last, once the files it vouches for are in place.
 */
#include "bake/BakedFolder.h"

#include <iomanip>
#include <mutex>
#include <sstream>

#include "bake/RunJobs.h"
#include "engine/core/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifestName = ".manifest";

// Outputs must be distinct, because jobs write at the same time and the manifest holds one key for
// each path.
std::vector<std::string> FindClashes(const std::vector<Job>& jobs) {
    std::vector<std::string> clashes;
    std::map<std::string, std::string> sourceOf;
    for (const Job& job : jobs) {
        for (const std::string& output : job.outputs) {
            const auto [first, isNew] = sourceOf.emplace(output, job.source);
            if (!isNew) clashes.push_back(job.source + ": " + output + " is also made from " + first->second);
        }
    }
    return clashes;
}

}  // namespace

BakedFolder::BakedFolder(fs::path folder) : _folder(std::move(folder)) {
    // Without a manifest the list is empty, so each job with outputs counts as stale.
    std::istringstream lines(Files::TryRead(_folder / kManifestName).value_or(""));
    for (std::string key, output; lines >> key >> std::quoted(output);) _manifest[output] = key;
}

BakeReport BakedFolder::Update(const std::vector<Job>& jobs, const BakeCache& cache) {
    BakeReport report{.problems = FindClashes(jobs)};
    if (!report.problems.empty()) return report;

    // Should this run be cut short, the next must not trust a file that it has already replaced.
    fs::remove(_folder / kManifestName);
    Manifest updated;
    std::mutex mutex;
    report.problems = RunJobs(jobs, [&](std::size_t index) {
        const Job& job = jobs[index];
        const std::string key = BakeCache::KeyOf(job);
        // A current job gives an empty result: nothing is written or counted, but its outputs
        // still enter the new manifest below.
        const BakeCache::Result result = IsCurrent(job, key) ? BakeCache::Result{} : cache.FetchOrMake(job);
        for (std::size_t i = 0; i < result.files.size(); ++i) Files::Write(_folder / job.outputs[i], result.files[i]);

        const std::scoped_lock lock(mutex);
        if (!result.files.empty()) ++(result.isFresh ? report.made : report.fetched);
        // A job that throws does not get here, so Replace deletes the files it left from an
        // earlier run.
        for (const std::string& output : job.outputs) updated[output] = key;
    });
    Replace(std::move(updated));
    return report;
}

bool BakedFolder::IsCurrent(const Job& job, const std::string& key) const {
    // One output that is missing or has another key makes the whole job stale.
    return std::ranges::all_of(job.outputs, [&](const std::string& output) {
        return _manifest.contains(output) && _manifest.at(output) == key && fs::exists(_folder / output);
    });
}

void BakedFolder::Replace(Manifest manifest) {
    for (const auto& [output, key] : _manifest) {
        if (!manifest.contains(output)) fs::remove(_folder / output);
    }
    _manifest = std::move(manifest);
    std::ostringstream lines;
    for (const auto& [output, key] : _manifest) lines << key << ' ' << std::quoted(output) << '\n';
    Files::Write(_folder / kManifestName, lines.str());
}
