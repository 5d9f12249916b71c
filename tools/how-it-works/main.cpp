// Films the how-it-works clip in one language. Usage: zelto-how-it-works tools/how-it-works/Storyboard.xml ru
// assets/video/how-it-works/ru.ogv

#include <fmt/core.h>

#include "foundation/Localization.h"
#include "platform/core/Files.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/layout/ComponentRegistry.h"
#include "platform/layout/Template.h"
#include "platform/scene/Runtime.h"
#include "platform/video/VideoWriter.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "ui/UiComponents.h"

namespace zelto {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kFramesPerSecond = 30;
constexpr int kQuality = 42;
// A float, so that the division in Film keeps its fraction: 4 frames give an alpha of 0.5, not 0.
constexpr float kFadeFrames = 8;

// A shot's name is its length in seconds: "2.5" makes 75 frames, and a part of a frame is dropped.
// The name has to begin with a number, or std::stod throws.
int FramesOf(const Node& shot) {
    return static_cast<int>(std::stod(shot.Name()) * kFramesPerSecond);
}

std::string Film(const std::string& storyboard, const std::string& language) {
    auto ownedClock = std::make_unique<ManualClock>();
    // The runtime takes over the clock, so this reference is kept to move time by hand, and it
    // holds as long as the runtime lives.
    ManualClock& clock = *ownedClock;
    Runtime runtime(std::move(ownedClock), 1);
    Screen::I().Resize(kWidth, kHeight);
    Renderer::I().StartOffscreen();
    // Components and language have to be in place before the storyboard is instantiated from its
    // markup.
    RegisterUiComponents(Service<ComponentRegistry>());
    Localization::I().LoadLocalization(language);

    Node& screen = Template::FromXml(storyboard).Instantiate();
    // The storyboard must contain nodes named Progress, with an Image, and Shots; neither is
    // checked.
    Image& progress = *screen.FindDescendant("Progress")->GetComponent<Image>();
    const std::vector<Node*> shots = screen.FindDescendant("Shots")->Children();
    float total = 0, done = 0;
    for (const Node* shot : shots) total += FramesOf(*shot);

    VideoWriter video(kWidth, kHeight, kFramesPerSecond, kQuality);
    for (Node* shot : shots) {
        shot->SetActive(true);
        for (int frame = 0; frame < FramesOf(*shot); ++frame) {
            // Counts frames from the nearer cut. A shot of 75 frames has alpha 0 at frame 0, 1
            // from frame 8 to 66, and 0 again at frame 74. The last shot has no fade at its end.
            const int framesFromCut = shot == shots.back() ? frame : std::min(frame, FramesOf(*shot) - 1 - frame);
            shot->GetOrAddComponent<CanvasGroup>().SetAlpha(Clamp01(framesFromCut / kFadeFrames));
            // The count goes up first, so the bar is exactly full on the last frame.
            progress.SetFillAmount(++done / total);
            // Time moves by one video frame however long the drawing takes, which keeps the clip's
            // speed even.
            clock.Advance(1.0 / kFramesPerSecond);
            runtime.RunFrame();
            video.AddFrame(*Renderer::I().Capture(kWidth, kHeight));
        }
        shot->SetActive(false);
    }
    return video.Finish();
}

}  // namespace
}  // namespace zelto

int main(int argumentCount, char** arguments) {
    // A wrong number of arguments and an unreadable storyboard both end in the usage text and code
    // 2; a failed write gives 1.
    const auto storyboard = argumentCount == 4 ? zelto::Files::ReadText(arguments[1]) : std::nullopt;
    if (!storyboard) {
        fmt::print(stderr, "Usage: zelto-how-it-works STORYBOARD.xml LANGUAGE CLIP.ogv\n");
        return 2;
    }
    if (zelto::Files::WriteText(arguments[3], zelto::Film(*storyboard, arguments[2]))) return 0;
    fmt::print(stderr, "Cannot write {}\n", arguments[3]);
    return 1;
}
