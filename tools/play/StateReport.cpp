/*
 * Turns the live objects of an environment into plain JSON for printing. ReportObjects walks the
 * objects and their behaviors, ReportProperties gathers each behavior's values, and PlainValue
 * reduces a value to its simplest form. The environment is just read.
 */
#include "tools/play/StateReport.h"

#include "engine/core/WBaseEnviromentManager.h"
#include "engine/core/WObject.h"

namespace zelto {
namespace {

/// A value record's stored form, with the named numbers of a vector, colour or rectangle in their order.
Json PlainValue(const WValue& value) {
    if (value.IsLink() || value.IfGameHeader()) return value.ToText();
    const Json stored = WProperty::ToJSON(value)["value"];
    // Raw objects stay as they are. Others lose their member names, so {"x": 1, "y": 2} becomes
    // [1, 2].
    if (!stored.IsObject() || value.IfRaw()) return stored;
    Json numbers = Json::Array();
    for (const auto& [name, number] : stored.Members()) numbers.Add(number);
    return numbers;
}

Json ReportProperties(const WBehavior& behavior) {
    Json properties;
    behavior.ForEachProperty([&](const WProperty& property, const WValue& value) {
        // Properties without a value are left out instead of being listed as null.
        if (const Json plain = PlainValue(value); plain.HasValue()) properties.Set(property.propertyName, plain);
    });
    return properties;
}

}  // namespace

Json ReportObjects(const WBaseEnviromentManager& environment) {
    Json objects = Json::Array();
    for (const WObject* object : environment.Objects()) {
        Json behaviors;
        for (const WBehavior* behavior : object->Behaviors()) {
            // Of several behaviors with the same name on one object, the first is reported.
            if (!behaviors.Has(behavior->BehaviorName()))
                behaviors.Set(behavior->BehaviorName(), ReportProperties(*behavior));
        }
        objects.Add(Json::Object({{"name", object->Name()}, {"behaviors", behaviors}}));
    }
    return objects;
}

}  // namespace zelto
