#pragma once
#include <map>

#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

enum class UPanelType { 普通界面, 弹窗界面 };

struct UPanelInfo {
    Ref<Template> trans;
    UPanelType type = UPanelType::普通界面;
    bool canReturn = true;
    bool destoryOnLoad = false;
    CallBack_Void retFunc;  ///< takes the place of the back action
};

/// On a root of panels: the highest sorting order that those below it use.
class URootsLayer : public Component {
public:
    static void Describe(Type<URootsLayer>& type);

    int rootsLayer = 0;
};

/// The base of a component that is the scene's one T.
template <class T>
class USingletonMono : public Component {
public:
    static Ref<T> Instance() { return SceneSingleton<T>(); }
};

/// The base of a plain class T that needs a node.
template <class T>
class Singleton {
public:
    static Ref<Node> Trans() {
        static Ref<Node> mTrans;
        if (!mTrans) mTrans = Node::Create(engine::TypeOf<T>().name);
        return mTrans;
    }
};

/// The tool library's own panel frame, beside UIManager: panels from "UIPrefabs/" below the scene's "_NormalRoot" and
/// "_PopupRoot", and a stack that the back key walks down.
class UPanelManager : public USingletonMono<UPanelManager> {
public:
    static constexpr std::string_view PREFAB_PATH = "UIPrefabs/";

    static void Describe(Type<UPanelManager>& type);

    bool UseDefaultBackKey = true;
    bool useOnCloseEvent = false;  ///< the back action only sends "OnClose" to the top panel
    bool AutoCanvasOrder = true;
    std::function<void(const std::string&)> ShowTipEvent;

    void Init();
    /// Without `isOpen` the panel is only made.
    void OpenPanel(std::string name, std::string_view fromName, bool isOpen);
    void HidePanel(std::string name, bool destroy);
    void PanelReturn();
    /// Closes the panels above the named one, but never the bottom one.
    void CleanUIPanel(std::string_view panelName);

    // These destroy the panels that are marked `destoryOnLoad`.
    /// Also hides the others.
    void DestroyAllPanel();
    /// Also forgets their templates.
    void DestroyAndRecycleAllPanel();
    void DoRealDestroyAllPanel();

    std::optional<std::string> GetCurrentOpenPanel(UPanelType type);
    void SetPanelSpecialFunction(std::string_view panelName, CallBack_Void function);
    int GetPanelRootsLayer(UPanelType type);
    void SetPanelRootsLayer(UPanelType type, int layer);
    bool IsPanelShown(std::string_view name) const;
    bool HasPanelShown() const { return !mShownPanelStack.empty(); }
    std::string TopPanelName() const { return HasPanelShown() ? mShownPanelStack.back() : ""; }
    Ref<Node> GetTopShownPanel() const { return GetShownPanel(TopPanelName()); }
    Ref<Node> GetShownPanel(std::string_view name) const;
    std::vector<Ref<Node>> GetAllShownsPanel() const;
    /// Null for a panel that was not loaded or has no panel component.
    UPanelInfo* GetPanelInfo(std::string_view name);

    void ShowTips(const std::string& tip) const;
    void ShowAlertTip(const std::string& /*tips*/) const {}

private:
    void OnCreated() override { Init(); }
    void Step() override;

    void LoadPanel(const std::string& name);
    Ref<URootsLayer> AdoptRoot(std::string_view rootName, int firstLayer);
    Ref<URootsLayer> RootOf(UPanelType type);
    void MoveToTop(const std::string& name);
    /// Destroys and forgets them, and gives their names.
    std::vector<std::string> DestroyMarkedPanels();

    /// Empty for a template without a panel, so that it is reported once and never opens.
    std::map<std::string, std::optional<UPanelInfo>, std::less<>> panelInfoMap;
    std::map<std::string, Ref<Node>, std::less<>> panelTransformMap;
    std::vector<std::string> mShownPanelStack;  ///< the top last
    Ref<URootsLayer> normalLayer;
    Ref<URootsLayer> popupLayer;
    bool isAlreadyInit = false;
};

}  // namespace lumenar
