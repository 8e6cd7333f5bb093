/*
 * Adds a version string, fixed at compile time, as a loose file.
 */
#include "bake/Baker.h"

namespace Bake {
namespace {

void BakeVersion(Baker& baker) {
    baker.AddDataFile("version.txt", PELMO_VERSION);
}

const Step kStep("version", Stage::Convert, BakeVersion);

}
}
