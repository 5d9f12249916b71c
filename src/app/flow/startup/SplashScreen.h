#pragma once

#include "platform/layout/Fields.h"
#include "platform/scene/Node.h"

namespace zelto {

/// The first scene: it starts the services that must run first and hands over to the loader.
/// Its developer controls are hidden in normal use.
class SplashScreen final : public Component {
public:
    static void Describe(Fields<SplashScreen>& layout);

private:
    void OnCreate() override;
    void Start() override;
    Routine ShowLogo();
    /// Those of the loader and the main scene, which then need only be built.
    Routine ReadNextLayouts();
    void GoNext();

    /// `environment` is "production" or "staging".
    void OnEnvironmentClicked(const std::string& environment);
    void OnNewEndpointClicked(const std::string& environment);
    void OnClearDataClicked();
    void OnTestModeChanged(bool on);
    void OnTestAdvertisementClicked();
    void OnSystemSettingsClicked();

    Ref<Node> topBar;
    Ref<Node> buttons;
    bool previewBackend = false;
};

}  // namespace zelto
