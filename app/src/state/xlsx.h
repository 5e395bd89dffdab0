#pragma once
// A one-sheet Office Open XML workbook, built in memory: a bold frozen header row, column
// widths fitted to the content and numbers stored as numbers with thousands separators.

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

// A cell written as a number when its text is a plain decimal ("-1234.50"), else as text.
struct XlsxNumber {
    QString text;
};
Q_DECLARE_METATYPE(XlsxNumber)

// Cells of a row: an invalid QVariant for an empty cell, a QString, an XlsxNumber, or any
// other value, which is written as its text form. Rows may be longer or shorter than the header.
QByteArray xlsxBytes(const QString& sheetName, const QStringList& header, const QList<QVariantList>& rows);

// The five XML special characters replaced by their entities.
QString escape(const QString& text);
