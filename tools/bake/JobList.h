#pragma once

#include <filesystem>

#include "bake/Job.h"

/// Works out the jobs that a folder of sources asks for.
class JobList {
public:
    explicit JobList(std::filesystem::path sources);

    /// Copies a file from elsewhere, such as a font.
    void AddCopy(const std::filesystem::path& file, const std::string& output);
    /// Makes a sprite "flags/xx" of each country's "xx.png".
    void AddFlags(const std::filesystem::path& folder);

    const std::vector<Job>& Jobs() const { return _jobs; }

private:
    void AddEach(const char* folder, const char* extension, void (JobList::*plan)(Job&, const std::string&) const);
    void PlanModel(Job& job, const std::string& name) const;
    void PlanIcon(Job& job, const std::string& name) const;
    void PlanSound(Job& job, const std::string& name) const;

    std::filesystem::path _sources;
    std::vector<Job> _jobs;
};
