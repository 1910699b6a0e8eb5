/*
 * Runs the whole promotion fetch against an HTTP server on the local machine. A test picks the
 * server's behaviour with ServerSetup and serve(), or sets a base URL of its own, and then calls
 * fetch(), which starts Promotion::callForLinks() and steps frames until the trace shows no open
 * transfer. Two texts come first and name the images that are downloaded next; the tests then
 * check the stored keys, the files and the number of requests. Promotion, HttpClient and the base
 * URL are shared between tests, so the fixture resets them.
 */
#include "promo/Promotion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/StoredKeys.h"
#include "engine/render/Image.h"
#include "engine/services/HttpClient.h"
#include "promo/PromotionServer.h"
#include "support/LocalHttpServer.h"
#include "support/QueuedAnswers.h"
#include "tests/game/support/GameHarness.h"

namespace {

namespace fs = std::filesystem;

// Bars part the fields: two flags, three numbers (3, 4 and 2 end up in kUseCase, kLoad and kShow),
// four application ids, the thumb image, the link id and the ad image.
const char* const kRules =
    "a=on|b=off|u=3|l=4|s=2|ids=com.n.one,com.n.two,com.n.three,com.n.four|"
    "thumb=BASE/img/new.png|link=com.maker.house|ad=BASE/img/ad.png";
const char* const kExitRules =
    "<ids>com.e.a,com.e.b,com.e.c,com.e.d</ids><img>BASE/img/exit.png</img>";

// Binary mode keeps the bytes comparable with what was served. A file that cannot be opened reads
// as an empty string.
std::string readFile(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  std::stringstream contents;
  contents << stream.rdbuf();
  return contents.str();
}

// What the maker's server answers; "BASE" in a text stands for the server's own address.
struct ServerSetup {
  int textStatus = 200;
  std::string rules = kRules;
  std::string exitRules = kExitRules;
  // The missingImage below takes effect only with Whole, because the image route tests the other
  // modes first.
  enum class Images { Whole, CutShort, NotImages, Bombs } images = Images::Whole;
  // The image of this name ("exit", "ad", "new") answers 404.
  std::string missingImage;
};

class PromotionFetch : public GameHarness {
 protected:
  void SetUp() override {
    GameHarness::SetUp();
    promotion = Promotion::instance();
    promotion->startOver();
    // Short stalls, so that a server that never answers gives up within a second.
    previousLimits = engine::HttpClient::instance().limits();
    engine::HttpClient::instance().setLimits({previousLimits.maxBodyBytes, 1, 5000});
    // The downloader has limits of its own, apart from the client's; 4 << 20 is 4 MiB.
    promotion->downloader->setLimits({4 << 20, 1, 5000});
    engine::Image image;
    image.width = 240;
    image.height = 240;
    // Four bytes a pixel make 240 * 240 * 4 = 230400 bytes. The encoder writes to a file, so the
    // PNG is read back into memory and the file removed, which leaves the folder without it when
    // the test starts.
    image.rgba.assign(240 * 240 * 4, 200);
    ASSERT_TRUE(engine::encodePngFile(image, folder.path() + "source.png"));
    png = readFile(folder.path() + "source.png");
    bomb = readFile(TEST_FIXTURES_DIR "/images/bomb.png");
    fs::remove(folder.path() + "source.png");
    resetLikeTheSplash();
  }
  void TearDown() override {
    promotion->startOver();
    PromotionServer::setBaseUrl("");
    engine::HttpClient::instance().setLimits(previousLimits);
    server.reset();
    GameHarness::TearDown();
  }

  void resetLikeTheSplash() {
    // The text "NULL" means that nothing is stored, and the tests compare against it.
    // kLaodingImages starts as true, so that a later false shows that the fetch gave up.
    for (const TextKey& key :
         {StoredKeys::kRulesMetaResponce, StoredKeys::kRulesExitMetaResponce,
          StoredKeys::kExitImagePath, StoredKeys::kAdImagePath, StoredKeys::kNewImagePath})
      key.write("NULL");
    StoredKeys::kLaodingImages.write(true);
    StoredKeys::kDownloadExitImageComplete.write(false);
    StoredKeys::kDownloadAdImageComplete.write(false);
    StoredKeys::kDownloadThumbImageComplete.write(false);
  }

