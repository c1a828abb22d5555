#include "Corvalle/controls/SettingsGradientClip.h"

#include "Corvalle/controls/SettingsFluidGradient.h"

#include <QBitmap>
#include <QEvent>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <cmath>

namespace corvalle {

QList<QColor> shuffledColors(QList<QColor> colors, const FluidRandom& random) {
    for (qsizetype i = colors.size() - 1; i > 0; --i) {
        const auto j = qsizetype(std::floor(random(0, double(i) + 1 - 1e-9)));
        colors.swapItemsAt(i, std::clamp<qsizetype>(j, 0, i));
    }
    return colors;
}

SettingsGradientClip::SettingsGradientClip(QWidget* content, const QList<QColor>& colors, double speed, double blur,
                                           double opacity, QWidget* parent, FluidRandom random)
    : QWidget(parent), content_(content) {
    if (!random) random = [](double low, double high) { return low + QRandomGenerator::global()->generateDouble() * (high - low); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content_) {
        layout->addWidget(content_);
        content_->installEventFilter(this);
    }
    if (colors.isEmpty() || !content_) return;  // nothing to paint with: the content alone
    gradient_ = new SettingsFluidGradient(shuffledColors(colors, random), shuffledColors(colors, random), speed, blur, this, random);
    gradient_->setPaintOpacity(opacity);
    gradient_->raise();
    refreshShape();
}

void SettingsGradientClip::refreshShape() {
    // Drawing the content lays it out, which reports its geometry again.
    if (!gradient_ || !content_ || shaping_ || content_->size().isEmpty()) return;
    shaping_ = true;
    gradient_->setGeometry(content_->geometry());
    // Where the content draws anything, the gradient shows over it.
    QImage drawn(content_->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    content_->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);  // without any background
    gradient_->setMask(QBitmap::fromImage(drawn.createAlphaMask()));
    shaping_ = false;
}

bool SettingsGradientClip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) refreshShape();
    return QWidget::eventFilter(watched, event);
}

}  // namespace corvalle
