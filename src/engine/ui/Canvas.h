#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Graphic;

/// The top of a tree of graphics, which it lays out and paints in the order of the tree, parents first.
/// On the screen it covers the whole of it, above all cameras, and world positions below it are pixels. In the world it
/// is drawn like any other renderer and takes no touches. Canvases do not nest.
class Canvas final : public Renderer {
public:
    bool IsOverlay() const override { return !_inWorld; }
    /// Follows the screen's size, then lays out the tree. It happens before every picture by itself.
    void UpdateLayout();
    /// The topmost graphic that stops a finger at this point; null when there is none.
    Graphic* HitTest(Vec2 screenPoint) const;

    void Submit(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FitScreen();

    bool _inWorld = false;

    BOOST_DESCRIBE_CLASS(Canvas, (Renderer), (), (), (_inWorld))
};

/// Scales the canvas beside it, so that a layout made for one screen size suits them all.
class CanvasScaler : public Component {
public:
    /// Pixels for each unit of the canvas.
    float ScaleFor(Vec2 screenSize) const;

protected:
    /// 0 keeps the reference width on the screen, 1 the reference height; values between blend the two.
    virtual float MatchFor(Vec2 /*screenSize*/) const { return _matchWidthOrHeight; }

private:
    Vec2 _referenceResolution{720.0f, 1280.0f};
    float _matchWidthOrHeight = 1.0f;

    BOOST_DESCRIBE_CLASS(CanvasScaler, (Component), (), (), (_referenceResolution, _matchWidthOrHeight))
};

/// Fades its object and everything below it together. What is faded out entirely lets a finger through.
class CanvasGroup final : public Component {
public:
    float alpha() const { return _alpha; }
    void setAlpha(float alpha) { _alpha = alpha; }
    bool blocksPointer() const { return _blocksPointer; }
    void setBlocksPointer(bool blocks) { _blocksPointer = blocks; }

private:
    float _alpha = 1.0f;
    bool _blocksPointer = true;

    BOOST_DESCRIBE_CLASS(CanvasGroup, (Component), (), (), (_alpha, _blocksPointer))
};

/// Whatever lies outside this object's rectangle, here and below, is neither seen nor touched. It does not turn.
class Mask final : public Component {
    BOOST_DESCRIBE_CLASS(Mask, (Component), (), (), ())
};

}
