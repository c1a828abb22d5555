#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace varomint {

// The button a slot makes, as the editor's preview: its symbol in a 36-point rounded square (a
// dashed placeholder when the name is no system symbol) beside its name and the symbol's name.
// [main]
class ActionButtonSlotPreview : public QWidget {
    Q_OBJECT

public:
    static constexpr double kIconSide = 36;
    static constexpr double kIconCornerRadius = 8;
    static constexpr double kSymbolSize = 20;
    static constexpr double kSpacing = 12;

    struct Content {
        QString symbol;
        bool symbolIsSystemSymbol = false;
        double iconScale = 1;
        std::optional<QColor> iconColor;
        QString name;
        bool operator==(const Content&) const = default;
    };

    explicit ActionButtonSlotPreview(QWidget* parent = nullptr);

    void setContent(const Content& content);
    const Content& content() const { return content_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Content content_;
};

}  // namespace varomint
