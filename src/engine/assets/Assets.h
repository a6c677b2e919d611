#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct Model;
struct SoundClip;
class Texture;

/// An asset is missing or damaged, or its name is not a plain one.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Everything the game reads from its baked folder, loaded on first use and shared from then on. A name is a path of
/// letters, digits, '-', '_' and '.', with '/' between its parts; no part begins with a dot, so no name leads out of
/// the folder. Asking for what is not there throws `AssetError`.
class Assets {
public:
    /// "toys/duck" for assets/models/toys/duck.json.
    static std::shared_ptr<const Model> GetModel(std::string_view name);
    /// "coin" for assets/icons/coin.svg; "toys/duck" for the icon of that model.
    static std::shared_ptr<const Texture> GetSprite(std::string_view name);
    /// "pop" for assets/sounds/pop.json.
    static std::shared_ptr<const SoundClip> GetSound(std::string_view name);

    static bool HasModel(std::string_view name);
    static bool HasSprite(std::string_view name);

    /// The bytes of a file: "data/props.json", "service/settings.json", "shaders/toy.frag", "fonts/main.ttf".
    static std::string ReadText(std::string_view path);
    /// The full path of a file, for libraries that open it themselves.
    static std::string PathOf(std::string_view path);
    /// The files in a folder such as "models/toys" or "data/boards", without their extensions and in order.
    static std::vector<std::string> List(std::string_view folder);

    /// Lets go of whatever nobody else holds. A good moment is after a change of level.
    static void ReleaseUnused();
};
