#pragma once

#include "Platform/screens/Screen.h"

#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace corvalle {

// The settings window: a titled, closable window that hosts one content view. Closing it
// releases the content (and all its view state); the window itself stays for the next showing,
// which builds the content again. Command-W closes it. [main]
class SettingsWindow : public QWidget {
    Q_OBJECT

public:
    using ViewBuilder = std::function<std::unique_ptr<QWidget>()>;

    SettingsWindow(const QString& title, ViewBuilder viewBuilder, QSizeF defaultSize, QSizeF minimumSize,
                   bool resizable, platform::Platform& platform);
    ~SettingsWindow() override;

    // Builds fresh content and shows the window at `size` (else the default size), centred on
    // `screen`, else the screen it stands on, else the main screen.
    void presentContent(const std::optional<platform::Screen>& screen, const std::optional<QSizeF>& size);

    bool hasContent() const { return content_ != nullptr; }
    QWidget* content() const { return content_; }
    QSizeF defaultSize() const { return defaultSize_; }
    QSizeF enforcedMinSize() const { return minimumSize_; }
    bool isResizable() const { return resizable_; }

signals:
    // The window is about to close, by its close button, Command-W or the manager.
    void willClose();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::optional<platform::Screen> currentScreen() const;
    void releaseContent();

    ViewBuilder viewBuilder_;
    const QSizeF defaultSize_;
    const QSizeF minimumSize_;
    const bool resizable_;
    platform::Platform& platform_;
    QPointer<QWidget> content_;
    bool placed_ = false;
};

}  // namespace corvalle
