/*
 * Checks what the player gains from watching videos, meeting unlock conditions, taking offers and
 * loading promotion pictures. A video starts through QVLSDKAssist, shows up in the scene as a
 * local card and ends in a callback, after which rewards, counters and sound are compared. Offers
 * come from a small level interface that returns whatever message the test put in it. Pictures
 * come from a loopback server whose request count tells a fresh download from a remembered one.
 * Counters, switches and money live in shared managers, so many checks compare with an amount read
 * earlier.
 */
#include "core/items/ItemManager.h"
#include "core/text/LanguageManager.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/DateTime.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFolder.h"
#include "engine/ui/Label.h"
#include "platform/local/LocalCard.h"
#include "support/LoopbackServer.h"
#include "support/RunTest.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/spending/PayTools.h"
#include "systems/vip/VipManager.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/hosts/AdditionManager.h"
#include "ui/menu/offers/CommonPushPanel.h"
#include "ui/menu/unlocks/AchieveItem.h"
#include "ui/menu/unlocks/AchieveSwitchManager.h"
#include "ui/menu/videos/CrossPromotion.h"
#include "ui/menu/videos/FreeVideoWidgets.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/UIManager.h"
#include "engine/app/Platform.h"
#include "ui/menu/videos/QVLSDKAssist.h"
#include "ui/menu/videos/TextureTool.h"
#include "ui/run/LevelModelInterface.h"

namespace lumenar {
namespace {

// Asks the manager afresh on each call, so two calls around an action show what it gave or took.
int Owned(int itemId) { return ItemManager::instance->GetItem(itemId).Count(); }

class VideosTest : public RunTest {
protected:
    // Lets the scene settle for two seconds before a test body starts a video.
    VideosTest() { RunSeconds(2); }

    // The music source stands for the game's sound here: 0 while a video plays or the game is
    // muted, 1 otherwise.
    static float Volume() { return MusicManager::instance->Get<engine::SoundSource>()->volume; }
    /// Ten diamonds for a video; returns when its card is up.
    Ref<local::LocalCard> StartVideo() {
        // The position decides how the video is treated: the tests expect -14 to count as a video
        // and to explain a failure, while position 1 is a plain advert that does neither.
        QVLSDKAssist::AndroidPlayVideo(-14, ItemID::Diamond, 10, [this](bool played) { answers.push_back(played); });
        // Not fatal, because an ASSERT needs a function that returns nothing. If no card comes up,
        // the returned reference is empty.
        EXPECT_TRUE(RunUntil([] { return bool(FindInScene<local::LocalCard>()); }, 2));
        return FindInScene<local::LocalCard>();
    }

    static bool TipLabelled(std::string_view text) {
        for (const Ref<engine::Label>& label : UIManager::instance->AlertTipPanel->GetAllInChildren<engine::Label>())
            if (label->text == text) return true;
        return false;
    }
    // Old tips would satisfy the next search for the same text, so tests that look for tips in
    // several rounds clear them in between.
    static void ClearTips() { UI_TransformExtension::DeleteAllChild(UIManager::instance->AlertTipPanel); }

    std::vector<bool> answers;
    // Initialised before the constructor's body, so it holds the amount from before the two
    // settling seconds. The tests using it count on no diamonds coming or going in that time.
    const int diamonds = Owned(ItemID::Diamond);
};

TEST_F(VideosTest, AWatchedVideoPaysOnceAndTheSoundReturns) {
    StartVideo();
    EXPECT_EQ(Volume(), 0);
    // Long enough for the card to run to its end by itself; the whole list is compared next, so a
    // second answer would show as well.
    RunSeconds(6);
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_EQ(Owned(ItemID::Diamond), diamonds + 10);
    EXPECT_EQ(AchievementManager::GetVideoCount(), 1);
    EXPECT_EQ(Volume(), 1);
}

/// A video watched for an unlock pays only its count, and that count is on the disk once the video is over: a game
/// that dies then, before anything else is saved, still has it.
TEST_F(VideosTest, AWatchedVideosCountIsSavedWhenItEnds) {
    // With no item and no amount the counter is the only thing this video can change.
    QVLSDKAssist::AndroidPlayVideo(-14, 0, 0, [this](bool played) { answers.push_back(played); });
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 8));
    // The callback comes before the saving is sure to be done, so one more frame is run before the
    // memory is dropped.
    RunFrames();
    EXPECT_EQ(answers, std::vector{true});
    // Drops the values held in memory, so the count read next can only come from what was written.
    engine::Preferences::Forget();
    EXPECT_EQ(AchievementManager::GetVideoCount(), 1);
}

