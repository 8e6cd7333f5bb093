/*
 * Builds a GL program from one source text and lists the inputs that it reads. `Use` goes through
 * `Compile`, which builds only when the program object has just been made. `Build` compiles both
 * stages behind their preludes and links them, and on success `ReadInputs` asks the driver for the
 * active uniforms and attributes. `_usable` keeps the result, so a broken shader is logged once
 * for each program object and not built again at each draw.
 */
#include "engine/graphics/Shader.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/data/Register.h"

namespace Engine {

ENGINE_REGISTER(Shader, "Shader");

namespace {

// The text starts right after the opening bracket because GLSL ES wants `#version` on the very
// first line.
constexpr const char* kCommonPrelude = R"(#version 300 es
precision highp float;
precision highp sampler2D;
uniform sampler2D _MainTex;
uniform sampler2D _ThemeTexture;
uniform vec2 _Time;
uniform vec2 _ScreenSize;
vec3 Palette(float grey, float row) { return textureLod(_ThemeTexture, vec2(grey, row), 0.0).rgb; }
)";

constexpr const char* kVertexPrelude = R"(
#define VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aRow;
layout(location = 4) in vec4 aModelAxes;
layout(location = 5) in vec2 aModelOrigin;
uniform vec4 _ViewAxes;
uniform vec2 _ViewOrigin;
out vec2 vUv;
out vec4 vColor;
flat out float vRow;
vec2 ToWorld(vec2 local) { return mat2(aModelAxes) * local + aModelOrigin; }
void Emit(vec2 world) {
    gl_Position = vec4(mat2(_ViewAxes) * world + _ViewOrigin, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vRow = aRow;
}
#line 1
)";

// The bias picks the larger of the two nearest mipmap levels, which keeps edges crisp.
constexpr const char* kFragmentPrelude = R"(
in vec2 vUv;
in vec4 vColor;
flat in float vRow;
out vec4 fragColor;
vec4 Art(vec2 uv) { return texture(_MainTex, uv, -0.4); }
float Coverage(float d) { return clamp(d / max(fwidth(d), 0.000001) + 0.5, 0.0, 1.0); }
#line 1
)";

// Skips `ToWorld`, so the positions it is given must already be in world space.
constexpr const char* kPlainVertexStage = "void main() { Emit(aPosition); }";
constexpr std::string_view kVertexStageMark = "#ifdef VERTEX";

using TextBuffer = std::array<char, 1024>;

/// Returns the compiler's complaint; empty when there is none.
std::string AttachStage(GLuint program, GLenum kind, const char* prelude, const char* source) {
    const GLuint stage = glCreateShader(kind);
    const std::array<const char*, 3> parts{kCommonPrelude, prelude, source};
    glShaderSource(stage, parts.size(), parts.data(), nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    // Zeroed, so that it reads as an empty string when the stage compiles. A longer message is cut
    // to fit.
    TextBuffer complaint{};
    if (compiled == GL_FALSE) glGetShaderInfoLog(stage, complaint.size(), nullptr, complaint.data());
    // A stage that failed is attached too: linking then fails, and `Build` has one place to report
    // it.
    glAttachShader(program, stage);
    // Only marks the stage for deletion; GL frees it once it is no longer attached to a program.
    glDeleteShader(stage);
    return complaint.data();
}

/// 0 for a type that no property can fill.
int ComponentsOf(GLenum type) {
    switch (type) {
        case GL_FLOAT: return 1;
        case GL_FLOAT_VEC2: return 2;
        case GL_FLOAT_VEC3: return 3;
        case GL_FLOAT_VEC4: return 4;
        default: return 0;
    }
}

}

bool Shader::Use() {
    Compile();
    if (_usable) glUseProgram(_program.name());
    return _usable;
}

bool Shader::Compile() {
    if (!_program.Ensure()) return false;
    _usable = Build();
    return true;
}

bool Shader::Build() {
    const GLuint program = _program.name();
    // A plain text search: a source that tests `VERTEX` in any other spelling gets the plain
    // vertex stage.
    const bool hasVertexStage = _source.find(kVertexStageMark) != std::string::npos;
    std::string complaint =
        AttachStage(program, GL_VERTEX_SHADER, kVertexPrelude, hasVertexStage ? _source.c_str() : kPlainVertexStage);
    complaint += AttachStage(program, GL_FRAGMENT_SHADER, kFragmentPrelude, _source.c_str());
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        TextBuffer linkerComplaint{};
        glGetProgramInfoLog(program, linkerComplaint.size(), nullptr, linkerComplaint.data());
        // The compiler's message comes first, since after a failed stage the linker can say little
        // more than that.
        Log::Error("[Shader] {}.glsl: {}", name(), complaint.empty() ? linkerComplaint.data() : complaint.c_str());
        return false;
    }
    ReadInputs();
    return true;
}

void Shader::ReadInputs() {
    const GLuint program = _program.name();
    TextBuffer inputName{};
    GLint count = 0;
    GLint size = 0;
    GLenum type = 0;
    // Locations belong to one linked program, so those of an earlier one must go.
    _inputs.clear();

    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLuint i = 0; i < static_cast<GLuint>(count); ++i) {
        glGetActiveUniform(program, i, inputName.size(), nullptr, &size, &type, inputName.data());
        const Input::Kind kind = type == GL_SAMPLER_2D ? Input::Kind::Sampler : Input::Kind::Uniform;
        // Uniforms are not filtered by name, so those of the preludes are listed too when the
        // program uses them. A sampler gets 0 components.
        _inputs.push_back(
            {inputName.data(), kind, glGetUniformLocation(program, inputName.data()), ComponentsOf(type)});
    }

    glGetProgramiv(program, GL_ACTIVE_ATTRIBUTES, &count);
    for (GLuint i = 0; i < static_cast<GLuint>(count); ++i) {
        glGetActiveAttrib(program, i, inputName.size(), nullptr, &size, &type, inputName.data());
        // Properties start with an underscore; the prelude's own inputs do not.
        if (inputName[0] != '_') continue;
        _inputs.push_back({inputName.data(), Input::Kind::PerInstance, glGetAttribLocation(program, inputName.data()),
                           ComponentsOf(type)});
    }
}

}
