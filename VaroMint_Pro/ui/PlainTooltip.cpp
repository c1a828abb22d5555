#include "VaroMint_Pro/ui/PlainTooltip.h"

namespace varomint {

QString plainTooltip(const QString& text) {
    if (text.isEmpty()) return {};
    // Marked as rich text so the escaped characters show as themselves, on one line as given.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace varomint
