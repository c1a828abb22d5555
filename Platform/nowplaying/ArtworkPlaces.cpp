#include "Platform/nowplaying/ArtworkPlaces.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QImageReader>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A cover of more pixels than this needs more memory than any cover shown (128 MiB at 32 bits).
constexpr qint64 kMaxArtworkPixels = 32ll * 1024 * 1024;

void addCanonical(QStringList& folders, const QString& folder) {
    if (folder.isEmpty()) return;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (!canonical.isEmpty() && !folders.contains(canonical)) folders.append(canonical);
}

bool isInside(const QString& path, const QString& folder) {
    if (folder == u"/") return path.startsWith(u'/');
    return path.startsWith(folder) && path.size() > folder.size() && path.at(folder.size()) == u'/';
}

bool isInAnyFolder(const QString& path, const ArtworkPlaces& places) {
    if (path.isEmpty()) return false;
    for (const QString& folder : places.folders)
        if (isInside(path, folder)) return true;
    return false;
}

}  // namespace

bool isPublicAddress(const QHostAddress& address) {
    // This machine, the networks that trust it, the provider's shared space, and the addresses
    // that reach more than one host (multicast, broadcast).
    static const char* const kLocalNetworks[] = {
        "0.0.0.0/8", "10.0.0.0/8", "100.64.0.0/10", "127.0.0.0/8", "169.254.0.0/16", "172.16.0.0/12",
        "192.168.0.0/16", "224.0.0.0/4", "255.255.255.255/32",
        "::/128", "::1/128", "fe80::/10", "fec0::/10", "fc00::/7", "ff00::/8",
    };
    if (address.isNull()) return false;
    bool isV4 = false;
    // An IPv4 address written in IPv6 form reaches the same host.
    const quint32 v4 = address.toIPv4Address(&isV4);
    const QHostAddress plain = isV4 ? QHostAddress(v4) : address;
    for (const char* network : kLocalNetworks)
        if (plain.isInSubnet(QHostAddress::parseSubnet(QLatin1StringView(network)))) return false;
    return true;
}

ArtworkPlaces ArtworkPlaces::forCurrentUser() {
    ArtworkPlaces places;
    addCanonical(places.folders, QDir::homePath());
    addCanonical(places.folders, qEnvironmentVariable("XDG_RUNTIME_DIR"));
    addCanonical(places.folders, QDir::tempPath());
    addCanonical(places.folders, QStringLiteral("/tmp"));
    places.owner = ::getuid();
    return places;
}

ArtworkSource artworkSourceFor(const QString& url, const ArtworkPlaces& places) {
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid()) return {};
    const QString scheme = parsed.scheme().toLower();
    if (scheme == u"https") {
        if (parsed.host().isEmpty()) return {};
        if (const QHostAddress literal(parsed.host()); !literal.isNull() && !isPublicAddress(literal)) return {};
        return {ArtworkSourceKind::https, {}, parsed};
    }
    if (scheme != u"file" || !parsed.isLocalFile()) return {};
    // Another machine's file is not ours to read.
    if (!parsed.host().isEmpty() && parsed.host() != u"localhost") return {};
    const QString canonical = QFileInfo(parsed.toLocalFile()).canonicalFilePath();
    if (canonical.isEmpty()) return {};
    if (!isInAnyFolder(canonical, places)) return {};
    return {ArtworkSourceKind::localFile, canonical, {}};
}

std::optional<QByteArray> readLocalArtwork(const QString& canonicalPath, const ArtworkPlaces& places) {
    // Not following a link and not waiting on a pipe: the path was checked, the file is checked
    // again once open, so a swap in between reads nothing it should not.
    const int fd = ::open(QFile::encodeName(canonicalPath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != places.owner || st.st_size > places.maxBytes)
        return std::nullopt;
    // A folder on the way may have been swapped for a link since the check: the file that was
    // opened must still lie in an allowed folder.
    const QString opened = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
    if (!isInAnyFolder(opened, places)) return std::nullopt;
    QByteArray bytes;
    bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        filled += n;
    }
    // A file that grew while being read is refused as a larger one would be.
    if (filled > places.maxBytes) return std::nullopt;
    bytes.truncate(filled);
    return bytes;
}

std::optional<QImage> decodeArtwork(const QByteArray& bytes) {
    if (bytes.isEmpty()) return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader reader(&buffer);
    // The size the header claims is checked before any pixel is decoded.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxArtworkPixels) return std::nullopt;
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

}  // namespace platform
