#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/previews/WindowPreview.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace varomint {

// What the switcher's panel draws: the filtered list, the selection, the screen, the ids whose
// cards animate out and the query. Equal assignments notify nobody, except for the list, which
// notifies on every assignment. Main thread.
class WindowSwitcherPanelState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const std::optional<qint64>& selectedWindowId() const { return selectedWindowId_; }
    const QList<WindowPreview>& previews() const { return previews_; }
    const std::optional<platform::Screen>& screen() const { return screen_; }
    const QSet<QString>& removingPreviewIds() const { return removingPreviewIds_; }
    const QString& searchQuery() const { return searchQuery_; }

    void setSelectedWindowId(std::optional<qint64> id);
    void setPreviews(QList<WindowPreview> previews);
    void setScreen(std::optional<platform::Screen> screen);
    void setRemovingPreviewIds(QSet<QString> ids);
    void setSearchQuery(const QString& query);

    // Back to the state of a new model.
    void reset();

signals:
    void selectedWindowIdChanged();
    void previewsChanged();
    void screenChanged();
    void removingPreviewIdsChanged();
    void searchQueryChanged();

private:
    std::optional<qint64> selectedWindowId_;
    QList<WindowPreview> previews_;
    std::optional<platform::Screen> screen_;
    QSet<QString> removingPreviewIds_;
    QString searchQuery_;
};

}  // namespace varomint
