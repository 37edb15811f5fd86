/*
 * Brings up an OpenGL 3.3 core context without any window or surface, checking each EGL step in
 * turn and stopping at the first that fails. The object is built only once a context exists, and
 * from then on its destructor does the cleaning up. The caller gets either a context already
 * current on its thread, or null with the reason in `why`.
 */
#include "engine/render/OffscreenContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace engine {

namespace {

// eglGetError hands over the thread's last error and resets it, so this has to run right after the
// failing call, before any other EGL call. An error of 0x3003 ends the text with "(EGL error
// 0x3003)".
std::string eglFailure(const char* step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(step) + " failed (EGL error " + code + ")";
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(std::string& why) {
    // The surfaceless platform needs the client extension; without it EGL has no way to
    // give us a display that needs no window system.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!clientExtensions || !epoxy_extension_in_string(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        why = "EGL has no surfaceless platform";
        return nullptr;
    }
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        why = eglFailure("eglGetPlatformDisplay");
        return nullptr;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        why = eglFailure("eglInitialize");
        return nullptr;
    }
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    // The context is created without a config and bound without a surface, so both extensions are
    // required. eglBindAPI makes eglCreateContext build desktop GL, since EGL starts out set to
    // OpenGL ES.
    if (!extensions || !epoxy_extension_in_string(extensions, "EGL_KHR_surfaceless_context") ||
        !epoxy_extension_in_string(extensions, "EGL_KHR_no_config_context") || !eglBindAPI(EGL_OPENGL_API)) {
        eglTerminate(display);
        why = "the EGL driver cannot make a surfaceless desktop GL context";
        return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        // The error is read before eglTerminate, whose own result would replace it.
        why = eglFailure("eglCreateContext (OpenGL 3.3 core)");
        eglTerminate(display);
        return nullptr;
    }
    std::unique_ptr<OffscreenContext> out(new OffscreenContext());
    // Both handles are stored before makeCurrent, which reads them; if it fails, dropping `out`
    // destroys the context.
    out->_display = display;
    out->_context = context;
    if (!out->makeCurrent()) {
        why = eglFailure("eglMakeCurrent");
        return nullptr;
    }
    return out;
}

OffscreenContext::~OffscreenContext() {
    auto display = static_cast<EGLDisplay>(_display);
    if (!display) return;
    // Unbinding comes first because EGL puts off destroying a context that is still current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_context) eglDestroyContext(display, static_cast<EGLContext>(_context));
    // The display is not terminated: EGL hands every caller the same one, so another
    // context of this process may still draw on it.
    eglReleaseThread();
}

bool OffscreenContext::makeCurrent() {
    return eglMakeCurrent(static_cast<EGLDisplay>(_display), EGL_NO_SURFACE, EGL_NO_SURFACE,
                          static_cast<EGLContext>(_context)) == EGL_TRUE;
}

}  // namespace engine
