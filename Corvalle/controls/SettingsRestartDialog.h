#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace corvalle {

class SettingsRestart;

// Asks whether to restart now, after a change that only takes effect on the next start: "Later"
// leaves everything as it is, "Restart" runs the caller's last steps and then the program's
// restart. [main]
class SettingsRestartDialog {
public:
    SettingsRestartDialog(QString title, QString body, std::function<void()> onRestart, SettingsRestart& restart);

    // Shows the question as a sheet on `host`'s window and acts on the answer; true when the
    // user chose "Restart".
    bool present(QWidget& host) const;

private:
    QString title_;
    QString body_;
    std::function<void()> onRestart_;
    SettingsRestart& restart_;
};

}  // namespace corvalle
