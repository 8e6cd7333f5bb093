#include "drive/Report.h"

#include <nlohmann/json.hpp>

#include "drive/Driver.h"

namespace Drive {

using Engine::Json;

Json Report(const Driver& driver) {
    return {{"frame", driver.frame()}, {"errors", driver.errorCount()}};
}

}
