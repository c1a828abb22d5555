#include "Platform/app/QtApplication.h"

#include "Platform/app/TerminationSignals.h"

#include "Platform/app/BundledImage.h"
#include "Platform/app/Constants.h"
#include "Platform/app/PortalColorScheme.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace platform {

QtApplication::QtApplication(const QString& desktopBusConnectionName)
    : signals_(std::make_unique<TerminationSignals>([this] { terminate(); })),
      desktopScheme_(std::make_unique<PortalColorScheme>(desktopBusConnectionName, [this] {
          if (appearance_.isEmpty()) applyAppearance();
      })) {}

QtApplication::~QtApplication() = default;

void QtApplication::terminate() {
    if (terminating_) return;
    terminating_ = true;
    willTerminate_.notify();
    auto* app = QCoreApplication::instance();
    if (!app) return;
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
    } else {
        exitOnceTheMainLoopRuns();
    }
}

namespace {
constexpr std::chrono::milliseconds kMainLoopRetryInterval{10};
}  // namespace

// Not inside the event loop yet: end it as soon as it runs. A queued exit that a nested loop
// of the start-up (a modal dialog, say) picks up would end only that loop, and the main loop
// would then run for good; so it waits for the main loop itself.
void QtApplication::exitOnceTheMainLoopRuns() {
    QTimer::singleShot(kMainLoopRetryInterval, QCoreApplication::instance(), [this] {
        if (QThread::currentThread()->loopLevel() == 1) QCoreApplication::exit(0);
        else exitOnceTheMainLoopRuns();
    });
}

Subscription QtApplication::onWillTerminate(Cb<> handler) { return willTerminate_.add(std::move(handler)); }

void QtApplication::activate(bool /*ignoringOtherApps*/) {
    // An accessory application has no window of its own to raise; its key window, if any, is.
    if (QWidget* window = QApplication::activeWindow()) {
        window->raise();
        window->activateWindow();
    }
}

void QtApplication::setAppearance(const QString& appearanceName) {
    appearance_ = appearanceName;
    applyAppearance();
}

void QtApplication::applyAppearance() const {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    const std::optional<PortalColorScheme::Scheme> desktop = desktopScheme_->scheme();
    const bool followsDesktop = appearance_.isEmpty();
    // Without a scheme of the portal's, the platform theme's palette, which Qt keeps following.
    if (followsDesktop && desktop.value_or(PortalColorScheme::Scheme::noPreference) ==
                              PortalColorScheme::Scheme::noPreference) {
        QApplication::setPalette(QPalette());
        return;
    }
    const bool dark = followsDesktop ? desktop == PortalColorScheme::Scheme::dark
                                     : appearance_ == kNSAppearanceNameDarkAqua;
    QPalette palette = app->style()->standardPalette();
    if (dark) {
        const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xee, 0xee, 0xee);
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::AlternateBase, window);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::Button, window);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::ToolTipBase, window);
        palette.setColor(QPalette::ToolTipText, text);
    }
    QApplication::setPalette(palette);
}

void QtApplication::beep() { QApplication::beep(); }

QImage QtApplication::imageNamed(const QString& name) const { return bundledImage(name); }

QImage QtApplication::applicationIconImage() const {
    const QIcon icon = QApplication::windowIcon();
    return icon.isNull() ? QImage() : icon.pixmap(128).toImage();
}

void QtApplication::setApplicationIconImage(const QImage& image) {
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

}  // namespace platform
