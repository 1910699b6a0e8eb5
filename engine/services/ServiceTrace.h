#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// What the services did (sounds, music, HTTP, downloads, URLs, stored values...), for the
// desktop runner's trace and for tests. Services call traceEvent; nothing is recorded
// unless a sink is installed. Called on the game-loop thread only.
using TraceValue = std::variant<std::string, int64_t, double, bool>;
using TraceField = std::pair<std::string, TraceValue>;

class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void record(const std::string& kind, const std::vector<TraceField>& fields) = 0;
};

void setTraceSink(TraceSink* sink);
TraceSink* traceSink();
void traceEvent(const std::string& kind, std::initializer_list<TraceField> fields);

}  // namespace engine
