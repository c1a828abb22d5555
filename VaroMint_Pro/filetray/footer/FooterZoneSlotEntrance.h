#pragma once

#include <QGraphicsEffect>

namespace varomint {

// Draws a slot coming into (or leaving) a strip: faded to how far it is in and, for a file
// slot, scaled from 85 % at none to full size about its centre. [main]
class FooterZoneSlotEntrance final : public QGraphicsEffect {
    Q_OBJECT

public:
    static constexpr double kEnterScale = 0.85;

    FooterZoneSlotEntrance(bool scales, QObject* parent = nullptr);

    // 0 not yet in, 1 fully in.
    double appearance() const { return appearance_; }
    void setAppearance(double appearance);
    bool scales() const { return scales_; }

protected:
    void draw(QPainter* painter) override;

private:
    bool scales_;
    double appearance_ = 0;
};

}  // namespace varomint
