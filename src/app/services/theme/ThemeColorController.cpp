/*
 * Caches a pair of colours per mission and announces when the cache has been rebuilt. Changes of
 * the mission data or of the current mission both lead to a full rebuild, after which the
 * followers ask for their colour again.
 */
#include "app/services/theme/ThemeColorController.h"

#include "platform/core/ColorText.h"
#include "server/UserData.h"
#include "server/backend/GamesparksConfigUpdater.h"

namespace zelto {
namespace {

constexpr Color kUnreadable{0.5f, 0.5f, 0.5f, 1};

Color ReadColor(const Json& text) {
    return text.IsMissing() ? Color::Clear() : ParseHtmlColor(text.AsString()).value_or(kUnreadable);
}

}  // namespace

// Subscribing reads nothing yet: until the first update the map is empty and GetColor answers
// white.
ThemeColorController::ThemeColorController() {
    GamesparksConfigUpdater::I().onMissionDataUpdate.Subscribe(this, &ThemeColorController::UpdateColors);
    UserData::I().onCurrentMissionChanged.Subscribe(this, &ThemeColorController::UpdateColors);
}

Color ThemeColorController::GetColor(ThemeType type) const {
    return GetColor(type, UserData::I().CurrentMission());
}

Color ThemeColorController::GetColor(ThemeType type, int missionNumber) const {
    const auto found = themeColors.find(missionNumber);
    return found == themeColors.end() ? Color::White() : found->second[type == ThemeType::Usually ? 0 : 1];
}

void ThemeColorController::UpdateColors() {
    themeColors.clear();
    const Json& document = GamesparksConfigUpdater::I().Document(GamesparksConfigUpdater::Kind::Missions);
    for (const Json& mission : document["missions"].Items()) {
        const Json texts = mission["missionHex"];
        // The first text is the Usually colour and the second the Dark one, as GetColor indexes
        // them.
        themeColors.try_emplace(mission["missionNumber"].AsInt(), std::array{ReadColor(texts[0]), ReadColor(texts[1])});
    }
    // Raised last, since listeners read the new colours straight away.
    onColorsUpdate.Raise();
}

}  // namespace zelto
