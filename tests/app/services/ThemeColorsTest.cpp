/*
 * Checks how the mission config is turned into a normal and a dark colour per mission, and what
 * stands in when an entry is incomplete, unreadable or absent. The colours depend on two inputs,
 * the current mission and the config, and a change to either tells subscribers to update.
 */
#include "app/services/theme/ThemeColorController.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000), kGrey{0.5f, 0.5f, 0.5f, 1};

using ThemeColorsTest = RuntimeTest;

TEST_F(ThemeColorsTest, ReadsEachMissionsPairAndTheFirstOfARepeatedNumber) {
    ThemeColorController& theme = ThemeColorController::I();
    int updates = 0;
    theme.onColorsUpdate.Subscribe(&theme, [&] { ++updates; });
    UserData::I().SetCurrentMission(1);
    EXPECT_EQ(theme.GetColor(ThemeType::Usually), Color::White());

    // Covers the accepted spellings: long and short hex, with or without alpha, and a colour name.
    // "#0008" doubles its digits, giving alpha 0x88. A third colour is ignored.
    GamesparksConfigUpdater::I().SetMissionConfigJson(R"({"missions": [
        {"missionNumber": 1, "missionHex": ["#FF0000", "#00000080", "#FFFFFF"]},
        {"missionNumber": 1, "missionHex": ["#00FF00", "#00FF00"]},
        {"missionNumber": 2, "missionHex": ["Red"]},
        {"missionNumber": 3, "missionHex": ["#f00", "#0008"]},
        {"missionNumber": 4, "missionHex": ["#12345", "#12345G"]}]})");
    EXPECT_EQ(updates, 2);

    // The fallbacks differ: a missing second colour is clear, an unreadable one is grey, and a
    // mission without an entry is white in both.
    const std::tuple<int, Color, Color> pairs[] = {{1, kRed, Color::Hex(0, 0x80 / 255.0f)},
                                                   {2, kRed, Color::Clear()},
                                                   {3, kRed, Color::Hex(0, 0x88 / 255.0f)},
                                                   {4, kGrey, kGrey},
                                                   {5, Color::White(), Color::White()}};
    for (const auto& [mission, usually, dark] : pairs) {
        EXPECT_EQ(theme.GetColor(ThemeType::Usually, mission), usually) << mission;
        EXPECT_EQ(theme.GetColor(ThemeType::Dark, mission), dark) << mission;
    }
    // Without a number the current mission is used, here 1, which was white until the config
    // arrived.
    EXPECT_EQ(theme.GetColor(ThemeType::Usually), kRed);
}

}  // namespace
}  // namespace zelto
