/*
 * Fills list rows with times and leaderboard entries, and sets each row's container in from one
 * side of the list. The layout pass recomputes the side from the sibling order, so showing, hiding
 * or moving a row can change the lean of those after it.
 */
#include "views/panel/ContentRows.h"

#include "engine/data/Register.h"
#include "engine/ui/Label.h"
#include "framework/utils/UtilsString.h"
#include "model/services/LeaderboardVO.h"

namespace Pelmo::View::Components {

using Utils::UtilsString::FormatTimeMS;

ENGINE_REGISTER(ComponentTimeTrialBestTime, "ComponentTimeTrialBestTime");
ENGINE_REGISTER(ComponentTimeTrialTargetTime, "ComponentTimeTrialTargetTime");
ENGINE_REGISTER(ComponentLeaderboardListItem, "ComponentLeaderboardListItem");

void ComponentOffsetListItem::SetOffset() const {
    const Engine::Transform* list = transform().parent();
    if (!_container || !list) return;
    // Flips once for each active sibling before this row, so hidden rows don't break the
    // alternation. With `_flipSide` false and rows shown, hidden, shown, the first is inset from
    // the right and the third from the left. In a list 500 wide, an offset of 70 leaves a
    // container of 430.
    bool left = _flipSide;
    for (int i = 0; i < transform().GetSiblingIndex(); ++i) left ^= list->GetChild(i).object().activeSelf();
    _container->SetInsetAndSizeFromParentEdge(left ? Engine::Edge::Left : Engine::Edge::Right, _offset,
                                              Engine::RectTransform::Of(*list).width - _offset);
}

void ComponentTimeTrialBestTime::Setup(int milliseconds, bool isComplete) const {
    _textTime->setText(isComplete ? FormatTimeMS(milliseconds) : "--:--");
}

void ComponentTimeTrialTargetTime::Setup(int milliseconds, bool complete) const {
    if (_completeBorder) _completeBorder->SetActive(complete);
    if (_completeTick) _completeTick->SetActive(complete);
    _textTime->setText(FormatTimeMS(milliseconds));
}

void ComponentLeaderboardListItem::Setup(const Kavu::Services::LeaderboardEntryVO& entry) const {
    _iconCrown->SetActive(entry.rank == 1);
    _textRank->setText(fmt::format("{}.", entry.rank));
    _textUser->setText(entry.userName);
    _textUser->setColor(entry.isPlayer ? _colorPlayer : _colorNormal);
    _textTime->setText(FormatTimeMS(Engine::ToInt(static_cast<double>(entry.score))));
}

}
