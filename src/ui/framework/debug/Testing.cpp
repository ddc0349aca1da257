// Hooks for the developers. No shipped scene carries them.

#include "core/blackboard/GameDataManager.h"
#include "core/config/FileUtil.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"
#include "systems/eggs/OpenEggManager.h"
#include "systems/roles/RoleManager.h"
#include "ui/framework/panels/AlertTips.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/run/KillMosterEvent.h"

namespace lumenar {

/// Operations to bind to buttons: they poke the blackboard and the items, and write and read sample files.
class Testing : public Component {
public:
    static void Describe(Type<Testing>& type);

    // Picks the item for both ShowItemData and AddItem.
    int itemId = 0;
    // The number of a blackboard cell. Cell() casts it to G_DataType without a range check, so it
    // has to match one of that enum's values.
    int value1 = 0;
    // Serves three operations: the value that SetGameData writes, the amount that AddItem passes
    // on and the argument of the event that TestPickUpPet sends.
    int value2 = 0;
    std::string data;

    void SetGameData() { GameDataManager::setVal(Cell(), value2); }
    void GetGameData() { VelkoLog::Log(fmt::format("value is : {}", GameDataManager::getVali(Cell()))); }
    void ShowItemData();
    void AddItem() { ItemManager::instance->AddItem(itemId, value2); }
    void TestPickUpPet() { GameEventDispatcher::dispatcherEvent(PickUpPetEvent(value2)); }

    void CreateDefaultAcitivityRewardCfg() { OpenEggManager::CreateDefaultCfg(); }
    void CreateDefaultPayConfig() {}
    void CreateDefaultRoleAttrConfig();
    void CreateDefaultRoleLevelAttrsConfig();

    // Read and Read3 open this same file, so running this first gives them something to work on.
    void Write() { FileUtil::writeToFile("这是一个测试文本", PathOf(kTestFile)); }
    void Write2() {}
    void Read();
    /// Lists the heroes of a copy of their table.
    void Read2();
    /// Lists the test file's header, its text and the bytes after them, up to the end of the file, which it reports.
    void Read3();

private:
    static constexpr std::string_view kTestFile = "test.txt", kRoleTableCopy = "roleAttrs.xml";

    static std::string PathOf(std::string_view name) { return (engine::SaveFolder::Path() / name).string(); }
    G_DataType Cell() const { return static_cast<G_DataType>(value1); }
};

/// X shows a numbered tip alone, and C one that pushes the others up.
class UITempTestPanel : public Component {
    // Both keys are tested on their own, so pressing them in the same frame shows two tips with
    // consecutive numbers.
    void Step() override {
        if (engine::Input::WentDown(engine::Key::X)) ShowTip(true);
        if (engine::Input::WentDown(engine::Key::C)) ShowTip(false);
    }
    void ShowTip(bool showSingle) {
        // Counts 1, 2 and so on up to 100, then 0, and starts over. The changing number tells
        // apart tips that otherwise have the same text.
        xx = (xx + 1) % 101;
        UIManagerExtension::showMyTips(UIManager::instance, fmt::format("{}--提示信息提示信息！", xx), showSingle);
    }

    int xx = 0;
};

namespace {

const Register<Testing, UITempTestPanel> kRegistered;

/// Takes bytes from the front of a text; throws at its end.
struct ByteCursor {
    // A view, not a copy: the text that it was made from has to outlive the cursor and the pieces
    // taken from it.
    std::string_view rest;

