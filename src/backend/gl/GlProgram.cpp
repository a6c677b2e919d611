/*
 * Builds a GL program from two shader files and sets its uniforms. The constructor has
 * AttachShader compile each stage from text that SourceOf assembles, then links them. A failure
 * throws with the driver's log. Use must come before Set, because GL writes uniforms to the
 * program in use.
 */
#include "backend/gl/GlProgram.h"

#include <fmt/format.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/assets/Assets.h"

namespace {

using InfoLog = std::array<char, 1024>;

// Calls itself for included files, so includes may nest but must not form a circle.
std::string SourceOf(std::string_view file) {
    constexpr std::string_view kInclude = "#include \"";
    std::string source;
    std::istringstream lines(Assets::ReadText(fmt::format("shaders/{}", file)));
    for (std::string line; std::getline(lines, line); source += '\n') {
        const bool includes = line.starts_with(kInclude);
        // The name lies between the first and the last quote: in #include "a.glsl" it starts at 10
        // and the last quote is at 16, giving 6 characters. The line must begin with the
        // directive, without indentation.
        source += includes ? SourceOf(line.substr(kInclude.size(), line.rfind('"') - kInclude.size())) : line;
    }
    return source;
}

void AttachShader(GLuint program, GLenum stage, std::string_view file, std::string_view defines) {
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines, SourceOf(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Attached before the result is known, so that after a throw the shader is freed along with
    // the program.
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program does.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // Longer messages are cut to fit, with the closing zero kept.
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("The shader {} does not compile: {}", file, log.data()));
}

}  // namespace

// Delegating makes the object whole before the body runs, so a throw below still deletes the program.
GlProgram::GlProgram(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines)
    : GlProgram() {
    AttachShader(_program, GL_VERTEX_SHADER, vertexFile, defines);
    AttachShader(_program, GL_FRAGMENT_SHADER, fragmentFile, defines);
    glLinkProgram(_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog log{};
    glGetProgramInfoLog(_program, log.size(), nullptr, log.data());
    throw std::runtime_error(
        fmt::format("The shaders {} and {} do not link: {}", vertexFile, fragmentFile, log.data()));
}

GlProgram::~GlProgram() {
    // GL puts off the deletion of a program that is in use until another replaces it.
    glDeleteProgram(_program);
}

void GlProgram::Use() const {
    glUseProgram(_program);
}

void GlProgram::Set(const char* uniform, int value) const {
    // An unknown name has location -1, which GL skips silently. The argument's type picks the
    // overload and must suit the uniform: 1 for an int or a sampler's texture unit, 1.0f for a
    // float.
    glUniform1i(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, float value) const {
    glUniform1f(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, const glm::vec2& value) const {
    // glm keeps the components next to each other, so the address of x serves as an array.
    glUniform2fv(Location(uniform), 1, &value.x);
}
void GlProgram::Set(const char* uniform, const glm::vec3& value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}
void GlProgram::Set(const char* uniform, const glm::vec4& value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const glm::mat4& value) const {
    // glm stores matrices by column as GL expects, hence no transposing.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
