/*
 * Runs two fetch chains, one for the exit text and one for the rules text: callForLinks requests a
 * text, the completion stores and parses it, then starts downloads of the images it names. The
 * three downLoadImage methods share startImageDownload, which clears an image's stored flag;
 * successCallback sets it again once the file's header has passed the size check. Batch ids lead
 * the shared downloader's reports back to the right flag. startOver replaces the downloader and
 * raises the session number, so earlier transfers and replies no longer count.
 */
#include "promo/Promotion.h"

#include <filesystem>
#include <optional>

#include "common/StoredKeys.h"
#include "engine/assets/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/render/PngSize.h"
#include "promo/PromotionServer.h"

namespace {

// These ids travel with a batch and come back in its reports, where they choose the size limit and
// the stored flag to write.
constexpr const char* kExitBatch = "exitLoader";
constexpr const char* kPromotionBatch = "promotionLoader";
constexpr const char* kThumbBatch = "thumbLoader";
constexpr std::size_t kMaxImageBytes = 4 << 20;
// A few times what each panel shows (a 520 x 720 house ad, sheets of 2 x 2 icons of 200 and of
// 120 pixels): a small file can announce gigabytes of pixels.
constexpr engine::PixelSize kLargestAdImage{2048, 2048};
// At four bytes a pixel, a decoded sheet stays within 4 MiB and the house ad within 16 MiB.
constexpr engine::PixelSize kLargestSheet{1024, 1024};

// An id other than the promotion batch, even an unknown one, gets the smaller limit.
engine::PixelSize largestImageOf(const std::string& batchId) {
  return batchId == kPromotionBatch ? kLargestAdImage : kLargestSheet;
}

// Checked by its header alone, so that no frame waits for a decoder; the panels decode it
// when they show it.
bool isShowableImage(const std::string& path, const std::string& url, const std::string& batchId) {
  const std::optional<engine::PixelSize> size = engine::readPngSize(path);
  const engine::PixelSize largest = largestImageOf(batchId);
  if (!size) {
    engine::logMessage(engine::LogPriority::Warn, "promo",
                       "%s from %s is not an image; left incomplete", path.c_str(), url.c_str());
    return false;
  }
  // Each side is held on its own: a house ad of 2048 x 2048 passes, one of 2049 x 10 does not.
  if (size->width > largest.width || size->height > largest.height) {
    engine::logMessage(engine::LogPriority::Warn, "promo",
                       "%s from %s is %d x %d pixels, more than the %d x %d it may have; left "
                       "incomplete",
                       path.c_str(), url.c_str(), size->width, size->height, largest.width,
                       largest.height);
    return false;
  }
  return true;
}

bool answered(const engine::HttpResponse& response) {
  if (response.ok()) return true;
  engine::logMessage(engine::LogPriority::Warn, "promo", "no promotion text from %s (status %ld)",
                     response.url.c_str(), response.statusCode);
  return false;
}

}  // namespace

Promotion* Promotion::instance() {
  // Never deleted, so the callbacks below can hold a bare this for as long as the process runs.
  static Promotion* const promotion = new Promotion();
  return promotion;
}

Promotion::Promotion() {
  startOver();
}

void Promotion::startOver() {
  // The constructor's call makes the first session 1. A reply to a request sent then is ignored
  // once another startOver has made it 2.
  ++session_;
  reportCount = 0;
  proStarted = thumbStarted = exitStarted = false;
  rulesFlagA = rulesFlagB = false;
  exitParsed = rulesParsed = false;
  exitFields.clear();
  exitIds = {};
  exitImageUrl.clear();
  rulesFields.clear();
  useCaseValue = loadValue = showValue = 0;
  thumbImageUrl.clear();
  newAppIds = {};
  adLinkId.clear();
  adImageUrl.clear();
  // The old downloader goes with its batches, so none of them reports into the new session.
  downloader = std::make_shared<engine::FileDownloader>();
  engine::HttpLimits limits;
  limits.maxBodyBytes = kMaxImageBytes;
  downloader->setLimits(limits);
  // A new downloader has no callbacks yet, so they are set here each time, before a batch can
  // start.
  downloader->setSuccessCallback(
      [this](const std::string& batchId, const std::vector<engine::DownloadUnit>& units) {
        for (const engine::DownloadUnit& unit : units)
          successCallback(unit.sourceUrl, unit.storagePath, batchId);
      });
  downloader->setErrorCallback(
      [this](const engine::DownloadError& error) { errorCallback(error); });
  downloader->setProgressCallback([this](const std::string&, const engine::DownloadUnit& unit,
                                         int64_t received, int64_t total) {
    // The downloader reports received before total, while progressCallback takes the total first.
    progressCallback(static_cast<double>(total), static_cast<double>(received), unit.sourceUrl,
                     unit.customId);
  });
}

