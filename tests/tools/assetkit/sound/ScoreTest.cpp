/*
 * Turns small scores into MIDI bytes and checks the exact runs a player depends on. Each test
 * builds its score with oneInstrument(), and the second argument of standardMidiFile() adds beats
 * of tail. The events searched for include the delta time before them, so a match also proves
 * their timing.
 */
#include "sound/Score.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string bytes(std::initializer_list<int> values) {
  // Built by pushing, since the zero bytes among the values would end a C string.
  std::string out;
  for (int value : values) out.push_back(static_cast<char>(value));
  return out;
}

Score oneInstrument(std::vector<Score::Note> notes) {
  return {.beatsPerMinute = 120,
          .lengthBeats = 4,
          .parts = {{.channel = 2, .program = 12, .volume = 100, .pan = 64}},
          .notes = std::move(notes)};
}

TEST(ScoreTest, WritesAStandardFileWithTempoAndInstruments) {
  const std::string file = standardMidiFile(oneInstrument({}), 0);
  ASSERT_GE(file.size(), 22u);
  EXPECT_EQ(file.substr(0, 14), std::string("MThd") + bytes({0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xe0}))
      << "format 0, one track, 480 ticks a beat";
  EXPECT_EQ(file.substr(14, 4), "MTrk");
  EXPECT_NE(file.find(bytes({0, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20})), std::string::npos)
      << "500000 microseconds a beat at 120 beats a minute";
  EXPECT_NE(file.find(bytes({0, 0xc2, 12})), std::string::npos) << "the program on its channel";
  // The track length is four bytes, high byte first, at 18 to 21; the low two are enough for a
  // track under 65536 bytes.
  const std::size_t trackLength = (std::size_t(static_cast<unsigned char>(file[20])) << 8) |
                                  static_cast<unsigned char>(file[21]);
  EXPECT_EQ(file.size(), 22 + trackLength);
}

// 0x82 releases pitch 60, and the zero delta after it puts the new strike on the same tick; in the
// other order the release would cut off the new note.
TEST(ScoreTest, ARepeatedNoteIsReleasedBeforeItIsStruckAgain) {
  const std::string file = standardMidiFile(
      oneInstrument({{.channel = 2, .pitch = 60, .velocity = 90, .beat = 0, .beats = 1},
                     {.channel = 2, .pitch = 60, .velocity = 80, .beat = 1, .beats = 1}}),
      0);
  // One beat is 480 ticks, written as the variable-length 0x83 0x60.
  EXPECT_NE(file.find(bytes({0x83, 0x60, 0x82, 60, 0, 0, 0x92, 60, 80})), std::string::npos);
}

TEST(ScoreTest, TheTrackRunsOnPastTheEndForTheTail) {
  const std::string file = standardMidiFile(
      oneInstrument({{.channel = 2, .pitch = 60, .velocity = 90, .beat = 0, .beats = 1}}), 2);
  // The note ends at beat 1; the track ends at 4 + 2 beats, 2400 ticks later (0x92 0x60).
  EXPECT_EQ(file.substr(file.size() - 5), bytes({0x92, 0x60, 0xff, 0x2f, 0x00}));
}

}  // namespace
