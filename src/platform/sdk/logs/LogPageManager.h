#pragma once
#include <mutex>

#include "core/Vocabulary.h"

namespace lumenar {

/// Numbers and names a panel for the analytics.
class LogPage : public Component {
public:
    static void Describe(Type<LogPage>& type);

    int pageId = 0;
    std::string CN_Name;
};

/// Holds the id of the topmost logged page, to which a spend is attributed.
class LogPageManager : public Component {
public:
    /// Made on demand.
    static Ref<LogPageManager> Instance();

    int TopPageId() const { return curTopPage; }

    int curTopPage = -1;

private:
    void OnCreated() override;

    static inline Ref<LogPageManager> instance;
};

/// The tool library's page: it stands on the stack of `ULogPageManager` while it is enabled.
class ULogPage : public Component {
public:
    static void Describe(Type<ULogPage>& type);

    int pageId = 0;  ///< from 1
    std::string CN_Name;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// The tool library's stack of open pages.
class ULogPageManager {
public:
    static inline bool isNewSDK = false;

    static ULogPageManager& Instance();

    void Add(int pageId);
    void Remove(int pageId);
    int TopPageId() const { return curTopPage; }

    int curTopPage = -1;  ///< 0 once the last page has closed

private:
    std::mutex pagesLock;
    std::vector<int> pages;  ///< oldest first
};

}  // namespace lumenar
