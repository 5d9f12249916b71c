#include "platform/core/ObjectEnds.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace zelto {
namespace {

/// What one reading from the brace at `at` finds, character by character, as if nothing came before it.
struct Reading {
    std::size_t end = ObjectEnds::kNone;
    bool isTooDeep = false;
    bool isOpenByOne = false;
};

Reading ReadFrom(std::string_view text, std::size_t at) {
    Reading reading;
    int depth = 0;
    bool isInText = false, isEscaped = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (isEscaped) {
            isEscaped = false;
        } else if (isInText) {
            isEscaped = c == '\\';
            isInText = c != '"';
        } else if (c == '"') {
            isInText = true;
        } else if (c == '{' || c == '[') {
            if (++depth > Json::kMaxDepth) reading.isTooDeep = true;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            reading.end = at + 1;
            return reading;
        }
    }
    reading.isOpenByOne = depth == 1 && !isInText && !isEscaped;
    return reading;
}

/// Damage that reads as text from some braces and as structure from others, in short units that repeat.
const std::vector<std::string> kUnits = {
    R"({"\"{)", R"({"\"})", R"("{\")", R"({\"{)", R"([{"\"{)", R"({"{\\"})", R"({{"\")", R"(\"{"{)",
    "{",        "}",        "\"",      "\\",      "[",         "]",          " ",
};

TEST(ObjectEndsTest, EachObjectEndsWhereAReadingFromItsBraceAloneEnds) {
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        // Some nest deeper than the reader takes, in runs of braces between which readings come together and part.
        const bool isDeep = round % 10 == 1;
        const std::size_t length = isDeep ? 3000 : std::uniform_int_distribution<std::size_t>(1, 400)(random);
        std::string text;
        // A few units, each repeated in runs, so that the readings from many braces come together and part again.
        std::uniform_int_distribution<std::size_t> unit(0, kUnits.size() - 1), run(1, round % 2 ? 200 : 3);
        std::uniform_int_distribution<std::size_t> braces(100, 300), oneIn(0, 3);
        while (text.size() < length) {
            if (isDeep && oneIn(random) == 0) {
                text.append(braces(random), oneIn(random) < 2 ? '{' : '}');
                continue;
            }
            const std::string& each = kUnits[unit(random)];
            for (std::size_t times = run(random); times > 0 && text.size() < length; --times) text += each;
        }
        SCOPED_TRACE(text);

        const ObjectEnds objects(text);
        std::size_t number = 0;
        for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1), ++number) {
            const Reading reading = ReadFrom(text, at);
            ASSERT_LT(number, objects.Count());
            ASSERT_EQ(objects.End(number), reading.end) << "the brace at " << at;
            ASSERT_EQ(objects.IsTooDeep(number), reading.isTooDeep) << "the brace at " << at;
            ASSERT_EQ(objects.IsOpenByOne(number), reading.isOpenByOne) << "the brace at " << at;
        }
        ASSERT_EQ(number, objects.Count());
    }
}

}  // namespace
}  // namespace zelto
