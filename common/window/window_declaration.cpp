#include "common/window/window_declaration.h"

namespace vintrale {

const ControlDeclaration* declaredControl(std::string_view name) {
    for (const ControlDeclaration& control : mainWindowControls) {
        if (control.name == name) {
            return &control;
        }
    }
    return nullptr;
}

Place placeInWindow(const ControlDeclaration& control) {
    Place place = control.place;
    const ControlDeclaration* parent = declaredControl(control.parent);
    // The table is finite and names no parent of its own; a cycle would still end here.
    for (std::size_t depth = 0; parent != nullptr && depth < mainWindowControls.size(); ++depth) {
        place.x += parent->place.x;
        place.y += parent->place.y;
        parent = declaredControl(parent->parent);
    }
    return place;
}

} // namespace vintrale
