#pragma once

#include <optional>
#include <string>

#include "engine/graphics/BatchMerger.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

namespace Engine {

/// Turns draw lists into calls of the OpenGL context that was current when it was made.
class GpuDevice {
public:
    GpuDevice();
    ~GpuDevice();
    GpuDevice(const GpuDevice&) = delete;
    GpuDevice& operator=(const GpuDevice&) = delete;

    /// Paints `list` on `target`, or on the screen when that is null, after filling it with `clearColor` if given.
    void Draw(const DrawList& list, RenderTexture* target, const std::optional<Color>& clearColor,
              const PropertyBlock& globals);
    Bitmap ReadScreen() const;

    /// What was drawn since the last call.
    DrawStatistics TakeStatistics();
    /// After the last pass of a drawn frame.
    void EndFrame();
    std::string name() const;
    std::string version() const;

private:
    /// All that the properties of one batch are looked up in.
    struct Sources;

    void BeginPass(const View& view, RenderTexture* target, const std::optional<Color>& clearColor);
    void Upload(const DrawList& list);
    void CompileNewPrograms();
    void ReleaseCompiler();
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const PropertyBlock& globals);
    void SetClip(const std::optional<Rect>& clip, const View& view) const;
    void SetInputs(const Shader& shader, const Sources& sources);
    void EnableColumn(unsigned location, std::size_t start);

    GpuObject _layout{GpuObject::Kind::VertexArray};
    GpuObject _vertices{GpuObject::Kind::Buffer};
    GpuObject _indices{GpuObject::Kind::Buffer};
    GpuObject _instances{GpuObject::Kind::Buffer};
    BatchMerger _merger;
    Texture _white;
    PropertyBlock _pass;  ///< The properties that describe the view and the target.
    Vec2 _targetSize{1.0f};
    Int2 _targetOrigin{0, 0};
    std::vector<unsigned> _enabledColumns;
    DrawStatistics _statistics;
    /// The driver's shader compiler needs tables of megabytes, which it keeps until it is told to let them go and
    /// which take milliseconds to make again. A pass compiles the programs that are new to it before it draws, and
    /// lets the compiler go before the driver makes the code that draws, so that the two are never held at once.
    /// Only in a burst of compiling, over consecutive frames as when a level loads, is the compiler kept, until the
    /// first frame that compiles nothing.
    struct {
        bool held = false;
        bool compiledThisFrame = false;
        bool compiledLastFrame = false;
    } _compiler;
};

}
