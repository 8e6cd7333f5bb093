/*
 * Builds trees of scene objects, either from a reader's data or as a copy of another tree, and
 * hangs a finished tree in a scene. Both ways take two passes, because a field may refer to
 * something elsewhere in the tree. Reading collects references and resolves them once the root is
 * complete; cloning makes all objects and components first and copies their fields afterwards.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/data/Codec.h"
#include "engine/data/TypeInfo.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

constexpr std::string_view kObjectKeys[] = {"active", "layer",      "position", "rotation",
                                            "scale",  "components", "children"};

// Moves ownership into a component pointer. The cast is unchecked, so the type must describe a
// component.
std::unique_ptr<Component> Create(const TypeInfo& type) {
    return std::unique_ptr<Component>(static_cast<Component*>(type.create().release()));
}

}

std::unique_ptr<SceneObject> TreeBuilder::Read(const std::string& name, const Reader& reader) {
    ReferenceFixups references;
    // A copy of the context, so the pointer to the local fixups reaches only the reader made
    // below. It is dangling once this call returns.
    ReadContext context = reader.context();
    context.references = &references;
    auto root = ReadObject(name, Reader(reader.json(), context, reader.place()));
    references.Resolve(*root);
    return root;
}

std::unique_ptr<SceneObject> TreeBuilder::ReadObject(const std::string& name, const Reader& reader) {
    std::unique_ptr<SceneObject> object(new SceneObject(name));
    Transform& transform = object->transform();
    reader.ForEachMember([&](const std::string& key, const Reader& value) {
        if (key == "active") {
            object->_activeSelf = value.AsBool();
        } else if (key == "layer") {
            object->_layer = Layers::FromName(value.AsString());
        } else if (key == "position") {
            transform.setLocalPosition(value.As<Vec3>());
        } else if (key == "rotation") {
            transform.setLocalRotation(value.AsFloat());
        } else if (key == "scale") {
            // A single number stands for both axes: 2 is read as (2, 2).
            transform.setLocalScale(value.IsNumber() ? Vec2(value.AsFloat()) : value.As<Vec2>());
        } else if (key == "components") {
            value.ForEachMember([&](auto& type, auto& fields) { ReadComponent(*object, type, fields); });
        } else if (key == "children") {
            // A child is read with its whole subtree before its parent adopts it.
            value.ForEachMember([&](auto& childName, auto& child) { object->Adopt(ReadObject(childName, child)); });
        } else {
            FailUnknownName(value, "key", key, kObjectKeys);
        }
    });
    return object;
}

void TreeBuilder::ReadComponent(SceneObject& object, const std::string& key, const Reader& reader) {
    // The part from the first '#' on is left out of the lookup, so "Image" and "Image#2" name the
    // same type. Without a '#' the whole key is the name.
    const std::string typeName = key.substr(0, key.find('#'));
    const TypeInfo* type = Types::Find(typeName);
    // `CopyFields` calls `copy` unchecked, so a type without it is refused here. A transform is
    // refused because the object already has one, set by the keys in `ReadObject`.
    if (!type || !type->copy || type->type == typeid(Transform)) {
        reader.Fail(fmt::format("unknown component type \"{}\"", typeName));
    }
    auto created = Create(*type);
    Component& component = *created;
    component._key = key;
    // `component` stays valid after the move, since only the owning pointer changes hands.
    object.Link(std::move(created));
    reader.context().references->setHolder(object);
    type->read(component, reader);
}

std::unique_ptr<SceneObject> TreeBuilder::Clone(const SceneObject& original) {
    CloneMap map;
    auto copy = CloneShape(original, map);
    CopyFields(*copy, original, map);
    return copy;
}

std::unique_ptr<SceneObject> TreeBuilder::CloneShape(const SceneObject& original, CloneMap& map) {
    std::unique_ptr<SceneObject> copy(new SceneObject(original._name));
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    map.Add(original, *copy);
    map.Add(original.transform(), copy->transform());
    // The first component is the transform, which the new object brings along and which is mapped
    // above.
    for (const auto& component : original.components().subspan(1)) {
        auto created = Create(Types::Of(*component));
        created->_key = component->_key;
        map.Add(*component, *created);
        copy->Link(std::move(created));
    }
    for (const auto& child : original._children) copy->Adopt(CloneShape(*child, map));
    return copy;
}

void TreeBuilder::CopyFields(SceneObject& copy, const SceneObject& original, const CloneMap& map) {
    // Pairs by index, which relies on `CloneShape` having linked components and adopted children
    // in the original's order.
    for (std::size_t i = 0; i < copy._components.size(); ++i) {
        const Component& from = *original._components[i];
        Types::Of(from).copy(*copy._components[i], from, map);
    }
    for (std::size_t i = 0; i < copy._children.size(); ++i) CopyFields(*copy._children[i], *original._children[i], map);
}

SceneObject& TreeBuilder::Plant(std::unique_ptr<SceneObject> tree, Transform* parent) {
    return (parent ? parent->object() : *Scenes::instance().active()._root).Adopt(std::move(tree));
}

}
