#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace corvalle {

// A question in an alert sheet on the key window, answered later through a handler that hears
// only "OK". [main]
class SettingsAlert {
public:
    enum class Action { ok, cancel };
    static QString title(Action action) { return action == Action::ok ? QStringLiteral("OK") : QStringLiteral("Cancel"); }

    // The action a response chooses: the first button the first action, the second the second,
    // any other response the last; none where the list holds no such action.
    static std::optional<Action> chosenAction(const QList<Action>& actions, int response);

    // Shows nothing and calls nothing without a key window.
    static void show(const QString& title, const QString& message, const QList<Action>& actions,
                     std::function<void(Action)> handler, QWidget* keyWindow);
};

}  // namespace corvalle