  void serve(ServerSetup setup) {
    // The routes run after serve() has returned, so they hold copies of the setup. They read png
    // and bomb through the fixture, which therefore has to outlive the server.
    server = std::make_unique<engine::LocalHttpServer>(
        [this, setup](httplib::Server& routes, engine::LocalHttpServer& self) {
          auto text = [setup, &self](const std::string& body) {
            return [setup, body, &self](const httplib::Request&, httplib::Response& response) {
              response.status = setup.textStatus;
              // BASE is filled in when a request is answered, with the address of the server that
              // answers it.
              response.set_content(withBase(body, self.url("")), "text/plain");
            };
          };
          routes.Get(PromotionServer::kRulesPath, text(setup.rules));
          routes.Get(PromotionServer::kExitRulesPath, text(setup.exitRules));
          routes.Get(R"(/img/(\w+)\.png)", [this, setup, &self](const httplib::Request& request,
                                                                httplib::Response& response) {
            const std::string name = request.matches[1];
            // Keeps this one image back until the test calls release(), which gives it time to
            // look at the state in between.
            if (name == "held") self.hold();
            if (setup.images == ServerSetup::Images::CutShort) {
              // Announces the full length but sends only half. The next call comes with an offset
              // above 0 and returns false, which breaks the transfer off.
              response.set_content_provider(png.size(), "image/png",
                                            [this](size_t offset, size_t, httplib::DataSink& sink) {
                                              if (offset > 0) return false;
                                              sink.write(png.data(), png.size() / 2);
                                              return true;
                                            });
            } else if (setup.images == ServerSetup::Images::NotImages) {
              // Status and content type look like those of an image, so only the bytes give it
              // away.
              response.set_content("<html>gone</html>", "image/png");
            } else if (setup.images == ServerSetup::Images::Bombs) {
              response.set_content(bomb, "image/png");
            } else if (name == setup.missingImage) {
              response.status = 404;
            } else {
              response.set_content(png, "image/png");
            }
          });
        });
    ASSERT_TRUE(server->isListening());
    PromotionServer::setBaseUrl(server->url(""));
  }

  static std::string withBase(std::string text, const std::string& base) {
    // The search goes on from where the base was inserted, so the base must not contain "BASE"
    // itself, or the loop would not end.
    for (size_t at = text.find("BASE"); at != std::string::npos; at = text.find("BASE", at))
      text.replace(at, 4, base);
    return text;
  }
  std::string served(const std::string& text) const { return withBase(text, server->url("")); }

  // Steps until every started text and image has been answered.
  void fetch() {
    // Only events from here on count, so that a test may fetch more than once.
    const size_t before = trace.events.size();
    promotion->callForLinks();
    frames = engine::stepFramesUntil([&] { return transfersOpen(before) == 0; }, kFrame);
  }
  // Adds one for each start and takes one off for each end. Two started texts give 2; when the
  // exit text is answered and its image batch starts, 2 - 1 + 1 is still 2, so fetch() does not
  // stop between a text and its image. The "file" phase of a download is skipped, as it neither
  // opens nor closes a batch.
  int transfersOpen(size_t from) const {
    int open = 0;
    for (size_t index = from; index < trace.events.size(); ++index) {
      const auto& event = trace.events[index];
      const std::string phase = std::get<std::string>(event.field("phase"));
      if (event.kind == "http") open += phase == "start" ? 1 : -1;
      if (event.kind == "download" && phase != "file") open += phase == "start" ? 1 : -1;
    }
    return open;
  }
  // Sorted, since the two texts may be answered in either order.
  std::vector<std::string> batchesStarted() const {
    // Covers the whole trace of the test, so batches of earlier fetches are included.
    std::vector<std::string> batches;
    for (const auto& event : trace.ofKind("download"))
      if (std::get<std::string>(event.field("phase")) == "start")
        batches.push_back(std::get<std::string>(event.field("batch")));
    std::sort(batches.begin(), batches.end());
    return batches;
  }

