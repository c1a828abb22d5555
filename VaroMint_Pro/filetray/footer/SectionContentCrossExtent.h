#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QPointer>
#include <QWidget>

namespace varomint {

// Holds a section's content at `extent` across the dock (its width on left and right docks, its
// height on bottom and top ones), centred, the other direction left to the section. [main]
class SectionContentCrossExtent : public QWidget {
    Q_OBJECT

public:
    SectionContentCrossExtent(double extent, DockPosition dockPosition, QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return content_; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    double extent_;
    DockPosition dockPosition_;
    QPointer<QWidget> content_;
};

}  // namespace varomint
