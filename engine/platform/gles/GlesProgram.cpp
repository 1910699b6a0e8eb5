/*
 * Builds the shader program in the constructor and leaves it in use, its sampler set, so that
 * drawing only has to supply attributes and the transform. A failed step is logged, frees what was
 * made and leaves the program number at 0, which the other methods check before they call GL.
 */
#include "engine/platform/gles/GlesProgram.h"

#include <GLES2/gl2.h>

#include <string>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The transform holds the scale in xy and the offset in zw. With a scale of 0.0025 and an offset
// of -1, x = 0 lands on -1 and x = 800 on 1, the edges of clip space.
constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec4 aColor;
attribute vec2 aTexCoord;
uniform vec4 uTransform;
varying vec4 vColor;
varying vec2 vTexCoord;
void main() {
  gl_Position = vec4(aPosition * uTransform.xy + uTransform.zw, 0.0, 1.0);
  vColor = aColor;
  vTexCoord = aTexCoord;
})";

// All four channels are multiplied, so a white, opaque vertex colour leaves the texture as it is.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec4 vColor;
varying vec2 vTexCoord;
void main() {
  gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;
})";

GLuint compile(GLenum type, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char log[512] = {};
  glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
  error = log;
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlesProgram::GlesProgram() {
  std::string error;
  const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, error);
  // Skipped when the vertex shader failed, so error keeps the message of the first failure.
  const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
  if (!fragment) {
    if (vertex) glDeleteShader(vertex);
    logMessage(LogPriority::Error, "gles", "cannot compile the shader: %s", error.c_str());
    return;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Slots bound by name take effect at the next link, so this has to precede glLinkProgram.
  glBindAttribLocation(program, kPosition, "aPosition");
  glBindAttribLocation(program, kColor, "aColor");
  glBindAttribLocation(program, kTexCoord, "aTexCoord");
  glLinkProgram(program);
  // The shaders are still attached, so GL only marks them and frees them along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    char log[512] = {};
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    logMessage(LogPriority::Error, "gles", "cannot link the shader: %s", log);
    glDeleteProgram(program);
    return;
  }
  program_ = program;
  // glUniform calls write to the program in use, so it is bound before the sampler is pointed at
  // texture unit 0.
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
  transform_ = glGetUniformLocation(program_, "uTransform");
}

GlesProgram::~GlesProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlesProgram::isInCurrentContext() const {
  return program_ != 0 && glIsProgram(program_) == GL_TRUE;
}

// Writes to whichever program is in use, so this one must still be bound.
void GlesProgram::setTransform(float scaleX, float scaleY, float offsetX, float offsetY) {
  if (program_) glUniform4f(transform_, scaleX, scaleY, offsetX, offsetY);
}

}  // namespace engine
