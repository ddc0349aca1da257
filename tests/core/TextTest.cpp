/*
 * Covers how text is encoded, stored, formatted, compared, translated and logged, and the settings
 * kept in preferences. Values go through a helper and are compared with fixed text or read back,
 * sometimes after the stored form was written directly. Some tests change state shared by the
 * whole process, such as the clock, the mounted folders or the graphics device name. Their steps
 * therefore depend on order, and the folders and the device name are put back at the end.
 */
#include "core/CoreTest.h"
#include "core/config/FileUtil.h"
#include "core/log/VelkoLog.h"
#include "core/preferences/ConfigParams.h"
#include "core/preferences/MD5Code.h"
#include "core/preferences/PlayerPrefsWrapper.h"
#include "core/preferences/PlayerUtils.h"
#include "core/text/DateUtil.h"
#include "core/text/LanguageManager.h"
#include "core/text/StringUtil.h"
#include "engine/app/Platform.h"
#include "engine/ui/Label.h"
#include "engine/resources/BuildPaths.h"
#include "engine/storage/Preferences.h"

namespace lumenar {
namespace {

using engine::DateTime;
using Text = CoreTest;

TEST_F(Text, EncodingsKeepTheirFormAndReadBack) {
    // The exact output is fixed because a round trip alone would still pass if encoding and
    // decoding changed together, while values already saved would no longer read.
    EXPECT_EQ(MD5Code::Encode("abcd"), "WUHbX?");
    EXPECT_EQ(StringUtil::EncodeTo64("abcd"), "YWJjZA==");
    // Lengths 0 to 3 reach every remainder a group of three bytes can leave, and the last text
    // adds characters of several bytes.
    for (const std::string text : {"", "a", "ab", "abc", "提灯人 1"}) {
        EXPECT_EQ(MD5Code::Decode(MD5Code::Encode(text)), text);
        EXPECT_EQ(StringUtil::DecodeFrom64(StringUtil::EncodeTo64(text)), text);
        EXPECT_EQ(FileUtil::DecryptStr(FileUtil::EncryptStr(text, "12345678"), "12345678"), text);
    }
    // In turn: a length that is no multiple of four, padding before the end, too much padding, and
    // a character outside the alphabet.
    for (const char* text : {"YWJ", "YW=j", "Y===", "YW*j"}) {
        EXPECT_THROW(StringUtil::DecodeFrom64(text), std::invalid_argument) << text;
    }
}

TEST_F(Text, ASavedValueReadsBackAndOnlyAnAbsentOneGivesTheDefault) {
    PlayerUtils::Save("name", "");
    PlayerUtils::Save("stars", 5);
    // An empty text counts as stored, so the default isn't used.
    EXPECT_EQ(PlayerUtils::GetString("name", "hero"), "");
    EXPECT_EQ(PlayerUtils::GetString("never", "hero"), "hero");
    EXPECT_EQ(PlayerUtils::GetInt("stars", 9), 5);
    EXPECT_EQ(PlayerUtils::GetInt("never", 9), 9);
    EXPECT_EQ(PlayerUtils::GetFloat("never", 1.5f), 1.5f);
    engine::Preferences::SetString(PlayerUtils::GetKey("stars"), MD5Code::Encode("x7"));
    // The entry exists but holds no number, which gives 0 and not the default of 9.
    EXPECT_EQ(PlayerUtils::GetInt("stars", 9), 0);

    // This key starts with the name and the imei but goes on after them, so a lookup by prefix
    // would wrongly find "gems".
    engine::Preferences::SetString(MD5Code::Encode("gems" + PlayerUtils::imei() + "-other"), MD5Code::Encode("3"));
    EXPECT_FALSE(PlayerUtils::HasKey("gems"));
    EXPECT_TRUE(PlayerUtils::HasKey("stars"));
    for (const std::string text : {"a", "ab", "abc"}) EXPECT_EQ(MD5Code::Encode(text).size(), text.size() + 1);
}

TEST_F(Text, NumbersAndDatesAreFormatted) {
    // Grouping applies to positive numbers and stops at the millions: the billions stay joined to
    // them, as in "2001,002,003".
    const std::pair<int, const char*> wholes[] = {
        {999, "999"}, {1000, "1,000"}, {-5000, "-5000"}, {2'001'002'003, "2001,002,003"}};
    for (const auto& [number, text] : wholes) EXPECT_EQ(StringUtil::FormatNumbers(number), text);
    // Two decimals are cut off, not rounded, so 0.999 gives 0.99. The sign of -0.5 must survive
    // although its whole part is 0.
    const std::pair<float, const char*> reals[] = {
        {0.999f, "0.99"}, {2.5f, "2.50"}, {-1.5f, "-1.50"}, {-0.5f, "-0.50"}};
    for (const auto& [number, text] : reals) EXPECT_EQ(StringUtil::FormatNumbers(number), text);

    EXPECT_EQ(DateUtil::ConvertToStringWithSeconds(86399), "01/01/1970 23:59:59");
    EXPECT_EQ(DateUtil::ConvertToDateTime("05-03-2016 14:30:00"), DateTime(2016, 3, 5, 14, 30));
    // The seconds from 1970 to 2040 don't fit in 32 bits, and the result stops at the largest
    // value.
    EXPECT_EQ(DateUtil::ConvertToInt32("01/01/2040"), INT_MAX);
    EXPECT_EQ(StringUtil::FromStringToDate("31/12/2015"), DateTime(2015, 12, 31));
    EXPECT_EQ(StringUtil::FromDateToString(DateTime(2016, 3, 5)), "5/3/2016");
    EXPECT_EQ(StringUtil::FromDateToString(DateTime()), "1/1/1") << "no field is padded";
    // A date of the right form that the calendar lacks throws, while text of another form quietly
    // gives the minimum date.
    EXPECT_ANY_THROW(StringUtil::FromStringToDate("31/11/2015"));
    EXPECT_EQ(StringUtil::FromStringToDate("2015-12-31"), DateTime()) << "not three parts: the minimum date";
    EXPECT_EQ(DateUtil::ConvertToDateTime("5/3/2016"), DateTime()) << "neither length of the day-first forms";
    EXPECT_EQ(StringUtil::GetEnumValueFromString<ConfigType>("image", -1, true), 4);
    // Half a second before the reference date is cut toward zero, not down to -1.
    EXPECT_EQ(DateUtil::ConvertToInt32(DateTime(DateUtil::refDate.Ticks() - DateUtil::SECS_TO_TICKS / 2)), 0);

    const DateTime monday(2026, 12, 28, 10, 0);
    // From a Monday the next Monday is a full week away, across the year's end here, and the time
    // of day is kept.
    EXPECT_EQ(DateUtil::GetNextDateOfDayOfWeek(monday, engine::DayOfWeek::Monday), DateTime(2027, 1, 4, 10, 0));
    EXPECT_EQ(DateUtil::GetNextDateOfDayOfWeek(monday, engine::DayOfWeek::Tuesday), DateTime(2026, 12, 29, 10, 0));
}

TEST_F(Text, ComparisonsTellDifferencesAndFiltersKeepRepeats) {
    EXPECT_TRUE(StringUtil::Compare("Abc", "abc", false));
    // True makes case count here, while in the enum helpers below true makes it ignored.
    EXPECT_FALSE(StringUtil::Compare("Abc", "abc", true));
    const std::string values[] = {"a", "b", "a"}, valid[] = {"a"};
    EXPECT_EQ(StringUtil::FilterStringArray(values, valid), (std::vector<std::string>{"a", "a"}));

    std::string names[] = {"beta", "Alpha", "gamma", "ALPHA2"};
    StringUtil::SortStringArray(names);
    // Ordering by character codes would put "ALPHA2" before "Alpha".
    EXPECT_THAT(names, testing::ElementsAre("Alpha", "ALPHA2", "beta", "gamma")) << "case plays no part in the order";
    EXPECT_TRUE(StringUtil::EnumContainsString<ConfigType>("Prefab", true));
    EXPECT_FALSE(StringUtil::EnumContainsString<ConfigType>("Prefab", false));
    EXPECT_TRUE(StringUtil::EnumEquals(ConfigType::TEXT, "TEXT", false));
    EXPECT_FALSE(StringUtil::EnumEquals(ConfigType::TEXT, "text", false));
    EXPECT_EQ(StringUtil::GetEnumValueFromString<ConfigType>("image", -1, false), -1);

    const std::uint8_t broken[] = {'a', 0xFF, 'b'};
    EXPECT_EQ(StringUtil::ASCIIGetString(broken), "a\uFFFDb") << "a byte that begins no character reads as the replacement";
    EXPECT_EQ(StringUtil::ToString(Vec3{1, -2.5f, 0}), "(1, -2.5, 0)");
}

TEST_F(Text, TheLanguageTableKeepsTheFirstTextAndAMissingKeyIsAFault) {
    // A line splits at its first "=", and both sides are trimmed. "/n" stands for a line break,
    // and the one at the end of "lines" is trimmed away. Lines without "=" are skipped, but an
    // empty key is accepted, which makes three entries.
    BuildIn("Language/LanguageConfig.txt", " sum = 1+1=2 \r\nstray\nlines=a/nb/n\n\n= blank\nsum=other");
    EXPECT_EQ(LanguageManager::GetString("sum"), "1+1=2");
    EXPECT_EQ(LanguageManager::GetString("lines"), "a\nb");
    EXPECT_EQ(LanguageManager::GetString(""), "blank");
    EXPECT_EQ(LanguageManager::GetCount(), 3);
    EXPECT_TRUE(Logged("字段重复:sum"));
    EXPECT_FALSE(LanguageManager::HasString("stray"));
    EXPECT_TRUE(Logged("语言包中不包含字段:stray"));
    // Asking whether a key exists only logs; fetching the text of a missing key is what raises a
    // fault.
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    EXPECT_EQ(LanguageManager::GetString("stray"), "");
    EXPECT_EQ(TakeFaults().size(), 1u);

    const Ref<Node> title = Spawn("<Node><Label text='unset'/><LanguageItem key='sum'/></Node>");
    RunFrames();
    EXPECT_EQ(title->Get<engine::Label>()->PlainText(), "1+1=2");
}

TEST_F(Text, WithoutItsTableEveryTextIsEmpty) {
    const std::filesystem::path folders[] = {std::filesystem::path(engine::kSourceFolder) / "content",
                                             std::filesystem::path(engine::kBuildFolder) / "assets"};
    // The table must be out of reach before Init runs, or it would simply be loaded again.
    for (const auto& folder : folders) engine::Assets::Unmount(folder);
    LanguageManager::Init();
    EXPECT_EQ(LanguageManager::GetString("sum"), "");
    EXPECT_EQ(LanguageManager::GetCount(), 0);
    // The first fault comes from loading and the second from the lookup; the count adds none.
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("language table"), testing::HasSubstr("sum")));
    // Mounted again for the tests that run later in this process.
    for (const auto& folder : folders) engine::Assets::MountBeneath(folder);
}

TEST_F(Text, TheLogsJoinValuesAndObeyTheirSwitches) {
    engine::WallClock::Set(DateTime(2020, 1, 1, 0, 12, 34, 567));
    VelkoLog::Log();
    EXPECT_FALSE(Logged("时间")) << "no values, no line";
    VelkoLog::Log("abc", 5, nullptr, std::array{std::vector{1, 2}});
    // The time shows minutes, seconds and four decimals, so 567 ms reads .5670. Nested containers
    // are written out with their kind.
    EXPECT_TRUE(Logged(" [abc]  [5]  [Null]  [Array: [List: [1] , [2] ] ] [时间: 12:34.5670]"));
    // A typed pointer that holds null takes another overload path than the nullptr literal above,
    // and must also print as Null.
    const char* const noText = nullptr;
    VelkoLog::Error(noText);
    EXPECT_TRUE(Logged(" [Null] [时间: 12:34.5670]"));
    std::vector<engine::LogLevel> levels;
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
        if (line.starts_with(" [level]")) levels.push_back(level);
    });
    VelkoLog::Log("level");
    VelkoLog::Warning("level");
    VelkoLog::Error("level");
    // The listener refers to a local vector, so it has to go before the test ends.
    engine::Log::RemoveListener(listener);
    EXPECT_THAT(levels, testing::ElementsAre(engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error));

