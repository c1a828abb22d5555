#pragma once

#include "VaroMintWidgetSDK/VaroMintWidgetSDK.h"

#include <memory>

namespace varomint {

// The host callbacks a plug-in is made with: its options read back from the standard defaults
// domain, in the stored forms the option rows write. Main thread.
std::unique_ptr<VmpHostApi> makePluginHostApi();

}  // namespace varomint
