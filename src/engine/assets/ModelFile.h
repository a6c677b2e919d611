#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Model.h"

/// The baked form of a model: binary glTF, quantised and compressed (KHR_mesh_quantization and
/// EXT_meshopt_compression). The file is right-handed, as glTF demands, and is mirrored along z on the way in and out.
class ModelFile {
public:
    static std::string Encode(const Model& model);
    /// Reads what `Encode` wrote; throws at anything else.
    static Model Decode(std::string_view bytes);
};
