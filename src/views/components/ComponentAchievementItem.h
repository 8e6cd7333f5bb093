#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class Image;
class Label;
}
namespace Kavu::Services {
struct AchievementVO;
}
namespace Pelmo::Model::Data {
class AchievementDescriptionVO;
}

namespace Pelmo::View::Components {

/// One row of the achievements: a badge that fills with the progress, a title and a description. The layout group
/// beside it staggers the rows.
class ComponentAchievementItem final : public Engine::Component {
public:
    void Setup(int index, const Kavu::Services::AchievementVO& achievement,
               const Model::Data::AchievementDescriptionVO& description);

private:
    void Stagger(int index);

    Engine::Handle<Engine::Label> _textTitle;
    Engine::Handle<Engine::Label> _textDescription;
    Engine::Handle<Engine::Label> _textPercentage;
    Engine::Handle<Engine::Image> _imageIcon;
    Engine::Handle<Engine::Image> _imageFill;
    Engine::Handle<Engine::Image> _imageTop;
    Engine::Color _colorIncomplete{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color _colorComplete{1.0f};

    BOOST_DESCRIBE_CLASS(ComponentAchievementItem, (Engine::Component), (), (),
                         (_textTitle, _textDescription, _textPercentage, _imageIcon, _imageFill, _imageTop,
                          _colorIncomplete, _colorComplete))
};

}
