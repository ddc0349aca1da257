/*
 * Compiles, links and activates a shader variant when it is first used, and again after the
 * context changes. Use() calls Build(), which attaches both stages through Attach(), links, and
 * looks up the uniform places. The source and property names are kept for such rebuilds.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/base/Faults.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

using ReadStatus = void(GL_APIENTRYP)(GLuint, GLenum, GLint*);
using ReadLog = void(GL_APIENTRYP)(GLuint, GLsizei, GLsizei*, GLchar*);

// Serves both compiling and linking, since the matching OpenGL calls for shaders and programs
// share their signatures. A longer log is cut to fit the array, with its terminator.
bool Succeeded(const std::string& shaderName, GLuint object, GLenum status, ReadStatus readStatus, ReadLog readLog) {
    GLint succeeded = GL_FALSE;
    readStatus(object, status, &succeeded);
    if (succeeded) return true;
    std::array<char, 2048> log{};
    readLog(object, log.size(), nullptr, log.data());
    Faults::Report(fmt::format("Shader {}: {}", shaderName, log.data()));
    return false;
}

}  // namespace

ShaderProgram::ShaderProgram(const Shader& shader, std::string source) : shaderName(shader.Name()), source(std::move(source)) {
    for (const Shader::Property& property : shader.Properties()) propertyNames.push_back(property.name);
}

bool ShaderProgram::Use() {
    // Build() creates the name before it compiles, so after a failure the program exists and
    // isLinked stays false: it is not tried again, nor reported again, in the same context.
    if (!program.Exists()) isLinked = Build();
    if (isLinked) glUseProgram(program.Name());
    return isLinked;
}

bool ShaderProgram::Build() {
    const GLuint name = program.Name();
    if (!Attach(GL_VERTEX_SHADER, "VERTEX") || !Attach(GL_FRAGMENT_SHADER, "FRAGMENT")) return false;
    glLinkProgram(name);
    if (!Succeeded(shaderName, name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog)) return false;

    viewProjection = glGetUniformLocation(name, "uViewProjection");
    environment = glGetUniformLocation(name, "uEnvironment");
    model = glGetUniformLocation(name, "uModel");
    drawing = glGetUniformLocation(name, "uDrawing");
    properties.clear();
    // A property that the linked program does not use gets -1 but keeps its slot, so the indices
    // still match the shader's property order.
    for (const std::string& property : propertyNames) properties.push_back(glGetUniformLocation(name, property.c_str()));
    return true;
}

bool ShaderProgram::Attach(unsigned stage, const char* macro) {
    // GLSL wants #version ahead of everything else, so the stage's macro and the precision come
    // after it and before the source.
    const std::string text = fmt::format("#version 300 es\n#define {}\nprecision highp float;\n{}", macro, source);
    const char* characters = text.c_str();
    const GLuint object = glCreateShader(stage);
    glShaderSource(object, 1, &characters, nullptr);
    glCompileShader(object);
    const bool compiled = Succeeded(shaderName, object, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    if (compiled) glAttachShader(program.Name(), object);
    // An attached shader is only marked for deletion here and lives on until the program lets go
    // of it.
    glDeleteShader(object);
    return compiled;
}

}  // namespace engine
