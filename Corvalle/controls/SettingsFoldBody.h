#pragma once

#include "Corvalle/controls/SettingsMotion.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace corvalle {

class SettingsFoldState;

// The content of a folded container, kept built while folded: laid out at zero height, taking
// no clicks and holding back its new-setting dots, so that its search targets stay known. It
// reports their ids whenever its content changes. [main]
class SettingsFoldBody : public QWidget {
    Q_OBJECT

public:
    explicit SettingsFoldBody(QWidget* content, QWidget* parent = nullptr);

    // With a spring the height grows from zero or shrinks to it on that spring, as after a
    // click; without one it changes at once.
    void setFolded(bool folded, std::optional<SettingsSpring> spring = std::nullopt);
    bool isFolded() const { return folded_; }
    QWidget* content() const { return content_; }
    QSet<QString> targetIds() const;
    // Feeds `state` the ids inside, now and on every change, and runs `refresh` whenever the
    // fold or its header dot changes, then once at once.
    void follow(SettingsFoldState& state, std::function<void()> refresh);
    // Reports the ids again when they changed; for content marked after it was built.
    void refreshTargetIds();

signals:
    void targetIdsChanged(const QSet<QString>& ids);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* content_;
    bool folded_ = false;
    QSet<QString> reported_;
    void applyHeight();

    SettingsMotion motion_;
};

}  // namespace corvalle
