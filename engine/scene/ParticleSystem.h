#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Texture;

// A particle emitter described by a particle-editor ".plist" (gravity or radial mode).
// Emission and lifetimes follow the stepped clock. A finite duration is a burst: it emits
// for that long, and resetSystem starts it again.
class ParticleSystem : public Node {
 public:
  enum class PositionType { Free, Relative, Grouped };

  // Null and one log line when the file is missing or unreadable.
  static ParticleSystem* create(const std::string& plistFile);

  void stopSystem();
  void resetSystem();
  bool isActive() const;
  size_t particleCount() const;
  void setTexture(Texture* texture);
  Texture* texture() const;
  void setStartSize(float size);
  void setEndSize(float size);
  float startSize() const;
  float endSize() const;
  void setDuration(float seconds);
  float duration() const;
  void setEmissionRate(float perSecond);
  void setTotalParticles(int count);
  void setPositionType(PositionType type);
  void setAutoRemoveOnFinish(bool remove);

 protected:
  ParticleSystem() = default;
};

}  // namespace engine
