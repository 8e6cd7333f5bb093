#pragma once

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <map>
#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/data/Json.h"
#include "engine/data/References.h"

// How values of each type are read from and written to JSON. Include this from source files only.

namespace Engine {

/// Specialise it, with static `Read(T&, const Reader&)` and `Write(const T&, Writer&)`, for a type of somebody else's.
/// A type of our own has these choices instead:
/// - describe its fields with Boost.Describe, to be stored as an object with those keys in that order;
/// - give it `void Read(const Reader&)`, and `void Write(Writer&) const` if it is ever written, for a form of its own;
/// - give it `void OnLoaded(const Reader&)` besides, to check or derive things once its fields are read.
template <class T>
struct Codec;

template <class T>
void ReadValue(T& value, const Reader& reader) {
    Codec<T>::Read(value, reader);
}

template <class T>
void WriteValue(const T& value, Writer& writer) {
    Codec<T>::Write(value, writer);
}

template <class T>
T Reader::As() const {
    T value{};
    ReadValue(value, *this);
    return value;
}

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

/// Calls `visit(name, pointer to member)` for each stored field of `T`, those of its bases first.
template <class T, class Visit>
void ForEachField(Visit&& visit) {
    if constexpr (Described<T>) {
        namespace D = boost::describe;
        boost::mp11::mp_for_each<D::describe_bases<T, D::mod_any_access>>(
            [&](auto base) { ForEachField<typename decltype(base)::type>(visit); });
        boost::mp11::mp_for_each<D::describe_members<T, D::mod_any_access>>(
            [&](auto field) { visit(field.name, field.pointer); });
    }
}

[[noreturn]] void FailUnknownName(const Reader& reader, std::string_view what, std::string_view name,
                                  std::span<const std::string_view> known);

/// Reads an object's keys into the described fields; fields without a key keep their values.
template <class T>
void ReadFields(T& record, const Reader& reader) {
    reader.ForEachMember([&](const std::string& key, const Reader& value) {
        bool found = false;
        ForEachField<T>([&](const char* name, auto member) {
            if (found || key != name) return;
            found = true;
            ReadValue(record.*member, value);
        });
        if (found || reader.context().skipUnknownFields) return;
        std::vector<std::string_view> names;
        ForEachField<T>([&](const char* name, auto) { names.emplace_back(name); });
        FailUnknownName(reader, "field", key, names);
    });
}

template <class T>
struct Codec {
    static void Read(T& record, const Reader& reader) {
        if constexpr (requires { record.Read(reader); }) {
            record.Read(reader);
        } else {
            static_assert(Described<T>, "A stored type needs described fields, a Read function or a Codec");
            if (!reader.IsNull()) ReadFields(record, reader);
        }
        if constexpr (requires { record.OnLoaded(reader); }) record.OnLoaded(reader);
    }

    static void Write(const T& record, Writer& writer) {
        if constexpr (requires { record.Write(writer); }) {
            record.Write(writer);
        } else {
            static_assert(Described<T>, "A written type needs described fields, a Write function or a Codec");
            writer.BeginObject();
            ForEachField<T>([&](const char* name, auto member) {
                writer.Key(name);
                WriteValue(record.*member, writer);
            });
            writer.EndObject();
        }
    }
};

template <>
struct Codec<bool> {
    static void Read(bool& value, const Reader& reader) { value = reader.AsBool(); }
    static void Write(bool value, Writer& writer) { writer.Bool(value); }
};

// A codec may also have `ReadItem(T&, const Reader& list, std::size_t index)`, which reads `list[index]` but makes
// its place only for a complaint. Lists use it.

template <std::integral T>
struct Codec<T> {
    static constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);

    static void Read(T& value, const Reader& reader) {
        value = static_cast<T>(reader.AsInteger(std::numeric_limits<T>::min(), kMax));
    }
    static void ReadItem(T& value, const Reader& list, std::size_t index) {
        value = static_cast<T>(list.IntegerAt(index, std::numeric_limits<T>::min(), kMax));
    }
    static void Write(T value, Writer& writer) { writer.Integer(static_cast<std::int64_t>(value)); }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(float& value, const Reader& reader) { value = reader.AsFloat(); }
    static void Read(double& value, const Reader& reader) { value = reader.AsDouble(); }
    static void ReadItem(float& value, const Reader& list, std::size_t index) { value = list.FloatAt(index); }
    static void Write(T value, Writer& writer) { writer.Number(value); }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const Reader& reader) { value = reader.IsNull() ? "" : reader.AsString(); }
    static void Write(const std::string& value, Writer& writer) { writer.String(value); }
};

/// An array of numbers. A `Vec3` may leave out z, which then keeps its value; a `Vec4` may be a "#rrggbb[aa]" colour.
void ReadVector(std::span<float> components, const Reader& reader);
/// `ReadVector` of `list[index]`, whose place is made only for a complaint.
void ReadVectorItem(std::span<float> components, const Reader& list, std::size_t index);

template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
    static void Read(glm::vec<N, float>& value, const Reader& reader) {
        ReadInto(value, [&](std::span<float> components) { ReadVector(components, reader); });
    }
    static void ReadItem(glm::vec<N, float>& value, const Reader& list, std::size_t index) {
        ReadInto(value, [&](std::span<float> components) { ReadVectorItem(components, list, index); });
    }
    static void Write(const glm::vec<N, float>& value, Writer& writer) {
        writer.BeginArray();
        for (int i = 0; i < N; ++i) writer.Number(value[i]);
        writer.EndArray();
    }

