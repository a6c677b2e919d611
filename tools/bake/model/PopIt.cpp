/*
 * Turns a list of band colours into a dished board and the bubbles on it. The constructor does the
 * planning: it scans the centre line of each band for stretches with room for a bubble, settles
 * how many bubbles each stretch takes, and then shrinks the shared radius where they are crowded.
 * The scan has to come first, at the unshrunk radius, because sharing and shrinking work on its
 * stretches. Board and Bubbles read that plan without changing it.
 */
#include "bake/model/PopIt.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

namespace {

constexpr float kRim = 0.09f;
constexpr float kScanStep = 0.005f;
// These are shares of the pitch.
constexpr float kRadius = 0.42f;
constexpr float kNaturalSpacing = 0.93f;
constexpr float kWidestSpacing = 1.12f;
constexpr float kTightestSpacing = 0.65f;

}  // namespace

PopIt::PopIt(const RecipeNode& part)
    : _part(part),
      _outline(part.Has("star") ? Outline::ReadStar(part) : Outline::Read(part, "outline")),
      _bands(part["popit"].Items(1, 40)),
      _pitch(part.NumberOr("pitch", 0.32f, {0.05f, 4.0f})),
      _top(part.NumberOr("top", _outline.Box().Centre().y + _pitch * (_bands.size() - 1) / 2.0f)),
      _radius(_pitch * kRadius) {
    // Board lets the part's own keys override its defaults, so a recipe that set the dish or the
    // depth would move the floor away from the height at which the bubbles are placed.
    for (const char* key : {"color", "depth", "dish", "rim", "stretch", "hollow", "on"}) {
        if (part.Has(key)) part[key].Fail("a pop-it does not take this key");
    }
    if (const auto avoid = part.Find("avoid")) {
        const bool isOneCircle = !avoid->Items().front().IsList();
        for (const RecipeNode& circle : isOneCircle ? std::vector{*avoid} : avoid->Items()) {
            _avoided.push_back(circle.Point());
        }
    }
    // Going through the bands in order leaves the stretches sorted by band, which equal_range
    // below and the row numbers in Bubbles depend on.
    for (int band = 0; band < std::ssize(_bands); ++band) FindStretches(band);
    if (_stretches.empty()) part["popit"].Fail("no bubble fits: check \"top\" and \"pitch\"");

    if (const auto rows = part.Find("rows")) {
        int band = 0;
        for (const RecipeNode& count : rows->Items(_bands.size(), _bands.size())) {
            ShareOut(std::ranges::equal_range(_stretches, band++, {}, &Stretch::band), count);
        }
    } else if (const auto count = part.Find("count")) {
        ShareOut(_stretches, *count);
    }
    // Crowded bubbles all shrink alike.
    for (const Stretch& stretch : _stretches) {
        // At the tightest spacing, 0.65 of the pitch, this gives 0.29 of the pitch instead of
        // 0.42, so neighbours still keep a gap.
        _radius = std::min(_radius, stretch.SpacingFor(stretch.bubbles) * kRadius / kNaturalSpacing);
    }
}

nlohmann::json PopIt::Board() const {
    nlohmann::json board = {{"depth", 0.15}, {"dish", 0.15f - kFloor}, {"rim", kRim},
                            {"round", 0.06}, {"gloss", 0.35},          {"color", _bands.front().Text()}};
    board.update(_part.Value());
    for (const char* key : {"popit", "top", "pitch", "avoid", "rows", "count"}) board.erase(key);

    // The update above may have copied the part's own paint; it is dropped here and added again
    // after the bands.
    board["paint"] = nlohmann::json::array();
    // Borders lie midway between rows: with top 1.0 and pitch 0.4, band 1 begins below 0.8.
    for (std::size_t band = 1; band < _bands.size(); ++band) {
        if (_bands[band].Color() == _bands[band - 1].Color()) continue;
        board["paint"].push_back({{"below", HeightOf(band - 0.5f)}, {"color", _bands[band].Text()}});
    }
    for (const RecipeNode& paint : _part.ItemsOf("paint")) board["paint"].push_back(paint.Value());
    return board;
}

std::vector<PlacedBubble> PopIt::Bubbles() const {
    std::vector<PlacedBubble> bubbles;
    int row = -1;
    int bandOfRow = -1;
    for (const Stretch& stretch : _stretches) {
        // An empty stretch leaves bandOfRow alone, so a band without bubbles uses up no row
        // number, and the stretches of one band share theirs.
        if (stretch.bubbles > 0 && std::exchange(bandOfRow, stretch.band) != stretch.band) ++row;
        const float spacing = std::min(stretch.SpacingFor(stretch.bubbles), _pitch * kWidestSpacing);
        for (int i = 0; i < stretch.bubbles; ++i) {
            const float x = stretch.left + stretch.width / 2.0f + (i - (stretch.bubbles - 1) / 2.0f) * spacing;
            bubbles.push_back(
                {{.offset = {x, HeightOf(stretch.band), kFloor}, .scale = _radius}, _bands[stretch.band].Color(), row});
        }
    }
    return bubbles;
}

bool PopIt::Fits(Vec2 centre) const {
    const auto isInTheWay = [&](Vec3 circle) { return glm::distance(centre, Vec2(circle)) <= circle.z; };
    return _outline.Distance(centre) < -(_radius + kRim + 0.01f) && std::ranges::none_of(_avoided, isInTheWay);
}

void PopIt::FindStretches(int band) {
    const float y = HeightOf(band);
    for (float x = _outline.Box().low.x; x < _outline.Box().high.x; x += kScanStep) {
        if (!Fits({x, y})) continue;
        const float left = x;
        while (Fits({x + kScanStep, y})) x += kScanStep;
        // A width of 0.9 at pitch 0.32 gives 0.9 / 0.2976 = 3.02, so 4 bubbles with 0.3 between
        // their centres.
        _stretches.push_back({band, left, x - left, static_cast<int>((x - left) / (_pitch * kNaturalSpacing)) + 1});
        // The next stretch keeps a bubble's width away from this one.
        x += 2.0f * _radius;
    }
}

void PopIt::ShareOut(std::span<Stretch> stretches, const RecipeNode& count) {
    for (Stretch& stretch : stretches) stretch.bubbles = 0;
    // Each bubble goes to the stretch where it is left with the most room.
    const auto roomForOneMore = [&](const Stretch& stretch) {
        const bool isFull = stretch.SpacingFor(stretch.bubbles + 1) < _pitch * kTightestSpacing;
        // Widths of 1.0 and 0.4 at pitch 0.32 compare as 1.32 to 0.72, then 0.66 to 0.72, then
        // 0.66 to 0.36, so three bubbles are shared 2 and 1.
        return isFull ? 0.0f : (stretch.width + _pitch) / (stretch.bubbles + 1);
    };
    for (int placed = 0; placed < count.Integer({0, 400}); ++placed) {
        const auto roomiest = std::ranges::max_element(stretches, {}, roomForOneMore);
        if (roomiest == stretches.end() || roomForOneMore(*roomiest) == 0.0f) {
            count.Fail(fmt::format("only {} bubbles fit: lower \"pitch\" or widen the outline", placed));
        }
        ++roomiest->bubbles;
    }
}
