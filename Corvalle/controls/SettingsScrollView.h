#pragma once

#include <QColor>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace corvalle {

// A settings page's scroll container: the content, stacked at `spacing`, fades out over
// `fadeLength` points at the top and bottom edges of the visible area instead of being cut,
// and keeps a gutter clear for the scroll indicator. It paints its background (or the accent highlight) and clips
// to its corner radius. [main]
class SettingsScrollView : public QWidget {
    Q_OBJECT

public:
    struct Options {
        double fadeLength = 10;
        double spacing = 8;
        double padding = 8;
        QColor backgroundColor = Qt::transparent;
        double cornerRadius = 0;
        bool highlighted = false;
        bool scrollable = true;
        bool showsIndicators = true;
    };

    explicit SettingsScrollView(Options options, QWidget* parent = nullptr);

    void addWidget(QWidget* widget);
    QVBoxLayout* contentLayout() const { return stack_; }
    // Null when not scrollable.
    QScrollArea* scrollArea() const { return scroll_; }
    void setHighlighted(bool highlighted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshMask();
    void paintFades();

    Options options_;
    QScrollArea* scroll_ = nullptr;
    QWidget* fades_ = nullptr;
    QWidget* content_;
    QVBoxLayout* stack_;
};


}  // namespace corvalle
