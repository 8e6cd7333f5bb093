#pragma once

#include <optional>
#include <span>

#include "engine/graphics/DrawList.h"

namespace Engine {

class RenderTexture;

/// One recorded pass into a render texture, run when its owner says so instead of with the cameras.
class CommandBuffer {
public:
    /// Forgets all that was recorded.
    void Clear();
    bool IsEmpty() const;

    void SetRenderTarget(RenderTexture& target);
    void ClearRenderTarget(const Color& color) { _clearColor = color; }
    /// After the target and before the draws.
    void SetViewProjectionMatrices(const Affine& view, const Affine& projection);
    void DrawMesh(const Mesh& mesh, const Affine& matrix, const Material& material,
                  const PropertyBlock* properties = nullptr);
    void DrawMeshInstanced(const Mesh& mesh, std::span<const Affine> matrices, const Material& material,
                           const PropertyBlock* properties = nullptr);

    /// Draws at once; nothing without a target or while nothing is drawn.
    void Execute() const;

private:
    Handle<RenderTexture> _target;
    std::optional<Color> _clearColor;
    DrawList _list;
};

}
