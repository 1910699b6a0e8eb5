#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"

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
  float emissionRate() const;
  void setTotalParticles(int count);
  int totalParticles() const;
  void setPositionType(PositionType type);
  PositionType positionType() const { return positionType_; }
  void setAutoRemoveOnFinish(bool remove);
  // Every system starts from the same fixed seed, so replays repeat; a different seed
  // tells apart two systems made from one file. Applies now and at each reset.
  void setRandomSeed(uint32_t seed);

  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const Mat4& transform) override;

 protected:
  ParticleSystem() = default;

 private:
  // Where a particle emitted now starts, in the space of the position type.
  Vec2 emissionOrigin() const;
  // Carries that space into the node's, as drawn with the given world transform.
  Mat4 originToNode(const Mat4& transform) const;

  ParticleEmitter emitter_;
  RefPtr<Texture> texture_;
  PositionType positionType_ = PositionType::Free;
  bool autoRemoveOnFinish_ = false;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
