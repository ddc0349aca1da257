/*
 * Tracks which logged pages are open, so that the topmost one can be asked for. A ULogPage puts
 * its id on the stack of ULogPageManager when enabled and takes it off when disabled, while
 * LogPageManager is a separate component that lives across scenes.
 */
#include "platform/sdk/logs/LogPageManager.h"

#include <algorithm>

namespace lumenar {

const Register<LogPage, LogPageManager, ULogPage> kRegistered;

void LogPage::Describe(Type<LogPage>& type) {
    type.Field("pageId", &LogPage::pageId)
        .Field("CN_Name", &LogPage::CN_Name);
}

Ref<LogPageManager> LogPageManager::Instance() {
    if (!instance) instance = FindInScene<LogPageManager>();
    // A component lives on a node, so one made on demand gets a node of its own.
    return instance ? instance : Node::Create("LogPageManager")->Add<LogPageManager>();
}

void LogPageManager::OnCreated() {
    instance = this;
    node->KeepAcrossScenes();
}

void ULogPage::Describe(Type<ULogPage>& type) {
    type.Field("pageId", &ULogPage::pageId)
        .Field("CN_Name", &ULogPage::CN_Name);
}

void ULogPage::OnEnabled() {
    // Ids start at 1 because 0 stands for no open page. OnDisabled makes the same test, so a
    // refused id is never removed either.
    if (pageId < 1) return engine::Log::Error(node->Name() + " 的界面ID设置为非正数，请检查预制体脚本设置");
    ULogPageManager::Instance().Add(pageId);
}

void ULogPage::OnDisabled() {
    if (pageId >= 1) ULogPageManager::Instance().Remove(pageId);
}

ULogPageManager& ULogPageManager::Instance() {
    static ULogPageManager instance;
    return instance;
}

void ULogPageManager::Add(int pageId) {
    const std::scoped_lock lock(pagesLock);
    pages.push_back(pageId);
    curTopPage = pageId;
}

// Pages may close in any order: from 3, 5, 7, closing 5 leaves 7 on top, and closing 7 then brings
// back 3.
void ULogPageManager::Remove(int pageId) {
    const std::scoped_lock lock(pagesLock);
    if (const auto found = std::ranges::find(pages, pageId); found != pages.end()) pages.erase(found);
    curTopPage = pages.empty() ? 0 : pages.back();
}

}  // namespace lumenar
