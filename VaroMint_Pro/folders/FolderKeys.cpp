#include "VaroMint_Pro/folders/FolderKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

VAROMINT_SETTINGS_KEY(preferredFileManager, PreferredFileManager, PreferredFileManager::systemDefault)
VAROMINT_SETTINGS_KEY(customFileManagerBundleId, QString)

VAROMINT_SETTINGS_KEY(confirmEmptyTrash, bool, true)
VAROMINT_SETTINGS_KEY(openUnifiedTrash, bool, false)

VAROMINT_SETTINGS_KEY(folderViewStyle, FolderViewStyle, FolderViewStyle::list)
VAROMINT_SETTINGS_KEY(folderViewStyleOverrides, FolderViewStyleMap)

VAROMINT_SETTINGS_KEY(enableFolderHoverPreview, bool, false)

}  // namespace varomint::SettingsKeys
