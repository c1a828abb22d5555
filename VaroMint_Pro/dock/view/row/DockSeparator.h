#pragma once

#include "VaroMint_Pro/dock/view/row/DockSeparatorMetrics.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/SlotRegion.h"
#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"

#include <QPointer>
#include <QWidget>

namespace varomint {

// The thin bar between sections of the row. It sits below its neighbours, so a magnified icon
// beside it draws over it; it takes no pointer input. [main]
class DockSeparator : public QWidget, public ReportsDrawingChanges, public SelfDrawingView {
    Q_OBJECT

public:
    struct Fields {
        QString id;
        DockPosition position = DockPosition::bottom;
        double iconSize = 48;
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        SlotRegion magnificationRegion = SlotRegion::content;
        bool magnifies = true;
    };

    explicit DockSeparator(Fields fields, QWidget* parent = nullptr);

    // The separator as the row shows it: with a coordinator, in a flexible magnification
    // container that draws it with its slot's values; as it is without one.
    static QWidget* create(Fields fields, QWidget* parent);
    // The separator `shown` draws, or none when it draws something else.
    static DockSeparator* of(QWidget* shown);
    // New fields for the separator `shown` draws (its container's slot included).
    static void setFieldsOf(QWidget* shown, Fields fields);

    const Fields& fields() const { return fields_; }
    void setFields(Fields fields);
    QSize sizeHint() const override;
    // SelfDrawingView: the bar paintEvent draws.
    void drawSelf(QPainter& painter, const QRegion& area) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Fields fields_;
};

}  // namespace varomint
