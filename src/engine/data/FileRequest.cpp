/*
 * The task owns copies of its arguments; a bad name fails only in Take.
 */
#include "engine/data/FileRequest.h"

#include "engine/data/Files.h"

namespace Engine {

FileRequest<std::string> RequestText(const std::filesystem::path& folder, const std::string& name) {
    return FileRequest<std::string>([folder, name] { return ReadFile(PathInside(folder, name)); });
}

}
