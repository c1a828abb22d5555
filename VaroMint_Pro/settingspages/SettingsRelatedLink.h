#pragma once

#include <QAbstractButton>
#include <QString>

namespace varomint {

// A link row to a setting elsewhere in the settings window: activating it selects `tab` and
// reveals `target` there. [main]
class SettingsRelatedLink : public QAbstractButton {
    Q_OBJECT

public:
    SettingsRelatedLink(const QString& title, const QString& symbol, int tab, const QString& target,
                        QWidget* parent = nullptr);

    int tab() const { return tab_; }
    const QString& target() const { return target_; }
    void setTitle(const QString& title);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString symbol_;
    int tab_;
    QString target_;
    bool hovered_ = false;
};

}  // namespace varomint
