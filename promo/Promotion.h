#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/StoredKey.h"
#include "engine/services/FileDownloader.h"
#include "engine/services/HttpClient.h"
#include "promo/ExitRulesText.h"
#include "promo/RulesText.h"

// Fetches the maker's rules and exit-rules texts and the images they name, leaving them in
// stored settings and in the writable folder for the house-ad panel and the exit dialogs.
// Never touches the screen; lives for the whole process.
class Promotion {
 public:
  static Promotion* instance();

  // Back to the state of a fresh process: guards, counts and parsed texts forgotten, transfers
  // under way dropped without reports. Behaviour tests start each case from here.
  void startOver();

  // Requests each text whose image is not complete yet.
  void callForLinks();
  void onHttpRequestCompleted(const engine::HttpResponse& response);
  void onHttpRequestCompleted2(const engine::HttpResponse& response);

  // Each starts its one image download at most once per process.
  void downLoadImageExit();
  void downLoadImagePro();
  void downLoadImageThumb();
  void downloadImageFromUrl(const std::vector<std::string>& urls,
                            const std::vector<std::string>& fileNames, const std::string& batchId);

  void successCallback(const std::string& url, const std::string& storagePath,
                       const std::string& id);
  void errorCallback(const engine::DownloadError& error);
  void progressCallback(double total, double done, const std::string& url, const std::string& id);

  std::shared_ptr<engine::FileDownloader> downloader;
  int reportCount = 0;
  bool proStarted = false;
  bool thumbStarted = false;
  bool exitStarted = false;
  bool rulesFlagA = false;
  bool rulesFlagB = false;
  bool exitParsed = false;
  bool rulesParsed = false;
  std::vector<std::string> exitFields;
  std::array<std::string, 4> exitIds;
  std::string exitImageUrl;
  std::vector<std::string> rulesFields;
  int useCaseValue = 0;
  int loadValue = 0;
  int showValue = 0;
  std::string thumbImageUrl;
  std::array<std::string, 4> newAppIds;
  std::string adLinkId;
  std::string adImageUrl;

 private:
  Promotion();

  void startImageDownload(bool& started, const std::string& url, const char* fileName,
                          const BoolKey& completeKey, const TextKey& pathKey, const char* batchId);
  // Completions of requests sent before startOver carry an older session and are ignored.
  uint64_t session_ = 0;
};
