/*
 * Turns text from content into C++ values and back for the reflection tables. BasicType binds the
 * overloads of Parse and Format to the ValueType interface, and BasicValueType hands out one
 * shared object per type, which ValueTypeOf passes on. The detail functions hold the work on
 * enums, lists and records that the header's templates share. Mistakes in the text become a
 * ContentError, mostly through Expected, which quotes the text. A read that throws may already
 * have changed its target: a Curve, for one, is emptied before its first key is parsed.
 */
#include "engine/reflect/ValueType.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/TypeName.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Shapes.h"
#include "engine/reflect/Xml.h"
#include "engine/resources/Assets.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

constexpr std::string_view kBlanksAndCommas = " \t\r\n,";

[[noreturn]] void Expected(std::string_view what, std::string_view text) {
    throw ContentError(fmt::format("expected {}, found \"{}\"", what, text));
}

template <class T>
T Checked(std::optional<T> value, std::string_view what, std::string_view text) {
    if (!value) Expected(what, text);
    return *value;
}

std::vector<float> ParseNumbers(std::string_view text, std::size_t least, std::size_t most, std::string_view what) {
    std::vector<float> numbers;
    // A bad word is reported with the whole text around it, so that the mistake can be found in
    // the content.
    for (const std::string& word : Words(text, kBlanksAndCommas)) numbers.push_back(Checked(ParseFloat(word), what, text));
    if (numbers.size() < least || numbers.size() > most) Expected(what, text);
    return numbers;
}

/// One number fills every place.
std::vector<float> ParseVector(std::string_view text, std::size_t size) {
    const std::string what = fmt::format("{} numbers", size);
    std::vector<float> numbers = ParseNumbers(text, 1, size, what);
    if (numbers.size() == 1) numbers.resize(size, float{numbers.front()});
    // ParseNumbers lets through any count from 1 to size, so "1 2" for a Vec3 is refused here,
    // while "2" has become 2 2 2.
    if (numbers.size() != size) Expected(what, text);
    return numbers;
}

void Parse(std::string_view text, bool& value) {
    // The digits are settled before ParseBool is asked, so its rules matter just for other
    // spellings.
    value = text == "1" || (text != "0" && Checked(ParseBool(text), "true or false", text));
}

template <std::integral T>
void Parse(std::string_view text, T& value) {
    const std::int64_t number = Checked(ParseInt64(text), "a whole number", text);
    // Without this check the cast would wrap: 256 would become 0 in a std::uint8_t.
    if (!std::in_range<T>(number)) Expected("a smaller number", text);
    value = static_cast<T>(number);
}

void Parse(std::string_view text, float& value) { value = Checked(ParseFloat(text), "a number", text); }

void Parse(std::string_view text, double& value) {
    const std::string_view number = Trim(text);
    const char* const end = number.data() + number.size();
    // The number has to reach the end of the trimmed text, so "1.5x" throws instead of being read
    // as 1.5.
    if (number.empty() || std::from_chars(number.data(), end, value).ptr != end) Expected("a number", text);
}

void Parse(std::string_view text, std::string& value) { value = text; }

void Parse(std::string_view text, Vec2& value) {
    const auto n = ParseVector(text, 2);
    value = {n[0], n[1]};
}

void Parse(std::string_view text, Vec3& value) {
    const auto n = ParseVector(text, 3);
    value = {n[0], n[1], n[2]};
}

template <class T>
    requires detail::kIsOneOf<T, Vec4, Rect>
void Parse(std::string_view text, T& value) {
    const auto n = ParseVector(text, 4);
    value = {n[0], n[1], n[2], n[3]};
}

void Parse(std::string_view text, Quat& value) {
    const auto n = ParseNumbers(text, 3, 4, "three Euler angles");
    // Three numbers are Euler angles, four are the quaternion's own components. Format writes
    // four, so written rotations are read back without a conversion.
    value = n.size() == 3 ? Quat::Euler(n[0], n[1], n[2]) : Quat{n[0], n[1], n[2], n[3]};
}

void Parse(std::string_view text, Color& value) {
    if (text.starts_with('#')) {
        value = Checked(Color::FromHex(text), "a colour", text);
        return;
    }
    const auto n = ParseNumbers(text, 3, 4, "a colour");
    // Alpha is 1 when left out: "1 0 0" is opaque red.
    value = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1};
}

