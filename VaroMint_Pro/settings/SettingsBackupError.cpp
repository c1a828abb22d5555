#include "VaroMint_Pro/settings/SettingsBackupError.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

QString SettingsBackupError::localizedDescription() const {
    switch (kind_) {
    case Kind::malformedFile:
        return localizedText(u"The selected file is not a valid VaroMint Pro backup.",
                             u"Backup import error: malformed file");
    case Kind::missingBundleIdentifier:
        return localizedText(u"Could not determine the app's preferences domain.",
                             u"Backup error: missing bundle identifier");
    case Kind::propertyList:
        break;
    }
    return error_.text;
}

}  // namespace varomint
