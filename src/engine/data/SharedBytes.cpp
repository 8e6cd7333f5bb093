/*
 * Makes shared views of bytes whose hidden owner, a Part, holds both the view and the string it
 * points into.
 */
#include "engine/data/SharedBytes.h"

namespace Engine {
namespace {

struct Part {
    std::shared_ptr<const std::string> whole;
    std::string_view bytes;
};

}

SharedBytes ShareBytes(std::string bytes) {
    auto whole = std::make_shared<const std::string>(std::move(bytes));
    // Viewed only after the move, since a short string keeps its characters inside itself.
    const std::string_view all = *whole;
    return ShareBytes(std::move(whole), all);
}

SharedBytes ShareBytes(std::shared_ptr<const std::string> whole, std::string_view part) {
    const auto held = std::make_shared<const Part>(Part{std::move(whole), part});
    // Points at the view but shares ownership of the whole Part.
    return {held, &held->bytes};
}

}
