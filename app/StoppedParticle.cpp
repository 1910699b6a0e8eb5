/*
 * Loads a particle system and stops it before it joins the parent, so it does not play on its own
 * when added.
 */
#include "app/StoppedParticle.h"

#include "engine/scene/ParticleSystem.h"

engine::ParticleSystem* addStoppedParticle(engine::Node* parent, const std::string& file,
                                           engine::Vec2 position, int z) {
  engine::ParticleSystem* particle = engine::ParticleSystem::create(file);
  if (!particle) return nullptr;
  particle->setPosition(position);
  particle->stopSystem();
  parent->addChild(particle, z);
  return particle;
}