  Promotion* promotion = nullptr;
  std::unique_ptr<engine::LocalHttpServer> server;
  engine::HttpLimits previousLimits;
  std::string png;
  // 48 KB of PNG announcing 20000 x 20000 pixels.
  std::string bomb;
  int frames = 0;
};

TEST_F(PromotionFetch, StoresBothTextsAndDownloadsTheThreeImages) {
  serve({});
  fetch();
  EXPECT_EQ(StoredKeys::kRulesMetaResponce.read(), served(kRules));
  EXPECT_EQ(StoredKeys::kRulesExitMetaResponce.read(), served(kExitRules));
  EXPECT_EQ(StoredKeys::kUseCase.read(), 3);
  EXPECT_EQ(StoredKeys::kLoad.read(), 4);
  EXPECT_EQ(StoredKeys::kShow.read(), 2);
  EXPECT_EQ(StoredKeys::kExitImagePath.read(), folder.path() + "exitImage.png");
  EXPECT_EQ(StoredKeys::kAdImagePath.read(), folder.path() + "adImage.png");
  EXPECT_EQ(StoredKeys::kNewImagePath.read(), folder.path() + "newImage.png");
  EXPECT_TRUE(StoredKeys::kDownloadExitImageComplete.read());
  EXPECT_TRUE(StoredKeys::kDownloadAdImageComplete.read());
  EXPECT_TRUE(StoredKeys::kDownloadThumbImageComplete.read());
  EXPECT_TRUE(StoredKeys::kLaodingImages.read());
  EXPECT_EQ(readFile(folder.path() + "exitImage.png"), png);
  EXPECT_EQ(promotion->reportCount, 3);
  EXPECT_TRUE(promotion->exitParsed && promotion->rulesParsed);
  EXPECT_EQ(promotion->exitIds[2], "com.e.c");
  EXPECT_EQ(promotion->adLinkId, "com.maker.house");
  EXPECT_EQ(promotion->newAppIds[3], "com.n.four");
  EXPECT_EQ(promotion->rulesFlagA, true);
  EXPECT_EQ(promotion->rulesFlagB, false);
  EXPECT_EQ(batchesStarted(),
            (std::vector<std::string>{"exitLoader", "promotionLoader", "thumbLoader"}));
}

TEST_F(PromotionFetch, ExitImageIsCompleteOnlyOnceItsBatchReports) {
  ServerSetup setup;
  setup.exitRules = "<ids>a,b,c,d</ids><img>BASE/img/held.png</img>";
  serve(setup);
  promotion->callForLinks();
  // The path is stored before the image exists, so a path alone does not show that the file is
  // there; only the complete flag does. The file is named for its role: held.png is saved as
  // exitImage.png.
  engine::stepFramesUntil([] { return StoredKeys::kExitImagePath.read() != "NULL"; }, kFrame);
  EXPECT_TRUE(fs::path(StoredKeys::kExitImagePath.read()).string().ends_with("exitImage.png"));
  stepFrames(5);
  EXPECT_FALSE(StoredKeys::kDownloadExitImageComplete.read());
  EXPECT_FALSE(fs::exists(folder.path() + "exitImage.png"));
  server->release();
  engine::stepFramesUntil([] { return StoredKeys::kDownloadExitImageComplete.read(); }, kFrame);
  EXPECT_TRUE(StoredKeys::kDownloadExitImageComplete.read());
}

TEST_F(PromotionFetch, EmptyThumbFieldDownloadsNoSheet) {
  ServerSetup setup;
  setup.rules = "a=on|b=on|1|2|3|x,y,z,w|thumb=|link=com.h|ad=BASE/img/ad.png";
  serve(setup);
  fetch();
  // Without a thumb address its batch is never started, so its flag and path keep their reset
  // values while the ad image of the same text still arrives.
  EXPECT_EQ(batchesStarted(), (std::vector<std::string>{"exitLoader", "promotionLoader"}));
  EXPECT_FALSE(StoredKeys::kDownloadThumbImageComplete.read());
  EXPECT_EQ(StoredKeys::kNewImagePath.read(), "NULL");
  EXPECT_TRUE(StoredKeys::kDownloadAdImageComplete.read());
}

TEST_F(PromotionFetch, NothingIsRequestedOnceEverythingIsComplete) {
  serve({});
  fetch();
  // Each request logs a start and an end, so the two texts give 4 events.
  ASSERT_EQ(trace.ofKind("http").size(), 4u);
  promotion->callForLinks();
  stepFrames(3);
  EXPECT_EQ(trace.ofKind("http").size(), 4u);
  EXPECT_EQ(batchesStarted().size(), 3u);
}

TEST_F(PromotionFetch, ImagesAreDownloadedOncePerProcess) {
  ServerSetup setup;
  setup.missingImage = "exit";
  serve(setup);
  fetch();
  ASSERT_EQ(trace.ofKind("http").size(), 4u);
  // The failed exit image has the exit-rules text asked for again, but not the image.
  fetch();
  // One more text makes 4 + 2 = 6 events, while the batches stay at 3. The exit text, set back to
  // "NULL" by the failed image, is stored again.
  EXPECT_EQ(trace.ofKind("http").size(), 6u);
  EXPECT_EQ(StoredKeys::kRulesExitMetaResponce.read(), served(kExitRules));
  EXPECT_EQ(batchesStarted().size(), 3u);
  EXPECT_FALSE(StoredKeys::kDownloadExitImageComplete.read());
}

TEST_F(PromotionFetch, AFailedImageFallsBackOnlyForItsOwnPart) {
  struct Case {
    const char* missingImage;
    bool exitKept;
    bool rulesKept;
  };
  // A missing thumb image costs only its own flag. A missing exit image also sets the exit text
  // back to "NULL", and a missing ad image does the same to the rules text. Failed batches report
  // too, and startOver() clears the count, so every round ends at 3.
  for (const Case& c :
       {Case{"new", true, true}, Case{"exit", false, true}, Case{"ad", true, false}}) {
    SCOPED_TRACE(c.missingImage);
    promotion->startOver();
    resetLikeTheSplash();
    ServerSetup setup;
    setup.missingImage = c.missingImage;
    serve(setup);
    fetch();
    EXPECT_EQ(StoredKeys::kRulesExitMetaResponce.read(), c.exitKept ? served(kExitRules) : "NULL");
    EXPECT_EQ(StoredKeys::kRulesMetaResponce.read(), c.rulesKept ? served(kRules) : "NULL");
    EXPECT_EQ(StoredKeys::kDownloadExitImageComplete.read(), c.exitKept);
    EXPECT_EQ(StoredKeys::kDownloadAdImageComplete.read(), c.rulesKept);
    EXPECT_EQ(StoredKeys::kDownloadThumbImageComplete.read(), std::string(c.missingImage) != "new");
    EXPECT_EQ(promotion->reportCount, 3);
  }
}

TEST_F(PromotionFetch, TextsAreCappedAt64KiB) {
  ServerSetup setup;
  // These 65537 bytes are one more than the cap. The text is then dropped as a whole, not
  // shortened, and the other text is unaffected.
  setup.rules = std::string(64 * 1024 + 1, 'x');
  serve(setup);
  fetch();
  EXPECT_EQ(StoredKeys::kRulesMetaResponce.read(), "NULL");
  EXPECT_EQ(StoredKeys::kRulesExitMetaResponce.read(), served(kExitRules));
}

TEST_F(PromotionFetch, EmptyBaseFailsAtOnceAndKeepsTheDefaults) {
  PromotionServer::setBaseUrl("");
  fetch();
  // Both requests still log a start and an end, although there is no server to ask.
  EXPECT_EQ(trace.ofKind("http").size(), 4u);
  EXPECT_EQ(StoredKeys::kRulesMetaResponce.read(), "NULL");
  EXPECT_EQ(StoredKeys::kRulesExitMetaResponce.read(), "NULL");
  EXPECT_FALSE(StoredKeys::kLaodingImages.read());
  EXPECT_TRUE(batchesStarted().empty());
}

// faultName() uses these values as indexes, so its names must stay in the same order.
enum class Fault { Status500, NeverAnswers, ImagesCutShort, ImagesDoNotDecode, ImageBombs };

class PromotionFault : public PromotionFetch, public testing::WithParamInterface<Fault> {};

TEST_P(PromotionFault, DefaultsHoldAndNoHalfFileIsComplete) {
  // Declared outside the switch, so that the silent port stays open while fetch() runs.
  std::unique_ptr<engine::BareLocalPort> silent;
  ServerSetup setup;
  switch (GetParam()) {
    case Fault::Status500:
      setup.textStatus = 500;
      serve(setup);
      break;
    case Fault::NeverAnswers:
      silent = std::make_unique<engine::BareLocalPort>(engine::BareLocalPort::Mode::Silent);
      PromotionServer::setBaseUrl(silent->url(""));
      break;
    case Fault::ImagesCutShort:
      setup.images = ServerSetup::Images::CutShort;
      serve(setup);
      break;
    case Fault::ImagesDoNotDecode:
      setup.images = ServerSetup::Images::NotImages;
      serve(setup);
      break;
    case Fault::ImageBombs:
      setup.images = ServerSetup::Images::Bombs;
      serve(setup);
      break;
  }
  fetch();
  // At least one frame has to pass before the answers are in, even when a request fails.
  EXPECT_GE(frames, 1) << "answered inside callForLinks";
  EXPECT_FALSE(StoredKeys::kDownloadExitImageComplete.read());
  EXPECT_FALSE(StoredKeys::kDownloadAdImageComplete.read());
  EXPECT_FALSE(StoredKeys::kDownloadThumbImageComplete.read());
  for (const char* name : {"exitImage.png", "adImage.png", "newImage.png"})
    EXPECT_FALSE(fs::exists(folder.path() + name)) << name;
  // These faults strike after the texts have arrived, so all three batches start although no image
  // is kept.
  const bool imagesFetched = GetParam() == Fault::ImagesCutShort ||
                             GetParam() == Fault::ImagesDoNotDecode ||
                             GetParam() == Fault::ImageBombs;
  EXPECT_EQ(batchesStarted().size(), imagesFetched ? 3u : 0u);
  if (GetParam() == Fault::ImagesDoNotDecode) {
    // The downloads themselves succeeded; the texts stay, only the images count as missing.
    EXPECT_EQ(StoredKeys::kRulesMetaResponce.read(), served(kRules));
    EXPECT_TRUE(log.contains(folder.path() + "exitImage.png from " + server->url("/img/exit.png") +
                             " is not an image; left incomplete"));
  } else if (GetParam() == Fault::ImageBombs) {
    // Refused by the header: a decoder never saw the pixels.
    EXPECT_EQ(StoredKeys::kRulesMetaResponce.read(), served(kRules));
    // Decoded at four bytes a pixel, such an image would take 20000 * 20000 * 4 = 1.6 billion
    // bytes. The ad image may be larger than the exit image.
    EXPECT_TRUE(log.contains(folder.path() + "adImage.png from " + server->url("/img/ad.png") +
                             " is 20000 x 20000 pixels, more than the 2048 x 2048 it may have"));
    EXPECT_TRUE(log.contains(folder.path() + "exitImage.png from " + server->url("/img/exit.png") +
                             " is 20000 x 20000 pixels, more than the 1024 x 1024 it may have"));
    EXPECT_FALSE(log.contains("cannot decode"));
  } else {
    // Images cut short end here as well: their failed downloads set both texts back to "NULL",
    // although the texts themselves had arrived.
    EXPECT_EQ(StoredKeys::kRulesMetaResponce.read(), "NULL");
    EXPECT_EQ(StoredKeys::kRulesExitMetaResponce.read(), "NULL");
  }
  // The flag is cleared when both texts fail, but bad images leave it set.
  EXPECT_EQ(StoredKeys::kLaodingImages.read(), imagesFetched);
}

std::string faultName(const testing::TestParamInfo<Fault>& fault) {
  static const char* const kNames[] = {"Status500", "NeverAnswers", "ImagesCutShort",
                                       "ImagesDoNotDecode", "ImageBombs"};
  return kNames[static_cast<int>(fault.param)];
}

INSTANTIATE_TEST_SUITE_P(Faults, PromotionFault,
                         testing::Values(Fault::Status500, Fault::NeverAnswers,
                                         Fault::ImagesCutShort, Fault::ImagesDoNotDecode,
                                         Fault::ImageBombs),
                         faultName);

}  // namespace
