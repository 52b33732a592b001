/*
 * Builds three looping tracks from note tables and renders them to samples. Each tune writes a
 * verse and a chorus as Song values, derives a lower verse and a thinner chorus from them, and has
 * Arrange join the four. RenderLoop walks the result bar by bar, takes the time of each event from
 * StepTime, mixes notes and drum hits into one buffer per part and blends the parts. MusicTracks
 * wraps this in callbacks, so a track is rendered only when its callback is called.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "sounds.h"

namespace synth {
namespace {

// Marks silence in both melodies and bass patterns, so a bass offset of -1, a semitone below the
// root, cannot be written.
constexpr int kRest = -1;

// The lengths in each bar must add up to 8: RenderLoop starts every bar at position 0 again, so a
// longer bar would run into the next one.
struct Note {
  int midi;
  int eighths;
};

// The size of melody sets the number of bars. chords and bassRoots are indexed by the same bar
// number and must be at least as long, bassPattern needs 8 entries, and each drum list needs a
// full 16-character first entry.
struct Song {
  double bpm;
  double swing;  // 0: straight; the off-beat eighth moves this fraction of an eighth later
  std::vector<std::vector<Note>> melody;      // per bar, 8 eighths each
  std::vector<std::vector<int>> chords;       // per bar
  std::vector<int> bassRoots;                 // per bar
  std::vector<int> bassPattern;               // 8 eighths: offset from root, kRest for none
  std::vector<std::string> kick, snare, hat;  // per bar, 16 sixteenths; "" = same as bar 0
  float leadDuty;
  double leadCutoff;
};

struct Voice {
  Buffer buffer;
  explicit Voice(double seconds) : buffer(seconds) {}
};

// Seconds from the start of the song; eighth may be fractional. bpm counts quarter notes, so an
// eighth lasts 0.25 s at 120. With swing 0.2, position 1 moves to 1.2 and 1.5 to 1.6: the rest of
// the beat is squeezed, so the next beat stays in place.
double StepTime(const Song& song, int bar, double eighth) {
  double eighthLen = 30.0 / song.bpm;
  double beats = std::floor(eighth / 2);
  double frac = eighth - 2 * beats;
  // Swing pushes only the off-beat eighth; on-beat notes stay on the grid.
  if (frac >= 1.0) frac = 1.0 + song.swing + (frac - 1.0) * (1.0 - song.swing);
  return (bar * 8 + 2 * beats + frac) * eighthLen;
}

// The extra 0.12 s leaves room for the 0.1 s release after length. Vibrato is nil until 0.18 s and
// reaches full depth at 0.38 s.
Buffer LeadNote(double hz, double length, float duty, double cutoff) {
  Buffer b(length + 0.12);
  Osc osc(Osc::Shape::Pulse, duty);
  OnePole lp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // Vibrato only on held notes, fading in, as a player would add it.
    double vib = 1.0 + 0.005 * std::sin(2 * kPi * 5.5 * t) * std::clamp((t - 0.18) / 0.2, 0.0, 1.0);
    b.s[i] = lp.LowPass(osc.Next(hz * vib), cutoff) * Adsr(t, length, 0.005, 0.08, 0.55f, 0.1);
  }
  return b;
}

Buffer BassNote(double hz, double length) {
  Buffer b(length + 0.06);
  Osc tri(Osc::Shape::Triangle), sq(Osc::Shape::Pulse, 0.5f);
  OnePole lp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    float v = tri.Next(hz) + 0.25f * lp.LowPass(sq.Next(hz), 700);
    b.s[i] = v * Adsr(t, length, 0.004, 0.12, 0.65f, 0.05);
  }
  return b;
}

// Notes are summed without scaling, so three of them can approach 3.0; the small chord gain in
// RenderLoop allows for that. Each note has its own oscillator and filter because both carry
// state.
Buffer ChordStab(const std::vector<int>& notes, double length) {
  Buffer b(length + 0.08);
  for (int n : notes) {
    Osc osc(Osc::Shape::Pulse, 0.5f);
    OnePole lp;
    for (size_t i = 0; i < b.size(); ++i) {
      double t = static_cast<double>(i) / kRate;
      b.s[i] += lp.LowPass(osc.Next(MidiToHz(n)), 2200) * Adsr(t, length, 0.004, 0.06, 0.4f, 0.06);
    }
  }
  return b;
}

Buffer Kick() {
  Buffer b(0.22);
  Osc osc(Osc::Shape::Sine);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The pitch falls from 155 Hz towards 45 Hz and is near 85 Hz after 0.03 s.
    double f = 45 + 110 * std::exp(-t / 0.03);
    b.s[i] = osc.Next(f) * ExpDecay(t, 0.09) * static_cast<float>(std::min(1.0, t / 0.001));
  }
  return b;
}

Buffer Snare(uint32_t seed) {
  Buffer b(0.2);
  Noise noise(seed);
  BandPass bp;
  Osc body(Osc::Shape::Triangle);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    b.s[i] = bp.Next(noise.Next(), 2000, 0.7) * ExpDecay(t, 0.06) * 1.4f +
             body.Next(190) * ExpDecay(t, 0.03) * 0.5f;
  }
  return b;
}

Buffer Hat(uint32_t seed, double decay) {
  Buffer b(decay * 5);
  Noise noise(seed);
  OnePole hp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    b.s[i] = hp.HighPass(noise.Next(), 6500) * ExpDecay(t, decay);
  }
  return b;
}

// Feedback echo on the lead gives it space without a reverb.
void Echo(Buffer& b, double delay, float feedback, float wet) {
  size_t d = static_cast<size_t>(delay * kRate);
  std::vector<float> line(b.s.size(), 0.f);
  for (size_t i = 0; i < b.s.size(); ++i) {
    float delayed = i >= d ? line[i - d] : 0.f;
    // Takes the dry sample before the echo is added to it below; in the other order the echo would
    // be fed back twice. With feedback 0.3 and wet 0.22, repeats come at 0.22, 0.066 and 0.02.
    line[i] = b.s[i] + feedback * delayed;
    b.s[i] += wet * delayed;
  }
}

// An empty string or a bar past the end of the list falls back to bar 0, so one entry can serve a
// whole section. The list must not be empty.
const std::string& Pattern(const std::vector<std::string>& bars, size_t bar) {
  return bar < bars.size() && !bars[bar].empty() ? bars[bar] : bars[0];
}

// Renders the song twice and keeps the second pass: everything that rings over the loop point
// (releases, echoes) is then already in the start, so the file loops without a seam.
Buffer RenderLoop(const Song& song) {
  const int bars = static_cast<int>(song.melody.size());
  const double loop = bars * 8 * 30.0 / song.bpm;
  // Room for two passes plus a second for notes still sounding at the end; 32 bars at 120 bpm give
  // a loop of 64 s.
  Buffer lead(2 * loop + 1), bass(2 * loop + 1), chords(2 * loop + 1), drums(2 * loop + 1);
  const double eighthLen = 30.0 / song.bpm;
  uint32_t seed = 1;
  for (int pass = 0; pass < 2; ++pass) {
    for (int bar = 0; bar < bars; ++bar) {
      // Start of the pass, not of the bar: StepTime already counts the bars before this one.
      double barStart = pass * loop;
      int pos = 0;
      for (const Note& n : song.melody[bar]) {
        if (n.midi != kRest) {
          double at = barStart + StepTime(song, bar, pos);
          double len = n.eighths * eighthLen * 0.92;
          lead.Mix(LeadNote(MidiToHz(n.midi), len, song.leadDuty, song.leadCutoff), at);
        }
        // Rests move the position too, or the notes after them would come early.
        pos += n.eighths;
      }
      for (int e = 0; e < 8; ++e) {
        int offset = song.bassPattern[e];
        if (offset != kRest) {
          bass.Mix(BassNote(MidiToHz(song.bassRoots[bar] + offset), eighthLen * 0.8),
                   barStart + StepTime(song, bar, e));
        }
        if (e % 2 == 1) {
          chords.Mix(ChordStab(song.chords[bar], eighthLen * 0.5),
                     barStart + StepTime(song, bar, e));
        }
      }
      for (int s = 0; s < 16; ++s) {
        // Sixteenths are half eighths: step 3 is position 1.5.
        double at = barStart + StepTime(song, bar, s / 2.0);
        if (Pattern(song.kick, bar)[s] == 'x') drums.Mix(Kick(), at, 0.9f);
        if (Pattern(song.snare, bar)[s] == 'x') drums.Mix(Snare(++seed), at, 0.38f);
        char h = Pattern(song.hat, bar)[s];
        if (h == 'x') drums.Mix(Hat(++seed, 0.018), at, 0.22f);
        if (h == 'o') drums.Mix(Hat(++seed, 0.09), at, 0.16f);
      }
    }
  }
  // Runs over both passes, before the cut, so echoes of the last bars reach the start of the
  // second pass. The delay is one and a half eighths, 0.375 s at 120 bpm.
  Echo(lead, 3 * eighthLen / 2, 0.3f, 0.22f);
  Buffer mix(2 * loop + 1);
  mix.Mix(lead, 0, 0.34f);
  mix.Mix(bass, 0, 0.42f);
  mix.Mix(chords, 0, 0.07f);
  mix.Mix(drums, 0, 0.55f);
  Buffer out(loop);
  size_t start = static_cast<size_t>(loop * kRate + 0.5);
  for (size_t i = 0; i < out.size(); ++i) out.s[i] = mix.s[start + i];
  // Treats each sample by itself, so it cannot open a seam between the end and the start.
  out.SoftLimit();
  return out;
}

// Joins 8-bar sections into one song; each bar keeps its own section's drum patterns.
Song Arrange(const std::vector<Song>& sections) {
  // Tempo, swing, bass pattern and lead tone come from the first section alone, so the sections
  // must agree on them. The list must not be empty.
  Song song = sections.front();
  song.melody.clear();
  song.chords.clear();
  song.bassRoots.clear();
  song.kick.clear();
  song.snare.clear();
  song.hat.clear();
  for (const Song& part : sections) {
    for (size_t bar = 0; bar < part.melody.size(); ++bar) {
      song.melody.push_back(part.melody[bar]);
      song.chords.push_back(part.chords[bar]);
      song.bassRoots.push_back(part.bassRoots[bar]);
      // Empty entries are resolved here against their own section; copied as they are, they would
      // later point to bar 0 of the whole song.
      song.kick.push_back(Pattern(part.kick, bar));
      song.snare.push_back(Pattern(part.snare, bar));
      song.hat.push_back(Pattern(part.hat, bar));
    }
  }
  return song;
}

// The same section played lower (the first `bars` bars) over busier hats: a verse that returns
// without sounding like a copy.
Song Lower(Song s, size_t bars, const std::string& hat) {
  for (size_t bar = 0; bar < bars && bar < s.melody.size(); ++bar) {
    for (Note& n : s.melody[bar]) {
      // An octave down, for example 76 to 64. Rests are skipped because -1 would become -13 and be
      // played as a note.
      if (n.midi != kRest) n.midi -= 12;
    }
  }
  s.hat = {hat};
  return s;
}

// A lighter pass before the loop comes round: kick on the one only, and a fill into the top.
Song Breakdown(Song s) {
  s.kick = {"x..............."};
  // Bar 0 spells out its silence in dots because the empty entries of bars 1 to 6 repeat it; bar 7
  // holds the fill.
  s.snare = {"................", "", "", "", "", "", "", "....x...x.x.xxxx"};
  s.hat = {"..x...x...x...x."};
  return s;
}

Song OurTownVerse() {
  // C major, I-vi-IV-V twice: bright and simple for long sessions.
  Song s;
  s.bpm = 120;
  s.swing = 0;
  s.melody = {
      {{76, 1}, {79, 1}, {84, 2}, {83, 1}, {84, 1}, {79, 2}},
      {{81, 1}, {79, 1}, {76, 2}, {72, 1}, {76, 1}, {81, 2}},
      {{77, 1}, {81, 1}, {84, 2}, {81, 1}, {77, 1}, {79, 1}, {81, 1}},
      {{79, 2}, {74, 1}, {79, 1}, {83, 2}, {kRest, 2}},
      {{76, 1}, {79, 1}, {84, 2}, {86, 1}, {84, 1}, {79, 2}},
      {{81, 1}, {84, 1}, {88, 2}, {86, 1}, {84, 1}, {81, 2}},
      {{77, 1}, {81, 1}, {84, 1}, {81, 1}, {79, 1}, {83, 1}, {86, 1}, {83, 1}},
      {{84, 3}, {79, 1}, {84, 2}, {kRest, 2}},
  };
  s.chords = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62},
              {60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 60, 64}};
  s.bassRoots = {48, 45, 41, 43, 48, 45, 41, 48};
  s.bassPattern = {0, kRest, 12, 0, 7, kRest, 12, 7};
  s.kick = {"x.......x......."};
  s.snare = {"....x.......x...", "", "", "....x.......x.x.", "", "", "", "....x.......xxxx"};
  s.hat = {"x.x.x.x.x.x.x.x."};
  s.leadDuty = 0.25f;
  s.leadCutoff = 4200;
  return s;
}

// Starts from the verse to keep its tempo, bass pattern, drums and lead tone, which Arrange needs
// to match.
Song OurTownChorus() {
  // IV-V-iii-vi, then home through the dominant.
  Song s = OurTownVerse();
  s.melody = {
      {{77, 2}, {76, 1}, {77, 1}, {81, 2}, {77, 2}},
      {{79, 1}, {81, 1}, {83, 2}, {86, 2}, {83, 2}},
      {{79, 2}, {76, 1}, {79, 1}, {83, 3}, {kRest, 1}},
      {{81, 1}, {79, 1}, {76, 1}, {72, 1}, {76, 4}},
      {{77, 1}, {81, 1}, {84, 2}, {81, 1}, {84, 1}, {89, 2}},
      {{86, 2}, {83, 1}, {86, 1}, {91, 2}, {86, 2}},
      {{84, 1}, {83, 1}, {81, 1}, {79, 1}, {76, 2}, {79, 2}},
      {{74, 2}, {79, 2}, {83, 2}, {kRest, 2}},
  };
  s.chords = {{53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64},
              {53, 57, 60}, {55, 59, 62}, {60, 64, 67}, {55, 59, 62}};
  s.bassRoots = {41, 43, 40, 45, 41, 43, 48, 43};
  return s;
}

Song OurTown() {
  const Song verse = OurTownVerse(), chorus = OurTownChorus();
  // Four sections of 8 bars, 64 s in all. The breakdown comes last so that its closing fill leads
  // back into the verse when the track repeats.
  return Arrange({verse, chorus, Lower(verse, 4, "xxx.xxx.xxx.xxx."), Breakdown(chorus)});
}

Song JapanVerse() {
  // A minor on the five-note scale of E, F, A, B, C: a soft flute over sparse drums.
  Song s;
  s.bpm = 112;
  s.swing = 0;
  s.melody = {
      {{76, 2}, {77, 1}, {76, 1}, {72, 2}, {69, 2}},
      {{71, 1}, {72, 1}, {76, 2}, {77, 2}, {kRest, 2}},
      {{74, 2}, {72, 1}, {71, 1}, {69, 2}, {71, 1}, {72, 1}},
      {{71, 4}, {64, 2}, {kRest, 2}},
      {{69, 1}, {72, 1}, {76, 1}, {81, 1}, {83, 2}, {81, 2}},
      {{77, 2}, {76, 1}, {77, 1}, {81, 3}, {kRest, 1}},
      {{74, 1}, {76, 1}, {77, 1}, {76, 1}, {74, 2}, {72, 2}},
      {{71, 3}, {69, 1}, {71, 2}, {kRest, 2}},
  };
  s.chords = {{57, 60, 64}, {53, 57, 60}, {50, 53, 57}, {52, 55, 59},
              {57, 60, 64}, {53, 57, 60}, {50, 53, 57}, {52, 55, 59}};
  s.bassRoots = {45, 41, 38, 40, 45, 41, 38, 40};
  // Bass sounds on the beats only, so it alternates with the off-beat chords.
  s.bassPattern = {0, kRest, 7, kRest, 0, kRest, 12, kRest};
  s.kick = {"x.......x.......", "", "", "x.......x...x.x."};
  s.snare = {"........x.......", "", "", "", "", "", "", "........x...x.x."};
  s.hat = {"x...x...x...x..."};
  s.leadDuty = 0.5f;
  s.leadCutoff = 2600;
  return s;
}

Song JapanChorus() {
  Song s = JapanVerse();
  s.melody = {
      {{81, 2}, {83, 2}, {84, 3}, {83, 1}},
      {{81, 2}, {76, 2}, {77, 1}, {76, 1}, {71, 2}},
      {{72, 1}, {76, 1}, {81, 2}, {77, 1}, {76, 1}, {72, 2}},
      {{71, 2}, {76, 2}, {71, 2}, {kRest, 2}},
      {{77, 1}, {81, 1}, {84, 2}, {88, 2}, {84, 2}},
      {{83, 2}, {81, 1}, {77, 1}, {76, 4}},
      {{74, 2}, {77, 2}, {76, 1}, {74, 1}, {72, 2}},
      {{71, 2}, {69, 2}, {64, 2}, {kRest, 2}},
  };
  // The last chord has 56 where the other E chords have 55; this G sharp leads back to the A minor
  // that opens the verse.
  s.chords = {{53, 57, 60}, {52, 55, 59}, {57, 60, 64}, {52, 55, 59},
              {53, 57, 60}, {52, 55, 59}, {50, 53, 57}, {52, 56, 59}};
  s.bassRoots = {41, 40, 45, 40, 41, 40, 38, 40};
  s.hat = {"x.x.x...x.x.x..."};
  return s;
}

Song Japan() {
  const Song verse = JapanVerse(), chorus = JapanChorus();
  return Arrange({verse, chorus, Lower(verse, 4, "x.x.x.x.x.x.x.x."), Breakdown(chorus)});
}

Song NorwayVerse() {
  // D Dorian with a lilt: a fiddle tune over a stomping kick.
  Song s;
  s.bpm = 124;
  s.swing = 0.2;
  s.melody = {
      {{74, 1}, {77, 1}, {81, 2}, {79, 1}, {77, 1}, {76, 2}},
      {{72, 1}, {76, 1}, {79, 2}, {76, 1}, {72, 1}, {74, 2}},
      {{71, 1}, {74, 1}, {79, 2}, {77, 1}, {76, 1}, {74, 2}},
      {{76, 2}, {72, 1}, {76, 1}, {81, 2}, {kRest, 2}},
      {{81, 1}, {79, 1}, {77, 1}, {76, 1}, {74, 2}, {77, 2}},
      {{79, 1}, {77, 1}, {76, 1}, {74, 1}, {72, 2}, {76, 2}},
      {{74, 1}, {76, 1}, {77, 1}, {79, 1}, {81, 1}, {83, 1}, {84, 2}},
      {{86, 3}, {81, 1}, {74, 2}, {kRest, 2}},
  };
  s.chords = {{50, 53, 57}, {48, 52, 55}, {55, 59, 62}, {57, 60, 64},
              {50, 53, 57}, {48, 52, 55}, {55, 59, 62}, {50, 53, 57}};
  s.bassRoots = {38, 36, 43, 45, 38, 36, 43, 38};
  s.bassPattern = {0, 7, 12, 7, 0, 7, 12, 7};
  s.kick = {"x.....x.x.......", "", "", "x.....x.x...x.x."};
  s.snare = {"....x.......x...", "", "", "", "", "", "", "....x.......x.x."};
  s.hat = {"x.x.x.x.x.x.x.x."};
  s.leadDuty = 0.25f;
  s.leadCutoff = 3800;
  return s;
}

Song NorwayChorus() {
  Song s = NorwayVerse();
  s.melody = {
      {{84, 2}, {81, 1}, {84, 1}, {89, 2}, {84, 2}},
      {{84, 1}, {83, 1}, {79, 2}, {76, 2}, {79, 2}},
      {{77, 2}, {74, 1}, {77, 1}, {81, 3}, {kRest, 1}},
      {{81, 1}, {79, 1}, {76, 1}, {72, 1}, {76, 4}},
      {{77, 1}, {81, 1}, {84, 2}, {86, 1}, {84, 1}, {81, 2}},
      {{83, 2}, {79, 1}, {83, 1}, {86, 2}, {83, 2}},
      {{84, 1}, {83, 1}, {81, 1}, {79, 1}, {76, 2}, {72, 2}},
      {{76, 2}, {79, 2}, {81, 2}, {kRest, 2}},
  };
  // The last chord is A major, with 61 instead of 60, which pulls towards the D minor that opens
  // the verse.
  s.chords = {{53, 57, 60}, {48, 52, 55}, {50, 53, 57}, {57, 60, 64},
              {53, 57, 60}, {55, 59, 62}, {57, 60, 64}, {57, 61, 64}};
  s.bassRoots = {41, 36, 38, 45, 41, 43, 45, 45};
  return s;
}

Song Norway() {
  const Song verse = NorwayVerse(), chorus = NorwayChorus();
  return Arrange({verse, chorus, Lower(verse, 4, "xxx.xxx.xxx.xxx."), Breakdown(chorus)});
}

}  // namespace

// The list is built once, on the first call. Each name must begin with music_, the prefix main
// checks before it fades the ends of a sound.
const std::vector<SoundDef>& MusicTracks() {
  static const std::vector<SoundDef> kMusic = {
      {"music_our_town", [] { return RenderLoop(OurTown()); }, 0.5f},
      {"music_japan", [] { return RenderLoop(Japan()); }, 0.5f},
      {"music_norway", [] { return RenderLoop(Norway()); }, 0.5f},
  };
  return kMusic;
}

}  // namespace synth
