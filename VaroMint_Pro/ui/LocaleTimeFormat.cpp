#include "VaroMint_Pro/ui/LocaleTimeFormat.h"

namespace varomint {

bool localeUses24HourTime(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    // Quoted text is literal: a quoted "a" is no marker.
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') quoted = !quoted;
        else if (!quoted && (c == u'a' || c == u'A')) return false;
    }
    return true;
}

}  // namespace varomint
