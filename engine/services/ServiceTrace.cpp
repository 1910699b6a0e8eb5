/*
 * Passes traced events to the one installed sink, held as a bare pointer that is never deleted
 * here; without one they are dropped.
 */
#include "engine/services/ServiceTrace.h"

namespace engine {

namespace {
TraceSink* currentSink = nullptr;
}  // namespace

void setTraceSink(TraceSink* sink) {
  currentSink = sink;
}

TraceSink* traceSink() {
  return currentSink;
}

void traceEvent(const std::string& kind, std::initializer_list<TraceField> fields) {
  if (currentSink) currentSink->record(kind, std::vector<TraceField>(fields));
}

}  // namespace engine
