#include "Corvalle/controls/SettingsReorderableRow.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsGlyphButton.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace corvalle {

RowTrailing rowTrailing(bool hovered, bool canDelete, bool showChevron) {
    if (hovered && canDelete) return RowTrailing::deleteButton;
    return showChevron ? RowTrailing::chevron : RowTrailing::nothing;
}

std::optional<QColor> rowBackground(const SettingsColors& colors, bool drawsBackground, bool selected, bool hovered) {
    if (!drawsBackground) return std::nullopt;
    if (selected) return colors.accentAt(colors.dark ? 0.34 : 0.22);
    if (hovered) return colors.primaryAt(0.14, 0.09);
    return std::nullopt;
}

SettingsReorderableRow::SettingsReorderableRow(Options options, QWidget* content, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), layout_(new QHBoxLayout(this)) {
    const int h = qRound(options_.horizontalPadding);
    layout_->setContentsMargins(h, 6, h, 6);
    layout_->setSpacing(8);
    if (options_.showDragHandle) {
        auto* handle = new SettingsGlyphButton(QStringLiteral("line.3.horizontal"), 11, {}, this);
        handle->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout_->addWidget(handle);
    }
    if (content) layout_->addWidget(content, 1);
    else layout_->addStretch(1);
    layout_->addSpacing(4);
    if (options_.onDelete) {
        delete_ = new SettingsGlyphButton(QStringLiteral("xmark"), 9, options_.onDelete, this);
        delete_->setTint(QColor(255, 59, 48));
        layout_->addWidget(delete_);
    }
    if (options_.showChevron) {
        chevron_ = new SettingsGlyphButton(QStringLiteral("chevron.right"), 9, {}, this);
        chevron_->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout_->addWidget(chevron_);
    }
    setAttribute(Qt::WA_Hover);
    refresh();
}

void SettingsReorderableRow::setSelected(bool selected) {
    options_.isSelected = selected;
    update();
}

void SettingsReorderableRow::setDragging(bool dragging) {
    options_.isDragging = dragging;
    refresh();
}

void SettingsReorderableRow::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    refresh();
}

void SettingsReorderableRow::refresh() {
    const RowTrailing t = trailing();
    if (delete_) delete_->setVisible(t == RowTrailing::deleteButton);
    if (chevron_) chevron_->setVisible(t == RowTrailing::chevron);
    if (options_.isDragging) {
        auto* dim = new QGraphicsOpacityEffect(this);
        dim->setOpacity(0.4);
        setGraphicsEffect(dim);
    } else {
        setGraphicsEffect(nullptr);
    }
    update();
}

void SettingsReorderableRow::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QWidget::enterEvent(event);
}

void SettingsReorderableRow::leaveEvent(QEvent* event) {
    setHovered(false);
    QWidget::leaveEvent(event);
}

void SettingsReorderableRow::paintEvent(QPaintEvent*) {
    const auto ground = rowBackground(SettingsColors::of(*this), options_.drawsBackground, options_.isSelected, hovered_);
    if (!ground) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 6, 6);
    p.fillPath(shape, *ground);
}

}  // namespace corvalle
