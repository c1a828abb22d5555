#pragma once

#include <QWidget>

#include <functional>

namespace varomint {

// The dock's window previews: on or off with their permissions, a pointer to Activate on Hover,
// the host's content, and while on which windows a preview shows and how the card behaves. [main]
class DockPreviewSettings : public QWidget {
public:
    // `postEnablementContent` is shown whether previews are on or off; `onRestart` is what the
    // permission rows' restart offer runs.
    DockPreviewSettings(QWidget* postEnablementContent, std::function<void()> onRestart, QWidget* parent = nullptr);
};

}  // namespace varomint