void Parse(std::string_view text, Color32& value) {
    Color color;
    Parse(text, color);
    value = Color32::From(color);
}

void Parse(std::string_view text, Curve& curve) {
    curve = {};
    // Marks the keys written without slopes. Their slopes depend on both neighbours, so they are
    // filled in after the last key is known.
    std::vector<bool> isStraight;
    for (const std::string& key : Words(text, ",")) {
        if (key == "loop" || key == "pingpong") {
            curve.wrapBefore = curve.wrapAfter = key == "loop" ? Curve::Wrap::Loop : Curve::Wrap::PingPong;
            continue;
        }
        const auto n = ParseNumbers(key, 2, 4, "a key: time, value and up to two slopes");
        // Equal times are allowed and make a step in the curve; going back in time is not.
        if (!curve.keys.empty() && n[0] < curve.EndTime()) Expected("keys by ascending time", text);
        isStraight.push_back(n.size() == 2);
        // With three numbers n.back() is n[2], so one slope serves both sides: "0 1 2" has slope 2
        // coming in and going out.
        curve.keys.push_back(n.size() == 2 ? Curve::Key{n[0], n[1]} : Curve::Key{n[0], n[1], n[2], n.back()});
    }
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        Curve::Key& from = curve.keys[i - 1];
        Curve::Key& to = curve.keys[i];
        // Straight keys aim at their neighbours: "0 0, 2 4" gives (4 - 0) / (2 - 0) = 2 as the
        // first key's slopeOut and the second's slopeIn. Two keys at the same time get 0, which
        // avoids a division by zero.
        const float slope = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
        if (isStraight[i - 1]) from.slopeOut = slope;
        if (isStraight[i]) to.slopeIn = slope;
    }
}

// Words apply from left to right, so a removal affects just what was added before it. "Everything
// -A" leaves out A, but "-A Everything" includes it.
void Parse(std::string_view text, LayerMask& mask) {
    mask = {};
    for (const std::string& word : Words(text, kBlanksAndCommas)) {
        const bool removes = word.starts_with('-');
        // As an offset, removes is 0 or 1 and so skips the minus sign.
        const LayerMask named = word == "Everything" ? LayerMask::Everything() : LayerMask::Of(word.substr(removes));
        if (named.bits == 0) Expected("a layer of Project.settings", word);
        mask = removes ? mask & ~named : mask | named;
    }
}

template <class T>
    requires(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
std::string Format(const T& value) {
    return fmt::format("{}", value);
}
std::string Format(Vec2 v) { return fmt::format("{} {}", v.x, v.y); }
std::string Format(Vec3 v) { return fmt::format("{} {} {}", v.x, v.y, v.z); }
std::string Format(Color32 c) { return fmt::format("#{:02x}{:02x}{:02x}{:02x}", c.r, c.g, c.b, c.a); }

template <class T>
    requires detail::kIsOneOf<T, Vec4, Quat, Color, Rect>
std::string Format(const T& value) {
    // The binding compiles just for types with exactly four members, and their order has to match
    // the order in which Parse fills them.
    const auto& [a, b, c, d] = value;
    return fmt::format("{} {} {} {}", a, b, c, d);
}

std::string Format(const Curve& curve) {
    std::vector<std::string> keys;
    for (const Curve::Key& key : curve.keys) keys.push_back(Format(Vec4{key.time, key.value, key.slopeIn, key.slopeOut}));
    // Lower case turns PingPong into the word "pingpong" that Parse looks for.
    if (curve.wrapAfter != Curve::Wrap::Clamp) keys.push_back(ToLower(EnumName(curve.wrapAfter)));
    return Join(keys, ", ");
}

std::string Format(LayerMask mask) {
    std::vector<std::string> names;
    for (int layer = 0; !Layers::Name(layer).empty(); ++layer) {
        if (mask.Has(layer)) names.emplace_back(Layers::Name(layer));
    }
    return Join(names, " ");
}

template <class T>
class BasicType final : public detail::ValueTypeBase<T> {
    void Read(void* value, std::string_view text, ReadContext&) const override { Parse(text, this->Of(value)); }
    std::string Write(const void* value) const override { return Format(this->Of(value)); }
    // True for bool as well, so blanks can separate flags in a list.
    bool IsNumber() const override { return std::is_arithmetic_v<T>; }
};

}  // namespace

