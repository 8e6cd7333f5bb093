#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace Engine {
class Reader;
class Writer;
}

namespace Kavu::Localisation {

/// Puts the arguments in place of "{0}" to "{9}". Texts come from content, so any other brace, and a placeholder
/// without an argument, simply stays as it is.
std::string FormatText(std::string_view text, std::initializer_list<std::string> arguments);

/// A stored field that names a text. Content writes it as the bare key.
struct LocalisationString {
    std::string key;

    /// The text in the current language.
    std::string ToString() const;
    operator std::string() const { return ToString(); }

    template <class... Args>
    std::string Format(const Args&... arguments) const {
        return FormatText(ToString(), {fmt::to_string(arguments)...});
    }

    void Read(const Engine::Reader& reader);
    void Write(Engine::Writer& writer) const;
};

/// While a world has this system, it notes every `LocalisationString` that is read, for the baker to check.
struct TextKeyUses final : Engine::System {
    struct Use {
        std::string key;
        std::string file;
        std::string place;
    };

    std::vector<Use> uses;
};

}
