#include "core/Vocabulary.h"

namespace lumenar {

/// Spins a rotor: `Mode` 1 about its forward axis, 2 about its up axis.
class ShipMotor : public Component {
public:
    static void Describe(Type<ShipMotor>& type) { type.Field("Mode", &ShipMotor::Mode); }

    int Mode = 2;

private:
    static constexpr float kDegreesPerSecond = 500;

    void Step() override {
        if (Mode == 1) node->Rotate(Vec3::Back(), kDegreesPerSecond * Time::Delta());
        if (Mode == 2) node->Rotate(Vec3::Up(), kDegreesPerSecond * Time::Delta());
    }
};

const Register<ShipMotor> kShipMotor;

}  // namespace lumenar
