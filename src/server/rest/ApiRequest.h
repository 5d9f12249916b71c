#pragma once

#include <string>
#include <vector>

#include "server/records/ApiDataPlacement.h"
#include "server/records/ApiDataWexor.h"
#include "server/rest/ApiConsts.h"
#include "server/rest/RestRequest.h"

/// Every call of the REST API. A `RestRequest` is still to be sent; a `Task` is already on its way. Both carry the
/// settings and the user token of the moment they were built. Values are escaped here, and a request whose path has a
/// ".." segment never leaves: it ends without a response.
namespace zelto::ZeltoBuilder::ApiRequest {

using Text = const std::string&;
using Game = const ApiDataWexorHeader&;

// The catalogue. With `forceProd` a call asks production whatever the environment.

RestRequest DiscoveryTabs(Text environment, int amount = 50);
/// `sort` is one of the sort words of `ApiConsts`.
RestRequest TabPlacements(Text tabUrl, Text sort = ApiConsts::SORT_WEIGHT, int amount = 50, int skip = 0);
/// Headers come without project and without tags.
RestRequest WexorHeader(Text url);
/// `strWexorUrls` holds hrefs joined by commas. An empty list is asked for like any other.
RestRequest WexorHeaders(Text strWexorUrls);
RestRequest WexorHeaders(const std::vector<std::string>& wexorUrls);
RestRequest WexorHeaders(const std::vector<ApiDataWexor>& wexors);
RestRequest WexorHeaders(const std::vector<ApiDataPlacement>& placements);
/// The whole game, header and project.
RestRequest WexorData(Text wexorUrl, bool forceProd = false);
Task<HTTPReply> WexorDataAsync(Text wexorUrl, bool forceProd = false);
/// An asset's metadata.
RestRequest WexorAsset(Text assetID, bool forceProd);
Task<HTTPReply> WexorAssetAsync(Text assetID, bool forceProd);
RestRequest WexorAssets(const std::vector<std::string>& assetsIDs, int amount = 5000);
RestRequest WexorAssets(Text userHref, int amount = 5000, int skip = 0);
Task<HTTPReply> GetAllFrames();
/// `frameId` is the frame's href.
Task<HTTPReply> GetFrame(Text frameId);
/// The first object's "version" is the lowest build number that the server accepts.
RestRequest GetVersion();

// Scores and leaderboards. Scores are sent truncated and signed; boards come best first.

/// The reply is the new score record. Repeats with the same `requestId` make no further record and get the first reply.
RestRequest SendLeaderboardScore(float value, Text userHref, Game wexor, bool isFromPractice = false,
                                 Text requestId = "");
/// Changes the entry record `scoreId` into the final score.
RestRequest SendLeaderboardScorePATCH(float value, Text userHref, Game wexor, Text scoreId);
RestRequest GetTopLeaderboardScores(Game wexor, int limit = 10);
/// Among the players whom `user`, an href, follows.
RestRequest GetTopLeaderboardScoresByFollower(Game wexor, Text user, int limit = 10);
RestRequest GetUserLeaderboardScores(Game wexor, Text userHref, int limit = 1);
/// The user's newest 1000 scores; without `zeroPrizeInclude` only those that won a prize.
RestRequest GetUserWins(Text userHref, bool zeroPrizeInclude = true);
Task<HTTPReply> GetUserWinsAsync(Text userHref, bool zeroPrizeInclude = true);
/// `GetUserWins` with `userToken` rather than the signed-in user's token, which is not read until the user is loaded.
RestRequest GetUserWinsWithToken(Text userHref, Text userToken);
/// Users by their earnings of thirty days.
RestRequest GetLeaderboardMonthScores(int limit = 100);
RestRequest GetLeaderboardMonthScoresByFollower(Text user, int limit = 100);
/// Gives up after 10 seconds, or sooner if the setting "requestTimeout" says so.
RestRequest GetLeaderboardDecilePositions(Game wexor);
/// The game's prize specifications.
RestRequest GetLeaderboardTiers(Game wexor);
RestRequest GetLeaderboardCount(Game wexor);
RestRequest ResetLeaderboard(Game wexor);
/// Stores any player's badge rank, authorised by the service token.
Task<HTTPReply> SetRank(Text userHref, Text rank);

// Signing in.

Task<HTTPReply> UserLoginAsync(Text userName, Text userPass);
/// Checks `userToken`, not the stored one. A success carries "user_href".
RestRequest UserTestAuthentication(Text userToken);
Task<HTTPReply> VerifyPhoneNumberAsync(Text phoneNumber);
/// Repeats with the same `requestId` use no further code and get the first reply.
Task<HTTPReply> SetReferralAsync(Text referralCode, Text requestId = "");
RestRequest GoogleSignup(Text token);
RestRequest FacebookSignup(Text token);

// Users. The changes are to the signed-in user; an empty value is not sent.

RestRequest WexorUser(Text userHref);
/// `WexorUser` with `userToken` rather than the signed-in user's token.
RestRequest WexorUserWithToken(Text userHref, Text userToken);
/// Both values are sent lower-cased.
Task<HTTPReply> ChangeHandleAsync(Text handle, Text paymentEmail);
RestRequest ChangeUserData(Text jsonAsString);
Task<HTTPReply> ChangeUserAvatarAsync(Text avatarUrl, Text avatarUrlOriginal);
RestRequest ChangeStripeUserId(Text newStripeUserId);
/// `frame` is an href, and is sent even when empty.
Task<HTTPReply> SetUserFrame(Text frame);

Task<HTTPReply> GetUserByPhoneNumberAsync(Text phoneNumber);
Task<HTTPReply> GetUserByUserNameAsync(Text userName);
/// One page of players, newest first.
Task<HTTPReply> GetUsersChunkedAsync(int offset, int chunkSize);
/// Short records of the players `hrefs`, as `MergeUserHrefs` joins them.
RestRequest GetUserLeaderboardData(Text hrefs);
std::string MergeUserHrefs(const std::vector<std::string>& hrefs);

/// The follow records of those whom the signed-in user follows.
RestRequest GetFollowers();
RestRequest FollowUser(Text userHref);
RestRequest UnfollowUser(Text followRecordId);
RestRequest GetActiveBonuses(Text userHref, Text token);

// Uploads.

/// The first object holds "key", "policy" and "signature".
Task<HTTPReply> GetUploadPolicyAsync(Text ext);
/// Posts a file to the storage bucket, where its address is then `AwsUrl` followed by `key`.
Task<HTTPReply> UploadAssetAsync(Bytes bytes, Text key, Text policy, Text sig, Text contentType);
RestRequest AssignAsset(Text url, Text name, Text type);

}  // namespace zelto::ZeltoBuilder::ApiRequest
