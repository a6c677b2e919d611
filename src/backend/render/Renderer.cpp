#include "backend/render/Renderer.h"

#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/visuals/Camera.h"

namespace {

constexpr int kSamples = 4;
constexpr float kLeastRenderScale = 0.25f;
constexpr Color kNoWorldColor = Color::Hex(0x4A2A7A);

void Clear(Color color, GLbitfield buffers) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

}  // namespace

Renderer::Renderer(RenderTier tier) : _tier(tier) {}

DrawStats Renderer::Draw(glm::ivec2 shownSize) {
    DrawStats stats;
    Resize(shownSize);
    _uiPass.Paint(_frame->Size());
    if (const Ref<Camera> camera = Camera::Main(); camera && !_uiPass.HidesWorld()) {
        DrawWorld(*camera, stats);
        _frame->Bind();
        _world->CopyTo({0, 0}, _frame->Size());
    } else {
        _frame->Bind();
        Clear(kNoWorldColor, GL_COLOR_BUFFER_BIT);
    }
    _frame->Bind();
    _uiPass.Draw(_frame->Size(), stats);

    _meshes.Sweep();
    _textures.Sweep();
    return stats;
}

void Renderer::Resize(glm::ivec2 shownSize) {
    const float asked = std::clamp(Platform::Current().display.resolution.y / kScreenSize.y, kLeastRenderScale, 1.0f);
    const float allowed = std::min(static_cast<float>(_tier.mostRows) / shownSize.y, 1.0f);
    const glm::ivec2 size = glm::max(glm::round(Vec2(shownSize) * asked * allowed), 1.0f);
    if (_frame && _frame->Size() == size) return;
    _world.emplace(RenderTarget::Setup{.size = size, .depth = true, .samples = kSamples});
    _frame.emplace(RenderTarget::Setup{.size = size});
}

void Renderer::DrawWorld(const Camera& camera, DrawStats& stats) {
    const SceneView view(camera, _frame->Size().y);
    const Lighting::Setup& lighting = Lighting::Current();
    glEnable(GL_DEPTH_TEST);
    _shadowPass.Draw(view, lighting, _meshes, stats);

    _world->Bind();
    Clear(lighting.clearColor.value_or(camera.ClearColor()), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _meshPass.Draw(view, lighting, _shadowPass, stats);
    _spritePass.Draw(view, stats);
    glDisable(GL_DEPTH_TEST);
}
