#pragma once

#include <QUrl>

namespace varomint {

// Whether a file gets a hover preview: its content type (from the shared MIME database) is an
// image, PDF, movie, audio, presentation, spreadsheet, text or word-processing document, and the
// platform's thumbnailer can make thumbnails of that type. A file whose type cannot be read
// (missing, not a local file) gets none.
bool isHoverPreviewable(const QUrl& url);

}  // namespace varomint
