#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/layout/Fields.h"

namespace zelto {

class Image;
class Label;

/// A mission's name, story and cover, and the souvenirs that complete it.
class ArcadeTabHead final : public Component {
public:
    static void Describe(Fields<ArcadeTabHead>& layout);

    /// `souvenirs` is the mission's "completeReq". The pictures follow; those of an earlier call no longer do.
    void Init(int number, const std::string& name, const std::string& story, const Json& souvenirs);

private:
    Task<> LoadPictures(int number, std::vector<Json> souvenirs);

    Ref<Label> missionNumberText, missionNameText, missionDescriptionText;
    Ref<Image> coverImage;
    Ref<Node> souvenirParent;
    Template souvenirTemplate;
    Task<> loading;
};

}  // namespace zelto
