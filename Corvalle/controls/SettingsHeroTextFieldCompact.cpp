#include "Corvalle/controls/SettingsHeroTextFieldCompact.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsHaptics.h"
#include "Corvalle/controls/SettingsTextField.h"

#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace corvalle {

SettingsHeroTextFieldCompact::SettingsHeroTextFieldCompact(const QString& placeholder,
                                                           std::shared_ptr<ValueBinding<QString>> text,
                                                           bool showPasteButton, bool monospaced, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), field_(new QLineEdit(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(12);
    if (monospaced) {
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono.setPointSizeF(font().pointSizeF());
        field_->setFont(mono);
    }
    field_->setFrame(false);
    field_->setStyleSheet(QStringLiteral("background: transparent;"));
    field_->setPlaceholderText(placeholder);
    field_->setText(text_->value());
    field_->installEventFilter(this);
    row->addWidget(field_, 1);
    if (showPasteButton) {
        // Always offered; with nothing to paste it does nothing.
        paste_ = new SettingsGlyphButton(QStringLiteral("doc.on.clipboard"), QFontMetricsF(font()).height() * 0.9,
                                         [this] { paste(); }, this);
        row->addWidget(paste_);
    }
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& t) { text_->setValue(t); });
    text_->follow([this](const QString& t) { showBoundText(*field_, t); });
}

void SettingsHeroTextFieldCompact::paste() {
    const QString pasted = QGuiApplication::clipboard()->text();
    if (pasted.isNull()) return;
    text_->setValue(pasted);
    settingsHapticFeedback();
}

bool SettingsHeroTextFieldCompact::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) update();
    return QWidget::eventFilter(watched, event);
}

void SettingsHeroTextFieldCompact::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QWidget::enterEvent(event);
}

void SettingsHeroTextFieldCompact::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QWidget::leaveEvent(event);
}

void SettingsHeroTextFieldCompact::paintEvent(QPaintEvent*) {
    const SettingsColors colors = SettingsColors::of(*this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.fillPath(shape, colors.primaryAt(0.05));
    const QColor line = field_->hasFocus() ? colors.accent : colors.primaryAt(hovered_ ? 0.15 : 0.08);
    p.setPen(QPen(line, 1));
    p.drawPath(shape);
}

}  // namespace corvalle
