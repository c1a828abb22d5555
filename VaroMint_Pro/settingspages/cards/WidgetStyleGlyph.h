#pragma once

#include <QWidget>

namespace varomint {

// A widget stack drawn as a card or as an icon with a dot under it. [main]
class WidgetStyleGlyph : public QWidget {
    Q_OBJECT

public:
    explicit WidgetStyleGlyph(bool card, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool card_;
};

}  // namespace varomint
