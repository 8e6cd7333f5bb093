/*
 * Opens the face when the asset has loaded, which must come before the first query.
 */
#include "engine/ui/text/Font.h"

#include "engine/data/Assets.h"
#include "engine/data/Register.h"
#include "engine/ui/text/FontFace.h"

namespace Engine {

ENGINE_REGISTER(Font, "Font");

Font::Font() = default;
Font::~Font() = default;

bool Font::HasCharacter(char32_t character) const {
    // Looks one step deep: the fallback's own fallback is not asked.
    return _face->HasCharacter(character) || (_fallback && _fallback->face().HasCharacter(character));
}

void Font::OnLoaded(const Reader& reader) {
    _face = std::make_unique<FontFace>(_file, reader.context().source->ReadFile(_file), _embolden);
}

}