// Reached by types without a text form, such as a described record that has no Read of its own.
void ValueType::Read(void*, std::string_view text, ReadContext&) const {
    Expected(fmt::format("an element with the fields of {}", TypeName(CppType())), text);
}

std::string ValueType::Write(const void*) const { return {}; }

namespace detail {

template <class T>
const ValueType& BasicValueType() {
    // Lives until the program ends, so a FieldInfo can keep its address.
    static const BasicType<T> type;
    return type;
}

// The header just declares the template, so each type in kIsBasicValue needs a line here, or
// programs that use it fail to link.
template const ValueType& BasicValueType<bool>();
template const ValueType& BasicValueType<int>();
template const ValueType& BasicValueType<unsigned>();
template const ValueType& BasicValueType<std::int64_t>();
template const ValueType& BasicValueType<std::uint8_t>();
template const ValueType& BasicValueType<float>();
template const ValueType& BasicValueType<double>();
template const ValueType& BasicValueType<std::string>();
template const ValueType& BasicValueType<Vec2>();
template const ValueType& BasicValueType<Vec3>();
template const ValueType& BasicValueType<Vec4>();
template const ValueType& BasicValueType<Quat>();
template const ValueType& BasicValueType<Color>();
template const ValueType& BasicValueType<Color32>();
template const ValueType& BasicValueType<Rect>();
template const ValueType& BasicValueType<Curve>();
template const ValueType& BasicValueType<LayerMask>();

// Entry i names the value i - 1. A list such as "{(Kind)-1, Kind::Off, Kind::On}" gives "", "Off",
// "On". Nameless values keep an empty entry, since dropping it would shift the names after it.
std::vector<std::string> ParseEnumSignature(std::string_view signature) {
    const std::size_t first = signature.find_first_of("{<", signature.find("Values")) + 1;
    std::vector<std::string> names;
    for (const std::string& value : Words(signature.substr(first, signature.find_last_of("}>") - first), ",")) {
        // A value without a name is spelt as a cast: "(Kind)7".
        const std::string name = value.substr(value.rfind(':') + 1);
        names.push_back(Contains(name, ")") ? "" : name);
    }
    return names;
}

int ReadEnum(std::string_view text, const std::vector<std::string>& names) {
    text = Trim(text);
    // A number is accepted even if no enumerator has that value.
    if (const std::optional<int> number = ParseInt(text)) return *number;
    const auto found = std::ranges::find(names, text);
    // Empty text has to be refused separately, because it would match the entry of a nameless
    // value.
    if (text.empty() || found == names.end()) Expected("one of " + Join(Words(Join(names, " ")), ", "), text);
    return static_cast<int>(found - names.begin()) - 1;
}

std::string WriteEnum(int value, const std::vector<std::string>& names) {
    // The range is tested before the lookup, as value + 1 is the index. Other values are written
    // as numbers, which ReadEnum accepts.
    const bool isNamed = value >= -1 && value < std::ssize(names) - 1 && !names[value + 1].empty();
    return isNamed ? names[value + 1] : ToText(value);
}

void ReadList(const ValueType& list, void* value, std::string_view text, ReadContext& context) {
    // Items that are not numbers may contain blanks: "1 2 3, 4 5 6" is two Vec3 items.
    const std::vector<std::string> items = Words(text, list.ItemType()->IsNumber() ? kBlanksAndCommas : ",");
    list.Resize(value, items.size());
    // A std::array ignores Resize, so its count stays fixed and a text with too few or too many
    // items is refused here, before Item could go out of bounds.
    if (list.Count(value) != items.size()) Expected(fmt::format("{} items", list.Count(value)), text);
    for (std::size_t i = 0; i < items.size(); ++i) ReadText(items[i], *list.ItemType(), list.Item(value, i), &context);
}

// Works on a copy whose references still name the source's objects. Nested records are reached
// through the Relink of their own field type.
void RelinkRecord(const TypeInfo& record, void* value, const Relinker& relinker) {
    for (const FieldInfo& field : record.fields) field.type->Relink(field.In(value), relinker);
}

void ThrowMissingResource(std::string_view path) { throw ContentError(fmt::format("\"{}\" was not found", path)); }

}  // namespace detail
}  // namespace engine
