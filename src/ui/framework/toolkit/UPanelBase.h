#pragma once
#include "ui/framework/toolkit/UPanelManager.h"

namespace engine {
class Canvas;
class Renderer;
}  // namespace engine

namespace lumenar {

/// Gives a part of a panel its sorting order within the panel.
class UResetPanelChilrenLayer : public Component {
public:
    static void Describe(Type<UResetPanelChilrenLayer>& type);

    int thisLayer = 0;
};

/// A panel of UPanelManager. While it is shown, its canvases and renderers are sorted above the panels shown before it.
class UVisualPanel : public Component {
public:
    static void Describe(Type<UVisualPanel>& type);

    std::string panelName;
    UPanelType panelType = UPanelType::普通界面;
    bool canReturn = true;
    bool needPraticleIgnoreTimeScale = false;
    bool destoryOnLoad = false;

    void SetSpecialBackFunction(CallBack_Void function);
    void ShowPanel(const std::string& name);
    template <class TPanel>
    void ShowPanel(bool closeThis, bool destroyThis) {
        if (closeThis) HidePanelSelf(destroyThis);
        ShowPanel(engine::TypeOf<TPanel>().name);
    }
    void HidePanelSelf(bool destroy);

    void UpdateLanguage() { CheckLanguage(); }
    void CheckLanguage();
    void ChangeLanguage();
    void UpdateLayerOnEnable();

protected:
    virtual void OnPanelCreated() {}
    virtual void OnPanelEnabled() {}
    virtual void OnPanelDisabled() {}

private:
    void OnCreated() final;
    void OnEnabled() final;
    void OnDisabled() final;

    void ApplyFixedOrders();
    /// The sorting orders of its canvases and renderers.
    std::vector<int*> Orders();
    void ReturnLayers();

    std::string curLanguageCode;
    std::vector<Ref<engine::Canvas>> canvases;
    std::vector<Ref<engine::Renderer>> rendereres;
    int maxLayer = 0;
    int deltaLayer = 0;
    int lastPanelLayer = 0;
};

/// The base of the panel class T.
template <class T>
class UPanelBase : public UVisualPanel {
public:
    /// None, with a log line, when the scene has no such panel.
    static Ref<T> Instance() {
        const Ref<T> found = FindInScene<T>(Inactive::Include);
        if (!found) engine::Log::Info("缺少实例" + engine::TypeOf<T>().name);
        return found;
    }
};

}  // namespace lumenar
