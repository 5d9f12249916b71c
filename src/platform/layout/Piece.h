#pragma once

#include "platform/layout/LayoutElement.h"

namespace zelto {

/// What `use` stands for, given the `<Piece>` that defines its tag: the piece's one child, with the parameters put
/// in, the slots filled with the children of `use`, and the other attributes of `use` laid over its own.
LayoutElement ExpandPiece(const LayoutElement& piece, LayoutElement use);

}  // namespace zelto
