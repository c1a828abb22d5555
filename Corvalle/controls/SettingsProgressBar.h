#pragma once

#include <QColor>
#include <QWidget>

#include <cmath>

namespace corvalle {

// A rounded track that fills in proportion to the step reached. [main]
class SettingsProgressBar : public QWidget {
    Q_OBJECT

public:
    SettingsProgressBar(int totalSteps, int currentStep, QColor activeColor, QColor inactiveColor, double height,
                        double cornerRadius, QWidget* parent = nullptr);

    void setCurrentStep(int step);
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
};

}  // namespace corvalle
