/*
 * Pins down the byte format that DataObject writes and reads, and how DataSerializerPool reuses
 * what it hands out. Expected streams are spelled as hex text, which Hex turns into bytes and
 * WithEntries wraps in a header, a one-text table and an end marker. Tests then compare ToBytes
 * with those bytes, or pass them to FromBytes and check the getters, a null result or the logged
 * message. The tests never free what FromBytes returns.
 */
#include "road/data/DataObject.h"

#include <fmt/core.h>

#include "road/data/DataSerializerPool.h"
#include "support/SceneTest.h"

namespace lumenar {
namespace {

/// Starts with empty pools: what an earlier test read straight from bytes is still handed out.
class DataObjectTest : public engine::SceneTest {
protected:
    // GoogleTest builds a new fixture for every test, so this runs before each body; the count of
    // 1025 in the pool test relies on it.
    DataObjectTest() { DataSerializerPool::EmptyAllPools(); }
};
using testing::ElementsAre;

std::string Hex(std::string_view digits) {
    std::string bytes;
    // Commas and spaces both separate, so commas only group the fields for the reader.
    for (const std::string& pair : engine::Words(digits, " ,"))
        bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    return bytes;
}

/// A stream whose string table holds "a", and whose root has these entries.
std::string WithEntries(std::string_view entries) {
    // Keys are two-byte indexes into the table, so 00 00 in an entry means "a". Numbers are
    // little-endian: E7 03 is 999, the end marker.
    return Hex(fmt::format("01 10 00 00, 01 00 00 00, 01 61, 00 00, {}, E7 03", entries));
}

TEST_F(DataObjectTest, WritesTheExactBytes) {
    EXPECT_EQ(DataObject::ToBytes({}), Hex("01 10 00 00, 00 00 00 00, 00 00, E7 03"));

    // Static, because a lambda without captures, as the function pointers need, cannot use a local
    // array's storage otherwise.
    static constexpr bool kFlags[] = {true};
    // The ints 0, 1 and -1 have tags of their own and carry no value, so 0 takes four bytes where
    // 7 takes eight. An empty array is written with count 0, while a null one writes no entry; its
    // key still lands in the string table.
    const std::pair<void (*)(DataObject&), const char*> cases[] = {
        {[](DataObject& o) { o.SetInt("a", 7); }, "00 00, 00 00, 07 00 00 00"},
        {[](DataObject& o) { o.SetInt("a", 0); }, "64 00, 00 00"},
        {[](DataObject& o) { o.SetInt("a", 1); }, "65 00, 00 00"},
        {[](DataObject& o) { o.SetInt("a", -1); }, "66 00, 00 00"},
        {[](DataObject& o) { o.SetFloat("a", 0); }, "01 00, 00 00, 00 00 00 00"},
        {[](DataObject& o) { o.SetString("a", "a"); }, "02 00, 00 00, 00 00"},
        {[](DataObject& o) { o.SetIntArray("a", std::span<const int>()); }, "04 00, 00 00, 00 00 00 00"},
        {[](DataObject& o) { o.SetString("a", std::nullopt); }, ""},
        {[](DataObject& o) { o.SetIntArray("a", std::nullopt); }, ""},
        {[](DataObject& o) { o.SetBoolArray("a", kFlags); }, ""},
    };
    for (const auto& [fill, entries] : cases) {
        DataObject object;
        fill(object);
        EXPECT_EQ(DataObject::ToBytes(object), WithEntries(entries)) << entries;
    }
}

TEST_F(DataObjectTest, KeepsSixteenBitsOfATypeAndTheLengthOfALongText) {
    DataObject object;
    object.type = 40000;
    object.SetInt(std::string(200, 'k'), 5);
    const std::string bytes = DataObject::ToBytes(object);
    // The length goes out seven bits at a time, lowest first: 200 is 72 + 128, giving C8 01. The
    // text then fills bytes 10 to 209 and the type follows at 210.
    EXPECT_EQ(bytes.substr(8, 2), Hex("C8 01"));
    EXPECT_EQ(bytes.substr(210, 2), Hex("40 9C"));
    // The type is read back signed: 40000 - 65536 = -25536.
    EXPECT_EQ(DataObject::FromBytes(bytes)->type, -25536);
    EXPECT_EQ(DataObject::FromBytes(bytes)->GetInt(std::string(200, 'k')), 5);
}

TEST_F(DataObjectTest, RefusesMoreThanTenThousandTexts) {
    std::vector<std::string> texts;
    for (int i = 0; i < 10000; ++i) texts.push_back(std::to_string(i));
    // The views point into texts, which must be full before this and outlive the object's use.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    DataObject object;
    // The key "0" is also one of the values and shares its table slot, so the table holds exactly
    // 10000 texts and still passes.
    object.SetStringArray("0", views);
    EXPECT_EQ(DataObject::FromBytes(DataObject::ToBytes(object))->GetStringArray("0")->back(), "9999");
    object.SetInt("one more", 0);
    EXPECT_EQ(DataObject::ToBytes(object), "");
    EXPECT_TRUE(Logged("TOO MANY KEYS!!!! 10001"));
}

TEST_F(DataObjectTest, ReadsAnOldStreamWithWideTagsAndInlineTexts) {
    // Header 00 10 selects the older layout: type and tags take four bytes, and keys and strings
    // stand inline with a length byte instead of a table index.
    const DataObject* object =
        DataObject::FromBytes(Hex("00 10 00 00, 05 00 00 00, 00 00 00 00 01 61 07 00 00 00, 66 00 00 00 01 62,"
                                  "06 00 00 00 01 63 01 00 00 00 02 68 69, E7 03 00 00"));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->type, 5);
    EXPECT_EQ(object->GetInt("a"), 7);
    EXPECT_EQ(object->GetInt("b"), -1);
    EXPECT_THAT(*object->GetStringArray("c"), ElementsAre("hi"));
}

TEST_F(DataObjectTest, SkipsUnknownTagsAndLetsTheFirstOfTwoKeysWin) {
    // Tags 50 and 9 are skipped as bare tags, with no key or value after them; otherwise the two
    // int entries behind them would be misread.
    const DataObject* object = DataObject::FromBytes(WithEntries("32 00, 09 00, 65 00 00 00, 66 00 00 00"));
    EXPECT_EQ(object->GetInt("a"), 1);
    // "a" holds an int, so the float getter falls back to the given default.
    EXPECT_EQ(object->GetFloat("a", 9), 9);
    EXPECT_TRUE(Logged("Duplicated key: a"));
}

TEST_F(DataObjectTest, ReadsAPlainListOfChunksAsOneTrack) {
    DataObject root, child;
    DataObject* const children[] = {&child, &child};
    root.SetDataObjectArray("chunks", children);
    root.SetDataObjectArray("others", children);
    const DataObject* read = DataObject::FromBytes(DataObject::ToBytes(root));
    // The key alone decides: the flat list under "chunks" comes back as one row of two, while
    // "others" stays flat.
    EXPECT_THAT(*read->GetDataObjectArray2("chunks"), ElementsAre(testing::SizeIs(2)));
    EXPECT_EQ(read->GetDataObjectArray("others")->size(), 2u);
}

TEST_F(DataObjectTest, NamesWhatIsWrongWithAStream) {
    // An unknown version also gives null, but without the "Malformed" message.
    EXPECT_FALSE(DataObject::FromBytes(Hex("02 10 00 00, 00 00 00 00, 00 00, E7 03")));
    EXPECT_FALSE(Logged("Malformed"));

    std::string nested;
    // Each round opens another object inside the last: tag 3, key 0, type 0.
    for (int i = 0; i < 1000; ++i) nested += "03 00 00 00 00 00 ";
    const std::pair<std::string, const char*> cases[] = {
        {Hex("01 10"), "ends too early"},
        {Hex("01 10 00 00, 01 00 00 00, FF FF FF FF FF 01"), "more than five bytes"},
        {WithEntries("64 00, 01 00"), "text 1 is not in the string table"},
        {WithEntries("05 00, 00 00, FF FF FF 7F"), "a count of 2147483647"},
        {WithEntries("07 00, 00 00, FF FF FF FF"), "a count of -1"},
        {WithEntries(nested), "nested too deeply"},
    };
    for (const auto& [bytes, problem] : cases) {
        EXPECT_FALSE(DataObject::FromBytes(bytes)) << problem;
        EXPECT_TRUE(Logged(problem)) << problem;
    }
}

TEST_F(DataObjectTest, PoolsGrowOnceAndHandTheSameItemsOutAgain) {
    DataObject* first = DataSerializerPool::GetDataObject();
    first->SetInt("a", 2);
    DataSerializerPool::GetFloatArray(3)[0] = 8;
    for (int i = 0; i < 1024; ++i) DataSerializerPool::GetDataObject();
    // Returning clears an object's data but leaves array contents alone, so whoever takes an array
    // must overwrite every element.
    DataSerializerPool::ReturnAllAllocatedObjects();

    EXPECT_EQ(DataSerializerPool::GetDataObject(), first);
    EXPECT_TRUE(first->data.empty());
    EXPECT_EQ(DataSerializerPool::GetFloatArray(3)[0], 8);
    DataSerializerPool::LogStats();
    // One object plus 1024 more; the one taken after the return is reused and adds nothing.
    EXPECT_TRUE(Logged("Allocated DataObject: 1025"));
}

}  // namespace
}  // namespace lumenar
