/*
 * Lays out arbitrary text as rich text in a 300 by 120 box, then measures it and asks for links,
 * offsets, selection and caret at its centre.
 */
#include <cstdlib>

#include "platform/core/Strings.h"
#include "platform/text/TextBlock.h"
#include "support/TestRuntime.h"

using namespace zelto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TestRuntime runtime;
    TextBlock block;
    block.SetText(std::string(data, data + size));
    block.SetBox({0, 0, 300, 120});

    const std::string& shown = block.PlainText();
    // Valid text passes through ToValidUtf8 unchanged, so a difference means that a broken
    // character reached the display.
    if (Strings::ToValidUtf8(shown) != shown) std::abort();
    if (!std::isfinite(block.PreferredWidth()) || !std::isfinite(block.PreferredHeight(300))) std::abort();

    const Vec2 middle = block.Bounds().Center();
    block.LinkAt(middle);
    const std::size_t offset = block.OffsetAt(middle);
    // Stepping on from the last offset must stay within the text.
    if (block.NextOffset(offset) > shown.size()) std::abort();
    block.SelectionRects(block.PreviousOffset(offset), shown.size());
    block.CaretRect(offset);
    return 0;
}
