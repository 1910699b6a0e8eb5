/*
 * Reads one track from JSON and writes its value at a given frame to a node. Reading maps the
 * property and ease names through fixed tables, checks each key against the property's value type
 * and sorts the keys by frame; a track that survives has at least one key, which the lookups rely
 * on. Applying finds the key in force, then either blends towards the next one or, for visibility
 * and images, uses that key as it is. The track itself stays constant, so the caller holds the
 * memory of the last image key.
 */
#include "engine/assets/TimelineTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Easing.h"
#include "engine/assets/SceneFileFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

using Property = TimelineTrack::Property;
using Ease = TimelineTrack::Ease;

constexpr std::pair<const char*, Property> kProperties[] = {
    {"position", Property::Position}, {"scale", Property::Scale},
    {"rotation", Property::Rotation}, {"opacity", Property::Opacity},
    {"visible", Property::Visible},   {"image", Property::Image}};

double linear(double t) {
  return t;
}

// Keeps the first key's value until the next key is reached.
double constant(double t) {
  return t < 1 ? 0 : 1;
}

// Each entry must convert to Ease, a plain function pointer taking one double; the lambda for
// elasticOut captures nothing, so it does too.
constexpr std::pair<const char*, Ease> kEases[] = {
    {"linear", linear},
    {"constant", constant},
    {"sineIn", ease::sineIn},
    {"sineOut", ease::sineOut},
    {"sineInOut", ease::sineInOut},
    {"quadIn", ease::quadIn},
    {"quadOut", ease::quadOut},
    {"quadInOut", ease::quadInOut},
    {"cubicIn", ease::cubicIn},
    {"cubicOut", ease::cubicOut},
    {"cubicInOut", ease::cubicInOut},
    {"backOut", ease::backOut},
    {"bounceOut", ease::bounceOut},
    {"elasticOut", [](double t) { return ease::elasticOut(t); }},
};

// Snapped frames land exactly on whole numbers; the margin only absorbs key frames given
// as decimals.
constexpr double kFrameEpsilon = 1e-9;
// Hours at any editor's frame rate; a key beyond it is damage, and frames become ints.
constexpr double kLatestFrame = 1000000;

// An unknown ease costs only the curve: the key is kept and moves linearly.
Ease readEase(const SceneFileFields& fields) {
  const std::string name = fields.text("ease", "linear");
  for (const auto& [known, curve] : kEases) {
    if (name == known) return curve;
  }
  fields.report("unknown ease '" + name + "', read as \"linear\"");
  return linear;
}

// Fills the key's value; on a value of the wrong type, says what the property takes.
const char* readValue(const json_t* value, Property property, TimelineTrack::Key& out) {
  switch (property) {
    case Property::Position:
    case Property::Scale:
      // Jansson gives size 0 for null or anything that is not an array, so a missing value is
      // refused here as well.
      if (json_array_size(value) != 2 || !json_is_number(json_array_get(value, 0)) ||
          !json_is_number(json_array_get(value, 1)))
        return "[x, y]";
      out.x = json_number_value(json_array_get(value, 0));
      out.y = json_number_value(json_array_get(value, 1));
      return nullptr;
    case Property::Rotation:
    case Property::Opacity:
      if (!json_is_number(value)) return "a number";
      out.x = json_number_value(value);
      return nullptr;
    case Property::Visible:
      if (!json_is_boolean(value)) return "true or false";
      out.x = json_is_true(value) ? 1 : 0;
      return nullptr;
    case Property::Image:
      if (!json_is_string(value) || !*json_string_value(value)) return "an image file";
      out.image = json_string_value(value);
      return nullptr;
  }
  return "known";
}

}  // namespace

