#include "VaroMint_Pro/scripting/ScriptText.h"

namespace varomint {

QString caseAndDiacriticInsensitiveKey(const QString& text) {
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) out.append(c);
    return out.toCaseFolded();
}

bool equalsIgnoringCaseAndDiacritics(const QString& a, const QString& b) {
    return caseAndDiacriticInsensitiveKey(a) == caseAndDiacriticInsensitiveKey(b);
}

}  // namespace varomint
