#include "platform/device/Analytics.h"

namespace zelto {

void Analytics::Register(std::string_view name, const Json& value) {
    superProperties.Set(name, value.Clone());
    AppendProperty("Register", name, value);
}

void Analytics::Track(std::string_view name, const Json& properties) {
    file.Append("Track",
                Json::Object({{"name", name}, {"properties", properties}, {"superProperties", superProperties}}));
}

void Analytics::AppendProperty(std::string_view call, std::string_view name, const Json& value) {
    file.Append(call, Json::Object({{"name", name}, {"value", value}}));
}

}  // namespace zelto
