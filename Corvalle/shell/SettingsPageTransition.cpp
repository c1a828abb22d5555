#include "Corvalle/shell/SettingsPageTransition.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

namespace corvalle {

namespace {

class FadingPicture : public QWidget {
public:
    FadingPicture(QPixmap picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* fade = new QVariantAnimation(this);
        fade->setStartValue(kSettingsPageIdentity.opacity);
        fade->setEndValue(kSettingsPageRemoved.opacity);
        fade->setDuration(int(kSettingsPageSwitchDuration.count()));
        QEasingCurve curve(QEasingCurve::BezierSpline);
        curve.addCubicBezierSegment({0.2, 0}, {0, 1}, {1, 1});
        fade->setEasingCurve(curve);
        connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            opacity_ = v.toDouble();
            update();
        });
        connect(fade, &QVariantAnimation::finished, this, &QObject::deleteLater);
        fade->start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setOpacity(opacity_);
        p.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
    double opacity_ = kSettingsPageIdentity.opacity;
};

}  // namespace

void fadeOutSettingsPage(QWidget& outgoing) {
    QWidget* parent = outgoing.parentWidget();
    if (!parent || !outgoing.isVisible()) return;
    auto* picture = new FadingPicture(outgoing.grab(), parent);
    picture->setGeometry(outgoing.geometry());
    picture->show();
    picture->raise();
}

}  // namespace corvalle