TEST_F(VideosTest, AClosedVideoPaysNothingAndTwoDropTheConditions) {
    // The first closed video leaves the unlock conditions on, the second turns them off for the
    // whole game through a static switch.
    for (const bool keepsConditions : {true, false}) {
        StartVideo()->Close();
        RunSeconds(5);
        EXPECT_EQ(Volume(), 1);
        EXPECT_EQ(AchieveSwitchManager::isShowAchieveCondition, keepsConditions);
        // Puts ten more seconds of wall-clock time between the first close and the second video.
        engine::WallClock::Advance(engine::TimeSpan::FromSeconds(10));
    }
    EXPECT_EQ(answers, (std::vector{false, false}));
    EXPECT_EQ(Owned(ItemID::Diamond), diamonds);
    EXPECT_EQ(AchievementManager::GetVideoCount(), 0);
}

TEST_F(VideosTest, APlainAdvertWatchedToItsEndIsNotCountedAsAVideo) {
    // The callback still reports true, since the advert was watched to its end; only the counter
    // and the purse stay as they were.
    QVLSDKAssist::AndroidPlayVideo(1, 0, 0, [this](bool played) { answers.push_back(played); });
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 8));
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_EQ(AchievementManager::GetVideoCount(), 0);
    EXPECT_EQ(Owned(ItemID::Diamond), diamonds);
}

TEST_F(VideosTest, AFailedVideoIsExplainedButAFailedAdvertIsNot) {
    const auto play = [this](int position) {
        QVLSDKAssist::AndroidPlayVideo(position, 0, 0, [this](bool played) { answers.push_back(played); });
    };
    for (const auto& [position, isExplained] : {std::pair(-14, true), std::pair(1, false)}) {
        // The second request comes while the first is still running and is refused at once with
        // false. The first goes on and gives its own answer later, which is the second entry
        // awaited below.
        play(position);
        play(position);
        EXPECT_EQ(answers, std::vector{false}) << "one of a kind at a time: " << position;
        // The tip is looked for one frame later, when it has had time to appear.
        RunFrames();
        EXPECT_EQ(TipLabelled("视频未加载完毕或播放失败!"), isExplained) << position;
        ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }, 8)) << position;
        // Both lists are emptied, so that the advert's round cannot find the tip or the answers of
        // the video's round.
        ClearTips();
        answers.clear();
    }
}

TEST_F(VideosTest, AMutedGameStaysSilent) {
    NXUIInterface::instance->SetIsMute(true);
    StartVideo();
    RunSeconds(6);
    EXPECT_EQ(answers, std::vector{true});
    // The end of a video may not simply set the volume back to 1; it has to respect the saved mute
    // setting.
    EXPECT_EQ(Volume(), 0);
}

