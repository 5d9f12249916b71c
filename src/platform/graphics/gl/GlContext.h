#pragma once

#include <memory>

namespace zelto {

/// An OpenGL ES 3 context, which is current on the main thread for as long as it lives.
class GlContext {
public:
    /// One that needs no display. Throws `std::runtime_error` if there is none to be had.
    static std::unique_ptr<GlContext> Offscreen();

    virtual ~GlContext() = default;
};

}  // namespace zelto
