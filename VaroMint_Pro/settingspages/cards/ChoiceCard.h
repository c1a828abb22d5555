#pragma once

#include "VaroMint_Pro/ui/Animation.h"

#include <QAbstractButton>
#include <QString>

#include <optional>

namespace varomint {

// One card of a choice-card row: the preview drawing above the caption, on a faint rounded plate
// outlined in the accent colour while selected. A click does not toggle it: the row marks the
// card whose value the setting holds. [main]
class ChoiceCard : public QAbstractButton {
    Q_OBJECT

public:
    ChoiceCard(const QString& title, QWidget* preview, double previewHeight, QWidget* parent = nullptr);

    // How selected the card looks, from 0 (not) to 1 (fully).
    double look() const { return look_; }
    bool isAnimating() const { return animation_.isRunning(); }
    // At once.
    void setSelected(bool selected);
    // On the tap's spring at `speed` ("globalAnimationSpeed"; from 3.99 up at once).
    void springSelected(bool selected, double speed);

    // The caption as it fits the card now: one line, cut short with an ellipsis.
    QString shownTitle() const;
    QWidget* preview() const { return preview_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void nextCheckState() override {}

private:
    friend class ChoiceCardOutline;
    friend class ChoiceCardCaption;
    void paintOutline(QWidget& overlay) const;
    void paintCaption(QWidget& caption) const;
    void lookChanged();
    QFont titleFont() const;

    QWidget* preview_;
    QWidget* caption_;
    QWidget* outline_;
    double look_ = 0;
    Animation animation_;
};

}  // namespace varomint
