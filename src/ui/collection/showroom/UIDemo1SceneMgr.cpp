#include "ui/collection/showroom/UIDemo1SceneMgr.h"

#include "ui/bridge/DataController.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/showroom/PreviewBox.h"
#include "ui/framework/effects/UI_TransformExtension.h"

namespace lumenar {
namespace {

const Register<UIDemo1SceneMgr> kRegistered;

}  // namespace

void UIDemo1SceneMgr::Describe(Type<UIDemo1SceneMgr>& type) {
    type.Field("ClearPos", &UIDemo1SceneMgr::ClearPos)
        .Field("objNormalBG", &UIDemo1SceneMgr::objNormalBG)
        .Field("objIptvBG", &UIDemo1SceneMgr::objIptvBG);
}

void UIDemo1SceneMgr::OnCreated() {
    // Not every way back from a run resets the carried one.
    if (instance) {
        instance->node->SetActive(false);
        instance->Reset();
    }
    instance = this;
}

void UIDemo1SceneMgr::OnStarted() {
    node->KeepAcrossScenes();
    objIptvBG->SetActive(DataController::IsIPTV());
    objNormalBG->SetActive(!DataController::IsIPTV());
}

void UIDemo1SceneMgr::SetVisible(bool isShow) {
    const Ref<DemoSceneManager> showroom = DemoSceneManager::instance;
    // The showroom's own clearing also stops a hero on his way into the emptied slot.
    if (showroom) showroom->ClearPos();
    for (const Ref<Node>& slot : ClearPos) UI_TransformExtension::DeleteAllChild(slot);
    node->SetActive(isShow);
    if (showroom) showroom->PrevBox->Reset();
}

}  // namespace lumenar
