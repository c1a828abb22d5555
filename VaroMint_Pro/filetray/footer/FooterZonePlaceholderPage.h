#pragma once

#include <QString>
#include <QWidget>

namespace varomint {

// A titled empty card standing for a footer zone page whose own view is not there. [main]
class FooterZonePlaceholderPage : public QWidget {
    Q_OBJECT

public:
    FooterZonePlaceholderPage(QString title, double cardRadius, QWidget* parent = nullptr);

    const QString& title() const { return title_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    double cardRadius_;
};

}  // namespace varomint
