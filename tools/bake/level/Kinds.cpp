/*
 * Lets sources name templates and render layers plainly, and replaces those names with full
 * references and ids before the kinds are checked. The Convert step edits the drafts in place, and
 * AddKind does the same for kinds that level code adds. The Check step then looks at the finished
 * configurations and at names used twice. Lookups go through the baker's asset list each time, so
 * they also see kinds added in between.
 */
#include "bake/level/Kinds.h"

#include "engine/data/Assets.h"
#include "engine/data/TypeInfo.h"
#include "game/level/configurations/ElementConfiguration.h"

using Pelmo::Game::Configurations::ElementConfiguration;

namespace Bake {
namespace {

bool IsKind(const AssetDraft& asset) {
    // A type name that is not registered counts as no kind, without an error.
    const Engine::TypeInfo* type = Engine::Types::Find(asset.type);
    return type && type->Is(typeid(ElementConfiguration));
}

void SpellOutTemplate(Baker& baker, Json& reference) {
    // A reference already written as an object is left alone, so a second pass over the same data
    // changes nothing.
    if (!reference.is_string()) return;
    const AssetDraft* found = baker.FindAsset("Template", reference.get<std::string>());
    if (!found) throw Engine::Error("there is no template {}", reference.dump());
    reference = {{"contentBundle", found->bundle}, {"assetName", found->name}};
}

/// Where a whole number is expected, a render layer's name may stand for its id.
void SpellOutLayers(Baker& baker, std::string_view typeName, Json& fields) {
    // The part from '#' on is not in the type's name: "Light#2" is looked up as "Light", and a
    // name without '#' is used whole.
    const Engine::TypeInfo* type = Engine::Types::Find(typeName.substr(0, typeName.find('#')));
    if (!type || !fields.is_object()) return;
    for (const Engine::FieldInfo& field : type->fields) {
        const auto value = fields.find(field.name);
        // A number already in place is kept, and text in a field of another kind stays text.
        if (field.kind != Engine::FieldInfo::Kind::Int || value == fields.end() || !value->is_string()) continue;
        const auto id = FindRenderLayer(baker, value->get<std::string>());
        if (!id) throw Engine::Error("{}.{}: there is no render layer {}", typeName, field.name, value->dump());
        *value = *id;
    }
}

void SpellOutObject(Baker& baker, Json& object) {
    if (object.contains("components")) {
        for (auto& [type, fields] : object["components"].items()) SpellOutLayers(baker, type, fields);
    }
    if (object.contains("children")) {
        // Children may have children of their own, so the whole tree is walked.
        for (Json& child : object["children"]) SpellOutObject(baker, child);
    }
}

void SpellOutKind(Baker& baker, const std::string& name, Json& kind) {
    // A kind without a template uses the one that shares its name. The default is set first, so
    // that the next call expands it like a written one.
    if (!kind.contains("_templateReference")) kind["_templateReference"] = name;
    SpellOutTemplate(baker, kind["_templateReference"]);
    if (kind.contains("_otherTemplates")) {
        for (Json& other : kind["_otherTemplates"]) SpellOutTemplate(baker, other);
    }
    SpellOutLayers(baker, kind["type"].get<std::string>(), kind);
}

void SpellOutNames(Baker& baker) {
    for (AssetDraft* asset : baker.Assets()) {
        // Tried asset by asset, so one wrong name does not keep the others from being handled.
        baker.Try(asset->Origin(), [&] {
            if (IsKind(*asset)) SpellOutKind(baker, asset->name, asset->data);
            if (asset->type == "Template") SpellOutObject(baker, asset->data);
        });
    }
}

void CheckKinds(Baker& baker) {
    baker.world();
    for (const AssetDraft* asset : baker.Assets()) {
        if (!IsKind(*asset)) continue;
        baker.Try(asset->Origin(), [&] {
            const AssetDraft* first = FindKind(baker, asset->name);
            // FindKind answers the first kind of a name, so the first passes and any later one
            // fails, with the source of the first in the message.
            if (first != asset) throw Engine::Error("{} already has a kind of this name", first->source);
            Engine::Assets::Get<ElementConfiguration>(asset->name).Check();
        });
    }
}

const Step kSpellOut("template and layer names", Stage::Convert, SpellOutNames);
const Step kCheck("element kinds", Stage::Check, CheckKinds);

}

const AssetDraft* FindKind(Baker& baker, std::string_view name) {
    for (const AssetDraft* asset : baker.Assets()) {
        // Other assets may share the name, so the search goes on until it meets one that is a
        // kind.
        if (asset->name == name && IsKind(*asset)) return asset;
    }
    return nullptr;
}

bool IsKindOfType(Baker& baker, std::string_view name, std::string_view type) {
    const AssetDraft* kind = FindKind(baker, name);
    // Compares the exact type name, so a derived type does not match, unlike in IsKind.
    return kind && kind->type == type;
}

void AddKind(Baker& baker, const SourceFile& level, const std::string& name, Json data) {
    // Done before the asset is added, so when a name is unknown the error reaches the caller and
    // nothing is added.
    SpellOutKind(baker, name, data);
    baker.AddAsset(level.bundle, name, std::move(data), level.path);
}

std::optional<int> FindRenderLayer(Baker& baker, std::string_view name) {
    for (const AssetDraft* table : baker.Assets("RenderLayers")) {
        for (const Json& row : table->data.at("_layers")) {
            // The first match over all tables wins, and a matching row without an "_id" answers 0.
            if (row.value("_name", "") == name) return row.value("_id", 0);
        }
    }
    return std::nullopt;
}

}