private:
    static void ReadInto(glm::vec<N, float>& value, const auto& read) {
        std::array<float, N> components{};
        for (int i = 0; i < N; ++i) components[i] = value[i];
        read(components);
        for (int i = 0; i < N; ++i) value[i] = components[i];
    }
};

/// [x, y, width, height].
template <>
struct Codec<Rect> {
    static void Read(Rect& rect, const Reader& reader) {
        const auto parts = reader.As<Vec4>();
        rect = {parts.x, parts.y, parts.z, parts.w};
    }
    static void Write(const Rect& rect, Writer& writer) { WriteValue(Vec4(rect.min(), rect.size()), writer); }
};

/// The members of an enumeration. It is found from `BOOST_DESCRIBE_ENUM`; one too long for that macro has a function
/// `std::span<const std::string_view> EnumNames(E)` beside it, which lists the names of 0, 1, 2 and so on.
struct EnumTable {
    std::vector<std::string_view> names;
    std::vector<int> values;

    /// From a member's name or number.
    int Read(const Reader& reader) const;

    template <class E>
    static const EnumTable& Of() {
        static const EnumTable table = [] {
            EnumTable made;
            const auto add = [&](std::string_view name, int value) {
                made.names.push_back(name);
                made.values.push_back(value);
            };
            if constexpr (requires { EnumNames(E{}); }) {
                for (int value = 0; const std::string_view name : EnumNames(E{})) add(name, value++);
            } else {
                boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
                    [&](auto member) { add(member.name, static_cast<int>(member.value)); });
            }
            return made;
        }();
        return table;
    }
};

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Reader& reader) { value = static_cast<E>(EnumTable::Of<E>().Read(reader)); }
    static void Write(E value, Writer& writer) { writer.Integer(static_cast<int>(value)); }
};

template <class Range>
void WriteArray(const Range& items, Writer& writer) {
    writer.BeginArray();
    for (const auto& item : items) WriteValue(item, writer);
    writer.EndArray();
}

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& items, const Reader& reader) {
        // Sized first: a reference inside an item is filled in later, by its address.
        items.clear();
        items.resize(reader.IsNull() ? 0 : reader.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if constexpr (requires { Codec<T>::ReadItem(items[i], reader, i); }) {
                Codec<T>::ReadItem(items[i], reader, i);
            } else {
                ReadValue(items[i], reader[i]);
            }
        }
    }
    static void Write(const std::vector<T>& items, Writer& writer) { WriteArray(items, writer); }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& items, const Reader& reader) {
        if (reader.size() != N) reader.Fail(fmt::format("expected {} items", N));
        for (std::size_t i = 0; i < N; ++i) ReadValue(items[i], reader[i]);
    }
    static void Write(const std::array<T, N>& items, Writer& writer) { WriteArray(items, writer); }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    static void Read(std::map<std::string, T, Less>& items, const Reader& reader) {
        items.clear();
        reader.ForEachMember([&](const std::string& key, const Reader& value) { ReadValue(items[key], value); });
    }
    static void Write(const std::map<std::string, T, Less>& items, Writer& writer) {
        writer.BeginObject();
        for (const auto& [key, item] : items) {
            writer.Key(key);
            WriteValue(item, writer);
        }
        writer.EndObject();
    }
};

/// Null stands for none.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Reader& reader) {
        value.reset();
        if (!reader.IsNull()) ReadValue(value.emplace(), reader);
    }
    static void Write(const std::optional<T>& value, Writer& writer) {
        value ? WriteValue(*value, writer) : writer.Null();
    }
};

/// A record that others may keep pointing at while its list changes. Null stands for none.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Reader& reader) {
        value = reader.IsNull() ? nullptr : std::make_shared<T>();
        if (value) ReadValue(*value, reader);
    }
    static void Write(const std::shared_ptr<T>& value, Writer& writer) {
        value ? WriteValue(*value, writer) : writer.Null();
    }
};

/// An asset by its name; a scene object or component by its path (see `ReferenceFixups`). Null stands for none.
template <class T>
struct Codec<Handle<T>> {
    static void Read(Handle<T>& handle, const Reader& reader) {
        static_assert(sizeof(T) > 0, "Include the header of the type that this handle points at");
        handle = nullptr;
        if (reader.IsNull()) return;
        if constexpr (std::is_base_of_v<Asset, T>) {
            handle = static_cast<T*>(&ReadAssetReference(reader, typeid(T)));
        } else {
            ReadSceneReference(reader, [&handle](Object& candidate) {
                handle = dynamic_cast<T*>(&candidate);
                return handle.get() != nullptr;
            });
        }
    }
    static void Write(const Handle<T>& handle, Writer& writer) {
        static_assert(std::is_base_of_v<Asset, T>, "Only references to assets can be written");
        handle ? writer.String(handle->name()) : writer.Null();
    }
};

/// A record as compact JSON, with its keys in the order of its fields.
template <class T>
std::string ToJson(const T& record) {
    Writer writer;
    WriteValue(record, writer);
    return writer.text();
}

/// Reads a saved record: unknown keys are skipped and missing ones keep their defaults. Throws `DataError`, which
/// names `origin`.
template <class T>
T FromJson(std::string_view text, std::string_view origin = "record") {
    ReadContext context{.file = std::string(origin), .skipUnknownFields = true};
    return Reader(*ParseJson(text, origin), context).As<T>();
}

}
