#pragma once

#include <QPointer>
#include <QWidget>

namespace varomint {

class DockHoverStatusLabel;
class DockHoverStatusState;

// A section's one-line label on a bottom or top dock: the title, with the hovered tile's name
// beside it as the active value while there is one. Takes no pointer events. [main]
class FooterZoneSectionLabel : public QWidget {
    Q_OBJECT

public:
    FooterZoneSectionLabel(QString title, DockHoverStatusState* hoverState, QWidget* parent = nullptr);

    const QString& title() const { return title_; }
    DockHoverStatusLabel& statusLabel() const { return *label_; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    QString title_;
    QPointer<DockHoverStatusState> hoverState_;
    DockHoverStatusLabel* label_;  // child
};

}  // namespace varomint
