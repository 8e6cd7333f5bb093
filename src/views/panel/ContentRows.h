#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Label;
}

namespace Kavu::Services {
struct LeaderboardEntryVO;
}

namespace Pelmo::View::Components {

/// A row of a list whose visible rows lean to the left and the right by turns.
class ComponentOffsetListItem : public Engine::Component, public Engine::ILayout {
public:
    void UpdateLayout() override { SetOffset(); }
    void SetOffset() const;

private:
    Engine::Handle<Engine::RectTransform> _container;
    float _offset = 70.0f;
    bool _flipSide = false;

    BOOST_DESCRIBE_CLASS(ComponentOffsetListItem, (Engine::Component), (), (), (_container, _offset, _flipSide))
};

/// A row with a time that the player has made, or dashes.
class ComponentTimeTrialBestTime final : public ComponentOffsetListItem {
public:
    void Setup(int milliseconds, bool isComplete) const;

private:
    Engine::Handle<Engine::Label> _textTime;

    BOOST_DESCRIBE_CLASS(ComponentTimeTrialBestTime, (ComponentOffsetListItem), (), (), (_textTime))
};

/// A row with the time to beat, ticked once it is beaten.
class ComponentTimeTrialTargetTime final : public ComponentOffsetListItem {
public:
    void Setup(int milliseconds, bool complete) const;

private:
    Engine::Handle<Engine::Label> _textTime;
    Engine::Handle<Engine::SceneObject> _completeBorder;
    Engine::Handle<Engine::SceneObject> _completeTick;

    BOOST_DESCRIBE_CLASS(ComponentTimeTrialTargetTime, (ComponentOffsetListItem), (), (),
                         (_textTime, _completeBorder, _completeTick))
};

/// A row with one player's place on a leaderboard.
class ComponentLeaderboardListItem final : public ComponentOffsetListItem {
public:
    void Setup(const Kavu::Services::LeaderboardEntryVO& entry) const;

private:
    Engine::Handle<Engine::Label> _textRank;
    Engine::Handle<Engine::Label> _textUser;
    Engine::Handle<Engine::Label> _textTime;
    Engine::Handle<Engine::SceneObject> _iconCrown;
    Engine::Color _colorPlayer{1.0f};
    Engine::Color _colorNormal{1.0f};

    BOOST_DESCRIBE_CLASS(ComponentLeaderboardListItem, (ComponentOffsetListItem), (), (),
                         (_textRank, _textUser, _textTime, _iconCrown, _colorPlayer, _colorNormal))
};

}
