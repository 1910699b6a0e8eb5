/*
 * Keeps the current Application reachable from static code. The GL buffer sizes are stored apart
 * from it, so they can be set and read without an instance.
 */
#include "engine/platform/Application.h"

#include <cassert>

namespace engine {

namespace {
Application* registered = nullptr;

GLContextAttributes& attributes() {
  static GLContextAttributes value;
  return value;
}
}  // namespace

Application* Application::instance() {
  return registered;
}

Application::Application() {
  assert(!registered && "only one Application may exist at a time");
  registered = this;
}

Application::~Application() {
  // With asserts compiled out a later instance takes over the pointer, and must keep it when this
  // one goes.
  if (registered == this) registered = nullptr;
}

void Application::setGLContextAttributes(const GLContextAttributes& value) {
  attributes() = value;
}

const GLContextAttributes& Application::glContextAttributes() {
  return attributes();
}

}  // namespace engine
