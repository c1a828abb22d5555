#include "VaroMint_Pro/dock/appsense/LinkedAppRow.h"

#include "Corvalle/controls/SettingsGlyphButton.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace varomint {

LinkedAppRow::LinkedAppRow(LinkedAppInfo info, std::function<void()> onRemove, QWidget* parent)
    : QWidget(parent), info_(std::move(info)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kHorizontalInset, kVerticalInset, kHorizontalInset, kVerticalInset);
    row->setSpacing(kSpacing);
    auto* icon = new QLabel;
    icon->setFixedSize(kIconSize, kIconSize);
    if (!info_.icon.isNull()) {
        QPixmap pixmap = QPixmap::fromImage(info_.icon.scaled(QSize(kIconSize, kIconSize) * 2, Qt::KeepAspectRatio,
                                                              Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(2);
        icon->setPixmap(pixmap);
    }
    row->addWidget(icon);
    name_ = new QLabel;
    name_->setTextFormat(Qt::PlainText);
    name_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    name_->setText(info_.name);
    row->addWidget(name_, 1);
    row->addSpacing(8);
    remove_ = new corvalle::SettingsGlyphButton(QStringLiteral("xmark.circle.fill"), 16, std::move(onRemove));
    remove_->setAccessibleName(safeLocalizedFormat(
        QCoreApplication::translate("LinkedAppRow", "Remove %@", "Accessibility label"), {info_.name}));
    row->addWidget(remove_);
    setHovering(false);
}

void LinkedAppRow::setHovering(bool hovering) {
    hovering_ = hovering;
    remove_->setPrimaryOpacity(hovering ? kHoveredButtonOpacity : kButtonOpacity);
    remove_->update();
}

void LinkedAppRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // One line, cut in the middle.
    name_->setText(name_->fontMetrics().elidedText(info_.name, Qt::ElideMiddle, name_->width()));
}

void LinkedAppRow::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    setHovering(true);
}

void LinkedAppRow::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    setHovering(false);
}

}  // namespace varomint
