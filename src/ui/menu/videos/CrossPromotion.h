#pragma once
#include <optional>

#include "platform/sdk/qvl/QVLSDK.h"
#include "ui/framework/panels/IptvPanel.h"
#include "ui/menu/videos/TextureTool.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

/// The hero selection, the page before a battle.
enum class NXAdPos { 选人界面 = 1, 战斗准备界面 = 2 };

/// Advertises another game. Its button is its first child, which stays hidden until there is something to show.
class NXAdButton : public Component, public IDownTexture {
public:
    /// The values of `adType`: the entry's own icon and title, or a way to the detail panel.
    static constexpr int kIconButton = 0, kDetailButton = 1;

    static void Describe(Type<NXAdButton>& type);

    NXAdPos adPos = NXAdPos::选人界面;
    int adType = kIconButton;
    Ref<Node> btnObj;
    Ref<engine::Picture> img;
    std::optional<GameShowData> data;
    Ref<engine::Label> txt;
    std::string icon;  ///< with `title`, the entry that the editor shows
    std::string title = "测试的应用";

    void OnClick();
    void StartDownImg();
    bool IsActive() const override { return IsActiveAndEnabled(); }
    void TextureComplete(const std::string& url, std::shared_ptr<engine::Texture> texture) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void GetDataCallback(const std::vector<GameShowData>& entries);
};

/// The large picture of an advertised game. Closing destroys it.
class NXAdDetilUI : public IptvPanel, public IDownTexture {
public:
    static void Describe(Type<NXAdDetilUI>& type);

    static inline Ref<NXAdDetilUI> instance;

    Ref<engine::Picture> imgBG;
    Ref<engine::Label> textDescribe;
    std::optional<GameShowData> m_GameShowData;
    NXAdPos adPos = NXAdPos::选人界面;

    static void Show(NXAdPos adPos, std::optional<GameShowData> data);

    void Refresh() { StartDownImg(); }
    void StartDownImg();
    void OnClose();
    void OnClickAdButton();
    bool IsActive() const override { return IsActiveAndEnabled(); }
    void TextureComplete(const std::string& url, std::shared_ptr<engine::Texture> texture) override;

private:
    void OnCreated() override { instance = this; }
};

}  // namespace lumenar
