#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Vocabulary.h"

namespace lumenar {

class UIAlertItem;

/// Opens and closes every panel by name (PanelNames), keeps each one pooled after its first use, and hosts the
/// floating tips. It lives as long as the game.
///
/// The top panel is the last of the shown list, whatever the drawing order. Panels get the messages "GainFocus",
/// "LooseFocus" and, from the back key, "OnClose"; list the ones a panel answers in its Describe.
class UIManager : public Component {
public:
    using OnPanelEvent = std::function<void(const std::string& panelName, bool isShow, const std::vector<Ref<Node>>& shown)>;

    static constexpr std::string_view UIPrefabPath = "UI/";
    /// Shown while the save cannot be written, again every `kSaveWarningSeconds`.
    static constexpr std::string_view kSaveFailedTip = "存储空间已满，进度暂未保存";
    static constexpr float kSaveWarningSeconds = 30;

    static void Describe(Type<UIManager>& type);

    static inline Ref<UIManager> instance;

    Ref<Node> UIRoot;
    Ref<Node> AlertTipPanel;
    Ref<Template> AlertTip;
    Vec3 defaultFromPos{0, 100, 0};
    Vec3 defaultTopPos{0, 250, 0};
    Vec3 defaultEndPos{0, 400, 0};
    float defaultTime = 3;
    bool isAutoScale = false;
    bool loadImagesOnLoad = false;

    /// The panel lies at z = -priority; a pop-up passes GetTopPanelZ() plus a step.
    void ShowPanel(const std::string& panelName, int priority) { ShowPanel(panelName, true, priority); }
    void ShowPanel(const std::string& panelName, bool isEnable, int priority);
    /// Pools the panel without showing it.
    void PrefarePanel(const std::string& panelName) { ShowPanel(panelName, false, -1); }
    void HidePanel(const std::string& panelName, bool isDestroy = false);
    /// Sets the panel's x and takes it off the shown list.
    void MovePanel(const std::string& panelName, float x);

    Ref<Node> GetPanel(const std::string& panelName) const;
    /// 0 is the top; none beyond the list.
    Ref<Node> GetTopPanel(int topIndex = 0) const;
    int GetTopPanelZ() const;
    const std::vector<Ref<Node>>& ShownPanels() const { return showUIList; }
    Ref<Node> GetContainerPanel(Ref<Node> obj) const;
    static std::string GetPanelPrefabName(Ref<Node> panel);
    /// The name that hides the panel. In the TV edition it has a folder, which the node's name lacks.
    std::string GetPanelKey(Ref<Node> panel) const;
    void CallPanelFunction(const std::string& panelName, std::string_view function, const engine::Value& param = {});
    Vec3 GetScale() const { return scale; }

    void AddStack(Ref<Node> obj);
    void RemoveStack(Ref<Node> obj) { std::erase(showUIList, obj); }

    /// The listener hears every show and hide for as long as `owner` lives.
    void AddPanelEvent(Ref<Component> owner, OnPanelEvent listener) { PanelEvent[owner] = std::move(listener); }
    void RemovePanelEvent(Ref<Component> owner) { PanelEvent.erase(owner); }

    /// Tips asked for in a row start one after the other.
    void showAlertTip(const std::string& tip);
    /// A `delayTime` of 0 or less queues the tip behind those in flight.
    void ShowAlertTip(const std::string& tip, float delayTime, float time, Vec3 fromPos, Vec3 toPos, Vec3 endPos);
    /// A new copy of the tip template in the tip layer; none without a template.
    Ref<Node> CreateTip();

    /// A registry with room for one service: made at the first GetInterface and then kept for good.
    template <class Implementation, class Interface = Implementation>
    static void RegisterInterface() {
        implType = []() -> std::any { return std::shared_ptr<Interface>(std::make_shared<Implementation>()); };
    }
    /// Null without a registration; throws when the service is of another type.
    template <class Interface>
    static std::shared_ptr<Interface> GetInterface() {
        return MakeInterface() ? std::any_cast<std::shared_ptr<Interface>>(uiInterface) : nullptr;
    }

private:
    static bool MakeInterface();

    void OnCreated() override;
    void Step() override;
    void FitScaleToScreen();
    Ref<Node> CreatePanel(const std::string& panelName, bool isEnable, int priority);
    void RaisePanelEvent(const std::string& panelName, bool isShow);

    static inline std::any uiInterface;
    static inline std::any (*implType)() = nullptr;

    std::map<std::string, Ref<Node>> PanelsPool;
    std::vector<Ref<Node>> showUIList;
    std::map<Ref<Component>, OnPanelEvent> PanelEvent;
    std::vector<Ref<UIAlertItem>> showing;
    Vec3 scale = Vec3::One();
    float nextSaveWarning = 0;  ///< in real seconds
};

}  // namespace lumenar
