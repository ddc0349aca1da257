#include "core/Vocabulary.h"

namespace lumenar {

/// Spins a rotor: `Mode` 1 backwards about its forward axis, 2 about its up axis.
class ShipMotor : public Component {
public:
    static void Describe(Type<ShipMotor>& type) { type.Field("Mode", &ShipMotor::Mode); }

    Ref<Node> Self;
    int Mode = 2;

private:
    static constexpr float kDegreesPerSecond = 500;

    void OnStarted() override { Self = node; }
    void Step() override {
        if (Mode == 1) Self->Rotate(Vec3::Forward(), -kDegreesPerSecond * Time::Delta());
        if (Mode == 2) Self->Rotate(Vec3::Up(), kDegreesPerSecond * Time::Delta());
    }
};

const Register<ShipMotor> kShipMotor;

}  // namespace lumenar
