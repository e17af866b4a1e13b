/*
 * Looks up the size by picture name whenever it is asked for, so a changed picture needs no
 * refresh, and draws with the node's colour and opacity.
 */
#include "platform/engine/nodes/sprite.h"

#include "platform/engine/engine.h"
#include "platform/engine/graphics/painter.h"
#include "platform/engine/graphics/pictures.h"

namespace engine {

Sprite::Sprite(std::string picture, float scale) : picture_(std::move(picture)) { setScale(scale); }

Size Sprite::size() const { return Engine::current().pictures().size(picture_); }

void Sprite::paint(Painter& painter, const Placement& placement) const {
  painter.drawPicture(picture_, size(), placement, color().faded(opacity()));
}

}  // namespace engine
