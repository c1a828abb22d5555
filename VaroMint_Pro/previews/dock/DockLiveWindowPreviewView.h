#pragma once

#include "VaroMint_Pro/previews/dock/DockLiveWindowPreviewSource.h"
#include "VaroMint_Pro/previews/glance/PreviewPanelViewFactory.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace varomint {

// The dock preview as the shared panel hosts it: the source's panel, read again whenever the
// windows the preview service tracks change, so it stays current while it is open. Main thread.
class DockLiveWindowPreviewView : public QWidget {
    Q_OBJECT

public:
    DockLiveWindowPreviewView(DockLiveWindowPreviewSource source, PreviewPanelViewFactory viewFactory,
                              QWidget* parent = nullptr);
    ~DockLiveWindowPreviewView() override;

    const DockLiveWindowPreviewSource& source() const { return source_; }
    WindowPreviewPanelContent& model() const { return *model_; }
    QWidget* view() const { return view_; }

    // Reads the application's previews again and hands them to the panel.
    void reload();

    QSize sizeHint() const override;

private:
    void observeSources();

    DockLiveWindowPreviewSource source_;
    std::unique_ptr<WindowPreviewPanelContent> model_;
    QPointer<QWidget> view_;
    QList<qint64> windowIds_;
};

}  // namespace varomint
