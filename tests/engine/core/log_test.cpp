/*
 * Checks that log lines and named messages sent from any thread are held back until the main
 * thread runs its next frame. The tests write through Log or PostMessage, see that nothing has
 * arrived yet, run a frame and compare what the listener or receiver got. Errors provoked on
 * purpose are announced to the fixture's log beforehand.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/main_thread.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

class Mailbox : public Component, public MessageReceiver {
public:
    std::vector<std::string> received;

private:
    bool OnMessage(const std::string& method, const std::string& text) override {
        // False means the message was not taken. When no receiver takes it, the log gets a line
        // with the object and the method, as for Shred below.
        if (method != "Deliver") return false;
        received.push_back(text);
        return true;
    }
};

using LogTest = EngineTest;

TEST_F(LogTest, LinesFromAnyThreadAreRaisedOnTheMainThreadNextFrame) {
    std::vector<std::string> seen;
    Log::captured.Add({kNoOwner, [&](const LogLine& line) {
                           EXPECT_TRUE(MainThread::IsCurrent());
                           seen.push_back(line.message);
                       }});
    std::thread writer([] {
        EXPECT_FALSE(MainThread::IsCurrent());
        for (int i = 0; i < 100; ++i) Log::Info("line {}", i);
        MainThread::Post([] { Log::Info("posted"); });
    });
    // With the writer finished, an empty list proves that its lines are held back, not just late.
    writer.join();
    EXPECT_TRUE(seen.empty());
    RunFrames(1);
    // Posted work runs first, so its line comes in the same frame.
    ASSERT_EQ(seen.size(), 101u);
    EXPECT_EQ(seen[42], "line 42");
    EXPECT_EQ(seen.back(), "posted");
    EXPECT_EQ(log.Count("line"), 100);
}

TEST_F(LogTest, ALaunchDoesNotHearLinesFromWhileNoAppRan) {
    Application::Shutdown();
    Log::Info("between two runs");
    // The listener joins after the relaunch but before its first frame, so a line carried over
    // from between the runs would still reach it.
    Relaunch();
    std::vector<std::string> seen;
    Log::captured.Add({kNoOwner, [&](const LogLine& line) { seen.push_back(line.message); }});
    Log::Info("this run");
    RunFrames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"this run"});
}

TEST_F(LogTest, CurrentExceptionWritesWhatWasThrown) {
    log.ExpectError("the kettle is cold");
    log.ExpectError("unknown type");
    try {
        throw std::runtime_error("the kettle is cold");
    } catch (...) {
        Log::CurrentException("making tea");
    }
    // An int has no message to print, so this covers the thrown types that are not a
    // std::exception.
    Guarded("a guarded call", [] { throw 7; });
}

TEST_F(LogTest, MessagesReachTheReceiversOnTheActiveObjectOfThatName) {
    Mailbox& mailbox = NewObject("Post Office").Add<Mailbox>();
    Object& hidden = NewObject("Hidden");
    hidden.Add<Mailbox>();
    hidden.SetActive(false);
    std::thread sender([] { PostMessage("Post Office", "Deliver", "a parcel"); });
    sender.join();
    PostMessage("Post Office", "Shred", "a letter");
    PostMessage("Hidden", "Deliver", "nothing");
    EXPECT_TRUE(mailbox.received.empty());
    RunFrames(1);
    EXPECT_EQ(mailbox.received, (std::vector<std::string>{"a parcel"}));
    EXPECT_TRUE(log.Has("\"Post Office\" takes the message Shred"));
    EXPECT_TRUE(log.Has("\"Hidden\" takes the message Deliver"));
}

}  // namespace
}  // namespace tests
