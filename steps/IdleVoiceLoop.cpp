/*
 * Plays two prompts in turn for as long as the layer's actions run.
 */
#include "steps/IdleVoiceLoop.h"

#include "app/Music.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/scene/Node.h"

void IdleVoiceLoop::run(engine::Node* layer, const char* promptA, const char* promptB) {
  // The callbacks keep only the pointers, so both strings must outlive the loop, as string
  // literals do.
  layer->runAction(engine::SequenceBuilder()
                       .wait(kFirstWait)
                       .call([promptA] { Music().playEffect(promptA, false); })
                       .wait(kSecondWait)
                       .call([promptB] { Music().playEffect(promptB, false); })
                       .forever());
}
