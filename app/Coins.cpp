/*
 * Builds a layer with a basket and a hidden popup, then answers earned coins and score requests
 * with timed actions. init makes the basket, popup, digits and label, so the other methods need it
 * to have succeeded. updateCoins changes the counts, storage and label at once and only then
 * launches the coin, so the flight is pure show. showScore fades in ready-made digits with the
 * popup and hides them after the hold time. The sprite frame cache is shared, and it is emptied
 * when a coin lands and when the layer is destroyed.
 */
#include "app/Coins.h"

#include <algorithm>
#include <vector>

#include "app/StoppedParticle.h"
#include "common/StoredKeys.h"
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kDigitRowOffsets[Coins::kDigitRows] = {-51, 0, 50};
constexpr float kDigitDrop = 65;
// A total of one or two digits is moved this far right so that it stands centred.
constexpr float kShortScoreShift = 30;
constexpr int kCoinFrames = 6;
constexpr double kCoinFrameSeconds = 0.05;

}  // namespace

bool Coins::init() {
  if (!Layer::init()) return false;
  visibleSize = engine::SceneManager::instance().visibleSize();
  assetDir = "coins/";
  soundDir = assetDir + "sounds/";
  frameCache = &engine::SpriteFrameCache::instance();
  buildBasket();
  buildPopup();

  // Each new overlay counts as one more level: a stored 4 becomes 5, and a negative value counts
  // as 0 and becomes 1.
  levelNumber = std::max(0, StoredKeys::kCurrentLevel.read()) + 1;
  StoredKeys::kCurrentLevel.write(levelNumber);
  coinTotal = std::max(0, StoredKeys::kTotalCoins.read(20));
  StoredKeys::kTotalCoins.write(coinTotal);
  sceneCoins = 0;

  coinLabel = engine::Label::create("Hello", assetDir + "fonts/ARLRDBD_0.TTF", 18, {},
                                    engine::TextAlignment::Left);
  const engine::Size bar = coinBar->contentSize();
  coinLabel->setPosition(bar.width / 2 - 5, bar.height / 2 + 4);
  coinLabel->setText(std::to_string(coinTotal));
  coinLabel->setColor(engine::Color3B::black());
  coinBar->addChild(coinLabel);

  buildDigits();
  popupHoldTime = 3.5f;
  coinFlightTime = 1.5f;
  return true;
}

// Empties the shared caches, not just the coin images. It asks for the instances because
// frameCache is still null when init stops early.
Coins::~Coins() {
  engine::SpriteFrameCache::instance().removeSpriteFrames();
  engine::TextureCache::instance().removeAllTextures();
}

void Coins::buildBasket() {
  coinBasket = engine::Sprite::create(assetDir + "basket/basket.png");
  coinBasket->setPosition(visibleSize.width / 2, visibleSize.height - 100);
  addChild(coinBasket, 1);
  coinBar = engine::Sprite::create(assetDir + "basket/bar.png");
  coinBar->setPosition(76.5f, 11.5f);
  coinBasket->addChild(coinBar, 1);
}

void Coins::buildPopup() {
  coinPopup = engine::Sprite::create(assetDir + "popup.png");
  coinPopup->setPosition(visibleSize.width / 2, visibleSize.height / 2);
  addChild(coinPopup, 2);
  const engine::Size popup = coinPopup->contentSize();
  congratsText = engine::Sprite::create(assetDir + "text/congrats.png");
  congratsText->setPosition(popup.width / 2, popup.height / 2 + 46);
  congratsText->setScale(0.8078f);
  coinPopup->addChild(congratsText, 2);
  youEarnText = engine::Sprite::create(assetDir + "text/youEarn.png");
  youEarnText->setPosition(popup.width / 2, popup.height / 2);
  coinPopup->addChild(youEarnText, 2);
  // Popup and texts are hidden one by one because showScore also fades each with its own action;
  // 0.9 is the scale it grows from and shrinks back to.
  coinPopup->setOpacity(0);
  coinPopup->setScale(0.9f);
  congratsText->setOpacity(0);
  youEarnText->setOpacity(0);
}

