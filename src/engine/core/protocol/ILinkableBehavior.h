#pragma once

namespace zelto {

class WValue;

/// A behaviour that can stand in a rule where a value is expected.
class ILinkableBehavior {
public:
    /// What the called action or condition receives in its place. Asked anew at every call.
    virtual WValue RawValue() = 0;

protected:
    ~ILinkableBehavior() = default;
};

}  // namespace zelto
