/*
 * Checks text labels from measurement through to drawing, using a real font. The fixture copies a
 * system font into a temporary directory and points the shared FileSystem root there, so labels
 * can ask for "font.ttf" by its short name. Some tests read a label's size or texture, some call
 * TextRasterizer directly and inspect pixels, and others visit a label with a Renderer and flush
 * it into a recording device.
 */
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"
#include "support/RecordingRenderDevice.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelTest : public EngineFixture {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so a machine without the font
  // reports the package to install rather than a row of size mismatches.
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_TRUE(std::filesystem::exists(kSystemFont)) << "install fonts-dejavu-core";
    std::filesystem::copy_file(kSystemFont, data.path() + "font.ttf");
    FileSystem::instance().setDefaultRoot(data.path());
  }
  // The FileSystem root outlives the test, so it is moved off the temporary directory before the
  // fixture and its data member are destroyed.
  void TearDown() override {
    FileSystem::instance().setDefaultRoot("./");
    EngineFixture::TearDown();
  }

  // The leftmost and rightmost inked columns of the image rows [top, bottom).
  static std::pair<int, int> inkColumns(const Image& image, int top, int bottom) {
    // Rows without ink leave these starting values, so first > last tells the caller that nothing
    // was found.
    int first = image.width, last = -1;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < image.width; ++x) {
        // The low byte is the pixel's alpha. The threshold leaves out faint antialiased edges,
        // which would shift the measured columns.
        if ((image.pixel(x, y) & 0xff) > 128) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
      }
    }
    return {first, last};
  }

  Image rasterize(std::string_view text, TextAlignment alignment, int boxWidth = 0) {
    TextRasterizer::Request request;
    request.fontPath = data.path() + "font.ttf";
    request.pointSize = 24;
    request.text = text;
    request.alignment = alignment;
    request.boxWidth = boxWidth;
    Image image;
    // ASSERT cannot be used in a function that returns a value, so a failure is recorded here and
    // the image is returned anyway; callers check its contents.
    EXPECT_TRUE(TextRasterizer::instance().rasterize(request, image));
    return image;
  }

  TemporaryDirectory data;
};

TEST_F(LabelTest, SizeGrowsWithTheTextTheLinesAndTheFontSize) {
  const Size word = Label::create("Hi", "font.ttf", 20)->contentSize();
  EXPECT_GT(word.width, 0);
  EXPECT_GT(word.height, 0);

  const Size longer = Label::create("Hi there", "font.ttf", 20)->contentSize();
  EXPECT_GT(longer.width, word.width);
  EXPECT_EQ(longer.height, word.height);

  const Size twoLines = Label::create("Hi\nHi", "font.ttf", 20)->contentSize();
  EXPECT_EQ(twoLines.width, word.width);
  // The factor 1.8 instead of 2 leaves room for rounding and line spacing.
  EXPECT_GT(twoLines.height, word.height * 1.8f);

  const Size bigger = Label::create("Hi", "font.ttf", 40)->contentSize();
  EXPECT_GT(bigger.width, word.width * 1.8f);
  EXPECT_GT(bigger.height, word.height * 1.8f);

  EXPECT_EQ(Label::create("", "font.ttf", 20)->contentSize(), Size());
}

TEST_F(LabelTest, AWidthWrapsTheLinesAndFixesTheLabelWidth) {
  const Size oneLine = Label::create("one two three four", "font.ttf", 20)->contentSize();
  // The height of 0 sets no limit, so the text may grow downwards, while the width is reported as
  // exactly 100 whatever the wrapped lines measure.
  Label* wrapped = Label::create("one two three four", "font.ttf", 20, {100, 0});
  EXPECT_EQ(wrapped->contentSize().width, 100);
  EXPECT_GT(wrapped->contentSize().height, oneLine.height * 1.8f);
}

