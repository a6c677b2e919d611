/*
 * Turns the interface into GL calls in two steps: Paint refills the draw list for a target size,
 * and Draw uploads that list and runs through its batches. The list outlives both calls, so
 * HidesWorld can be asked between them, and Draw shows whatever the last Paint left there.
 */
#include "backend/gl/UiPass.h"

#include "engine/ui/UiScene.h"

UiPass::UiPass(int atlasSide) : _program("ui.vert", "ui.frag"), _atlas(atlasSide) {
    _vertexArray.Feed(_vertices, sizeof(UiVertex),
                      {{0, 2, offsetof(UiVertex, position)},
                       {1, 2, offsetof(UiVertex, uv)},
                       {2, 4, offsetof(UiVertex, color)},
                       {3, 2, offsetof(UiVertex, core)},
                       {4, 4, offsetof(UiVertex, kind)}});
}

void UiPass::Paint(glm::ivec2 targetSize) {
    _list.Clear();
    UiScene().Paint(_list, static_cast<float>(targetSize.y) / kScreenSize.y);
}

void UiPass::Draw(glm::ivec2 targetSize, DrawStats& stats) {
    const Vec2 pixelsPerUnit = Vec2(targetSize) / kScreenSize;
    if (_list.indices.empty()) return;

    glActiveTexture(GL_TEXTURE0);
    // Must come before the vertices are uploaded, as it rewrites their `uv`.
    _atlas.Adopt(_list);
    _program.Use();
    _program.Set("screenSize", kScreenSize);
    _vertexArray.Bind();
    _vertices.Upload(_list.vertices);
    _indices.Upload(_list.indices);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source is added unscaled, so its colour has to be multiplied by its alpha already.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const UiDrawList::Batch& batch : _list.batches) {
        // Rounding edges rather than sizes lets neighbouring clips meet without a gap: at 1.5
        // pixels per unit, a shared edge at 10.2 lands on pixel 15 for both.
        const glm::ivec2 min(glm::round(batch.clip.min * pixelsPerUnit));
        const glm::ivec2 max(glm::round(batch.clip.max * pixelsPerUnit));
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
        stats.Count(batch.indexCount / 3);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}
