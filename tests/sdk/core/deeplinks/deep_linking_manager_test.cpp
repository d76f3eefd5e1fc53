/*
 * Sends links to a DeepLinkingManager and checks which ones reach a controller, with what
 * arguments, and what is logged otherwise. A link must agree with the configuration in scheme,
 * authority and route, and a controller must be registered for it; its query pairs then become
 * typed arguments for the route's handler. LevelLinks keeps each call it receives, and the fixture
 * collects the debug lines. The query parser and the value conversion are also tested directly,
 * through static calls.
 */
#include "sdk/core/deeplinks/deep_linking_manager.h"

#include "engine/core/object.h"
#include "sdk/core/services/sdk_debug.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using namespace Kestrune::DeepLinks;

// Records what its one route received.
class LevelLinks : public Component, public IDeepLinkController {
public:
    // Optional so that a test can clear it and get a controller that registration has to refuse.
    std::optional<DLControllerAttribute> marker = DLControllerAttribute{.scheme = "appdl", .authority = "mylink"};
    std::vector<std::vector<DLArgument>> calls;

    std::string ClassName() const override { return "LevelLinks"; }
    std::optional<DLControllerAttribute> ControllerAttribute() const override { return marker; }
    // Arguments arrive in the order the parameters are declared here, so the tests read level at
    // index 0 and tags at index 1.
    std::vector<DLRoute> Routes() override {
        return {{.method_name = "Open",
                 .route_attribute = {"/Route/"},
                 .parameters = {{.name = "level", .type = DLType::Int},
                                {.name = "tags", .type = DLType::Text, .is_array = true}},
                 .handler = [this](const std::vector<DLArgument>& arguments) { calls.push_back(arguments); }}};
    }
};

// Builds a configuration with a single enabled android link, so whether a link gets through
// depends on these three parts alone.
std::shared_ptr<DeepLinkConfigObject> Config(std::string scheme, std::string authority, std::string route) {
    auto config = std::make_shared<DeepLinkConfigObject>();
    config->platform_deep_link_data.push_back(
        {.enabled = true,
         .platform = "android",
         .deep_links = {std::make_shared<DeepLinkData>(DeepLinkData{.enabled = true,
                                                                    .scheme = std::move(scheme),
                                                                    .authority = std::move(authority),
                                                                    .route = std::move(route)})}});
    return config;
}

class DeepLinkingTest : public SdkTest {
protected:
    DeepLinkingTest() {
        Kestrune::SDKDebug::Slots::log = [this](Kestrune::SDKDebug::ServiceName, const std::string& line) {
            debug_lines.push_back(line);
        };
    }
    // The log slot is static and its lambda writes into this fixture, so it is emptied before
    // debug_lines is destroyed. A launch link left in absoluteURL would be dispatched by the next
    // test's router when it starts.
    ~DeepLinkingTest() override {
        Kestrune::SDKDebug::Slots::log = nullptr;
        PlatformLinks::absoluteURL.clear();
    }

    // Returns a router that has already started, with its listed controller registered and a
    // launch link, if one was set, dispatched. Null builds a router without settings. Each call
    // replaces controller, which then refers to the newest router's component.
    DeepLinkingManager& MakeRouter(std::shared_ptr<const DeepLinkConfigObject> config) {
        // Built inactive, as a scene is built whole: the router reads its fields when it is created.
        Object& object = NewObject("Router");
        object.SetActive(false);
        controller = &object.Add<LevelLinks>();
        DeepLinkingManager& router = object.Add<DeepLinkingManager>();
        router.deep_link_config = std::move(config);
        router.controllers.push_back(controller.get());
        object.SetActive(true);
        RunFrames();
        return router;
    }

    Ref<LevelLinks> controller;
    std::vector<std::string> debug_lines;
};

