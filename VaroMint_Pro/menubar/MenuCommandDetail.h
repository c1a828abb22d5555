#pragma once

#include "VaroMint_Pro/menubar/CommandRowStyle.h"
#include "VaroMint_Pro/menubar/MenuBarItem.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

namespace varomint {

// The trailing detail of a command: the top-level menu's title, a small chevron, then the
// command's key equivalent, each part only when the style asks for it and there is one.
// The texts come from another application and are drawn as they are. [main]
class MenuCommandDetail : public QWidget {
    Q_OBJECT

public:
    static constexpr double kSpacing = 3;
    // A long menu title gives way before the shortcut does.
    static constexpr double kMaxMenuTitleWidth = 110;

    struct Part {
        enum class Kind { menuTitle, chevron, shortcut };
        Kind kind;
        QString text;  // the symbol's name for the chevron

        bool operator==(const Part&) const = default;
    };

    MenuCommandDetail(const MenuBarItem& item, std::optional<QString> menuTitle, CommandRowStyle style,
                      QWidget* parent = nullptr);

    // What is shown, in order; empty when there is nothing to show.
    static QList<Part> partsFor(const MenuBarItem& item, const std::optional<QString>& menuTitle, CommandRowStyle style);
    const QList<Part>& parts() const { return parts_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont fontOf(Part::Kind kind) const;
    double widthOf(const Part& part) const;

    QList<Part> parts_;
};

}  // namespace varomint
