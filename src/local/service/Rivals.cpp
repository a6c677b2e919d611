/*
 * Generates a board's simulated players from a seed, with nothing stored between calls. At draws
 * names, homes, scores and avatars from one random stream, seat by seat, and uses the progress
 * only to scale the scores, so the same players come back at any moment of the period.
 */
#include "local/service/Rivals.h"

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace {

/// Far above the ids of real players.
constexpr std::int64_t kFirstRivalId = std::int64_t{1} << 40;
// The step between the ids of neighbouring seeds: seed 3, seat 7 gets kFirstRivalId + 3007. A
// board with more seats than this would share ids with the next seed's.
constexpr int kMostSeats = 1000;

constexpr const char* kFirstNames[] = {"Ada",  "Aiko", "Amir", "Ana",  "Bo",    "Cleo", "Dara", "Eli",  "Emre", "Finn",
                                       "Gus",  "Hana", "Ines", "Ivy",  "Jules", "Kai",  "Kofi", "Lena", "Leo",  "Luca",
                                       "Mia",  "Milo", "Nia",  "Noor", "Otto",  "Pia",  "Ravi", "Rosa", "Sam",  "Suki",
                                       "Tess", "Theo", "Uma",  "Vik",  "Wren",  "Yara", "Zoe"};
constexpr const char* kMoods[] = {"Bouncy", "Bubbly", "Clever", "Cosmic", "Dizzy", "Fizzy",
                                  "Fluffy", "Golden", "Happy",  "Jolly",  "Lucky", "Minty",
                                  "Peachy", "Sleepy", "Sneaky", "Sunny",  "Turbo", "Wobbly"};
constexpr const char* kThings[] = {"Avocado", "Bubble", "Button", "Dino",   "Duck",    "Fidget",  "Jelly", "Kitten",
                                   "Mochi",   "Noodle", "Pickle", "Popper", "Spinner", "Swapper", "Waffle"};
constexpr const char* kRegions[] = {"AR", "AU", "BR", "CA", "CL", "DE", "EG", "ES", "FI", "FR", "GB", "GR", "ID", "IE",
                                    "IN", "IT", "JP", "KE", "KR", "MX", "NG", "NL", "PL", "PT", "SE", "TR", "US", "ZA"};

template <std::size_t Count>
std::string Pick(RandomStream& random, const char* const (&choices)[Count]) {
    return choices[random.Range(0, static_cast<int>(Count))];
}

// Draws every part before choosing the form, so each name takes five draws from the stream,
// whichever parts it shows.
std::string PickName(RandomStream& random) {
    const std::string name = Pick(random, kFirstNames);
    const std::string mood = Pick(random, kMoods);
    const std::string thing = Pick(random, kThings);
    const int number = random.Range(2, 100);
    switch (random.Range(0, 5)) {
        case 0: return mood + name;
        case 1: return name + thing;
        case 2: return fmt::format("{}_{}", ToLower(name), number);
        case 3: return fmt::format("{}{}", thing, number);
        default: return mood + thing;
    }
}

}  // namespace

std::string Rivals::ProfileText(const std::string& name, const std::string& region, int avatar) {
    return WriteJson({{"playerName", name}, {"playerLevel", 0}, {"region", region}, {"profilePicture", avatar}});
}

std::vector<Standing> Rivals::At(double progress) const {
    // The order of draws below decides who the players are. Adding, removing or moving one changes
    // the rivals on boards that are already open.
    RandomStream random(seed);
    std::vector<Standing> rivals;
    double openingScore = 0;
    for (int seat = 0; seat < count; ++seat) {
        const float steepness = 1 + static_cast<float>(seat) / 50;  // The air gets thinner towards the top.
        // Scores add up from seat to seat, so at the opening a later seat stands higher. With a
        // spacing of 420, seat 0 starts at 210 to 630 points, and seat 50, at steepness 2, adds
        // 420 to 1260 to the seat before it.
        openingScore += spacing * steepness * random.Range(0.5f, 1.5f);
        // By the end of the period a rival has 1.1 to 1.6 times the opening score. Paces differ,
        // so rivals can overtake each other, and the result is not sorted.
        const float pace = random.Range(0.1f, 0.6f);
        const std::string name = PickName(random);
        // Drawn even when the board has a region of its own, so that the draws after it stay the
        // same.
        const std::string home = Pick(random, kRegions);
        rivals.push_back({.playerId = kFirstRivalId + std::int64_t{seed} * kMostSeats + seat,
                          .score = TruncateToLong(openingScore * (1 + pace * progress)),
                          .profile = ProfileText(name, region.empty() ? home : region, random.Range(0, kAvatarCount))});
    }
    return rivals;
}
