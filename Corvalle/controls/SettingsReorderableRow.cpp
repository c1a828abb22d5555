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

std::optional<QColor> rowBackground(const SettingsColors& colors, bool drawsBackground, double selected, bool hovered,
                                    std::optional<double> selectedOpacity) {
    if (!drawsBackground) return std::nullopt;
    const QColor highlight = colors.accentAt(selectedOpacity.value_or(colors.dark ? 0.34 : 0.22));
    if (selected >= 1) return highlight;
    std::optional<QColor> base;
    if (hovered) base = colors.primaryAt(0.14, 0.09);
    if (selected <= 0) return base;
    // Part way: from the hover ground (or nothing) towards the highlight.
    const QColor from = base.value_or(QColor(highlight.red(), highlight.green(), highlight.blue(), 0));
    const auto mix = [selected](float a, float b) { return a + (b - a) * float(selected); };
    return QColor::fromRgbF(mix(from.redF(), highlight.redF()), mix(from.greenF(), highlight.greenF()),
                            mix(from.blueF(), highlight.blueF()), mix(from.alphaF(), highlight.alphaF()));
}

SettingsReorderableRow::SettingsReorderableRow(Options options, QWidget* content, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), layout_(new QHBoxLayout(this)),
      selection_(options_.isSelected ? 1 : 0) {
    selection_.setChanged([this] { update(); });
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

void SettingsReorderableRow::setSelected(bool selected, std::optional<SettingsSpring> spring) {
    options_.isSelected = selected;
    const double target = selected ? 1 : 0;
    if (spring) selection_.moveTo(target, *spring, *this);
    else selection_.jumpTo(target);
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
    SettingsColors colors = SettingsColors::of(*this);
    if (options_.accent) colors.accent = options_.accent();
    const auto ground = rowBackground(colors, options_.drawsBackground, selection_.value(), hovered_,
                                      options_.selectedOpacity);
    if (!ground) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 6, 6);
    p.fillPath(shape, *ground);
}

}  // namespace corvalle
