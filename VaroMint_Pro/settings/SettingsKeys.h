#pragma once

// The whole settings catalogue: one process-wide key per setting, named exactly like the entry
// it stores, created on its first call (thread-safe) and never destroyed. The keys live in
// keys/, one header per group; include the group you need rather than this header.
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
