#pragma once

#include "platform/scene/Component.h"

namespace zelto {

class Toggle;
template <class T>
class Fields;

/// A row of toggles of which at most one is on. Ratings count from 1; 0 is none.
class RatingPanel final : public Component {
public:
    static void Describe(Fields<RatingPanel>& layout);

    void Init(int rating);
    void Reset() { Init(0); }
    /// Whether the toggles take clicks.
    void Enable(bool enable);

private:
    std::vector<Ref<Toggle>> stars;
    /// What lies behind each toggle; hidden behind the chosen one.
    std::vector<Ref<Node>> backStars;
};

}  // namespace zelto
