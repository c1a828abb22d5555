#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/previews/WindowPreview.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace varomint {

// What the glance panel draws: the previews of the application the system switcher selected.
// Its controller is the only writer. A setter stores an equal value without notifying, except
// for the previews, which notify on every assignment. Main thread.
class GlancePanelState : public QObject {
    Q_OBJECT

public:
    explicit GlancePanelState(QObject* parent = nullptr) : QObject(parent) {}

    const QList<WindowPreview>& previews() const { return previews_; }
    const std::optional<qint64>& selectedWindowId() const { return selectedWindowId_; }
    // None: nothing is drawn.
    const std::optional<platform::Screen>& screen() const { return screen_; }
    const std::optional<QImage>& appIcon() const { return appIcon_; }
    const QString& appName() const { return appName_; }
    bool showsHeader() const { return showsHeader_; }

    void setPreviews(QList<WindowPreview> previews);
    // Replaces one preview's image; one change.
    void setPreviewImage(qsizetype index, const QImage& image);
    // Drops every preview of the window; one change.
    void removePreviews(qint64 windowId);
    void setSelectedWindowId(std::optional<qint64> windowId);
    void setScreen(std::optional<platform::Screen> screen);
    void setAppIcon(std::optional<QImage> icon);
    void setAppName(const QString& name);
    void setShowsHeader(bool shows);

signals:
    void previewsChanged();
    void selectedWindowIdChanged();
    void screenChanged();
    void appIconChanged();
    void appNameChanged();
    void showsHeaderChanged();

private:
    QList<WindowPreview> previews_;
    std::optional<qint64> selectedWindowId_;
    std::optional<platform::Screen> screen_;
    std::optional<QImage> appIcon_;
    QString appName_;
    bool showsHeader_ = false;
};

}  // namespace varomint