    // The length is checked before anything moves, so a Take that throws leaves `rest` as it was.
    // Otherwise `rest` becomes the tail while the old view, cut to `count`, is returned: from
    // "abcdef", Take(2) gives "ab" and leaves "cdef".
    std::string_view Take(std::size_t count) {
        if (count > rest.size()) throw std::out_of_range("Unable to read beyond the end of the file.");
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }
    // The cast keeps bytes from 0x80 up in the range 128 to 255; where char is signed they would
    // otherwise turn into huge unsigned values and spoil the test in Text.
    unsigned Byte() { return static_cast<unsigned char>(Take(1)[0]); }
    int Int() {
        int value = 0;
        // Copied rather than read through an int pointer, since the bytes may stand at an
        // unaligned address. The order of the bytes is that of the machine.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }
    /// Its length comes first, seven bits a byte.
    std::string_view Text() {
        std::size_t length = 0;
        // Five bytes at most, at shifts 0, 7, 14, 21 and 28, so a damaged prefix cannot keep the
        // loop going.
        for (int shift = 0; shift < 35; shift += 7) {
            const unsigned byte = Byte();
            // The low seven bits are the payload, lowest group first, and a set top bit says that
            // another byte follows. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
            length |= std::size_t{byte & 0x7f} << shift;
            if (byte < 0x80) break;
        }
        // A length greater than what is left throws here, as any other Take does.
        return Take(length);
    }
};

}  // namespace

// Ties each text name to a member. The strings are separate from the C++ identifiers, so renaming
// a member leaves its text name as it was.
void Testing::Describe(Type<Testing>& type) {
    type.Field("itemId", &Testing::itemId)
        .Field("value1", &Testing::value1)
        .Field("value2", &Testing::value2)
        .Field("data", &Testing::data)
        .Method("SetGameData", &Testing::SetGameData)
        .Method("GetGameData", &Testing::GetGameData)
        .Method("ShowItemData", &Testing::ShowItemData)
        .Method("AddItem", &Testing::AddItem)
        .Method("TestPickUpPet", &Testing::TestPickUpPet)
        .Method("CreateDefaultAcitivityRewardCfg", &Testing::CreateDefaultAcitivityRewardCfg)
        .Method("CreateDefaultPayConfig", &Testing::CreateDefaultPayConfig)
        .Method("CreateDefaultRoleAttrConfig", &Testing::CreateDefaultRoleAttrConfig)
        .Method("CreateDefaultRoleLevelAttrsConfig", &Testing::CreateDefaultRoleLevelAttrsConfig)
        .Method("Write", &Testing::Write)
        .Method("Write2", &Testing::Write2)
        .Method("Read", &Testing::Read)
        .Method("Read2", &Testing::Read2)
        .Method("Read3", &Testing::Read3);
}

void Testing::ShowItemData() {
    const Item& item = ItemManager::instance->GetItem(itemId);
    VelkoLog::Log(fmt::format("{}__{}__{}", itemId, item.Count(), item.Level()));
}

void Testing::CreateDefaultRoleAttrConfig() {
    // The parentheses make three default rows, a template of the table's layout to fill in.
    FileUtil::writeConfigToFile("tmp_role_attrs", std::vector<RoleAttr>(3), false);
}

void Testing::CreateDefaultRoleLevelAttrsConfig() {
    FileUtil::writeConfigToFile("tmp_role_level_attrs", std::vector<RoleLevelAttr>(3), false);
}

void Testing::Read() {
    // A missing file ends the call without a log line, unlike in Read2, which reports it as an
    // error.
    if (!engine::Files::Exists(PathOf(kTestFile))) return;
    try {
        VelkoLog::Log("result:" + NXTool::DecryptFile(PathOf(kTestFile)));
        VelkoLog::Log("empty");
    } catch (const std::exception& error) {
        VelkoLog::Error(std::string("_____DecryptFile Error : ") + error.what());
    }
}

void Testing::Read2() {
    try {
        const std::string path = PathOf(kRoleTableCopy);
        // Thrown inside the try block, so that a missing file is reported by the same handler as a
        // failed decryption.
        if (!engine::Files::Exists(path)) throw std::runtime_error("no file at " + path);
        std::vector<RoleAttr> roles;
        const bool isRead = NXTool::OpenSerializedInfoByContent(NXTool::DecryptFile(path), roles);
        // The outcome and the number of rows are logged before the names, so a failed parse shows
        // up even when there is no row to list.
        VelkoLog::Log(fmt::format("result : {}__{}", engine::ToText(isRead), roles.size()));
        for (const RoleAttr& role : roles) VelkoLog::Log("name : " + role.name);
    } catch (const std::exception& error) {
        VelkoLog::Error(std::string("_____DecryptFile Error : ") + error.what());
    }
}

void Testing::Read3() {
    // A file that cannot be read becomes an empty text, so the first Int throws and the
    // end-of-file message is the single line logged. `bytes` has to stay a named variable, because
    // the cursor merely looks into it.
    const std::string bytes = engine::Files::Read(PathOf(kTestFile)).value_or("");
    ByteCursor cursor{bytes};
    try {
        // The order of the reads is the layout of the file: three ints, then the prefixed text,
        // then loose bytes. Each read starts where the last one stopped.
        for (int i = 0; i < 3; ++i) VelkoLog::Log(fmt::format("read 32:{}", cursor.Int()));
        VelkoLog::Log(fmt::format("read string:{}", cursor.Text()));
        // Has no exit of its own: the exception that Take throws at the end of the bytes leaves
        // the loop.
        for (;;) VelkoLog::Log(fmt::format("b == {}", cursor.Byte()));
    } catch (const std::out_of_range& error) {
        VelkoLog::Error(error.what());
    }
}

}  // namespace lumenar
