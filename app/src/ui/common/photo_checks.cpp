/*
 * Decides what kind of picture a file is, decodes pictures under a pixel limit and lets the user
 * pick a file. The name and the first bytes are judged separately, and uploadType asks for both to
 * be acceptable. Functions report an unsuitable file by an empty result; only a file that cannot
 * be opened throws.
 */
#include "ui/common/photo_checks.h"

#include "async/owner_watch.h"
#include "native/tabro_file_dialogs.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QWidget>

#include <stdexcept>

std::optional<QString> photoContentType(const QString& fileName) {
    // Without a dot, section() would return the whole name, and a file called just "png" would
    // count as a PNG.
    if (!fileName.contains(u'.'))
        return std::nullopt;
    const QString ext = fileName.section(u'.', -1).toLower();
    if (ext == u"jpg" || ext == u"jpeg")
        return QStringLiteral("image/jpeg");
    if (ext == u"png")
        return QStringLiteral("image/png");
    if (ext == u"webp")
        return QStringLiteral("image/webp");
    return std::nullopt;
}

std::optional<QString> photoSignatureType(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("image/jpeg");
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return QStringLiteral("image/png");
    // RIFF is a container shared with other formats such as WAV. Bytes 4 to 7 hold a size, so the
    // format's own mark is looked for at byte 8; in shorter input mid() gives less and the test
    // fails.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QStringLiteral("image/webp");
    return std::nullopt;
}

namespace {
// XML text whose first element is <svg>: past a byte order mark, blanks, the declaration,
// comments and a doctype. A sniff for the type only; the server reads the picture itself.
bool svgBytes(const QByteArray& bytes) {
    // Only the first 4096 bytes are searched, so a root element that starts later is not found.
    QByteArray head = bytes.left(4096);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    head = head.trimmed();
    if (!head.startsWith('<'))
        return false;
    for (qsizetype at = 0; (at = head.indexOf('<', at)) >= 0; ++at) {
        const QByteArray rest = head.mid(at + 1, 4);
        if (rest.startsWith('?') || rest.startsWith('!'))
            continue; // the declaration, a comment or the doctype; a '<' inside them is rare enough
        // The first real element settles it, so an HTML page with an <svg> inside is refused. The
        // character after the name must end it, which rules out <svgx>; a size of 3 means the text
        // stops right after "svg".
        return rest.startsWith("svg") && (rest.size() == 3 || QByteArrayView(" \t\r\n/>").contains(rest.at(3)));
    }
    return false;
}
} // namespace

std::optional<QString> uploadType(const QString& fileName, const QByteArray& bytes, const QStringList& accepted) {
    const bool svgName = fileName.toLower().endsWith(QStringLiteral(".svg"));
    const std::optional<QString> named = svgName ? std::optional(QStringLiteral("image/svg+xml")) : photoContentType(fileName);
    if (!named || !accepted.contains(*named))
        return std::nullopt;
    // The name has passed by now, but the bytes give the result: a.png holding SVG text yields
    // image/svg+xml if both types are accepted, and none if only photoTypes() are.
    const std::optional<QString> type =
        svgBytes(bytes) ? std::optional(QStringLiteral("image/svg+xml")) : photoSignatureType(bytes);
    if (!type || !accepted.contains(*type))
        return std::nullopt;
    return type;
}

const QStringList& photoTypes() {
    static const QStringList types{QStringLiteral("image/jpeg"), QStringLiteral("image/png"),
                                   QStringLiteral("image/webp")};
    return types;
}

QImage decodePhoto(const QByteArray& bytes, qint64 maxPixels) {
    if (bytes.isEmpty())
        return {};
    // QBuffer wants a non-const array. The copy shares its data with bytes and must outlive the
    // buffer and the reader.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asks for the size before any decoding; a reader that cannot tell it gives an invalid size,
    // and the picture is refused.
    const QSize size = reader.size();
    // Widened before multiplying, as 65536 by 65536 would overflow an int. With the default limit
    // 4096 by 4096 just passes, while 5000 by 4000 is refused.
    if (!size.isValid() || qint64(size.width()) * size.height() > maxPixels)
        return {};
    return reader.read();
}

QCoro::Task<std::optional<PickedPhoto>> pickPhotoFile(QWidget* context, TabroFileDialogs& dialogs) {
    const TabroOwnerWatch<QWidget> asking(context);
    auto openCall = dialogs.open(context, {.title = QString(),
                                           .suggestedName = QString(),
                                           .filter = QStringLiteral("Images (*.jpg *.jpeg *.png *.webp)")});
    const std::optional<QString> path = co_await asking.step(openCall);
    if (!path)
        co_return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    // The size is not judged here: the caller must compare it with dishPhotoCap, and 10485761
    // bytes mean the file is too big.
    co_return PickedPhoto{.name = path->section(u'/', -1), .bytes = file.read(dishPhotoCap + 1)};
}
