#pragma once

#include "game/scenes/my_layout.h"

/// What the screens about the price of things have in common.
class PriceLayout : public MyLayout {
 protected:
  PriceLayout();

  /// A board with three tilted stars on it.
  void addStarBoard(double y);
  /// States the price of a "song" or a "genre". The button buys it, or leaves when the stars are too few.
  void addOffer(const std::string& thing, int price, std::function<void()> buy, std::function<void()> leave);
};

class UnlockSongScene : public PriceLayout {
 public:
  void my_init(const Song& song);
};

class UnlockGenreScene : public PriceLayout {
 public:
  void my_init(const std::string& genre);
};

/// For an unlock that was confirmed without enough stars.
class MoreStarScene : public PriceLayout {
 public:
  void my_init();
};
