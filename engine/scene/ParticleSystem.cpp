/*
 * Puts a particle simulation into the node tree. Creation reads the property list into the emitter
 * and sizes the vertex and index buffers; after that, update steps the emitter and draw turns its
 * living particles into textured quads. The emitter's pool and both buffers must keep the same
 * capacity, because draw writes four vertices per particle without a bounds check. Particle
 * origins are stored in the space chosen by the position type, and draw brings them back into node
 * space.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/PropertyList.h"
#include "engine/assets/SiblingPath.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;

// The clamp keeps the cast within a byte, since stepping a colour can carry it slightly past 0 or
// 1. A value of 0.5 with a tint of 200 gives 100.
uint8_t channel(float value, uint8_t tint) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * tint));
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  const PropertyList plist = PropertyList::fromFile(plistFile);
  if (plist.isNone()) return nullptr;
  if (plist.kind() != PropertyList::Kind::Dictionary) {
    logMessage(LogPriority::Error, "particles", "%s is not a particle file", plistFile.c_str());
    return nullptr;
  }
  auto* system = new ParticleSystem();
  system->autorelease();
  system->emitter_ = ParticleEmitter(ParticleEmitterConfig::fromPropertyList(plist, plistFile));
  const ParticleEmitterConfig& config = system->emitter_.config();
  // The emitter has already sized its own pool; this call is needed for vertices_ and indices_,
  // which are still empty.
  system->setTotalParticles(config.maxParticles);
  system->setPosition(config.sourcePosition);
  if (config.maxParticles <= 0)
    logMessage(LogPriority::Warn, "particles", "%s allows no particles", plistFile.c_str());
  if (!config.textureFileName.empty()) {
    // A missing image is logged by the file lookup; the system still simulates.
    system->texture_ =
        TextureCache::instance().addImage(siblingPath(plistFile, config.textureFileName));
  } else {
    logMessage(LogPriority::Error, "particles", "%s names no image%s", plistFile.c_str(),
               config.hasEmbeddedImage ? " (embedded image data is not read)" : "");
  }
  return system;
}

void ParticleSystem::stopSystem() {
  emitter_.stop();
}

void ParticleSystem::resetSystem() {
  emitter_.restart();
}

bool ParticleSystem::isActive() const {
  return emitter_.isActive();
}

size_t ParticleSystem::particleCount() const {
  return emitter_.particles().size();
}

void ParticleSystem::setTexture(Texture* texture) {
  texture_ = texture;
}

Texture* ParticleSystem::texture() const {
  return texture_.get();
}

// Like the other size, reaches only particles emitted afterwards: those alive keep the size and
// growth computed at their birth.
void ParticleSystem::setStartSize(float size) {
  emitter_.config().startSize.value = size;
}

void ParticleSystem::setEndSize(float size) {
  emitter_.config().endSize.value = size;
}

float ParticleSystem::startSize() const {
  return emitter_.config().startSize.value;
}

float ParticleSystem::endSize() const {
  return emitter_.config().endSize.value;
}

// A negative value never ends. An emitter that has already run out is not woken by a longer
// duration; that takes resetSystem.
void ParticleSystem::setDuration(float seconds) {
  emitter_.config().duration = seconds;
}

float ParticleSystem::duration() const {
  return emitter_.config().duration;
}

// At 0 or below nothing is emitted, and the emitter moves its next emission along with the clock,
// so raising the rate later causes no burst.
void ParticleSystem::setEmissionRate(float perSecond) {
  emitter_.config().emissionRate = perSecond;
}

float ParticleSystem::emissionRate() const {
  return emitter_.config().emissionRate;
}

void ParticleSystem::setTotalParticles(int count) {
  emitter_.setCapacity(count);
  const size_t capacity = static_cast<size_t>(std::max(count, 0));
  vertices_.resize(capacity * 4);
  // Two triangles a quad, corners bottom-left, bottom-right, top-left, top-right.
  indices_.resize(capacity * 6);
  for (size_t quad = 0; quad < capacity; ++quad) {
    const int first = static_cast<int>(quad * 4);
    // Depends only on the quad's place, so it is filled here once and not per frame. Quad 1 starts
    // at vertex 4 and gets 4, 5, 6, 6, 5, 7.
    const int pattern[6] = {first, first + 1, first + 2, first + 2, first + 1, first + 3};
    std::copy(pattern, pattern + 6, indices_.begin() + static_cast<std::ptrdiff_t>(quad * 6));
  }
}

int ParticleSystem::totalParticles() const {
  return emitter_.config().maxParticles;
}

// Origins already stored are not converted, so living particles are read in the new space from the
// next draw.
void ParticleSystem::setPositionType(PositionType type) {
  positionType_ = type;
}

void ParticleSystem::setAutoRemoveOnFinish(bool remove) {
  autoRemoveOnFinish_ = remove;
}

void ParticleSystem::setRandomSeed(uint32_t seed) {
  emitter_.setSeed(seed);
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  // Again on each entry: a cleanup on the way out dropped the update.
  scheduleUpdate();
}

void ParticleSystem::update(float dt) {
  emitter_.step(dt, emissionOrigin());
  // Finished means that emission has stopped and no particle is left, so a burst fades out before
  // the node goes.
  if (autoRemoveOnFinish_ && emitter_.isFinished() && parent()) {
    // Kept alive to the end of the frame: the scheduler is still inside this call.
    retain();
    autorelease();
    removeFromParent();
  }
}

Vec2 ParticleSystem::emissionOrigin() const {
  switch (positionType_) {
    case PositionType::Free:
      return nodeToWorldTransform().transformPoint(Vec2());
    case PositionType::Relative:
      return nodeToParentTransform().transformPoint(Vec2());
    case PositionType::Grouped:
      break;
  }
  return {};
}

// Undoes the space used by emissionOrigin, so both switches must agree. With Free, a particle born
// at world (0, 0) lands at (-100, 0) in an unrotated, unscaled node that has since moved to (100,
// 0), and so stays put in the world. Grouped has zero origins and needs no correction.
Mat4 ParticleSystem::originToNode(const Mat4& transform) const {
  switch (positionType_) {
    case PositionType::Free:
      return transform.inverse();
    case PositionType::Relative:
      return nodeToParentTransform().inverse();
    case PositionType::Grouped:
      break;
  }
  return Mat4::identity();
}

void ParticleSystem::draw(Renderer& renderer, const Mat4& transform) {
  const std::span<const ParticleEmitter::Particle> particles = emitter_.particles();
  if (!texture_ || particles.empty()) return;
  const Mat4 toNode = originToNode(transform);
  const Color3B tint = displayedColor();
  const uint8_t opacity = displayedOpacity();
  Vertex* quad = vertices_.data();
  for (const ParticleEmitter::Particle& p : particles) {
    // Only the origin needs converting; the offset is already in node space.
    const Vec2 centre = toNode.transformPoint(p.origin) + p.position;
    const Color4B color{channel(p.color[0], tint.r), channel(p.color[1], tint.g),
                        channel(p.color[2], tint.b), channel(p.color[3], opacity)};
    // Clockwise, as node rotations are.
    const float radians = -p.rotation * kRadiansPerDegree;
    const float half = p.size / 2;
    // Scaled by half the size, so corner can take plain signs. With size 10 and no rotation, (-1,
    // -1) lies 5 left of and 5 below the centre.
    const float c = std::cos(radians) * half, s = std::sin(radians) * half;
    const auto corner = [&](float x, float y, float u, float v) {
      return Vertex{{centre.x + x * c - y * s, centre.y + x * s + y * c, 0}, color, u, v};
    };
    // This corner order has to match the index pattern built in setTotalParticles.
    quad[0] = corner(-1, -1, 0, 1);
    quad[1] = corner(1, -1, 1, 1);
    quad[2] = corner(-1, 1, 0, 0);
    quad[3] = corner(1, 1, 1, 0);
    quad += 4;
  }
  // The spans stop at the living particles, as the vertices behind them are left over from earlier
  // frames.
  renderer.addTriangles(globalZOrder(), texture_.get(), emitter_.config().blend, transform,
                        std::span<const Vertex>(vertices_.data(), particles.size() * 4),
                        std::span<const int>(indices_.data(), particles.size() * 6));
}

}  // namespace engine