void Promotion::callForLinks() {
  const uint64_t session = session_;
  if (!StoredKeys::kDownloadExitImageComplete.read()) {
    PromotionServer::requestText(PromotionServer::kExitRulesPath,
                                 [this, session](const engine::HttpResponse& response) {
                                   if (session == session_) onHttpRequestCompleted(response);
                                 });
  }
  // The rules text is requested unless both flags are set. An incomplete thumb image alone does
  // not cause a request.
  if (!(StoredKeys::kDownloadAdImageComplete.read() && StoredKeys::kLaodingImages.read())) {
    PromotionServer::requestText(PromotionServer::kRulesPath,
                                 [this, session](const engine::HttpResponse& response) {
                                   if (session == session_) onHttpRequestCompleted2(response);
                                 });
  }
}

void Promotion::onHttpRequestCompleted(const engine::HttpResponse& response) {
  if (!answered(response)) {
    // Both chains write this flag, so a failed exit text also makes the next callForLinks request
    // the rules text, even with the ad image complete, unless a download has set the flag again.
    StoredKeys::kLaodingImages.write(false);
    return;
  }
  StoredKeys::kRulesExitMetaResponce.write(response.body);
  // Parsing reads the setting back, so the fields come from the same text that other readers of
  // the key find.
  ExitRulesText rules = ExitRulesText::parse(StoredKeys::kRulesExitMetaResponce.read());
  exitFields = std::move(rules.exitFields);
  exitIds = std::move(rules.exitIds);
  exitImageUrl = std::move(rules.exitImageUrl);
  exitParsed = true;
  downLoadImageExit();
}

void Promotion::onHttpRequestCompleted2(const engine::HttpResponse& response) {
  if (!answered(response)) {
    StoredKeys::kLaodingImages.write(false);
    return;
  }
  StoredKeys::kRulesMetaResponce.write(response.body);
  RulesText rules = RulesText::parse(StoredKeys::kRulesMetaResponce.read());
  rulesFields = std::move(rules.rulesFields);
  rulesFlagA = rules.rulesFlagA;
  rulesFlagB = rules.rulesFlagB;
  useCaseValue = rules.useCaseValue;
  loadValue = rules.loadValue;
  showValue = rules.showValue;
  // Only the stored times are limited: a load of 500 is stored as 60, while loadValue here stays
  // 500.
  rules.storeInterstitialTimings();
  newAppIds = std::move(rules.newAppIds);
  thumbImageUrl = std::move(rules.thumbImageUrl);
  adLinkId = std::move(rules.adLinkId);
  adImageUrl = std::move(rules.adImageUrl);
  // Testing the address here avoids the log line startImageDownload writes for an empty one.
  if (!thumbImageUrl.empty()) downLoadImageThumb();
  rulesParsed = true;
  if (!adImageUrl.empty()) downLoadImagePro();
}

void Promotion::downLoadImageExit() {
  startImageDownload(exitStarted, exitImageUrl, "exitImage.png",
                     StoredKeys::kDownloadExitImageComplete, StoredKeys::kExitImagePath,
                     kExitBatch);
}

void Promotion::downLoadImagePro() {
  startImageDownload(proStarted, adImageUrl, "adImage.png", StoredKeys::kDownloadAdImageComplete,
                     StoredKeys::kAdImagePath, kPromotionBatch);
}

