#include "Corvalle/controls/SettingsAlert.h"

#include "Corvalle/controls/SettingsSheetQuestion.h"

#include "Platform/ui/Constants.h"

#include <QWidget>

namespace corvalle {

std::optional<SettingsAlert::Action> SettingsAlert::chosenAction(const QList<Action>& actions, int response) {
    if (actions.isEmpty()) return std::nullopt;
    if (response == platform::kAlertFirstButtonReturn) return actions[0];
    if (response == platform::kAlertFirstButtonReturn + 1) {
        if (actions.size() >= 2) return actions[1];
        return std::nullopt;
    }
    return actions.last();
}

void SettingsAlert::show(const QString& title, const QString& message, const QList<Action>& actions,
                         std::function<void(Action)> handler, QWidget* keyWindow) {
    if (!keyWindow) return;
    QStringList buttons;
    for (const Action action : actions) buttons.append(SettingsAlert::title(action));
    const int response = askInSheet(*keyWindow, title, message, buttons);
    const std::optional<Action> chosen = chosenAction(actions, response);
    if (chosen == Action::ok && handler) handler(*chosen);
}

}  // namespace corvalle
