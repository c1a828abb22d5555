#pragma once

#include "Platform/locale/Localizer.h"

#include <QHash>

#include <mutex>
#include <utility>

namespace platform::sim {

// Translations from a table the test sets. An entry with an empty comment serves every comment
// of its English text that has no entry of its own. A translation is taken as given, so a test
// can plant a bad one (a format with the wrong placeholders).
class SimLocalizer : public Localizer {
public:
    explicit SimLocalizer(QStringList preferredLanguages = {QStringLiteral("en")});

    QString localized(const QString& english, const QString& comment = {}) const override;
    QStringList preferredLanguages() const override;

    void setTranslation(const QString& english, const QString& translation, const QString& comment = {});
    void setPreferredLanguages(QStringList languages);
    void clear();

private:
    using Key = std::pair<QString, QString>;  // English text, comment
    mutable std::mutex mutex_;
    QStringList languages_;
    QHash<Key, QString> table_;
};

}  // namespace platform::sim
