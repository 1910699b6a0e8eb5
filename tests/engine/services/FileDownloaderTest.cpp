/*
 * Runs FileDownloader against a small local HTTP server and checks what lands on disk, which
 * callbacks fire and what is logged or traced. The routes serve good, missing, truncated,
 * oversized and hanging files. The fixture collects success, error and progress callbacks in
 * vectors, and the tests step frames until a report turns up there. The writable folder is a
 * setting of the shared FileSystem, so the fixture swaps it for a temporary one and puts it back
 * afterwards.
 */
#include "engine/services/FileDownloader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/FileSystem.h"
#include "engine/base/Log.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/QueuedAnswers.h"
#include "support/RecordingTraceSink.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// 4 << 20 is 4194304, the number the oversized case expects in its error message, so the two must
// change together.
constexpr size_t kFileLimit = 4 << 20;
const std::string kImage(100 * 1024, 'i');

// Atomic because the server's handlers run on its own threads while the test reads and resets the
// count.
std::atomic<int> requestsServed{0};

void routes(httplib::Server& server, LocalHttpServer& self) {
  server.Get("/image.png", [](const httplib::Request&, httplib::Response& response) {
    ++requestsServed;
    response.set_content(kImage, "image/png");
  });
  server.Get("/thumb.png", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("thumb", "image/png");
  });
  server.Get("/missing.png", [](const httplib::Request&, httplib::Response& response) {
    response.status = 404;
    response.set_content("not here", "text/html");
  });
  // Announces more than it sends, then closes the connection.
  server.Get("/cut.png", [](const httplib::Request&, httplib::Response& response) {
    // The response promises 4096 bytes. The first call writes 1000, the next one arrives with
    // offset 1000 and returns false, which makes httplib drop the connection with 3096 bytes still
    // owed.
    response.set_content_provider(4096, "image/png",
                                  [](size_t offset, size_t, httplib::DataSink& sink) {
                                    if (offset > 0) return false;
                                    sink.write(kImage.data(), 1000);
                                    return true;
                                  });
  });
  // No announced size: only the byte count while receiving can stop it.
  server.Get("/huge.png", [](const httplib::Request&, httplib::Response& response) {
    // The count lives in the mutable lambda, so each request starts again from zero. After 40
    // chunks of 102400 bytes 4096000 have been sent, still under the limit; the 41st brings
    // 4198400, and the next call ends the stream.
    response.set_chunked_content_provider(
        "image/png", [sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
          if (sent > kFileLimit) {
            sink.done();
            return true;
          }
          sent += kImage.size();
          return sink.write(kImage.data(), kImage.size());
        });
  });
  // Sends a first part, then hangs.
  server.Get("/slow.png", [&self](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("image/png",
                                          [&self](size_t offset, httplib::DataSink& sink) {
                                            // Holding on the second call rather than the first
                                            // lets 102400 bytes go out, so the client has
                                            // something to write before the stall.
                                            if (offset > 0) self.hold();
                                            return sink.write(kImage.data(), kImage.size());
                                          });
  });
}

// A file that cannot be opened gives an empty string, so comparing with non-empty text also proves
// that the file exists.
std::string contentsOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::stringstream contents;
  contents << stream.rdbuf();
  return contents.str();
}

// Lists files at any depth by relative path, so a leftover partial file shows up whatever its
// name. Directory iteration has no fixed order, hence the sort. The folder must exist, or the
// iterator throws.
std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

class FileDownloaderTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_TRUE(server.isListening());
    previousWritableFolder = FileSystem::instance().writableFolder();
    FileSystem::instance().setWritableFolder(writable.string());
    downloader.setLimits({kFileLimit, 2, 10000});
    downloader.setSuccessCallback([this](const std::string& batchId, const auto& units) {
      successes.push_back({batchId, units});
    });
    downloader.setErrorCallback([this](const DownloadError& error) { errors.push_back(error); });
    downloader.setProgressCallback(
        [this](const std::string&, const DownloadUnit& unit, int64_t received, int64_t total) {
          progress.push_back({unit.customId, received, total});
        });
  }
  void TearDown() override {
    FileSystem::instance().setWritableFolder(previousWritableFolder);
    EngineFixture::TearDown();
  }

  void download(std::vector<DownloadUnit> units, const std::string& batchId) {
    downloader.downloadBatch(std::move(units), batchId, 4);
  }
  // Counts both kinds of report, so a batch that ends the wrong way still ends the wait and then
  // fails the assertions after it.
  void waitForReports(size_t count) {
    stepFramesUntil([&] { return successes.size() + errors.size() >= count; }, kFrame);
  }

  struct Success {
    std::string batchId;
    std::vector<DownloadUnit> units;
  };
  struct Progress {
    std::string customId;
    int64_t received;
    int64_t total;
  };

  TemporaryDirectory temporary;
  // A subfolder of the temporary directory, which leaves room for a sibling that is outside the
  // writable folder but still cleaned up. It has to be declared after the directory whose path it
  // reads.
  fs::path writable = fs::path(temporary.path()) / "writable";
  std::string previousWritableFolder;
  LocalHttpServer server{routes};
  FileDownloader downloader;
  std::vector<Success> successes;
  std::vector<DownloadError> errors;
  std::vector<Progress> progress;
};

TEST_F(FileDownloaderTest, BatchLandsInPlaceWithOneSuccessReportCarryingItsId) {
  RecordingTraceSink trace;
  // One destination is absolute and the other a bare name; both must end up under the writable
  // folder, the bare one resolved against it.
  const std::string absolute = (writable / "promo" / "adImage.png").string();
  download({{server.url("/image.png"), absolute, "ad"},
            {server.url("/thumb.png"), "newImage.png", "thumb"}},
           "promotionLoader");
  EXPECT_TRUE(successes.empty()) << "reported inside downloadBatch";
  waitForReports(1);
  // The wait ends at the first report, so a few more frames are needed to expose a second one.
  stepFrames(3);

  ASSERT_EQ(successes.size(), 1u);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(successes[0].batchId, "promotionLoader");
  ASSERT_EQ(successes[0].units.size(), 2u);
  EXPECT_EQ(successes[0].units[0].storagePath, absolute);
  EXPECT_EQ(contentsOf(absolute), kImage);
  EXPECT_EQ(contentsOf(writable / "newImage.png"), "thumb");
  // The full listing also shows that no temporary download file stays behind.
  EXPECT_EQ(filesIn(writable), (std::vector<std::string>{"newImage.png", "promo/adImage.png"}));
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back().received, progress.back().total);
  const auto events = trace.ofKind("download");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events.back().field("phase"), TraceValue(std::string("done")));
  EXPECT_EQ(events.back().field("batch"), TraceValue(std::string("promotionLoader")));
  EXPECT_EQ(events.back().field("ok"), TraceValue(true));
}

// With nothing to fetch, one frame is enough for the report, but it still must not arrive inside
// the call.
TEST_F(FileDownloaderTest, EmptyBatchSucceedsOnTheNextFrame) {
  download({}, "nothing");
  EXPECT_TRUE(successes.empty());
  stepFrames(1);

  ASSERT_EQ(successes.size(), 1u);
  EXPECT_EQ(successes[0].batchId, "nothing");
}

// The reason is a fragment searched for in the error message, not the whole text.
struct Broken {
  const char* path;
  const char* reason;
};

