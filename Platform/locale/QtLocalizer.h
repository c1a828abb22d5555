#pragma once

#include "Platform/locale/Localizer.h"

#include <memory>

class QTranslator;

namespace platform {

// Translations from a QTranslator: the context is the strings table's name, the English text
// is the source text and the comment its disambiguation.
class QtLocalizer : public Localizer {
public:
    // Without a translator every text stays English.
    QtLocalizer(QStringList preferredLanguages, std::unique_ptr<QTranslator> translator);
    ~QtLocalizer() override;

    // Loads "<prefix>_<language>.qm" from `directory` for the first of `languages` that has one.
    static std::unique_ptr<QtLocalizer> load(const QStringList& languages, const QString& directory,
                                             const QString& prefix);

    QString localized(const QString& english, const QString& comment = {}) const override;
    QStringList preferredLanguages() const override { return languages_; }

private:
    QStringList languages_;
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace platform
