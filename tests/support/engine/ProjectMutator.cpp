/*
 * Changes a project document in place with one random edit per call: raw damage, a new behaviour,
 * a new rule or a new property value. The constructor builds a catalogue of behaviour classes with
 * their properties, actions and conditions, and the edits draw names and types from it. Much of
 * what they write therefore refers to things that exist, while the word and number pools add
 * values that do not fit. Copies of a `Json` refer to the same data, which is how helpers that
 * take one by value still alter the document.
 */
#include "support/engine/ProjectMutator.h"

#include "engine/core/ComponentHelper.h"

namespace zelto {
namespace {

using namespace sandbox::project;

// The objects and classes are those of `StartingPoint`, so a random reference often hits something
// real. Names changed there need changing here too.
constexpr std::string_view kObjects[] = {"A", "B", "C", "Owner", "Member", "Other member"};
constexpr std::string_view kClasses[] = {"Red", "Blue"};
constexpr std::string_view kParameters[] = {"Number", "Time", "Angle", "Coord", "Last Touch Coord"};
constexpr std::string_view kOddWords[] = {"",     " ",    "7",      "-1",     "0.5",    "1e39",
                                          "True", "None", "pop",    "System", "Camera", "Varialbe",
                                          "A|",   "Base", "Sprite", "image",  "<b>",    "2147483647"};
// Zero upsets divisions, and 3e38 is so near the limit of a float that doubling it gives infinity.
constexpr float kWildNumbers[] = {0, -1, 1e-30f, 1e-6f, 360, 999, 1e6f, -1e9f, 3e38f, -3e38f};
constexpr std::string_view kTypes[] = {"float",   "int",     "bool",      "string", "Vector3", "Color",
                                       "KeyCode", "WObject", "AudioClip", "Rect",   "link"};
constexpr std::string_view kModes[] = {"Parameter Group Event", "Parameter Affected Group",
                                       "Parameter Selection Group"};

// Tries each type in turn. Whatever matches none of them is tagged as a string.
std::string TypeOf(const WValue& value) {
    if (value.If<float>()) return "float";
    if (value.If<int>()) return "int";
    if (value.If<bool>()) return "bool";
    if (value.If<Vec3>()) return "Vector3";
    if (value.If<Color>()) return "Color";
    return value.If<Rect>() ? "Rect" : "string";
}

void CollectContainers(const Json& json, std::vector<Json>& containers) {
    // Empty values stay out, so `Damage` can pick a member or an index from whatever container it
    // draws.
    if (json.IsEmpty()) return;
    containers.push_back(json);
    for (const Json& item : json.Items()) CollectContainers(item, containers);
    for (const auto& [key, member] : json.Members()) CollectContainers(member, containers);
}

}  // namespace

ProjectMutator::ProjectMutator() {
    const auto nameOf = [](const WProperty& descriptor, std::string type) {
        Name name{descriptor.propertyName, std::move(type)};
        for (const Json& choice : descriptor.GetOptionalParameter("listMembers").Items())
            name.choices.push_back(choice.AsString());
        return name;
    };
    for (const std::string& className : ComponentHelper::ClassNames()) {
        const BehaviorClass& described = *ComponentHelper::GetComponentTypeByName(className);
        Class& added = classes.emplace_back(Class{className, described.defaultName});
        for (const WProperty& property : described.properties) {
            // The editor's Vector3 control outranks the type of the default value.
            added.properties.push_back(
                nameOf(property, property.propertyGUI == Gui::Vector3 ? "Vector3" : TypeOf(property.value)));
        }
        for (const ActionInfo& method : described.actionInfos) {
            (method.isCondition ? added.conditions : added.actions)
                .push_back(nameOf(method.descriptor, std::string(method.parameterTypeAsString)));
        }
    }
}

Json ProjectMutator::StartingPoint() {
    Project game;
    game.AddNumber("Number").Set("IsRandom", true).Set("RandomGenerationAtEventUse", true);
    game.AddTime("Time");
    game.AddAngle("Angle");
    game.AddCoord("Coord");
    game.ScoreFrom("Number");
    game.AddAsset("Sprite", kImageId);
    game.AddObject("A").Class("Red").Trigger();
    game.AddObject("B").Class("Red").At(0.5f, 0);
    game.AddObject("C").Class("Blue").At(2, 0).Circle(0.5f);
    game.AddObject("Owner").OwnsGroup("7");
    game.AddObject("Member").At(-1, 0).InGroup("7");
    game.AddObject("Other member").At(1, 0).InGroup("7");
    // Clones are requested as the game starts, one of them of a group's owner, so edits act on a
    // game that already uses cloning and groups.
    game.AtStart()
        .Do(On("C").Call("CloneObject", ObjectNamed("A")))
        .Do(On("C").Call("CloneObject", ObjectNamed("Owner")));
    game.When(Each("Red").Call("CollidedWithObject").WithEach("Blue"))
        .Do(Affected("Red").Call("RemoveClone"))
        .Do(SendScore());
    return game.Document();
}

void ProjectMutator::Mutate(Json document, std::uint64_t seed) {
    // Seeding on each call makes the edit depend on the document and the seed alone, so a failure
    // can be repeated.
    random.Seed(seed);
    const Json scene = document["Scenes"][0];
    const auto objects = scene[OneIn(10) ? "System Objects" : "Scene Objects"].Items();
    // The upper bound is exclusive. Of the ten values, 0 and 1 damage, 2 and 3 add a behaviour, 4
    // to 6 add a rule, and 7 to 9 set a property. A scene without objects in the chosen list is
    // damaged whatever the value.
    const int choice = random.Range(0, 10);
    if (objects.empty() || choice < 2) return Damage(document);
    if (choice < 4) return AddBehavior(Pick(objects));
    if (choice < 7) return AddRule(scene);
    const auto records = (OneIn(8) ? document["Global Parameters"] : Pick(objects)["Object Behaviors"]).Items();
    // Without any records this call leaves the document as it was.
    if (!records.empty()) SetProperty(Pick(records));
}

float ProjectMutator::Number() {
    // Two in three are tame values in tenths: 1.234 becomes 12.34, then 12, then 1.2.
    return OneIn(3) ? Pick(kWildNumbers) : std::round(random.Range(-3.0f, 5.0f) * 10) / 10;
}

std::string ProjectMutator::Word() {
    // Half are object names, an eighth class names and three eighths odd words.
    return std::string(OneIn(2) ? Pick(kObjects) : OneIn(4) ? Pick(kClasses) : Pick(kOddWords));
}

Value ProjectMutator::ValueFor(const Name& name) {
    // One value in six takes a random type instead of the registered one, to test mismatched
    // arguments.
    const std::string_view type = OneIn(6) ? Pick(kTypes) : name.type;
    if (type == "float") return Number();
    // The record is labelled as an integer but holds a float, so 1.2 or 3e38 can arrive under that
    // label.
    if (type == "int") return {"System.Int32", Number()};
    if (type == "bool") return OneIn(2);
    if (type == "Vector3") return Vec3{Number(), Number(), Number()};
    if (type == "Color") return Color{Number(), Number(), Number(), Number()};
    if (type == "Rect") return Rect{Number(), Number(), Number(), Number()};
    if (type == "KeyCode") return Key("Mouse0");
    if (type == "AudioClip") return BuiltInSound("pop");
    if (type == "WObject" || type == "WSceneObject") return ObjectNamed(Pick(kObjects));
    if (type == "link") return ParameterValue(Pick(kParameters));
    // A random word would seldom name an asset, so most of these get the one that exists.
    if (name.name.ends_with("UUID") && !OneIn(4)) return kImageId;
    return name.choices.empty() ? Word() : Pick(name.choices);
}

const ProjectMutator::Class& ProjectMutator::ClassOf(const Json& behaviorRecord) {
    const auto found = std::ranges::find(classes, behaviorRecord["Behavior Class Name"].AsString(), &Class::className);
    // Earlier damage may have changed the class name. An unknown one falls back to the first
    // class, which needs at least one class to be registered.
    return found == classes.end() ? classes.front() : *found;
}

void ProjectMutator::SetProperty(Json behaviorRecord) {
    const Class& described = ClassOf(behaviorRecord);
    if (described.properties.empty()) return;
    const Name property = Pick(described.properties);
    // Added without looking for an earlier entry, so a behaviour can list the same property twice.
    behaviorRecord["Behavior Properties"].Add(
        Json::Object({{"Property Name", property.name}, {"Property Info", ValueFor(property).Record()}}));
}

void ProjectMutator::AddBehavior(Json objectRecord) {
    const Class described = Pick(classes);
    const Json record = Behavior(described.className, OneIn(8) ? Word() : described.defaultName).Record();
    for (int count = random.Range(0, 5); count > 0; --count) SetProperty(record);
    objectRecord["Object Behaviors"].Add(record);
}

Phrase ProjectMutator::SomePhrase(const Json& objects, bool isCondition) {
    const Json object = objects[random.Range(0, static_cast<int>(objects.Size()))];
    const Json records = object["Object Behaviors"];
    const Json record = records[random.Range(0, static_cast<int>(records.Size()))];
    const std::string behavior = record["Behavior Name"].AsString();
    const auto& methods = isCondition ? ClassOf(record).conditions : ClassOf(record).actions;
    // A class without methods of the wanted kind still has to yield a phrase, so a system one
    // stands in.
    if (methods.empty()) return OnSystem().Call(isCondition ? "SceneStart" : "RestartScene");

    // One in three actions on a `Base` behaviour clones or removes, which makes heavy cloning far
    // likelier than an even choice among the methods would.
    const Name method = !isCondition && behavior == "Base" && OneIn(3)
                            ? Name{OneIn(2) ? "CloneObject" : "RemoveClone", "WSceneObject"}
                            : Pick(methods);
    // `Each` is listed twice, so it gets half of the phrases aimed at a class.
    const auto onClass = Pick(std::array{Each, Each, Affected, Selected});
    const Phrase target = OneIn(3) ? onClass(Pick(kClasses), behavior) : On(object["Object Name"].AsString(), behavior);
    const Phrase phrase = target.Call(method.name, ValueFor(method));
    return OneIn(5) ? phrase.With(Pick(kModes), "True").With("Parameter Group Name", Pick(kClasses)) : phrase;
}

void ProjectMutator::AddRule(Json scene) {
    // Chosen anew for each phrase, so one rule can mix system and scene objects.
    const auto objects = [&] { return scene[OneIn(6) ? "System Objects" : "Scene Objects"]; };
    const Rule rule("");
    // Zero to two conditions. A connector may also follow the last one, with nothing after it to
    // join.
    for (int count = random.Range(0, 3); count > 0; --count) {
        rule.When(SomePhrase(objects(), true));
        if (OneIn(2)) rule.Logic(Pick(std::array{"And", "Or", "Else"}));
    }
    for (int count = random.Range(1, 4); count > 0; --count) rule.Do(SomePhrase(objects(), false));
    scene["Events"].Add(rule.Record());
}

void ProjectMutator::Damage(Json document) {
    std::vector<Json> containers;
    CollectContainers(document, containers);
    if (containers.empty()) return;
    Json container = Pick(containers);
    // The container is cloned because the original could be the target itself or hold it, and
    // storing it there would make the document contain itself.
    const Json replacement = Pick(std::array<Json, 5>{nullptr, Number(), Word(), OneIn(2), Pick(containers).Clone()});

    if (container.IsObject()) {
        const std::string key = Pick(container.Members()).first;
        OneIn(3) ? void(container.Remove(key)) : void(container.Set(key, replacement));
        return;
    }
    const std::size_t index = random.Range(0, static_cast<int>(container.Size()));
    // Half of the array edits remove an item, a quarter append a copy of one and a quarter
    // overwrite one.
    if (OneIn(2)) {
        container.RemoveAt(index);
    } else {
        OneIn(2) ? container.Add(container[index].Clone()) : container.SetAt(index, replacement);
    }
}

}  // namespace zelto
