/*
 * Produces a frame in an offscreen target, which can then be copied to the screen. The interface
 * is painted first, since it decides whether the world shows at all; then the world is drawn
 * multisampled and resolved into the frame, and the interface goes on top. Frames without a world
 * use the time to rehearse one shader set-up instead. GL copies of meshes and textures are shared
 * by the passes and swept at the end.
 */
#include "backend/render/Renderer.h"

#include "engine/assets/Texture.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/visuals/Camera.h"
#include "engine/visuals/ParticleSheet.h"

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
    // Has to be read before Resize, which creates the frame. The first frame is thus spared the
    // cost of a rehearsal.
    const bool isFirstFrame = !_frame;
    Resize(shownSize);
    _uiPass.Paint(_frame->Size());
    if (const Ref<Camera> camera = Camera::Main(); camera && !_uiPass.HidesWorld()) {
        DrawWorld(*camera, stats);
        ResolveWorld();
    } else {
        if (!isFirstFrame) RehearseNext(stats);
        // A rehearsal leaves another target bound, so the frame is bound after it.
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
    // A run that asks for half the screen's height, shown 2160 rows high, gets 1080 rows on the
    // full tier. On the cheap one `allowed` is 0.5 too, which leaves 540.
    const float asked = std::clamp(Platform::Current().display.resolution.y / kScreenSize.y, kLeastRenderScale, 1.0f);
    const float allowed = std::min(static_cast<float>(_tier.mostRows) / shownSize.y, 1.0f);
    // At least one pixel each way, so that a target is never empty.
    const glm::ivec2 size = glm::max(glm::round(Vec2(shownSize) * asked * allowed), 1.0f);
    if (_frame && _frame->Size() == size) return;
    _world.emplace(RenderTarget::Setup{.size = size, .depth = true, .samples = kSamples});
    _frame.emplace(RenderTarget::Setup{.size = size});
}

void Renderer::DrawWorld(const Camera& camera, DrawStats& stats) {
    const SceneView view(camera, _frame->Size().y);
    const Lighting::Setup& lighting = Lighting::Current();
    glEnable(GL_DEPTH_TEST);
    // The shadows come before the world is bound, as the meshes read them.
    _shadowPass.Draw(view, lighting, _meshes, stats);

    _world->Bind();
    Clear(lighting.clearColor.value_or(camera.ClearColor()), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _meshPass.Draw(view, lighting, _shadowPass, stats);
    _spritePass.Draw(view, stats);
    glDisable(GL_DEPTH_TEST);
}

// The two targets are made with the same size, which GLES demands when it resolves samples.
void Renderer::ResolveWorld() const {
    _frame->Bind();
    _world->CopyTo({0, 0}, _frame->Size());
}

// A driver makes the machine code for a shader only when it meets a draw call, and anew for each kind of vertex,
// texture and blending, which takes a software rasteriser up to 0.1 s a time. So frames that show no world each make
// one such call that draws nothing, in the order in which a new player would need them.
void Renderer::RehearseNext(DrawStats& stats) {
    const auto shadow = [&](const Material& material, bool hasBlendShape) {
        _shadowPass.Rehearse(material, hasBlendShape, _meshes, stats);
    };
    const auto mesh = [&](const Material& material, bool hasBlendShape) {
        _meshPass.Rehearse(material, hasBlendShape, _shadowPass, stats);
    };
    const auto picture = [] { return std::make_shared<const Texture>(2, 2); };
    const std::function<void()> rehearsals[] = {
        [&] { mesh({}, false); },
        [&] { shadow({}, false); },
        [&] { ResolveWorld(); },
        [&] { _spritePass.Rehearse(picture(), stats); },
        [&] { _spritePass.Rehearse(ParticleSheet::Get(), stats); },
        [&] { mesh({.transparent = true}, false); },
        [&] { mesh({.texture = picture()}, false); },
        [&] { mesh({}, true); },
        [&] { shadow({}, true); },
        [&] { mesh({.texture = picture(), .transparent = true}, false); },
        [&] { mesh({.clipPlane = ClipPlane{}}, false); },
        [&] { shadow({.clipPlane = ClipPlane{}}, false); },
    };
    // Each call runs one of the twelve and moves the count on, so after twelve such frames nothing
    // is left to do.
    if (_rehearsed == std::size(rehearsals)) return;

    // The same target and depth test as in DrawWorld, so the driver meets the state that it will
    // need later.
    _world->Bind();
    glEnable(GL_DEPTH_TEST);
    rehearsals[_rehearsed++]();
    glDisable(GL_DEPTH_TEST);
}
