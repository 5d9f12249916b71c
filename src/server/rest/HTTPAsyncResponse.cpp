/*
 * Decodes pictures from a reply's body and sorts replies into collections, refusals and reportable
 * errors.
 */
#include "server/rest/HTTPAsyncResponse.h"

#include <fmt/core.h>

#include "platform/graphics/Texture.h"

namespace zelto {

std::shared_ptr<Texture> HTTPAsyncResponse::DataAsTexture2D() const {
    // A failed decode leaves null, so the next call tries again.
    if (!texture) texture = Texture::Decode(AsText(response.body));
    return texture;
}

bool IsCollection(const HTTPReply& reply) {
    return Succeeded(reply) && reply->DataAsJson()["objects"].IsArray();
}

bool IsRefused(const HTTPReply& reply) {
    constexpr int kTimeOut = 408;
    constexpr int kTooMany = 429;
    // No response counts as 0, hence no refusal; 404 is one, 503 is not.
    const int status = reply ? reply->StatusCode() : 0;
    return status >= 400 && status < 500 && status != kTimeOut && status != kTooMany;
}

std::string ErrorText(const HTTPReply& reply) {
    return reply ? fmt::format("{} : {}", reply->StatusCode(), reply->Message()) : "NA";
}

}  // namespace zelto