TEST_F(VideosTest, AFreeVideoButtonPaysItsAmountsAndRunsItsEventEvenWithNothingToPay) {
    int events = 0;
    // The round with 0 shows that the event and the video count do not depend on a payment; only
    // the tip does.
    for (const int amount : {10, 0}) {
        const Ref<PlayFreeVideoButton> button = Spawn("<Node><PlayFreeVideoButton/></Node>")->Get<PlayFreeVideoButton>();
        button->giveDiamondNum = amount;
        button->onEvent.Add(button, [&] { ++events; });
        const int before = Owned(ItemID::Diamond);
        button->OnClickPlayVideo(-14);
        ASSERT_TRUE(RunUntil([] { return bool(FindInScene<local::LocalCard>()); }, 2));
        // Fixed before the wait, because the event itself raises the counter that the wait looks
        // at.
        const int expected = events + 1;
        ASSERT_TRUE(RunUntil([&] { return events == expected; }, 8));
        // Gives the payment and its tip a frame to follow the event.
        RunFrames();
        EXPECT_EQ(Owned(ItemID::Diamond), before + amount);
        EXPECT_EQ(TipLabelled("恭喜获得10个钻石"), amount != 0) << amount;
        ClearTips();
    }
    EXPECT_EQ(events, 2);
    EXPECT_EQ(AchievementManager::GetVideoCount(), 2);
}

TEST_F(VideosTest, TheFreeDiamondsEntryShowsWhereItsVideoCanBeHad) {
    for (const auto& [kind, shown] : {std::pair(engine::PlatformKind::Android, true), std::pair(engine::PlatformKind::Ios, false),
                                     std::pair(engine::PlatformKind::Editor, true)}) {
        // Set before the entry is spawned, because the entry decides on showing its child as it
        // comes into the scene. A new entry is therefore made for each platform.
        engine::Platform::SetKind(kind);
        const Ref<Node> entry = Spawn("<Node><Node name='Free'/><AndroidShowFree ShowObj='Free'/></Node>");
        EXPECT_EQ(entry->Child(0)->IsActive(), shown) << static_cast<int>(kind);
        entry->Destroy();
    }
    // The platform kind applies to the whole process, so it goes back to Android for whatever runs
    // next.
    engine::Platform::SetKind(engine::PlatformKind::Android);
}

using UnlocksTest = RunTest;

TEST_F(UnlocksTest, OnlyAMetConditionSpendsTheCounters) {
    // The video count is not named and so is 0, which asks for nothing.
    const AchieveBuy condition{.killCount = 20, .rollCount = 1};
    AchievementManager::AddKillCount(25);
    // 25 kills are enough for the 20 wanted, but the roll is missing. A refusal must leave the
    // kills whole and not spend the part that was met.
    EXPECT_FALSE(AchieveItem::IsCanBuy(condition));
    EXPECT_EQ(AchievementManager::GetKillCount(), 25);
    AchievementManager::AddRollCount(1);
    // This call is not a mere question: when it says yes it also takes the price from the
    // counters. 25 kills less 20 leaves 5, and the one roll drops to 0, so calling it twice would
    // pay twice.
    EXPECT_TRUE(AchieveItem::IsCanBuy(condition));
    EXPECT_EQ(AchievementManager::GetKillCount(), 5);
    AchievementManager::AddVideoCount(3);
    // Reads the preferences directly to hold on to the key names; under other names the counters
    // of existing saves would be lost.
    EXPECT_EQ(std::tuple(engine::Preferences::GetInt("killNum"), engine::Preferences::GetInt("rollNum"),
                         engine::Preferences::GetInt("videoNum")),
              std::tuple(5, 0, 3))
        << "the counters' stored keys";
    EXPECT_FALSE(AchieveItem::GetAchieveBuyData(101).IsEmpty());
    // An unknown id gives empty data, so callers can test IsEmpty and need no other check for a
    // missing entry.
    EXPECT_TRUE(AchieveItem::GetAchieveBuyData(9999).IsEmpty());
}

