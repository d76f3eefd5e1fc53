/*
 * Exercises callbacks and the lists that raise them: editing a list during a raise, calling after
 * the owner is destroyed, and removing by id or by owner. Plain lambdas with no owner record the
 * order of calls, while a small component counts calls made through member functions. The lists
 * hold authored listeners, set with Bind, apart from those added at run time.
 */
#include "engine/core/event_list.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

class Listener : public Component {
public:
    int heard = 0;
    void Hear() { ++heard; }
    // Adds 10 or 1, so the total shows which value arrived as well as that a call was made.
    void HearValue(bool value) { heard += value ? 10 : 1; }
};

using EventListTest = EngineTest;

TEST_F(EventListTest, AListEditedWhileItIsRaisedFinishesTheRaiseAsItWas) {
    EventList<> event;
    std::vector<std::string> heard;
    ListenerId second{};
    event.Bind({kNoOwner, [&] { heard.push_back("authored"); }});
    // Captures second by reference, because its id is assigned only after this listener has been
    // added.
    event.Add({kNoOwner, [&] {
                   heard.push_back("first");
                   event.Remove(second);
                   event.Add({kNoOwner, [&] { heard.push_back("added while raised"); }});
               }});
    second = event.Add({kNoOwner, [&] { heard.push_back("second"); }});
    event.Invoke();
    // The removed listener is still heard and the new one is not: a raise keeps to the listeners
    // it began with.
    EXPECT_EQ(heard, (std::vector<std::string>{"authored", "first", "second"}));
    heard.clear();
    event.Invoke();
    // This raise adds yet another listener, which again would have to wait for the next one.
    EXPECT_EQ(heard, (std::vector<std::string>{"authored", "first", "added while raised"}));

    event.RemoveAll();  // the authored listener stays
    heard.clear();
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"authored"}));
    EXPECT_EQ(event.AuthoredCount(), 1);
}

TEST_F(EventListTest, ACallbackWhoseOwnerDiedDoesNothing) {
    Object& object = NewObject("Listener");
    Listener& listener = object.Add<Listener>();
    Callback<> callback{listener, &Listener::Hear};
    Callback<bool> with_value{listener, &Listener::HearValue};
    // A member function without parameters can serve a callback that carries a value; the value is
    // dropped.
    Callback<bool> ignoring_value{listener, &Listener::Hear};
    EventList<bool> event;
    event.Add(listener, &Listener::HearValue);
    callback();
    with_value(true);
    ignoring_value(false);
    event.Invoke(false);
    // 1 from callback, 10 from true, 1 from the call that ignores its value, and 1 from raising
    // false.
    EXPECT_EQ(listener.heard, 13);

    // From here the listener reference dangles, so the checks below go through the callbacks and
    // the event alone.
    DestroyNow(object);
    EXPECT_FALSE(callback);
    callback();
    with_value(true);
    event.Invoke(true);  // would touch freed memory if it ran
    EXPECT_TRUE(event.IsEmpty());
    EXPECT_FALSE(Callback<>());
    // Calling an empty callback does nothing, so callers need no check first.
    Callback<>()();
}

TEST_F(EventListTest, ListenersCanBeRemovedByOwnerAndIdsAreUnique) {
    Listener& a = NewObject("A").Add<Listener>();
    Listener& b = NewObject("B").Add<Listener>();
    EventList<> event;
    const ListenerId first = event.Add(a, &Listener::Hear);
    const ListenerId second = event.Add(b, &Listener::Hear);
    EXPECT_NE(first, second);
    event.Remove(a);
    event.Invoke();
    EXPECT_EQ(a.heard, 0);
    EXPECT_EQ(b.heard, 1);
}

}  // namespace
}  // namespace tests
