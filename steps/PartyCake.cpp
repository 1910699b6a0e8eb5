/*
 * Builds a decorated cake out of sprites hung on one body sprite and swaps single parts
 * afterwards. buildOn() copies the choices and adds the parts; replace() updates that copy, then
 * changes the stand's texture or makes the part's sprites anew through addPart(). buildOn() must
 * come first, since replace() works on the sprites it made. Saving is a separate path: store() and
 * storedChoices() use the keys in kPlaces and leave the shown cake alone.
 */
#include "steps/PartyCake.h"

#include "app/Animations.h"
#include "app/PlacedSprite.h"
#include "common/StoredKeys.h"
#include "engine/scene/Sprite.h"

namespace {

using Part = PartyCake::Part;

// Every part is cut from one drawing of the cake at the point it is placed, by its centre,
// in the body's space; replacing a part puts it at another z than building the cake does.
struct PartPlace {
  const IntKey& key;
  engine::Vec2 position;
  int builtZ;
  int replacedZ;
};
// Indexed by the value of Part, so the rows must keep the order of that enum. A replaced lower
// cream shares z 0 with the stand and covers it by being added later. A replaced upper cream goes
// to 7, still under the toppings at 8, and a replaced candle joins them at 8 as the last one
// added.
constexpr PartPlace kPlaces[] = {
    {StoredKeys::kTray, {150, 80}, 0, 0},
    {StoredKeys::kLowerCakeLayer, {151, 226}, 1, 0},
    {StoredKeys::kUpperCakeLayer, {154, 292}, 2, 7},
    {StoredKeys::kCandle, {146, 309}, 9, 8},
};
constexpr int kToppingZ = 8;

struct Topping {
  const char* image;
  engine::Vec2 position;
};
// Over both creams, under the candle.
constexpr Topping kToppings[] = {
    {"cakeDeco/crem-tube-2--ring-2.png", {150, 293}},
    {"bananaPineApple/change 2/bananan.png", {146, 228}},
    {"bananaPineApple/change 2/pineapple.png", {140, 208}},
    {"bananaPineApple/change 2/lower-layer-stb.png", {153, 154}},
    {"bananaPineApple/change 2/lower-layer-stb.png", {153, 229}},
};

const PartPlace& place(Part part) {
  return kPlaces[static_cast<size_t>(part)];
}

bool isCream(Part part) {
  return part == Part::LowerCream || part == Part::UpperCream;
}

const char* creamFolder(Part tier) {
  return tier == Part::LowerCream ? "cakeDeco/cream cover cake ani 1/cream colour/"
                                  : "cakeDeco/cream cover cake ani 2nd flor/cream colour/";
}

std::string creamBackPicture(Part tier, int choice) {
  return creamFolder(tier) + std::to_string(choice) + "/1.png";
}

// A stored number outside lowest to kChoices gives the fallback: with both at 1, a stored 0 or 7
// reads as 1. The candle passes 0 for both, so its 0 is kept.
int storedOr(Part part, int fallback, int lowest) {
  const int stored = place(part).key.read(fallback);
  return stored >= lowest && stored <= PartyCake::kChoices ? stored : fallback;
}

}  // namespace

int& PartyCake::Choices::of(Part part) {
  switch (part) {
    case Part::Stand:
      return stand;
    case Part::LowerCream:
      return lowerCream;
    case Part::UpperCream:
      return upperCream;
    case Part::Candle:
      break;
  }
  return candle;
}

int PartyCake::Choices::of(Part part) const {
  return const_cast<Choices*>(this)->of(part);
}

PartyCake::Choices PartyCake::storedChoices() {
  Choices choices;
  for (Part part : {Part::Stand, Part::LowerCream, Part::UpperCream})
    choices.of(part) = storedOr(part, 1, 1);
  choices.candle = storedOr(Part::Candle, 0, 0);
  return choices;
}

void PartyCake::store(Part part, int choice) {
  place(part).key.write(choice);
}

std::string PartyCake::pictureOf(Part part, int choice) {
  const std::string number = std::to_string(choice);
  switch (part) {
    case Part::Stand:
      return "cakeDeco/stand/" + number + ".png";
    case Part::LowerCream:
    case Part::UpperCream:
      // Upper cream 3 gives "cakeDeco/cream cover cake ani 2nd flor/cream colour/3/2.png"; the
      // 1.png beside it is the back.
      return creamFolder(part) + number + "/2.png";
    case Part::Candle:
      break;
  }
  return "cakeDeco/candle/" + number + ".png";
}

void PartyCake::buildOn(engine::Node* parent, engine::Vec2 position, float scale, int z,
                        const Choices& choices) {
  choices_ = choices;
  body_ = engine::Sprite::create(kBodyImage);
  body_->setPosition(position);
  parent->addChild(body_, z);
  addPart(Part::Stand, place(Part::Stand).builtZ);
  addPart(Part::LowerCream, place(Part::LowerCream).builtZ);
  addSprite("cakeDeco/crem-tube-2--ring 1.png", {148, 225}, 2);
  addPart(Part::UpperCream, place(Part::UpperCream).builtZ);
  for (const Topping& topping : kToppings) addSprite(topping.image, topping.position, kToppingZ);
  addPart(Part::Candle, place(Part::Candle).builtZ);
  flame_ = addSprite("cakeDeco/candle-fire.png", {146, 338}, kToppingZ);
  addSprite("cakeDeco/strawberry-pice-on-top.png", {148, 292}, kToppingZ);
  body_->setScale(scale);
}

// The stand keeps its sprite, since it must stay under the creams added after it.
void PartyCake::replace(Part part, int choice) {
  // addPart() reads the choice from here, so this has to come before it.
  choices_.of(part) = choice;
  const auto index = static_cast<size_t>(part);
  if (part == Part::Stand) {
    Animations::changeTexture(parts_[index], pictureOf(part, choice));
    return;
  }
  // The candle has no back, so its slot is null. Pointers taken earlier from part() or creamBack()
  // no longer lead to the shown sprites after this and must be fetched again.
  if (creamBacks_[index]) creamBacks_[index]->removeFromParent();
  parts_[index]->removeFromParent();
  addPart(part, place(part).replacedZ);
}

void PartyCake::addPart(Part part, int z) {
  const auto index = static_cast<size_t>(part);
  const int choice = choices_.of(part);
  // The back goes in before the front at the same z, so that the front covers it.
  if (isCream(part))
    creamBacks_[index] = addSprite(creamBackPicture(part, choice), place(part).position, z);
  parts_[index] = addSprite(pictureOf(part, choice), place(part).position, z);
}

engine::Sprite* PartyCake::addSprite(const std::string& image, engine::Vec2 position, int z) {
  // The leading :: is needed because the member's name hides the free function.
  return ::addSprite(body_, image, position, z);
}

engine::Sprite* PartyCake::part(Part part) const {
  return parts_[static_cast<size_t>(part)];
}

engine::Sprite* PartyCake::creamBack(Part tier) const {
  return creamBacks_[static_cast<size_t>(tier)];
}
