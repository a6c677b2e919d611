/*
 * Overfills a journal across three launches and checks its size and what is left in it.
 */
#include "local/analytics/EventJournal.h"

#include <gtest/gtest.h>

#include "app/TemporaryFolder.h"
#include "engine/core/Json.h"

TEST(EventJournalTest, StaysBoundedAndHoldsOnlyTheNewestWholeLines) {
    constexpr std::size_t kMaxBytes = 2000;
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / EventJournal::kFileName;
    int sent = 0;
    for (int launch = 0; launch < 3; ++launch) {
        // A line cut off in writing, without a line break. Unless the next journal removes it, the
        // first new line would run on from it and fail to parse.
        std::ofstream(file, std::ios::app) << R"({"receiver":"cut sho)";
        EventJournal journal(file, kMaxBytes);
        // The last launch adds only 3 events, so more than 10 kept lines must include some from
        // the launch before.
        for (const int end = sent + (launch == 2 ? 3 : 100); sent < end; ++sent) {
            journal.Append("engine", "tick", {{"n", sent}});
            // As long as the whole limit, so it can not be kept, nor may it push out the ticks.
            journal.Append("crash", "log", {{"message", std::string(kMaxBytes, 'x')}});
            ASSERT_LE(std::filesystem::file_size(file), kMaxBytes);
        }
    }

    std::vector<int> kept;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) kept.push_back(ParseJson(line).value()["parameters"]["n"]);
    ASSERT_GT(kept.size(), 10u);
    EXPECT_EQ(kept.back(), sent - 1);
    // With the last number right, this shows that the kept ones have no gap.
    EXPECT_EQ(kept.front(), sent - static_cast<int>(kept.size()));
}
