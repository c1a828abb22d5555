#pragma once

#include <QString>

#include <QWidget>

namespace varomint {

// A magnification mode's symbol, in the accent colour when the mode magnifies. [main]
class MagnificationModeGlyph : public QWidget {
    Q_OBJECT

public:
    explicit MagnificationModeGlyph(const QString& systemName, bool active, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString systemName_;
    bool active_;
};

}  // namespace varomint
