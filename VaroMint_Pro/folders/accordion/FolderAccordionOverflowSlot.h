#pragma once

#include <QString>
#include <QWidget>

namespace varomint {

// The picture of the accordion's open-folder slot: a glassy rounded square showing "+N" for the
// items the fan leaves out, or an arrow when it shows them all. [main]
class FolderAccordionOverflowSlot : public QWidget {
    Q_OBJECT

public:
    static constexpr double kTextMargin = 2;
    static constexpr double kMinimumTextScale = 0.5;

    FolderAccordionOverflowSlot(double iconSize, int overflowCount, QWidget* parent = nullptr);

    double iconSize() const { return iconSize_; }
    int overflowCount() const { return overflowCount_; }
    void setOverflowCount(int overflowCount);
    // "+" and the count; empty when the slot shows the arrow.
    QString countText() const;
    // The arrow's symbol; empty while the slot shows a count.
    QString symbolName() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double iconSize_;
    int overflowCount_;
};

}  // namespace varomint
