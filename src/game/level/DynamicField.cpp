/*
 * Shows typed members to `Visit` as one common form; numbers and flags go through a float copy
 * that is written back afterwards.
 */
#include "game/level/DynamicField.h"

namespace Pelmo::Game::Level {

std::string_view DynamicFieldVisitor::TakeName(std::string_view& names) {
    // Given "speed, count", the first call returns "speed" and leaves ", count", whose comma and
    // space the next call skips.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
}

void DynamicFieldVisitor::VisitMember(std::string_view name, float& member) {
    Visit({name, Type::Number, &member});
}

void DynamicFieldVisitor::VisitMember(std::string_view name, int& member) {
    auto value = static_cast<float>(member);
    Visit({name, Type::Whole, &value});
    member = Engine::ToInt(value);
}

void DynamicFieldVisitor::VisitMember(std::string_view name, bool& member) {
    float value = member ? 1.0f : -1.0f;
    Visit({name, Type::Flag, &value});
    // Zero reads as false too, not just -1.
    member = value > 0.0f;
}

void DynamicFieldVisitor::VisitMember(std::string_view name, std::string& member) {
    Visit({name, Type::Text, nullptr, &member});
}

void DynamicFieldVisitor::VisitMember(std::string_view name, ElementReference& member) {
    Visit({name, Type::Reference, nullptr, &member.id});
}

}
