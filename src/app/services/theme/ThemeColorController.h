#pragma once

#include <array>
#include <map>

#include "platform/core/Event.h"
#include "platform/core/Maths.h"
#include "platform/core/Services.h"

namespace zelto {

/// Which of a mission's two colours is meant.
enum class ThemeType { Usually, Dark };

/// The colours of the arcade's missions. It reads them whenever the missions or the current one change, so it has to
/// exist before the configuration loads.
class ThemeColorController : public Tracked {
public:
    static ThemeColorController& I() { return Service<ThemeColorController>(); }
    static bool Inited() { return FindService<ThemeColorController>() != nullptr; }

    ThemeColorController();

    /// Of the current mission.
    Color GetColor(ThemeType type) const;
    /// White for an unknown mission, clear for a colour that it does not give and grey for one that is unreadable.
    Color GetColor(ThemeType type, int missionNumber) const;
    /// Reads the missions anew; of two with one number the first counts.
    void UpdateColors();

    Event<> onColorsUpdate;

private:
    std::map<int, std::array<Color, 2>> themeColors;
};

}  // namespace zelto
