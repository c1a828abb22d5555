#pragma once

#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"

#include <QString>
#include <QWidget>

namespace varomint {

// The dock's name and tooltip pill: a name on one line, on a capsule drawn with a background
// configuration. It keeps its natural size and never takes the pointer. Its opacity and a
// scale about its centre let the owner fade and grow it in and out. [main]
class NamePill : public QWidget {
    Q_OBJECT

public:
    static constexpr double kHorizontalPadding = 10;
    static constexpr double kVerticalPadding = 4;

    NamePill(QString name, double textSize, DockBackgroundConfiguration configuration, QWidget* parent = nullptr);

    const QString& name() const { return name_; }
    void setConfiguration(DockBackgroundConfiguration configuration);
    // 0 to 1; a scale about the centre.
    void setPresentation(double opacity, double scale);
    double opacity() const { return opacity_; }
    double scale() const { return scale_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    QFont font_;
    DockBackgroundConfiguration configuration_;
    double opacity_ = 1;
    double scale_ = 1;
};

}  // namespace varomint
