#pragma once

namespace zelto {

/// Connects the server layer's reports to analytics and hands it the A/B values. Start-up calls this before the first
/// request; calling it again changes nothing.
void ConnectServerToReporting();

}  // namespace zelto
