#include <gmock/gmock.h>

#include "platform/graphics/Screen.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/QXL_WindowManager.h"

namespace zelto {
namespace {

/// Half the width of the reference canvas, the phone's column.
constexpr float kHalfColumn = 576;

class WideWindowTest : public JourneyTest {
protected:
    /// What the window shows to read or to touch beyond the column, in units from the middle of the screen, as
    /// "name: left..right". Its own fill, the backdrop beside it, what is meant to cover the screen and lights that
    /// take no touch may reach further.
    static std::vector<std::string> Overflows(const QXL_BaseWindow& window) {
        const Node& canvas = QXL_WindowManager::I().GetNode();
        std::vector<std::string> overflows;
        for (const Graphic* graphic : window.GetNode().GetComponentsInChildren<Graphic>()) {
            const Node& node = graphic->GetNode();
            const auto* rect = node.GetComponent<RectTransform>();
            if (&node == &window.GetNode() || !rect || !node.IsActiveInHierarchy() || Covers(*rect)) continue;
            if (!graphic->IsRaycastTarget() && !node.GetComponent<Label>()) continue;
            if (const RectTransform* clip = Clip(*rect); clip && clip != rect) continue;
            const Rect bounds = rect->BoundsIn(canvas);
            if (bounds.width <= 0 || (bounds.x >= -kHalfColumn - 1 && bounds.x + bounds.width <= kHalfColumn + 1))
                continue;
            overflows.push_back(node.Name() + ": " + std::to_string(static_cast<int>(bounds.x)) + ".." +
                                std::to_string(static_cast<int>(bounds.x + bounds.width)));
        }
        return overflows;
    }

    /// Meant to cover the screen, such as the fade behind a pop-up that brings its own.
    static bool Covers(const RectTransform& rect) {
        for (const RectTransform* above = &rect; above; above = above->ParentRect()) {
            if (above->Hints().beyondColumn) return true;
        }
        return false;
    }

    /// The outermost scrolling or masked rectangle around it, whose edge is what shows.
    static const RectTransform* Clip(const RectTransform& rect) {
        const RectTransform* clip = nullptr;
        for (const RectTransform* above = &rect; above; above = above->ParentRect()) {
            if (above->attached.scrolls || above->attached.mask) clip = above;
        }
        return clip;
    }

    /// Expects each window of the scene to keep to the column: those showing as they are, and each other one opened
    /// at once over them, and closed again.
    void ExpectEveryWindowInTheColumn(std::string_view scene) {
        ForEachWindow(scene, [&](const std::string& name) {
            EXPECT_THAT(Overflows(*QXL_WindowManager::I().GetWindow(name)), testing::IsEmpty())
                << scene << ": " << name;
            Snapshot(std::string(scene) + "-" + name + "-1200x400");
        });
    }
};

TEST_F(WideWindowTest, EveryWindowKeepsThePhonesColumn) {
    LaunchToLobby();
    Screen::I().Resize(1200, 400);
    RunFor(0.5);
    ExpectEveryWindowInTheColumn("Main");

    OpenPlayScene(PlayTypes::Practice, "cloud-hopper-1");
    WaitForPlayButton();
    ExpectEveryWindowInTheColumn("PlayScene");
}

}  // namespace
}  // namespace zelto