TEST_F(UnlocksTest, TheConditionTextsFollowTheirMixOfKinds) {
    // The dot binds the text to the label on the item's own node.
    const auto item = Spawn(R"(<Node><Label/><AchieveItem conditionText="."/></Node>)")->Get<AchieveItem>();
    // The arguments are kills, rolls, videos and one more value. Kills and videos are both asked
    // for here, yet only the videos are named, because each kind writes over the text of the one
    // before.
    item->ShowBuyCondition(1, 0, 3, 1);
    EXPECT_EQ(item->conditionText->text, "解锁条件：完成0/3次观看视频\n") << "the last kind asked for replaces the others";
    item->ShowBuyCondition(1, 2, 0, 1);
    EXPECT_EQ(item->conditionText->text, "解锁条件：完成0/2次下滑障碍物\n");
    // The text is chosen by the mix and not assembled from the kinds asked for: with kills and
    // videos, {1, 0, 3}, only the kills are named, and with nothing asked for the text is empty.
    const std::tuple<int, int, int, const char*> cases[] = {
        {1, 2, 3, "(购买条件:需完成0/1次击杀,0/2次下滑障碍物0/3次观看视频）"},
        {1, 0, 0, "(购买条件:需完成0/1次击杀。)"},
        {1, 0, 3, "(购买条件:需完成0/1次击杀。)"},
        {0, 2, 3, "(购买条件:需完成0/2次下滑障碍物。)"},
        {1, 2, 0, "(购买条件:需完成"},
        {0, 0, 3, "(购买条件:需完成"},
        {0, 0, 0, ""}};
    for (const auto& [kills, rolls, videos, text] : cases) {
        item->CopyToNumText(kills, rolls, videos);
        EXPECT_EQ(item->conditionText->text, text) << kills << rolls << videos;
    }
}

TEST_F(UnlocksTest, AVipBonusCountsOnlyAsANumberWhoseMarkAgreesWithWhatIsAsked) {
    const auto folder = engine::SaveFolder::Path() / "tables";
    // The percent mark has to match the question: "20%" adds 0.2 when asked as a percentage and
    // nothing when asked as a plain number, and "20" does the opposite. A text that is no number
    // adds nothing either way.
    const std::tuple<const char*, float, float> cases[] = {{"20%", 0.2f, 0}, {"20", 0, 0.2f}, {"many%", 0, 0}};
    for (const auto& [bonus, asPercent, asPlain] : cases) {
        SCOPED_TRACE(bonus);
        // The table gives the same bonus to both attributes, so the coin and the score addition
        // can share one expectation.
        ASSERT_TRUE(engine::Files::Write(
            folder / "data" / "VipLevelMessage.xml",
            fmt::format(R"(<Rows><Row level="1" name="v" Act_Attributes_Str="0_{0},1_{0}"/></Rows>)", bonus)));
        engine::Assets::Mount(folder);
        VipManager& vip = *VipManager::instance;
        // Read again after the mount, since the manager still holds the table it loaded before.
        vip.Initialize();
        // The level may carry over from the previous round, so it is raised only when there is
        // none yet.
        if (vip.getVipLevel() == 0) vip.levelUp();
        ASSERT_EQ(vip.getBuffCoinAdd(), bonus);
        for (const auto add : {&AdditionManager::AddVipCoinAddition, &AdditionManager::AddVipScoreAddition}) {
            // Starting from 1 shows that the bonus is added to the value and does not replace it:
            // 1 becomes 1.2.
            float percent = 1, plain = 1;
            add(percent, true);
            add(plain, false);
            EXPECT_NEAR(percent, 1 + asPercent, 1e-6f);
            EXPECT_NEAR(plain, 1 + asPlain, 1e-6f);
        }
    }
}

