/*
 * Checks which source a configuration table is read from and how an update from a server replaces
 * the working copies. Tables writes tables of one row and reads back its text, so a single word
 * shows whether the built-in table, a copy or nothing was used. Update adds a local server: its
 * constructor installs old copies and registers reload callbacks, a test then alters the list or
 * the server's answers, and StartGame publishes the list and waits for the manager to finish. The
 * reload callbacks and the request count show what was really done.
 */
#include "core/CoreTest.h"
#include "core/blackboard/GameDataManager.h"
#include "core/config/ConfigUpdateManager.h"
#include "core/config/FileUtil.h"
#include "core/items/PayConfigItem.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/Settings.h"
#include "support/LoopbackServer.h"
#include "systems/spending/PayConfigManager.h"

namespace lumenar {
namespace {

using engine::Files;
using testing::ElementsAre, testing::IsEmpty;

class Tables : public CoreTest {
protected:
    /// Long enough for a length of two bytes in the enciphered form.
    static std::string Table(const std::string& desc) {
        return "<ArrayOfPayConfigItem><PayConfigItem><desc>" + desc +
               "</desc><newColumn>1</newColumn></PayConfigItem></ArrayOfPayConfigItem>";
    }
    static std::string Read(std::string_view name, CallBack_Void_S onUpdate = {}) {
        const auto rows = FileUtil::loadTable<PayConfigItem>(name, onUpdate);
        // An empty text stands for a table without rows, so an expected "" means that nothing
        // could be loaded.
        return rows.empty() ? "" : rows.front().desc;
    }
    // Only names the place of the working copy. Whether a file, a folder or nothing is there is up
    // to the test.
    static std::string Installed(std::string_view name) { return PathConfig::getFilePath(ConfigType::XML, name, true); }
};

TEST_F(Tables, LoadPlainEncipheredReplacedAndDownloaded) {
    BuildIn("data/a.xml", Table("明文"));
    BuildIn("data/b.xml", NXTool::Encipher(Table("密文")));
    EXPECT_EQ(Read("a"), "明文");
    EXPECT_EQ(Read("b"), "密文");

    // The first entry for a wins, so a reads b's table. No table c exists, so if the second entry
    // took over, a would read as empty.
    Spawn(R"(<Node><FileUtil><replaceCfgNames><item oriFileName="a" replacedFileName="b"/>
             <item oriFileName="a" replacedFileName="c"/><item oriFileName="d" replacedFileName="b"/>
             </replaceCfgNames></FileUtil></Node>)");
    EXPECT_EQ(Read("a"), "密文");
    EXPECT_EQ(Read("d"), "") << "a repeated name ends the list";
    // The angle brackets must survive being written as XML and read again. The copy of b then wins
    // over the built-in b, and a follows it.
    ASSERT_TRUE(FileUtil::writeConfigToFile("b", std::vector<PayConfigItem>{{.desc = "<new>"}}));
    EXPECT_EQ(Read("a"), "<new>");
}

TEST_F(Tables, ADamagedCopyIsDroppedForTheBuiltInOne) {
    BuildIn("data/a.xml", Table("built in"));
    const std::string sound = Table("copy");
    // Sixty bytes of the plain table end inside the newColumn tag, after the complete desc. A
    // reader that kept what it had parsed so far would therefore return "copy".
    for (const std::string& bytes : {std::string(), sound.substr(0, 60), NXTool::Encipher(sound).substr(0, 60),
                                     "<!DOCTYPE a>" + sound, std::string("<html><body/></html>")}) {
        Files::Write(Installed("a"), bytes);
        std::vector<PayConfigItem> rows;
        EXPECT_TRUE(FileUtil::loadConfig("a", rows)) << bytes;
        EXPECT_EQ(rows.at(0).desc, "built in");
        EXPECT_FALSE(Files::Exists(Installed("a")));
    }
}

TEST_F(Tables, TheBuiltInTableCanBeAskedForAndAReloadGoesByTheReplacingName) {
    BuildIn("data/b.xml", Table("built in"));
    ASSERT_TRUE(FileUtil::writeConfigToFile("b", std::vector<PayConfigItem>{{.desc = "copy"}}));
    Spawn(R"(<Node><FileUtil><replaceCfgNames><item oriFileName="a" replacedFileName="b"/>
             </replaceCfgNames></FileUtil></Node>)");
    std::vector<PayConfigItem> rows;
    // False does not mean that loading failed, as the rows are filled all the same. Without the
    // last argument, the call in the test above answers true when it falls back to the built-in
    // table.
    EXPECT_FALSE(FileUtil::loadConfig("a", rows, {}, true));
    EXPECT_EQ(rows.at(0).desc, "built in");
    EXPECT_TRUE(Files::Exists(Installed("b"))) << "the copy stays for a later load";

    std::vector<std::string> reloaded;
    EXPECT_EQ(Read("a", [&](const std::string& name) { reloaded.push_back(name); }), "copy");
    // The callback was registered under b, the name that replaced a, so reloading a calls nobody
    // and reloading b calls it once.
    FileUtil::ReloadConfig("a");
    FileUtil::ReloadConfig("b");
    EXPECT_THAT(reloaded, ElementsAre("b"));
}

TEST_F(Tables, ASettingCannotNameATableOutsideTheirFolder) {
    BuildIn("data/pay_config.xml", Table("built in"));
    const std::string outside = "/../../planted";
    Files::MakeFolder(Installed("pay_config-v"));
    // The table really is put where the name leads, so the empty read at the end shows that the
    // name was refused and not that the file was absent.
    ASSERT_TRUE(FileUtil::writeToFile(Table("planted"), Installed("pay_config-v" + outside)));
    engine::Settings::Set("phone-card", outside);
    PayConfigManager::Initialize();
    EXPECT_EQ(PayConfigManager::Pay_Config_File_Name, "pay_config");
    EXPECT_EQ(Read("pay_config-v" + outside), "");
}

TEST_F(Tables, ThePhoneCardsPriceTableComesBeforeTheScriptSymbolsAndAChosenOneIsKept) {
    for (const auto& [variant, desc] : {std::pair{"", "plain"}, {"-vcard", "card"}, {"-vsymbol", "symbol"}}) {
        BuildIn(fmt::format("data/pay_config{}.xml", variant), Table(desc));
    }
    // The symbol is set in both rounds. The first shows that the card goes before it, and the
    // second, with a card that has no table, shows the symbol being used instead.
    GameDataManager::setVal(G_DataType::Channel_ScriptDefineSymbol, "symbol");
    for (const auto& [card, name, desc] : {std::tuple{"card", "pay_config-vcard", "card"}, {"none", "pay_config-vsymbol", "symbol"}}) {
        // The name is static and Initialize adds the suffix to it, so each round starts from the
        // bare name. The last line of the test restores it for the tests that follow.
        PayConfigManager::Pay_Config_File_Name = "pay_config";
        engine::Settings::Set("phone-card", card);
        PayConfigManager::Initialize();
        EXPECT_EQ(PayConfigManager::Pay_Config_File_Name, name) << card;
        PayConfigManager::Initialize();
        EXPECT_EQ(PayConfigManager::Pay_Config_File_Name, name) << "no name carries two suffixes";
        EXPECT_EQ(PayConfigManager::getPayConfig(0)->desc, desc);
    }
    PayConfigManager::Pay_Config_File_Name = "pay_config";
}

TEST_F(Tables, ANewerPriceTableReplacesTheRowsInUse) {
    BuildIn("data/pay_config.xml", Table("built in"));
    PayConfigManager::Pay_Config_File_Name = "pay_config";
    PayConfigManager::Initialize();
    ASSERT_EQ(PayConfigManager::getPayConfig(0)->desc, "built in");
    ASSERT_TRUE(FileUtil::writeToFile(Table("newer"), Installed("pay_config")));
    // The manager is not initialised again: the reload alone must change the rows it hands out.
    FileUtil::ReloadConfig("pay_config");
    EXPECT_EQ(PayConfigManager::getPayConfig(0)->desc, "newer");
    EXPECT_TRUE(Logged("计费配置文件更新"));
    EXPECT_FALSE(Logged("加载价格配置文件出错"));
}

TEST_F(Tables, ABrokenBuiltInTableIsAFault) {
    const std::pair<const char*, std::string> broken[] = {{"a", "<!DOCTYPE a>" + Table("never")}, {"c", "<a>"}};
    for (const auto& [name, bytes] : broken) {
        BuildIn(fmt::format("data/{}.xml", name), bytes);
        EXPECT_EQ(Read(name), "") << bytes;
        // Taking the faults in each round lets the second table be held to exactly one as well.
        EXPECT_EQ(TakeFaults().size(), 1u) << bytes;
        // Both sides would otherwise be plain character pointers, and the comparison would be of
        // addresses instead of text.
        if (name == std::string_view("a")) {
            EXPECT_FALSE(Logged("OpenSerializedInfoByContent")) << "refused unread";
        }
    }
    EXPECT_TRUE(Logged("a 文件没有加密"));
    EXPECT_TRUE(Logged("c 解析出错 : ")) << "too short for the marker";
}

TEST_F(Tables, AFailedWriteKeepsTheOldTableAndSaysSo) {
    BuildIn("data/a.xml", Table("built in"));
    ASSERT_TRUE(FileUtil::writeToFile(Table("old"), Installed("a")));
    // The writers go through a .tmp file beside the table. A folder of that name stops all three
    // of them and leaves the table itself untouched.
    Files::MakeFolder(Installed("a") + ".tmp");
    EXPECT_FALSE(FileUtil::writeConfigToFile("a", std::vector<PayConfigItem>{{.desc = "new"}}));
    EXPECT_FALSE(FileUtil::writeToFile(Table("new"), Installed("a")));
    EXPECT_FALSE(NXTool::EncryptFile(Installed("a")));
    EXPECT_EQ(Read("a"), "old");
    EXPECT_TRUE(Logged("a.xml.tmp"));
}

/// The tables a and b form a group and c stands alone. Each has a working copy, and the server offers a new one.
class Update : public Tables {
protected:
    Update() {
        engine::Settings::Set(ConfigUpdateManager::kServerSetting, server.Url());
        GameDataManager::setVal(G_DataType::GAME_APP_ID, 7);
        GameDataManager::setVal(G_DataType::CONFIG_VERSION, 12);
        for (const std::string name : {"a", "b", "c"}) {
            FileUtil::writeToFile(Table("old"), Installed(name));
            // This read is made for its callback, which notes the table's name in reloaded at
            // every later reload.
            Read(name, [this](const std::string& table) { reloaded.push_back(table); });
            server.Serve("/" + name, Table("new"));
            // The id is the list's size before the entry is added, plus one, so a, b and c get 1,
            // 2 and 3, and the group {1, 2} means a and b.
            list.items.push_back({name, static_cast<int>(list.items.size()) + 1, server.Url("/" + name), 3});
        }
    }

