#include "VaroMint_Pro/scripting/ProfileSpecifier.h"

#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/scripting/ScriptText.h"

#include <functional>

namespace varomint {

namespace {

QList<DockProfile> profilesWhere(const QList<DockProfile>& profiles,
                                 const std::function<bool(const DockProfile&)>& matches) {
    QList<DockProfile> out;
    for (const DockProfile& profile : profiles)
        if (matches(profile)) out.push_back(profile);
    return out;
}

QString quoted(const QString& text) { return u'"' + text + u'"'; }

}  // namespace

std::expected<DockProfile, AutomationCommandError> resolveProfileSpecifier(const QString& text,
                                                                           const QList<DockProfile>& profiles) {
    for (const DockProfile& profile : profiles)
        if (profile.id == text) return profile;

    const QList<DockProfile> exact = profilesWhere(profiles, [&](const DockProfile& p) { return p.name == text; });
    if (exact.size() == 1) return exact.first();
    if (exact.size() > 1)
        return std::unexpected(
            AutomationCommandError::ambiguous(QStringLiteral("Multiple profiles are named ") + quoted(text) +
                                              QStringLiteral(". Use a profile id from list profiles.")));

    const QList<DockProfile> loose =
        profilesWhere(profiles, [&](const DockProfile& p) { return equalsIgnoringCaseAndDiacritics(p.name, text); });
    if (loose.size() == 1) return loose.first();
    if (loose.size() > 1)
        return std::unexpected(AutomationCommandError::ambiguous(
            QStringLiteral("Multiple profiles match ") + quoted(text) +
            QStringLiteral(". Use the exact profile name or a profile id from list profiles.")));
    return std::unexpected(
        AutomationCommandError::notFound(QStringLiteral("No VaroMint Pro profile named ") + quoted(text) + u'.'));
}

}  // namespace varomint
