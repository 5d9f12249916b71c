#include "server/ClientVersion.h"

#include "server/rest/ApiRequest.h"

namespace zelto {

Task<bool> LoadAdminAPIVersion() {
    const HTTPReply reply = co_await ZeltoBuilder::ApiRequest::GetVersion().SendQueuedAsync();
    if (!Succeeded(reply)) co_return false;
    const Json newest = reply->DataAsJson()["objects"][0];
    if (!newest.IsObject()) co_return false;
    ZeltoBuilder::ApiConsts::SetAdminAPIVersion(newest["version"].AsInt());
    co_return true;
}

}  // namespace zelto