// Makes all 30 digit sprites, ten per place, at opacity 0, so showing a number only means fading
// in the right ones. The second character of the frame name is the value: 7 gives "c7.png".
void Coins::buildDigits() {
  frameCache->addSpriteFramesWithFile(assetDir + "text/countPlist.plist");
  for (int value = 0; value < 10; ++value) {
    for (int row = 0; row < kDigitRows; ++row) {
      std::string frameName = "c0.png";
      frameName[1] = static_cast<char>('0' + value);
      engine::Sprite* digit = engine::Sprite::createWithSpriteFrameName(frameName);
      digit->setPosition(digitHomePosition(row));
      digit->setOpacity(0);
      coinPopup->addChild(digit, 2);
      scoreDigitSprites[row][value] = digit;
    }
  }
  const engine::Size popup = coinPopup->contentSize();
  completionParticle = addStoppedParticle(coinPopup, assetDir + "complition.plist",
                                          {popup.width / 2, popup.height / 2}, 1);
}

// A row is a place from left to right, as only x depends on it. In a 400 by 300 popup, row 0
// stands at (149, 85).
engine::Vec2 Coins::digitHomePosition(int row) const {
  const engine::Size popup = coinPopup->contentSize();
  return {popup.width / 2 + kDigitRowOffsets[row], popup.height / 2 - kDigitDrop};
}

void Coins::setTotalCoins(int total) {
  coinTotal = std::max(0, total);
  StoredKeys::kTotalCoins.write(coinTotal);
  coinLabel->setText(std::to_string(coinTotal));
}

void Coins::setSceneCoins(int coins) {
  sceneCoins = std::max(0, coins);
}

void Coins::setBucketPosition(engine::Vec2 position) {
  coinBasket->setPosition(position);
}

void Coins::setLevel(int level) {
  levelNumber = level;
  StoredKeys::kCurrentLevel.write(level);
}

// Each count is held at 0 on its own: with 3 scene coins and a total of 50, n = -5 gives 0 and 45.
// One coin flies whatever n is.
void Coins::updateCoins(int n) {
  setSceneCoins(sceneCoins + n);
  setTotalCoins(coinTotal + n);
  flyCoin();
}

void Coins::flyCoin() {
  // Loaded on every flight, because the landing of an earlier coin empties the cache.
  frameCache->addSpriteFramesWithFile(assetDir + "coins/coinPlist.plist");
  std::vector<engine::SpriteFrame*> frames;
  for (int i = 0; i < kCoinFrames; ++i) {
    if (engine::SpriteFrame* frame = frameCache->spriteFrameByName(std::to_string(i) + ".png"))
      frames.push_back(frame);
  }
  engine::Animation* spin = engine::Animation::createWithSpriteFrames(frames, kCoinFrameSeconds);

  engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("0.png");
  addChild(coin, 2);
  coin->setPosition(visibleSize.width / 2, visibleSize.height / 2);
  coin->setRotation(coin->rotation() + 90);
  coin->setScale(0.7f);
  coin->setOpacity(0);
  coin->runAction(engine::RepeatForever::create(engine::Animate::create(spin)));

  const unsigned int sound = playEffect(soundDir + "coins.mp3", false);
  engine::WeakHandle<Coins> self(this);
  // Runs about 1.9 s after the start (0.1 + 1.5 + 0.3). The coin is a child of the layer, so it is
  // touched only once the handle shows the layer is still alive; stopping its actions ends the
  // endless spin.
  auto* arrived = engine::CallFunc::create([self, coin, sound] {
    Coins* coins = self.get();
    if (!coins) return;
    coins->stopEffect(sound);
    coins->frameCache->removeSpriteFrames();
    // The spent coin stays in the layer, invisible.
    coin->stopAllActions();
  });
  // The target is read once, at launch; moving the basket later does not redirect a coin in
  // flight.
  auto* flight = engine::EaseElasticInOut::create(
      engine::MoveTo::create(coinFlightTime, coinBasket->position()), coinFlightTime);
  coin->runAction(engine::Sequence::create(
      {engine::FadeIn::create(0.1), flight, engine::FadeOut::create(0.3), arrived}));
}

