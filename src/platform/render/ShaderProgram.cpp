/*
 * Compiles a vertex and a fragment shader and links them into a program, whose name is kept in
 * program_ only once linking has succeeded. build() must therefore return true before uniform()
 * and use() are of use, and all of them need a current GL context. A failure is logged with the
 * driver's message.
 */
#include "platform/render/ShaderProgram.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Gl.h"

namespace nl {

namespace {
GLuint compile(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed char, so log.data() is a terminated string even when the driver
        // reports a length of 0.
        std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Log::error(std::string("Shader does not compile: ") + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

ShaderProgram::~ShaderProgram() {
    // The program lives as long as the context: the device keeps it until the process ends.
}

bool ShaderProgram::build(const char* vertexSource, const char* fragmentSource,
                          const char* const* attributes, int attributeCount) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) return false;
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Attribute i gets location i. Bindings take effect at the link, so they must come before it.
    for (int i = 0; i < attributeCount; ++i)
        glBindAttribLocation(p, static_cast<GLuint>(i), attributes[i]);
    glLinkProgram(p);
    // An attached shader is only marked here; GL frees it along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::error(std::string("Shader program does not link: ") + log);
        glDeleteProgram(p);
        return false;
    }
    program_ = p;
    return true;
}

int ShaderProgram::uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

void ShaderProgram::use() const {
    glUseProgram(program_);
}

}  // namespace nl
