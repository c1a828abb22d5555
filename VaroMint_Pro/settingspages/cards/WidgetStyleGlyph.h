#pragma once


#include <QWidget>

namespace varomint {

// A sample drawing for a choice card. [main]
class WidgetStyleGlyph : public QWidget {
    Q_OBJECT

public:
    explicit WidgetStyleGlyph(bool card, QWidget* parent = nullptr);
};

}  // namespace varomint
