#pragma once

#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderSectionInputs.h"

#include <QList>
#include <QUrl>
#include <QWidget>

class QMimeData;

namespace platform {
class Platform;
}

namespace varomint {

// A pinned folder's first files as a strip of tiles, topped up with empty slots, and the drop
// target that moves dropped files into the folder (a clash keeps both) with a green flash of
// 0.9 s. [main]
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

    // A drop of file URLs: tray items move as a whole selection, other files are loaded and
    // moved. Always accepted.
    bool handleDrop(const QMimeData* drop);
    // Moves the URLs into the folder; true when at least one moved (then the card flashes).
    bool moveDroppedURLs(const QList<QUrl>& urls);
    void flashConfirmation();
    bool showConfirmation() const { return showConfirmation_; }

    // The files the strip shows, in order (at most 12).
    QList<QUrl> shownFiles() const;
    // Files plus empty slots: never less than the visible slot count.
    int itemCount() const;

signals:
    void confirmationChanged(bool showing);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class Binder;
    void bindScanner();
    void setShowConfirmation(bool on);

    platform::Platform& platform_;
    FileTrayPinnedFolderSectionInputs inputs_;
    bool showConfirmation_ = false;
    // Bumped by each flash so that only the last one's reset ends the confirmation.
    quint64 confirmationGeneration_ = 0;
    std::unique_ptr<Binder> binder_;
};

}  // namespace varomint
