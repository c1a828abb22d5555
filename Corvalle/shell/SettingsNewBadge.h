#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace corvalle {

// The new-setting dot: a 6 pt red circle.
class SettingsNewBadgeDot : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDiameter = 6;
    explicit SettingsNewBadgeDot(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Puts the new-setting mark on a row: a dot at its top-trailing corner while the current
// registry holds the id as new, and a sighting reported each time the row is shown where it is
// not folded away. The mark lives as long as the row.
void settingsNewBadge(QWidget& row, const QString& id);

}  // namespace corvalle
