/*
 * Fills the table of component types that layouts may name and answers lookups in it. The
 * constructor stores a name, a factory and, where a class has one, its `Describe` function; the
 * fields and handlers of a type are filled in by the first `Find` of its name.
 */
#include "platform/layout/ComponentRegistry.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/AspectRatioFitter.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Spinner.h"
#include "platform/widgets/Toggle.h"

namespace zelto {

ComponentRegistry::ComponentRegistry() {
    // These three go by short names, so `Find("VerticalLayoutGroup")` answers null; the types
    // below go by the names of their classes.
    Add<VerticalLayoutGroup>("Column");
    Add<HorizontalLayoutGroup>("Row");
    Add<GridLayoutGroup>("Grid");
    Add<Animator>();
    Add<AspectRatioFitter>();
    Add<Button>();
    Add<Canvas>();
    Add<CanvasGroup>();
    Add<CanvasScaler>();
    Add<ClipPlayer>();
    Add<Image>();
    Add<InputField>();
    Add<Label>();
    Add<Mask>();
    Add<RawImage>();
    Add<ParticleSystem>();
    Add<Scrollbar>();
    Add<ScrollView>();
    Add<Slider>();
    Add<Spinner>();
    Add<Toggle>();
    Add<ToggleGroup>();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const auto found = entries.find(name);
    if (found == entries.end()) return nullptr;
    Entry& entry = found->second;
    // The pointer is cleared as it is read, so a type is described once and later calls answer the
    // finished entry.
    if (const auto describe = std::exchange(entry.describe, nullptr)) describe(entry.type);
    return &entry.type;
}

}  // namespace zelto
