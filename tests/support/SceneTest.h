#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A test with an empty world, frames of 1/60 s and tests/content mounted. It fails on any fault that is not taken.
class SceneTest : public testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;

    SceneTest();
    ~SceneTest() override;

    /// Brings one `<Node>` element to life, under its own name.
    static Ref<Node> Spawn(std::string_view xml);
    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);
    /// False if the condition did not hold within the time.
    static bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// The faults so far, which then no longer fail the test.
    static std::vector<std::string> TakeFaults();
    /// Whether a log line of this test contains `part`.
    bool Logged(std::string_view part) const;

private:
    std::vector<std::string> lines;
    int logListener;
};

void PrintTo(const Vec2& value, std::ostream* out);
void PrintTo(const Vec3& value, std::ostream* out);

/// EXPECT_TRUE(Near(node->Position(), {0, 1, 0}))
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace engine
