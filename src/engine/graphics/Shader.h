#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/graphics/GpuObject.h"
#include "engine/graphics/PropertyBlock.h"

namespace Engine {

/// A GLSL ES 3.00 program, compiled when it is first drawn with. docs/content/art.md says what its source may use.
class Shader final : public Asset {
public:
    /// `Multiply` scales what lies beneath by the colour.
    enum class Blend { Alpha, Add, Opaque, Multiply };
    BOOST_DESCRIBE_NESTED_ENUM(Blend, Alpha, Add, Opaque, Multiply)

    /// Where every program takes its vertex and, when instanced, its transform.
    enum Attribute : unsigned { kPosition, kUv, kColor, kRow, kModelAxes, kModelOrigin, kFixedAttributeCount };

    /// A property that the program reads.
    struct Input {
        enum class Kind { Uniform, Sampler, PerInstance };

        PropertyId id;
        Kind kind = Kind::Uniform;
        int location = 0;
        int components = 1;
    };

    Blend blend() const { return _blend; }
    /// An instanced shader places each copy of a mesh itself; for any other the engine does, and batches the result.
    bool IsInstanced() const { return _instanced; }

    /// Makes it the current program. False, after one logged error, when it does not compile. Needs a context.
    bool Use();
    /// Compiles it for the current context unless that has been done, and says whether this call did so.
    bool Compile();
    std::span<const Input> inputs() const { return _inputs; }

private:
    bool Build();
    void ReadInputs();

    std::string _source;
    Blend _blend = Blend::Alpha;
    bool _instanced = false;

    GpuObject _program{GpuObject::Kind::Program};
    bool _usable = false;
    std::vector<Input> _inputs;

    BOOST_DESCRIBE_CLASS(Shader, (Asset), (), (), (_source, _blend, _instanced))
};

}