TEST_F(UnlocksTest, OnlyTheTwoVideoHeroesAreOfferedForAVideoAndOnlyWhileTheirPriceIsOutOfReach) {
    const int priceId = RoleManager::instance().getRoleAttr(105)->unlockPayConfigId;
    const PayPrice price = PayTools::GetPrice(priceId);
    // Spends everything owned of this currency, so that the price is out of reach at first.
    ItemManager::instance->UseItem(price.itemId, Owned(price.itemId));
    EXPECT_TRUE(AchieveSwitchManager::GetItemByVIdeo(105, priceId));
    EXPECT_TRUE(AchieveSwitchManager::GetItemByVIdeo(106, priceId));
    // They are asked with the same price, still out of reach, so it is the hero's id alone that
    // refuses them.
    for (const int other : {100, 101, 104, 107}) EXPECT_FALSE(AchieveSwitchManager::GetItemByVIdeo(other, priceId)) << other;
    // The static switch is turned back on right after the check, as the last check must fail for
    // the money and not for the switch.
    AchieveSwitchManager::isShowAchieveCondition = false;
    EXPECT_FALSE(AchieveSwitchManager::GetItemByVIdeo(105, priceId)) << "the conditions are off";
    AchieveSwitchManager::isShowAchieveCondition = true;
    // Adds exactly the price to an empty purse: an amount just equal to the price already counts
    // as payable.
    ItemManager::instance->AddItem(price.itemId, static_cast<int>(price.payNum));
    EXPECT_FALSE(AchieveSwitchManager::GetItemByVIdeo(105, priceId)) << "it can be paid";
}

class OffersTest : public RunTest {
protected:
    struct FixedOffer : LevelModelInterface {
        // Gives the same offer whatever it is asked, so the content of a panel depends only on the
        // values set by the test.
        std::optional<PushMessage> GetPushMessage(int, int) override { return offer; }
        PushMessage offer;
    };

    // Puts one offer into the game and returns a panel showing it. The interface has to be in
    // place before Init, and its offer filled in before the pointer is moved away.
    static Ref<CommonPushPanel> Offer(PushMessageType type, int itemId) {
        auto host = std::make_unique<FixedOffer>();
        host->offer.pushType = type;
        host->offer.itemIdOrDegree = itemId;
        // The controller owns the interface from here on; the next call of Offer replaces it.
        ModelLevelUIController::ModelLevelImpl = std::move(host);
        const auto panel = Spawn(R"(<Node extends="UI/Widgets/PushOffer"/>)")->Get<CommonPushPanel>();
        panel->Init(0);
        return panel;
    }
};

TEST_F(OffersTest, EveryOfferCostsWhatItShowsUntilNothingIsLeft) {
    using enum PushMessageType;
    RunSeconds(1);
    // Enough of both currencies that no press below can fail for lack of money.
    for (const int currency : {ItemID::Diamond, ItemID::Coin}) ItemManager::instance->AddItem(currency, 1000000);
    const std::pair<PushMessageType, int> cases[] = {
        {buyRole, 101},   {upgradeRole, 101},   {buyEquipment, 301}, {upgradeEquipment, 301},
        {buyWeapon, 851}, {upgradeWeapon, 851}, {buyPet, 32},        {upgradePet, 32}};
    for (const auto& [type, itemId] : cases) {
        SCOPED_TRACE(engine::EnumName(type));
        if (type == upgradeWeapon) ItemManager::instance->UpgradeItemTo(itemId, 5);  // where its first evolution opens
        const auto panel = Offer(type, itemId);
        ASSERT_TRUE(panel->buyButton->IsActive());
        // One offer can lead to another on the same button, so it is pressed until the button
        // goes, with three presses as the limit against an offer that never ends.
        for (int press = 0; press < 3 && panel->buyButton->IsActive(); ++press) {
            // Read before each press, because a press can change what the panel offers next and
            // with it the price.
            const PayPrice price = PayTools::GetPrice(panel->pushPricericeId);
            const int before = Owned(price.itemId);
            panel->OnPushBuyClick();
            EXPECT_EQ(before - Owned(price.itemId), price.payNum);
        }
        EXPECT_FALSE(panel->buyButton->IsActive());
        RunSeconds(1);
        // Puts this panel out of the way before the next offer is spawned.
        panel->node->SetActive(false);
    }
}

