#include "engine/platform/java.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace engine;

constexpr const char* kBridge = "com.example.tools.TestBridge";
constexpr const char* kOffset = "com.example.tools.TestOffset";
constexpr const char* kCounter = "com.example.tools.TestCounter";

// A stand-in with state of its own, as app/ writes them.
class Counter : public JavaObject {
public:
    explicit Counter(int start) : JavaObject(kCounter), count_(start) {}
    JavaValue Call(std::string_view method, const JavaArgs& args) override {
        if (method == "add") return count_ += JavaArg<std::int32_t>(args, 0);
        return JavaObject::Call(method, args);
    }

private:
    std::int32_t count_;
};

class JavaTest : public testing::Test {
protected:
    JavaTest() {
        Java::Register({
            .name = kBridge,
            .static_methods =
                {
                    {"getDeviceLanguage", [](const JavaArgs&) -> JavaValue { return std::string("en-GB"); }},
                    {"getValue",
                     [](const JavaArgs& args) -> JavaValue {
                         return JavaArg<std::string>(args, 0) + "=" + JavaArg<std::string>(args, 1);
                     }},
                    {"nothing", [](const JavaArgs&) -> JavaValue { return {}; }},
                    {"sum",
                     [](const JavaArgs& args) -> JavaValue {
                         return JavaArg<std::int64_t>(args, 0) + JavaArg<std::int64_t>(args, 1);
                     }},
                    {"setListener",
                     [this](const JavaArgs& args) -> JavaValue {
                         listener_ = JavaArg<JavaRef>(args, 0);
                         return {};
                     }},
                },
            .static_fields = {{"currentActivity", std::make_shared<JavaObject>("android.app.Activity")}},
        });
        Java::Register({.name = kOffset, .fields = {{"x", 0}, {"y", 0}}});
        Java::Register({
            .name = kCounter,
            .constructor = [](const JavaArgs& args) -> JavaRef {
                return std::make_shared<Counter>(JavaArg<std::int32_t>(args, 0));
            },
            .methods = {{"twice",
                         [](JavaObject& self, const JavaArgs&) -> JavaValue {
                             return self.CallAs<std::int32_t>("add", {0}) * 2;
                         }}},
        });
    }
    ~JavaTest() override {
        for (const char* name : {kBridge, kOffset, kCounter}) Java::Unregister(name);
    }

    JavaRef listener_;
};

TEST_F(JavaTest, CallsStaticMethodsAndReadsStaticFields) {
    EXPECT_TRUE(Java::HasClass(kBridge));
    EXPECT_EQ(Java::CallStaticAs<std::string>(kBridge, "getDeviceLanguage"), "en-GB");
    EXPECT_EQ(Java::CallStaticAs<std::string>(kBridge, "getValue", {"key", "fallback"}), "key=fallback");
    EXPECT_EQ(Java::CallStaticAs<std::optional<std::string>>(kBridge, "nothing"), std::nullopt);
    EXPECT_EQ(Java::CallStaticAs<std::int64_t>(kBridge, "sum", {std::int64_t{1} << 40, 2}),
              (std::int64_t{1} << 40) + 2);
    const JavaRef activity = JavaAs<JavaRef>(Java::GetStatic(kBridge, "currentActivity"));
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity->ClassName(), "android.app.Activity");
}

TEST_F(JavaTest, MissingPiecesThrowAsJavaWould) {
    EXPECT_FALSE(Java::HasClass("com.example.NotInstalled"));
    EXPECT_THROW(Java::CallStatic("com.example.NotInstalled", "init"), JavaError);
    EXPECT_THROW(Java::GetStatic("com.example.NotInstalled", "currentActivity"), JavaError);
    EXPECT_THROW(Java::New("com.example.NotInstalled"), JavaError);
    EXPECT_THROW(Java::CallStatic(kBridge, "noSuchMethod"), JavaError);
    EXPECT_THROW(Java::GetStatic(kBridge, "noSuchField"), JavaError);
    EXPECT_THROW(Java::CallStatic(kBridge, "getValue", {"only one"}), JavaError);
    EXPECT_THROW(Java::CallStatic(kBridge, "getValue", {1, 2}), JavaError);
    EXPECT_THROW(Java::CallStaticAs<bool>(kBridge, "getDeviceLanguage"), JavaError);
    EXPECT_THROW(Java::CallStaticAs<std::string>(kBridge, "nothing"), JavaError);  // null is not a text
    try {
        Java::CallStatic("com.example.NotInstalled", "init");
    } catch (const JavaError& error) {
        EXPECT_NE(std::string(error.what()).find("com.example.NotInstalled"), std::string::npos);
    }
}

TEST_F(JavaTest, MakesObjectsWithFieldsAndMethods) {
    const JavaRef offset = Java::New(kOffset);
    offset->SetField("x", 12);
    EXPECT_EQ(JavaAs<std::int32_t>(offset->GetField("x")), 12);
    EXPECT_EQ(JavaAs<std::int32_t>(offset->GetField("y")), 0);
    EXPECT_THROW(offset->GetField("z"), JavaError);
    EXPECT_THROW(offset->Call("toString"), JavaError);
    EXPECT_THROW(Java::New(kOffset, {1}), JavaError);  // no constructor takes arguments

    const JavaRef counter = Java::New(kCounter, {5});
    EXPECT_EQ(counter->CallAs<std::int32_t>("add", {3}), 8);
    EXPECT_EQ(counter->CallAs<std::int32_t>("twice"), 16);  // a registered method calling the override
    EXPECT_THROW(Java::New(kCounter), JavaError);
}

TEST_F(JavaTest, ProxiesAreCalledBackFromThePluginsThread) {
    std::string received;
    std::thread::id handler_thread;
    auto proxy = std::make_shared<JavaProxy>("com.example.tools.IToolsListener",
                                             [&](std::string_view method, const JavaArgs& args) -> JavaValue {
                                                 handler_thread = std::this_thread::get_id();
                                                 received = std::string(method) + ":" + JavaArg<std::string>(args, 0);
                                                 return true;
                                             });
    Java::CallStatic(kBridge, "setListener", {proxy});
    ASSERT_EQ(listener_, proxy);
    EXPECT_EQ(listener_->ClassName(), "com.example.tools.IToolsListener");

    JavaValue answer;
    std::thread plugin([&] { answer = listener_->Call("sendToEngine", {R"({"key":"k","value":"v"})"}); });
    const std::thread::id plugin_id = plugin.get_id();
    plugin.join();
    EXPECT_EQ(received, R"(sendToEngine:{"key":"k","value":"v"})");
    EXPECT_EQ(handler_thread, plugin_id);
    EXPECT_TRUE(JavaAs<bool>(answer));
}

TEST_F(JavaTest, RegisteringAgainReplacesTheClass) {
    Java::Register({.name = kBridge,
                    .static_methods = {{"getDeviceLanguage", [](const JavaArgs&) -> JavaValue { return "fr"; }}}});
    EXPECT_EQ(Java::CallStaticAs<std::string>(kBridge, "getDeviceLanguage"), "fr");
    EXPECT_THROW(Java::GetStatic(kBridge, "currentActivity"), JavaError);
}

}  // namespace
