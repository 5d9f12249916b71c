#include <gtest/gtest.h>

#include "app/accounts/messages/MessageMarkup.h"
#include "platform/text/Markup.h"

namespace zelto {
namespace {

using Blocks = std::vector<MessageMarkup::Block>;

Blocks Parse(std::string_view body) {
    return MessageMarkup::Parse(body, Color::Hex(0x2FE0A2));
}

std::string Link(const std::string& address, const std::string& label) {
    return "<link=\"" + address + "\"/><color=#2FE0A2><b>" + label + "</b></color></link>";
}

TEST(MessageMarkupTest, ABodyIsSplitAtItsPictures) {
    const std::pair<const char*, Blocks> cases[] = {
        {"", {}},
        {R"(Hi <a href="h" text="Store"> bye)", {{.text = "Hi " + Link("h", "Store") + " bye"}}},
        {R"(<a text="" href=/"h/" href="second">)", {{.text = Link("h", "h")}}},
        {R"(a<image href="p">b)", {{.text = "a"}, {.pictureUrl = "p"}, {.text = "b"}}},
        {R"(<a img="p" href="h"><a img="q">)", {{.pictureUrl = "p", .link = "h"}, {.pictureUrl = "q"}}},
        {R"(a<a text="t"><image img="p"><a href="open>b)", {{.text = "ab"}}},
        {R"(a<image href="">b)", {{.text = "a"}, {.text = "b"}}},
    };
    for (const auto& [body, blocks] : cases) EXPECT_TRUE(Parse(body) == blocks) << body;
}

TEST(MessageMarkupTest, ASenderCannotWriteMarkup) {
    const std::string hostile = "<size=900%><link=\"x\">1 < 2</link> <a\n> <";
    const Markup shown = Markup::Parse(Parse(hostile + R"(<a href="h<b" text="<i">)").at(0).text);
    EXPECT_EQ(shown.text, hostile + "<i");
    for (const Markup::Run& run : shown.runs) {
        EXPECT_EQ(run.scale, 1);
        EXPECT_FALSE(run.italic);
        EXPECT_EQ(run.link.value_or(""), run.begin < hostile.size() ? "" : "h%3Cb");
    }
}

TEST(MessageMarkupTest, EscapesAreReadUnlessOneIsBad) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(\"a\"\/\\\n\t)", "\"a\"/\\\n\t"},
        {R"(\x41\u00E9\101\cJ)", "AéA\n"},
        {R"(\ud83d\ude00 \ud83d)", "😀 \uFFFD"},
        {R"(\n C:\Users)", R"(\n C:\Users)"},
        {R"(\x4)", R"(\x4)"},
        {"end\\", "end\\"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(MessageMarkup::Unescape(text), plain);
}

}  // namespace
}  // namespace zelto
