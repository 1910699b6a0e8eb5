/*
 * Draws a view into the GL ES context that the platform has made current, without making or
 * swapping one itself. The view keeps the context's handle beside the device built in it. When a
 * recreated surface brings another context, the old device abandons its objects and a new one
 * takes its place. Creating, attaching and destroying the view therefore depend on which context
 * is current on the calling thread.
 */
#include "engine/platform/android/GlesSurfaceView.h"

#include <EGL/egl.h>

#include "engine/base/Log.h"
#include "engine/platform/gles/GlesRenderDevice.h"

namespace engine {

bool GlesSurfaceView::hasCurrentContext() {
  const EGLContext context = eglGetCurrentContext();
  if (context == EGL_NO_CONTEXT) return false;
  // A desktop GL context made through EGL is current too, but speaks another language.
  EGLint type = 0;
  EGLint version = 0;
  const EGLDisplay display = eglGetCurrentDisplay();
  // The version is asked only of an ES context: ES 3 reports 3 and passes, ES 1 fails, and a
  // failed query counts as no context.
  return eglQueryContext(display, context, EGL_CONTEXT_CLIENT_TYPE, &type) == EGL_TRUE &&
         type == EGL_OPENGL_ES_API &&
         eglQueryContext(display, context, EGL_CONTEXT_CLIENT_VERSION, &version) == EGL_TRUE &&
         version >= 2;
}

GlesSurfaceView* GlesSurfaceView::create(const std::string& name, Size frameSize) {
  if (frameSize.width < 1 || frameSize.height < 1) {
    logMessage(LogPriority::Error, "view", "cannot draw on a surface of %gx%g", frameSize.width,
               frameSize.height);
    return nullptr;
  }
  if (!hasCurrentContext()) {
    logMessage(LogPriority::Error, "view", "no GL ES context is current on this thread");
    return nullptr;
  }
  auto* view = new GlesSurfaceView(name, frameSize);
  view->autorelease();
  logMessage(LogPriority::Info, "view", "%s: %gx%g pixels, the platform's GL ES context",
             name.c_str(), frameSize.width, frameSize.height);
  return view;
}

// The handle and the device must come from the same context, so both are taken here, after create
// has checked that one is current.
GlesSurfaceView::GlesSurfaceView(const std::string& name, Size frameSize)
    : View(name, frameSize),
      context_(eglGetCurrentContext()),
      device_(std::make_unique<GlesRenderDevice>(frameSize)) {}

GlesSurfaceView::~GlesSurfaceView() {
  // Objects of a context that is gone, or not current here, are not this thread's to delete.
  if (eglGetCurrentContext() != context_ || !device_->ownsCurrentContext())
    device_->abandonContext();
}

void GlesSurfaceView::setFrameSize(Size pixels) {
  if (pixels.width < 1 || pixels.height < 1) {
    logMessage(LogPriority::Warn, "view", "the surface keeps its size of %gx%g (asked %gx%g)",
               frameSize().width, frameSize().height, pixels.width, pixels.height);
    return;
  }
  // The view and the device change size together; attachCurrentContext later sizes a new device
  // from the view's frame.
  View::setFrameSize(pixels);
  device_->setOutputSize(pixels);
}

// The pointer holds only until attachCurrentContext replaces the device, so ask for it again
// instead of keeping it.
RenderDevice* GlesSurfaceView::renderDevice() {
  return device_.get();
}

void GlesSurfaceView::attachCurrentContext() {
  if (!hasCurrentContext()) {
    logMessage(LogPriority::Error, "view", "no GL ES context is current; keeping the old one");
    return;
  }
  // A new context may reuse the old one's handle; the device's shader tells them apart.
  const EGLContext context = eglGetCurrentContext();
  if (context == context_ && device_->ownsCurrentContext()) return;
  // The assignment below builds the new device before it destroys the old one. The old one must
  // have let go of its objects by then, as the same GL names may already belong to the new.
  device_->abandonContext();
  context_ = context;
  device_ = std::make_unique<GlesRenderDevice>(frameSize());
  logMessage(LogPriority::Info, "view", "%s: a new GL ES context; textures upload again",
             name().c_str());
}

}  // namespace engine
