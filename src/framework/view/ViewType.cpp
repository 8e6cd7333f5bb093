/*
 * Resolves a class or a name to the engine's type record, kept only for an `AbstractView`;
 * equality compares the record pointers.
 */
#include "framework/view/ViewType.h"

#include "engine/data/TypeInfo.h"
#include "framework/view/AbstractView.h"

namespace Kavu::View {

ViewType::ViewType(std::type_index type) {
    const Engine::TypeInfo* info = Engine::Types::Find(type);
    if (info && info->Is(typeid(AbstractView))) _info = info;
}

ViewType ViewType::Named(std::string_view name) {
    const Engine::TypeInfo* info = Engine::Types::Find(name);
    // Goes through the constructor, so a registered class that is no view also gives none.
    return info ? ViewType(info->type) : ViewType();
}

bool ViewType::Is(ViewType base) const {
    return _info && base && _info->Is(base._info->type);
}

std::string_view ViewType::name() const {
    return Engine::Types::ShortName(fullName());
}

std::string_view ViewType::fullName() const {
    return _info ? _info->name : "none";
}

}
