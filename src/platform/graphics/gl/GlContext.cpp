/*
 * Makes an OpenGL ES 3 context through EGL on Mesa's surfaceless platform and keeps it current
 * from construction to destruction.
 */
#include "platform/graphics/gl/GlContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace zelto {
namespace {

/// The display is never terminated: that would unload the driver, which the next context would have to load again.
class OffscreenContext final : public GlContext {
public:
    OffscreenContext() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
        }
        // If an earlier step failed, `context` is still empty, so this one test covers them all.
        // With no surface there is no default framebuffer to draw into; the user must bind one of
        // its own.
        if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            throw std::runtime_error("No OpenGL ES 3 context can be made without a window");
        }
    }

    ~OffscreenContext() override {
        // Released first, because EGL puts off destroying a context while it is current.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

private:
    EGLDisplay display;
    EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<GlContext> GlContext::Offscreen() {
    return std::make_unique<OffscreenContext>();
}

}  // namespace zelto
