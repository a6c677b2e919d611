/*
 * Holds a mesh in GL buffers and draws many copies of it with one instanced call. Upload ties
 * inputs 0 to 6 to the mesh's vertices and 7 to 12 to the instance records; Draw then refills just
 * the instance buffer. Upload has to come first, which UploadCache::Get sees to.
 */
#include "backend/render/GlMesh.h"

#include "engine/assets/Mesh.h"

void GlMesh::Upload(const Mesh& mesh) {
    const GLenum usage = mesh.Revision() == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // Starting from a new vertex array drops the inputs of an earlier upload, such as those of a
    // blend shape that the mesh no longer has.
    _vertexArray = {};
    _vertices.Upload(mesh.Vertices(), usage);
    _vertexArray.Feed(_vertices, sizeof(Vertex),
                      {{0, 3, offsetof(Vertex, position)},
                       {1, 3, offsetof(Vertex, normal)},
                       {2, 4, offsetof(Vertex, color), GL_UNSIGNED_BYTE},
                       {3, 4, offsetof(Vertex, surface), GL_UNSIGNED_BYTE},
                       {4, 2, offsetof(Vertex, uv)}});
    // Without a blend shape its inputs stay unfed, and read as zero.
    if (!mesh.BlendShape().empty()) {
        _blendShape.Upload(mesh.BlendShape(), usage);
        _vertexArray.Feed(_blendShape, sizeof(BlendOffset),
                          {{5, 3, offsetof(BlendOffset, position)}, {6, 3, offsetof(BlendOffset, normal)}});
    }
    // Input 11 reads four floats in a row, from `blendWeight` to `gold`, and input 12 three, from
    // `gloss` to `receivesShadow`, so the order of these fields in MeshInstance matters.
    _vertexArray.Feed(_instances, sizeof(MeshInstance),
                      {{7, 4, offsetof(MeshInstance, toWorld)},
                       {8, 4, offsetof(MeshInstance, toWorld) + sizeof(Vec4)},
                       {9, 4, offsetof(MeshInstance, toWorld) + 2 * sizeof(Vec4)},
                       {10, 4, offsetof(MeshInstance, tint)},
                       {11, 4, offsetof(MeshInstance, blendWeight)},
                       {12, 3, offsetof(MeshInstance, gloss)}},
                      GlVertexArray::Step::PerInstance);
    _indices.Upload(mesh.Indices(), usage);
    _indexCount = static_cast<GLsizei>(mesh.Indices().size());
}

void GlMesh::Draw(std::span<const MeshInstance> instances) const {
    _vertexArray.Bind();
    _instances.Upload(instances);
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}
