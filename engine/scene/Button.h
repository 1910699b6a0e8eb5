#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class TouchListener;

// A widget button with normal, pressed and disabled images, centred in a content size that
// follows the normal image. It claims a touch that starts on it and reports each phase to
// one callback; a release outside reports Cancelled rather than Ended.
class Button : public Node {
 public:
  enum class TouchEventType { Began, Moved, Ended, Cancelled };
  using TouchCallback = std::function<void(Button* button, TouchEventType type)>;
  // Where image names are looked up.
  enum class ImageSource { File, SpriteFrame };

  // Empty names mean no such image: the normal one stands in.
  static Button* create(const std::string& normal, const std::string& pressed = {},
                        const std::string& disabled = {}, ImageSource source = ImageSource::File);
  // Any but normal may be null.
  static Button* createWithSprites(Sprite* normal, Sprite* pressed, Sprite* disabled);

  void addTouchEventListener(TouchCallback callback) { callback_ = std::move(callback); }
  // A disabled button shows its disabled image and claims nothing. A press cut short by
  // disabling, switching touch off or leaving the stage reports Cancelled.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const { return swallowTouches_; }
  // Pressed and the finger still on the button.
  bool isHighlighted() const { return highlighted_; }
  bool hitTest(Vec2 worldPoint) const;

  Sprite* normalImage() const { return normal_.get(); }
  Sprite* pressedImage() const { return pressed_.get(); }
  Sprite* disabledImage() const { return disabled_.get(); }

  void onEnter() override;
  void onExit() override;

 protected:
  Button();

 private:
  void setImages(Sprite* normal, Sprite* pressed, Sprite* disabled);
  void registerListener();
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  void touchCancelled();
  void report(TouchEventType type);
  void setHighlighted(bool highlighted);
  void showCurrentImage();

  RefPtr<Sprite> normal_;
  RefPtr<Sprite> pressed_;
  RefPtr<Sprite> disabled_;
  RefPtr<TouchListener> listener_;
  TouchCallback callback_;
  bool enabled_ = true;
  bool touchEnabled_ = true;
  bool swallowTouches_ = true;
  bool highlighted_ = false;
  bool tracking_ = false;
};

}  // namespace engine
