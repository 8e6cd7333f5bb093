#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Transform.h"
#include "render/metaballs/IMetaball.h"

namespace Pelmo::Game {

/// Sums the fields of its circles into a small texture late in each frame, in one instanced draw, and publishes the
/// texture to all shaders. Whatever shows it turns the sums into shapes with an edge.
class AbstractMetaballCanvas : public Engine::Component {
public:
    /// The canvas reads the circle anew in every frame. Adding one twice, or removing a stranger, does nothing.
    void Add(IMetaball& metaball);
    void Remove(const IMetaball& metaball);
    bool Contains(const IMetaball& metaball) const;

    /// How many circles the last frame drew.
    int renderCount() const { return static_cast<int>(_matrices.size()); }
    /// Null before `Init`.
    Engine::RenderTexture* renderTexture() const { return _renderTexture.get(); }

protected:
    /// Makes the texture. Circles may be added before it.
    void Init();
    void SetMatrices(const Engine::Affine& worldToCamera, const Engine::Affine& projection);

    /// The steps of a frame, for a canvas that picks its circles in its own way.
    void StartFrame();
    bool IsFull() const { return renderCount() >= _cacheSize; }
    void AddToFrame(const IMetaball& metaball, const Engine::Rect& bounds, float radius);
    void EndFrame() { Render(); }

    /// The size of the picture that the texture is a smaller copy of.
    virtual Engine::Vec2 GetPixelSize() const = 0;
    /// What the texture covers, in the space of the circles.
    virtual Engine::Rect GetRenderBounds() const = 0;
    void OnLateUpdate() override;
    virtual void Render();

    /// In the order of adding. None is null between `StartFrame` and `EndFrame`.
    std::span<const Engine::Handle<IMetaball>> metaballs() const { return _metaballs; }
    const Engine::Rect& cameraBounds() const { return _cameraBounds; }
    /// Round all the circles of the last frame that had any.
    const Engine::Rect& fullBounds() const { return _fullBounds; }
    /// For each circle of this frame, from the centred unit square to its bounds.
    std::span<const Engine::Affine> matrices() const { return _matrices; }

private:
    int executionOrder() const override;
    void FitTexture();

    int _cacheSize = 1023;  ///< The most circles in a frame; the latest added are left out.
    Engine::Handle<Engine::Material> _materialMetaballs;
    std::string _renderTextureName = "_MetaballTexture";
    Engine::Color _clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    float _screenScale = 0.5f;

    std::vector<Engine::Handle<IMetaball>> _metaballs;
    Engine::Rect _fullBounds;
    Engine::Rect _cameraBounds;
    Engine::Affine _worldToCameraMatrix;
    Engine::Affine _projectionMatrix;
    std::vector<Engine::Vec4> _dataMetaball;
    std::vector<Engine::Vec4> _dataColors;
    std::vector<Engine::Affine> _matrices;
    Engine::PropertyBlock _properties;
    Engine::CommandBuffer _buffer;
    std::unique_ptr<Engine::RenderTexture> _renderTexture;
    Engine::Mesh _circleMesh;
    bool _cleared = false;  ///< The texture is known to be empty.

    BOOST_DESCRIBE_CLASS(AbstractMetaballCanvas, (Component), (), (),
                         (_cacheSize, _materialMetaballs, _renderTextureName, _clearColor, _screenScale))
};

}
