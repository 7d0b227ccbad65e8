#pragma once

#include <string>

#include "frontend/Mat4.h"
#include "frontend/UniformCache.h"

namespace bc::frontend {

// A linked vertex + fragment program. Construction throws std::runtime_error
// with the driver's log when a stage does not compile or link.
class ShaderProgram {
 public:
  ShaderProgram(const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void use() const;
  // Reads the uniform block `name` from buffer binding point `binding`.
  void bindBlock(const char* name, unsigned binding) const;
  // Looked up once per name, then remembered.
  int location(const char* name) const;
  void set(const char* name, const Mat4& m) const;
  void set(const char* name, float x, float y, float z) const;
  void set(const char* name, float x, float y, float z, float w) const;
  void set(const char* name, float v) const;

 private:
  unsigned program_ = 0;
  mutable UniformCache uniforms_;
};

}  // namespace bc::frontend
