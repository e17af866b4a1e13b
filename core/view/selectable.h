#pragma once

#include <memory>

#include "core/view/concept.h"

namespace marlo {

class Note;
class Rest;
class StaffLine;

enum class TypeSelectable { Note = 0, Rest = 1 };

/// A note or a rest as a target of the editor. It owns nothing, and is stale once `staffLine` is null.
class SelectableObject : public Concept {
 public:
  /// Whether `other` stands for the same thing, perhaps in another copy of the song. Safe on stale targets.
  virtual bool isEqual(const std::shared_ptr<SelectableObject>& other) const;
  /// Whether the display mode shows the target at all.
  virtual bool isShown(const Options& options) const = 0;

  StaffLine* staffLine;
  TypeSelectable type;
  uint8_t staffId;
  uint32_t voice;

 protected:
  SelectableObject(StaffLine* line, uint32_t atTick, TypeSelectable kind, uint32_t ofVoice);
};

class SelectableNote final : public SelectableObject {
 public:
  SelectableNote(StaffLine* line, uint32_t atTick, Note* target, bool tablature);

  void highlight(AbstractCanvas& canvas, Options& options) override;
  bool isEqual(const std::shared_ptr<SelectableObject>& other) const override;
  bool isShown(const Options& options) const override;

  Note* note;
  bool onTab;      ///< The fret's digits rather than the head.
  uint32_t index;  ///< Among the notes of its chord.
};

class SelectableRest final : public SelectableObject {
 public:
  SelectableRest(StaffLine* line, uint32_t atTick, Rest* target);

  void highlight(AbstractCanvas& canvas, Options& options) override;
  bool isShown(const Options& options) const override;

  Rest* rest;
};

}  // namespace marlo
