/*
 * Finds the game's files below one root folder, and decodes models, sprites and sounds on first
 * use, keeping them in AssetStore for later calls. The three getters go through Get, which looks
 * in its map, then reads with ReadText and decodes. ReadText and List take their path from PathOf,
 * which refuses a name that fails IsPlainPath. An asset stays in the store until ReleaseUnused
 * finds that nobody else holds it.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/Model.h"
#include "engine/assets/ModelFile.h"
#include "engine/assets/SoundFile.h"
#include "engine/assets/Texture.h"
#include "engine/core/Slot.h"
#include "engine/scene/Runtime.h"

namespace {

namespace fs = std::filesystem;

// std::less<> lets find take a string_view without building a string first.
template <typename T>
using Loaded = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

/// Beside the program in a build folder; under share/ once installed.
fs::path FindRoot() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "assets";
    // A program in /usr/bin with no assets folder beside it looks below /usr/share.
    return fs::is_directory(beside) ? beside : programFolder.parent_path() / "share" / "swapsies";
}

struct AssetStore {
    fs::path root = FindRoot();
    Loaded<Model> models;
    Loaded<Texture> sprites;
    Loaded<SoundClip> sounds;
};

bool IsPlainPath(std::string_view path) {
    // Starting from '/' treats the beginning like the place after a slash, where neither '/' nor
    // '.' may stand. So "/a", "a//b" and "a/../b" fail, while "a.b/c" passes.
    char previous = '/';
    for (const char c : path) {
        const bool isSeparator = (c == '/' || c == '.') && previous != '/';
        // isalnum is undefined for negative values, which a plain char may hold: hence the cast.
        if (!isSeparator && !std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
        previous = c;
    }
    // Still '/' for an empty path, and '/' again for one that ends in a slash; both are refused.
    return previous != '/';
}

// Answers false for a name that PathOf would refuse by throwing. The file is not opened, so a
// damaged one still counts as present.
bool Exists(const std::string& path) {
    std::error_code ignored;
    return IsPlainPath(path) && fs::is_regular_file(Slot<AssetStore>().root / path, ignored);
}

std::string ModelPath(std::string_view name) {
    return "models/" + std::string(name) + ".glb";
}
std::string SpritePath(std::string_view name) {
    return "sprites/" + std::string(name) + ".webp";
}
std::string SoundPath(std::string_view name) {
    return "sounds/" + std::string(name) + ".wav";
}

template <typename T, typename Decode>
std::shared_ptr<const T> Get(Loaded<T>& loaded, std::string_view name, std::string (*pathOf)(std::string_view),
                             Decode decode) {
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    const std::string path = pathOf(name);
    std::string bytes = Assets::ReadText(path);
    // Only a decoder's error is wrapped here; an AssetError from ReadText passes as it is. A
    // failed decode adds nothing to the map, so the next call tries again.
    try {
        return loaded.emplace(name, std::make_shared<const T>(decode(std::move(bytes)))).first->second;
    } catch (const std::exception& error) {
        throw AssetError("Damaged asset " + path + ": " + error.what());
    }
}

}  // namespace

std::shared_ptr<const Model> Assets::GetModel(std::string_view name) {
    return Get(Slot<AssetStore>().models, name, ModelPath, ModelFile::Decode);
}

std::shared_ptr<const Texture> Assets::GetSprite(std::string_view name) {
    return Get(Slot<AssetStore>().sprites, name, SpritePath,
               [](std::string bytes) { return Texture(std::move(bytes)); });
}

std::shared_ptr<const SoundClip> Assets::GetSound(std::string_view name) {
    return Get(Slot<AssetStore>().sounds, name, SoundPath, SoundFile::Decode);
}

bool Assets::HasModel(std::string_view name) {
    return Exists(ModelPath(name));
}

bool Assets::HasSprite(std::string_view name) {
    return Exists(SpritePath(name));
}

std::string Assets::ReadText(std::string_view path) {
    const std::string fullPath = PathOf(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(fullPath, error);
    if (error) throw AssetError("No such asset: " + std::string(path));

    std::string bytes(size, '\0');
    // Getting fewer bytes than file_size promised counts as a failure, so the string never ends in
    // leftover zeros. An empty file gives an empty string.
    if (!std::ifstream(fullPath, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw AssetError("Unreadable asset: " + std::string(path));
    }
    return bytes;
}

std::string Assets::PathOf(std::string_view path) {
    if (!IsPlainPath(path)) throw AssetError("Not an asset name: " + std::string(path));
    // Without a Runtime the root is looked up afresh on each call. Whether the file exists is not
    // checked here.
    return (Runtime::Exists() ? Slot<AssetStore>().root : FindRoot()) / path;
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code noSuchFolder;
    // Given the error code, a missing folder yields an empty list instead of an exception.
    // Subfolders are not entered.
    for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(folder), noSuchFolder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().stem());
    }
    // A directory lists its entries in no fixed order.
    std::ranges::sort(names);
    return names;
}

void Assets::ReleaseUnused() {
    AssetStore& store = Slot<AssetStore>();
    // A count of 1 means that the store's own pointer is the last.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    std::erase_if(store.models, [&](const auto& entry) {
        // Someone may hold a mesh without its model. Dropping the model then would make the next
        // GetModel load a second copy of that mesh.
        return isUnused(entry) && entry.second->full.use_count() == 1 && entry.second->light.use_count() == 1;
    });
    std::erase_if(store.sprites, isUnused);
    std::erase_if(store.sounds, isUnused);
}
