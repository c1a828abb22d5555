#include "VaroMint_Pro/app/UnreadableSettingsNotice.h"

#include "Platform/locale/Localizer.h"

#include <QStringList>

namespace varomint {

namespace {

QString fileParagraph(const platform::Localizer& l, const platform::DefaultsLoadFailure& failure) {
    if (failure.keptAs.isEmpty())
        return l
            .localized(QStringLiteral("Your settings file could not be read, so VaroMint Pro started with its default "
                                      "settings. The file is left as it is, and no settings are saved over it:\n%1"),
                       QStringLiteral("Alert text when the settings file cannot be read nor set aside"))
            .arg(failure.path);
    return l
        .localized(QStringLiteral("Your settings file could not be read, so VaroMint Pro started with its default "
                                  "settings. The unreadable file is kept at:\n%1"),
                   QStringLiteral("Alert text when the settings file cannot be read"))
        .arg(failure.keptAs);
}

QString listParagraph(const platform::Localizer& l, const UnreadableStoredProfiles& profiles) {
    if (!profiles.keptAs)
        return l.localized(
            QStringLiteral("The list of dock profiles could not be read, so the dock uses its default "
                           "profile. The list is left as it was, and no profile changes are saved over it."),
            QStringLiteral("Alert text when the dock profile list cannot be read nor copied"));
    return l
        .localized(QStringLiteral("The list of dock profiles could not be read, so the dock uses its default "
                                  "profile. A copy of the list is kept at:\n%1"),
                   QStringLiteral("Alert text when the dock profile list cannot be read"))
        .arg(*profiles.keptAs);
}

// “Home”, or “Home”, “Work” and 1 more.
QString quotedNames(const platform::Localizer& l, const QStringList& names) {
    QStringList quoted;
    for (const QString& name : names)
        if (!name.isEmpty()) quoted.append(QStringLiteral("“%1”").arg(name));
    const qsizetype unnamed = names.size() - quoted.size();
    if (unnamed > 0)
        quoted.append(
            unnamed == 1
                ? l.localized(QStringLiteral("one without a name"), QStringLiteral("Of dock profiles"))
                : l.localized(QStringLiteral("%1 without a name"), QStringLiteral("Of dock profiles")).arg(unnamed));
    if (quoted.size() == 1) return quoted.first();
    const QString last = quoted.takeLast();
    return l.localized(QStringLiteral("%1 and %2"), QStringLiteral("The last two of a list of names"))
        .arg(quoted.join(QStringLiteral(", ")), last);
}

QString keptSentence(const platform::Localizer& l, bool one, const std::optional<QString>& keptAs) {
    if (!keptAs)
        return one ? l.localized(QStringLiteral("It stays in your settings as it was."), QStringLiteral("Alert text"))
                   : l.localized(QStringLiteral("They stay in your settings as they were."),
                                 QStringLiteral("Alert text"));
    return (one ? l.localized(QStringLiteral("It stays in your settings as it was, and a copy is kept at:\n%1"),
                              QStringLiteral("Alert text"))
                : l.localized(QStringLiteral("They stay in your settings as they were, and a copy is kept at:\n%1"),
                              QStringLiteral("Alert text")))
        .arg(*keptAs);
}

QString profilesParagraph(const platform::Localizer& l, const UnreadableStoredProfiles& profiles) {
    const bool one = profiles.profileNames.size() == 1;
    QString what;
    if (one && profiles.profileNames.first().isEmpty())
        what = l.localized(QStringLiteral("A dock profile could not be read"), QStringLiteral("Alert text"));
    else if (one)
        what = l.localized(QStringLiteral("The dock profile %1 could not be read"), QStringLiteral("Alert text"))
                   .arg(quotedNames(l, profiles.profileNames));
    else
        what = l.localized(QStringLiteral("The dock profiles %1 could not be read"), QStringLiteral("Alert text"))
                   .arg(quotedNames(l, profiles.profileNames));
    const QString instead =
        profiles.readableProfilesRemain
            ? l.localized(QStringLiteral("so the dock uses your other profiles"), QStringLiteral("Alert text"))
            : l.localized(QStringLiteral("so the dock uses its default profile"), QStringLiteral("Alert text"));
    return QStringLiteral("%1, %2. %3").arg(what, instead, keptSentence(l, one, profiles.keptAs));
}

}  // namespace

QString unreadableSettingsNotice(const platform::DefaultsLoadFailure& failure) {
    const QString kept = failure.keptAs.isEmpty()
                             ? QStringLiteral("it is left as it is and nothing will be saved over it")
                             : QStringLiteral("it is kept as %1").arg(failure.keptAs);
    return QStringLiteral("the settings file %1 could not be read (%2); starting with default settings, %3")
        .arg(failure.path, failure.reason, kept);
}

std::optional<platform::Alert> unreadableSettingsAlert(const platform::Localizer& localizer,
                                                       const std::optional<platform::DefaultsLoadFailure>& file,
                                                       const std::optional<UnreadableStoredProfiles>& profiles) {
    QStringList paragraphs;
    if (file) paragraphs.append(fileParagraph(localizer, *file));
    if (profiles)
        paragraphs.append(profiles->wholeList ? listParagraph(localizer, *profiles)
                                              : profilesParagraph(localizer, *profiles));
    if (paragraphs.isEmpty()) return std::nullopt;
    return platform::Alert{
        localizer.localized(QStringLiteral("Some Settings Could Not Be Read"),
                            QStringLiteral("Alert title when settings found at start cannot be read")),
        paragraphs.join(QStringLiteral("\n\n")),
        platform::Alert::Style::warning,
        {},
        {}};
}

}  // namespace varomint
