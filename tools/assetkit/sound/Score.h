#pragma once

#include <string>
#include <vector>

// Music written as notes for a General MIDI synthesizer, timed in beats.
struct Score {
  // One instrument on its own MIDI channel (9 is the drum kit, whatever its program).
  struct Part {
    int channel = 0;
    int program = 0;
    int volume = 100;
    // 0 left, 64 centre, 127 right.
    int pan = 64;
  };
  struct Note {
    int channel = 0;
    int pitch = 60;
    int velocity = 90;
    double beat = 0;
    double beats = 1;
  };

  int beatsPerMinute = 120;
  // Where the piece ends and starts again.
  double lengthBeats = 0;
  std::vector<Part> parts;
  std::vector<Note> notes;

  double seconds() const { return lengthBeats * 60 / beatsPerMinute; }
};

// The score as a standard MIDI file (format 0). The file runs `tailBeats` past the score's
// length, so that notes ringing over the end and the reverb are rendered too.
std::string standardMidiFile(const Score& score, double tailBeats);
