#include "server/rest/HTTPAsyncResponse.h"

#include <fmt/core.h>

#include "platform/graphics/Texture.h"

namespace zelto {

std::shared_ptr<Texture> HTTPAsyncResponse::DataAsTexture2D() const {
    if (!texture) texture = Texture::Decode(AsText(response.body));
    return texture;
}

bool IsCollection(const HTTPReply& reply) {
    return Succeeded(reply) && reply->DataAsJson()["objects"].IsArray();
}

std::string ErrorText(const HTTPReply& reply) {
    return reply ? fmt::format("{} : {}", reply->StatusCode(), reply->Message()) : "NA";
}

}  // namespace zelto
