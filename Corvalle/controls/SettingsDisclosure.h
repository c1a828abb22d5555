#pragma once

#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/controls/ValueBinding.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace corvalle {

class SettingsFoldBody;
class SettingsGlyphButton;
class SettingsFoldState;
class SettingsNewBadgeDot;

// An expandable card: a clickable summary row with a chevron above content that shows only while
// expanded. The caller owns the expanded flag; the content stays built while collapsed, so the
// disclosure opens itself for a scroll target inside it. [main]
class SettingsDisclosure : public QWidget {
    Q_OBJECT

public:
    SettingsDisclosure(std::shared_ptr<ValueBinding<bool>> isExpanded, double cornerRadius, QWidget* summary,
                       QWidget* content, QWidget* parent = nullptr);

    SettingsFoldState* foldState() const { return state_; }
    // Opens or closes the card as its owner decides (after a choice inside it, say), the body
    // moving on `fold` or, without one, at once.
    void setExpanded(bool expanded, std::optional<SettingsSpring> fold);
    SettingsFoldBody* body() const { return body_; }
    QWidget* header() const { return header_; }
    bool isHeaderPressed() const { return pressed_; }
    bool isHeaderHovered() const { return hovered_; }
    // The chevron's turn in degrees: 0 folded, 90 open, springing between.
    double chevronTurn() const { return turn_.value(); }
    // The header's ground: how much it shows (hover or press) and how far it is pressed in.
    double groundAmount() const { return ground_.value(); }
    double pressAmount() const { return press_.value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void paintHeader();
    void setHeaderState(bool hovered, bool pressed);

    SettingsFoldState* state_;
    QWidget* header_;
    SettingsGlyphButton* chevron_;
    SettingsFoldBody* body_;
    SettingsNewBadgeDot* dot_;
    // The spring of the next fold; a reveal opens at once.
    std::optional<SettingsSpring> foldSpring_;
    double cornerRadius_;
    bool hovered_ = false;
    bool pressed_ = false;
    QPointF pressOrigin_;
    SettingsMotion turn_;
    SettingsMotion ground_;
    SettingsMotion press_;
};

}  // namespace corvalle