TEST_F(DeepLinkingTest, SchemeAndAuthorityCompareLowerCasedAndSlashesAroundTheRouteDoNotCount) {
    struct Case {
        const char* configured_route;
        bool reached;
    };
    // APPDL in the configuration and MyLink in the link still match, since case is ignored in
    // those two parts. In the route it counts: Route is reached and route is not, although the
    // slashes around it are dropped.
    for (const Case c : {Case{"Route", true}, Case{"route", false}}) {
        DeepLinkingManager& router = MakeRouter(Config("APPDL", "mylink", c.configured_route));
        router.OnDeepLinkActivated("appdl://MyLink/Route/?level=3");
        EXPECT_EQ(controller->calls.size(), c.reached ? 1u : 0u) << c.configured_route;
        // Router and controller sit on one object, so both go before the next pass builds a new
        // pair.
        DestroyNow(Ref<Object>(&router.object()));
    }
}

TEST_F(DeepLinkingTest, ParametersConvertByNameAndTypeAndFailuresAreLoggedWithTheParameter) {
    DeepLinkingManager& router = MakeRouter(Config("appdl", "mylink", "Route"));
    // The list splits at each semicolon and keeps empty pieces: a;b;;c gives a, b, an empty text
    // and c.
    router.OnDeepLinkActivated("appdl://mylink/Route?level=3&tags=a;b;;c");
    router.OnDeepLinkActivated("appdl://mylink/Route?level=x&tags=a%3Bb");
    ASSERT_EQ(controller->calls.size(), 2u);

    const auto& first = controller->calls[0];
    EXPECT_EQ(std::get<int>(first[0].value), 3);
    ASSERT_TRUE(first[1].items);
    const std::vector<DLScalar> expected{std::string("a"), std::string("b"), std::string(""), std::string("c")};
    EXPECT_EQ(*first[1].items, expected);

    const auto& second = controller->calls[1];
    // A value that does not convert does not stop the call: x is no number, so level arrives empty
    // while tags is still filled.
    EXPECT_TRUE(second[0].empty());
    EXPECT_EQ(second[1].items->size(), 2u);  // an escaped ";" splits as well
    ASSERT_FALSE(debug_lines.empty());
    EXPECT_NE(debug_lines.back().find("Provided parameter level cannot be converted to Int32"), std::string::npos);
}

TEST_F(DeepLinkingTest, QueryPairsAreReadFromThePathAndTheQuery) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* link;
        Pairs pairs;
    };
    // Pairs may follow & in the path as well as ? in the query, and those from the path come
    // first. A key without a value is dropped, and k=v=w splits at its first = only. A key may
    // contain a dot but not start with one, though it may start with an underscore. The part after
    // # is not read.
    for (const Case& c : {Case{"appdl://a/r&level=5?x.y=1", {{"level", "5"}, {"x.y", "1"}}},
                          Case{"appdl://a/r?empty=&k=v=w", {{"k", "v=w"}}},
                          Case{"appdl://a/r?.bad=1&_ok=2#frag=3", {{"_ok", "2"}}}, Case{"appdl://a/r", {}}}) {
        EXPECT_EQ(UriExtensions::ParseQueryString(*engine::Url::Parse(c.link)), c.pairs) << c.link;
    }
}

TEST_F(DeepLinkingTest, LinksThatAreNotEnabledOrHaveAKeyTwiceOrAreNotLinksAreDropped) {
    DeepLinkingManager& router = MakeRouter(Config("appdl", "mylink", "Route"));
    router.OnDeepLinkActivated("appdl://mylink/Other?level=1");
    router.OnDeepLinkActivated("other://mylink/Route?level=1");
    // Each expected error is declared before the call that logs it. The two links above match no
    // configured entry and are dropped with no error declared.
    log.ExpectError("twice");
    router.OnDeepLinkActivated("appdl://mylink/Route?level=1&level=2");
    log.ExpectError("is not an absolute link");
    router.OnDeepLinkActivated("no link at all");
    EXPECT_TRUE(controller->calls.empty());
}

