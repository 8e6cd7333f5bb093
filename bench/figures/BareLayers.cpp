/*
 * Draws a clear and several blended full-screen triangles with a small program of its own. The
 * constructor builds the program, and drawing sets the blend state it needs on each call.
 */
#include "figures/BareLayers.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace Pelmo::Bench {
namespace {

constexpr int kLayers = 6;
// The corners come from the vertex number, so no buffer is needed: (-1, -1), (3, -1) and (-1, 3)
// enclose the whole clip square in one triangle.
constexpr const char* kVertexShader = R"(#version 300 es
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })";
constexpr const char* kFragmentShader = R"(#version 300 es
out highp vec4 colour;
void main() { colour = vec4(0.2, 0.6, 0.4, 0.5); })";

// Compilation is not checked here, because a shader that does not compile also makes the link
// fail, which the constructor reports.
void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

}

BareLayers::BareLayers() : _program(glCreateProgram()) {
    Attach(_program, GL_VERTEX_SHADER, kVertexShader);
    Attach(_program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) throw Engine::Error("the bare layers' shader does not link");
}

void BareLayers::Draw() const {
    glUseProgram(_program);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClear(GL_COLOR_BUFFER_BIT);
    for (int layer = 0; layer < kLayers; ++layer) glDrawArrays(GL_TRIANGLES, 0, 3);
    glFinish();
}

}
