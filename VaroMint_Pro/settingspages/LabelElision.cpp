#include "VaroMint_Pro/settingspages/LabelElision.h"

#include <QEvent>
#include <QLabel>

namespace varomint {

LabelElision::LabelElision(QLabel& label, QString text) : QObject(&label), label_(label), text_(std::move(text)) {
    // The label takes what room the layout gives and shows what fits.
    label_.setSizePolicy(QSizePolicy::Ignored, label_.sizePolicy().verticalPolicy());
    label_.installEventFilter(this);
    apply();
}

void LabelElision::setText(const QString& text) {
    text_ = text;
    apply();
}

bool LabelElision::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &label_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) apply();
    return false;
}

void LabelElision::apply() {
    const int width = label_.contentsRect().width();
    label_.setText(width > 0 ? label_.fontMetrics().elidedText(text_, Qt::ElideRight, width) : text_);
}

}  // namespace varomint
