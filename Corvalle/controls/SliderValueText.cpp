#include "Corvalle/controls/SliderValueText.h"

#include "Corvalle/controls/SettingsColors.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace corvalle {

namespace {
constexpr SettingsSpring kRollSpring{0.5, 0.85};
}  // namespace

QList<bool> rollingCharacters(const QString& from, const QString& to) {
    QList<bool> rolls(to.size(), true);
    for (qsizetype i = 1; i <= std::min(from.size(), to.size()); ++i)
        rolls[to.size() - i] = from[from.size() - i] != to[to.size() - i];
    return rolls;
}

SliderValueText::SliderValueText(const QString& text, const QFont& font, QWidget* parent)
    : SettingsTintedLabel({}, font, kSecondaryTextOpacity, parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    roll_.setChanged([this] { update(); });
    setValueText(text);
}

void SliderValueText::setValueText(const QString& text) {
    if (text == this->text()) return;
    if (isVisible()) {
        previous_ = this->text();
        roll_.restartFrom(0);
        roll_.animateTo(1, kRollSpring);
    }
    setText(text);
    // The widest digit in every digit's place, so that the width never shrinks back and forth.
    QString widest = text;
    for (QChar& c : widest)
        if (c >= u'0' && c <= u'9') c = u'0';
    setMinimumWidth(std::max(minimumWidth(), QFontMetrics(font()).horizontalAdvance(widest) + 2));
}

void SliderValueText::paintEvent(QPaintEvent* event) {
    if (!roll_.isMoving()) {
        SettingsTintedLabel::paintEvent(event);
        return;
    }
    const double p = std::clamp(roll_.value(), 0.0, 1.0);
    const QFontMetricsF m(font());
    const QRectF box = contentsRect();
    const double baseline = box.center().y() + (m.ascent() - m.descent()) / 2;
    const double lift = m.height() * 0.6;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(textColor());
    painter.setClipRect(box);
    // Characters laid out from the trailing edge; a rolling one leaves upwards as its
    // replacement comes up from below.
    const auto draw = [&](const QString& text, const QList<bool>& rolls, double offset, double opacity, bool rollingOnly) {
        double right = box.right();
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            const double w = m.horizontalAdvance(text[i]);
            right -= w;
            if (rollingOnly && !rolls[i]) continue;
            painter.setOpacity(rolls[i] ? opacity : 1.0);
            painter.drawText(QPointF(right, baseline + (rolls[i] ? offset : 0)), QString(text[i]));
        }
    };
    draw(previous_, rollingCharacters(text(), previous_), -lift * p, 1 - p, true);
    draw(text(), rollingCharacters(previous_, text()), lift * (1 - p), p, false);
}

}  // namespace corvalle
