/*
 * Draws a sheet of captioned tiles from baked jobs. Draw picks the jobs that match the wanted
 * names, then fetches or bakes them on the threads of RunJobs, where each call fills its own slot
 * of `tilesOfJob` and so needs no lock. Problems are thrown together as one message. Only then are
 * the tiles laid out and labelled, on the calling thread, so the FreeType face is used by one
 * thread alone.
 */
#include "bake/ContactSheet.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <nlohmann/json.hpp>

#include "bake/RunJobs.h"
#include "bake/picture/Portrait.h"
#include "bake/recipe/RecipeNode.h"
#include "engine/assets/ModelFile.h"

namespace {

constexpr int kGap = 10;
constexpr int kLineHeight = 20;
constexpr int kWidestSheet = 1700;
constexpr Rgba8 kInk{0x4A, 0x2A, 0x7A};
constexpr Rgba8 kPaper{0xF4, 0xED, 0xFF};
constexpr Rgba8 kIconBackdrop{0xBB, 0xA8, 0xFF};

struct Tile {
    Picture picture;
    std::string title;
    std::string caption;
};

class LabelWriter {
public:
    explicit LabelWriter(const std::filesystem::path& font) {
        if (FT_Init_FreeType(&_library) || FT_New_Face(_library, font.c_str(), 0, &_face)) {
            throw std::runtime_error("cannot read " + font.string());
        }
        FT_Set_Pixel_Sizes(_face, 0, 16);
    }
    // A copy would close the same library a second time.
    LabelWriter(const LabelWriter&) = delete;
    // Closing the library also frees the face that was opened from it.
    ~LabelWriter() { FT_Done_FreeType(_library); }

