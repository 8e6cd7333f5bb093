#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

template <class Signature>
class FunctionRef;

/// A callable that is lent for the length of one call, not kept. Unlike `std::function` it never allocates, whatever
/// the callable holds, so it suits work that runs while a level streams. The callable must outlive the call.
template <class Result, class... Arguments>
class FunctionRef<Result(Arguments...)> {
public:
    template <class Callable>
        requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
                 std::is_invocable_r_v<Result, Callable&, Arguments...>)
    FunctionRef(Callable&& callable)  // Implicit, so that a lambda can be passed where one is asked for.
        : _callable(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          _call([](void* lent, Arguments... arguments) -> Result {
              return std::invoke(*static_cast<std::remove_reference_t<Callable>*>(lent),
                                 std::forward<Arguments>(arguments)...);
          }) {}

    Result operator()(Arguments... arguments) const { return _call(_callable, std::forward<Arguments>(arguments)...); }

private:
    void* _callable;
    Result (*_call)(void*, Arguments...);
};

}