void Coins::showScore(float delay) {
  runAction(engine::SequenceBuilder().wait(delay).call([this] { showScore(); }).build());
}

// The digits are captured by value, so the fade-out hides the sprites that were faded in even if
// the total changes during the hold. With the 3.5 s hold the popup is up for 4.2 s in all.
void Coins::showScore() {
  int digitCount = 0;
  const std::array<int, kDigitRows> digits = shownDigits(digitCount);
  const bool shortScore = digitCount < kDigitRows;
  const bool withThird = digitCount > 2;
  if (shortScore) placeShortScore(digits, true);

  engine::WeakHandle<Coins> self(this);
  auto* appear = engine::CallFunc::create([self, digits, withThird] {
    if (Coins* coins = self.get()) coins->fadeScore(digits, withThird, true);
  });
  auto* burst = engine::CallFunc::create([self] {
    Coins* coins = self.get();
    if (coins && coins->completionParticle) coins->completionParticle->resetSystem();
  });
  auto* disappear = engine::CallFunc::create([self, digits, withThird, shortScore] {
    Coins* coins = self.get();
    if (!coins) return;
    coins->fadeScore(digits, withThird, false);
    if (coins->completionParticle) coins->completionParticle->stopSystem();
    if (!shortScore) return;
    // Waits out the 0.3 s fade, so the digits jump back home unseen.
    coins->runAction(engine::SequenceBuilder()
                         .wait(0.3)
                         .call([coins, digits] { coins->placeShortScore(digits, false); })
                         .build());
  });
  coinPopup->runAction(engine::Sequence::create(
      {engine::Spawn::create(
           {engine::EaseCubicActionInOut::create(engine::FadeIn::create(0.4)),
            engine::EaseCubicActionInOut::create(engine::ScaleTo::create(0.4, 1.0f)), appear}),
       burst, engine::DelayTime::create(popupHoldTime),
       engine::Spawn::create(
           {engine::EaseCubicActionOut::create(engine::FadeOut::create(0.3)),
            engine::EaseCubicActionOut::create(engine::ScaleTo::create(0.3, 0.9f)), disappear})}));
}

// A total of 42 gives {4, 2, 0} and a count of 2; the count tells the caller that the last 0 is
// filler. init and setTotalCoins keep the total from going negative, so the text has no minus
// sign.
std::array<int, Coins::kDigitRows> Coins::shownDigits(int& digitCount) const {
  const std::string text = std::to_string(coinTotal);
  digitCount = static_cast<int>(text.size());
  std::array<int, kDigitRows> digits{};
  for (int row = 0; row < kDigitRows && row < digitCount; ++row) digits[row] = text[row] - '0';
  return digits;
}

// The durations match the popup's own fades in showScore, so change them together.
void Coins::fadeScore(const std::array<int, kDigitRows>& digits, bool withThird, bool in) {
  std::vector<engine::Node*> shown = {scoreDigitSprites[0][digits[0]],
                                      scoreDigitSprites[1][digits[1]]};
  if (withThird) shown.push_back(scoreDigitSprites[2][digits[2]]);
  shown.push_back(congratsText);
  shown.push_back(youEarnText);
  for (engine::Node* node : shown) {
    node->runAction(in ? engine::EaseCubicActionInOut::create(engine::FadeIn::create(0.4))
                       : engine::EaseCubicActionOut::create(engine::FadeOut::create(0.3)));
  }
}

// Positions are worked out from home, not from where the digit stands, so a repeated call does not
// shift it further. The shifted offsets are -21 and 30 instead of -51 and 0.
void Coins::placeShortScore(const std::array<int, kDigitRows>& digits, bool shifted) {
  for (int row = 0; row < 2; ++row) {
    const engine::Vec2 home = digitHomePosition(row);
    scoreDigitSprites[row][digits[row]]->setPosition(
        shifted ? home + engine::Vec2(kShortScoreShift, 0) : home);
  }
}
