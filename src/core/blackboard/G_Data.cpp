/*
 * Implements the cell's typed writes and its converting reads: each `setVal` records the type last
 * written, and a read with `tryParse` uses that type to choose which of the three values to
 * convert.
 */
#include "core/blackboard/G_Data.h"

#include <chrono>

#include "engine/base/Strings.h"
#include "engine/math/Random.h"

namespace lumenar {

int DrawHiddenOffset() {
    constexpr int kLowest = 1, kLimit = 64;
    static engine::RandomStream stream(std::chrono::steady_clock::now().time_since_epoch().count());
    return stream.Int(kLowest, kLimit);
}

void G_Data::Reset() {
    SetIval(0);
    SetFval(0);
    sVal.clear();
    // The sub-cells are zeroed in place, so the list keeps its length.
    for (G_Data& subCell : list) subCell.Reset();
}

void G_Data::setVal(int value) {
    SetIval(value);
    mType = G_ValueType::Int;
}

void G_Data::setVal(float value) {
    SetFval(value);
    mType = G_ValueType::Float;
}

void G_Data::setVal(std::string_view value) {
    sVal = value;
    mType = G_ValueType::String;
}

int G_Data::getVali(bool tryParse) const {
    // Text that is not a number reads as 0.
    if (tryParse && mType == G_ValueType::String) return engine::ParseInt(sVal).value_or(0);
    // The fraction is cut off toward zero before rounding, so 2.9 gives 2 and -2.9 gives -2.
    if (tryParse && mType == G_ValueType::Float) return engine::RoundToInt(std::trunc(Fval()));
    return Ival();
}

float G_Data::getValf(bool tryParse) const {
    if (tryParse && mType == G_ValueType::String) return engine::ParseFloat(sVal).value_or(0);
    if (tryParse && mType == G_ValueType::Int) return static_cast<float>(Ival());
    return Fval();
}

std::string G_Data::getValstr(bool tryParse) const {
    if (tryParse && mType == G_ValueType::Int) return engine::ToText(Ival());
    if (tryParse && mType == G_ValueType::Float) return engine::ToText(Fval());
    return sVal;
}

}  // namespace lumenar