TEST_F(LabelTest, AlignmentPlacesTheShortLineAgainstTheLongOne) {
  struct Case {
    TextAlignment alignment;
    int boxWidth;
  };
  for (const Case& c : {Case{TextAlignment::Left, 0}, Case{TextAlignment::Center, 0},
                        Case{TextAlignment::Right, 0}, Case{TextAlignment::Left, 400},
                        Case{TextAlignment::Center, 400}, Case{TextAlignment::Right, 400}}) {
    SCOPED_TRACE(testing::Message()
                 << "alignment " << static_cast<int>(c.alignment) << " box " << c.boxWidth);
    const Image image = rasterize("ii\nWWWWWWWW", c.alignment, c.boxWidth);
    ASSERT_FALSE(image.empty());
    if (c.boxWidth > 0) {
      EXPECT_EQ(image.width, c.boxWidth);
    }
    // The two lines share the height, so the top half of the image holds the short "ii" line.
    const auto [first, last] = inkColumns(image, 0, image.height / 2);
    ASSERT_LE(first, last) << "the first line has no ink";
    switch (c.alignment) {
      case TextAlignment::Left:
        // Glyphs carry a little blank space at their sides, hence a margin of a few pixels rather
        // than column 0.
        EXPECT_LT(first, 6);
        break;
      case TextAlignment::Right:
        EXPECT_GT(last, image.width - 6);
        break;
      case TextAlignment::Center:
        EXPECT_NEAR((first + last) / 2.0, image.width / 2.0, 3);
        break;
    }
  }
}

TEST_F(LabelTest, GlyphsAreWhiteSoThatTheColourTintsThem) {
  const Image image = rasterize("W", TextAlignment::Left);
  int inked = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if ((image.pixel(x, y) & 0xff) == 0) continue;
      ++inked;
      // Partly transparent edge pixels must be full white too: colour is not multiplied by alpha,
      // so tinting cannot darken the outline.
      EXPECT_EQ(image.pixel(x, y) >> 8, 0xffffffu) << x << "," << y;
    }
  }
  EXPECT_GT(inked, 0);

  Label* label = Label::create("W", "font.ttf", 24);
  label->setColor({255, 0, 0});
  Renderer renderer;
  renderer.begin({640, 960}, {640, 960});
  label->visit(renderer, Mat4::identity(), 255, Color3B::white());
  RecordingRenderDevice device;
  renderer.flush(device);
  ASSERT_EQ(device.draws.size(), 1u);
  const auto& quad = device.draws[0].vertices;
  ASSERT_EQ(quad.size(), 4u);
  EXPECT_EQ(quad[0].color, (Color4B{255, 0, 0, 255}));
  // Both sizes given to begin() are equal, so the quad's width can be compared directly with the
  // content width.
  EXPECT_FLOAT_EQ(quad[1].x - quad[0].x, label->contentSize().width);
  EXPECT_EQ(device.uploadedSizes, std::vector<Size>{label->contentSize()});
}

TEST_F(LabelTest, TextIsRasterisedAgainOnlyWhenItsLookChanges) {
  Label* label = Label::create("Score", "font.ttf", 20);
  Texture* first = label->texture();
  ASSERT_NE(first, nullptr);
  // Setting equal values, or a colour or opacity that is applied when drawing, must keep the same
  // texture object.
  label->setText("Score");
  label->setFontSize(20);
  label->setColor({0, 128, 255});
  label->setOpacity(100);
  EXPECT_EQ(label->texture(), first);

  label->setText("Score 10");
  Texture* second = label->texture();
  EXPECT_NE(second, first);
  label->setAlignment(TextAlignment::Right);
  EXPECT_NE(label->texture(), second);
}

TEST_F(LabelTest, AMissingOrBrokenFontIsLoggedOnceAndLeavesTheLabelEmpty) {
  data.write("broken.ttf", "not a font");
  for (const std::string font : {"no-such-font.ttf", "broken.ttf"}) {
    SCOPED_TRACE(font);
    LogRecorder log;
    Label* label = Label::create("Hello", font, 20);
    label->setText("Hello again");
    // Creation, the text change and this second label each need the bad font, yet the log may name
    // it just once.
    Label::create("Hello", font, 20);
    EXPECT_EQ(label->contentSize(), Size());
    EXPECT_EQ(label->texture(), nullptr);
    int mentions = 0;
    // Adds 1 for a line that contains the name, so lines are counted, not occurrences.
    for (const LogLine& line : log.lines()) mentions += line.text.find(font) != std::string::npos;
    EXPECT_EQ(mentions, 1);

    Renderer renderer;
    renderer.begin({640, 960}, {640, 960});
    label->visit(renderer, Mat4::identity(), 255, Color3B::white());
    RecordingRenderDevice device;
    renderer.flush(device);
    EXPECT_TRUE(device.draws.empty());
  }
}

}  // namespace
}  // namespace engine
