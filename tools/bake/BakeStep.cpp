/*
 * Collects the steps that register themselves while the program starts and hands them out sorted
 * by name.
 */
#include "bake/BakeStep.h"

#include <algorithm>

namespace Bake {
namespace {

std::vector<const Step*>& Registered() {
    // Created on first use, so it exists whichever source file registers first.
    static std::vector<const Step*> steps;
    return steps;
}

}

Step::Step(std::string_view name, Stage stage, Function run) : name(name), stage(stage), run(run) {
    Registered().push_back(this);
}

std::vector<const Step*> Step::All() {
    std::vector<const Step*> steps = Registered();
    std::ranges::sort(steps, {}, &Step::name);
    return steps;
}

}
