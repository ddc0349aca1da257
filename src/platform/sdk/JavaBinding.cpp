/*
 * Keeps the functions that drop what belongs to one launch, and runs them in the Reset phase.
 */
#include "platform/sdk/JavaBinding.h"

#include <vector>

#include "engine/scene/World.h"

namespace lumenar::detail {
namespace {

// A local static is built at first use, so a registration during static initialization finds it
// ready.
std::vector<void (*)()>& Forgetting() {
    static std::vector<void (*)()> services;
    return services;
}

const engine::FrameSystem kForget(engine::Phase::Reset, [] {
    for (void (*forget)() : Forgetting()) forget();
});

}  // namespace

void ForgetWithTheLaunch(void (*forget)()) { Forgetting().push_back(forget); }

}  // namespace lumenar::detail
