#include "platform/graphics/gl/GpuTextures.h"

#include <GLES3/gl3.h>

namespace zelto {

void GpuTextures::Bind(const TexturePtr& texture, bool repeat) {
    Copy& copy = copies[texture.get()];
    if (!copy.name) glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.original.expired()) {
        copy.original = texture;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture->mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        texture->EditPixels();
    }
    if (texture->editedBegin != texture->editedEnd) Upload(*texture);
    if (std::exchange(copy.repeats, repeat) != repeat) {
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
}

bool GpuTextures::Prepare(const TexturePtr& texture) {
    const auto known = copies.find(texture.get());
    const bool isKnown = known != copies.end() && !known->second.original.expired();
    if (isKnown && texture->editedBegin == texture->editedEnd) return false;
    Bind(texture, isKnown && known->second.repeats);
    return true;
}

void GpuTextures::Upload(Texture& texture) {
    const int first = texture.editedBegin, count = texture.editedEnd - first;
    const auto edited = texture.Pixels().subspan(first * texture.width, count * texture.width);
    std::vector<Pixel> rows(edited.begin(), edited.end());
    for (Pixel& pixel : rows) {
        if (pixel.a == 255) continue;
        pixel.r = static_cast<std::uint8_t>((pixel.r * pixel.a + 127) / 255);
        pixel.g = static_cast<std::uint8_t>((pixel.g * pixel.a + 127) / 255);
        pixel.b = static_cast<std::uint8_t>((pixel.b * pixel.a + 127) / 255);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.width, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    texture.editedBegin = texture.editedEnd = 0;
}

void GpuTextures::Sweep() {
    std::erase_if(copies, [](const auto& entry) {
        const Copy& copy = entry.second;
        if (copy.original.expired()) glDeleteTextures(1, &copy.name);
        return copy.original.expired();
    });
}

}  // namespace zelto