TEST_F(OffersTest, TheOfferSpendsAtItsPlaceAndFollowsOnlyItsOwnPiece) {
    RunSeconds(1);
    // Also looks at inactive labels, so a tip that has already been hidden is still found.
    const auto tipped = [](std::string_view text) {
        for (const auto& label : UIManager::instance->AlertTipPanel->GetAllInChildren<engine::Label>(engine::Inactive::Include))
            if (label->text == text) return true;
        return false;
    };
    const int offered = ItemID::Pet1 + 4, other = ItemID::Pet1 + 5;
    // Both pets must be missing, or adding them below would not be a first gain.
    ASSERT_EQ(Owned(offered) + Owned(other), 0);
    const auto panel = Offer(PushMessageType::buyPet, offered);
    EXPECT_EQ(panel->mPagePos, PayPos::关前推送界面);
    // The argument of Init selects the place to which the spending is booked: 0 gave the position
    // checked above, 2 gives another.
    panel->Init(2);
    EXPECT_EQ(static_cast<int>(panel->mPagePos), 39);

    // Neither pet is bought through the panel; both are simply added, so the panel has to follow
    // changes made elsewhere and tell its own pet from a stranger.
    ItemManager::instance->AddItem(other, 1);
    RunFrames();
    EXPECT_TRUE(panel->buyButton->IsActive()) << "another pet is not the offer";
    ItemManager::instance->AddItem(offered, 1);
    RunFrames();
    EXPECT_FALSE(panel->buyButton->IsActive());
    EXPECT_TRUE(tipped("恭喜你获得" + ItemManager::instance->GetItem(offered).name));

    // An offer of no family keeps the caption its button has, and a press spends nothing.
    const auto vip = Offer(PushMessageType::vipUpgrade, ItemID::VIP);
    EXPECT_EQ(vip->btnText->text, "购  买");
    const int diamonds = Owned(ItemID::Diamond);
    // The method is called directly and must itself refuse to spend for an offer that belongs to
    // no family.
    vip->OnPushBuyClick();
    EXPECT_EQ(Owned(ItemID::Diamond), diamonds);
}

TEST_F(OffersTest, AHeroAtTheTopAndAnEditionForShowOfferNoButtonAndAPressSpendsNothing) {
    RunSeconds(1);
    for (const int currency : {ItemID::Diamond, ItemID::Coin}) ItemManager::instance->AddItem(currency, 1000000);
    // Both currencies in one sum, so a purchase in either would show.
    const int wealth = Owned(ItemID::Diamond) + Owned(ItemID::Coin);
    ItemManager::instance->AddItem(101, 1);
    ItemManager::instance->UpgradeItemTo(101, RoleManager::GetRoleMaxLevel());
    const auto top = Offer(PushMessageType::upgradeRole, 101);
    EXPECT_FALSE(top->buyButton->IsActive());
    // Pressed although the button is hidden: the refusal and its tip have to come from the method
    // and not only from the missing button.
    top->OnPushBuyClick();
    EXPECT_EQ(Owned(ItemID::Diamond) + Owned(ItemID::Coin), wealth);
    const auto tips = UIManager::instance->AlertTipPanel->GetAllInChildren<engine::Label>(engine::Inactive::Include);
    EXPECT_TRUE(std::ranges::any_of(tips, [](const auto& tip) { return tip->text == LanguageManager::GetString("已满级"); }));
    top->node->SetActive(false);

    DataController& edition = *DataController::instance;
    edition.Is_TestGift = edition.Is_Standard = true;
    // The ids differ from the hero raised to the top above, so here it is the edition that hides
    // the button.
    for (const auto& [type, itemId] : {std::pair{PushMessageType::buyRole, 102}, {PushMessageType::buyPet, 33}}) {
        const auto offer = Offer(type, itemId);
        EXPECT_FALSE(offer->buyButton->IsActive()) << itemId;
        // Without a button the name's background sits at x 0.
        EXPECT_EQ(offer->nameBg->LocalPosition().x, 0) << itemId;
        offer->node->SetActive(false);
    }
    edition.Is_TestGift = false;
}

