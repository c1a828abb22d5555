#pragma once

#include <QString>
#include <QWidget>

namespace varomint {

// The filled label of a small inline action button ("Edit", "Done"): symbol and title in white
// on a rounded patch of the system accent colour. It has no action of its own; the button that
// holds it does. [main]
class SettingsInlineActionLabel : public QWidget {
    Q_OBJECT

public:
    static constexpr double kFontSize = 13;
    static constexpr double kHorizontalInset = 12;
    static constexpr double kVerticalInset = 6;
    static constexpr double kCornerRadius = 7;

    // `title` is shown as given.
    SettingsInlineActionLabel(QString title, QString systemImage, QWidget* parent = nullptr);

    const QString& title() const { return title_; }
    const QString& systemImage() const { return systemImage_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    QString title_;
    QString systemImage_;
};

}  // namespace varomint
