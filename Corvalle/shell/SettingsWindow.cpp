#include "Corvalle/shell/SettingsWindow.h"

#include "Corvalle/shell/SettingsWindowPlacement.h"

#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "Platform/windows/Constants.h"
#include "Platform/windows/OwnWindows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace corvalle {

SettingsWindow::SettingsWindow(const QString& title, ViewBuilder viewBuilder, QSizeF defaultSize,
                               QSizeF minimumSize, bool resizable, platform::Platform& platform)
    : viewBuilder_(std::move(viewBuilder)),
      defaultSize_(defaultSize),
      minimumSize_(minimumSize),
      resizable_(resizable),
      platform_(platform) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    platform::WindowAttributes attributes;
    attributes.styleMask = platform::kNSWindowStyleMaskTitled | platform::kNSWindowStyleMaskClosable |
                           platform::kNSWindowStyleMaskFullSizeContentView |
                           (resizable ? platform::kNSWindowStyleMaskResizable : 0);
    // The content draws the window's ground itself, so the window needs no see-through visual
    // (which would show black where no compositing manager runs).
    attributes.opaque = true;
    platform_.ownWindows().apply(this, attributes);
    // The window system holds user resizes at the minimum, each dimension on its own.
    setMinimumSize(settingsWindowResize({1, 1}, minimumSize).toSize());
    resize(defaultSize.toSize());
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::presentContent(const std::optional<platform::Screen>& screen, const std::optional<QSizeF>& size) {
    std::optional<platform::Screen> target = screen;
    if (!target) target = currentScreen();
    if (!target) target = platform_.screens().mainScreen();
    const QSizeF contentSize = size.value_or(defaultSize_);

    releaseContent();
    std::unique_ptr<QWidget> view = viewBuilder_();
    content_ = view.get();
    layout()->addWidget(view.release());

    const std::optional<QRectF> visible = target ? std::optional(target->visibleFrame) : std::nullopt;
    if (!resizable_) setFixedSize(contentSize.toSize());
    platform_.ownWindows().setFrame(this, settingsWindowFrame(visible, contentSize));
    placed_ = true;
    platform_.ownWindows().orderFront(this);
    platform_.ownWindows().makeKey(this);
}

std::optional<platform::Screen> SettingsWindow::currentScreen() const {
    if (!placed_) return std::nullopt;
    const QPointF centre = platform_.ownWindows().frame(this).center();
    return settingsWindowScreen(platform_.screens().screens(), centre, std::nullopt);
}

void SettingsWindow::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers();
    if (event->key() == Qt::Key_W && modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::ShiftModifier)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    emit willClose();
    // The content and its view state go; the window stays with its manager.
    releaseContent();
    QWidget::closeEvent(event);
}

void SettingsWindow::releaseContent() {
    // Hidden first, so that it sees itself go off screen.
    if (content_) content_->hide();
    delete content_.data();
}

}  // namespace corvalle
