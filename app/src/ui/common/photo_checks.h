#pragma once
// What every upload of a photo checks before it is sent, and how a photo from the server is
// decoded: a file is read up to the cap and one byte more, its bytes must start as a JPEG, PNG
// or WebP file does, and a picture is decoded only when it claims a sane size.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;
class TabroFileDialogs;

// The most bytes a picked photo may have.
constexpr qint64 dishPhotoCap = 10 * 1024 * 1024;
// "image/jpeg" for "a.JPG"; none for anything but JPEG, PNG and WebP names.
std::optional<QString> photoContentType(const QString& fileName);
// The type of a JPEG, PNG or WebP file from how its bytes start; none for anything else.
std::optional<QString> photoSignatureType(const QByteArray& bytes);
// The content type an upload is sent with: what its bytes are (JPEG, PNG and WebP by how they
// start, SVG by an <svg> root), when that type is accepted and the name is of an accepted kind
// too; none otherwise. The name never decides the type: a.png holding a JPEG goes as a JPEG.
std::optional<QString> uploadType(const QString& fileName, const QByteArray& bytes, const QStringList& accepted);
// The kinds of picture a photo upload takes.
const QStringList& photoTypes();
// The picture in the bytes; a null image for bytes that are no picture or one that claims more
// than maxPixels pixels (it is then not decoded at all).
QImage decodePhoto(const QByteArray& bytes, qint64 maxPixels = 4096LL * 4096LL);

// A picked picture: its file name and bytes.
struct PickedPhoto {
    QString name;
    QByteArray bytes;
};
// Asks the file-dialog seam for one JPEG, PNG or WebP file and reads at most dishPhotoCap bytes
// and one more, so a larger file shows as too big without being read whole; none when cancelled
// or when the context went away. A file that cannot be read throws.
QCoro::Task<std::optional<PickedPhoto>> pickPhotoFile(QWidget* context, TabroFileDialogs& dialogs);
