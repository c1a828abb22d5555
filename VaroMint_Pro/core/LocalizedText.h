#pragma once

#include <QString>
#include <QStringView>

namespace varomint {

// The text for `english` in the current language, looked up by its English text and the
// translator comment through the current platform's localizer each time it is asked for, so a
// change of language shows at the next call. The English text when there is no translation.
QString localizedText(QStringView english, QStringView comment);

}  // namespace varomint
