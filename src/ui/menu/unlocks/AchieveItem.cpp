/*
 * Turns a price's unlock condition into label text, and settles the condition when it is met.
 * ShowAchieveData looks the row up by price id and writes the progress, while IsCanBuy compares
 * such a row with the saved counters and spends them. The counters live in AchievementManager and
 * are read at the moment of the call, so a label keeps its old numbers until a show method runs
 * again.
 */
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

void ShowCounter(Ref<engine::Label> label, int done, int needed) {
    if (!label) return;
    // The parent goes with the label, so a kind that is not asked for leaves no caption behind.
    // With 3 done, a need of 20 shows "3/20" and a need of 0 hides the pair.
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
    // The row is copied, so a condition already handed out does not change when the table is
    // loaded again.
    return row ? *row : AchieveBuy{.id = priceId};
}

bool AchieveItem::IsCanBuy(const AchieveBuy& condition) {
    // All three kinds are compared before any is spent, so a refusal costs the player nothing. A
    // condition of 20/10/10 against counters of 25/10/12 passes and leaves 5/0/2. A condition of
    // zeros passes and spends nothing.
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
    // Filled for either `showType`, and with the videos alone.
    ShowVideoCount(progressText, condition.videoCount);
}

void AchieveItem::ShowBuyCondition(int killCount, int rollCount, int videoCount, int type) {
    if (killCount == 0 && rollCount == 0 && videoCount == 0) node->SetActive(false);
    if (type == 0) {
        ShowCounter(killText, Counters::GetKillCount(), killCount);
        ShowCounter(videoText, Counters::GetVideoCount(), videoCount);
        ShowCounter(rollText, Counters::GetRollCount(), rollCount);
        return;
    }
    if (!conditionText) return;
    // One line, and each kind asked for replaces the one before: the last kind is the one shown.
    const std::tuple<int, int, const char*> kinds[] = {{Counters::GetKillCount(), killCount, "次击杀\n"},
                                                       {Counters::GetRollCount(), rollCount, "次下滑障碍物\n"},
                                                       {Counters::GetVideoCount(), videoCount, "次观看视频\n"}};
    for (const auto& [done, needed, ending] : kinds) {
        if (needed != 0) conditionText->text = "解锁条件：完成" + Progress(done, needed) + ending;
    }
}

void AchieveItem::ShowVideoCount(Ref<engine::Label> text, int videoCount) {
    if (text) text->text = Progress(Counters::GetVideoCount(), videoCount);
}

std::string AchieveItem::ShowConditionContent(const AchieveBuy&) {
    // The flag is set by the same test that reads it, so repeated clicks during the 0.8 seconds of
    // a pulse start no second one. Without a label it stays untouched. The tip is returned in
    // every case.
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
    if (killCount == 0 && rollCount == 0 && videoCount == 0) return conditionText->text.clear();
    const std::string kills = Progress(Counters::GetKillCount(), killCount);
    const std::string rolls = Progress(Counters::GetRollCount(), rollCount);
    std::string rest;
    if (killCount != 0 && rollCount != 0 && videoCount != 0) {
        rest = kills + "次击杀," + rolls + "次下滑障碍物" + Progress(Counters::GetVideoCount(), videoCount) + "次观看视频）";
    } else if (killCount != 0 && rollCount == 0) {
        // With 5 kills done, a condition of 20/0/0 reads "(购买条件:需完成5/20次击杀。)".
        rest = kills + "次击杀。)";
    } else if (rollCount != 0 && killCount == 0) {
        rest = rolls + "次下滑障碍物。)";
    }
    conditionText->text = "(购买条件:需完成" + rest;
}

}  // namespace lumenar
