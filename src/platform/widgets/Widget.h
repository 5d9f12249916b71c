#pragma once

#include "platform/widgets/RectTransform.h"

namespace zelto {

template <class T>
class Fields;

/// Base of the components that live in a rectangle. Adding one gives its node a `RectTransform`.
class Widget : public Component {
public:
    RectTransform& GetRect() const { return *rect; }

protected:
    void OnAttach() override { rect = &RectTransform::Of(GetNode()); }

    /// Stores a value that affects the looks.
    template <class T>
    void Change(T& member, const std::type_identity_t<T>& value) {
        if (member == value) return;
        member = value;
        Redraw();
    }
    /// Stores a value that affects the layout.
    template <class T>
    void ChangeLayout(T& member, const std::type_identity_t<T>& value) {
        if (member == value) return;
        member = value;
        rect->InvalidateLayout();
        Redraw();
    }
    void Redraw() const;

private:
    RectTransform* rect = nullptr;
};

/// Whether a component is there and enabled.
template <class T>
bool IsWorking(const Ref<T>& component) {
    const T* found = component.Get();
    return found && found->IsEnabled();
}

}  // namespace zelto
