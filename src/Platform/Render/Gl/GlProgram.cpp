/*
 * Builds one GL program, either from a kept binary in the cache or by compiling and linking the
 * two sources, and owns it until destruction. Build tries the cache first, and a program it has to
 * link itself is handed to the cache. Success of either kind ends in Adopt, which replaces the
 * program held before; a failed Build leaves that one in place.
 */
#include "Platform/Render/Gl/GlProgram.h"

#include <GLES3/gl3.h>

#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Render/Gl/GlProgramCache.h"

namespace Platform {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing null, which the loop below trims; an empty log still
    // gets one byte.
    std::string text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

GLuint Compile(Log& log, std::string_view name, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    log.Error("Render", std::string(name) + ": the " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                            " shader does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (m_Program) glDeleteProgram(m_Program);
}

bool GlProgram::Build(Log& log, std::string_view name, const std::string& vertexSource,
                      const std::string& fragmentSource, GlProgramCache* cache) {
    if (const GLuint kept = cache ? cache->Load(name, vertexSource, fragmentSource) : 0) {
        Adopt(kept);
        return true;
    }
    const GLuint vertex = Compile(log, name, GL_VERTEX_SHADER, vertexSource);
    // A vertex shader that fails stops the build here, so the fragment shader adds no second
    // error.
    const GLuint fragment = vertex ? Compile(log, name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return false;
    }
    const GLuint program = glCreateProgram();
    // The hint takes effect at linking, so it must be set before glLinkProgram.
    if (cache) cache->MarkKeepable(program);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        log.Error("Render", std::string(name) + ": the program does not link: " + InfoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    Adopt(program);
    if (cache) cache->Keep(name, program, vertexSource, fragmentSource);
    return true;
}

void GlProgram::Adopt(unsigned program) {
    if (m_Program) glDeleteProgram(m_Program);
    m_Program = program;
}

void GlProgram::Use() const { glUseProgram(m_Program); }

int GlProgram::Uniform(const char* name) const { return m_Program ? glGetUniformLocation(m_Program, name) : -1; }

}  // namespace Platform
