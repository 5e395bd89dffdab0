/*
 * Unpacks the package in memory with libzip, then walks single XML parts with a stream reader. The
 * sheet and name readers both fetch their part by its path, and each fetch unpacks the whole
 * archive again. Nothing is kept between calls. A package that cannot be opened gives no entries,
 * so its parts read as empty bytes.
 */
#pragma once
// Reading back a spreadsheet file the program wrote: the parts of its package and the cells of
// its one sheet, as the tests of the writer and of the exports look at them.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

#include <zip.h>

namespace {
using namespace Qt::StringLiterals;

struct ZipEntry {
    QString name;
    quint16 method = 0;
    quint8 system = 0;
    quint32 attributes = 0;
    QByteArray content;
};

inline QList<ZipEntry> unzip(const QByteArray& bytes) {
    QList<ZipEntry> out;
    zip_error_t error;
    zip_error_init(&error);
    // The source borrows the bytes rather than copying them, so they must stay unchanged until the
    // archive is discarded.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        qWarning("not a zip archive: %s", zip_error_strerror(&error));
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it and frees it.
        if (source)
            zip_source_free(source);
        return out;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, i, 0, &stat);
        ZipEntry entry;
        entry.name = QString::fromUtf8(stat.name);
        entry.method = stat.comp_method;
        zip_file_get_external_attributes(archive, i, 0, &entry.system, &entry.attributes);
        // Sized to the uncompressed length first, because the read below writes straight into this
        // buffer.
        entry.content.resize(static_cast<qsizetype>(stat.size));
        zip_file_t* file = zip_fopen_index(archive, i, 0);
        zip_fread(file, entry.content.data(), stat.size);
        zip_fclose(file);
        out.append(entry);
    }
    zip_discard(archive);
    return out;
}

inline QByteArray part(const QByteArray& xlsx, const QString& name) {
    for (const ZipEntry& entry : unzip(xlsx)) {
        if (entry.name == name)
            return entry.content;
    }
    return {};
}

struct Cell {
    QString ref;
    QString type;
    QString style;
    QString text; // the inline string or the stored value
};

struct Sheet {
    QList<int> widths;
    QList<QList<Cell>> rows;
    QString paneState;
    QString error;
};

// Relies on document order: a cell joins the latest row, and a text the latest cell. A row with
// cell B2 of type "inlineStr" holding "Tea" gives one row with one Cell: ref "B2", that type, text
// "Tea".
inline Sheet readSheet(const QByteArray& xlsx) {
    Sheet sheet;
    QXmlStreamReader xml(part(xlsx, u"xl/worksheets/sheet1.xml"_s));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"pane")
            sheet.paneState = a.value(u"state"_s).toString();
        else if (xml.name() == u"col")
            sheet.widths.append(a.value(u"width"_s).toInt());
        else if (xml.name() == u"row")
            sheet.rows.append(QList<Cell>());
        else if (xml.name() == u"c")
            sheet.rows.last().append(
                Cell{a.value(u"r"_s).toString(), a.value(u"t"_s).toString(), a.value(u"s"_s).toString(), {}});
        else if (xml.name() == u"t" || xml.name() == u"v")
            sheet.rows.last().last().text = xml.readElementText();
    }
    // A missing sheet part also ends here, since empty input is a premature end of document; check
    // the error before trusting empty rows.
    if (xml.hasError())
        sheet.error = xml.errorString();
    return sheet;
}

// The workbook's sheet name.
inline QString sheetName(const QByteArray& xlsx) {
    QXmlStreamReader xml(part(xlsx, u"xl/workbook.xml"_s));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet")
            return xml.attributes().value(u"name"_s).toString();
    return {};
}
} // namespace