TEST_F(OffersTest, AnItemOutsideItsFamilyHasNoVoiceAndNoFault) {
    // A diamond is passed off as a hero, so no model can be found for it; the panel has to report
    // that in the log and carry on.
    Offer(PushMessageType::buyRole, ItemID::Diamond);
    RunSeconds(2);
    EXPECT_TRUE(Logged("对应的模型!"));
}

/// Counts the pictures it is handed while it wants them.
class PictureReceiver : public Component, public IDownTexture {
public:
    static void Describe(Type<PictureReceiver>&) {}
    // How the receiver tells the downloader whether it still wants the picture; the tests switch
    // it while a download is running.
    bool IsActive() const override { return wants; }
    void TextureComplete(const std::string&, std::shared_ptr<engine::Texture> texture) override {
        // Keeps only whether a picture came, so the list shows both how often the receiver was
        // answered and with what.
        pictures.push_back(texture != nullptr);
    }
    bool wants = true;
    std::vector<bool> pictures;
};
// Registers the type when the program starts; the texts given to Spawn name it as a tag.
const Register<PictureReceiver> kReceiverRegistered;

TEST_F(VideosTest, OneDownloadServesEveryWaitingReceiverAndALaterOneAtOnceButNotOneThatLostInterest) {
    engine::LoopbackServer server;
    server.Serve("/shared", engine::Image(4, 4).EncodeOpaquePng());
    const std::string url = server.Url("/shared");
    const auto receiver = [] { return Spawn("<Node><PictureReceiver/></Node>")->Get<PictureReceiver>(); };
    const Ref<PictureReceiver> first = receiver(), second = receiver(), uninterested = receiver();
    // All three ask for the same address before any answer can arrive, so they share one download.
    for (const auto& waiting : {first, second, uninterested}) TextureTool::DownTexture(url, waiting);
    // Interest is lost after asking and before the answer, and the answer then has to pass this
    // receiver by.
    uninterested->wants = false;
    ASSERT_TRUE(engine::RunUntilAnswered([&] { return !first->pictures.empty(); }));
    // Checked without a further wait: both waiting receivers are served together.
    EXPECT_EQ(second->pictures, std::vector{true});
    EXPECT_TRUE(uninterested->pictures.empty());

    const Ref<PictureReceiver> late = receiver();
    TextureTool::DownTexture(url, late);
    // No frame runs between the request and this check, so a picture already loaded is handed over
    // inside the call itself.
    EXPECT_EQ(late->pictures, std::vector{true});
    // Wanting it again does not bring the missed picture; the receiver would have to ask anew.
    uninterested->wants = true;
    RunFrames(5);
    EXPECT_TRUE(uninterested->pictures.empty());
    EXPECT_EQ(server.Requests().size(), 1u);

    const Ref<PictureReceiver> nowhere = receiver();
    TextureTool::DownTexture("", nowhere);
    // An empty address is answered at once with no picture, so the caller is not left waiting.
    EXPECT_EQ(nowhere->pictures, std::vector{false});
}