    VelkoLog::Close();
    VelkoLog::Error("hidden");
    // This log has a switch of its own: the mask lets warnings and errors through and drops the
    // debug line.
    Log::SetPrintLogTypes(PrintLogLevel::Warining | PrintLogLevel::Error);
    Log::d("hidden");
    Log::w("shown {}", 1);
    Log::e(std::runtime_error("failed too"));
    EXPECT_FALSE(Logged("hidden"));
    EXPECT_TRUE(Logged("shown 1"));
    EXPECT_TRUE(Logged("failed too"));
}

TEST_F(Text, TheSettingsGuessAQualityByTheGraphicsChipAndKeepBytesAsText) {
    using enum ConfigParams::Quality;
    const std::pair<const char*, ConfigParams::Quality> chips[] = {
        {"NVIDIA Tegra 3", Med}, {"Adreno (TM) 320", High}, {"Mali-400 MP", High},
        {"Tegra 2", Low},        {"PowerVR SGX 540", Low},
    };
    // The same instance answers for one chip after another, so the quality must be worked out from
    // the current name and not remembered.
    for (const auto& [chip, quality] : chips) {
        engine::Platform::SetGraphicsDeviceName(chip);
        EXPECT_EQ(ConfigParams::Instance().GetQualitySettings(), quality) << chip;
    }
    engine::Platform::Reset();

    // 0 and 255 are the ends of a byte's range; the zero must not end the stored text early.
    const std::vector<std::uint8_t> bytes{0, 7, 255}, fallback{9};
    PlayerPrefsWrapper::SetByteArray("Bytes", bytes);
    EXPECT_EQ(PlayerPrefsWrapper::GetByteArray("Bytes"), bytes);
    PlayerPrefsWrapper::SetByteArray("Bytes", {});
    EXPECT_EQ(PlayerPrefsWrapper::GetByteArray("Bytes", fallback), fallback) << "nothing stored reads as the default";
    // The key itself does exist with an empty text; only the byte reader treats that as nothing
    // stored.
    EXPECT_EQ(PlayerPrefsWrapper::GetString("Bytes", "unset"), "");
}

TEST_F(Text, SettingsCountSessionsAndDaysFromStoredDates) {
    engine::WallClock::Set(DateTime(2020, 1, 1, 23));
    // Constructing the settings counts a session and stores the count, so each object stands for
    // one start of the game.
    const FF_ConfigParams first;
    EXPECT_EQ(first.sessionsCount, 1);
    EXPECT_EQ(first.daysFromFirstStart, 0);
    EXPECT_EQ(PlayerPrefsWrapper::GetInt("TotalSessions"), 1);
    // From 23:00 to 01:00 only two hours pass, but the date changes, and days are counted by date.
    engine::WallClock::Advance(engine::TimeSpan::FromHours(2));
    const FF_ConfigParams second;
    EXPECT_EQ(second.sessionsCount, 2);
    EXPECT_EQ(second.daysFromFirstStart, 1);
    EXPECT_EQ(second.installDateTime, first.installDateTime);
}

}  // namespace
}  // namespace lumenar
