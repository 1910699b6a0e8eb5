/*
 * Scripts a pour as one action sequence on the layer: settle, swap the tool's picture and start
 * sound, spray and growth, then stop sound and spray, settle again and call then. The tool is
 * captured by reference and must outlive the sequence, whereas the pour itself is copied.
 */
#include "steps/ToolPour.h"

#include <memory>
#include <utility>

#include "app/Music.h"
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/base/Ref.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "steps/ToolSlot.h"

namespace {

constexpr int kWorkingZ = 4;

}  // namespace

ToolPour ToolPour::jug(engine::Vec2 position, const char* sound, engine::Node* fills,
                       float fillScale) {
  // The growth takes 4 of the 4.5 pouring seconds, so it is done half a second before the sound
  // stops. With both settles, then() comes after 0.5 + 4.5 + 0.5 = 5.5 seconds.
  return {"cakeMix/jug.png",
          position,
          sound,
          "Effects/jugWater.plist",
          [](engine::Size jug) { return engine::Vec2(10, jug.height * 0.5f - 20); },
          fills,
          fillScale,
          4,
          4.5};
}

void ToolPour::run(engine::Node* layer, ToolSlot& tool, std::function<void()> then) const {
  // The spray is a child of the working picture; it goes with it.
  auto sprayMade = std::make_shared<engine::WeakHandle<engine::ParticleSystem>>();
  // The calls run after run() has returned, when a temporary such as the result of jug() may be
  // gone.
  const ToolPour pour = *this;
  layer->runAction(
      engine::SequenceBuilder()
          .wait(kSettle)
          .call([pour, &tool, sprayMade] {
            tool.replaceBy(pour.image, pour.position, kWorkingZ);
            Music().playEffect(pour.sound, true);
            engine::Sprite* working = tool.sprite();
            if (engine::ParticleSystem* made = engine::ParticleSystem::create(pour.spray)) {
              made->setPosition(pour.sprayAt(working->contentSize()));
              working->addChild(made, -1);
              *sprayMade = made;
            }
            if (pour.fills)
              pour.fills->runAction(engine::ScaleTo::create(pour.fillSeconds, pour.fillScale));
          })
          .wait(pour.pourSeconds)
          .call([sprayMade] {
            Music().stopAllEffect();
            // The handle gives null when no spray was created or it is already destroyed.
            if (engine::ParticleSystem* made = sprayMade->get()) made->stopSystem();
          })
          .wait(kSettle)
          .call(std::move(then))
          .build());
}
