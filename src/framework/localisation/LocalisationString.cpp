/*
 * Fills numbered placeholders in texts, and lets a key stored in content be read, written and
 * turned into its text through the localisation controller.
 */
#include "framework/localisation/LocalisationString.h"

#include "engine/data/Json.h"
#include "framework/localisation/LocalisationController.h"

namespace Kavu::Localisation {

std::string FormatText(std::string_view text, std::initializer_list<std::string> arguments) {
    constexpr size_t kPlaceholderLength = 3;
    std::string result;
    while (!text.empty()) {
        const bool braced = text.size() >= kPlaceholderLength && text[0] == '{' && text[2] == '}';
        const size_t index = braced ? std::string_view("0123456789").find(text[1]) : std::string_view::npos;
        // Anything but a braced digit gives npos, which is above every argument count, so this
        // test rejects it as well. With one argument "{0}" is replaced, while "{1}" is copied
        // character by character. Inserted arguments aren't searched for placeholders.
        if (index < arguments.size()) {
            result += arguments.begin()[index];
            text.remove_prefix(kPlaceholderLength);
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

std::string LocalisationString::ToString() const {
    return LocalisationController::instance()->GetString(key);
}

void LocalisationString::Read(const Engine::Reader& reader) {
    // Content may hold the bare key or an object with a "key" member; Write produces only the bare
    // form.
    key = (reader.IsObject() ? reader.Get("key") : reader).AsString();
    auto* ledger = Engine::World::Find<TextKeyUses>();
    if (ledger && !key.empty()) ledger->uses.push_back({key, reader.context().file, reader.place()});
}

void LocalisationString::Write(Engine::Writer& writer) const {
    writer.String(key);
}

}
