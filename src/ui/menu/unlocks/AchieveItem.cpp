#include "ui/menu/unlocks/AchieveItem.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace lumenar {
namespace {

using Counters = AchievementManager;
using engine::Tweens;

const Register<AchieveItem> kRegistered;

constexpr float kPulseAlpha = 0.5f, kPulseHalfTime = 0.4f;

std::string Progress(int done, int needed) { return fmt::format("{}/{}", done, needed); }

/// "12/30次击杀" for each thing that is asked for.
std::vector<std::string> Requirements(int kills, int rolls, int videos) {
    std::vector<std::string> texts;
    if (kills != 0) texts.push_back(Progress(Counters::GetKillCount(), kills) + "次击杀");
    if (rolls != 0) texts.push_back(Progress(Counters::GetRollCount(), rolls) + "次下滑障碍物");
    if (videos != 0) texts.push_back(Progress(Counters::GetVideoCount(), videos) + "次观看视频");
    return texts;
}

void ShowCounter(Ref<engine::Label> label, int done, int needed) {
    if (!label) return;
    label->node->Parent()->SetActive(needed >= 1);
    if (needed >= 1) label->text = Progress(done, needed);
}

}  // namespace

void AchieveItem::Describe(Type<AchieveItem>& type) {
    type.Field("killText", &AchieveItem::killText)
        .Field("rollText", &AchieveItem::rollText)
        .Field("videoText", &AchieveItem::videoText)
        .Field("conditionText", &AchieveItem::conditionText)
        .Field("progressText", &AchieveItem::progressText);
}

AchieveBuy AchieveItem::GetAchieveBuyData(int priceId) {
    const auto row = AchievementManager::instance->GetAchieveConfig(priceId);
    return row ? *row : AchieveBuy{.id = priceId};
}

bool AchieveItem::IsCanBuy(const AchieveBuy& condition) {
    if (Counters::GetKillCount() < condition.killCount || Counters::GetRollCount() < condition.rollCount ||
        Counters::GetVideoCount() < condition.videoCount) {
        return false;
    }
    Counters::UpdateKillCount(condition.killCount);
    Counters::UpdateRollCount(condition.rollCount);
    Counters::UpdateVideoCount(condition.videoCount);
    return true;
}

void AchieveItem::ShowAchieveData(int priceId, std::string_view, int showType) {
    const AchieveBuy condition = GetAchieveBuyData(priceId);
    ShowBuyCondition(condition.killCount, condition.rollCount, condition.videoCount, showType);
    ShowVideoCount(progressText, condition.videoCount);
}

void AchieveItem::ShowBuyCondition(int killCount, int rollCount, int videoCount, int type) {
    const std::vector<std::string> requirements = Requirements(killCount, rollCount, videoCount);
    if (requirements.empty()) node->SetActive(false);
    if (type == 0) {
        ShowCounter(killText, Counters::GetKillCount(), killCount);
        ShowCounter(videoText, Counters::GetVideoCount(), videoCount);
        ShowCounter(rollText, Counters::GetRollCount(), rollCount);
    } else if (conditionText && !requirements.empty()) {
        // Every requirement is listed: with each line replacing the last, a condition of kills and videos read as
        // videos alone.
        conditionText->text.clear();
        for (const std::string& requirement : requirements)
            conditionText->text += "解锁条件：完成" + requirement + "\n";
    }
}

void AchieveItem::ShowVideoCount(Ref<engine::Label> text, int videoCount) {
    if (text) text->text = Progress(Counters::GetVideoCount(), videoCount);
}

std::string AchieveItem::ShowConditionContent(const AchieveBuy&) {
    if (conditionText && !std::exchange(isSHowTween, true)) {
        Tweens::Sequence(node)
            .Append(Tweens::Alpha(conditionText->node, kPulseAlpha, kPulseHalfTime))
            .Append(Tweens::Alpha(conditionText->node, 1, kPulseHalfTime))
            .SetOwner(this)
            .OnComplete([this] { isSHowTween = false; });
    }
    return "请先完成解锁条件";
}

void AchieveItem::CopyToNumText(int killCount, int rollCount, int videoCount) {
    if (!conditionText) return;
    std::vector<std::string> requirements = Requirements(killCount, rollCount, videoCount);
    if (requirements.empty()) return conditionText->text.clear();
    // Every requirement is named: some mixes of kinds would otherwise leave the sentence unfinished or short of one.
    if (killCount != 0 && requirements.size() > 1) requirements.front() += ",";
    conditionText->text = "(购买条件:需完成" + engine::Join(requirements, "") + (videoCount != 0 ? "）" : "。)");
}

}  // namespace lumenar
