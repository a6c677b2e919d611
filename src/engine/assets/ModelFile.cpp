/*
 * Packs a Model into a binary glTF file with meshopt-compressed buffers, and unpacks it again.
 * Encode picks a position step from the bounds, has Writer add the full mesh and then the light
 * one, and puts the rest of the model into the JSON extras. Decode reads the extras first, since
 * ReadMesh needs the bounds to work out texture coordinates. Both directions flip z and the
 * triangles' winding, so a model comes back facing as it did. The order of meshes and buffer views
 * is a contract between Writer and Reader, which finds them by number.
 */
#include "engine/assets/ModelFile.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <glm/gtc/type_precision.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

using Document = nlohmann::ordered_json;

constexpr std::uint32_t kFileMagic = 0x46546C67;
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;
constexpr std::uint32_t kBinaryChunk = 0x004E4942;
constexpr int kByte = 5120;
constexpr int kUnsignedByte = 5121;
constexpr int kShort = 5122;
constexpr int kUnsignedInt = 5125;
constexpr const char* kCompression = "EXT_meshopt_compression";
constexpr float kPositionSteps = 8191;  ///< From the origin to the farthest coordinate.
// Being its own inverse, the same factor serves for writing and for reading.
constexpr Vec3 kMirror{1, 1, -1};

// The bytes of a vertex as they stand in the decoded buffer, so a change of layout makes existing
// files unreadable. The fourth components are padding that keeps each field on a four-byte
// boundary. Texture coordinates are left out because ReadMesh derives them; a blend shape is not
// stored at all.
struct PackedVertex {
    glm::i16vec4 position;
    glm::i8vec4 normal;
    Rgba8 color;
    VertexSurface surface;
};

Document ToList(Vec3 point) {
    return {point.x, point.y, -point.z};
}

Vec3 ToPoint(const Document& list) {
    return kMirror * Vec3(list.at(0).get<float>(), list.at(1).get<float>(), list.at(2).get<float>());
}

