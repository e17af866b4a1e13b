/*
 * Finds or creates the staves of a part, spreads marks over them and settles the part at the end.
 */
#include "core/import/musicxml/score_tree.h"

#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/base/log.h"

namespace marlo::musicxml {

// Each tree has its own allocation, so references stay valid when more staves are added.
StaffTree& ScoreTree::get_staff_tree(int number) {
  for (const auto& tree : staves) {
    if (tree->number == number) return *tree;
  }
  if (staves.size() >= limits::kMaxXmlStavesPerPart) raise_exception("Too many staves in one part");
  return *staves.emplace_back(std::make_unique<StaffTree>(StaffTree{number, score->addStaff(), elements}));
}

void ScoreTree::addMetaDrawable(const Drawable& mark, int number) {
  // Each staff owns its elements, so each gets its own copy.
  forStaves(number, [&](StaffTree& tree) { tree.addDrawable(mark.clone(), position.now()); });
}

int ScoreTree::divisionsInForce() const {
  if (divisions > 0) return divisions;
  MARLO_WARNING("NO DIVISION DEFINED");
  return 1;
}

void ScoreTree::finish() {
  for (const auto& tree : staves) {
    // Grace notes that no chord follows end with the reader, so no slur may lead to them.
    for (const auto& grace : tree->graces) {
      Beat* from = grace->getSlurFrom();
      if (!from) continue;
      // The slur's start is on a chord that stays, so its link and its flag must both go before
      // the grace note does.
      from->clearSlurTo();
      from->slurBegins = false;
    }
  }
  // Set at the end, when all jumps have added their needs.
  score->setResolution(position.resolution());
}

}  // namespace marlo::musicxml
