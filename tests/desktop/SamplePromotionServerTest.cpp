/*
 * Starts the sample promotion server and fetches over HTTP the rules, the exit rules, the pictures
 * they name and the privacy page. The tests follow the URLs found in the parsed answers, so the
 * rules and the files they point to are checked together. get fetches a URL of the server, and
 * imageAt builds on it to decode a picture.
 */
#include "desktop/SamplePromotionServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "desktop/RunnerOptions.h"
#include "engine/render/Image.h"
#include "promo/ExitRulesText.h"
#include "promo/PromotionServer.h"
#include "promo/RulesText.h"
#include "promo/StoreLink.h"
#include "support/TemporaryDirectory.h"

namespace runner {
namespace {

// Fetches an absolute URL of the server under test.
httplib::Result get(const SamplePromotionServer& server, const std::string& url) {
  // Searching backwards from position 0 can match only at the start, so this checks that the URL
  // begins with the server's base.
  EXPECT_EQ(url.rfind(server.baseUrl(), 0), 0u) << url << " is not on the sample server";
  httplib::Client client(server.baseUrl());
  // The client already holds the base, so only the rest of the URL is requested.
  return client.Get(url.substr(server.baseUrl().size()).c_str());
}

// When the request fails or the status is not 200, the image comes back as constructed, and the
// failure shows in the caller's size checks.
engine::Image imageAt(const SamplePromotionServer& server, const std::string& url) {
  engine::Image image;
  const httplib::Result result = get(server, url);
  if (result && result->status == 200)
    engine::decodeImageMemory(result->body.data(), result->body.size(), image);
  return image;
}

TEST(SamplePromotionServerTest, ServesTheBundledPromotionWholeOnLoopback) {
  SamplePromotionServer server(samplePromotionFolder());
  ASSERT_TRUE(server.isListening());
  // Compared only up to the colon before the port, so the test holds for whichever port the server
  // took.
  EXPECT_EQ(server.baseUrl().rfind("http://127.0.0.1:", 0), 0u);

  const httplib::Result rulesAnswer = get(server, server.baseUrl() + PromotionServer::kRulesPath);
  // The result is tested before its status is read, because without a response there is nothing to
  // dereference.
  ASSERT_TRUE(rulesAnswer);
  ASSERT_EQ(rulesAnswer->status, 200);
  const RulesText rules = RulesText::parse(rulesAnswer->body);
  EXPECT_TRUE(rules.rulesFlagA);
  // The ids are checked for their form and not against fixed values, so the sample may name other
  // apps without a change here.
  for (const std::string& id : rules.newAppIds) EXPECT_TRUE(isValidPackageName(id)) << id;
  EXPECT_TRUE(isValidPackageName(rules.adLinkId));
  const engine::Image newApps = imageAt(server, rules.thumbImageUrl);
  EXPECT_EQ(newApps.width, 240);
  EXPECT_EQ(newApps.height, 240);
  // The size of the panel's own house-ad picture, which it replaces.
  const engine::Image houseAd = imageAt(server, rules.adImageUrl);
  EXPECT_EQ(houseAd.width, 520);
  EXPECT_EQ(houseAd.height, 720);

  const httplib::Result exitAnswer =
      get(server, server.baseUrl() + PromotionServer::kExitRulesPath);
  ASSERT_TRUE(exitAnswer);
  ASSERT_EQ(exitAnswer->status, 200);
  const ExitRulesText exitRules = ExitRulesText::parse(exitAnswer->body);
  for (const std::string& id : exitRules.exitIds) EXPECT_TRUE(isValidPackageName(id)) << id;
  const engine::Image exitApps = imageAt(server, exitRules.exitImageUrl);
  EXPECT_EQ(exitApps.width, 400);
  EXPECT_EQ(exitApps.height, 400);

  const httplib::Result privacy = get(server, server.privacyPageUrl());
  ASSERT_TRUE(privacy);
  EXPECT_EQ(privacy->status, 200);
  EXPECT_NE(privacy->body.find("<html"), std::string::npos);
}

TEST(SamplePromotionServerTest, AnEmptyFolderAnswersNotFound) {
  engine::TemporaryDirectory empty;
  SamplePromotionServer server(empty.path());
  // An empty folder does not keep the server from listening: the request gets a real answer with
  // status 404, not a failed connection.
  ASSERT_TRUE(server.isListening());
  const httplib::Result answer = get(server, server.baseUrl() + PromotionServer::kRulesPath);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 404);
}

TEST(SamplePromotionServerTest, OptionsNameTheServerAndThePrivacyPage) {
  RunnerOptions options;
  std::string error;
  // Both start empty, and the last check shows that --promo-base refuses an empty value, so that
  // option cannot set its field back to this state.
  EXPECT_TRUE(options.promoBase.empty());
  EXPECT_TRUE(options.privacyUrl.empty());
  ASSERT_EQ(RunnerOptions::parse({"--promo-base", "https://maker.example", "--privacy-url",
                                  "https://maker.example/privacy.html"},
                                 options, error),
            RunnerOptions::Outcome::Run)
      << error;
  EXPECT_EQ(options.promoBase, "https://maker.example");
  EXPECT_EQ(options.privacyUrl, "https://maker.example/privacy.html");
  EXPECT_EQ(RunnerOptions::parse({"--promo-base", ""}, options, error),
            RunnerOptions::Outcome::Invalid);
}

}  // namespace
}  // namespace runner
