#pragma once

#include <string>
#include <vector>

#include "engine/services/ServiceTrace.h"

namespace engine {

// Installs itself as the trace sink for its lifetime and keeps every event.
class RecordingTraceSink : public TraceSink {
 public:
  struct Event {
    std::string kind;
    std::vector<TraceField> fields;
    // The field's value, or an empty value when absent.
    TraceValue field(const std::string& name) const {
      for (const auto& [key, value] : fields)
        if (key == name) return value;
      return {};
    }
  };

  RecordingTraceSink() : previous_(traceSink()) { setTraceSink(this); }
  ~RecordingTraceSink() override { setTraceSink(previous_); }
  RecordingTraceSink(const RecordingTraceSink&) = delete;
  RecordingTraceSink& operator=(const RecordingTraceSink&) = delete;

  void record(const std::string& kind, const std::vector<TraceField>& fields) override {
    events.push_back({kind, fields});
  }
  std::vector<Event> ofKind(const std::string& kind) const {
    std::vector<Event> matching;
    for (const Event& event : events)
      if (event.kind == kind) matching.push_back(event);
    return matching;
  }

  std::vector<Event> events;

 private:
  TraceSink* previous_;
};

}  // namespace engine
