#include "Corvalle/controls/SettingsSheetButton.h"

#include "Corvalle/controls/SettingsSheet.h"
#include "Corvalle/controls/ValueBinding.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>

namespace corvalle {

SettingsSheetButton::SettingsSheetButton(std::optional<QString> title, std::optional<QString> systemImage,
                                         std::optional<QString> sheetTitle, std::function<QWidget*()> sheetContent,
                                         QWidget* parent)
    : SettingsCardButton(std::move(systemImage), title, false, parent),
      sheetTitle_(sheetTitle ? sheetTitle : title), sheetContent_(std::move(sheetContent)), presented_(localValue(false)) {
    connect(this, &QAbstractButton::clicked, this, &SettingsSheetButton::present);
}

SettingsSheetButton::SettingsSheetButton(std::optional<QString> sheetTitle, const std::function<QWidget*()>& label,
                                         std::function<QWidget*()> sheetContent, QWidget* parent)
    : SettingsSheetButton(std::nullopt, std::nullopt, std::move(sheetTitle), std::move(sheetContent), parent) {
    label_ = label ? label() : nullptr;
    if (!label_) return;
    label_->setParent(this);
    // Clicks on the label are the button's.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    labelOpacity_ = new QGraphicsOpacityEffect(label_);
    label_->setGraphicsEffect(labelOpacity_);
    label_->setGeometry(rect());
    label_->show();
    updateGeometry();
}

QSize SettingsSheetButton::sizeHint() const { return label_ ? label_->sizeHint() : SettingsCardButton::sizeHint(); }

void SettingsSheetButton::paintButton(QPainter& painter) {
    if (!label_) return SettingsCardButton::paintButton(painter);
    // No card: the label carries the button's hover dimming itself.
    labelOpacity_->setOpacity(painter.opacity());
}

void SettingsSheetButton::resizeEvent(QResizeEvent* event) {
    SettingsCardButton::resizeEvent(event);
    if (label_) label_->setGeometry(rect());
}

bool SettingsSheetButton::isPresented() const { return presented_->value(); }

void SettingsSheetButton::present() {
    if (presented_->value()) return;
    // A fresh sheet each time, so its content starts anew; the old one goes when it closed.
    if (sheet_) sheet_->deleteLater();
    presented_ = localValue(false);
    sheet_ = new SettingsSheet(presented_, sheetTitle_, sheetContent_ ? sheetContent_() : nullptr, this);
    presented_->setValue(true);
}

}  // namespace corvalle
