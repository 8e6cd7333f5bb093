/*
 * Finds the atlas of a sprite and derives its mesh from the loaded outline. `OnLoaded` computes
 * texture coordinates and triangles once, while `texture` looks for the atlas when first asked and
 * again until it has one.
 */
#include "engine/graphics/Sprite.h"

#include <map>

#include "engine/data/Assets.h"
#include "engine/data/Register.h"

namespace Engine {

ENGINE_REGISTER(SpriteAtlas, "SpriteAtlas");
ENGINE_REGISTER(Sprite, "Sprite");

namespace {

/// Finds atlases in the open bundles, and asks the game for those that are not there.
class AtlasRequests final : public System {
public:
    SpriteAtlas* Find(const std::string& name) {
        if (auto* atlas = Assets::Find<SpriteAtlas>(name)) {
            // An atlas in a bundle replaces an earlier answer, and its name can be requested again
            // later.
            _answers.erase(name);
            return atlas;
        }
        // The null entry goes in before the event is raised, so later calls do not raise it again.
        // With no handlers nothing is entered, and a later call can still ask.
        if (EventRequested.HasHandlers() && _answers.try_emplace(name).second) {
            EventRequested(name, [self = Handle(this), name](SpriteAtlas& atlas) {
                if (self) self->_answers[name] = &atlas;
            });
        }
        const auto answer = _answers.find(name);
        return answer == _answers.end() ? nullptr : answer->second.get();
    }

    Event<const std::string&, SpriteAtlas::Callback> EventRequested;

private:
    std::map<std::string, Handle<SpriteAtlas>> _answers;  ///< Null while a request is open.
};

}

Event<const std::string&, SpriteAtlas::Callback>& SpriteAtlas::EventRequested() {
    return World::Get<AtlasRequests>().EventRequested;
}

void Sprite::OnLoaded(const Reader& reader) {
    // Written as a negation so that NaN fails too.
    if (!(_pixelsPerUnit > 0.0f && _atlasSize.x > 0.0f && _atlasSize.y > 0.0f))
        reader.Fail("expected sizes above zero");
    const Vec2 pivot = _textureRect.min() + _pivot * _textureRect.size();
    for (const Vec2& vertex : _vertices) _uv.push_back((pivot + vertex * _pixelsPerUnit) / _atlasSize);
    // A fan around vertex 0, which needs a convex outline: four vertices give 0, 1, 2 and 0, 2, 3.
    for (int i = 2; i < std::ssize(_vertices); ++i) _triangles.insert(_triangles.end(), {0, i - 1, i});
}

Texture* Sprite::texture() const {
    if (!_texture) _texture = World::Get<AtlasRequests>().Find(_atlas);
    return _texture;
}

Rect Sprite::uvRect() const {
    return Rect::FromMinMax(_textureRect.min() / _atlasSize, _textureRect.max() / _atlasSize);
}

Rect Sprite::bounds() const {
    const Vec2 size = _textureRect.size() / _pixelsPerUnit;
    return Rect::FromMinMax(-_pivot * size, (1.0f - _pivot) * size);
}

}
