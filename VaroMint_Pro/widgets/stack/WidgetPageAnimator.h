#pragma once

#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/widgets/stack/WidgetPageAnimation.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace varomint {

// Shows the page of a widget stack for its requested index and, when the index changes, fades
// the old page out and the new one in on the page spring at the animation speed. Pages are
// made by `content` for an index, owned by the animator, and fill it. [main]
class WidgetPageAnimator : public QWidget, public ReportsDrawingChanges, public SelfDrawingView {
    Q_OBJECT

public:
    using PageBuilder = std::function<QWidget*(qint64 index, QWidget* parent)>;

    WidgetPageAnimator(qint64 activeIndex, PageBuilder content, QWidget* parent = nullptr,
                       SpringCurve animation = WidgetPageAnimation::kPageSpring);
    ~WidgetPageAnimator() override;

    qint64 activeIndex() const { return state_.activeIndex(); }
    std::optional<qint64> displayedIndex() const { return state_.displayedIndex(); }
    void setActiveIndex(qint64 index);
    // Makes the shown page again, without animation (its content changed).
    void reloadPage();

    // The page shown, and while a change runs the page leaving.
    QWidget* page() const { return page_; }
    QWidget* leavingPage() const { return leaving_; }
    bool isTransitioning() const { return transition_.isRunning(); }

    QSize sizeHint() const override;
    // SelfDrawingView: nothing of its own.
    void drawSelf(QPainter&, const QRegion&) override {}

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(qint64 index, std::optional<SpringCurve> animation);
    void setProgress(double progress);
    void finishTransition();

    WidgetPageAnimation state_;
    PageBuilder content_;
    QPointer<QWidget> page_;
    QPointer<QWidget> leaving_;
    Animation transition_;
    double progress_ = 1;
};

}  // namespace varomint