TEST_F(DeepLinkingTest, WithoutSettingsEveryLinkIsIgnored) {
    // The controller is still listed on this router, so what stops the link is the lack of
    // settings, not of a receiver.
    DeepLinkingManager& router = MakeRouter(nullptr);
    router.OnDeepLinkActivated("appdl://mylink/Route?level=1");
    EXPECT_TRUE(controller->calls.empty());
}

TEST_F(DeepLinkingTest, RegistrationRefusesTwinsNullsAndControllersWithoutAMarker) {
    DeepLinkingManager& router = MakeRouter(Config("appdl", "mylink", "Route"));
    // MakeRouter has already had this controller registered from the list, so this is the twin.
    router.RegisterController(controller.get());
    router.RegisterController({});
    Object& other = NewObject("Unmarked");
    LevelLinks& unmarked = other.Add<LevelLinks>();
    // Has to be cleared before the call below, because registration reads the marker.
    unmarked.marker.reset();
    router.RegisterController(&unmarked);
    // ElementsAre wants exactly these lines in this order, so it also shows that registering the
    // listed controller logged nothing.
    EXPECT_THAT(debug_lines, testing::ElementsAre(
                                 "[DeepLinking] Warning! Deep link controller of type 'LevelLinks' already registered",
                                 "[DeepLinking] Error! Cannot register a null controller",
                                 "[DeepLinking] Error! Cannot register controller. Class 'LevelLinks' is missing "
                                 "DLControllerAttribute"));
    // Still one route for this scheme and authority: the refused twin did not add its route again.
    EXPECT_EQ(router.controller_routes.at({"appdl", "mylink"}).size(), 1u);
}

TEST_F(DeepLinkingTest, TheLaunchLinkIsDispatchedAtStartAfterTheListedControllers) {
    // Must be set before MakeRouter, because the router takes it up while starting. That the call
    // arrives shows the listed controller was registered by then.
    PlatformLinks::absoluteURL = "appdl://mylink/Route?level=9";
    MakeRouter(Config("appdl", "mylink", "Route"));
    ASSERT_EQ(controller->calls.size(), 1u);
    EXPECT_EQ(std::get<int>(controller->calls[0][0].value), 9);
    // Links that come in later arrive through this event, so the count going from 1 to 2 shows
    // that the router listens to it.
    PlatformLinks::deepLinkActivated.Invoke("appdl://mylink/Route?level=10");
    EXPECT_EQ(controller->calls.size(), 2u);
}

TEST_F(DeepLinkingTest, ValuesConvertToEachType) {
    struct Case {
        const char* text;
        DLParameter parameter;
        DLScalar expected;
    };
    // 9000000000 lies above 2147483647, the largest 32-bit int, so it needs Long. An enum value
    // gives its index in enum_names, Green being 1, and may also be written as a number. In text
    // %20 becomes a space, but a plus sign stays.
    const std::vector<Case> cases{
        {"true", {.type = DLType::Bool}, true},
        {"False", {.type = DLType::Bool}, false},
        {"x", {.type = DLType::Char}, 'x'},
        {"-12", {.type = DLType::Int}, -12},
        {"9000000000", {.type = DLType::Long}, std::int64_t{9000000000}},
        {"2.5", {.type = DLType::Double}, 2.5},
        {"Green", {.type = DLType::Enum, .enum_names = {"Red", "Green"}}, 1},
        {"0", {.type = DLType::Enum, .enum_names = {"Red", "Green"}}, 0},
        {"a%20b+c", {.type = DLType::Text}, std::string("a b+c")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeepLinkingManager::ConvertParameter(c.text, c.parameter).value, c.expected) << c.text;
    }
    // A number too large for int, a fraction, an empty text and a word must all fail with
    // invalid_argument. The out_of_range that std::stoi throws for the first would not pass, as it
    // is not derived from it.
    for (const char* bad : {"9000000000", "1.5", "", "green"}) {
        EXPECT_THROW(DeepLinkingManager::ConvertParameter(bad, {.type = DLType::Int}), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace tests
