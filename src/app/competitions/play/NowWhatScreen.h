#pragma once

#include "platform/core/TimeSpan.h"
#include "platform/scene/Component.h"

namespace zelto {

class Label;
class RatingPanel;
template <class T>
class Fields;

/// Follows an official run: counts down to the competition's end and asks for a rating, which is its only way out.
class NowWhatScreen final : public Component {
public:
    static void Describe(Fields<NowWhatScreen>& layout);

private:
    void OnEnable() override;
    void SendReviewEvent(int rating);
    /// Takes a second off the time shown.
    void UpdateTimer();
    /// Starts the app afresh once the competition has ended.
    Routine IETimeCounter();

    Ref<Label> timeText;
    Ref<RatingPanel> ratingPanel;
    TimeSpan remainTime;
};

}  // namespace zelto
