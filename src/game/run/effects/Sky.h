#pragma once
#include "core/Vocabulary.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace lumenar {

class GroundManager;

/// A sky that is a node: it stays around the hero.
class SkyboxCtrl : public Component {
public:
    static void Describe(Type<SkyboxCtrl>& type);
    static Ref<SkyboxCtrl> Instance() { return instance; }

    std::shared_ptr<engine::Material> mat;
    std::vector<Color32> matColors;

    /// Tints the sky with a colour of the list, counted from 1.
    void SetSkyBoxMaterial(int matID);

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void LateStep() override;

    static inline Ref<SkyboxCtrl> instance;
};

/// Gives a sky material the texture of the road's theme.
class SkyBoxSet : public Component {
public:
    static void Describe(Type<SkyBoxSet>& type);

    std::shared_ptr<engine::Material> mat;
    std::vector<std::shared_ptr<engine::Texture>> skyBoxs{4};
    Ref<GroundManager> groundsManager;

private:
    void DrawImmediate() override;
};

/// Puts in force the sky, fog and light of the theme of the piece that the hero is on. One run passes through several
/// themes, and the game scene's atmospheres need this to change with them.
class ThemeAtmospheres : public Component {
public:
    static void Describe(Type<ThemeAtmospheres>& type);

    std::vector<Ref<engine::Atmosphere>> themes;  ///< from theme 1; disabled, so that none applies itself

private:
    void LateStep() override;

    int shownTheme = 0;
};

}  // namespace lumenar
