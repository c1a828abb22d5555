#pragma once

#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/shell/SettingsRevealModel.h"

#include <QPointer>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace corvalle {

class SettingsEnvironment;
class SettingsScrollView;
class SettingsUnreachableTargetHint;

// A settings page that scrolls: its rows in a column, and the searched setting scrolled to the
// middle of the view, or the unreachable-setting hint when the page does not hold it. The rows'
// search marks are what the page knows of its targets. [main]
class SettingsScrollablePage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPadding = 8;

    explicit SettingsScrollablePage(double fadeLength = 10, int spacing = 8, QWidget* parent = nullptr);
    ~SettingsScrollablePage() override;

    // Rows go into this column, top to bottom.
    QVBoxLayout* rows() const { return rows_; }
    void addRow(QWidget* row);

    // The search-target ids on the page now; read again after rows come or go.
    QSet<QString> mountedTargetIDs() const;
    void refreshMountedTargets();
    const SettingsRevealModel& reveal() const { return reveal_; }
    bool showsUnreachableHint() const { return reveal_.showsUnreachableHint(); }
    // The scroll position the page is heading for (or at).
    int scrollDestination() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scrollTo(const QString& id);
    void watch(QObject* object);
    void placeHint();
    void linkFolds();

    SettingsScrollView* view_;
    QScrollArea* scroll_;
    QWidget* content_;
    QVBoxLayout* rows_;
    SettingsUnreachableTargetHint* hint_;
    SettingsRevealModel reveal_;
    QPointer<SettingsEnvironment> environment_;
    QMetaObject::Connection targetWatch_;
    SettingsMotion scrollAnimation_;
    bool refreshQueued_ = false;
};

}  // namespace corvalle
