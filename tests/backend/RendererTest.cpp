/*
 * Draws small scenes offscreen and compares single pixels, or the draw counts, with values worked
 * out by hand. Tests place objects in front of the fixture's camera and call At, which captures a
 * new frame each time, so a change made between two calls must show in the second. The blue clear
 * colour marks places where nothing is drawn.
 */
#include <SDL_image.h>

#include "backend/window/OffscreenView.h"
#include "engine/assets/Primitives.h"
#include "engine/assets/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/visuals/Camera.h"
#include "engine/visuals/Lighting.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/UiParticles.h"
#include "engine/visuals/WorldText.h"
#include "support/RuntimeTest.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

MATCHER_P(Shows, color, "") {
    *result_listener << fmt::format("({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
    // Allows a distance of 0.03 over the three channels, about 7 steps of 255, for rounding. Alpha
    // isn't compared.
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.03f;
}

/// The camera stands 10 in front of the origin, before a blue void.
class RendererTest : public RuntimeTest {
protected:
    RendererTest() { camera.GetTransform().SetPosition({0, 0, -10}); }

    static MeshRenderer& Show(Vec3 position, MeshRenderer::Setup setup) {
        GameObject& object = Scene::Create("Mesh");
        object.GetTransform().SetPosition(position);
        return object.Add<MeshRenderer>(std::move(setup));
    }
    MeshRenderer& ShowCard(Vec3 position, Material material) {
        // Without lighting, a card shows its exact colour, so blends can be calculated.
        material.unlit = true;
        return Show(position, {.mesh = _card, .material = material});
    }

    /// Draws a frame and reads it where a point of the world shows.
    Color At(Vec3 point) {
        const glm::ivec2 pixel = camera.WorldToScreenPoint(point) / 2.0f;
        // Screen points count y from the bottom and the captured rows from the top, hence the
        // flip: y 0 reads the last row.
        const Rgba8 found = view.Capture()[(OffscreenView::kSize.y - 1 - pixel.y) * OffscreenView::kSize.x + pixel.x];
        return Color{1.0f * found.r, 1.0f * found.g, 1.0f * found.b} * (1.0f / 255);
    }

    Camera& camera = Scene::Create("Camera").Add<Camera>({.clearColor = kBlue});
    OffscreenView view;

private:
    std::shared_ptr<Mesh> _card = Primitives::Quad(Vec2(2));
};

TEST_F(RendererTest, ALitFloorShowsItsOwnColourAndTheShadowOfWhatStandsOnIt) {
    constexpr Color kPink = Color::Hex(0xFFA5F4);
    camera.GetTransform().SetPosition({0, 12, -8}).LookAt(Vec3(0));
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the points below are
    // read.
    Show({0, -0.5f, 0},
         {.mesh = Primitives::Box({20, 1, 20}), .material = {.color = kPink, .gloss = 0}, .castsShadow = false});
    MeshRenderer& ball = Show({0, 2, 0}, {.mesh = Primitives::Sphere(0.8f)});
    const Vec3 light = Lighting::Current().towardsLight;
    // Goes from the ball's centre at height 2 against the light until y is 0. With light.y at 0.5
    // the factor would be 4, and 4 * 0.5 takes off the whole height.
    const Vec3 shadow = Vec3(0, 2, 0) - light * (2 / light.y);

    EXPECT_THAT(At({-2, 0, -2}), Shows(kPink));
    EXPECT_THAT(At(shadow), Shows(Color::Hex(0xD574CF)));
    // The same point turns pink again, which shows that the darker colour was the ball's shadow.
    ball.SetCastsShadow(false);
    EXPECT_THAT(At(shadow), Shows(kPink));
}

TEST_F(RendererTest, NearerThingsHideOrTintFartherOnesAndMaskedLayersAreLeftOut) {
    ShowCard({0, 0, -2}, {.color = kRed.WithAlpha(0.5f)});
    ShowCard({0, 0, -1}, {.color = kWhite.WithAlpha(0.5f)});
    MeshRenderer& solid = ShowCard({0, 0, 0}, {.color = kGreen});
    ShowCard({0, 0, 1}, {.color = kBlack}).GetTransform().SetLocalScale({-1, 1, 1});
    // From the back: green under half white gives (0.5, 1, 0.5), and half red over that gives
    // (0.75, 0.5, 0.25). The cards were added nearest first, so drawing them in order of creation
    // would fail.
    EXPECT_THAT(At(Vec3(0)), Shows(Color{0.75f, 0.5f, 0.25f}));

    solid.GetObject().SetLayer(Layer{5});
    camera.SetCullingMask(~MaskOf(Layer{5}));
    // With the green card masked, black under half white gives (0.5, 0.5, 0.5), and half red makes
    // it (0.75, 0.25, 0.25). The scale of -1 reverses the winding of the black card, which must
    // not get it culled as a back face.
    EXPECT_THAT(At(Vec3(0)), Shows(Color{0.75f, 0.25f, 0.25f})) << "the mirrored card must still face us";
}

TEST_F(RendererTest, TexturesShiftAndFollowEditsUnderOverlaysAndClipPlanes) {
    constexpr Rgba8 kR{255, 0, 0};
    constexpr Rgba8 kG{0, 255, 0};
    const auto stripes = std::make_shared<Texture>(1, 4, std::vector{kR, kR, kG, kG});
    Material& material = ShowCard(Vec3(0), {.texture = stripes}).EditMaterial();
    // A quarter of the way down the card, which is 2 high: the middle of the red half. An offset
    // of 0.5 moves the reading to the middle of the green half, away from the border between them.
    const Vec3 top(0, 0.5f, 0);
    EXPECT_THAT(At(top), Shows(kRed));
    material.textureOffset = {0, 0.5f};
    EXPECT_THAT(At(top), Shows(kGreen));
    // Edits the pixels after the texture has been drawn, so the renderer has to take them up
    // again.
    std::ranges::fill(stripes->EditPixels(), Rgba8{});
    EXPECT_THAT(At(top), Shows(kWhite));
    material.overlay.texture = std::make_shared<Texture>(1, 1, Rgba8{255, 0, 0, 128});
    // Alpha 128 of 255 is about a half, so red over white gives (1, 0.5, 0.5).
    EXPECT_THAT(At(top), Shows(Color{1, 0.5f, 0.5f}));
    material.clipPlane = ClipPlane{};
    // The default plane cuts away the upper half and leaves the void, while the lower half keeps
    // its overlay.
    EXPECT_THAT(At(top), Shows(kBlue));
    EXPECT_THAT(At(-top), Shows(Color{1, 0.5f, 0.5f}));
}

TEST_F(RendererTest, CopiesOfAMeshShareADrawCallYetKeepTheirColourAndBlendWeight) {
    const auto card = Primitives::Quad(Vec2(0.4f));
    const auto sliding =
        std::make_shared<Mesh>(card->Vertices(), card->Indices(), std::vector(4, BlendOffset{{0, 4, 0}}));
    const auto shared = std::make_shared<Material>(Material{.color = kGreen, .unlit = true});
    std::vector<Ref<MeshRenderer>> copies;
    for (int i = 0; i < 100; ++i) {
        // Ten columns and ten rows, 0.5 apart, starting at (-2, 0) and going right and down. The
        // cards are 0.4 wide, so gaps remain between them.
        copies.push_back(
            Show(Vec3(i % 10, -(i / 10), 0) * 0.5f - Vec3(2, 0, 0), {.mesh = sliding, .sharedMaterial = shared}));
    }
    Show({0, 0, -30}, {.mesh = Primitives::Sphere(), .castsShadow = false});  // Behind the camera.
    copies[0]->SetColor(kRed);
    // Half of the offset of 4 lifts this copy by 2, from (-1.5, 0) to (-1.5, 2).
    copies[1]->SetBlendShapeWeight(50);
    // Changed after the copies were made: those without a colour of their own must follow, while
    // copy 0 stays red.
    shared->color = kWhite;

    const DrawStats stats = view.Draw();
    EXPECT_EQ(stats.drawCalls, 2) << "one for the shadows, one for the picture";
    // 100 cards of 2 triangles, drawn in two passes. The sphere behind the camera must add
    // nothing.
    EXPECT_EQ(stats.triangles, 400);
    EXPECT_THAT(At({-2, 0, 0}), Shows(kRed));
    EXPECT_THAT(At({-1.5f, 0, 0}), Shows(kBlue));
    EXPECT_THAT(At({-1.5f, 2, 0}), Shows(kWhite));

    // Moving the shared mesh up by 1 must move every copy, so copy 0 now shows at y = 1.
    for (Vertex& vertex : sliding->EditVertices()) vertex.position.y += 1;
    EXPECT_THAT(At({-2, 1, 0}), Shows(kRed));
}

TEST_F(RendererTest, DrawsTextAndParticlesInTheWorldAndParticlesOverTheInterface) {
    Scene::Create("Text").Add<WorldText>({.text = "I", .size = 4, .color = kGreen});
    EXPECT_THAT(At(Vec3(0)), Shows(kGreen));

    GameObject& near = Scene::Create("Particles");
    // Nearer to the camera than the text, so the red particle covers the green letter.
    near.GetTransform().SetPosition({0, 0, -1});
    near.Add<ParticleSystem>({.look = {.colors = {kRed}, .size = 1}}).Emit(1);
    EXPECT_THAT(At(Vec3(0)), Shows(kRed));

    GameObject& screen = Canvas::Create(Scene::Create("Interface"), "Canvas", 0).GetObject();
    auto& system = screen.Add<ParticleSystem>({.look = {.size = 100}, .space = ParticleSpace::Interface});
    screen.Add<UiParticles>({.system = system});
    system.Emit(1);
    EXPECT_THAT(At(Vec3(0)), Shows(kWhite));
}

TEST_F(RendererTest, SkipsTheWorldOnlyBehindAnOpaqueScreen) {
    ShowCard(Vec3(0), {.color = kGreen});
    Image& sheet = Canvas::Create(Scene::Create("Interface"), "Canvas", 0).GetObject().Add<Image>({.color = kRed});
    // The opaque sheet covers the whole view, so the card behind it costs no draw call.
    EXPECT_EQ(view.Draw().drawCalls, 1);
    sheet.SetAlpha(0.5f);
    // Once the sheet is half clear, the world has to be drawn again: half red over green gives
    // (0.5, 0.5, 0).
    EXPECT_THAT(At(Vec3(0)), Shows(Color{0.5f, 0.5f, 0}));
}

TEST_F(RendererTest, AScreenshotKeepsItsSizeAtAnyRenderScaleAndAFailureIsReported) {
    platform.display.resolution /= 2;
    // Placed off centre, since the middle of the picture stays in place at any scale and would not
    // reveal a wrong one.
    ShowCard({0, 3, 0}, {.color = kGreen});
    EXPECT_THAT(At({0, 3, 0}), Shows(kGreen));

    // The process id keeps test runs that go on at once from sharing a file.
    const std::string path = testing::TempDir() + fmt::format("swapsies-shot-{}.png", getpid());
    view.SavePng(path);
    SDL_Surface* saved = IMG_Load(path.c_str());
    // Removed before the assertion, which leaves the test when it fails and would leave the file
    // behind.
    std::remove(path.c_str());
    ASSERT_TRUE(saved);
    EXPECT_EQ(glm::ivec2(saved->w, saved->h), OffscreenView::kSize);
    SDL_FreeSurface(saved);
    EXPECT_THROW(view.SavePng("/no/such/folder/shot.png"), std::runtime_error);
}

}  // namespace
