/*
 * Feeds pointer movements to the input controller and checks which events come out and in what
 * order. The fixture subscribes to six events and joins their names into one string, so a missing,
 * repeated or misplaced event changes the text. After() performs one pointer action, lets frames
 * pass and hands over what was heard.
 */
#include "game/foundation/InputController.h"

#include "engine/platform/Input.h"
#include "engine/visuals/Camera.h"
#include "scenes/inventory/Inventory.h"
#include "support/RuntimeTest.h"

namespace {

class InputControllerTest : public RuntimeTest {
protected:
    InputControllerTest() {
        BuildGameInput(Scene::Create("Root"));
        Record(InputController::PointerDown(), "down");
        Record(InputController::PointerUp(), "up");
        Record(InputController::Pressed(), "pressed");
        Record(InputController::DragBegin(), "begin");
        Record(InputController::Dragging(), "drag");
        Record(InputController::DragEnd(), "end");
        // One frame passes before a test touches the pointer, after the listeners are in place.
        StepFrames();
    }

    void Record(auto& event, std::string word) {
        event.Subscribe(Owner::Run(), [this, word] { heard += heard.empty() ? word : " " + word; });
    }

    /// What is raised in the frames after the pointer does this.
    std::string After(void (*report)(Vec2), float x) {
        report({x, 900});
        StepFrames(3);
        // Empties the record as it is read, so each call tells what its own action raised.
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(InputControllerTest, ADragIsReportedInOrderAndTurnedWithTheCamera) {
    Scene::Create("Camera").Add<Camera>({}).GetTransform().SetEulerAngles({30, 90, 0});
    Vec3 onGround{0};
    InputController::DragInProgress().Subscribe(Owner::Run(), [&](Vec3 world, Vec3) { onGround = world; });

    EXPECT_EQ(After(Input::PressPointer, 500), "down pressed");
    // One pixel is too little to count as a drag; the jump to 600 that follows is enough.
    EXPECT_EQ(After(Input::MovePointer, 501), "");
    EXPECT_EQ(After(Input::MovePointer, 600), "drag begin");
    // With the camera turned 90 degrees about y, its right is the world's -z, so 100 pixels to the
    // right become (0, 0, -100). The 30 degree tilt leaves y at 0.
    EXPECT_LT(glm::distance(onGround, Vec3(0, 0, -100)), 0.01f);
    EXPECT_EQ(After(Input::ReleasePointer, 600), "up pressed end");
}

TEST_F(InputControllerTest, ADragMadeWhileInputIsOffBeginsOnceItIsBackOn) {
    InputController::Instance()->Toggle(false);
    // While off, the controller still follows the press itself but raises neither PointerDown nor
    // any drag event.
    EXPECT_EQ(After(Input::PressPointer, 500), "pressed");
    EXPECT_EQ(After(Input::MovePointer, 600), "");
    EXPECT_TRUE(InputController::IsPressed());
    InputController::Instance()->Toggle(true);
    // The pointer has been held all along, so the first move after switching on opens the drag,
    // and the next one just continues it.
    EXPECT_EQ(After(Input::MovePointer, 700), "begin drag");
    EXPECT_EQ(After(Input::MovePointer, 800), "drag");
}

}  // namespace
