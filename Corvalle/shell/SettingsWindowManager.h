#pragma once

#include "Corvalle/shell/SettingsWindow.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>

namespace platform {
class Platform;
}

namespace corvalle {

// Owns the one settings window of the program: makes it on the first request and on every
// request brings it forward and activates the application. A closed window comes back with
// fresh content, centred at the window size on the screen under the pointer; an open one keeps
// its place and size. [main]
class SettingsWindowManager : public QObject {
    Q_OBJECT

public:
    SettingsWindowManager(QString title, bool resizable, SettingsWindow::ViewBuilder contentBuilder, QSizeF windowSize,
                          QSizeF minWindowSize, platform::Platform& platform, QObject* parent = nullptr);
    ~SettingsWindowManager() override;

    // Nothing when there is neither a screen under the pointer nor a main screen.
    void show();
    void close();
    bool isVisible() const;
    SettingsWindow* window() const { return window_.get(); }

signals:
    // The manager's window is about to close.
    void windowWillClose();

private:
    const QString title_;
    const bool resizable_;
    SettingsWindow::ViewBuilder contentBuilder_;
    const QSizeF windowSize_;
    const QSizeF minWindowSize_;
    platform::Platform& platform_;
    std::unique_ptr<SettingsWindow> window_;
};

}  // namespace corvalle
