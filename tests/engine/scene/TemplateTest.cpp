/*
 * Checks how markup becomes objects and how those are copied, extended and written back, then the
 * rotation and matrix conventions that poses rest on. The template tests parse or spawn a tree and
 * look at the fields of its recorders, where references, lists, shared objects and event calls
 * meet. Mistakes in markup are collected as faults, while a refused document throws. The tests of
 * tables and rotations use no scene.
 */
#include "engine/clocks/Clock.h"
#include "engine/math/Curve.h"
#include "engine/math/Matrix.h"
#include "engine/reflect/Xml.h"
#include "engine/resources/Assets.h"
#include "engine/scene/Recorder.h"

namespace engine {
namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr;
using TemplateFiles = RecordingTest;

TEST_F(TemplateFiles, ACopyRepointsReferencesInsideItAndKeepsTheOthers) {
    const Ref<Template> original = Templates::Parse(R"x(
        <Node name="A">
          <Recorder other="#B" onPing="B:Recorder.AddNumber(2); Recorder.Count">
            <links><item target="B"/><item target="@Templates/Plain"/></links>
            <shared target="B"/>
          </Recorder>
          <Node name="B"><Recorder/></Node>
        </Node>)x");
    EXPECT_EQ(Recorder::TakeNotes(), "");

    // Copying from a component copies its whole node and returns the matching component.
    // References to B now mean the copy's own B, also inside the list and the shared object, while
    // the one to another template stays as it was.
    const Ref<Recorder> copy = Instantiate(original->Get<Recorder>());
    const Ref<Node> inner = copy->node->Child(0);
    EXPECT_EQ(copy->node->Name(), "A(Clone)");
    EXPECT_TRUE(copy->other->node == inner && copy->links[0].target == inner && copy->shared->target == inner);
    EXPECT_TRUE(copy->links[1].target->IsTemplate());
    EXPECT_TRUE(original->Get<Recorder>()->shared->target == original->Child(0));
    copy->onPing.Invoke();
    EXPECT_EQ(copy->other->number, 2);
    EXPECT_EQ(copy->number, 1);
    EXPECT_EQ(original->Get<Recorder>()->number, 0);

    // A copy of a live node points into itself too, not into the node it was made from.
    const Ref<Recorder> again = Instantiate(copy);
    const Ref<Node> againInner = again->node->Child(0);
    EXPECT_EQ(again->node->Name(), "A(Clone)(Clone)");
    EXPECT_TRUE(again->other->node == againInner && again->links[0].target == againInner &&
                again->shared->target == againInner && again->shared != copy->shared);
    EXPECT_TRUE(again->links[1].target->IsTemplate());
    // The copy took over the 2 that B's recorder had reached, so one more ping makes 4, and the
    // node it was copied from keeps its 2.
    again->onPing.Invoke();
    EXPECT_EQ(again->other->number, 4);
    EXPECT_EQ(copy->other->number, 2);
}

TEST_F(TemplateFiles, ExtendingOverridesSingleValuesAndExposedOnes) {
    const Ref<Node> node = Spawn(R"(
        <Node extends="Templates/Plain" layer="UI" clock="Monster">
          <Node name="Kept/Deep" position="1 2"><Recorder mood="愤怒"/></Node>
          <Node name="Dropped" remove="true"/>
          <Node name="Added"/>
        </Node>)");
    // A name with a slash reaches a node further down instead of adding a child, so the two
    // children are Kept and Added. The layer set on the root holds for Deep too, a missing z reads
    // as 0, and clock sets the clockName of the Timeline.
    const Ref<Node> deep = node->FindChild("Kept/Deep");
    EXPECT_EQ(node->ChildCount(), 2);
    EXPECT_EQ(deep->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(deep->Layer(), Layers::Index("UI"));
    EXPECT_EQ(deep->Get<Recorder>()->mood, Recorder::Mood::愤怒);
    EXPECT_EQ(node->Get<Timeline>()->clockName, "Monster");
}

TEST_F(TemplateFiles, EachMistakeNamesItsLine) {
    Templates::Parse(R"(<Node>
        <Missing/>
        <Recorder number="many"/>
        <Recorder other="Nowhere"/>
        <Recorder onPing="Recorder.Jump"/>
        </Node>)",
                     "Broken");
    const auto at = [](const char* line, const char* what) { return AllOf(HasSubstr(line), HasSubstr(what)); };
    EXPECT_THAT(TakeFaults(), ElementsAre(at("Broken:2", "Missing"), at("Broken:3", "expected a number"),
                                          at("Broken:4", "Nowhere"), at("Broken:5", "Jump")));
}

struct Row {
    static void Describe(Type<Row>& type) {
        type.Field("name", &Row::name).Field("levels", &Row::levels).Field("curve", &Row::curve);
    }
    std::string name;
    std::vector<int> levels;
    Curve curve;
};

TEST(Tables, RowsSurviveWritingAndADoctypeIsRefused) {
    const auto rows = FromXml<std::vector<Row>>(
        XmlElement::Parse(R"(<A><Row name="a&lt;" levels="1 2" curve="0 0, 2 4"/></A>)", "t"));
    const auto again = FromXml<std::vector<Row>>(XmlElement::Parse(ToXml("ArrayOfRow", rows), "t"));
    EXPECT_EQ(again.at(0).name, "a<");
    EXPECT_THAT(again[0].levels, ElementsAre(1, 2));
    // The keys are (0, 0) and (2, 4) with a straight line between them, so 0.5 gives 1.
    EXPECT_FLOAT_EQ(again[0].curve.Evaluate(0.5f), 1);
    EXPECT_THROW(XmlElement::Parse("<!DOCTYPE a><a/>", "t"), ContentError);
}

TEST(Rotations, AreLeftHandedAndReadBackAsWritten) {
    EXPECT_TRUE(Near(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right()));
    EXPECT_TRUE(Near(Quat::Euler(90, 0, 0) * Vec3::Forward(), Vec3::Down()));
    EXPECT_TRUE(Near(Quat::LookRotation({1, 2, 3}) * Vec3::Forward(), Vec3(1, 2, 3).Normalized()));
    // Angles read back between 0 and 360. At a pitch of 90 yaw and roll turn about the same axis,
    // and the reading puts it all into yaw.
    for (const Vec3 angles : {Vec3(0, 180, 0), Vec3(10, 200, 350), Vec3(330, 45, 20), Vec3(90, 30, 0)}) {
        EXPECT_TRUE(Near(Quat::Euler(angles).EulerAngles(), angles, 0.05f));
    }
    EXPECT_TRUE(Quat::LookRotation({}) == Quat{});
    EXPECT_TRUE(Near(Quat{0, 0, 0, 0} * Vec3::One(), Vec3::One()));

    // a * b applies b first, for rotations and for matrices; Euler angles turn about z, then x, then y.
    const Quat yaw = Quat::Euler(0, 90, 0), pitch = Quat::Euler(90, 0, 0);
    // Pitch leaves right alone and yaw then turns it to back. The other way round, yaw makes it
    // back first and pitch lifts that to up.
    EXPECT_TRUE(Near((yaw * pitch) * Vec3::Right(), Vec3::Back()));
    EXPECT_TRUE(Near((pitch * yaw) * Vec3::Right(), Vec3::Up()));
    const Quat composed = Quat::Euler(0, 60, 0) * Quat::Euler(30, 0, 0) * Quat::Euler(0, 0, 45);
    EXPECT_LT(Angle(Quat::Euler(30, 60, 45), composed), 0.01f);
    const Mat4 place = Mat4::Compose({1, 0, 0}, {}, Vec3::One()), turn = Mat4::Compose({}, yaw, Vec3(2, 2, 2));
    // Turn doubles forward and swings it onto x, (2, 0, 0), and place adds 1. In the other order
    // (1, 0, 1) is doubled and turned to (2, 0, -2).
    EXPECT_TRUE(Near((place * turn).TransformPoint(Vec3::Forward()), {3, 0, 0}));
    EXPECT_TRUE(Near((turn * place).TransformPoint(Vec3::Forward()), {2, 0, -2}));

    // Factors clamp, and zero stays zero.
    EXPECT_EQ(Lerp(0.0f, 10.0f, 2), 10);
    EXPECT_TRUE(Lerp(Vec3::One(), Vec3::Zero(), -1) == Vec3::One());
    EXPECT_LT(Angle(Slerp(Quat{}, yaw, 3), yaw), 0.01f);
    // Dividing by a length of zero would give NaN.
    EXPECT_TRUE(Vec3::Zero().Normalized() == Vec3::Zero());
}

}  // namespace
}  // namespace engine
