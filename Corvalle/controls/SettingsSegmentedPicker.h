#pragma once

#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/ValueBinding.h"
#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace corvalle {

// A title above a segmented control.
class SettingsSegmentedPicker : public SettingsStyledCard {
    Q_OBJECT

public:
    SettingsSegmentedPicker(const QString& title, const QStringList& segments, std::shared_ptr<ValueBinding<int>> selection,
                            QWidget* parent = nullptr);

    int selectedSegment() const;
    void chooseSegment(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(int position);

    std::shared_ptr<ValueBinding<int>> selection_;
    QList<QAbstractButton*> segments_;
    QWidget* track_ = nullptr;
};

}  // namespace corvalle
