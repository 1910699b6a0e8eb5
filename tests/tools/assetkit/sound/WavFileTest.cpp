#include "sound/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "support/TemporaryDirectory.h"

namespace {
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
  putLittle(out, rate * channels * 2, 4);
  putLittle(out, channels * 2, 2);
  putLittle(out, 16, 2);
  out += "data";
  putLittle(out, dataSize, 4);
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) putLittle(out, c == 0 ? 16384 : 0, 2);
  return out;
}

TEST(WavFileTest, ReadsBackWhatItWrote) {
  engine::TemporaryDirectory folder;
  Wave wave(0.1);
  for (std::size_t i = 0; i < wave.samples().size(); ++i)
    wave.samples()[i] = static_cast<float>(std::sin(i * 0.05) * 0.8);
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
  const auto streamed = readWavFile(folder.write("streamed.wav", pcmFile(22050, 1, 500, 0)));
  ASSERT_TRUE(streamed);
  EXPECT_EQ(streamed->samples().size(), 500u);
}

TEST(WavFileTest, RefusesWhatIsNotSixteenBitPcm) {
  engine::TemporaryDirectory folder;
  EXPECT_FALSE(readWavFile(folder.path() + "missing.wav"));
  EXPECT_FALSE(readWavFile(folder.write("text.wav", "hello, not a wave file")));
  std::string eightBit = pcmFile(22050, 1, 10, 20);
  eightBit[34] = 8;
  EXPECT_FALSE(readWavFile(folder.write("eight.wav", eightBit)));
}

}  // namespace
