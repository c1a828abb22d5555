#pragma once

#include <QString>
#include <QWidget>

namespace corvalle {

// The dashed box below a list that labels its add button or add menu: symbol and localised
// title centred across the width. It has no action of its own. [main]
class SettingsListAddLabel : public QWidget {
    Q_OBJECT

public:
    SettingsListAddLabel(const QString& titleKey, const QString& systemImage, QWidget* parent = nullptr);

    QString title() const { return title_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    QString title_;
    QString symbol_;
};

}  // namespace corvalle
