/*
 * Flattens an emitter description into one plist dictionary and passes its text to the asset
 * output. Fields are written even at their defaults, in the order of the calls below, and each
 * colour spreads over four keys. Only the emission rate is derived; the other values go through
 * unchanged.
 */
#include "formats/ParticleConfig.h"

#include "kit/AssetOutput.h"

namespace {
// The prefix is joined to a fixed suffix, so "startColor" yields startColorRed through
// startColorAlpha.
void setColour(PlistValue& dict, const std::string& prefix, Rgb colour) {
  dict.set(prefix + "Red", PlistValue::real(colour.r));
  dict.set(prefix + "Green", PlistValue::real(colour.g));
  dict.set(prefix + "Blue", PlistValue::real(colour.b));
  dict.set(prefix + "Alpha", PlistValue::real(colour.a));
}
}  // namespace

PlistValue ParticleConfig::toPlist() const {
  PlistValue d = PlistValue::dictionary();
  // Holds d by reference, so each call adds to the dictionary that is returned.
  auto real = [&d](const char* key, double value) { d.set(key, PlistValue::real(value)); };
  d.set("maxParticles", PlistValue::integer(maxParticles));
  real("duration", duration);
  // Without a rate of its own, the emitter gets the one that keeps maxParticles alive: 50
  // particles living 2 seconds need 25 a second. The lifespan must be above zero for this. It is a
  // double, so the division keeps its fraction.
  real("emissionRate", emissionRate > 0 ? emissionRate : maxParticles / particleLifespan);
  real("particleLifespan", particleLifespan);
  real("particleLifespanVariance", particleLifespanVariance);
  real("angle", angle);
  real("angleVariance", angleVariance);
  real("speed", speed);
  real("speedVariance", speedVariance);
  real("gravityx", gravityx);
  real("gravityy", gravityy);
  real("radialAcceleration", radialAcceleration);
  real("radialAccelVariance", radialAccelVariance);
  real("tangentialAcceleration", tangentialAcceleration);
  real("tangentialAccelVariance", tangentialAccelVariance);
  // The source is fixed at the origin; the configuration can only set the spread around it.
  real("sourcePositionx", 0);
  real("sourcePositiony", 0);
  real("sourcePositionVariancex", sourcePositionVariancex);
  real("sourcePositionVariancey", sourcePositionVariancey);
  setColour(d, "startColor", startColor);
  setColour(d, "startColorVariance", startColorVariance);
  setColour(d, "finishColor", finishColor);
  setColour(d, "finishColorVariance", finishColorVariance);
  real("startParticleSize", startParticleSize);
  real("startParticleSizeVariance", startParticleSizeVariance);
  real("finishParticleSize", finishParticleSize);
  real("finishParticleSizeVariance", finishParticleSizeVariance);
  real("rotationStart", rotationStart);
  real("rotationStartVariance", rotationStartVariance);
  real("rotationEnd", rotationEnd);
  real("rotationEndVariance", rotationEndVariance);
  // The enum's numbers are written to the file, so renumbering them changes the output. Gravity
  // and radial settings are both written whichever type is chosen.
  d.set("emitterType", PlistValue::integer(static_cast<int>(emitterType)));
  real("maxRadius", maxRadius);
  real("maxRadiusVariance", maxRadiusVariance);
  real("minRadius", minRadius);
  real("rotatePerSecond", rotatePerSecond);
  real("rotatePerSecondVariance", rotatePerSecondVariance);
  d.set("blendFuncSource", PlistValue::integer(blendFuncSource));
  d.set("blendFuncDestination", PlistValue::integer(blendFuncDestination));
  d.set("textureFileName", PlistValue::text(textureFileName));
  return d;
}

// The path must be new in this run, because the output refuses to write the same one twice.
void writeParticle(AssetOutput& output, const std::string& relativePath,
                   const ParticleConfig& config) {
  output.writeData(relativePath, config.toPlist().documentText());
}
