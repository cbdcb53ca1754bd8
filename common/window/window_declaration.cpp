#include "win32/window/window_declaration.h"

#include <algorithm>

namespace vintrale::win32 {

const ControlDeclaration* declaredControl(std::wstring_view name) {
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

std::wstring_view controlTableFault(std::span<const ControlDeclaration> controls) {
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        if (control->name.empty()) {
            return L"a control has no name";
        }
        for (auto other = controls.begin(); other != control; ++other) {
            if (other->name == control->name) {
                return L"two controls have one name";
            }
            if (control->role != ControlRole::none && other->role == control->role) {
                return L"two controls play one role";
            }
        }
        if (!control->parent.empty()) {
            const auto parent = std::find_if(controls.begin(), controls.end(), [&](const auto& c) {
                return c.name == control->parent;
            });
            if (parent == controls.end() || parent->kind != ControlKind::groupBox) {
                return L"a control's parent is no group box of the table";
            }
        }
    }
    for (int role = static_cast<int>(ControlRole::none) + 1;
         role <= static_cast<int>(ControlRole::resultsBox); ++role) {
        if (std::none_of(controls.begin(), controls.end(), [role](const auto& c) {
                return c.role == static_cast<ControlRole>(role);
            })) {
            return L"a role has no control";
        }
    }
    return {};
}

} // namespace vintrale::win32
