#pragma once

#include "Corvalle/controls/SettingsMotion.h"

#include <QColor>
#include <QWidget>

#include <cmath>

namespace corvalle {

// A rounded track that fills in proportion to the step reached. [main]
class SettingsProgressBar : public QWidget {
    Q_OBJECT

public:
    SettingsProgressBar(int totalSteps, int currentStep, QColor activeColor, QColor inactiveColor, double height,
                        double cornerRadius, bool animated = true, QWidget* parent = nullptr);

    void setCurrentStep(int step);
    // The fill's width now, on its way to the current step's.
    double fillWidth() const;
    QSize sizeHint() const override { return {200, int(std::ceil(height_))}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int total_;
    int current_;
    QColor active_;
    QColor inactive_;
    double height_;
    double radius_;
    bool animated_;
    SettingsMotion fraction_;
};

}  // namespace corvalle
