#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/SharedBytes.h"
#include "engine/scene/World.h"

namespace Engine {

struct TypeInfo;

/// A set of assets that are loaded when first asked for and destroyed together: a bundle, or a test's few texts.
/// A name is unique within a type only, so a sprite and a template may both be "Eye".
class AssetSource : public Object {
public:
    /// One asset's JSON, without a "type" key, and the file to name in complaints. The text is the source's own, read
    /// in place: a level's document is most of its bundle.
    struct Document {
        std::string_view text;
        std::string file;
    };
    struct Entry {
        std::string type;
        std::string name;
    };

    /// Its assets can be found through `Assets` for as long as it lives.
    AssetSource();
    ~AssetSource() override;
    AssetSource(const AssetSource&) = delete;

    /// The asset of this name whose class is `type` or derives from it. Null when there is none; throws `DataError`
    /// when it is damaged.
    Asset* Find(std::string_view name, std::type_index type);
    template <class T>
    T* Find(std::string_view name) {
        return static_cast<T*>(Find(name, typeid(T)));
    }

    /// Every asset here, by name.
    std::vector<Entry> entries() const;

    /// The bytes of a file that belongs to an asset. Throws `DataError`.
    virtual std::string ReadFile(std::string_view path) = 0;
    /// The same, without a copy where the source keeps the bytes anyway: for a large file, or one that its asset
    /// keeps from then on, which is then not held twice.
    virtual SharedBytes ShareFile(std::string_view path) { return ShareBytes(ReadFile(path)); }

protected:
    /// Announces an asset. Throws `Error` for an unknown type, or a name that the type already has here.
    void AddEntry(std::string_view type, std::string name);
    virtual Document ReadDocument(const Entry& entry) = 0;

private:
    struct Slot {
        const TypeInfo* type;
        std::unique_ptr<Asset> asset;
    };

    void Load(const std::string& name, Slot& slot);

    std::multimap<std::string, Slot, std::less<>> _slots;
};

/// Finds assets by name in all the open sources, the oldest first.
class Assets final : public System {
public:
    /// Null when there is none; throws `DataError` when it is damaged.
    static Asset* Find(std::string_view name, std::type_index type);
    template <class T>
    static T* Find(std::string_view name) {
        return static_cast<T*>(Find(name, typeid(T)));
    }

    /// Throws `Error` when there is none.
    template <class T>
    static T& Get(std::string_view name) {
        T* asset = Find<T>(name);
        if (!asset) ThrowMissing(name);
        return *asset;
    }

    /// Told whenever an asset of one source refers to an asset of another: how the baker learns dependencies.
    Event<AssetSource&, AssetSource&> EventReferenceAcross;

private:
    friend class AssetSource;
    friend Asset& ReadAssetReference(const Reader& reader, std::type_index type);

    [[noreturn]] static void ThrowMissing(std::string_view name);

    std::vector<Handle<AssetSource>> _sources;
};

}
