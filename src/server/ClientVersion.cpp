/*
 * Sorts the server's version reply into three answers and stores the number only for a usable one.
 */
#include "server/ClientVersion.h"

#include "server/rest/ApiRequest.h"

namespace zelto {

Task<VersionAnswer> LoadAdminAPIVersion() {
    const HTTPReply reply = co_await ZeltoBuilder::ApiRequest::GetVersion().SendQueuedAsync();
    // Tested before `Succeeded`, so that silence is not reported as `Unusable`.
    if (!reply) co_return VersionAnswer::Missing;
    if (!Succeeded(reply)) co_return VersionAnswer::Unusable;
    const Json newest = reply->DataAsJson()["objects"][0];
    if (!newest.IsObject()) co_return VersionAnswer::Unusable;
    ZeltoBuilder::ApiConsts::SetAdminAPIVersion(newest["version"].AsInt());
    co_return VersionAnswer::Usable;
}

}  // namespace zelto
