#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/assets/Timeline.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Sprite.h"

// The exit dialog as both panels show it (exitMenu after the main menu, mainAd on it): the
// nodes of the plain or the promotion dialog file, the row of promoted icons, the two slides
// and which button a design point lands on. The nodes belong to the tree it is loaded into.
class ExitDialog {
 public:
  enum class Kind { Plain, Promotion };
  // The promotion targets exist only in the promotion dialog.
  enum class Target { None, No, Rate, Ad0, Ad1, Yes };

  static constexpr const char* kPlainFile = "exitMenu.csb";
  static constexpr const char* kPromotionFile = "exitMenuPort.csb";
  // Rate-us opens the game's own store page.
  static constexpr const char* kOwnPackage = "com.vexmorrow.TumbleberryGala";
  // Edge of one icon of the downloaded 2 x 2 sheet, in pixels.
  static constexpr float kIconSize = 200;
  static constexpr int kBackKeyPriority = 3;

  // Puts the file's node on the parent (at the design centre, global z 20, local z 0) with its
  // timeline paused at frame 0, in place of a dialog loaded before. False, logged, when the
  // file gives nothing; the members are then null and every call below does nothing.
  bool load(engine::Node* parent, Kind kind);
  bool hasPromotion() const { return exitAd0 != nullptr; }
  // The downloaded sheet on both icons. False when there are no icons or the sheet cannot be
  // read (logged); the icons then keep their pictures.
  bool showIconSheet(const std::string& imagePath);
  // Row 0 shows apps 0 and 1, row 1 apps 2 and 3.
  void showLayout(int layout);
  // Draws the row with rand() % 2 and shows it.
  void showRandomLayout();
  void playIn();
  void playOut();
  // Tested in exitPanelText's space, in the order no, rate-us, left icon, right icon, yes.
  Target hitTest(engine::Vec2 designPoint) const;
  // Rate-us gives the game's own identifier; the left icon identifier 0 (row 0) or 2 (row 1),
  // the right one 1 or 3; other targets give nothing.
  std::string storeIdentifier(Target target, const std::array<std::string, 4>& exitIds) const;
  // Opens that store page; an invalid or missing identifier opens nothing (logged).
  void openStoreFor(Target target, const std::array<std::string, 4>& exitIds) const;

  // From now on, at the dialogs' fixed priority, calls onBack when the back key (or
  // backspace, the code after it) is released; a dialog listens once. The listener goes with
  // stopListeningForBackKey or with the dialog.
  void listenForBackKey(std::function<void()> onBack);
  void stopListeningForBackKey();

  ExitDialog() = default;
  ExitDialog(const ExitDialog&) = delete;
  ExitDialog& operator=(const ExitDialog&) = delete;
  ~ExitDialog() { stopListeningForBackKey(); }

  engine::Node* exitNode = nullptr;
  engine::WeakHandle<engine::Timeline> exitTimeline;
  engine::Node* exitPanelText = nullptr;
  engine::Node* exitYes = nullptr;
  engine::Node* exitNo = nullptr;
  engine::Node* exitRate = nullptr;
  engine::Sprite* exitAd0 = nullptr;
  engine::Sprite* exitAd1 = nullptr;
  int exitLayout = 0;

 private:
  void play(const char* animationName);
  // Rows are cut only from a sheet that was applied; the file's own pictures stay whole.
  bool sheetShown_ = false;
  engine::RefPtr<engine::KeyboardListener> backKeyListener_;
};
