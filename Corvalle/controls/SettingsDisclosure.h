#pragma once

#include "Corvalle/controls/ValueBinding.h"

#include <QWidget>

#include <memory>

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
    SettingsFoldBody* body() const { return body_; }
    QWidget* header() const { return header_; }
    bool isHeaderPressed() const { return pressed_; }
    bool isHeaderHovered() const { return hovered_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void paintHeader();

    SettingsFoldState* state_;
    QWidget* header_;
    SettingsGlyphButton* chevron_;
    SettingsFoldBody* body_;
    SettingsNewBadgeDot* dot_;
    bool animateFold_ = false;
    double cornerRadius_;
    bool hovered_ = false;
    bool pressed_ = false;
    QPointF pressOrigin_;
};

}  // namespace corvalle
