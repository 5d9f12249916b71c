/*
 * Gives behaviours their property store, life cycle and rule calls. The class descriptor maps a
 * name to a slot, and `values`, the defaults, the `unregistered` bits and the saved state all go
 * by that slot. `Init` must come first, since lookups go through `behaviorClass`. `SetProperty`
 * stores a value and then reports it to `PropertyUpdated`, while `Init` and `SetRuntime` report
 * the whole set. `SaveState` belongs before a run and `RollbackState` before `SetRuntime(false)`,
 * whose report then applies the restored values.
 */
#include "engine/core/WBehavior.h"

#include <algorithm>

#include "engine/core/ComponentHelper.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/protocol/ILinkableBehavior.h"
#include "engine/core/protocol/ProjectError.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/physics/Body.h"

namespace zelto {
namespace {

// Converts nothing: an int read as a float gives nullopt, which makes `ReadOrDefault` fall back to
// the class's default.
template <class T>
std::optional<T> Exactly(const WValue& value) {
    const T* held = value.If<T>();
    return held ? std::optional(*held) : std::nullopt;
}

std::optional<float> AnyNumber(const WValue& value) {
    if (const auto* whole = value.If<int>()) return static_cast<float>(*whole);
    return Exactly<float>(value);
}

std::optional<int> AnyNumberTruncated(const WValue& value) {
    if (const auto* number = value.If<float>()) return ToInt(*number);
    return Exactly<int>(value);
}

}  // namespace

WBehavior::~WBehavior() {
    if (thisObject) thisObject->Release(*this);
}

void WBehavior::Init() {
    // A set `behaviorClass` also marks that set-up has begun, so a repeated call changes nothing.
    if (behaviorClass) return;
    // `typeid` names the concrete subclass only once construction is over, so this can't move into
    // a constructor.
    behaviorClass = &ComponentHelper::ClassOf(typeid(*this));
    behaviorName = behaviorClass->defaultName;
    nameKey = behaviorName;
    values.reserve(behaviorClass->properties.size());
    for (const WProperty& property : behaviorClass->properties) values.push_back(property.value);

    environmentManager = WBaseEnviromentManager::GetInstance();
    rigidbody = GetComponent<Body>();
    if (auto* object = GetComponent<WObject>()) object->Attach(*this);
    // The slots, body and object are looked up before this, so that the hook can use
    // `InitProperty` and `rigidbody`. Its values then go out in the first full report.
    BehaviorSetup();
    PropertiesUpdated();
    setup = true;
}

void WBehavior::OnDestroy() {
    // Both hooks run before `Detach`, while the behaviour is still attached to its object.
    if (behaviorRunning) Contain([this] { OnBehaviorRemoved(); });
    Contain([this] { OnBehaviorDestroyed(); });
    if (thisObject) thisObject->Detach(*this);
}

void WBehavior::SetBehaviorName(std::string name) {
    // The key changes together with the name, so the old key is kept for the object, which could
    // no longer read it from here.
    const WName oldName = std::exchange(nameKey, WName(name));
    behaviorName = std::move(name);
    if (thisObject) thisObject->BehaviorRenamed(*this, oldName);
}

bool WBehavior::DoesUseCategory(std::string_view category) const {
    const auto isInCategory = [&](const WProperty& descriptor) {
        // An override replaces the category of every descriptor, so the original categories no
        // longer match. A class without descriptors matches nothing, even its override.
        return (categoryOverride.empty() ? descriptor.categoryName : categoryOverride) == category;
    };
    return std::ranges::any_of(behaviorClass->actionInfos, isInCategory, &ActionInfo::descriptor) ||
           std::ranges::any_of(behaviorClass->properties, isInCategory);
}

WSceneObject& WBehavior::ThisSceneObject() const {
    WSceneObject* sceneObject = ThisObject().AsSceneObject();
    if (!sceneObject) throw DeadReference();
    return *sceneObject;
}

const WProperty* WBehavior::GetProperty(WName name) const {
    const int slot = SlotOf(name);
    return slot == BehaviorClass::kNoSlot ? nullptr : &behaviorClass->properties[slot];
}

void WBehavior::ForEachProperty(const std::function<void(const WProperty&, const WValue&)>& visit) const {
    for (std::size_t slot = 0; slot < values.size(); ++slot) {
        // Bit n hides slot n: with `unregistered` at 0b100, only slot 2 is skipped. The mask has
        // 64 bits, so slots must stay below 64.
        if (!(unregistered >> slot & 1)) visit(behaviorClass->properties[slot], values[slot]);
    }
}

template <class Read>
auto WBehavior::ReadOrDefault(WName name, Read read) const {
    // Asks the class directly, so a property hidden by `SetPropertyRegistered` still yields its
    // stored value here, though `HasProperty` denies it.
    const int slot = behaviorClass->SlotOf(name);
    if (slot == BehaviorClass::kNoSlot) return read(WValue::None());
    const auto current = read(values[slot]);
    return current ? current : read(behaviorClass->properties[slot].value);
}

float WBehavior::GetFloat(WName name) const {
    return ReadOrDefault(name, AnyNumber).value_or(0);
}

int WBehavior::GetInt(WName name) const {
    return ReadOrDefault(name, AnyNumberTruncated).value_or(0);
}

bool WBehavior::GetBool(WName name) const {
    return ReadOrDefault(name, Exactly<bool>).value_or(false);
}

Vec3 WBehavior::GetVector3(WName name) const {
    return ReadOrDefault(name, Exactly<Vec3>).value_or(Vec3(0));
}

Color WBehavior::GetColor(WName name) const {
    return ReadOrDefault(name, Exactly<Color>).value_or(Color::Clear());
}

Rect WBehavior::GetRect(WName name) const {
    return ReadOrDefault(name, Exactly<Rect>).value_or(Rect{});
}

const std::string& WBehavior::GetText(WName name) const {
    static const std::string empty;
    // Reads a pointer rather than a copy, because the caller gets a reference into the stored
    // value or the default. The static string serves when neither is text.
    const std::string* text = ReadOrDefault(name, [](const WValue& value) { return value.IfText(); });
    return text ? *text : empty;
}

void WBehavior::SetProperty(WName name, WValue value) {
    const int slot = SlotOf(name);
    // None is let through even when none is already stored, so setting it twice calls
    // `PropertyUpdated` twice. Setting 5 over 5 does nothing.
    if (slot == BehaviorClass::kNoSlot || (!value.IsNone() && values[slot] == value)) return;
    values[slot] = std::move(value);
    if (name == "Depth Index" && thisObject) thisObject->DepthChanged();
    PropertyUpdated(name);
}

void WBehavior::InitProperty(WName name, WValue value) {
    // Reaches hidden properties too. Only this behaviour's value changes; the typed getters still
    // fall back to the class's default.
    const int slot = behaviorClass->SlotOf(name);
    if (slot == BehaviorClass::kNoSlot) return;
    values[slot] = std::move(value);
    if (name == "Depth Index" && thisObject) thisObject->DepthChanged();
}

void WBehavior::SetPropertyRegistered(WName name, bool registered) {
    // The member `SlotOf` would not find a property that is already hidden, so it could never be
    // made present again.
    const int slot = behaviorClass->SlotOf(name);
    if (slot == BehaviorClass::kNoSlot) return;
    // For slot 3 the bit is 8. The 64-bit one matters, since shifting a plain int can't reach the
    // upper slots.
    const std::uint64_t bit = std::uint64_t{1} << slot;
    unregistered = registered ? unregistered & ~bit : unregistered | bit;
}

void WBehavior::SetPropertiesToOtherWithExceptions(const WBehavior& other, std::span<const WName> exceptions) {
    for (std::size_t slot = 0; slot < other.values.size(); ++slot) {
        // Matches by name, because the two classes may number their slots differently.
        // `SetProperty` ignores names this class lacks.
        const WName name = other.behaviorClass->NameOfSlot(slot);
        if (other.HasProperty(name) && std::ranges::count(exceptions, name) == 0) SetProperty(name, other.values[slot]);
    }
}

void WBehavior::PropertiesUpdated() {
    // A `PropertyUpdated` handler may destroy this behaviour, so life is checked before each
    // report.
    for (std::size_t slot = 0; slot < values.size() && IsAlive(); ++slot) {
        if (!(unregistered >> slot & 1)) PropertyUpdated(behaviorClass->NameOfSlot(slot));
    }
}

void WBehavior::SetPropertiesToJSON(std::span<const Json> entries, const WVersion& version) {
    VersionUpgrade(version);
    for (const Json& entry : entries) {
        if (!IsAlive()) return;
        SetProperty(entry["Property Name"].AsString(), WProperty::GetValueFromJSON(entry["Property Info"]));
    }
    // Set only after the last entry, so while the entries are applied `Version()` still gives the
    // previous answer.
    storedVersion = version;
}

void WBehavior::ReadRecord(const Json& record) {
    // The version is parsed before the call begins, so a malformed one throws with no property
    // changed.
    SetPropertiesToJSON(record["Behavior Properties"].Items(), ReadVersion(record));
}

WVersion WBehavior::ReadVersion(const Json& record) {
    const std::string text = record["Version"].AsString();
    WVersion version;
    // "1.2.10" becomes {1, 2, 10}, while "1.x" throws.
    for (const std::string& part : Strings::Split(text, '.')) {
        const auto number = Strings::ParseInt(part);
        if (!number) throw ProjectError(fmt::format("\"Version\" \"{}\" is not numbers joined by points", text));
        version.push_back(*number);
    }
    return version;
}

Json WBehavior::ToJSON() const {
    Json entries = Json::Array();
    ForEachProperty([&](const WProperty& property, const WValue& value) {
        // A link in a property is left out, since links can form a ring.
        const Json info = WProperty::ToJSON(value.IsLink() ? WValue::None() : value);
        if (info.HasValue())
            entries.Add(Json::Object({{"Property Name", property.propertyName}, {"Property Info", info}}));
    });
    return Json::Object({{"Behavior Class Name", BehaviorClassName()},
                         {"Behavior Name", behaviorName},
                         {"Version", fmt::format("{}", fmt::join(Version(), "."))},
                         {"Behavior Properties", entries}});
}

void WBehavior::SetRuntime(bool running) {
    // The flag changes before the reports, so handlers that ask `IsRunning` see the new state.
    if (std::exchange(behaviorRunning, running) == running) return;
    PropertiesUpdated();
    if (!IsAlive()) return;
    RuntimeToggledLogic();
    if (running && physicsEnabled && rigidbody) rigidbody->SetKinematic(false);
}

void WBehavior::SaveState() {
    // An empty list means that all values were defaults, so a separate flag must tell whether
    // anything was saved.
    hasSavedState = true;
    savedProperties.clear();
    for (std::size_t slot = 0; slot < values.size(); ++slot) {
        if (!values[slot].IsIdenticalTo(behaviorClass->properties[slot].value))
            savedProperties.emplace_back(slot, values[slot]);
    }
    savedProperties.shrink_to_fit();
}

void WBehavior::RollbackState() {
    if (!hasSavedState) return;
    // Resetting every slot first matters: a value that was 0 by default when saved and became 7
    // during the run is not in the list, and would otherwise stay 7.
    for (std::size_t slot = 0; slot < values.size(); ++slot) values[slot] = behaviorClass->properties[slot].value;
    for (const auto& [slot, value] : savedProperties) values[slot] = value;
    if (thisObject && HasProperty("Depth Index")) thisObject->DepthChanged();
}

const WProperty* WBehavior::ActionPropertyInfo(WName name) const {
    const ActionInfo* method = behaviorClass->FindMethod(name);
    // Actions and conditions share one lookup, so a condition's name must answer null here.
    return method && !method->isCondition ? &method->descriptor : nullptr;
}

const WProperty* WBehavior::ConditionPropertyInfo(WName name) const {
    const ActionInfo* method = behaviorClass->FindMethod(name);
    return method && method->isCondition ? &method->descriptor : nullptr;
}

WValue WBehavior::Resolve(const WValue& link) {
    // A link to something that is not linkable resolves to none.
    auto* linked = dynamic_cast<ILinkableBehavior*>(link.Link());
    return linked ? linked->RawValue() : WValue();
}

WValue WBehavior::InvokeMethod(WName methodName, const WValue& argument) {
    if (const ActionInfo* method = behaviorClass->FindMethod(methodName)) {
        const bool result = Invoke(*method, argument);
        return method->isCondition ? WValue(result) : WValue();
    }
    // Reached only for names not registered as a method, and logged even when no operation is
    // found either. Links are resolved here because this path bypasses `Invoke`.
    Log::Error("Only WArduinoBehavior is allowed to used non optimized WBehavior.InvokeMethod() code.");
    const auto* operation = behaviorClass->FindOperation(methodName);
    return operation ? (*operation)(*this, argument.IsLink() ? Resolve(argument) : argument) : WValue();
}

}  // namespace zelto
