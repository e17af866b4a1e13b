/*
 * Finds a button's label by walking one constant table, the first match winning.
 */
#include "core/view/editor/button_type.h"

#include <array>
#include <utility>

namespace marlo {
namespace {

constexpr auto kLabels = std::to_array<std::pair<ButtonType, const char*>>({
    {ButtonType::Select, "select"},
    {ButtonType::Add, "add"},
    {ButtonType::Rest, "rest"},
    {ButtonType::Sixteenth, "16"},
    {ButtonType::Eighth, "8"},
    {ButtonType::Quarter, "4"},
    {ButtonType::Half, "2"},
    {ButtonType::Whole, "1"},
    {ButtonType::Flat, "bemol"},
    {ButtonType::Natural, "becarre"},
    {ButtonType::Sharp, "diese"},
});

}  // namespace

std::string toString(ButtonType button) {
  for (const auto& [type, label] : kLabels) {
    if (type == button) return label;
  }
  // Dot has no entry in the table, so it gets its label here, like a value outside the
  // enumeration.
  return ".";
}

}  // namespace marlo
