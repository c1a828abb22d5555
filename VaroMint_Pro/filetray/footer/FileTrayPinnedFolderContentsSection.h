#pragma once

#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderSectionInputs.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>

class QMimeData;

namespace platform {
class Platform;
}

namespace varomint {

class FileItem;
class FileTrayFolderScanner;
struct FileTrayPinnedFolderContentKey;

// A pinned folder's first files as a strip of tiles, topped up with empty slots, and the drop
// target that moves dropped files into the folder (a clash keeps both) with a green flash of
// 0.9 s. The listing is the shared store's scanner for the folder and its sort settings. [main]
class FileTrayPinnedFolderContentsSection : public QWidget {
    Q_OBJECT

public:
    static constexpr int displayLimit = 12;
    static constexpr double slotSpacing = 2;
    static constexpr double confirmationSeconds = 0.9;

    explicit FileTrayPinnedFolderContentsSection(FileTrayPinnedFolderSectionInputs inputs, QWidget* parent = nullptr,
                                                 platform::Platform* platform = nullptr);
    ~FileTrayPinnedFolderContentsSection() override;

    void setInputs(FileTrayPinnedFolderSectionInputs inputs);

    // The folder listed under its sort settings ("folderSortOrders", "folderSortReversed",
    // "folderSortDisabled", keyed by the folder's resolved path), at most 12 entries.
    FileTrayPinnedFolderContentKey contentKey() const;
    // The scanner bound for the current key, else one the store already holds for it.
    std::shared_ptr<FileTrayFolderScanner> activeScanner() const;
    // Takes the store's scanner for the current key; nothing when the folder is no directory.
    void bindScanner();

    // A drop of file URLs: tray items move as a whole selection, other files are loaded and
    // moved. Always accepted.
    bool handleDrop(const QMimeData* drop);
    // Moves the items' files into the folder and takes the moved ones out of the tray.
    void moveTrayItems(const QList<FileItem>& items);
    // Moves the URLs into the folder, in order, off the main thread; `done` runs on the main
    // thread with whether any moved (then the card has flashed and the folder is listed anew).
    void moveDroppedURLs(const QList<QUrl>& urls, std::function<void(bool)> done = {});
    void flashConfirmation();
    bool showConfirmation() const { return showConfirmation_; }
    bool isTargeted() const;

    // The files the strip shows, in order (at most 12).
    QList<QUrl> shownFiles() const;
    // Files plus empty slots: never less than the visible slot count.
    int itemCount() const;

signals:
    void confirmationChanged(bool showing);
    // The strip was rebuilt from the listing.
    void filesShown();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class Parts;
    void moveNext(QList<QUrl> remaining, QList<QUrl> moved, std::function<void(QList<QUrl>)> done);
    void closeSuccessfulMove();
    void setTargeted(bool targeted);
    void setShowConfirmation(bool on);
    void rebuildStrip();
    // Slots new to the strip come in on a spring at the animation speed.
    void enterSlots(const QList<QWidget*>& files, const QList<QWidget*>& cubbies);
    // Slots that went fade out (files shrinking to 85 %) where they stood, then go.
    void leaveSlots(const QList<QWidget*>& files, const QList<QWidget*>& cubbies);
    void finishLeaving();
    void updateShell();
    void followSettings();

    platform::Platform& platform_;
    FileTrayPinnedFolderSectionInputs inputs_;
    bool showConfirmation_ = false;
    std::unique_ptr<Parts> parts_;
};

}  // namespace varomint
