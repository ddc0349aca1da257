/*
 * Checks that shaders built from one source share compiled programs but keep their own property
 * fallbacks, and how repeated property lines are merged.
 */
#include "engine/render/Shader.h"
#include "engine/resources/Assets.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using ShaderTest = SceneTest;

TEST_F(ShaderTest, ShadersOfOneSourceShareTheirCompiledPrograms) {
    const std::shared_ptr<Shader> lit = Shader::Find("Lit"), water = Shader::Find("Water");
    ASSERT_TRUE(lit && water);
    // Addresses are compared, so this asks for the very same program, not an equal one.
    EXPECT_EQ(&lit->Program(true), &water->Program(true));
    EXPECT_EQ(&lit->Program(false), &water->Program(false));
    EXPECT_NE(&lit->Program(true), &lit->Program(false));
    EXPECT_NE(&lit->Program(true), &Shader::Find("Unlit")->Program(true));
    // Each keeps its own fallbacks, which the painter sends with every draw.
    EXPECT_EQ(lit->FindProperty("_Glint")->fallback, Vec4(0, 0, 0, 0));
    EXPECT_EQ(water->FindProperty("_Glint")->fallback, Vec4(0.8f, 1, 1, 0.22f));
}

TEST_F(ShaderTest, APropertyDeclaredAgainTakesOnlyANewFallback) {
    const Shader shader("Test", "#property _Glow 1\nuniform float x;\n#property _Glow 2 // brighter\n");
    ASSERT_EQ(shader.Properties().size(), 1u);
    EXPECT_EQ(shader.Properties()[0].fallback.x, 2);
    // A repeated property may change its value but not its number of components: one value
    // followed by four is refused.
    EXPECT_THROW(Shader("Test", "#property _Glow 1\n#property _Glow 1 2 3 4\n"), ContentError);
}

}  // namespace
}  // namespace engine
