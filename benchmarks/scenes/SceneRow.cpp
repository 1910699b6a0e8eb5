/*
 * Writes a row as one line of text and reads it back; both directions must keep the same field
 * order.
 */
#include "SceneRow.h"

#include <cstdio>

namespace bench {

namespace {
// The width 255 leaves room for the terminator in the 256-byte name buffer. The name ends at the
// first space, so it must hold none.
constexpr const char* kFormat = "%255s %lf %lf %lf %lf %lf %zu %zu %ld %d";
}  // namespace

std::string SceneRow::toLine() const {
  char line[512];
  std::snprintf(line, sizeof line, "%s%s %.3f %.3f %.3f %.3f %.3f %zu %zu %ld %d", kLinePrefix,
                name.c_str(), firstFrame, frameMedian, frameP99, cpu, screens, textures,
                textureBytes, peakRssKilobytes, frames);
  return line;
}

std::optional<SceneRow> SceneRow::fromLine(const std::string& line) {
  const std::string prefix = kLinePrefix;
  if (line.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  SceneRow row;
  char name[256];
  // All ten fields must convert, so a line cut short gives no row rather than a half-filled one.
  if (std::sscanf(line.c_str() + prefix.size(), kFormat, name, &row.firstFrame, &row.frameMedian,
                  &row.frameP99, &row.cpu, &row.screens, &row.textures, &row.textureBytes,
                  &row.peakRssKilobytes, &row.frames) != 10)
    return std::nullopt;
  row.name = name;
  return row;
}

}  // namespace bench
