#include "VaroMint_Pro/settingspages/SettingsSheetWindowConfigurator.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace varomint {

SettingsSheetWindowConfigurator::SettingsSheetWindowConfigurator(QSizeF minSize, QWidget* parent)
    : QWidget(parent), minSize_(minSize) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
}

QSize SettingsSheetWindowConfigurator::fittedContentSize(QSize current, QSizeF minSize) {
    const int width = int(std::ceil(minSize.width()));
    const int height = int(std::ceil(minSize.height()));
    if (width <= current.width() && height <= current.height()) return current;
    return {std::max(current.width(), width), std::max(current.height(), height)};
}

void SettingsSheetWindowConfigurator::configure(QWidget* window, QSizeF minSize) {
    if (!window) return;
    const QSize minimum(int(std::ceil(minSize.width())), int(std::ceil(minSize.height())));
    // Resizable: whatever size its content fixed, the user may now make it larger.
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->setSizeGripEnabled(true);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->setMinimumSize(minimum);
    const QSize fitted = fittedContentSize(window->size(), minSize);
    if (fitted != window->size()) window->resize(fitted);
}

bool SettingsSheetWindowConfigurator::event(QEvent* event) {
    // Shown, moved into another window or laid out again: each is an update of the sheet.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
    case QEvent::LayoutRequest:
    case QEvent::Polish: schedule(); break;
    default: break;
    }
    return QWidget::event(event);
}

void SettingsSheetWindowConfigurator::schedule() {
    platform::Platform::current().executor().main().post([self = QPointer(this)] {
        if (!self) return;
        // A configurator not yet inside a shown window waits for the next update.
        QWidget* window = self->window();
        if (window == self.data() || !window->isVisible()) return;
        configure(window, self->minSize_);
    });
}

}  // namespace varomint
