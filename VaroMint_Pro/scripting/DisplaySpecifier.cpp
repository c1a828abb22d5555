#include "VaroMint_Pro/scripting/DisplaySpecifier.h"

#include "Platform/screens/Screens.h"
#include "VaroMint_Pro/scripting/ScriptText.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

namespace varomint {

std::expected<platform::Screen, AutomationCommandError> resolveDisplaySpecifier(const QString& text,
                                                                                platform::Screens& screens,
                                                                                ScreenFunctionsState& screenMemory) {
    // Case only: "Maín" is a display name, not the main screen.
    if (text.compare(u"main", Qt::CaseInsensitive) == 0)
        if (const std::optional<platform::Screen> main = screens.mainScreen()) return *main;

    const ScreenFunctions functions(screens, screenMemory);
    const QList<platform::Screen> connected = functions.screens();
    for (const platform::Screen& screen : connected)
        if (functions.stableIdentifier(screen) == text) return screen;

    QList<platform::Screen> named;
    for (const platform::Screen& screen : connected)
        if (equalsIgnoringCaseAndDiacritics(screen.localizedName, text)) named.push_back(screen);
    if (named.size() == 1) return named.first();
    const QString quoted = u'"' + text + u'"';
    if (named.isEmpty())
        return std::unexpected(AutomationCommandError::notFound(QStringLiteral("No connected display named ") + quoted +
                                                                QStringLiteral(". Use get status to list displays.")));
    return std::unexpected(AutomationCommandError::ambiguous(QStringLiteral("Multiple displays are named ") + quoted +
                                                             QStringLiteral(". Use a display id from get status.")));
}

}  // namespace varomint
