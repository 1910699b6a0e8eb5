#include "engine/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Frame times are sums of 1/30 s in floating point; a deadline this close counts as reached,
// so that lifetimes and bursts end on the frame that the arithmetic says.
constexpr double kTimeMargin = 1e-5;
constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleEmitterConfig config) : config_(std::move(config)) {
  setCapacity(config_.maxParticles);
}

void ParticleEmitter::setCapacity(int count) {
  count = std::max(count, 0);
  config_.maxParticles = count;
  particles_.resize(static_cast<size_t>(count));
  count_ = std::min(count_, particles_.size());
}

void ParticleEmitter::setSeed(uint32_t seed) {
  seed_ = seed;
  random_.seed(seed);
}

void ParticleEmitter::restart() {
  count_ = 0;
  elapsed_ = 0;
  nextEmission_ = 0;
  active_ = true;
  random_.seed(seed_);
}

void ParticleEmitter::step(float dt, Vec2 origin) {
  for (size_t i = 0; i < count_;) {
    Particle& particle = particles_[i];
    particle.timeToLive -= dt;
    if (particle.timeToLive <= kTimeMargin) {
      particle = particles_[--count_];
      continue;
    }
    advance(particle, dt);
    ++i;
  }
  if (!active_) return;
  const double frameEnd = elapsed_ + dt;
  const bool endless = config_.duration < 0;
  const double emitEnd = endless ? frameEnd : std::min(frameEnd, double(config_.duration));
  if (config_.emissionRate > 0) {
    // Kept as a time rather than a count, so that a new rate applies from the next emission.
    const double interval = 1.0 / config_.emissionRate;
    // At most one try per place in the pool: particles that die as they are born never fill
    // it, and a rate beyond the clock's resolution never moves the next emission on.
    for (size_t tries = 0; nextEmission_ < emitEnd - kTimeMargin; ++tries) {
      if (count_ == particles_.size() || tries == particles_.size()) {
        // The emissions still due are skipped rather than saved up for a rush later.
        const double due = std::ceil((emitEnd - kTimeMargin - nextEmission_) / interval);
        nextEmission_ += std::max(due, 1.0) * interval;
        break;
      }
      emit(origin, static_cast<float>(frameEnd - nextEmission_));
      nextEmission_ += interval;
    }
  } else {
    nextEmission_ = std::max(nextEmission_, frameEnd);
  }
  elapsed_ = frameEnd;
  if (!endless && elapsed_ >= config_.duration - kTimeMargin) active_ = false;
}

void ParticleEmitter::emit(Vec2 origin, float age) {
  const ParticleEmitterConfig& c = config_;
  Particle& p = particles_[count_];
  const float life = vary(c.life);
  // Emitted part-way through the frame, it has already lived the rest of it.
  if (life - age <= kTimeMargin) return;
  p.timeToLive = life - age;
  p.origin = origin;
  p.position = {c.sourcePositionVariance.x * randomSigned(),
                c.sourcePositionVariance.y * randomSigned()};
  for (size_t i = 0; i < 4; ++i) {
    const float start =
        std::clamp(c.startColor.value[i] + c.startColor.variance[i] * randomSigned(), 0.0f, 1.0f);
    const float end =
        std::clamp(c.endColor.value[i] + c.endColor.variance[i] * randomSigned(), 0.0f, 1.0f);
    p.color[i] = start;
    p.colorPerSecond[i] = (end - start) / life;
  }
  p.size = std::max(0.0f, vary(c.startSize));
  const float endSize = c.endSize.value == ParticleEmitterConfig::kSameAsStartSize
                            ? p.size
                            : std::max(0.0f, vary(c.endSize));
  p.sizePerSecond = (endSize - p.size) / life;
  p.rotation = vary(c.startRotation);
  p.rotationPerSecond = (vary(c.endRotation) - p.rotation) / life;
  p.angle = vary(c.angle) * kRadiansPerDegree;
  if (c.mode == ParticleEmitterConfig::Mode::Gravity) {
    const float speed = vary(c.speed);
    p.velocity = {std::cos(p.angle) * speed, std::sin(p.angle) * speed};
    p.radialAcceleration = vary(c.radialAcceleration);
    p.tangentialAcceleration = vary(c.tangentialAcceleration);
  } else {
    p.radius = vary(c.startRadius);
    p.radiusPerSecond = (vary(c.endRadius) - p.radius) / life;
    p.angularSpeed = vary(c.rotatePerSecond) * kRadiansPerDegree;
    p.position = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
  }
  advance(p, age);
  ++count_;
}

void ParticleEmitter::advance(Particle& p, float dt) const {
  if (config_.mode == ParticleEmitterConfig::Mode::Gravity) {
    Vec2 radial;
    if (const float length = p.position.length(); length > 0) radial = p.position / length;
    const Vec2 tangential{-radial.y, radial.x};
    const Vec2 acceleration =
        config_.gravity + radial * p.radialAcceleration + tangential * p.tangentialAcceleration;
    p.velocity += acceleration * dt;
    p.position += p.velocity * dt;
  } else {
    p.angle += p.angularSpeed * dt;
    p.radius += p.radiusPerSecond * dt;
    p.position = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
  }
  for (size_t i = 0; i < 4; ++i) p.color[i] += p.colorPerSecond[i] * dt;
  p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
  p.rotation += p.rotationPerSecond * dt;
}

float ParticleEmitter::vary(ParticleEmitterConfig::Range range) {
  return range.value + range.variance * randomSigned();
}

float ParticleEmitter::randomSigned() {
  // The generator's output is fixed by the standard; this mapping keeps the rest so too.
  return static_cast<float>(random_() >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

}  // namespace engine