    void StartGame() {
        // Emptied so that the names belong to this start alone. The list is served again each
        // time, which lets a test change it between starts.
        reloaded.clear();
        server.Serve("/vxe/7/updateConfig12.xml", engine::ToXml("UpdateInfo", list));
        const auto manager = Node::Create()->Add<ConfigUpdateManager>();
        manager->Initialize();
        ASSERT_TRUE(engine::RunUntilAnswered([&] { return !manager->IsUpdating(); }));
    }

    static std::string Contents() { return Read("a") + " " + Read("b") + " " + Read("c"); }

    /// Only c may get through, and a member that arrived has given up its old copy; once `mend` has run, the next
    /// start installs the group.
    void ExpectTheGroupToWait(std::string_view logLine, std::string_view waiting, const std::function<void()>& mend) {
        StartGame();
        // No table is built in here, so one whose copy is gone reads as empty. " old new" thus
        // says that a arrived and lost its old copy, b kept its own and c is installed.
        EXPECT_EQ(Contents(), waiting);
        EXPECT_THAT(reloaded, ElementsAre("c"));
        EXPECT_TRUE(Logged(logLine));
        mend();
        StartGame();
        EXPECT_EQ(Contents(), "new new new");
        // c went through at the first start, so only the group is left to be reloaded.
        EXPECT_THAT(reloaded, ElementsAre("a", "b"));
    }

