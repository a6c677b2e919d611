#pragma once

#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "bake/Job.h"

/// Calls `work(index)` for each job, on every core. Returns a line "source: problem" for each call that threw.
template <typename Work>
std::vector<std::string> RunJobs(const std::vector<Job>& jobs, const Work& work) {
    std::vector<std::string> problems(jobs.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1u); ++i) {
        workers.emplace_back([&] {
            for (std::size_t index = next++; index < jobs.size(); index = next++) {
                try {
                    work(index);
                } catch (const std::exception& error) {
                    problems[index] = jobs[index].source + ": " + error.what();
                }
            }
            SDL_TLSCleanup();  // SDL keeps its last error by thread, and frees it only for threads of its own.
        });
    }
    workers.clear();
    std::erase(problems, "");
    return problems;
}
