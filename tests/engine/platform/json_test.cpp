#include "engine/platform/json.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/json_record.h"

namespace {

using namespace engine;

TEST(JsonTest, TextRoundTrips) {
    // Each text is written back exactly as given.
    for (const char* text : {
             R"(null)",
             R"([true,false,0,-7,9223372036854775807,-9223372036854775808])",
             R"({"b":1,"a":2,"c":{"z":[],"y":{}}})",  // member order is kept
             R"("tab\tquote\"backslash\\newline\nbell\u0007")",
             R"("héllo 🐸 ✓")",
             R"([0.1,1.5,-2.25e-08,1e+300,1.0])",
             R"({"":""})",
         }) {
        const auto json = Json::Parse(text);
        ASSERT_TRUE(json) << text;
        EXPECT_EQ(json->Dump(), text);
    }
}

TEST(JsonTest, ParsesEscapesAndKinds) {
    const Json json = *Json::Parse(R"({"s":"\u00e9\ud83d\udc38\/","i":42,"d":0.5,"big":18446744073709551615})");
    EXPECT_EQ(json["s"].AsString(), "é🐸/");
    EXPECT_EQ(json["i"].type(), Json::Type::Integer);
    EXPECT_EQ(json["d"].type(), Json::Type::Double);
    EXPECT_EQ(json["big"].type(), Json::Type::Double);  // beyond 64-bit signed
    EXPECT_TRUE(json["missing"].IsNull());
    EXPECT_EQ(json["i"].AsInt(), 42);
    EXPECT_EQ(json["d"].AsInt(-1), -1);  // not integral
    EXPECT_EQ(json["s"].AsInt(-1), -1);
}