/// Mirroring turns triangles inside out; this turns them back.
void FlipTriangles(std::vector<std::uint32_t>& indices) {
    // Swapping two corners reverses the winding: 0, 1, 2 becomes 0, 2, 1.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

// Gathers the JSON document and the compressed bytes side by side; Finish joins them. Add the
// meshes before calling Finish, which records the final sizes and moves the text into one file.
class Writer {
public:
    explicit Writer(float step) : _step(step) {}

    // Adds two views for each mesh, vertices and then indices, so mesh n owns views 2n and 2n + 1.
    // ReadMesh counts on that.
    void AddMesh(const char* name, const Mesh& mesh) {
        std::vector<PackedVertex> vertices;
        for (const Vertex& vertex : mesh.Vertices()) {
            vertices.push_back({{Quantise(vertex.position), 0},
                                {glm::round(vertex.normal * kMirror * 127.0f), 0},
                                vertex.color,
                                vertex.surface});
        }
        std::vector<std::uint32_t> indices = mesh.Indices();
        FlipTriangles(indices);

        std::vector<unsigned char> code(meshopt_encodeVertexBufferBound(vertices.size(), sizeof(PackedVertex)));
        // The buffer is made for the worst case first, then cut to the length that the encoder
        // really used.
        code.resize(meshopt_encodeVertexBuffer(code.data(), code.size(), vertices.data(), vertices.size(),
                                               sizeof(PackedVertex)));
        // Only the vertex view gets a stride of its own, as glTF reserves that for vertex
        // attributes.
        AddView(code, "ATTRIBUTES", vertices.size(), sizeof(PackedVertex))["byteStride"] = sizeof(PackedVertex);
        Document primitive;
        Document& attributes = primitive["attributes"];
        attributes["POSITION"] = AddAccessor("VEC3", kShort, offsetof(PackedVertex, position));
        const glm::ivec3 a = Quantise(mesh.LocalBounds().min);
        const glm::ivec3 b = Quantise(mesh.LocalBounds().max);
        // Mirroring swaps the ends of z, so min takes its z from b and max from a: a mesh from -1
        // to 0.5 runs from -0.5 to 1 in the file. This must directly follow the POSITION accessor,
        // which back() refers to.
        _document["accessors"].back().update({{"min", {a.x, a.y, b.z}}, {"max", {b.x, b.y, a.z}}});
        attributes["NORMAL"] = AddAccessor("VEC3", kByte, offsetof(PackedVertex, normal));
        attributes["COLOR_0"] = AddAccessor("VEC4", kUnsignedByte, offsetof(PackedVertex, color));
        attributes["_SURFACE"] = AddAccessor("VEC3", kUnsignedByte, offsetof(PackedVertex, surface));

        // AddView has copied the vertex bytes by now, so the buffer can be used again.
        code.resize(meshopt_encodeIndexBufferBound(indices.size(), vertices.size()));
        code.resize(meshopt_encodeIndexBuffer(code.data(), code.size(), indices.data(), indices.size()));
        AddView(code, "TRIANGLES", indices.size(), sizeof(std::uint32_t));
        // Set only after the last use of `attributes`: ordered_json keeps its keys in a vector, so
        // a new key may move the others and leave that reference dangling.
        primitive["indices"] = AddAccessor("SCALAR", kUnsignedInt, 0);
        _document["meshes"].push_back({{"name", name}, {"primitives", Document::array({primitive})}});
    }

    std::string Finish(Document extras) {
        _document["asset"] = {{"version", "2.0"}};
        _document["extensionsUsed"] = {"KHR_mesh_quantization", kCompression};
        _document["extensionsRequired"] = _document["extensionsUsed"];
        // Buffer 0 is the compressed data in this file. Buffer 1 has a size but no bytes: it
        // stands for the decoded data, which the views and accessors are laid out in.
        _document["buffers"] = {{{"byteLength", _binary.size()}},
                                {{"byteLength", _decodedSize}, {"extensions", {{kCompression, {{"fallback", true}}}}}}};
        // The scale turns whole steps back into units, and ReadMesh takes its step from here. The
        // scene shows only mesh 0, the full one.
        _document["nodes"][0] = {{"mesh", 0}, {"scale", {_step, _step, _step}}};
        _document["scenes"][0]["nodes"] = Document::array({0});
        _document["scene"] = 0;
        _document["extras"] = std::move(extras);

        std::string text = _document.dump();
        // A glTF chunk must end on a four-byte boundary, and JSON is padded with spaces: 13 bytes
        // become 16. AddView has already padded the binary part.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        const std::string chunks = Words({text.size(), kJsonChunk}) + text + Words({_binary.size(), kBinaryChunk});
        // The 12 is this header's own three words; `chunks` already includes the headers of both
        // chunks.
        return Words({kFileMagic, 2, 12 + chunks.size() + _binary.size()}) + chunks + _binary;
    }

private:
    // Writes each value as four bytes, lowest first, whatever the byte order of the machine.
    static std::string Words(std::initializer_list<std::size_t> values) {
        std::string bytes;
        for (const std::size_t value : values) {
            for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(value >> shift);
        }
        return bytes;
    }

    glm::ivec3 Quantise(Vec3 position) const { return glm::round(position * kMirror / _step); }

    // Describes the same elements twice: the outer view says where they lie once decoded, the
    // extension where their compressed bytes are. The reference it returns holds only until the
    // next view is added.
    Document& AddView(const std::vector<unsigned char>& code, const char* mode, std::size_t count, std::size_t stride) {
        const Document source = {{"buffer", 0},
                                 {"byteOffset", _binary.size()},
                                 {"byteLength", code.size()},
                                 {"byteStride", stride},
                                 {"count", count},
                                 {"mode", mode}};
        _document["bufferViews"].push_back({{"buffer", 1},
                                            {"byteOffset", _decodedSize},
                                            {"byteLength", count * stride},
                                            {"extensions", {{kCompression, source}}}});
        _binary.append(code.begin(), code.end());
        // Zeros bring the next view to a multiple of four. After 13 bytes it starts at 16, while
        // byteLength stays 13, as the decoder needs the exact length.
        _binary.resize((_binary.size() + 3) / 4 * 4);
        _decodedSize += count * stride;
        _viewCount = count;
        return _document["bufferViews"].back();
    }

    /// Describes one field of the latest view.
    std::size_t AddAccessor(const char* type, int componentType, std::size_t offset) {
        _document["accessors"].push_back({{"bufferView", _document["bufferViews"].size() - 1},
                                          {"byteOffset", offset},
                                          {"componentType", componentType},
                                          {"normalized", componentType <= kUnsignedByte},
                                          {"count", _viewCount},
                                          {"type", type}});
        return _document["accessors"].size() - 1;
    }

    float _step;  ///< Units to one step of a position.
    Document _document = {{"accessors", Document::array()}, {"bufferViews", Document::array()}};
    std::string _binary;
    std::size_t _decodedSize = 0;
    std::size_t _viewCount = 0;  ///< Elements in the latest view.
};

// Reads what Writer made. It keeps a view into the bytes it was given, so they must outlive it.
class Reader {
public:
    explicit Reader(std::string_view bytes) {
        std::array<std::uint32_t, 5> header{};
        // A file shorter than the header leaves zeros behind, and the check below refuses it. The
        // length test also catches a file that was cut off.
        std::memcpy(header.data(), bytes.data(), std::min(bytes.size(), sizeof header));
        if (header[0] != kFileMagic || header[2] != bytes.size()) throw std::runtime_error("not a whole glTF file");
        _document = Document::parse(bytes.substr(sizeof header, header[3]));
        // The 8 skips the length and type of the binary chunk. If the text's length points past
        // the end, substr throws.
        _binary = bytes.substr(sizeof header + header[3] + 8);
    }

    const Document& Extras() const { return _document.at("extras"); }

    std::shared_ptr<Mesh> ReadMesh(std::size_t number, const Bounds& bounds) const {
        const float step = _document.at("nodes").at(0).at("scale").at(0);
        const Vec2 topLeft{bounds.min.x, bounds.max.y};
        // The height is negative, so v grows downwards. With bounds from -1 to 1 both ways, the
        // point (0.5, 0.5) gets u = 1.5 / 2 = 0.75 and v = -0.5 / -2 = 0.25.
        const Vec2 span = Vec2(bounds.max.x, bounds.min.y) - topLeft;

        const auto packedVertices = ReadView<PackedVertex>(2 * number, meshopt_decodeVertexBuffer);
        std::vector<Vertex> vertices;
        vertices.reserve(packedVertices.size());
        for (const PackedVertex& packed : packedVertices) {
            const Vec3 position = Vec3(packed.position) * kMirror * step;
            // Normalising also undoes the factor of 127 and the error from rounding.
            vertices.push_back({position, glm::normalize(Vec3(packed.normal) * kMirror), packed.color, packed.surface,
                                (Vec2(position) - topLeft) / span});
        }
        auto indices = ReadView<std::uint32_t>(2 * number + 1, meshopt_decodeIndexBuffer);
        // The decoder does not know how many vertices there are, so an index past the end has to
        // be caught here, before anyone looks up a vertex with it.
        if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= vertices.size(); })) {
            throw std::runtime_error("an index names no vertex");
        }
        FlipTriangles(indices);
        return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
    }

