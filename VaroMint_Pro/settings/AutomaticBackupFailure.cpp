#include "VaroMint_Pro/settings/AutomaticBackupFailure.h"

#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"

namespace varomint {

QString AutomaticBackupFailure::statusText() const {
    return safeLocalizedFormat(QStringLiteral("Last backup failed: %@"), {FormatArgument(description)});
}

}  // namespace varomint
