#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Bytes.h"
#include "platform/core/DateTime.h"
#include "server/records/ApiLeaderboardHeader.h"

namespace zelto::ZeltoBuilder {

/// A game without its project document.
struct ApiDataWexorHeader {
    std::string name;  ///< May carry bracketed tags.
    std::string description;
    std::string instructions;
    std::string imageUrl;
    std::string url;       ///< The game's identity: "/wexors/" and its id.
    std::string userHref;  ///< The owner.
    Bytes bitmap;          ///< Picture bytes; never part of a reply.
    int likeCount = 0;
    int playCount = 0;
    int remixCount = 0;
    std::int64_t timestamp = 0;  ///< `updatedAt` in seconds since 1970; for a new header, now.
    DateTime updatedAt;
    DateTime competitionStartOn;  ///< UTC; the minimum date when unset.
    DateTime competitionEndOn;    ///< UTC; the minimum date when unset.
    int competitionPrize = 0;     ///< Dollars.
    ApiLeaderboardHeader leaderboardHeader;
    std::vector<std::string> tagList;

    ApiDataWexorHeader();
    /// The two-key form in which a game project names another game. `name` is URL-decoded.
    ApiDataWexorHeader(const std::string& name, std::string url);
    /// `name` and `description` are URL-decoded.
    ApiDataWexorHeader(const std::string& name, const std::string& description, std::string userHref, Bytes bitmap,
                       std::string url, ApiLeaderboardHeader leaderboardHeader);

    /// Reads a game object; none when one of its times is unreadable.
    static std::optional<ApiDataWexorHeader> Create(const Json& jsonData);
    /// The readable headers of a collection reply.
    static std::vector<ApiDataWexorHeader> Create(const std::string& jsonString);

    /// Takes the values as they are, without decoding.
    void Init(int likes, int plays, int remixes, std::string newName, std::string newDescription,
              std::string newInstructions, std::string newImageUrl, std::string newUrl, std::string newUserHref,
              std::int64_t newTimestamp, ApiLeaderboardHeader newLeaderboardHeader);
    void SetName(std::string newName) { name = std::move(newName); }
    void SetUrl(std::string newUrl) { url = std::move(newUrl); }
    void SetBitmap(Bytes newBitmap) { bitmap = std::move(newBitmap); }
    /// Sets `timestamp` to now.
    void SetTimestamp();

    /// True from the competition's end on. A game without an end time never ends.
    bool HasEnded() const;

    bool operator==(const ApiDataWexorHeader&) const = default;
};

}  // namespace zelto::ZeltoBuilder
