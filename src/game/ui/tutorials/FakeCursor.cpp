/*
 * Moves its object to the pointer each frame and reads the keys; every change ends in Show, which
 * sets the system cursor's visibility and the active picture together.
 */
#include "game/ui/tutorials/FakeCursor.h"

#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"

void FakeCursor::Update() {
    GetTransform().SetPosition(Vec3(Input::PointerPosition(), 0));
    if (Input::WasKeyPressed(Key::K)) {
        Cycle(-1);
    } else if (Input::WasKeyPressed(Key::L)) {
        Cycle(1);
    } else if (Input::WasKeyPressed(Key::Space)) {
        Show(!_fakeShown);
    }
}

void FakeCursor::Show(bool fake) {
    _fakeShown = fake;
    Platform::Current().display.cursorVisible = !fake;
    for (int index = 0; index < std::ssize(_setup.cursors); ++index) {
        _setup.cursors[index]->SetActive(fake && index == _setup.currentCursor);
    }
}

void FakeCursor::Cycle(int step) {
    const int count = static_cast<int>(_setup.cursors.size());
    // Adding count keeps the remainder from going negative: with 3 cursors, a step of -1 from 0
    // gives (0 - 1 + 3) % 3 = 2.
    if (count > 0) _setup.currentCursor = (_setup.currentCursor + step + count) % count;
    Show(_fakeShown);
}
