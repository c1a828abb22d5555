#pragma once

#include "Corvalle/controls/ValueBinding.h"

#include <QAbstractButton>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace corvalle {

// A row of segments on a rounded track, one of them chosen; the bare control, for a title of its
// own or none. [main]
class SettingsSegmentedControl : public QWidget {
    Q_OBJECT

public:
    SettingsSegmentedControl(const QStringList& segments, std::shared_ptr<ValueBinding<int>> selection,
                             QWidget* parent = nullptr);

    int selectedSegment() const;
    void chooseSegment(int position);
    const QList<QAbstractButton*>& segments() const { return segments_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void show(int position);

    std::shared_ptr<ValueBinding<int>> selection_;
    QList<QAbstractButton*> segments_;
};

}  // namespace corvalle
