#include "steps/HomeAndNext.h"

#include "app/loadAd.h"
#include "engine/scene/MenuItemImage.h"
#include "scenes/GamePlaySceneSelection.h"
#include "steps/StepToolbar.h"

void HomeAndNext::eventHandler(loadAd& scene, StepToolbar& toolbar, const char* nextScene,
                               engine::MenuItem* sender) {
  const bool home = sender == toolbar.homeButton;
  if (!scene.leaveScene(home ? GamePlaySceneSelection::kClassName : nextScene)) return;
  sender->setEnabled(false);
  // After the effects were stopped, so that the tap is heard over the fade.
  scene.playEffect("sounds/selection.mp3", false);
  if (!home) {
    toolbar.nextButton->stopAllActions();
    toolbar.squashNext();
  }
}
