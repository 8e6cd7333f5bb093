#pragma once

#include <memory>
#include <string>

#include "engine/data/Asset.h"

namespace Engine {

class FontFace;

/// A typeface, and the one that supplies the characters it lacks.
class Font final : public Asset {
public:
    /// The font of a label that names none.
    static constexpr const char* kDefaultName = "Main";

    Font();
    ~Font() override;

    FontFace& face() const { return *_face; }
    Font* fallback() const { return _fallback; }
    /// Labels follow at once.
    void setFallback(Font* font) { _fallback = font; }
    bool HasCharacter(char32_t character) const;

    void OnLoaded(const Reader& reader);

private:
    std::string _file;       ///< A font file of the same bundle.
    float _embolden = 0.0f;  ///< Ems added to its strokes, so that a fallback matches the font it stands in for.

    std::unique_ptr<FontFace> _face;
    Handle<Font> _fallback;

    BOOST_DESCRIBE_CLASS(Font, (Asset), (), (), (_file, _embolden))
};

}
