#include "VaroMint_Pro/app/UnreadableSettingsNotice.h"

namespace varomint {

QString unreadableSettingsNotice(const platform::DefaultsLoadFailure& failure) {
    const QString kept = failure.keptAs.isEmpty()
                             ? QStringLiteral("it is left as it is and nothing will be saved over it")
                             : QStringLiteral("it is left as it is and moved to %1 before settings are next saved")
                                   .arg(failure.keptAs);
    return QStringLiteral("the settings file %1 could not be read (%2); starting with default settings, %3")
        .arg(failure.path, failure.reason, kept);
}

}  // namespace varomint
