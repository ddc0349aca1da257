/*
 * Gives one record a node of its own, so that it can be edited in the scene. The create functions
 * build the node, hand record and factory to a holder on it, encode the record, name the node and
 * add the child objects. For an obstacle or build plan they also attach a component of the game's
 * layer and tell it to show the plan. GatherPlan later runs the other way and has such components
 * write back. The factory is held as a pointer and, for a scene, as a class name from which the
 * pointer is found again.
 */
#include "road/data/authoring/DataSerializableProxyBehavior.h"

#include "road/data/authoring/DataSerializableArrayBehavior.h"
#include "road/data/authoring/FactoryRegistry.h"
#include "road/data/records/BuildGroupData.h"
#include "road/data/records/ObstacleGroupData.h"

namespace lumenar {
namespace {

const Register<DataSerializableProxyBehavior> kRegistered;

/// The components that turn plans into objects belong to the game's layer, so they are known here by name only.
struct PlanComponent {
    std::string_view className, showMethod, gatherMethod;
};
constexpr PlanComponent kObstaclePlan{"TesselDll.ObstacleGroup", "TransObstacleGroup", "SerializeObstacles"};
constexpr PlanComponent kBuildPlan{"TesselDll.BuildGroup", "TransBuildGroup", "SerializeBuilds"};

// The choice rests on the record type that the default factory is made for. A null factory fails
// both casts and so gets no plan.
const PlanComponent* PlanComponentOf(const IDataSerializableFactory* factory) {
    if (dynamic_cast<const DefaultDataSerializableFactory<ObstacleGroupData>*>(factory)) return &kObstaclePlan;
    if (dynamic_cast<const DefaultDataSerializableFactory<BuildGroupData>*>(factory)) return &kBuildPlan;
    return nullptr;
}

}  // namespace

void DataSerializableProxyBehavior::Describe(Type<DataSerializableProxyBehavior>& type) {
    // The factory pointer is not a described field; GetFactory turns this name back into the
    // pointer.
    type.Field("factoryReflectionType", &DataSerializableProxyBehavior::factoryReflectionType);
}

Ref<DataSerializableProxyBehavior> DataSerializableProxyBehavior::CreateDataSerializableProxy(
    Ref<Node> parentTransform, RecordPointer data, const IDataSerializableFactory* factory, int arrayPosition) {
    // The position alone is the first name, such as "3", and Index() can read it back from that.
    return CreateDataSerializableProxy(parentTransform, std::move(data), factory, engine::ToText(arrayPosition));
}

Ref<DataSerializableProxyBehavior> DataSerializableProxyBehavior::CreateDataSerializableProxy(
    Ref<Node> parentTransform, RecordPointer data, const IDataSerializableFactory* factory, std::string_view name) {
    const Ref<Node> node = Node::Create(name, parentTransform);
    // The pose is read through data here because data is moved into the holder further down and is
    // empty afterwards.
    node->SetLocalPose(ReflectionUtils::GetFieldValue(data.get(), "position", Vec3::Zero()),
                       ReflectionUtils::GetFieldValue(data.get(), "rotation", Quat::Identity()),
                       ReflectionUtils::GetFieldValue(data.get(), "scale", Vec3::One()));

    const Ref<DataSerializableProxyBehavior> holder = node->Add<DataSerializableProxyBehavior>();
    // Factory and record have to be set before the calls below: UpdateName looks at the record,
    // and ShowPlan looks at the factory.
    holder->factory = factory;
    holder->dataSerializable = std::move(data);
    if (factory) holder->factoryReflectionType = FactoryRegistry::NameOf(*factory);
    holder->encodedData = holder->SaveEncodedData();
    holder->UpdateName();
    holder->CreateProxyObjects();
    holder->ShowPlan();
    return holder;
}

const engine::TypeInfo* DataSerializableProxyBehavior::GetType(std::string_view TypeName) {
    if (const engine::TypeInfo* found = engine::TypeInfo::Find(TypeName)) return found;
    // For "TesselDll.BuildGroup" this second try looks for "BuildGroup". Without a dot, find gives
    // npos, adding 1 wraps to 0, and the whole name is tried once more.
    return engine::TypeInfo::Find(TypeName.substr(TypeName.find('.') + 1));
}

const IDataSerializableFactory* DataSerializableProxyBehavior::GetFactory() {
    // A found factory is kept for later calls. An unknown name leaves null, so the next call
    // searches again.
    if (!factory) factory = FactoryRegistry::Find(factoryReflectionType);
    return factory;
}

bool DataSerializableProxyBehavior::IsInsideArray() const {
    return node->Parent() && node->Parent()->Get<DataSerializableArrayBehavior>();
}

int DataSerializableProxyBehavior::Index() const {
    return engine::ParseInt(engine::Split(node->Name(), '-').front()).value_or(0);
}

void DataSerializableProxyBehavior::UpdateName() {
    if (!IsInsideArray()) return;
    Init();
    const IDataSerializable* record = dataSerializable.get();
    // Index() is read from the old name before SetName replaces it. "3" becomes
    // "3-BuildGroupData", from which a later call still gets 3, so repeated calls do not change
    // the number.
    node->SetName(fmt::format("{}-{}", Index(), record ? ClassName(typeid(*record)) : "null"));
}

void DataSerializableProxyBehavior::ShowPlan() {
    const PlanComponent* plan = PlanComponentOf(factory);
    const engine::TypeInfo* planType = plan ? GetType(plan->className) : nullptr;
    if (!planType) return;
    const Ref<Component> component = node->Add(*planType);
    if (const auto* method = component->GetType().FindMethod(plan->showMethod)) method->Call(*component, {});
}

void DataSerializableProxyBehavior::GatherPlan() {
    // A new node shows the plan that its factory makes; saving gathers the plan that its record is.
    const IDataSerializable* record = dataSerializable.get();
    const PlanComponent* plan = dynamic_cast<const ObstacleGroupData*>(record) ? &kObstaclePlan
                                : dynamic_cast<const BuildGroupData*>(record)  ? &kBuildPlan
                                                                               : nullptr;
    const engine::TypeInfo* planType = plan ? GetType(plan->className) : nullptr;
    if (!planType) return;
    // Not a message: a plan that is switched off must be saved too.
    for (const Ref<Component>& component : node->GetAll<Component>()) {
        // The class must match exactly, so a component of a derived class is passed over. The loop
        // goes on after a match, and a second component of this class is gathered too.
        if (&component->GetType() != planType) continue;
        if (const auto* method = planType->FindMethod(plan->gatherMethod)) method->Call(*component, {});
    }
}

void DataSerializableProxyBehavior::StepEditing() {
    DataSerializableBehavior::StepEditing();
    if (!dataSerializable) return;
    const CustomDataSerializableBehavior* custom = GetCustomDataSerializableBehavior();
    // A custom behaviour decides alone when there is one. Otherwise a part of the pose counts as
    // used if the record has a field of that name and type.
    const bool usesPosition = custom ? custom->UseTransformPosition() : GetField("position", typeid(Vec3)).has_value();
    const bool usesScale = custom ? custom->UseTransformScale() : GetField("scale", typeid(Vec3)).has_value();
    const bool usesRotation = custom ? custom->UseTransformRotation() : GetField("rotation", typeid(Quat)).has_value();
    // Parts that the record does not use are put back to neutral. With no scale field, a node
    // scaled to 2 returns to 1.
    node->SetLocalPose(usesPosition ? node->LocalPosition() : Vec3::Zero(),
                       usesRotation ? node->LocalRotation() : Quat::Identity(),
                       usesScale ? node->LocalScale() : Vec3::One());
}

}  // namespace lumenar
