#pragma once

#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/shell/SettingsSearchItem.h"
#include "Corvalle/shell/SettingsTab.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QScrollArea;
class QVBoxLayout;

namespace corvalle {

class SettingsSearchEngine;

// The hits of the settings search in one section per tab, best section first, or a message
// when nothing matched; taller than 440 pt it scrolls. A click hands the hit to `onSelect`. [main]
class SettingsSearchResults : public QWidget {
    Q_OBJECT

public:
    using OnSelect = std::function<void(const SettingsSearchResult&)>;

    SettingsSearchResults(SettingsSearchEngine& engine, QList<SettingsTab> tabs, OnSelect onSelect,
                          QWidget* parent = nullptr);

    bool scrolls() const;
    // The rows shown, in order.
    QList<QWidget*> rows() const;

private:
    void rebuild();

    QPointer<SettingsSearchEngine> engine_;
    QList<SettingsTab> tabs_;
    OnSelect onSelect_;
    QScrollArea* scroll_;
    QWidget* content_ = nullptr;
};

// The floating panel under the search field that holds the results: 400 pt wide, on the
// material with a border and a shadow.
class SettingsSearchDropdown : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 400;
    static constexpr int kShadow = 18;

    SettingsSearchDropdown(SettingsSearchEngine& engine, QList<SettingsTab> tabs, SettingsSearchResults::OnSelect onSelect,
                           QWidget* parent = nullptr);
    SettingsSearchResults& results() const { return *results_; }
    // Springs in from transparent, once shown.
    void appear();
    // Springs out where it stands and goes.
    void disappear();
    // 0 transparent, 1 fully shown.
    double presence() const { return presence_.value(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SettingsSearchResults* results_;
    SettingsMotion presence_{1};
};

}  // namespace corvalle
