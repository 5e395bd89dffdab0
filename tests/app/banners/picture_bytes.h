#pragma once
// Bytes of a picked picture file: they start as the kind its name says (the upload takes the
// type from the bytes), filled up to the size asked; never shorter than that start.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

inline QByteArray pictureStart(const QString& name) {
    const QString lower = name.toLower();
    if (lower.endsWith(QStringLiteral(".png")))
        return QByteArray("\x89PNG\r\n\x1A\n", 8);
    if (lower.endsWith(QStringLiteral(".webp")))
        return QByteArray("RIFF\0\0\0\0WEBP", 12);
    return QByteArray("\xFF\xD8\xFF", 3);
}

inline QByteArray pictureBytes(const QString& name, qint64 size) {
    QByteArray bytes = pictureStart(name);
    if (size > bytes.size())
        bytes.append(QByteArray(size - bytes.size(), 'x'));
    return bytes;
}

// A file of these bytes in the folder; its path.
inline QString pictureFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return file.fileName();
}
