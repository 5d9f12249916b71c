/*
 * Paints batches of quads with the current context. A paint waits for the fence of the one before,
 * clears the target, uploads all quads into one vertex buffer and issues one indexed draw per
 * batch. The constructor leaves its vertex array and both buffers bound, and the later uploads and
 * draws rely on that. The first clip's bounds give the target's size, so there must be at least
 * one clip.
 */
#include "platform/graphics/gl/GlPainter.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <utility>

namespace zelto {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr GLuint kQuadIndices[] = {0, 1, 2, 0, 2, 3};
/// Past this a paint goes ahead: a frame is late, but the app does not stop.
constexpr GLuint64 kLongestWaitNanoseconds = 1'000'000'000;

struct Attribute {
    GLint count;
    GLenum type;
    std::size_t offset;
};

/// In the order of the vertex shader's locations.
constexpr Attribute kAttributes[] = {
    {2, GL_FLOAT, offsetof(Vertex, position)},      {2, GL_FLOAT, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}, {4, GL_UNSIGNED_BYTE, offsetof(Vertex, gradientColor)},
    {4, GL_FLOAT, offsetof(Vertex, shape)},         {4, GL_FLOAT, offsetof(Vertex, radii)},
    {4, GL_FLOAT, offsetof(Vertex, style)},         {2, GL_FLOAT, offsetof(Vertex, gradient)},
};

// While a buffer is bound, OpenGL takes its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

glm::ivec2 TargetSize(const Batches& batches) {
    return batches.clips.front().bounds.Size();
}

/// A rounded clip smooths its own edge, so it keeps every pixel that it touches.
void Scissor(const Clip& clip) {
    const float slack = clip.features & kRoundClip ? 0.49f : 0;
    // A rounded clip from 10.3 to 20.3 scissors 10 to 21, so the partly covered last pixel stays;
    // a plain one scissors 10 to 20.
    const glm::ivec2 min = glm::round(clip.bounds.Min() - slack), max = glm::round(clip.bounds.Max() + slack);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

GlPainter::GlPainter() {
    GLuint vertexArray = 0, buffers[2] = {};
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    for (GLuint location = 0; const auto& [count, type, offset] : kAttributes) {
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so 255 reaches the shader as 1.0; floats pass unchanged.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
    }
    glEnable(GL_BLEND);
    // The source factor of one expects colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void GlPainter::Paint(const Batches& batches) {
    WaitForLastPaint();
    const glm::ivec2 size = TargetSize(batches);
    glViewport(0, 0, size.x, size.y);
    // Clearing obeys the scissor, so the last batch's rectangle would otherwise limit it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(batches.background.r, batches.background.g, batches.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    textures.Sweep();
    Upload(batches);
    // Counts quads, each with 24 bytes of indices. After a batch of 3 the next starts at byte 72,
    // where the first index is 12, the first vertex of the fourth quad. The batches must therefore
    // be walked in the same order as in `Upload`.
    std::size_t drawn = 0;
    for (const Batch& batch : batches.All()) {
        Prepare(batch, batches.clips[batch.state.clip], size);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads.size() * std::size(kQuadIndices)),
                       GL_UNSIGNED_INT, BufferOffset(drawn * sizeof kQuadIndices));
        drawn += batch.quads.size();
    }
    lastPaint = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void GlPainter::WaitForLastPaint() {
    if (!lastPaint) return;
    // The member is emptied at once, so that no fence is waited for or deleted twice.
    const auto fence = static_cast<GLsync>(std::exchange(lastPaint, nullptr));
    // The flush bit sends the fence to the GPU; one still queued might never be signalled.
    glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNanoseconds);
    glDeleteSync(fence);
}

TexturePtr GlPainter::PaintToTexture(const Batches& batches) {
    const glm::ivec2 size = TargetSize(batches);
    auto texture = Texture::Create(size.x, size.y);
    GLuint framebuffer = 0, storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
    Paint(batches);
    // Rows arrive bottom first, just as `Texture` stores them. The call returns only when the
    // drawing is done.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texture->EditPixels().data());
    // Deleting the bound framebuffer brings back binding 0, not whichever was bound before the
    // call.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &storage);
    return texture;
}

void GlPainter::Upload(const Batches& batches) {
    const std::size_t quadCount = batches.QuadCount();
    // Rounding up to a power of two makes growth rare: 300 quads make indices for 512. The indices
    // follow one fixed pattern, so smaller paints reuse them.
    if (quadCount > indexedQuads) GrowIndices(std::bit_ceil(quadCount));
    // Null data gives the buffer new storage, so the driver need not wait for draws that still
    // read the old contents.
    glBufferData(GL_ARRAY_BUFFER, quadCount * sizeof(Quad), nullptr, GL_STREAM_DRAW);
    std::size_t offset = 0;
    for (const Batch& batch : batches.All()) {
        const std::size_t bytes = batch.quads.size() * sizeof(Quad);
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes, batch.quads.data());
        offset += bytes;
    }
}

void GlPainter::GrowIndices(std::size_t quadCount) {
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < quadCount; ++quad) {
        // A quad has four vertices of its own, so quad 1 uses 4, 5, 6, 4, 6, 7.
        for (const GLuint corner : kQuadIndices) indices.push_back(4 * quad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
    indexedQuads = quadCount;
}

void GlPainter::Prepare(const Batch& batch, const Clip& clip, Vec2 targetSize) {
    programs.Use(batch.state.features, targetSize, clip);
    Scissor(clip);
    // The mask goes to unit 1, where `GlPrograms::Build` points its sampler. Unit 0 must be made
    // active again, or the picture below would be bound in the mask's place.
    if (batch.state.features & kMasked) {
        glActiveTexture(GL_TEXTURE1);
        textures.Bind(clip.mask, false);
        glActiveTexture(GL_TEXTURE0);
    }
    if (batch.texture) textures.Bind(batch.texture, batch.state.repeat);
}

}  // namespace zelto
