#include <array>
#include <vector>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/Levels.h"
#include "sound/MusicRender.h"
#include "sound/Score.h"
#include "sound/SoundFiles.h"

namespace {
// Note names as MIDI numbers; 0 rests.
enum Pitch : int {
  kRest = 0,
  D4 = 62,
  E4 = 64,
  F4 = 65,
  G4 = 67,
  A4 = 69,
  B4 = 71,
  C5 = 72,
  D5 = 74,
  E5 = 76,
  F5 = 77,
  G5 = 79,
  A5 = 81,
  B5 = 83,
  C6 = 84,
  D6 = 86,
  E6 = 88,
  F6 = 89,
};

struct Step {
  int pitch;
  double beats;
};
// A bar of four beats.
using Bar = std::vector<Step>;
using Melody = std::vector<Bar>;

struct Chord {
  int root;  // 0 = C ... 11 = B
  bool minor;
};

constexpr int kBeatsPerBar = 4;
constexpr int kBarsPerSection = 8;
constexpr double kSectionBeats = kBeatsPerBar * kBarsPerSection;
using Progression = std::array<Chord, kBarsPerSection>;

constexpr Chord kC{0, false}, kDm{2, true}, kEm{4, true}, kF{5, false}, kG{7, false}, kAm{9, true};

// Each section ends on G, so that it leads into the next and the last one back to the first.
const Progression kVerseChords = {kC, kAm, kF, kG, kC, kAm, kDm, kG};
const Progression kChorusChords = {kF, kG, kEm, kAm, kDm, kG, kC, kG};
const Progression kBridgeChords = {kAm, kF, kC, kG, kAm, kF, kDm, kG};

const Melody kVerseTune = {
    {{E5, 1}, {G5, 1}, {C6, 1}, {G5, 1}},  // C
    {{A5, 1.5}, {G5, 0.5}, {E5, 2}},       // Am
    {{F5, 1}, {A5, 1}, {C6, 1}, {A5, 1}},  // F
    {{G5, 1.5}, {F5, 0.5}, {D5, 2}},       // G
    {{E5, 1}, {G5, 1}, {C6, 1}, {E6, 1}},  // C
    {{D6, 1.5}, {C6, 0.5}, {A5, 2}},       // Am
    {{F5, 1}, {A5, 1}, {D6, 1}, {C6, 1}},  // Dm
    {{B5, 1}, {D6, 1}, {G5, 2}},           // G
};
const Melody kChorusTune = {
    {{A5, 0.5}, {C6, 0.5}, {A5, 0.5}, {F5, 0.5}, {A5, 1}, {C6, 1}},  // F
    {{B5, 0.5}, {D6, 0.5}, {B5, 0.5}, {G5, 0.5}, {B5, 2}},           // G
    {{G5, 0.5}, {B5, 0.5}, {G5, 0.5}, {E5, 0.5}, {G5, 1}, {B5, 1}},  // Em
    {{C6, 1.5}, {B5, 0.5}, {A5, 2}},                                 // Am
    {{F5, 1}, {A5, 1}, {D6, 1}, {F6, 1}},                            // Dm
    {{E6, 1}, {D6, 1}, {B5, 2}},                                     // G
    {{C6, 1}, {E6, 1}, {D6, 1}, {C6, 1}},                            // C
    {{D6, 3}, {kRest, 1}},                                           // G
};
// Lower and calmer, rising at its end into the verse's first note.
const Melody kBridgeTune = {
    {{A4, 1.5}, {B4, 0.5}, {C5, 2}},           // Am
    {{A4, 1.5}, {G4, 0.5}, {F4, 2}},           // F
    {{G4, 1.5}, {A4, 0.5}, {G4, 1}, {E4, 1}},  // C
    {{D4, 3}, {kRest, 1}},                     // G
    {{A4, 1.5}, {B4, 0.5}, {C5, 1}, {E5, 1}},  // Am
    {{D5, 1.5}, {C5, 0.5}, {A4, 2}},           // F
    {{F4, 1}, {A4, 1}, {D5, 1}, {C5, 1}},      // Dm
    {{B4, 1}, {G4, 1}, {B4, 1}, {D5, 1}},      // G
};

// One General MIDI instrument a channel.
enum Channel : int {
  kMarimba,
  kFlute,
  kGlockenspiel,
  kPiano,
  kBass,
  kStrings,
  kPizzicato,
  kClarinet,
  kDrums = 9
};
const std::vector<Score::Part> kBand = {
    {.channel = kMarimba, .program = 12, .volume = 110, .pan = 64},
    {.channel = kFlute, .program = 73, .volume = 100, .pan = 70},
    {.channel = kGlockenspiel, .program = 9, .volume = 80, .pan = 84},
    {.channel = kPiano, .program = 0, .volume = 80, .pan = 46},
    {.channel = kBass, .program = 32, .volume = 105, .pan = 64},
    {.channel = kStrings, .program = 48, .volume = 70, .pan = 40},
    {.channel = kPizzicato, .program = 45, .volume = 85, .pan = 90},
    {.channel = kClarinet, .program = 71, .volume = 100, .pan = 60},
    {.channel = kDrums, .program = 0, .volume = 90, .pan = 64},
};

// The chord's three notes, each placed at or above `lowest` within one octave.
std::array<int, 3> triad(Chord chord, int lowest) {
  std::array<int, 3> notes{};
  const int intervals[] = {0, chord.minor ? 3 : 4, 7};
  for (int i = 0; i < 3; ++i) {
    const int pitchClass = (chord.root + intervals[i]) % 12;
    notes[i] = lowest + (pitchClass - lowest % 12 + 12) % 12;
  }
  return notes;
}

class Arranger {
 public:
  explicit Arranger(Score& score) : score_(score) {}

