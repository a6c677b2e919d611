/*
 * Gathers bubbles and pieces in one pair of buffers, through a short-lived object that Assemble
 * makes, fills and finishes.
 */
#pragma once

#include <memory>

#include "bake/model/Sculpture.h"
#include "engine/assets/Mesh.h"

/// Makes one mesh of a sculpture, in the game's left-handed space, with about as many triangles as it is allowed.
class MeshAssembler {
public:
    struct Setup {
        // A target and not a limit: the result may lie somewhat above or below it.
        int triangles = 0;
        // Picks the coarser settings but leaves the triangle count alone, so the caller must lower
        // that too.
        bool isLight = false;
        bool hasOcclusion = true;
        bool hasBubbles = true;
    };

    static std::shared_ptr<Mesh> Assemble(const Sculpture& sculpture, const Setup& setup);

private:
    MeshAssembler(const Sculpture& sculpture, const Setup& setup) : _sculpture(sculpture), _setup(setup) {}

    std::vector<Surface> MeshWithinBudget(float budget) const;
    void DropBuried(Surface& skin, const PlacedPiece& placed) const;
    void BakeOcclusion(Surface& skin, const PlacedPiece& placed, const Stance& copy) const;
    float OcclusionAt(Vec3 position, Vec3 normal) const;
    void AddPiece(Surface skin, const PlacedPiece& placed, const Stance& copy);
    void AddBubble(const PlacedBubble& bubble);
    void Append(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, const Stance& place);
    std::shared_ptr<Mesh> Finish();

    // Held by reference, so the sculpture must outlive the assembler.
    const Sculpture& _sculpture;
    Setup _setup;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};
