#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/FileSystem.h"
#include "engine/assets/SceneFileLoader.h"
#include "engine/render/Image.h"
#include "support/EngineFixture.h"
#include "support/TemporaryDirectory.h"

namespace engine {

// Finds the scene files of tests/fixtures/scenefile, the particle files of
// tests/fixtures/particles, and the images and font the scene files name in a temporary
// folder: square.png 6 x 6, wide.png 8 x 4, open.png 4 x 4, shut.png 10 x 2.
class SceneFileTestFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    for (auto [name, width, height] :
         {std::tuple{"square.png", 6, 6}, std::tuple{"wide.png", 8, 4},
          std::tuple{"open.png", 4, 4}, std::tuple{"shut.png", 10, 2}}) {
      Image image;
      image.width = width;
      image.height = height;
      image.rgba.assign(static_cast<size_t>(width * height * 4), 255);
      ASSERT_TRUE(encodePngFile(image, assets.path() + name));
    }
    constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(std::filesystem::exists(kSystemFont)) << "install fonts-dejavu-core";
    std::filesystem::copy_file(kSystemFont, assets.path() + "font.ttf");
    FileSystem& files = FileSystem::instance();
    files.setDefaultRoot(TEST_FIXTURES_DIR "/scenefile");
    files.setSearchPaths({assets.path(), TEST_FIXTURES_DIR "/particles"});
  }
  void TearDown() override {
    FileSystem& files = FileSystem::instance();
    files.setSearchPaths({});
    files.setDefaultRoot("./");
    SceneFileLoader::purgeCache();
    EngineFixture::TearDown();
  }

  TemporaryDirectory assets;
};

}  // namespace engine
