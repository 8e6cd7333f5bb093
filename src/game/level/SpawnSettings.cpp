/*
 * Fills in a placement and hands it to an element, which is bound first and then given the stored
 * fields in list order.
 */
#include "game/level/SpawnSettings.h"

#include <algorithm>

#include "framework/geometry/UtilsLines.h"
#include "game/level/AbstractElement.h"

namespace Pelmo::Game::Level {

SpawnSettings::SpawnSettings(std::string id, Configurations::ElementConfiguration* configuration,
                             const TransformProperties& transform, std::vector<DynamicField> fields, int seed)
    : _id(std::move(id)),
      _configuration(configuration),
      _transform(transform),
      _fields(std::move(fields)),
      _seed(seed) {}

void SpawnSettings::setPoints(std::vector<Engine::Vec2> points) {
    _points = std::move(points);
    // Has to follow the move, since the length is measured on the stored points and the argument
    // no longer holds them.
    _totalPointDistance = UtilsLines::GetPolylineDistance(_points);
}

const DynamicField& SpawnSettings::GetDynamicField(std::string_view name) const {
    // Static because a reference to it is returned and must outlive the call.
    static const DynamicField kBlank;
    // If a name occurs twice the first field is found here, though `ApplyTo` passes on both.
    const auto found = std::ranges::find(_fields, name, &DynamicField::name);
    return found == _fields.end() ? kBlank : *found;
}

void SpawnSettings::ApplyTo(AbstractElement& element) {
    element.Bind(*this);
    for (const DynamicField& field : _fields) element.SetDynamicField(field);
}

}
