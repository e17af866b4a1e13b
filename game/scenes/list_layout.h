#pragma once

#include "game/scenes/my_layout.h"

/// A screen with a column of buttons that a finger can drag when it is too long: the genres, or the songs.
class ListLayout : public MyLayout {
 protected:
  ListLayout();

  /// A button of the list. Its action does not run at the end of a drag.
  engine::Button& addListButton(const std::string& picture, double scale, int y,
                                std::function<void()> action);
  int lowestButtonY() const { return lowestButtonY_; }

  /// Lets the list scroll until its lowest button stands above `endY`, with an arrow that hints at it.
  void enableScrolling(double arrowX, int endY);
  /// The list now stands `offset` points above where it began.
  virtual void onScrolled(float /*offset*/) {}

 private:
  void onTouchMoved(float rise);

  int lowestButtonY_;
  int endY_ = 0;
  /// How far the list has moved since the finger went down.
  int dragDistance_ = 0;
  bool atEnd_ = false;
  engine::Sprite* scrollArrow_ = nullptr;
  engine::ActionId arrowBlink_ = 0;
};
