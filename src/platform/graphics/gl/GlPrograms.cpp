/*
 * Builds shader programs, one for each combination of features that is asked for, and makes them
 * current. `Use` finds the program, has `Build` make it at its first use, and sends the uniforms
 * that the combination needs. The programs share two sources, in which features switch parts on
 * through `#define` lines. The attribute locations and the mask's texture unit must agree with
 * `GlPainter`.
 */
#include "platform/graphics/gl/GlPrograms.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace zelto {
namespace {

constexpr std::pair<ShaderFeature, const char*> kFeatureNames[] = {
    {kTextured, "TEXTURED"}, {kShaped, "SHAPED"},        {kGradient, "GRADIENT"},
    {kGrey, "GREY"},         {kRoundClip, "ROUND_CLIP"}, {kMasked, "MASKED"},
};

// Positions are in target pixels: at a width of 800, `toDevice.x` is 0.0025 and x 400 lands at 0,
// the middle. The flat outputs come from one vertex of each triangle, so a quad's four corners
// should carry the same values for them.
constexpr const char* kVertexShader = R"(
uniform vec2 toDevice;
uniform mat3x2 toShape, toMask;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inGradientColor;
layout(location = 4) in vec4 inShape;
layout(location = 5) in vec4 inRadii;
layout(location = 6) in vec4 inStyle;
layout(location = 7) in vec2 inGradient;
out vec2 uv, gradient, clipPoint, maskUv;
out vec4 color, shape;
flat out vec4 gradientColor, radii, style;

void main() {
    gl_Position = vec4(inPosition * toDevice - 1.0, 0.0, 1.0);
    uv = inUv;
    color = inColor;
    gradientColor = inGradientColor;
    shape = inShape;
    radii = inRadii;
    style = inStyle;
    gradient = inGradient;
    clipPoint = toShape * vec3(inPosition, 1.0);
    maskUv = toMask * vec3(inPosition, 1.0);
})";

// Coverage scales all four channels, since colours are multiplied by alpha. Radii run top left,
// top right, bottom right, bottom left. With half size (10, 5) and radius 2, the point (12, 0)
// gives `beyond` (4, -3) and a distance of 4 - 2 = 2. `style.x` above 0 leaves an outline of that
// width by subtracting a smaller shape: at width 2 and sharpness 1, a point 3 inside the edge gets
// 1 - 1 = 0. `style.y` is the sharpness; below 1 the edge is also eased.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture, mask;
uniform vec2 clipHalfSize;
uniform vec4 clipRadii;
in vec2 uv, gradient, clipPoint, maskUv;
in vec4 color, shape;
flat in vec4 gradientColor, radii, style;
out vec4 result;

// Leans towards the larger of two mipmaps, which keeps shrunken pictures crisp.
const float kDetailBias = -0.3;

// The distance to the edge of a rounded box around the origin; negative inside.
float Distance(vec2 point, vec2 halfSize, vec4 corners) {
    vec2 side = point.x < 0.0 ? corners.xw : corners.yz;
    float radius = point.y > 0.0 ? side.x : side.y;
    vec2 beyond = abs(point) - halfSize + radius;
    return min(max(beyond.x, beyond.y), 0.0) + length(max(beyond, 0.0)) - radius;
}

void main() {
    result = color;
#ifdef GRADIENT
    result = mix(color, gradientColor, clamp(style.w > 0.5 ? length(gradient) : gradient.x, 0.0, 1.0));
    // Dithering hides the bands of a dark, wide gradient.
    result.rgb += (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) * result.a / 255.0;
#endif
#ifdef TEXTURED
    result *= texture(picture, uv, kDetailBias);
#endif
#ifdef GREY
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), style.z);
#endif
#ifdef SHAPED
    float edge = Distance(shape.xy, shape.zw, radii);
    // What is thinner than a pixel gets fainter.
    float cover = min(clamp(0.5 - edge * style.y, 0.0, 1.0), 2.0 * min(shape.z, shape.w));
    cover -= style.x > 0.0 ? clamp(0.5 - (edge + style.x) * style.y, 0.0, 1.0) : 0.0;
    result *= style.y < 1.0 ? cover * cover * (3.0 - 2.0 * cover) : cover;
#endif
#ifdef ROUND_CLIP
    result *= clamp(0.5 - Distance(clipPoint, clipHalfSize, clipRadii), 0.0, 1.0);
#endif
#ifdef MASKED
    result *= clamp(maskUv, 0.0, 1.0) == maskUv ? texture(mask, maskUv, kDetailBias).a : 0.0;
#endif
})";

// Compile errors are not read here: they make the link fail, which `Build` checks.
void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
}

void SetUniform(GLint location, const Affine& map) {
    // Column by column, as OpenGL expects: the shader's product is then x axis times x, plus y
    // axis times y, plus origin.
    const float columns[] = {map.x.x, map.x.y, map.y.x, map.y.y, map.origin.x, map.origin.y};
    glUniformMatrix3x2fv(location, 1, GL_FALSE, columns);
}

}  // namespace

GlPrograms::Program GlPrograms::Build(unsigned features) {
    // The version must be the very first line, so the shader sources leave it out and the defines
    // follow it. Fragment shaders have no default precision for floats, so one has to be stated.
    std::string preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    for (const auto& [feature, name] : kFeatureNames) {
        if (features & feature) preamble += std::string("#define ") + name + "\n";
    }
    const GLuint name = glCreateProgram();
    Attach(name, GL_VERTEX_SHADER, preamble + kVertexShader);
    Attach(name, GL_FRAGMENT_SHADER, preamble + kFragmentShader);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(name, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("A shader cannot be built: ") + reason);
    }
    const auto uniform = [name](const char* called) { return glGetUniformLocation(name, called); };
    glUseProgram(name);
    // Sets the program in use, hence the call before it. `picture` needs no such line, since
    // samplers start at unit 0.
    glUniform1i(uniform("mask"), 1);
    // In the order of the fields of `Program`. A uniform that the features compile out has
    // location -1, which OpenGL ignores when it is set.
    return {name,
            uniform("toDevice"),
            uniform("toShape"),
            uniform("clipHalfSize"),
            uniform("clipRadii"),
            uniform("toMask")};
}

void GlPrograms::Use(unsigned features, Vec2 targetSize, const Clip& clip) {
    Program& program = programs[features];
    // OpenGL never names a program 0, so 0 means not built yet. If `Build` throws, the entry stays
    // that way and the next use tries again.
    if (!program.name) program = Build(features);
    glUseProgram(program.name);
    // Each program keeps its own uniform values, so the size is sent only when it differs from the
    // one this program last had.
    if (std::exchange(program.targetSize, targetSize) != targetSize) {
        glUniform2f(program.toDevice, 2 / targetSize.x, 2 / targetSize.y);
    }
    // Clips can change from batch to batch, so their values are sent at each use, but only to
    // programs that read them.
    if (features & kRoundClip) {
        SetUniform(program.toShape, clip.toShape);
        glUniform2fv(program.clipHalfSize, 1, &clip.halfSize.x);
        glUniform4fv(program.clipRadii, 1, &clip.radii.x);
    }
    if (features & kMasked) SetUniform(program.toMask, clip.toMask);
}

}  // namespace zelto