TEST(JsonTest, WritesFloatsShortestAndKeepsTheirKind) {
    const struct {
        Json value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {1.f / 3, "0.33333334"},
        {0.1, "0.1"},
        {1.f / 3.0, "0.3333333333333333"},
        {100.f, "100.0"},
        {1e-7f, "1e-07"},
        {3, "3"},
        {-0.f, "-0.0"},
        {1e30f, "1e+30"},
        {std::nanf(""), "null"},
        {16777217.0, "16777217.0"},
        {18446744073709551615ull, "1.8446744073709552e+19"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.Dump(), c.text);
    EXPECT_EQ(Json(0.1f).type(), Json::Type::Float);
    EXPECT_EQ(Json::Parse(Json(0.1f).Dump())->AsFloat(), 0.1f);
    EXPECT_EQ(Json(0.1f), *Json::Parse("0.1"));  // a float equals the number it writes as
}

TEST(JsonTest, ReportsMalformedTextWithoutThrowing) {
    for (const char* bad : {"", "{", "[1,]", "{'a':1}", "tru", "\"unterminated", "1 2", "\"\xff\"", "[1e999]", "NaN"}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(JsonTest, RefusesDeepNestingFromOutside) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::Parse(nested(500)));
    EXPECT_TRUE(Json::Parse(R"(["[[[[[[", "{{{{"])"));  // brackets inside strings do not count
    std::string error;
    EXPECT_FALSE(Json::Parse(nested(200000), &error));
    EXPECT_NE(error.find("deeper"), std::string::npos);
}

TEST(JsonTest, WritesMalformedUtf8AsReplacement) {
    EXPECT_EQ(Json("a\xff"
                   "b")
                  .Dump(),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

TEST(JsonTest, BuildsAndEdits) {
    Json json;
    json["name"] = "Pip";
    json["age"] = 4;
    json["tags"].Append("small");
    json["tags"].Append(true);
    json.Set("age", 5);
    EXPECT_EQ(json.Dump(), R"({"name":"Pip","age":5,"tags":["small",true]})");
    EXPECT_EQ(json.Dump(2), "{\n  \"name\": \"Pip\",\n  \"age\": 5,\n  \"tags\": [\n    \"small\",\n    true\n  ]\n}");
    EXPECT_TRUE(json.Remove("name"));
    EXPECT_FALSE(json.Remove("name"));
    EXPECT_EQ(json.size(), 2u);
    EXPECT_TRUE(std::as_const(json)["tags"][5].IsNull());
}

enum class Mood { Happy, Sleepy, Hungry };
BOOST_DESCRIBE_ENUM(Mood, Happy, Sleepy, Hungry)

struct Toy {
    std::string name;
    float squeak = 0.5f;
    bool operator==(const Toy&) const = default;
};
BOOST_DESCRIBE_STRUCT(Toy, (), (name, squeak))

struct Pet {
    std::string name = "unnamed";
    int age = 1;
    double weight = 2.5;
    bool fluffy = true;
    Mood mood = Mood::Happy;
    std::vector<Toy> toys;
    std::optional<int> chip;
    std::vector<std::vector<int>> grid;
    bool operator==(const Pet&) const = default;
};
BOOST_DESCRIBE_STRUCT(Pet, (), (name, age, weight, fluffy, mood, toys, chip, grid))

TEST(JsonRecordTest, WritesFieldsInDeclarationOrder) {
    Pet pet{.name = "Rex", .age = 3, .mood = Mood::Hungry, .toys = {{"ball", 0.1f}}, .grid = {{1, 2}, {}}};
    EXPECT_EQ(ToJsonText(pet),
              R"({"name":"Rex","age":3,"weight":2.5,"fluffy":true,"mood":2,"toys":[{"name":"ball","squeak":0.1}],)"
              R"("chip":null,"grid":[[1,2],[]]})");
    pet.chip = 77;
    EXPECT_EQ(FromJsonText<Pet>(ToJsonText(pet)), pet);
    EXPECT_EQ(ToJson(std::string_view("text")), Json("text"));
}

TEST(JsonRecordTest, ReadingKeepsDefaultsAndSkipsWrongTypes) {
    const auto pet = FromJsonText<Pet>(
        R"({"age":"old","weight":4,"fluffy":1,"mood":1,"extra":true,"toys":[{"name":"rope"},7,{"squeak":"x"}],)"
        R"("chip":12})");
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->name, "unnamed");
    EXPECT_EQ(pet->age, 1);       // a string is not an int
    EXPECT_EQ(pet->weight, 4.0);  // an integer reads as a double
    EXPECT_TRUE(pet->fluffy);     // a number is not a bool
    EXPECT_EQ(pet->mood, Mood::Sleepy);
    ASSERT_EQ(pet->toys.size(), 2u);  // the 7 is skipped
    EXPECT_EQ(pet->toys[0], (Toy{"rope", 0.5f}));
    EXPECT_EQ(pet->toys[1], (Toy{"", 0.5f}));
    EXPECT_EQ(pet->chip, 12);

    EXPECT_FALSE(FromJsonText<Pet>("[1,2]"));
    EXPECT_FALSE(FromJsonText<Pet>("{"));
    int small = 5;
    EXPECT_FALSE(FromJson(Json(1ll << 40), small));  // out of range
    EXPECT_EQ(small, 5);
}

// A record too long for one description, split into described bases.
struct PetTag {
    int number = 0;
};
BOOST_DESCRIBE_STRUCT(PetTag, (), (number))
struct TaggedToy : Toy, PetTag {
    bool lost = false;
};
BOOST_DESCRIBE_STRUCT(TaggedToy, (Toy, PetTag), (lost))

TEST(JsonRecordTest, FieldsOfDescribedBasesComeFirst) {
    TaggedToy toy;
    toy.name = "bone";
    toy.number = 4;
    toy.lost = true;
    EXPECT_EQ(ToJsonText(toy), R"({"name":"bone","squeak":0.5,"number":4,"lost":true})");
    const auto back = FromJsonText<TaggedToy>(R"({"number":9,"name":"stick"})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->number, 9);
    EXPECT_EQ(back->name, "stick");
    EXPECT_FALSE(back->lost);
}

}  // namespace
