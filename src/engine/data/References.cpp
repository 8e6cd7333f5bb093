/*
 * Turns names in stored data into assets and objects. Asset names are looked up at once, while
 * references to objects are queued by ReadSceneReference and wait for ReferenceFixups::Resolve,
 * because the objects they name may not have been made yet. Resolve walks each path to an object
 * and lets Offer hand it, or one of its components, to the taker.
 */
#include "engine/data/References.h"

#include "engine/data/Assets.h"
#include "engine/data/TypeInfo.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// The object itself is offered only without a key, since a key names a component. Returns false
// when nobody was taken.
bool Offer(SceneObject& target, std::string_view key, const ReferenceTaker& take) {
    if (key.empty() && take(target)) return true;
    return std::ranges::any_of(target.components(), [&](const auto& component) {
        return (key.empty() || component->componentKey() == key) && take(*component);
    });
}

}

Asset& ReadAssetReference(const Reader& reader, std::type_index type) {
    const std::string& name = reader.AsString();
    AssetSource* own = reader.context().source;
    // The reader's own source comes first, so its asset wins over one of the same name elsewhere,
    // and no reference across sources is reported.
    if (Asset* asset = own ? own->Find(name, type) : nullptr) return *asset;

    auto& assets = World::Get<Assets>();
    for (AssetSource* source : assets._sources) {
        if (Asset* asset = source ? source->Find(name, type) : nullptr) {
            if (own) assets.EventReferenceAcross(*own, *source);
            return *asset;
        }
    }
    const TypeInfo* info = Types::Find(type);
    reader.Fail(fmt::format("there is no {} named \"{}\"", info ? info->name : "fitting asset", name));
}

void ReadSceneReference(const Reader& reader, ReferenceTaker take) {
    ReferenceFixups* references = reader.context().references;
    if (!references) reader.Fail("only a template or a scene can refer to an object");
    references->Add(reader, std::move(take));
}

void ReferenceFixups::Resolve(SceneObject& root) const {
    for (const auto& [reader, holder, take] : _pending) {
        const std::string_view text = reader.AsString();
        // Without a colon, substr up to npos gives the whole text as path and the key stays empty.
        // "Eye:Circle" gives the path "Eye" and the key "Circle".
        const std::size_t colon = text.find(':');
        const std::string_view path = text.substr(0, colon);
        const std::string_view key = colon == std::string_view::npos ? "" : text.substr(colon + 1);

        // The holder was noted when the reference was added, so setHolder must have been called
        // before Add for a path that does not start with a slash.
        const Transform* target = (path.starts_with('/') ? root : *holder).transform().Find(path);
        if (!target) reader.Fail(fmt::format("there is no object at \"{}\"", path));
        if (!Offer(target->object(), key, take)) {
            reader.Fail(fmt::format("\"{}\" has no component of the type that this field needs", text));
        }
    }
}

Object* CloneMap::CopyOf(const Object* original) const {
    const auto found = std::ranges::find(_pairs, original, [](const auto& pair) { return pair.first; });
    return found == _pairs.end() ? nullptr : found->second;
}

}
