#pragma once

#include "Corvalle/controls/SettingsMotion.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;

namespace corvalle {

struct SettingsColors;
class SettingsGlyphButton;

// What a reorderable row shows at its trailing edge.
enum class RowTrailing { deleteButton, chevron, nothing };
// The delete button while the pointer is over a row that can be deleted, else the chevron when
// asked for.
RowTrailing rowTrailing(bool hovered, bool canDelete, bool showChevron);
// The row's ground: none without a background; selection wins over hover. `selected` runs from 0
// (not selected) to 1 (selected), blending the two grounds while the highlight springs. The
// selected ground is the accent at `selectedOpacity`; none: 0.22, 0.34 in the dark.
std::optional<QColor> rowBackground(const SettingsColors& colors, bool drawsBackground, double selected, bool hovered,
                                    std::optional<double> selectedOpacity = std::nullopt);

// The row container of the library's editable lists: an optional drag handle, the caller's
// content, and a chevron or, under the pointer, a delete button; dimmed while dragged. [main]
class SettingsReorderableRow : public QWidget {
    Q_OBJECT

public:
    struct Options {
        double horizontalPadding = 8;
        bool isSelected = false;
        bool isDragging = false;
        bool showDragHandle = true;
        bool showChevron = false;
        bool drawsBackground = true;
        // The accent's opacity on the selected ground; none: the library's own.
        std::optional<double> selectedOpacity;
        // The accent of the selected ground, read at each drawing; none: the palette's.
        std::function<QColor()> accent;
        std::function<void()> onDelete;
    };

    SettingsReorderableRow(Options options, QWidget* content, QWidget* parent = nullptr);

    // The highlight springs to its new state on `spring` while the row is on screen; none: at once.
    void setSelected(bool selected, std::optional<SettingsSpring> spring = std::nullopt);
    bool isSelected() const { return options_.isSelected; }
    // How far the highlight shows, 0 to 1.
    double selectionAmount() const { return selection_.value(); }
    void setDragging(bool dragging);
    bool isDragging() const { return options_.isDragging; }
    bool isHovered() const { return hovered_; }
    void setHovered(bool hovered);
    RowTrailing trailing() const { return rowTrailing(hovered_, bool(options_.onDelete), options_.showChevron); }
    QHBoxLayout* contentLayout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void refresh();

    Options options_;
    QHBoxLayout* layout_;
    SettingsGlyphButton* delete_ = nullptr;
    QWidget* chevron_ = nullptr;
    bool hovered_ = false;
    SettingsMotion selection_;
};

}  // namespace corvalle