std::optional<TimelineTrack> TimelineTrack::read(const json_t* object,
                                                 const std::string& fileName) {
  TimelineTrack track;
  const char* node = json_string_value(json_object_get(object, "node"));
  const char* property = json_string_value(json_object_get(object, "property"));
  const SceneFileFields fields(
      object, fileName,
      std::string("track '") + (node ? node : "") + "' " + (property ? property : ""));
  if (!node) {
    fields.report("no node path; skipped");
    return std::nullopt;
  }
  track.nodePath_ = node;
  const auto known =
      std::find_if(std::begin(kProperties), std::end(kProperties), [property](const auto& entry) {
        // The null test must come first, because building a string_view from a null pointer is
        // undefined.
        return property && std::string_view(property) == entry.first;
      });
  if (known == std::end(kProperties)) {
    fields.report("unknown property; skipped");
    return std::nullopt;
  }
  track.property_ = known->second;
  if (const json_t* keys = fields.array("keys")) {
    size_t index;
    const json_t* key;
    json_array_foreach(keys, index, key) {
      const SceneFileFields keyFields(key, fileName,
                                      fields.owner() + " key " + std::to_string(index));
      Key parsed;
      // NAN stands in for a missing frame. Every comparison with it is false, so the negated range
      // test below rejects it; testing for frame < 0 or beyond the limit would let it through.
      parsed.frame = keyFields.number("frame", NAN);
      if (!(parsed.frame >= 0 && parsed.frame <= kLatestFrame)) {
        keyFields.report("needs a frame from 0 to 1000000; skipped");
        continue;
      }
      if (const char* expected =
              readValue(json_object_get(key, "value"), track.property_, parsed)) {
        keyFields.reportInvalid("value", expected);
        continue;
      }
      parsed.ease = readEase(keyFields);
      track.keys_.push_back(std::move(parsed));
    }
  }
  if (track.keys_.empty()) {
    fields.report("no valid keys; skipped");
    return std::nullopt;
  }
  // Stable, so keys on the same frame keep their file order and the later one is in force from
  // that frame on.
  std::stable_sort(track.keys_.begin(), track.keys_.end(),
                   [](const Key& a, const Key& b) { return a.frame < b.frame; });
  return track;
}

// Looks for the first key after the frame and steps back one. With keys at 0, 10 and 20, frame 10
// finds the key at 20 and returns index 1; a frame before the first key returns 0.
size_t TimelineTrack::keyAt(double frame) const {
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), frame + kFrameEpsilon,
                                      [](double f, const Key& key) { return f < key.frame; });
  return after == keys_.begin() ? 0 : static_cast<size_t>(after - keys_.begin()) - 1;
}

std::pair<double, double> TimelineTrack::interpolated(double frame) const {
  const size_t index = keyAt(frame);
  const Key& from = keys_[index];
  // Holds the value after the last key and before the first. It also catches a frame that the
  // margin in keyAt moved onto a key slightly ahead, where t would be negative. Past this line the
  // next key lies strictly later, so the division below is never by zero.
  if (index + 1 == keys_.size() || frame <= from.frame) return {from.x, from.y};
  const Key& to = keys_[index + 1];
  const double t = from.ease((frame - from.frame) / (to.frame - from.frame));
  // With x 100 at frame 10 and 200 at frame 20, frame 15 gives t 0.5 and x 150 when linear, but
  // 100 when constant. An ease that leaves 0 to 1 overshoots the keys' values.
  return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

void TimelineTrack::apply(Node* node, double frame, size_t& shownKey) const {
  switch (property_) {
    case Property::Position: {
      const auto [x, y] = interpolated(frame);
      node->setPosition(static_cast<float>(x), static_cast<float>(y));
      break;
    }
    case Property::Scale: {
      const auto [x, y] = interpolated(frame);
      node->setScale(static_cast<float>(x), static_cast<float>(y));
      break;
    }
    case Property::Rotation:
      node->setRotation(static_cast<float>(interpolated(frame).first));
      break;
    case Property::Opacity:
      // Clamped before narrowing, since an overshooting ease or the file itself can leave the byte
      // range: 260 would otherwise wrap to 4.
      node->setOpacity(
          static_cast<uint8_t>(std::clamp(std::lround(interpolated(frame).first), 0L, 255L)));
      break;
    case Property::Visible:
      node->setVisible(keys_[keyAt(frame)].x != 0);
      break;
    case Property::Image: {
      const size_t index = keyAt(frame);
      if (index == shownKey) break;
      // Recorded even if the node turns out not to be a sprite, so the cast is not repeated on
      // every frame.
      shownKey = index;
      if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setTexture(keys_[index].image);
      break;
    }
  }
}

}  // namespace engine