/// A failed download tells every waiting receiver that there is no picture, and is tried again only for a new one.
TEST_F(VideosTest, AFailedDownloadAnswersNoPictureAndIsTriedAgainOnlyWhenAskedAgain) {
    engine::LoopbackServer server;
    server.Serve("/broken", "not a picture");
    const std::string url = server.Url("/broken");
    const auto receiver = [] { return Spawn("<Node><PictureReceiver/></Node>")->Get<PictureReceiver>(); };
    const Ref<PictureReceiver> first = receiver(), second = receiver();
    TextureTool::DownTexture(url, first);
    TextureTool::DownTexture(url, second);
    // Waits on the second receiver and then checks both, since a failure has to reach everyone who
    // waits, not just the first who asked.
    ASSERT_TRUE(engine::RunUntilAnswered([&] { return !second->pictures.empty(); }));
    EXPECT_EQ(first->pictures, std::vector{false});
    EXPECT_EQ(second->pictures, std::vector{false});
    RunFrames(5);
    EXPECT_EQ(server.Requests().size(), 1u) << "nobody waits, so nothing is asked";

    // Unlike a loaded picture, a failure is not remembered: this request goes to the server again,
    // while the first receiver gets no second answer.
    const Ref<PictureReceiver> later = receiver();
    TextureTool::DownTexture(url, later);
    ASSERT_TRUE(engine::RunUntilAnswered([&] { return !later->pictures.empty(); }));
    EXPECT_EQ(later->pictures, std::vector{false});
    EXPECT_EQ(first->pictures.size(), 1u);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(VideosTest, APromotionsPictureIsDownloadedOnceAndThenComesFromTheCache) {
    engine::LoopbackServer server;
    server.Serve("/poster", engine::Image(4, 4).EncodeOpaquePng());
    GameShowData entry;
    entry.img = server.Url("/poster");
    entry.title = "Poster";
    for (int start = 0; start < 2; ++start) {
        NXAdDetilUI::Show(NXAdPos::选人界面, entry);
        EXPECT_TRUE(engine::RunUntilAnswered([] { return NXAdDetilUI::instance->textDescribe->text == "Poster"; }));
        NXAdDetilUI::instance->OnClose();
        // Destroying the tool takes away the pictures it holds in memory, as a new start of the
        // game would. The second round can then show the page without a request only from the
        // saved file.
        TextureTool::Instance()->node->Destroy();
        RunFrames(2);
    }
    EXPECT_EQ(server.Requests().size(), 1u);
    // Pins how an address becomes a file name; with another result, pictures cached earlier would
    // no longer be found.
    EXPECT_EQ(DownTextureVO("abc", "").Path(), "96354");
}

TEST_F(VideosTest, ABadPictureLeavesThePageWithoutItAndADamagedCacheFileIsFetchedAgain) {
    engine::LoopbackServer server;
    server.Serve("/broken", "not a picture");
    server.Serve("/poster", engine::Image(4, 4).EncodeOpaquePng());
    // Works out the place where the poster will be cached, so that a damaged file can be laid
    // there before the poster is first asked for.
    const std::filesystem::path cached = DownTextureVO(server.Url("/poster"), engine::SaveFolder::Path() / "ImageCache").Path();
    TextureTool::Instance();
    ASSERT_TRUE(static_cast<bool>(engine::Files::Write(cached, "damaged")));
    for (const char* picture : {"/broken", "/poster"}) {
        GameShowData entry;
        entry.img = server.Url(picture);
        entry.title = picture;
        NXAdDetilUI::Show(NXAdPos::选人界面, entry);
        // The letter after the slash tells the two pictures apart. The broken one brings the first
        // request; the second comes only if the damaged cache file is rejected and the poster
        // fetched.
        EXPECT_TRUE(engine::RunUntilAnswered([&] { return server.Requests().size() == (picture[1] == 'b' ? 1u : 2u); }));
        // The answer comes some frames after the request is in; a good picture shows the page once it has.
        const auto isShown = [&] { return NXAdDetilUI::instance->textDescribe->text == picture; };
        if (picture[1] == 'p') {
            EXPECT_TRUE(engine::RunUntilAnswered(isShown)) << picture;
        } else {
            // That the page stays away cannot be awaited, so a few frames are given in which it
            // could wrongly appear.
            RunFrames(5);
            EXPECT_FALSE(isShown()) << picture;
        }
        NXAdDetilUI::instance->OnClose();
    }
    // The fetched poster has to have replaced the damaged file. A file that cannot be read becomes
    // an empty text, which does not decode, so that case fails here too.
    EXPECT_TRUE(engine::Image::Decode(engine::Files::Read(cached).value_or("")).has_value());
}

}  // namespace
}  // namespace lumenar