    // `pen` is the left end of the baseline, not a corner of the text.
    void Write(Picture& picture, glm::ivec2 pen, std::string_view text) const {
        for (const char letter : text) {
            if (FT_Load_Char(_face, letter, FT_LOAD_RENDER)) continue;
            const FT_GlyphSlotRec& glyph = *_face->glyph;
            // FreeType measures `bitmap_top` upwards from the baseline, while picture rows run
            // downwards, hence the minus.
            const glm::ivec2 corner = pen + glm::ivec2(glyph.bitmap_left, -glyph.bitmap_top);
            for (unsigned y = 0; y < glyph.bitmap.rows; ++y) {
                for (unsigned x = 0; x < glyph.bitmap.width; ++x) {
                    const std::uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
                    picture.Blend(corner + glm::ivec2(x, y), {kInk.r, kInk.g, kInk.b, coverage});
                }
            }
            // The advance is in 64ths of a pixel: 640 moves the pen by 10.
            pen.x += static_cast<int>(glyph.advance.x / 64);
        }
    }

private:
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

/// Whether a name's parts follow each other in the job's path, with or without its extension.
bool Matches(const Job& job, std::string name) {
    if (name.ends_with('/')) name.pop_back();
    // Slashes at both ends make the search match whole parts. In "/assets/models/toys/duck.json/",
    // "toys" is found as "/toys/" and "toys/duck" as "/toys/duck.json/", but "duc" is not found.
    const std::string path = "/" + job.source + "/";
    // A model whose recipe could not be planned still has an output under "models/", so it is
    // chosen and its problem gets reported.
    const bool isDrawable = job.outputs.front().starts_with("models/") || job.source.ends_with(".svg");
    return isDrawable && std::ranges::any_of(std::array{"/", ".json/", ".svg/"}, [&](const char* ending) {
               return path.find("/" + name + ending) != path.npos;
           });
}

// The order follows the names, and a job that two names match is drawn twice.
std::vector<Job> Choose(const std::vector<Job>& jobs, const std::vector<std::string>& names) {
    std::vector<Job> chosen;
    for (const std::string& name : names) {
        const std::size_t before = chosen.size();
        std::ranges::copy_if(jobs, std::back_inserter(chosen), [&](const Job& job) { return Matches(job, name); });
        if (chosen.size() == before) throw std::runtime_error("no model or icon is called " + name);
    }
    return chosen;
}

// Drops the extension and the first folder: "models/toys/duck.glb" becomes "toys/duck".
std::string NameOf(const Job& job) {
    const std::string& output = job.outputs.front();
    return output.substr(0, output.rfind('.')).substr(output.find('/') + 1);
}

std::vector<Tile> DrawIcon(const Job& job, const std::string& file, int size) {
    const Picture icon = Picture::Decode(file);
    // The factor is rounded up so that the longer side fits. For 600 pixels in a tile of 256 it is
    // 855 / 256 = 3, where 2 would leave 300. An icon that already fits gets 1.
    const Picture shown = icon.Shrunk((std::max(icon.width, icon.height) + size - 1) / size);
    Picture picture = Picture::Filled(size, size, kIconBackdrop);
    picture.Draw(shown, (size - glm::ivec2(shown.width, shown.height)) / 2);
    return {{picture, NameOf(job), fmt::format("{} x {}", icon.width, icon.height)}};
}

std::vector<Tile> DrawModel(const Job& job, const std::vector<std::string>& files, const ContactSheet::Setup& setup) {
    const Model model = ModelFile::Decode(files.front());
    const nlohmann::json recipe = nlohmann::json::parse(job.recipe);
    const Mesh whole = recipe.value("playable", false) ? Portrait::WithBubbles(model) : *model.full;
    PortraitPose pose = Portrait::ReadPose(RecipeNode(recipe));
    // The baked icon can serve as the tile only at exactly the tile's size. This must be compared
    // before the next line overwrites the pose's own size.
    const bool isIconReady = files.size() > 1 && pose.size == setup.tileSize;
    pose.size = setup.tileSize;

    std::string caption = fmt::format("{} / {} tris", model.full->TriangleCount(), model.light->TriangleCount());
    if (!model.bubbles.empty()) caption += fmt::format(", {} pops", model.bubbles.size());
    std::vector<Tile> tiles{
        {isIconReady ? Picture::Decode(files[1]) : Portrait::Paint(whole, pose), NameOf(job), caption}};
    if (setup.allViews) {
        const Vec3 size = model.bounds.Size();
        tiles.push_back({Portrait::Paint(whole, {.size = pose.size, .turn = -75, .pitch = 5}), "side",
                         fmt::format("{:.2f} x {:.2f} x {:.2f}", size.x, size.y, size.z)});
        tiles.push_back({Portrait::Paint(whole, {.size = pose.size, .turn = 150, .pitch = 44}), "back, from above"});
        // Uses the pose of the first tile, so that the two meshes can be compared directly.
        tiles.push_back({Portrait::Paint(*model.light, pose), "light mesh"});
    }
    return tiles;
}

}  // namespace

Picture ContactSheet::Draw(const std::vector<Job>& jobs, const BakeCache& cache, const Setup& setup) {
    const std::vector<Job> chosen = Choose(jobs, setup.names);
    std::vector<std::vector<Tile>> tilesOfJob(chosen.size());
    const std::vector<std::string> problems = RunJobs(chosen, [&](std::size_t index) {
        const Job& job = chosen[index];
        const std::vector<std::string> files = cache.FetchOrMake(job).files;
        tilesOfJob[index] =
            job.source.ends_with(".svg") ? DrawIcon(job, files.front(), setup.tileSize) : DrawModel(job, files, setup);
    });
    if (!problems.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(problems, "\n")));
    std::vector<Tile> tiles;
    for (const std::vector<Tile>& some : tilesOfJob) tiles.insert(tiles.end(), some.begin(), some.end());

    // Each cell has room below its picture for two lines of text. Tiles of 256 give cells of 266
    // by 306.
    const glm::ivec2 cell{setup.tileSize + kGap, setup.tileSize + kGap + 2 * kLineHeight};
    const int count = static_cast<int>(tiles.size());
    // With all views a model fills four tiles, which is one row as long as no icon, with its
    // single tile, shifts the grid. Otherwise tiles of 256 give 1700 / 266 = 6 columns.
    const int columns = std::min(count, setup.allViews ? 4 : kWidestSheet / cell.x);
    // The row count is rounded up: 7 tiles in 6 columns need 12 / 6 = 2 rows, so the sheet is 1606
    // by 622, with a last gap at the right and bottom.
    Picture sheet = Picture::Filled(columns * cell.x + kGap, (count + columns - 1) / columns * cell.y + kGap, kPaper);
    const LabelWriter labels(setup.font);
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 corner = glm::ivec2(i % columns, i / columns) * cell + kGap;
        sheet.Draw(tiles[i].picture, corner);
        // Baselines sit 4 pixels above the end of their line, at 272 and 292 below the corner for
        // tiles of 256.
        labels.Write(sheet, corner + glm::ivec2(0, setup.tileSize + kLineHeight - 4), tiles[i].title);
        labels.Write(sheet, corner + glm::ivec2(0, setup.tileSize + 2 * kLineHeight - 4), tiles[i].caption);
    }
    return sheet;
}
