/*
 * Serializes a score as a single-track MIDI file held in a string. Notes become on and off events
 * at absolute ticks, which are sorted and then written as the distance from the event before. The
 * sort has to come first, because those distances are unsigned. The track is built in full before
 * its header, which states its size in bytes.
 */
#include "sound/Score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr int kTicksPerBeat = 480;

struct Event {
  std::uint32_t tick;
  // Note-offs sort before note-ons at the same tick, so a repeated note is struck again.
  int order;
  std::string bytes;
};

// Negative beats count as 0; 1.5 beats give tick 720.
std::uint32_t ticksOf(double beats) {
  return static_cast<std::uint32_t>(std::lround(std::max(0.0, beats) * kTicksPerBeat));
}

// MIDI data bytes must stay below 128, as a set top bit marks a status byte; a larger value keeps
// its low seven bits, so 130 becomes 2.
std::string channelMessage(int status, int channel, int first, int second) {
  return {static_cast<char>(status | (channel & 0x0f)), static_cast<char>(first & 0x7f),
          static_cast<char>(second & 0x7f)};
}

// Takes seven bits at a time from the low end, then reverses them; every byte but the last carries
// the top bit. 200 becomes 0x81 0x48.
void putVariableLength(std::string& out, std::uint32_t value) {
  std::string reversed(1, static_cast<char>(value & 0x7f));
  while ((value >>= 7) != 0) reversed.push_back(static_cast<char>(0x80 | (value & 0x7f)));
  out.append(reversed.rbegin(), reversed.rend());
}

void putBig(std::string& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
}  // namespace

std::string standardMidiFile(const Score& score, double tailBeats) {
  std::vector<Event> events;
  std::string tempo = "\xff\x51\x03";
  // Microseconds per beat: 120 beats per minute give 500000, written as 07 a1 20.
  putBig(tempo, static_cast<std::uint32_t>(std::lround(60e6 / score.beatsPerMinute)), 3);
  events.push_back({0, 0, tempo});
  for (const Score::Part& part : score.parts) {
    events.push_back({0, 0,
                      std::string{static_cast<char>(0xc0 | (part.channel & 0x0f)),
                                  static_cast<char>(part.program & 0x7f)}});
    events.push_back({0, 0, channelMessage(0xb0, part.channel, 7, part.volume)});
    events.push_back({0, 0, channelMessage(0xb0, part.channel, 10, part.pan)});
  }
  for (const Score::Note& note : score.notes) {
    events.push_back(
        {ticksOf(note.beat), 2, channelMessage(0x90, note.channel, note.pitch, note.velocity)});
    // Rounding the end rather than the duration puts it on the same tick as a note that starts
    // there.
    events.push_back(
        {ticksOf(note.beat + note.beats), 1, channelMessage(0x80, note.channel, note.pitch, 0)});
  }
  // Stability keeps each part's program, volume and pan in the order they were added.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  const std::uint32_t end =
      std::max(ticksOf(score.lengthBeats + tailBeats), events.empty() ? 0u : events.back().tick);
  // The explicit length keeps the final zero byte, which a plain C string would lose.
  events.push_back({end, 3, std::string("\xff\x2f\x00", 3)});

  std::string track;
  std::uint32_t now = 0;
  for (const Event& event : events) {
    putVariableLength(track, event.tick - now);
    now = event.tick;
    track += event.bytes;
  }
  std::string file = "MThd";
  putBig(file, 6, 4);
  putBig(file, 0, 2);
  putBig(file, 1, 2);
  putBig(file, kTicksPerBeat, 2);
  file += "MTrk";
  putBig(file, static_cast<std::uint32_t>(track.size()), 4);
  return file + track;
}