  void play(int channel, int pitch, int velocity, double beat, double beats) {
    score_.notes.push_back(
        {.channel = channel, .pitch = pitch, .velocity = velocity, .beat = beat, .beats = beats});
  }

  void melody(int channel, int velocity, const Melody& tune, double start) {
    for (std::size_t bar = 0; bar < tune.size(); ++bar) {
      double beat = start + bar * kBeatsPerBar;
      for (const Step& step : tune[bar]) {
        // Slightly detached, as a mallet or a breath leaves a gap.
        if (step.pitch != kRest) play(channel, step.pitch, velocity, beat, step.beats * 0.92);
        beat += step.beats;
      }
    }
  }

  // Root, fifth, octave, fifth a beat each: the bouncy walk under the verse and the chorus.
  void walkingBass(const Progression& chords, double start) {
    forEachBar(chords, start, [this](Chord chord, double bar) {
      const int root = triad(chord, 36)[0];
      const int pattern[] = {root, root + 7, root + 12, root + 7};
      for (int beat = 0; beat < kBeatsPerBar; ++beat)
        play(kBass, pattern[beat], beat == 0 ? 96 : 80, bar + beat, 0.8);
    });
  }

  // Root and fifth a half bar each: the bridge's calmer floor.
  void restingBass(const Progression& chords, double start) {
    forEachBar(chords, start, [this](Chord chord, double bar) {
      const int root = triad(chord, 36)[0];
      play(kBass, root, 90, bar, 1.8);
      play(kBass, root + 7, 76, bar + 2, 1.8);
    });
  }

  // Short chords after the beat, the "oom-pah" that makes it bounce.
  void offbeatChords(const Progression& chords, double start) {
    forEachBar(chords, start, [this](Chord chord, double bar) {
      for (double beat : {1.0, 3.0})
        for (int note : triad(chord, 55)) play(kPiano, note, 58, bar + beat, 0.45);
    });
  }

