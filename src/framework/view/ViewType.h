#pragma once

#include <any>
#include <string_view>
#include <typeindex>

namespace Engine {
struct TypeInfo;
}

namespace Kavu::View {

enum class ViewDisplayMode { Location, Overlay };
enum class ViewState { Creating, Showing, Hiding, Active, Destroyed };

/// What a view is shown with: a value of any type, or `{}` for none. Read it with `std::any_cast<T>(&data)`.
using ViewData = std::any;

/// Names a registered view class, or none.
class ViewType {
public:
    ViewType() = default;
    /// None for a class that is not a registered view.
    explicit ViewType(std::type_index type);

    template <class T>
    static ViewType Of() {
        return ViewType(typeid(T));
    }
    /// By its registered name, with or without the namespace; none when that is no view.
    static ViewType Named(std::string_view name);

    /// Whether it is that view class or derives from it.
    bool Is(ViewType base) const;
    template <class T>
    bool Is() const {
        return Is(Of<T>());
    }

    /// Without the namespace.
    std::string_view name() const;
    std::string_view fullName() const;

    explicit operator bool() const { return _info != nullptr; }
    bool operator==(const ViewType&) const = default;

private:
    const Engine::TypeInfo* _info = nullptr;
};

}
