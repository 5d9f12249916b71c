#pragma once

namespace zelto {

/// The A/B values that choose among the backend's configurations: `Service<ConfigVersions>()`.
/// All are 0 until app/flow provides the experiment client's.
class ConfigVersions {
public:
    virtual ~ConfigVersions() = default;

    virtual int InitialBalance() const { return 0; }
    virtual int Missions() const { return 0; }
    virtual int BonusCollector() const { return 0; }
    virtual int CurrencyExchange() const { return 0; }
};

}  // namespace zelto
