#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace platform {
class Platform;
}

namespace varomint {

// What the small actions panels ask of the user's file manager.
class ActionsPanelFileManager {
public:
    virtual ~ActionsPanelFileManager() = default;
    // The reveal row's title: "Show in Finder" for the system's file manager, else "Show in"
    // and the chosen one's name.
    virtual QString revealMenuTitle() = 0;
    virtual void revealInFileManager(const QUrl& url) = 0;
    virtual void openTrashInFileManager() = 0;
};

// What the actions of the small panels reach outside themselves. [main]
struct ActionsPanelServices {
    platform::Platform* platform = nullptr;  // the workspace and the main queue
    std::shared_ptr<ActionsPanelFileManager> fileManager;

    // The current platform with the user's preferred file manager.
    static ActionsPanelServices current();
};

// One row of a small actions panel: what it shows and what a click runs (the action closes
// the panel itself when it should).
struct ActionsPanelRow {
    QString title;
    QString symbol;
    bool isDestructive = false;
    std::function<void()> action;
};

using ActionsPanelSections = QList<QList<ActionsPanelRow>>;

// The body every small actions panel is built as: the app actions panel's layout, one framed
// section per list, a drawer row per entry. Sections without rows are left out.
std::unique_ptr<QWidget> actionsPanelBody(const ActionsPanelSections& sections);

// The rows panels about files share; each ends by calling `dismiss`.
ActionsPanelRow revealRow(const QUrl& url, std::function<void()> dismiss, const ActionsPanelServices& services);
// Puts the path of `url` on the clipboard as plain text.
ActionsPanelRow copyPathRow(const QUrl& url, std::function<void()> dismiss);
// Puts `url` itself on the clipboard, as a one-element list of URLs.
ActionsPanelRow copyFileRow(const QUrl& url, std::function<void()> dismiss);

}  // namespace varomint
