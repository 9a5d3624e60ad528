/*
 * Registers the embedded picture resources once, before any lookup, and gives access to their
 * bytes without copying them. isEmbedded accepts only stored, uncompressed entries, because
 * embeddedBytes hands out resource data directly. twiceTheSizePath builds the name of the
 * double-size variant of a picture.
 */
#include "EmbeddedPictures.h"

#include <stdexcept>

#include <QResource>
#include <QtCore/qglobal.h>

// The resource initialisers live in a static library, where nothing else refers to them; they
// have to be named outside any namespace.
static void initialisePictureResources() {
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(pictures2x);
}

namespace miravane {

void registerEmbeddedPictures() {
    // A function-local static runs its initialiser once only; the comma expression performs the
    // registration and then yields true.
    static const bool registered = (initialisePictureResources(), true);
    (void)registered;
}

bool isEmbedded(const QString& path) {
    registerEmbeddedPictures();
    const QResource resource(path);
    // A compressed entry's data() would be compressed bytes, not the file itself.
    return resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression;
}

QString twiceTheSizePath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A dot counts only after the last slash: ":/a.b/c" gains "@2x" at its end, giving
    // ":/a.b/c@2x".
    const qsizetype end = dot > slash ? dot : path.size();
    return path.left(end) + QStringLiteral("@2x") + path.mid(end);
}

QByteArray embeddedBytes(const QString& path) {
    if (!isEmbedded(path))
        throw std::runtime_error("The built-in picture " + path.toStdString() + " is missing");
    const QResource resource(path);
    // The array points at the resource's own memory rather than holding a copy.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

}  // namespace miravane
