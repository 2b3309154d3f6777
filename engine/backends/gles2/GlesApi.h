#pragma once
// The GL ES 2 functions the device calls, looked up at run time from the system's libGLESv2 (the
// same library an Android app links), so the engine still loads on a machine without GL.
#include <GLES2/gl2.h>

#include <string>

// Rows of names: the formatter would stagger them.
// clang-format off
#define ENGINE_GLES_FUNCTIONS(X)                                                                   \
    X(ActiveTexture) X(AttachShader) X(BindAttribLocation) X(BindBuffer) X(BindFramebuffer)        \
    X(BindTexture) X(BlendFuncSeparate) X(BufferData) X(CheckFramebufferStatus) X(Clear)           \
    X(ClearColor) X(CompileShader) X(CreateProgram) X(CreateShader) X(DeleteBuffers)               \
    X(DeleteFramebuffers) X(DeleteProgram) X(DeleteShader) X(DeleteTextures) X(Disable)            \
    X(DrawArrays) X(DrawElements) X(Enable) X(EnableVertexAttribArray) X(FramebufferTexture2D)     \
    X(GenBuffers) X(GenFramebuffers) X(GenTextures) X(GetError) X(GetIntegerv)                     \
    X(GetProgramInfoLog) X(GetProgramiv) X(GetShaderInfoLog) X(GetShaderiv) X(GetString)           \
    X(GetUniformLocation) X(LinkProgram) X(PixelStorei) X(ReadPixels) X(Scissor) X(ShaderSource)   \
    X(TexImage2D) X(TexSubImage2D) X(TexParameteri) X(Uniform1i) X(Uniform4f) X(UseProgram)        \
    X(VertexAttribPointer) X(Viewport)
// clang-format on

namespace engine::gles2 {

struct GlesApi {
// The argument names the member: it cannot be put in parentheses.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define ENGINE_GLES_MEMBER(name) decltype(&::gl##name) name = nullptr;
    ENGINE_GLES_FUNCTIONS(ENGINE_GLES_MEMBER)
#undef ENGINE_GLES_MEMBER
};

// The table, loaded on first use; null (and `error` set) when libGLESv2 or a function is missing.
const GlesApi* loadGlesApi(std::string& error);

// Whether an EGL context is current on this thread (false when there is no libEGL at all).
bool eglContextIsCurrent();

// Asks the EGL surface current on this thread to keep its pixels when it is swapped, where its
// configuration allows that; whether it keeps them now (false without EGL or a surface).
bool eglKeepsSwappedPixels();

// "GL_INVALID_ENUM" and so on.
const char* glErrorName(GLenum error);

}  // namespace engine::gles2
