// The value records of the project format: {"type": tag, "value": stored form}.

#include "content/library/AudioManager.h"
#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WBehavior.h"
#include "engine/core/WSceneObject.h"
#include "engine/core/parameters/WGlobalParametersManager.h"
#include "engine/core/protocol/ILinkableBehavior.h"
#include "engine/core/protocol/WProperty.h"
#include "platform/audio/AudioClip.h"

namespace zelto {
namespace {

// These serve both as class names and as record tags: the writer compares them with the
// behaviour's class, and the reader table lists them.
constexpr std::string_view kSliderClass = "WSliderBehavior";
constexpr std::string_view kCounterClass = "WCounterBehavior";

Json Record(std::string_view type, Json value) {
    return Json::Object({{"type", type}, {"value", std::move(value)}});
}

// Has one overload for each kind of value. A tag written here must also stand in `kReaders` to be
// restored as its kind; "System.Object" is absent there and comes back through `WValue::FromRaw`.
struct RecordWriter {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(bool value) const { return Record("System.Boolean", value); }
    Json operator()(int value) const { return Record("System.Int32", value); }
    Json operator()(float value) const { return Record("System.Single", value); }
    Json operator()(Vec2 v) const { return Record("Vanter.Vector2", Json::Object({{"x", v.x}, {"y", v.y}})); }
    Json operator()(Vec3 v) const {
        return Record("Vanter.Vector3", Json::Object({{"x", v.x}, {"y", v.y}, {"z", v.z}}));
    }
    Json operator()(Quat q) const {
        return Record("Vanter.Quaternion", Json::Object({{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}));
    }
    Json operator()(Color c) const { return Record("Vanter.Color", Channels(c)); }
    Json operator()(Color32 c) const { return Record("Vanter.Color32", Channels(c)); }
    Json operator()(Rect r) const {
        return Record("Vanter.Rect",
                      Json::Object({{"left", r.x}, {"top", r.y}, {"width", r.width}, {"height", r.height}}));
    }
    Json operator()(KeyCode key) const { return Record("Vanter.KeyCode", KeyName(key)); }
    Json operator()(const std::shared_ptr<const std::string>& text) const { return Record("System.String", *text); }
    // Only the name is stored, so reading has to find the object again by it. A reference whose
    // object is gone becomes a bare null, not a record with a tag.
    Json operator()(const Ref<WObject>& object) const {
        return object ? Record("WSceneObject", object->Name()) : Json(nullptr);
    }
    Json operator()(const Ref<WBehavior>& link) const {
        if (!link) return nullptr;
        const std::string_view className = link->BehaviorClassName();
        // The tag decides where the reader searches. Sliders and counters are looked up in their
        // own lists; under the common tag they would be sought among the global parameters and
        // missed.
        const bool hasOwnTag = className == kSliderClass || className == kCounterClass;
        return Record(hasOwnTag ? className : "ILinkableBehavior", link->ToJSON());
    }
    // Needs no null test, since the `WValue` constructor turns a null clip into no value.
    Json operator()(const AudioClipPtr& clip) const { return Record("Vanter.AudioClip", clip->Name()); }
    Json operator()(const std::shared_ptr<const WGameHeader>& header) const {
        return Record("ZeltoBuilder.ApiDataWexorHeader", Json::Object({{"name", header->name}, {"url", header->url}}));
    }
    Json operator()(const std::shared_ptr<const Json>& raw) const { return Record("System.Object", raw->Clone()); }

    // Shared by both colour types: the keys are the same, but `Color` stores fractions and
    // `Color32` whole numbers from 0 to 255.
    static Json Channels(auto c) { return Json::Object({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}); }
};

// The interface is no base of `WBehavior`, so only a runtime cast can tell whether this behaviour
// implements it. A null behaviour, or one that cannot be linked, gives no value, which spares the
// finders below a test.
WValue LinkTo(WBehavior* behavior) {
    return WValue::LinkTo(dynamic_cast<ILinkableBehavior*>(behavior) ? behavior : nullptr);
}

// Takes the slider's whole stored record but uses only its name. The first live slider of that
// name decides, so with duplicates the later ones are never reached.
WValue FindLinkedSliderBehavior(const Json& record) {
    const WName name = record["Behavior Name"].AsString();
    for (WBehavior* slider : WBaseEnviromentManager::GetInstance()->SliderObjects.Live()) {
        if (slider->HasName(name)) return LinkTo(slider);
    }
    return {};
}

// A counter is identified by its name together with its "Object Name", so counters of one name on
// different objects stay apart. That text is stored as a nested value record, hence the step
// through "Property Info" to "value".
WValue FindLinkedCounterBehavior(const Json& record) {
    const WName name = record["Behavior Name"].AsString();
    std::string objectName;
    for (const Json& entry : record["Behavior Properties"].Items()) {
        if (entry["Property Name"].AsString() == "Object Name") objectName = entry["Property Info"]["value"].AsString();
    }
    for (WBehavior* counter : WBaseEnviromentManager::GetInstance()->CounterList.Live()) {
        if (counter->HasName(name) && counter->GetText("Object Name") == objectName) return LinkTo(counter);
    }
    return {};
}

// Serves the common tag: whatever was linked is sought among the global parameters by name alone.
WValue FindLinkedParameter(const Json& record) {
    return LinkTo(WGlobalParametersManager::I().FindParameter(record["Behavior Name"].AsString()));
}

// The search happens at once and is not repeated, so the object must exist before a record that
// names it is read. A failed search and an object of another class both end as null and give no
// value.
WValue FindSceneObject(const Json& name) {
    return WValue(dynamic_cast<WSceneObject*>(WBaseEnviromentManager::GetInstance()->GetObject(name.AsString())));
}

WValue ReadColor32(const Json& c) {
    const auto channel = [&](std::string_view key) {
        // Clamped before narrowing, as the cast alone would wrap: 300 would become 44 instead of
        // 255.
        return static_cast<std::uint8_t>(std::clamp(c[key].AsInt(), 0, 255));
    };
    return Color32{channel("r"), channel("g"), channel("b"), channel("a")};
}

// The reader is a plain function pointer, so the lambdas in the table cannot capture anything and
// the table can be a compile-time constant.
struct RecordReader {
    WName type;
    WValue (*read)(const Json& stored);
};

// Searched from the top, with tags compared as hashed names. Each reader receives the content of
// "value", not the whole record.
constexpr RecordReader kReaders[] = {
    {"System.String", [](const Json& text) { return WValue(text.AsString()); }},
    {"System.Int32", [](const Json& number) { return WValue(number.AsInt()); }},
    {"System.Single", [](const Json& number) { return WValue(number.AsFloat()); }},
    {"System.Boolean", [](const Json& truth) { return WValue(truth.AsBool()); }},
    {"Vanter.Vector2", [](const Json& v) { return WValue(Vec2(v["x"].AsFloat(), v["y"].AsFloat())); }},
    {"Vanter.Vector3",
     [](const Json& v) { return WValue(Vec3(v["x"].AsFloat(), v["y"].AsFloat(), v["z"].AsFloat())); }},
    {"Vanter.Quaternion",
     [](const Json& q) {
         // The constructor takes w first, unlike the order in which the writer lists the parts;
         // swapping them would yield a different rotation.
         return WValue(Quat(q["w"].AsFloat(), q["x"].AsFloat(), q["y"].AsFloat(), q["z"].AsFloat()));
     }},
    {"Vanter.Color",
     [](const Json& c) {
         return WValue(Color{c["r"].AsFloat(), c["g"].AsFloat(), c["b"].AsFloat(), c["a"].AsFloat()});
     }},
    {"Vanter.Color32", ReadColor32},
    {"Vanter.Rect",
     [](const Json& r) {
         // The record's "left" and "top" are the rectangle's x and y, matching the writer.
         return WValue(Rect{r["left"].AsFloat(), r["top"].AsFloat(), r["width"].AsFloat(), r["height"].AsFloat()});
     }},
    {"Vanter.KeyCode", [](const Json& name) { return WValue(KeyFromName(name.AsString())); }},
    {"Vanter.AudioClip",
     [](const Json& name) { return WValue(ZeltoBuilder::AudioManager::I().GetSoundByName(name.AsString())); }},
    {"WSceneObject", FindSceneObject},
    {"ZeltoBuilder.ApiDataWexorHeader",
     [](const Json& header) {
         return WValue(WGameHeader{header["name"].AsString(), header["url"].AsString()});
     }},
    {kSliderClass, FindLinkedSliderBehavior},
    {kCounterClass, FindLinkedCounterBehavior},
    {"ILinkableBehavior", FindLinkedParameter},
};

}  // namespace

// The visitor receives the held kind itself, so the tag follows from what the value holds, not
// from the property's editing control.
Json WProperty::ToJSON(const WValue& value) {
    return value.Visit(RecordWriter{});
}

WValue WProperty::GetValueFromJSON(const Json& record) {
    const WName type = record["type"].AsString();
    for (const RecordReader& reader : kReaders) {
        if (reader.type == type) return reader.read(record["value"]);
    }
    // An unknown tag is no error. The stored form decides instead: a whole number becomes an int,
    // while an array or object is kept as a JSON copy.
    return WValue::FromRaw(record["value"]);
}

}  // namespace zelto
