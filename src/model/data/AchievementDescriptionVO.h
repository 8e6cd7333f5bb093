#pragma once

#include <string>

#include "engine/data/Asset.h"
#include "framework/localisation/LocalisationString.h"

namespace Engine {
class Sprite;
}

namespace Pelmo::Model::Data {

/// How one achievement is shown to the player.
class AchievementDescriptionVO final : public Engine::Asset {
public:
    /// Also the platform's id for it.
    const std::string& id() const { return _id; }
    const Kavu::Localisation::LocalisationString& title() const { return _title; }
    const Kavu::Localisation::LocalisationString& description() const { return _description; }
    /// It fills up little by little, and is announced on the map rather than in a level.
    bool isProgressBased() const { return _isProgressBased; }
    Engine::Sprite* icon() const { return _icon; }

private:
    std::string _id;
    Kavu::Localisation::LocalisationString _title;
    Kavu::Localisation::LocalisationString _description;
    bool _isProgressBased = false;
    Engine::Handle<Engine::Sprite> _icon;

    BOOST_DESCRIBE_CLASS(AchievementDescriptionVO, (Asset), (), (),
                         (_id, _title, _description, _isProgressBased, _icon))
};

}