private:
    using Decoder = int (*)(void*, std::size_t, std::size_t, const unsigned char*, std::size_t);

    // T must be exactly the element that Writer stored in this view, as its size is what the
    // decoder is told. A missing key throws from at().
    template <typename T>
    std::vector<T> ReadView(std::size_t number, Decoder decode) const {
        const Document& source = _document.at("bufferViews").at(number).at("extensions").at(kCompression);
        const std::string_view code = _binary.substr(source.at("byteOffset"), source.at("byteLength"));
        std::vector<T> elements(source.at("count").get<std::size_t>());
        const auto* bytes = reinterpret_cast<const unsigned char*>(code.data());
        if (decode(elements.data(), elements.size(), sizeof(T), bytes, code.size()) != 0) {
            throw std::runtime_error("a buffer does not decode");
        }
        return elements;
    }

    Document _document;
    std::string_view _binary;
};

}  // namespace

std::string ModelFile::Encode(const Model& model) {
    const Vec3 reach = glm::max(glm::abs(model.bounds.min), glm::abs(model.bounds.max));
    // The coordinate farthest from zero becomes 8191 steps, which fits a 16-bit integer. With a
    // reach of 1, a step is about 0.00012 and rounding moves a position by at most half of that
    // along each axis.
    Writer writer(std::max({reach.x, reach.y, reach.z}) / kPositionSteps);
    writer.AddMesh("full", *model.full);
    writer.AddMesh("light", *model.light);

    Document hull = Document::array();
    for (const Vec3& point : model.hull) hull.push_back(ToList(point));
    Document bubbles = Document::array();
    // The names bind by position, so they must follow the order of BubblePlace's members. Alpha is
    // not stored.
    for (const auto& [position, radius, color, row] : model.bubbles) {
        bubbles.push_back(
            {{"at", ToList(position)}, {"radius", radius}, {"color", {color.r, color.g, color.b}}, {"row", row}});
    }
    // Each corner is mirrored by itself and not sorted again, so the first may have the larger z
    // in the file. ToPoint turns both back into the true minimum and maximum.
    return writer.Finish({{"bounds", {ToList(model.bounds.min), ToList(model.bounds.max)}},
                          {"flat", model.liesFlat},
                          {"hull", hull},
                          {"bubbles", bubbles}});
}

Model ModelFile::Decode(std::string_view bytes) {
    const Reader reader(bytes);
    const Document& extras = reader.Extras();

    Model model;
    model.bounds = {ToPoint(extras.at("bounds").at(0)), ToPoint(extras.at("bounds").at(1))};
    // Both meshes get the bounds of the model, not their own, so one texture projection fits them
    // both.
    model.full = reader.ReadMesh(0, model.bounds);
    model.light = reader.ReadMesh(1, model.bounds);
    model.liesFlat = extras.at("flat");
    for (const Document& point : extras.at("hull")) model.hull.push_back(ToPoint(point));
    for (const Document& bubble : extras.at("bubbles")) {
        const Document& color = bubble.at("color");
        model.bubbles.push_back({.position = ToPoint(bubble.at("at")),
                                 .radius = bubble.at("radius"),
                                 .color = {color.at(0), color.at(1), color.at(2)},
                                 .row = bubble.at("row")});
    }
    return model;
}
