/*
 * Checks the WAV reader and writer, partly against files put together byte by byte. pcmFile() and
 * floatFile() lay out the chunks through putLittle(), so the reader also meets layouts that did
 * not come from writeWavFile(). readWavFile() is expected to give one channel at the kit's rate,
 * while readPcmFile() keeps the file's own rate, channels and levels. Both builders leave the RIFF
 * size at 0, so reading has to work without it.
 */
#include "sound/WavFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/TemporaryDirectory.h"

namespace {
// Lowest byte first, as WAV stores its numbers: 16384 in two bytes is 00 40.
void putLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A 16-bit PCM file as other programs write it; dataSize 0 is what a streaming writer leaves.
std::string pcmFile(int rate, int channels, int frames, std::uint32_t dataSize) {
  std::string out = "RIFF";
  putLittle(out, 0, 4);
  out += "WAVEfmt ";
  putLittle(out, 16, 4);
  putLittle(out, 1, 2);
  putLittle(out, channels, 2);
  putLittle(out, rate, 4);
  // Bytes per second, then bytes per frame: stereo at 44100 gives 176400 and 4.
  putLittle(out, rate * channels * 2, 4);
  putLittle(out, channels * 2, 2);
  putLittle(out, 16, 2);
  out += "data";
  putLittle(out, dataSize, 4);
  // 16384 is half of full scale and only the first channel carries it, so a stereo file averages
  // to 0.25.
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) putLittle(out, c == 0 ? 16384 : 0, 2);
  return out;
}

TEST(WavFileTest, ReadsBackWhatItWrote) {
  engine::TemporaryDirectory folder;
  Wave wave(0.1);
  for (std::size_t i = 0; i < wave.samples().size(); ++i)
    wave.samples()[i] = static_cast<float>(std::sin(i * 0.05) * 0.8);
  // Beyond full scale, so it has to come back as about 1.0; the comparison loop below starts at 10
  // and passes it by.
  wave.samples()[3] = 2.0f;
  ASSERT_TRUE(writeWavFile(folder.path() + "a.wav", wave));
  const auto read = readWavFile(folder.path() + "a.wav");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->samples().size(), wave.samples().size());
  EXPECT_NEAR(read->samples()[3], 1.0f, 1e-3) << "clipped, not wrapped";
  for (std::size_t i = 10; i < wave.samples().size(); i += 97)
    EXPECT_NEAR(read->samples()[i], wave.samples()[i], 1e-4);
}

TEST(WavFileTest, MixesOtherRatesAndChannelsDownToTheKitsFormat) {
  engine::TemporaryDirectory folder;
  const int frames = 44100 / 10;
  const auto read = readWavFile(folder.write("stereo.wav", pcmFile(44100, 2, frames, frames * 4)));
  ASSERT_TRUE(read);
  EXPECT_NEAR(read->seconds(), 0.1, 0.001);
  EXPECT_NEAR(read->samples()[100], 0.25, 1e-3) << "the two channels averaged";
  // A data size of 0 has to be read as everything up to the end of the file, here 500 frames of
  // one channel.
  const auto streamed = readWavFile(folder.write("streamed.wav", pcmFile(22050, 1, 500, 0)));
  ASSERT_TRUE(streamed);
  EXPECT_EQ(streamed->samples().size(), 500u);
}

// The float file sox and fluidsynth write: an 18-byte format (or the extensible one) and a
// fact chunk before the data.
std::string floatFile(int channels, const std::vector<float>& samples, bool extensible) {
  std::string out = "RIFF";
  putLittle(out, 0, 4);
  out += "WAVEfmt ";
  putLittle(out, extensible ? 40 : 18, 4);
  putLittle(out, extensible ? 0xfffe : 3, 2);
  putLittle(out, channels, 2);
  putLittle(out, 44100, 4);
  putLittle(out, 44100 * channels * 4, 4);
  putLittle(out, channels * 4, 2);
  putLittle(out, 32, 2);
  putLittle(out, extensible ? 22 : 0, 2);
  // These 22 bytes match the size just written: valid bits, channel mask, then a 16-byte
  // sub-format whose first two bytes hold 3, the code for float samples.
  if (extensible) {
    putLittle(out, 32, 2);
    putLittle(out, 3, 4);
    putLittle(out, 3, 2);
    out.append(14, '\0');
  }
  out += "fact";
  putLittle(out, 4, 4);
  putLittle(out, static_cast<std::uint32_t>(samples.size() / channels), 4);
  out += "data";
  putLittle(out, static_cast<std::uint32_t>(samples.size() * 4), 4);
  // The float's own bits are stored without rounding, so the test can compare samples exactly.
  for (float sample : samples) putLittle(out, std::bit_cast<std::uint32_t>(sample), 4);
  return out;
}

TEST(WavFileTest, ReadsFloatFilesWithTheirRateAndChannels) {
  engine::TemporaryDirectory folder;
  const std::vector<float> samples = {0.5f, -0.25f, 1.5f, 0.0f};
  for (bool extensible : {false, true}) {
    const auto read = readPcmFile(folder.write("float.wav", floatFile(2, samples, extensible)));
    ASSERT_TRUE(read) << "extensible " << extensible;
    EXPECT_EQ(read->rate, 44100);
    EXPECT_EQ(read->channels, 2);
    EXPECT_EQ(read->samples, samples) << "past full scale is kept, for measuring";
    EXPECT_FLOAT_EQ(read->peak(), 1.5f);
  }
}

TEST(WavFileTest, RefusesWhatItCannotRead) {
  engine::TemporaryDirectory folder;
  EXPECT_FALSE(readWavFile(folder.path() + "missing.wav"));
  EXPECT_FALSE(readWavFile(folder.write("text.wav", "hello, not a wave file")));
  std::string eightBit = pcmFile(22050, 1, 10, 20);
  // Byte 34 is the low byte of the bits per sample: 12 bytes of RIFF header, 8 of chunk header,
  // then 14 into the format.
  eightBit[34] = 8;
  EXPECT_FALSE(readWavFile(folder.write("eight.wav", eightBit)));
}

}  // namespace
