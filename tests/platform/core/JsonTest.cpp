/*
 * Checks Json as text and as a tree: what is written must parse again, and reading a value that is
 * absent or of another kind gives a fallback instead of an error. Values are handles into a shared
 * tree, so an edit through a child shows in its root, and only Clone separates them.
 */
#include "platform/core/Json.h"

#include <gtest/gtest.h>

#include <limits>

namespace zelto {
namespace {

TEST(Json, WritesMembersInTheirOrderAndNumbersPlainly) {
    Json json = Json::Object({{"z", 1}, {"whole", 2.0f}, {"tenth", 0.1f}, {"list", Json::Array({true, nullptr, "x"})}});
    // Setting z again keeps its first place. Its value, 2^53 + 1, does not fit a double exactly,
    // so whole numbers must be kept as integers. NaN has no JSON form and becomes null.
    json.Set("z", std::int64_t{9007199254740993}).Set("nan", std::nan(""));

    EXPECT_EQ(json.Dump(), R"({"z":9007199254740993,"whole":2,"tenth":0.1,"list":[true,null,"x"],"nan":null})");
    EXPECT_EQ(Json::Parse(json.DumpPretty()).Dump(), json.Dump());
}

TEST(Json, WritesAnyTextSoThatItParsesAgain) {
    // The lone byte FF is not valid UTF-8 and is replaced by U+FFFD.
    EXPECT_EQ(Json("\"\\\n\x01é\xFF").Dump(), "\"\\\"\\\\\\n\\u0001é\uFFFD\"");
}

TEST(Json, TellsMissingNullAndEmptyApartButReadsAllAsNothing) {
    const Json json = Json::Parse(R"({"null": null, "object": {}})");

    EXPECT_TRUE(json["absent"].IsMissing() && !json.Has("absent"));
    EXPECT_TRUE(json["null"].IsNull() && json.Has("null"));
    EXPECT_TRUE(json["object"].IsObject());
    for (const Json& nothing : {json["absent"], json["null"], json["absent"][3]["deeper"]}) {
        EXPECT_EQ(nothing.AsString(), "");
        EXPECT_EQ(nothing.AsInt(), 0);
        EXPECT_EQ(nothing.AsLong(7), 7);
        EXPECT_FALSE(nothing.AsBool());
        EXPECT_TRUE(nothing.Items().empty());
    }
}

TEST(Json, ConvertsBetweenKinds) {
    const Json list = Json::Parse(R"([-2.9, "12", 1e30, 18446744073709551615, "True", {"a": [1]}])");

    EXPECT_EQ(list[0].AsInt(), -2);
    EXPECT_EQ(list[0].AsString(), "-2.9");
    EXPECT_EQ(list[1].AsFloat(), 12);
    // Numbers beyond the range stop at its end, while -2.9 above is cut towards zero.
    EXPECT_EQ(list[2].AsInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(list[3].AsLong(), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(list[4].AsBool());
    EXPECT_EQ(list[5].AsString(), R"({"a":[1]})");
}

TEST(Json, ChildrenOutliveTheirRootAndEditItWhileClonesDoNot) {
    Json root = Json::Parse(R"({"user": {"coins": 1}})");
    Json user = root["user"];
    const Json clone = root.Clone();

    user.Set("coins", 2);
    EXPECT_EQ(root["user"]["coins"].AsInt(), 2);
    EXPECT_EQ(clone["user"]["coins"].AsInt(), 1);
    EXPECT_NE(clone, root);

    // Only this handle lets go of the tree; `user` keeps its object alive.
    root = Json();
    EXPECT_EQ(user, Json::Object({{"coins", 2.0}}));
}

TEST(Json, UnparsableOrHostileTextIsAnEmptyObject) {
    // Half a million levels would exhaust the stack of a parser that recursed without a limit.
    const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("{} x"), deep}) {
        EXPECT_EQ(Json::Parse(text).Dump(), "{}");
        EXPECT_FALSE(Json::TryParse(text));
    }
}

TEST(Json, TheLastValueOfARepeatedKeyWinsInObjectsOfAnySize) {
    for (const std::size_t size : {2, 50}) {
        std::string text = "{";
        for (std::size_t index = 0; index < size; ++index) text += "\"k" + std::to_string(index) + "\":0,";
        const Json json = Json::Parse(text + "\"k0\":1}");

        EXPECT_EQ(json.Size(), size);
        // The repeated k0 keeps its first place but takes the last value, so the size does not
        // grow.
        EXPECT_EQ(json.Members().front(), Json::Member("k0", 1));
    }
}

}  // namespace
}  // namespace zelto
