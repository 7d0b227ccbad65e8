/*
 * Compiles a vertex and a fragment shader, links them into a program and sets its uniforms by
 * name. Construction either yields a linked program or throws with the driver's log, after
 * deleting the GL objects it made. use() must come before set(), because the glUniform calls act
 * on the program in use.
 */
#include "frontend/ShaderProgram.h"

#include <stdexcept>
#include <vector>

#include "frontend/Gl.h"

namespace bc::frontend {

namespace {

GLuint compile(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // Holds at least one zeroed char, so log.data() is a valid empty string when the driver gives
    // no log.
    std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    glDeleteShader(s);
    throw std::runtime_error(std::string("shader does not compile: ") + log.data());
  }
  return s;
}

}  // namespace

// The lambda reads program_ when it is called, so it can be set up before the program exists.
ShaderProgram::ShaderProgram(const char* vs, const char* fs)
    : uniforms_([this](const char* name) { return glGetUniformLocation(program_, name); }) {
  GLuint v = compile(GL_VERTEX_SHADER, vs);
  GLuint f = 0;
  try {
    f = compile(GL_FRAGMENT_SHADER, fs);
  } catch (...) {
    glDeleteShader(v);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, v);
  glAttachShader(program_, f);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion here and goes when the program does.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
    glGetProgramInfoLog(program_, len, nullptr, log.data());
    // The destructor does not run when a constructor throws, so the program is deleted by hand.
    glDeleteProgram(program_);
    throw std::runtime_error(std::string("shader does not link: ") + log.data());
  }
}

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

void ShaderProgram::use() const { glUseProgram(program_); }
void ShaderProgram::bindBlock(const char* name, unsigned binding) const {
  const GLuint block = glGetUniformBlockIndex(program_, name);
  // A block the linked program does not use has no index and is skipped.
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(program_, block, binding);
}
int ShaderProgram::location(const char* name) const { return uniforms_.location(name); }
void ShaderProgram::set(const char* name, const Mat4& m) const { glUniformMatrix4fv(location(name), 1, GL_FALSE, m.m); }
void ShaderProgram::set(const char* name, float x, float y, float z) const { glUniform3f(location(name), x, y, z); }
void ShaderProgram::set(const char* name, float x, float y, float z, float w) const {
  glUniform4f(location(name), x, y, z, w);
}
void ShaderProgram::set(const char* name, float v) const { glUniform1f(location(name), v); }

}  // namespace bc::frontend
