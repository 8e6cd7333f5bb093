#pragma once

#include "engine/ui/Image.h"

namespace Pelmo::Model::Data {
struct GameStartVO;
}

namespace Pelmo::View::Components {

/// Tints the image beside it with the colour of the level's walls, as the backdrop of a button that lies over them.
class MatchWallColor final : public Engine::Component {
public:
    Engine::Image& image() const { return RequireComponent<Engine::Image>(); }
    float alpha() const { return _backgroundAlpha; }

    void SetTheme(const Model::Data::GameStartVO& startVO) const;
    void Hide() const { image().setColor(Engine::Color(0.0f)); }

private:
    float _backgroundAlpha = 0.5f;

    BOOST_DESCRIBE_CLASS(MatchWallColor, (Engine::Component), (), (), (_backgroundAlpha))
};

}
