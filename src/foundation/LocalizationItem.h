#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace zelto {

template <class T>
class Fields;

/// When it starts, gives the labels on its node the text of a key.
class LocalizationItem final : public Component {
public:
    static void Describe(Fields<LocalizationItem>& layout);

    std::string stringId;

private:
    void Start() override;
};

}  // namespace zelto
