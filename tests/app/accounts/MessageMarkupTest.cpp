/*
 * Checks how a message body becomes blocks of text and pictures, what a label then shows of the
 * text, and how backslash escapes are read. The expected text is label markup, so Link has to
 * build the same string that the parser writes, down to the colour that Parse passes in. Shown
 * runs both steps in turn, from the body to the styled runs.
 */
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
    // Among the cases: an empty text falls back to the address, and the first of two href
    // attributes wins. An a tag takes its picture from img but an image tag from href, so an image
    // with img alone leaves nothing and the text around it joins to "ab". An image with an empty
    // href gives no picture yet still splits the text.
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

/// What the label shows of a body of one paragraph.
Markup Shown(std::string_view body) {
    // at(0) throws for a body without blocks, so the body has to yield at least one.
    return Markup::Parse(Parse(body).at(0).text);
}

TEST(MessageMarkupTest, ASenderWritesTheLabelsStylesAndNoOtherTag) {
    const Markup styled = Shown("Hi <b>there</b>, <i>a</i><color=#FF0000>b</color><size=150%>c</size>!");
    EXPECT_EQ(styled.text, "Hi there, abc!");
    // find gives the first place of a letter, so the letters asked for must occur once in "Hi
    // there, abc!".
    const auto at = [&](char letter) { return *styled.RunAt(styled.text.find(letter)); };
    EXPECT_TRUE(at('t').bold);
    EXPECT_FALSE(at('H').bold);
    EXPECT_TRUE(at('a').italic);
    EXPECT_EQ(at('b').color, Color::Hex(0xFF0000));
    EXPECT_EQ(at('c').scale, 1.5f);
    EXPECT_EQ(at('!').scale, 1);

    // Unknown tags, known ones with bad values and a link tag written by hand must all come out as
    // plain text, letter for letter.
    const std::string hostile =
        "<script>alert(1)</script> <link=\"x\">1 < 2</link> <icon=star> <u>u</u> <color=zz>z <a\n> <";
    const Markup shown = Shown(hostile + R"(<a href="h<b" text="<i">)");
    EXPECT_EQ(shown.text, hostile + "<i");
    for (const Markup::Run& run : shown.runs) {
        EXPECT_FALSE(run.icon || run.italic) << shown.text.substr(run.begin);
        // Runs from this offset on belong to the real link. Its label "<i" stays text instead of
        // starting italics, and the "<" in its address becomes %3C.
        if (run.begin >= hostile.size()) {
            EXPECT_EQ(run.link, "h%3Cb");
        } else {
            EXPECT_FALSE(run.bold || run.color || run.link || run.scale != 1) << shown.text.substr(run.begin);
        }
    }
}

TEST(MessageMarkupTest, EscapesAreReadUnlessOneIsBad) {
    // Octal 101 is 65, "A", and control-J is 10, a newline. Two surrogates make one character,
    // while a lone one becomes U+FFFD. A single bad escape, such as \U or \x with one digit,
    // leaves the whole text as it was, even the valid \n before it.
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
