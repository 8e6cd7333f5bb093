#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Bytes that keep whatever holds them alive for as long as anyone has them: a copy of their own, or a part of a
/// larger block, such as a file in an archive.
using SharedBytes = std::shared_ptr<const std::string_view>;

SharedBytes ShareBytes(std::string bytes);
/// `part` lies in `whole`.
SharedBytes ShareBytes(std::shared_ptr<const std::string> whole, std::string_view part);

}
