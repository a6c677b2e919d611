/*
 * Checks a camera's conversions between world and screen, and how it follows the virtual cameras
 * in the scene. The views differ only in x, so the camera's x after some frames shows which view
 * is live and how far a blend has come. Blends here take one second, or 60 frames, which puts the
 * midpoint at frame 30.
 */
#include "engine/visuals/Camera.h"

#include "engine/visuals/VirtualCamera.h"
#include "support/RuntimeTest.h"
#include "support/VectorMatchers.h"

namespace {

class CameraTest : public RuntimeTest {
protected:
    // A setup that is passed in replaces the default one as a whole, its blend duration included.
    static VirtualCamera& ViewAt(float x, VirtualCamera::Setup setup = {.blendDuration = 1}) {
        GameObject& object = Scene::Create("View");
        object.GetTransform().SetPosition({x, 0, 0});
        return object.Add<VirtualCamera>(setup);
    }

    // Steps first and reads afterwards, so calls in a row add up.
    float XAfter(int frames) {
        StepFrames(frames);
        return camera.GetTransform().Position().x;
    }

    Camera& camera = Scene::Create("Camera").Add<Camera>();
};

TEST_F(CameraTest, ItsConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
    camera.GetTransform().SetPosition({1, 8, -5}).SetEulerAngles({50, 10, 0});
    const Transform& eye = camera.GetTransform();
    // Built from the camera's own axes: 6 ahead, 1 to the right and 2 up.
    const Vec3 point = eye.Position() + 6.0f * eye.Forward() + eye.Right() + 2.0f * eye.Up();

    const Vec3 screen = camera.WorldToScreenPoint(point);
    // At depth 6 one unit covers 960 / (6 * tan 30°) = 277.13 pixels, and two units up cover twice
    // that. The third component is the depth.
    EXPECT_THAT(screen, IsNear({540 + 277.13f, 960 + 554.26f, 6}, 0.05f));
    EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(point));
    const Ray ray = camera.ScreenPointToRay(screen);
    // The distance is measured from the ray's own origin, so the check does not assume that rays
    // start at the eye.
    EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), IsNear(point));

    const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
    // Repeats the conversion by hand: dividing by w gives -1 to 1, which is mapped to pixels, and
    // w itself is the depth.
    EXPECT_THAT(Vec3((Vec2(clip) / clip.w + 1.0f) / 2.0f * kScreenSize, clip.w), IsNear(screen, 0.05f));
}

TEST_F(CameraTest, BlendsToTheHighestPriorityAndOfEqualsToTheLatest) {
    VirtualCamera& table = ViewAt(2);
    ViewAt(50, {.priority = 1});
    // The first view is taken over at once, and the later one loses through its lower priority.
    EXPECT_EQ(XAfter(1), 2);

    VirtualCamera& room = ViewAt(4);
    EXPECT_TRUE(camera.IsBlending());
    EXPECT_NEAR(XAfter(30), 3, 1e-3f);
    room.SetEnabled(false);
    EXPECT_NEAR(XAfter(30), 2.5f, 1e-3f) << "turns back from where it is";
    // The way back is a new blend of a full second, starting at 3: 30 frames brought it to 2.5,
    // and 31 more finish it.
    EXPECT_EQ(XAfter(31), 2);
    EXPECT_FALSE(camera.IsBlending());

    room.SetEnabled(true);
    // Room is now the latest again, but priority counts before age.
    table.SetPriority(11);
    EXPECT_EQ(XAfter(30), 2);
}

TEST_F(CameraTest, CutsWhenTheLiveViewIsDestroyedAndStaysPutWithoutAny) {
    VirtualCamera& lasting = ViewAt(2);
    VirtualCamera& level = ViewAt(4);
    EXPECT_EQ(XAfter(1), 4);
    level.GetObject().DestroyImmediate();
    // A blend would still be close to 4 after a single frame.
    EXPECT_EQ(XAfter(1), 2);
    lasting.GetObject().DestroyImmediate();
    EXPECT_EQ(XAfter(1), 2);
    EXPECT_FALSE(camera.IsBlending());
}

TEST_F(CameraTest, BlendsFromAnIntroViewThatNeverLastedAFrame) {
    ViewAt(10, {.blendDuration = 0}).SetEnabled(false);
    ViewAt(2);
    // Half way from 10 to 2, although the first view was switched off before any frame was
    // stepped.
    EXPECT_NEAR(XAfter(30), 6, 1e-3f);
}

}  // namespace
