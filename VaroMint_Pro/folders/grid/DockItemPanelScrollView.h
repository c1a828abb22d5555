#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QScrollArea;
class QScrollBar;

namespace varomint {

// A vertical scroll view for panel content that has outgrown its panel: no scroll bars, the
// first and last 12 pt of the viewport faded out, framed to `viewportWidth` (when given) by
// `viewportHeight`. A new scroll reset id returns it to the top; new content alone does not.
class DockItemPanelScrollView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kFadeDistance = 12;

    DockItemPanelScrollView(std::optional<double> viewportWidth, double viewportHeight,
                            std::optional<QString> scrollResetID, std::unique_ptr<QWidget> content,
                            QWidget* parent = nullptr);

    void setViewport(std::optional<double> viewportWidth, double viewportHeight);
    void setScrollResetID(const std::optional<QString>& id);
    const std::optional<QString>& scrollResetID() const { return scrollResetID_; }

    QWidget* content() const;
    QScrollBar& verticalScrollBar() const;
    // The visible part of the content, in the content's coordinates.
    QRect visibleContentRect() const;

    QSize sizeHint() const override;

signals:
    void scrolled();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyMask();

    std::optional<double> viewportWidth_;
    double viewportHeight_;
    std::optional<QString> scrollResetID_;
    QScrollArea* area_;
};

}  // namespace varomint
