/*
 * Writes a player's name, avatar, place and score into a row's widgets, and keeps the name, avatar
 * address and place for later reading.
 */
#include "app/competitions/leaderboards/BoardRow.h"

#include "app/accounts/avatars/AvatarDisc.h"
#include "platform/core/Format.h"
#include "platform/widgets/Label.h"

namespace zelto {

void BoardRow::Describe(Fields<BoardRow>& layout) {
    layout.Required("numberText", &BoardRow::numberText);
    layout.Required("avatar", &BoardRow::avatar);
    layout.Required("userText", &BoardRow::userText);
    layout.Required("scoreText", &BoardRow::scoreText);
    layout.Optional("placeColors", &BoardRow::placeColors);
}

void BoardRow::SetUserName(std::string name) {
    userName = std::move(name);
    userText->SetText(userName);
    avatar->SetName(userName);
}

void BoardRow::SetAvatar(std::string avatarUrl) {
    imageUrl = std::move(avatarUrl);
    avatar->SetAvatar(imageUrl);
}

void BoardRow::ShowResult(int newPlace, const std::string& score) {
    place = newPlace;
    numberText->SetText(place > 0 ? Format("{0}.", place) : "");
    // Place 0 is kept out because the index below would wrap under zero. With 3 colours, place 2
    // takes index 1 and place 5 takes min(5, 3) - 1 = 2, the last.
    if (place > 0 && !placeColors.empty()) {
        numberText->SetColor(placeColors[std::min<std::size_t>(place, placeColors.size()) - 1]);
    }
    scoreText->SetText(score);
    scoreText->SetActive(!score.empty());
}

}  // namespace zelto