  // Plucked chord notes in eighths, up and down.
  void arpeggio(const Progression& chords, double start) {
    forEachBar(chords, start, [this](Chord chord, double bar) {
      const auto notes = triad(chord, 60);
      const int order[] = {0, 1, 2, 1, 0, 1, 2, 1};
      for (int eighth = 0; eighth < 8; ++eighth)
        play(kPizzicato, notes[order[eighth]], eighth % 2 ? 48 : 60, bar + eighth * 0.5, 0.4);
    });
  }

  void pad(const Progression& chords, double start) {
    forEachBar(chords, start, [this](Chord chord, double bar) {
      for (int note : triad(chord, 53)) play(kStrings, note, 52, bar, kBeatsPerBar - 0.1);
    });
  }

  // A drum sound on the given beats of every bar of a section.
  void drum(int sound, int velocity, const std::vector<double>& beatsInBar, double start) {
    for (int bar = 0; bar < kBarsPerSection; ++bar)
      for (double beat : beatsInBar)
        play(kDrums, sound, velocity, start + bar * kBeatsPerBar + beat, 0.25);
  }

 private:
  template <typename Each>
  void forEachBar(const Progression& chords, double start, Each each) {
    for (int bar = 0; bar < kBarsPerSection; ++bar) each(chords[bar], start + bar * kBeatsPerBar);
  }

  Score& score_;
};

// General MIDI drum kit.
constexpr int kKick = 36, kClap = 39, kClosedHat = 42, kTambourine = 54, kMaracas = 70;
const std::vector<double> kEveryEighth = {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5};

// A cheerful tune in four parts: the verse on the marimba, a chorus on the flute, a calmer
// bridge on the clarinet with strings, and the verse again with bells on top. 64 seconds
// before it loops; every part ends on the dominant so that it leads on.
Score backgroundTune() {
  Score score{.beatsPerMinute = 120, .lengthBeats = 4 * kSectionBeats, .parts = kBand, .notes = {}};
  Arranger band(score);
  const double verse = 0, chorus = kSectionBeats, bridge = 2 * kSectionBeats,
               lastVerse = 3 * kSectionBeats;

  band.melody(kMarimba, 100, kVerseTune, verse);
  band.offbeatChords(kVerseChords, verse);
  band.walkingBass(kVerseChords, verse);
  band.drum(kKick, 78, {0, 2}, verse);
  band.drum(kClosedHat, 40, kEveryEighth, verse);

  band.melody(kFlute, 96, kChorusTune, chorus);
  band.offbeatChords(kChorusChords, chorus);
  band.arpeggio(kChorusChords, chorus);
  band.walkingBass(kChorusChords, chorus);
  band.drum(kKick, 80, {0, 2}, chorus);
  band.drum(kClap, 56, {1, 3}, chorus);
  band.drum(kClosedHat, 40, kEveryEighth, chorus);

  band.melody(kClarinet, 92, kBridgeTune, bridge);
  band.pad(kBridgeChords, bridge);
  band.arpeggio(kBridgeChords, bridge);
  band.restingBass(kBridgeChords, bridge);
  band.drum(kKick, 70, {0}, bridge);
  band.drum(kMaracas, 46, kEveryEighth, bridge);

  band.melody(kMarimba, 100, kVerseTune, lastVerse);
  band.melody(kGlockenspiel, 64, kVerseTune, lastVerse);
  band.offbeatChords(kVerseChords, lastVerse);
  band.walkingBass(kVerseChords, lastVerse);
  band.drum(kKick, 80, {0, 2}, lastVerse);
  band.drum(kTambourine, 48, {1, 3}, lastVerse);
  band.drum(kClosedHat, 40, kEveryEighth, lastVerse);
  return score;
}

// The one background track, played on the menu, the shop, the map and in every step.
void writeBackgroundMusic(AssetOutput& output) {
  if (const auto music = renderLoop(output, "background", backgroundTune()))
    writeMusicMp3(output, "sounds/_bg.mp3", *music, levels::kMusicPeak);
}

const ModuleRegistration kRegistration("sounds-music", writeBackgroundMusic);
}  // namespace
