#include "Platform/locale/QtLocalizer.h"

#include "Platform/locale/Constants.h"

#include <QLocale>
#include <QTranslator>

namespace platform {

QtLocalizer::QtLocalizer(QStringList preferredLanguages, std::unique_ptr<QTranslator> translator)
    : languages_(std::move(preferredLanguages)), translator_(std::move(translator)) {}

QtLocalizer::~QtLocalizer() = default;

std::unique_ptr<QtLocalizer> QtLocalizer::load(const QStringList& languages, const QString& directory,
                                               const QString& prefix) {
    std::unique_ptr<QTranslator> found;
    for (const QString& language : languages) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QLocale(language), prefix, QStringLiteral("_"), directory)) {
            found = std::move(translator);
            break;
        }
    }
    return std::make_unique<QtLocalizer>(languages, std::move(found));
}

QString QtLocalizer::localized(const QString& english, const QString& comment) const {
    if (!translator_) return english;
    const QByteArray source = english.toUtf8();
    const QByteArray disambiguation = comment.toUtf8();
    const QString translated = translator_->translate(
        kLocalizableTable.data(), source.constData(), comment.isEmpty() ? nullptr : disambiguation.constData());
    return translated.isEmpty() ? english : translated;
}

}  // namespace platform
