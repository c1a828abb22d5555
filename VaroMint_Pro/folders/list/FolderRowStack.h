#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace varomint {

// The column of a folder list's rows, built lazily: it is as tall as all rows together from the
// start, and makes a row only when the visible part reaches it. Rows once made stay. [main]
class FolderRowStack : public QWidget {
    Q_OBJECT

public:
    using MakeRow = std::function<QWidget*(int index)>;

    // Rows of `rowHeight`, `verticalInset` above the first and below the last.
    FolderRowStack(int count, double rowHeight, double verticalInset, MakeRow makeRow, QWidget* parent = nullptr);

    // Makes the rows that meet `visible` (in this widget's coordinates) and one more on each side.
    void showRows(const QRect& visible);
    int builtRowCount() const;
    QWidget* rowAt(int index) const { return rows_.value(index); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int totalHeight() const;

    double rowHeight_;
    double verticalInset_;
    MakeRow makeRow_;
    QList<QPointer<QWidget>> rows_;
};

}  // namespace varomint
