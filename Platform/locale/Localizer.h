#pragma once

#include "Platform/locale/FormatVerdicts.h"

#include <QString>
#include <QStringList>

namespace platform {

// Translations of the program's texts, keyed by the English text; the comment tells apart two
// uses of the same English text. Thread-safe.
class Localizer {
public:
    virtual ~Localizer() = default;
    // The English text itself when there is no translation.
    virtual QString localized(const QString& english, const QString& comment = {}) const = 0;
    // The user's languages, most preferred first ("en-US", "de", ...).
    virtual QStringList preferredLanguages() const = 0;
    // What was found of these translations' format strings, kept as long as the translations.
    FormatVerdicts& formatVerdicts() const { return formatVerdicts_; }

private:
    mutable FormatVerdicts formatVerdicts_;
};

}  // namespace platform