void Promotion::downLoadImageThumb() {
  startImageDownload(thumbStarted, thumbImageUrl, "newImage.png",
                     StoredKeys::kDownloadThumbImageComplete, StoredKeys::kNewImagePath,
                     kThumbBatch);
}

// The started argument is the caller's own guard member, passed by reference so that it is set
// here for all three images.
void Promotion::startImageDownload(bool& started, const std::string& url, const char* fileName,
                                   const BoolKey& completeKey, const TextKey& pathKey,
                                   const char* batchId) {
  if (started) return;
  // Not counted as started: a later text may still name the image.
  if (url.empty()) {
    engine::logMessage(engine::LogPriority::Info, "promo", "no address for %s; not downloaded",
                       fileName);
    return;
  }
  // Only startOver clears the guard, so a download that fails is not started again in the same
  // session.
  started = true;
  // Cleared before the transfer starts, so the image does not count as complete while its file is
  // being replaced.
  completeKey.write(false);
  // Must name the same file that downloadImageFromUrl builds from this folder and name, or readers
  // of the setting would look elsewhere.
  pathKey.write(engine::FileSystem::instance().writableFolder() + fileName);
  downloadImageFromUrl({url}, {fileName}, batchId);
}

void Promotion::downloadImageFromUrl(const std::vector<std::string>& urls,
                                     const std::vector<std::string>& fileNames,
                                     const std::string& batchId) {
  if (!downloader) return;
  StoredKeys::kLaodingImages.write(true);
  const std::string folder = engine::FileSystem::instance().writableFolder();
  std::vector<engine::DownloadUnit> units;
  // Pairs the lists up to the shorter one: three addresses with two names give two units. The
  // address doubles as the unit's custom id.
  for (size_t index = 0; index < urls.size() && index < fileNames.size(); ++index)
    units.push_back({urls[index], folder + fileNames[index], urls[index]});
  downloader->downloadBatch(std::move(units), batchId, PromotionServer::kConnectTimeoutSeconds);
}

void Promotion::successCallback(const std::string& url, const std::string& storagePath,
                                const std::string& id) {
  ++reportCount;
  // A server can answer 200 with anything; only a picture the panels can show counts.
  if (!isShowableImage(storagePath, url, id)) {
    // The overload with an error code does not throw when the file cannot be removed. The flag
    // needs no write, since startImageDownload has already cleared it.
    std::error_code ignored;
    std::filesystem::remove(storagePath, ignored);
    return;
  }
  if (id == kExitBatch) StoredKeys::kDownloadExitImageComplete.write(true);
  if (id == kPromotionBatch) StoredKeys::kDownloadAdImageComplete.write(true);
  if (id == kThumbBatch) StoredKeys::kDownloadThumbImageComplete.write(true);
}

void Promotion::errorCallback(const engine::DownloadError& error) {
  ++reportCount;
  engine::logMessage(engine::LogPriority::Warn, "promo", "image of batch %s failed: %s",
                     error.batchId.c_str(), error.message.c_str());
  // Each failure falls back only for the part whose image it was.
  if (error.batchId == kExitBatch) {
    StoredKeys::kRulesExitMetaResponce.write(StoredKeys::kNothingReceived);
    StoredKeys::kDownloadExitImageComplete.write(false);
  } else if (error.batchId == kPromotionBatch) {
    // With the text replaced, a later RulesText::parse of the setting gives the defaults.
    // Interstitial timings already stored stay as they are.
    StoredKeys::kRulesMetaResponce.write(StoredKeys::kNothingReceived);
    StoredKeys::kDownloadAdImageComplete.write(false);
  } else if (error.batchId == kThumbBatch) {
    // The rules text is kept, because its other fields do not depend on this image.
    StoredKeys::kDownloadThumbImageComplete.write(false);
  }
}

// Progress is shown nowhere; the images are small.
void Promotion::progressCallback(double, double, const std::string&, const std::string&) {}
