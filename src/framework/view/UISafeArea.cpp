/*
 * Fits a rectangle to the interface's safe area. The distances between the parent's edges and that
 * area are measured in the parent's space, then used either as offsets for the sides that aren't
 * ignored or as a plain downward shift.
 */
#include "framework/view/UISafeArea.h"

#include "engine/data/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"

namespace Pelmo {

using namespace Engine;

ENGINE_REGISTER(UISafeArea, "UISafeArea");

UISafeArea::Offsets UISafeArea::GetSafeAreaRect(const RectTransform& rect) {
    const Transform* parent = rect.transform().parent();
    if (!parent || !parent->object().GetComponentInParent<Canvas>()) return {};
    const Rect safe = Interface::instance().safeArea();
    const Rect room = rect.parentRect();
    // The max offsets are negative where the safe area ends short of the parent: a safe top at
    // 1000 in a room up to 1080 gives -80, so adding it moves a rectangle down.
    return {parent->InverseTransformPoint(safe.min()) - room.min(),
            parent->InverseTransformPoint(safe.max()) - room.max()};
}

void UISafeArea::MoveBelowTopInset(RectTransform& rect) {
    rect.setAnchoredY(rect.anchoredPosition().y + GetSafeAreaRect(rect).max.y);
}

void UISafeArea::UpdateSafeArea(bool force) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect || !object().activeInHierarchy()) return;
    Offsets offsets = GetSafeAreaRect(*rect);
    if (_maxOffset > 0.0f) offsets = {glm::min(offsets.min, _maxOffset), glm::min(offsets.max, _maxOffset)};
    if (offsets == _last && !force) return;
    _last = offsets;
    // With a bool vector, mix picks the second value where the flag is true, so an ignored side
    // keeps its present offset.
    rect->SetOffsets(glm::mix(offsets.min, rect->offsetMin(), glm::bvec2(_ignoreLeft, _ignoreBottom)),
                     glm::mix(offsets.max, rect->offsetMax(), glm::bvec2(_ignoreRight, _ignoreTop)));
}

}
