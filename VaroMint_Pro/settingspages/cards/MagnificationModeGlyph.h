#pragma once

#include <QString>

#include <QWidget>

namespace varomint {

// A sample drawing for a choice card. [main]
class MagnificationModeGlyph : public QWidget {
    Q_OBJECT

public:
    explicit MagnificationModeGlyph(const QString& systemName, bool active, QWidget* parent = nullptr);
};

}  // namespace varomint
