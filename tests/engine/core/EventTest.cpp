/*
 * Drives one Event<char> through subscribing, raising and unsubscribing. Handlers append the
 * raised char to the listener's text, so that text shows both which handlers ran and in what
 * order.
 */
#include "engine/core/Event.h"

#include "support/RuntimeTest.h"

namespace {

struct Listener : Tracked {
    explicit Listener(Event<char>& event) : event(&event) {}

    void Note(char mark) { heard += mark; }
    void NoteOnce(char mark) {
        event->Unsubscribe(this, &Listener::NoteOnce);
        Note(mark);
    }

    Event<char>* event;
    std::string heard;
};

class EventTest : public RuntimeTest {
protected:
    Event<char> event;
    Listener listener{event};
};

TEST_F(EventTest, DuplicatesAreCalledAndRemovedOneByOne) {
    event.Unsubscribe(&listener, &Listener::Note);
    event.Subscribe(&listener, &Listener::Note);
    event.Subscribe(&listener, &Listener::NoteOnce);
    event.Subscribe(&listener, &Listener::Note);
    event.Raise('a');
    event.Unsubscribe(&listener, &Listener::Note);
    event.Raise('b');
    // The first raise calls Note, NoteOnce and Note, giving "aaa". NoteOnce then takes itself off
    // and one Note is removed by hand, so a single 'b' follows.
    EXPECT_EQ(listener.heard, "aaab");
}

TEST_F(EventTest, ARaiseWorksOnASnapshotAndMayNest) {
    Subscription last{};
    event.SubscribeOnce(listener, [&] {
        event.Unsubscribe(last);
        event.Subscribe(listener, [&](char mark) { listener.Note(static_cast<char>(std::toupper(mark))); });
        event.Raise('n');
    });
    last = event.Subscribe(&listener, &Listener::Note);
    event.Raise('a');
    // The nested raise reaches just the new handler and gives 'N'. The outer raise still calls
    // Note from its snapshot, though it was unsubscribed, and leaves out the handler added
    // meanwhile.
    EXPECT_EQ(listener.heard, "Na");
}

TEST_F(EventTest, AnOwnerThatGoesDuringARaiseIsNotCalled) {
    auto doomed = std::make_unique<Listener>(event);
    event.Subscribe(listener, [&] { doomed.reset(); });
    event.Subscribe(doomed.get(), [] { FAIL(); });
    event.Raise('a');
    event.Raise('b');
    EXPECT_EQ(runtime->Counters().subscriptions, 1);
}

TEST_F(EventTest, AThrowingHandlerEndsAlone) {
    // An empty Ref throws when it is followed.
    event.Subscribe(listener, [] { Ref<Listener>()->Note('x'); });
    event.Subscribe(&listener, &Listener::Note);
    event.Raise('a');
    EXPECT_EQ(listener.heard, "a");
    EXPECT_EQ(TakeErrors(), 1);
}

}  // namespace
