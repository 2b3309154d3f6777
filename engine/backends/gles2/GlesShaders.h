#pragma once
// The device's programs: positions in target pixels, taken to clip space by one scale and
// offset; the texture (a white pixel when untextured) tinted by the vertex colour. The second
// draws alpha-only textures, their one colour given beside them.

namespace engine::gles2 {

// Attribute slots, bound before linking.
enum : unsigned { kPositionSlot = 0, kColorSlot = 1, kUvSlot = 2 };

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_uv;
uniform vec4 u_toClip;
varying lowp vec4 v_color;
varying mediump vec2 v_uv;
void main() {
    gl_Position = vec4(a_position * u_toClip.xy + u_toClip.zw, 0.0, 1.0);
    v_color = a_color;
    v_uv = a_uv;
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying lowp vec4 v_color;
varying mediump vec2 v_uv;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// The colour a texture of that RGBA colour would sample, with the texture's alpha.
constexpr const char* kAlphaFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform vec4 u_colour;
varying lowp vec4 v_color;
varying mediump vec2 v_uv;
void main() {
    gl_FragColor = vec4(u_colour.rgb, texture2D(u_texture, v_uv).a) * v_color;
}
)";

}  // namespace engine::gles2
