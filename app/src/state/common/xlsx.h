#pragma once
// A one-sheet Office Open XML workbook: a bold frozen header row, column widths fitted to the
// content and numbers stored as numbers with thousands separators. The sheet is made as it is
// compressed, so it never exists whole in memory.

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

class QIODevice;

// A cell written as a number when its text is a plain decimal ("-1234.50"), else as text.
struct XlsxNumber {
    QString text;
};
Q_DECLARE_METATYPE(XlsxNumber)

// Cells of a row: an invalid QVariant for an empty cell, a QString, an XlsxNumber, or any
// other value, which is written as its text form. Rows may be longer or shorter than the header.
// Throws std::runtime_error when the archive cannot be built.
QByteArray xlsxBytes(const QString& sheetName, const QStringList& header, const QList<QVariantList>& rows);

// The same file written into device (open for writing and seekable: a QFile, a QSaveFile or a
// QBuffer) from its current position. Throws std::runtime_error when the archive cannot be
// built or the device refuses a write; the device then holds part of a file, so a caller that
// saves under a user's file name writes through QSaveFile and commits only on success.
void writeXlsx(QIODevice& device, const QString& sheetName, const QStringList& header,
               const QList<QVariantList>& rows);

// The five XML special characters replaced by their entities.
QString escape(const QString& text);
