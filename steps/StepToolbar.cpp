/*
 * Builds a step scene's menu in one pass and keeps pointers to its items, so that later calls can
 * find or animate them. addTo has to come first: squashNext uses nextButton at once, while
 * listButton simply finds nothing until the list buttons are there.
 */
#include "steps/StepToolbar.h"

#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

namespace {

engine::MenuItemImage* button(const char* image, engine::Vec2 position,
                              const StepToolbar::Callback& callback) {
  engine::MenuItemImage* item = engine::MenuItemImage::create(image, image, callback);
  item->setPosition(position);
  return item;
}

}  // namespace

void StepToolbar::addTo(engine::Node* layer, const StepSceneDescription& description,
                        const Callback& leave, const Callback& open) {
  homeButton = button("home.png", kHome, leave);
  nextButton = button("next.png", kNext, leave);
  toolbarMenu = engine::Menu::create({homeButton, nextButton});
  for (const StepSceneDescription::ListKind& kind : description.listKinds) {
    engine::MenuItemImage* list = button(kind.buttonImage, kind.buttonPosition, open);
    // The tag is what listButton searches by later; if two kinds carry the same tag, the first in
    // the description is found.
    list->setTag(kind.tag);
    toolbarMenu->addChild(list);
    listButtons.push_back(list);
  }
  soundButton.addTo(toolbarMenu, description.soundButtons);
  toolbarMenu->setPosition(0, 0);
  layer->addChild(toolbarMenu, description.toolbarZ);
}

engine::MenuItemImage* StepToolbar::listButton(int tag) const {
  for (engine::MenuItemImage* list : listButtons) {
    if (list->tag() == tag) return list;
  }
  return nullptr;
}

void StepToolbar::squashNext() {
  // The scales take 0.2, 0.15 and 0.1 seconds, 0.45 in all, and the last goes to 1.0 so that the
  // button ends undistorted.
  nextButton->runAction(engine::SequenceBuilder()
                            .then(engine::ScaleTo::create(0.2, 0.9f, 1.1f))
                            .then(engine::ScaleTo::create(0.15, 1.1f, 0.9f))
                            .then(engine::ScaleTo::create(0.1, 1.0f))
                            .build());
}
