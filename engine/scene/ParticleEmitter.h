#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/ParticleEmitterConfig.h"

namespace engine {

// The simulation behind a ParticleSystem: emission on the stepped clock and the motion of
// each particle, in storage allocated once for the largest count.
class ParticleEmitter {
 public:
  struct Particle {
    // Offset from the emitter at emission, in the node's space.
    Vec2 position;
    // Where the emitter was at emission, in the space the system's position type names.
    Vec2 origin;
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    float angle = 0;  // radians
    float angularSpeed = 0;
    float radius = 0;
    float radiusPerSecond = 0;
    std::array<float, 4> color{};
    std::array<float, 4> colorPerSecond{};
    float size = 0;
    float sizePerSecond = 0;
    float rotation = 0;  // degrees, clockwise
    float rotationPerSecond = 0;
    float timeToLive = 0;
  };

  static constexpr uint32_t kDefaultSeed = 0x5eed1e55;

  ParticleEmitter() = default;
  explicit ParticleEmitter(ParticleEmitterConfig config);

  ParticleEmitterConfig& config() { return config_; }
  const ParticleEmitterConfig& config() const { return config_; }
  // Resizes the storage; the youngest particles beyond the new count go.
  void setCapacity(int count);
  // Takes effect now and at every restart.
  void setSeed(uint32_t seed);
  // Drops every particle and starts emitting from the beginning, with the seed again.
  void restart();
  void stop() { active_ = false; }
  bool isActive() const { return active_; }
  bool isFinished() const { return !active_ && count_ == 0; }
  // Ages the living particles by dt, then emits those due in this frame at origin.
  void step(float dt, Vec2 origin);
  std::span<const Particle> particles() const { return {particles_.data(), count_}; }

 private:
  void emit(Vec2 origin, float age);
  void advance(Particle& particle, float dt) const;
  float vary(ParticleEmitterConfig::Range range);
  float randomSigned();

  ParticleEmitterConfig config_;
  std::vector<Particle> particles_;
  size_t count_ = 0;
  uint32_t seed_ = kDefaultSeed;
  std::mt19937 random_{kDefaultSeed};
  double elapsed_ = 0;
  double nextEmission_ = 0;
  bool active_ = true;
};

}  // namespace engine
