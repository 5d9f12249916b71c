#pragma once

namespace zelto {

/// Tells which sign-in flow is in use, and whether the player has put off verifying a phone number.
class AlternativeLoginManager {
public:
    static AlternativeLoginManager& I();

    bool IsUsingAltFlow() const;

    /// Kept in the preferences.
    bool IsVerificationSkipped() const;
    void SetVerificationSkipped(bool skipped);

    /// The player skipped verification and has no token: free to look around, but not to compete.
    bool IsAnUnverifiedUser() const;

private:
    bool isForceUsingAltFlow = true;
};

}  // namespace zelto