    engine::LoopbackServer server;
    UpdateInfo list{.version = 12, .groups = {{1, {1, 2}}}};
    std::vector<std::string> reloaded;
};

TEST_F(Update, InstallsOnceAsksNothingAtTheNextStartAndFetchesALostFileAgain) {
    StartGame();
    EXPECT_EQ(Contents(), "new new new");
    // c and the group may finish in either order, but within the group a comes before b.
    EXPECT_THAT(reloaded, testing::AnyOf(ElementsAre("a", "b", "c"), ElementsAre("c", "a", "b")));
    EXPECT_EQ(ConfigUpdateManager::getCurVersion(ConfigUpdateManager::KEY_CONFIG_VERSION), 12);
    StartGame();
    // The list and three tables make four requests, all from the first start. The second does not
    // even ask for the list.
    EXPECT_EQ(server.Requests().size(), 4u);

    Files::Remove(Installed("c"));
    StartGame();
    EXPECT_EQ(Contents(), "new new new");
    EXPECT_THAT(reloaded, ElementsAre("c"));
    EXPECT_EQ(server.Requests().size(), 5u);
}

TEST_F(Update, ATableBuiltInAtTheOfferedVersionDropsItsCopyAndIsNotFetched) {
    BuildIn("data/a.xml", Table("built in"));
    // The built-in list holds the same entry for a as the server's, which marks the built-in table
    // as being at the offered version. Only the list, b and c are then requested.
    BuildIn("data/updateConfig12.xml", engine::ToXml("UpdateInfo", UpdateInfo{.version = 11, .items = {list.items[0]}}));
    list.groups.clear();
    StartGame();
    EXPECT_EQ(Contents(), "built in new new");
    EXPECT_THAT(reloaded, testing::UnorderedElementsAre("b", "c"));
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_TRUE(Logged("delete update config file a"));
}

TEST_F(Update, WithoutAConfigurationVersionNothingIsAsked) {
    GameDataManager::setVal(G_DataType::CONFIG_VERSION, 0);
    StartGame();
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_EQ(Contents(), "old old old");
}

TEST_F(Update, AMissingFileHoldsItsGroupBack) {
    server.Serve("/b", "gone", 404);
    ExpectTheGroupToWait("download error HTTP 404", " old new", [&] { server.Serve("/b", Table("new")); });
}

TEST_F(Update, ACutConnectionHoldsItsGroupBack) {
    server.ServeCutShort("/a", Table("new"));
    ExpectTheGroupToWait("download error", "old  new", [&] { server.Serve("/a", Table("new")); });
}

TEST_F(Update, AFailedWriteHoldsItsGroupBack) {
    const std::string obstacle = PathConfig::getTmpFilePath(ConfigType::XML, "b");
    Files::MakeFolder(obstacle);
    // Both members read as empty: b arrived in full, so it gave up its old copy although the new
    // one could not be stored.
    ExpectTheGroupToWait("b.xml was not written", "  new", [&] { std::filesystem::remove(obstacle); });
}

TEST_F(Update, AFailedMoveReloadsNothing) {
    Files::Remove(Installed("c"));
    // A folder where c's copy belongs defeats only the last step, the move into place. The group
    // of a and b does not depend on it.
    Files::MakeFolder(Installed("c"));
    StartGame();
    EXPECT_THAT(reloaded, ElementsAre("a", "b"));
    EXPECT_TRUE(Logged("c  ReloadFile Error : "));
}

TEST_F(Update, ANameThatLeavesItsFolderOrIsRepeatedIsSkipped) {
    // The first five names are no plain file names. Then c is accepted, the second c repeats its
    // name and the last entry repeats the id 2. One table is fetched, which makes two requests
    // with the list.
    list.items = {{"../XML/a", 1, server.Url("/a")}, {"../../XML/b", 5, server.Url("/b")}, {"..", 6, server.Url("/a")},
                  {"", 7, server.Url("/a")}, {"XML\\b", 8, server.Url("/b")},
                  {"c", 2, server.Url("/c")}, {"c", 3, server.Url("/a")}, {"a", 2, server.Url("/a")}};
    list.groups.clear();
    StartGame();
    EXPECT_EQ(Contents(), "old old new");
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_TRUE(Logged("no plain file name"));
    EXPECT_TRUE(Logged("its name or id is repeated"));
}

TEST_F(Update, OnlyWebAddressesAreFetched) {
    const std::string system = (engine::SaveFolder::Path() / "system.xml").string();
    // The file exists and holds a valid table, so following the address would show up as "system"
    // in c.
    FileUtil::writeToFile(Table("system"), system);
    list.items[2].url = "file://" + system;
    StartGame();
    EXPECT_EQ(Contents(), "new new old");
    EXPECT_TRUE(Logged("\"c\": its address is not on the web"));
}

TEST_F(Update, WithoutAServerNothingIsAsked) {
    // Takes away the server address that the constructor had set.
    engine::Settings::ClearOverrides();
    StartGame();
    EXPECT_THAT(server.Requests(), IsEmpty());
}

}  // namespace
}  // namespace lumenar
