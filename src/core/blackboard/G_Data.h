#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lumenar {

enum class G_ValueType { Int, Float, String, UnKnown };

/// A random number to add to a value, so that a memory scanner does not find the value itself. It is small because
/// it is added to floats too, and it does not draw on the game's seeded generator.
int DrawHiddenOffset();

/// A cell of the blackboard. It holds an int, a float and a text side by side; writing one leaves the others alone.
class G_Data {
public:
    /// Zeroes the three values and all sub-cells; the type stays.
    void Reset();

    void setVal(int value);
    void setVal(float value);
    void setVal(std::string_view value);
    void addVal(int amount) { setVal(Ival() + amount); }
    void addVal(float amount) { setVal(Fval() + amount); }

    /// With `tryParse` these convert the value last written, whatever its type.
    int getVali(bool tryParse = false) const;
    float getValf(bool tryParse = false) const;
    std::string getValstr(bool tryParse = false) const;
    G_ValueType getValueType() const { return mType; }

    /// The plain numbers; setting them here does not change the type.
    int Ival() const { return static_cast<int>(iVal - FLAG); }
    void SetIval(int value) { iVal = static_cast<unsigned>(value) + FLAG; }
    float Fval() const { return static_cast<float>(fVal - FLAG); }
    void SetFval(float value) { fVal = static_cast<double>(value) + FLAG; }

    std::vector<G_Data> list;  ///< sub-cells

private:
    int FLAG = DrawHiddenOffset();
    G_ValueType mType = G_ValueType::Int;
    unsigned iVal = FLAG;  ///< unsigned, so that the offset may wrap
    double fVal = FLAG;    ///< wide, so that the offset costs a float none of its digits
    std::string sVal;
};

}  // namespace lumenar
