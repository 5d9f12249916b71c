#pragma once

#include <string>

#include "platform/layout/Fields.h"

namespace zelto {

class AvatarDisc;
class Label;

/// What the rows of all boards share: a place, a player and a score.
class BoardRow : public Component {
public:
    static void Describe(Fields<BoardRow>& layout);

    int Place() const { return place; }
    const std::string& UserName() const { return userName; }
    const std::string& ImageUrl() const { return imageUrl; }

    void SetUserName(std::string name);
    void SetAvatar(std::string avatarUrl);

protected:
    /// Place 0 is no place.
    void ShowResult(int newPlace, const std::string& score);

private:
    Ref<Label> numberText, userText, scoreText;
    Ref<AvatarDisc> avatar;
    /// From the first place on; the last serves all further ones. With none, the label keeps its colour.
    std::vector<Color> placeColors;

    int place = 0;
    std::string userName;
    std::string imageUrl;
};

}  // namespace zelto
