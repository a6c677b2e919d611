/*
 * Joins two words from the word file and, if there is room, often adds a two-digit number. Seeded
 * and unseeded names share one path, but draw from slightly different ranges. The draws come from
 * one stream in a fixed order, so adding, removing or moving one changes the names that existing
 * seeds give.
 */
#include "game/leaderboard/NameGenerator.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Random.h"
#include "engine/core/Slot.h"
#include "engine/core/Strings.h"

namespace {

/// Words of one length.
using WordGroup = std::vector<std::string>;

struct NameWords {
    std::vector<WordGroup> groups =
        JsonRecord::Parse<std::vector<WordGroup>>(Assets::ReadText("data/name-words.json")).value();
};

enum class Draw { Seeded, Unseeded };

/// Any element but the last `skipped` ones.
template <class T>
const T& Pick(RandomStream& random, const std::vector<T>& choices, int skipped) {
    // The upper bound is excluded: five choices with one skipped give index 0 to 3. There must be
    // more choices than are skipped.
    return choices[random.Range(0, static_cast<int>(choices.size()) - skipped)];
}

std::string Compose(int maxLength, RandomStream& random, Draw draw) {
    const std::vector<WordGroup>& groups = Slot<NameWords>().groups;
    const int skipped = draw == Draw::Unseeded ? 1 : 0;
    std::string name = Pick(random, Pick(random, groups, skipped), 1);

    std::vector<const WordGroup*> fitting;
    for (const WordGroup& group : groups) {
        // The first word speaks for its group, as all have one length.
        if (std::ssize(name) + std::ssize(group.front()) < maxLength) fitting.push_back(&group);
    }
    if (fitting.empty()) throw std::invalid_argument("The maximum length leaves no room for a second word");
    name += Pick(random, *Pick(random, fitting, skipped), skipped);

    // With a maximum of 13, a name of 10 letters can grow to 12, but one of 11 has no room for two
    // digits.
    if (std::ssize(name) >= maxLength - 2) return name;
    const float chance = draw == Draw::Seeded ? static_cast<float>(random.Range(0, 101)) / 100 : random.Value();
    return chance > 0.3f ? name + ToText(random.Range(10, 99)) : name;
}

}  // namespace

std::string NameGenerator::GenerateName(int maxLength, int seed) {
    RandomStream random(seed);
    return Compose(maxLength, random, Draw::Seeded);
}

std::string NameGenerator::GenerateName(int maxLength) {
    return Compose(maxLength, Random::Stream(), Draw::Unseeded);
}
