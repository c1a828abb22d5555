#include "Platform/statusbar/TrayStatusBar.h"

#include "Platform/core/Subscribers.h"
#include "Platform/statusbar/StatusItem.h"

#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

namespace platform {

namespace {

class TrayStatusItem : public StatusItem {
public:
    TrayStatusItem() {
        QObject::connect(&icon_, &QSystemTrayIcon::activated, &icon_, [this](QSystemTrayIcon::ActivationReason reason) {
            // The item has no menu of its own: every kind of click goes to the click handler.
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context ||
                reason == QSystemTrayIcon::DoubleClick)
                clicked_.notify();
        });
    }
    ~TrayStatusItem() override { icon_.hide(); }

    void setImage(const QString& symbolName) override {
        icon_.setIcon(QIcon(QStringLiteral(":/statusbar/%1.svg").arg(symbolName)));
        if (!removed_) icon_.show();
    }
    // Leaves the tray for good, however long the item is still held.
    void remove() {
        removed_ = true;
        menu_ = nullptr;
        icon_.hide();
    }
    void setAccessibilityDescription(const QString& text) override { icon_.setToolTip(text); }
    void setMenu(QMenu* menu) override { menu_ = menu; }
    void performClick() override {
        if (!menu_) return;
        const QRect geometry = icon_.geometry();
        const QPoint at = geometry.isValid() ? geometry.bottomLeft() : QCursor::pos();
        menu_->exec(at);
    }
    Subscription onClick(Cb<> handler) override { return clicked_.add(std::move(handler)); }

private:
    QSystemTrayIcon icon_;
    QPointer<QMenu> menu_;
    bool removed_ = false;
    Subscribers<> clicked_;
};

}  // namespace

bool TrayStatusBar::isAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

std::shared_ptr<StatusItem> TrayStatusBar::createItem(double /*length*/) { return std::make_shared<TrayStatusItem>(); }

void TrayStatusBar::removeItem(const std::shared_ptr<StatusItem>& item) {
    if (auto* tray = dynamic_cast<TrayStatusItem*>(item.get())) tray->remove();
}

}  // namespace platform
