/*
 * Turns a particle-editor property list into a ParticleEmitterConfig in one pass. Numbers for
 * float fields go through one filter that swaps unusable values for a fallback, while the particle
 * count and the blend factors have checks of their own. Order matters in one place: the particle
 * count and the life must be settled before the emission rate, which may be derived from them.
 */
#include "engine/scene/ParticleEmitterConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/assets/PropertyList.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Far beyond any effect the game draws; a damaged file must not make us allocate gigabytes.
constexpr double kMostParticles = 10000;
constexpr int kGlOne = 1;
constexpr int kGlZero = 0;
constexpr int kGlSourceAlpha = 770;
constexpr int kGlOneMinusSourceAlpha = 771;
// GL blend factors are small enums; anything else in a file names none of them.
constexpr double kLargestBlendFactor = 0xffff;
constexpr int kUnknownBlendFactor = -1;

bool fitsAFloat(double value) {
  return std::isfinite(value) && std::abs(value) <= std::numeric_limits<float>::max();
}

// The range is tested before the cast because converting an out-of-range double to int is
// undefined. NaN fails the comparison and becomes kUnknownBlendFactor; a fraction is cut off, so
// 770.9 gives 770.
int blendFactor(double value) {
  return value >= 0 && value <= kLargestBlendFactor ? static_cast<int>(value) : kUnknownBlendFactor;
}

// Our textures carry straight alpha, so the editors' premultiplied pair (one, one minus
// source alpha) is ordinary alpha blending here.
BlendMode blendFor(int source, int destination, const std::string& fileName) {
  if (destination == kGlOneMinusSourceAlpha && (source == kGlSourceAlpha || source == kGlOne))
    return BlendMode::Alpha;
  if (destination == kGlOne && (source == kGlSourceAlpha || source == kGlOne))
    return BlendMode::Additive;
  if (source == kGlOne && destination == kGlZero) return BlendMode::Opaque;
  // Lives as long as the process, so a file loaded many times warns once, on its first unsupported
  // pair.
  static std::set<std::string> reported;
  if (reported.insert(fileName).second)
    logMessage(LogPriority::Warn, "particles", "%s: blend %d/%d is drawn as alpha blending",
               fileName.c_str(), source, destination);
  return BlendMode::Alpha;
}

}  // namespace

ParticleEmitterConfig ParticleEmitterConfig::fromPropertyList(const PropertyList& plist,
                                                              const std::string& fileName) {
  // A number no float can hold is damage, and reads as a missing one.
  const auto number = [&plist](const char* key, float fallback = 0) {
    const double value = plist[key].asNumber(fallback);
    return fitsAFloat(value) ? static_cast<float>(value) : fallback;
  };
  const auto range = [&](const char* key, const char* varianceKey, float fallback = 0) {
    return Range{number(key, fallback), number(varianceKey)};
  };
  // Editors disagree on the long and short spelling of the acceleration variances.
  const auto accelerationRange = [&](const char* key, const char* shortVariance,
                                     const char* longVariance) {
    // The short spelling wins when both are present; the long one only serves as its fallback, and
    // 0 follows if neither is there.
    return Range{number(key), number(shortVariance, number(longVariance))};
  };
  const auto colorRange = [&](const std::string& prefix) {
    ColorRange colors;
    const char* channels[4] = {"Red", "Green", "Blue", "Alpha"};
    for (size_t i = 0; i < 4; ++i) {
      // A missing channel is 1, so a file without colours gives opaque white.
      colors.value[i] = number((prefix + channels[i]).c_str(), 1);
      colors.variance[i] = number((prefix + "Variance" + channels[i]).c_str());
    }
    return colors;
  };

  ParticleEmitterConfig config;
  const double requested = plist["maxParticles"].asNumber();
  // std::clamp would let NaN through, and casting that to int is undefined. Infinity also becomes
  // 0 here rather than the cap.
  const double maxParticles = std::isfinite(requested) ? requested : 0;
  if (maxParticles > kMostParticles)
    logMessage(LogPriority::Warn, "particles", "%s: maxParticles %g is cut to %g", fileName.c_str(),
               maxParticles, kMostParticles);
  config.maxParticles = static_cast<int>(std::clamp(maxParticles, 0.0, kMostParticles));
  config.duration = number("duration", -1);
  config.life = range("particleLifespan", "particleLifespanVariance");
  // Without a stated rate, the capped pool is spread over the mean life so that births balance
  // deaths: 200 particles living 4 s give 50 per second. A life of 0 or less gives rate 0, which
  // avoids the division and emits nothing.
  config.emissionRate = plist.contains("emissionRate") ? number("emissionRate")
                        : config.life.value > 0        ? config.maxParticles / config.life.value
                                                       : 0;
  config.mode = number("emitterType") == 1 ? Mode::Radial : Mode::Gravity;
  config.angle = range("angle", "angleVariance");
  config.speed = range("speed", "speedVariance");
  config.gravity = {number("gravityx"), number("gravityy")};
  config.radialAcceleration =
      accelerationRange("radialAcceleration", "radialAccelVariance", "radialAccelerationVariance");
  config.tangentialAcceleration = accelerationRange(
      "tangentialAcceleration", "tangentialAccelVariance", "tangentialAccelerationVariance");
  config.sourcePosition = {number("sourcePositionx"), number("sourcePositiony")};
  config.sourcePositionVariance = {number("sourcePositionVariancex"),
                                   number("sourcePositionVariancey")};
  config.startColor = colorRange("startColor");
  config.endColor = colorRange("finishColor");
  config.startSize = range("startParticleSize", "startParticleSizeVariance");
  // A missing size falls back to the marker that ParticleEmitter::emit compares with exactly, so
  // that a particle keeps its own varied start size.
  config.endSize = range("finishParticleSize", "finishParticleSizeVariance", kSameAsStartSize);
  config.startRotation = range("rotationStart", "rotationStartVariance");
  config.endRotation = range("rotationEnd", "rotationEndVariance");
  // The max key is the start and the min key the end, so a max above the min draws particles
  // inwards.
  config.startRadius = range("maxRadius", "maxRadiusVariance");
  config.endRadius = range("minRadius", "minRadiusVariance");
  config.rotatePerSecond = range("rotatePerSecond", "rotatePerSecondVariance");
  config.blend = blendFor(
      blendFactor(plist["blendFuncSource"].asNumber(kGlSourceAlpha)),
      blendFactor(plist["blendFuncDestination"].asNumber(kGlOneMinusSourceAlpha)), fileName);
  config.textureFileName = plist["textureFileName"].asString();
  config.hasEmbeddedImage = !plist["textureImageData"].asString().empty();
  return config;
}

}  // namespace engine