TEST_F(FileDownloaderTest, BrokenDownloadLeavesNoFileAndNamesItsBatchAndUnit) {
  for (const Broken& broken :
       {Broken{"/cut.png", "transfer closed"}, Broken{"/missing.png", "HTTP status 404"},
        Broken{"/huge.png", "larger than 4194304 bytes"}}) {
    SCOPED_TRACE(broken.path);
    LogRecorder log;
    // Only the errors start afresh in each round. The successes are left to accumulate, so a wrong
    // success report from an earlier round would still be seen.
    errors.clear();
    const std::string destination = (writable / "exitImage.png").string();
    // The first unit is sound and its file stays even though the batch fails; the single error
    // must name the second unit.
    download({{server.url("/thumb.png"), "newImage.png", "thumb"},
              {server.url(broken.path), destination, "exit"}},
             "exitLoader");
    waitForReports(1);
    stepFrames(3);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(errors[0].batchId, "exitLoader");
    EXPECT_EQ(errors[0].unit.sourceUrl, server.url(broken.path));
    EXPECT_EQ(errors[0].unit.storagePath, destination);
    EXPECT_NE(errors[0].message.find(broken.reason), std::string::npos) << errors[0].message;
    EXPECT_FALSE(fs::exists(destination));
    EXPECT_EQ(filesIn(writable), std::vector<std::string>{"newImage.png"});
    EXPECT_TRUE(log.contains(server.url(broken.path)));
  }
}

TEST_F(FileDownloaderTest, FailedDownloadKeepsTheFileFromBefore) {
  // Written through the temporary directory, but the path lies inside the writable folder, so the
  // download targets an existing file.
  const std::string destination = temporary.write("writable/adImage.png", "old image");
  download({{server.url("/cut.png"), destination, "ad"}}, "promotionLoader");
  waitForReports(1);

  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(contentsOf(destination), "old image");
}

// The destinations leave by a relative climb, an absolute path, a symbolic link and a climb hidden
// behind a subfolder; the last names the writable folder itself instead of a file in it. In
// "promo/../../outside" the first ".." cancels "promo" and the second leaves the folder, so
// checking just the start of the path would miss it.
TEST_F(FileDownloaderTest, DestinationOutsideTheWritableFolderIsRefused) {
  fs::create_directories(fs::path(temporary.path()) / "outside");
  fs::create_directory_symlink(fs::path(temporary.path()) / "outside", writable / "link");
  const std::string outsidePath = temporary.path() + "outside/exitImage.png";
  for (const std::string& destination :
       {std::string("../outside/exitImage.png"), outsidePath, std::string("link/exitImage.png"),
        std::string("promo/../../outside/exitImage.png"), writable.string() + "/"}) {
    SCOPED_TRACE(destination);
    LogRecorder log;
    errors.clear();
    requestsServed = 0;
    download({{server.url("/image.png"), destination, "exit"}}, "exitLoader");
    EXPECT_TRUE(errors.empty()) << "reported inside downloadBatch";
    waitForReports(1);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].batchId, "exitLoader");
    EXPECT_EQ(errors[0].unit.storagePath, destination);
    EXPECT_NE(errors[0].message.find("outside the writable folder"), std::string::npos);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("outside the writable folder"), std::string::npos);
    // The refusal has to come before any request goes out, not after the bytes have arrived.
    EXPECT_EQ(requestsServed, 0);
    EXPECT_TRUE(fs::is_empty(fs::path(temporary.path()) / "outside"));
  }
  EXPECT_TRUE(successes.empty());
}

TEST_F(FileDownloaderTest, DestroyedDownloaderReportsNothingAndLeavesNoPartialFile) {
  {
    FileDownloader shortLived;
    // Only a dropped transfer, not the stall bound, can remove the partial file in time.
    shortLived.setLimits({kFileLimit, 60, 120000});
    shortLived.setErrorCallback([this](const DownloadError& error) { errors.push_back(error); });
    shortLived.downloadBatch({{server.url("/slow.png"), "adImage.png", "ad"}}, "promotionLoader",
                             4);
    // Waits for the partial file to appear; without it, the empty folder checked at the end would
    // prove nothing.
    stepFramesUntil([&] { return !filesIn(writable).empty(); }, kFrame);
    ASSERT_FALSE(filesIn(writable).empty()) << "the first part never arrived";
  }
  // The 20 seconds stay well below the 60 set above, so a file removed by the stall bound would
  // come too late. The stepped frames also give a wrongly queued error the chance to be delivered.
  stepFramesUntil([&] { return filesIn(writable).empty(); }, kFrame, std::chrono::seconds(20));

  EXPECT_TRUE(filesIn(writable).empty());
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine
