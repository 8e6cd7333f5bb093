#include "framework/Singleton.h"

#include "engine/data/TypeInfo.h"

namespace Kavu {

std::string_view ServiceName(std::type_index type) {
    const Engine::TypeInfo* info = Engine::Types::Find(type);
    return info ? info->name : "Service";
}

std::string ShortServiceName(std::type_index type) {
    return std::string(Engine::Types::ShortName(ServiceName(type)));
}

}
