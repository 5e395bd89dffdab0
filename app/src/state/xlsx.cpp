/*
 * Builds a one-sheet xlsx file in memory. Each XML part is put together as a string, encoded as
 * UTF-8 and packed by libzip into a buffer that is read back as bytes. xlsxBytes() drives it:
 * worksheet() turns the header and rows into cells, small helpers supply the package parts, and
 * zipped() makes the archive. The parts refer to each other by path, relationship id and style
 * position, so a change in one has to be matched in the others. A libzip failure surfaces as
 * std::runtime_error.
 */
#include "state/xlsx.h"

#include <QRegularExpression>

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Starts every XML part below, so it must stay the very first text of each.
const QString declaration = u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"_s;
const QString mainNs = u"http://schemas.openxmlformats.org/spreadsheetml/2006/main"_s;
const QString packageRelsNs = u"http://schemas.openxmlformats.org/package/2006/relationships"_s;
const QString officeRelsNs = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships"_s;

// Characters XML 1.0 cannot hold (most control characters, lone surrogates, U+FFFE and U+FFFF)
// would make the whole file unreadable, so they are dropped.
QString xmlSafe(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A pair is copied whole and ++i steps over its low half, which would otherwise be met
        // next and dropped as a lone one. A high half with no partner adds nothing.
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
                out.append(text.at(i));
                out.append(text.at(++i));
            }
            continue;
        }
        if (QChar::isLowSurrogate(c))
            continue;
        // Tab, line feed and carriage return are the control characters XML 1.0 allows, so "a",
        // U+0001, tab, "b" comes out as "a", tab, "b".
        if ((c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE || c == 0xFFFF)
            continue;
        out.append(text.at(i));
    }
    return out;
}

// Spreadsheet programs refuse a sheet whose name is longer than 31 characters, holds one of
// []:*?/\ or begins or ends with an apostrophe, and then refuse to open the file at all.
QString validSheetName(const QString& name) {
    QString out = xmlSafe(name);
    for (QChar& c : out) {
        if (QStringView(u"[]:*?/\\").contains(c))
            c = u'_';
    }
    // Leading apostrophes go before the length is cut, so they do not use up any of the 31
    // characters.
    while (out.startsWith(u'\''))
        out.remove(0, 1);
    // When index 30 holds the first half of a surrogate pair, its second half would fall past the
    // cut, so the name ends at 30 characters instead of 31.
    if (out.size() > 31)
        out.truncate(QChar::isHighSurrogate(out.at(30).unicode()) ? 30 : 31);
    // Runs after the cut, which can leave an apostrophe in last place that stood mid-name before.
    while (out.endsWith(u'\''))
        out.chop(1);
    // Blankness is only tested on a trimmed copy: spaces round a real name stay, while an empty or
    // all-space name gets the default.
    if (out.trimmed().isEmpty())
        out = u"Лист1"_s;
    return out;
}

// Accepts ASCII digits with an optional minus and a point that has digits on both sides: "-7" and
// "1234.50" pass, while "1,5", ".5", "1e3" and empty text are written as text instead.
bool isNumber(const XlsxNumber& number) {
    static const QRegularExpression pattern(u"^-?[0-9]+(\\.[0-9]+)?$"_s);
    return pattern.match(number.text).hasMatch();
}

bool isXlsxNumber(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<XlsxNumber>();
}

// An invalid variant and one holding nullptr both count as no cell. An empty string is not caught
// here; writeRow() skips that itself.
bool isNone(const QVariant& value) {
    return !value.isValid() || value.metaType() == QMetaType::fromType<std::nullptr_t>();
}

// XlsxNumber has to be unpacked by hand, since QVariant::toString() knows no conversion for it and
// would give empty text.
QString textOf(const QVariant& value) {
    if (isXlsxNumber(value))
        return value.value<XlsxNumber>().text;
    return value.toString();
}

// Counts from 1 in a base 26 without a zero, hence the n - 1 in both steps: 26 gives Z, and 28
// gives B from 27 % 26 = 1, then A from 27 / 26 = 1, so AB. Zero gives empty text.
QString columnLetters(qsizetype n) {
    QString out;
    while (n >= 1) {
        out.prepend(QChar(u'A' + static_cast<char16_t>((n - 1) % 26)));
        n = (n - 1) / 26;
    }
    return out;
}

// Appends one row to xml. rowNumber counts from 1, and each cell carries its own reference, so a
// skipped cell leaves a gap and does not shift its neighbours.
void writeRow(QString& xml, qsizetype rowNumber, const QVariantList& cells, bool bold = false) {
    static const QRegularExpression wholeNumber(u"\\.0*$"_s);
    const QString r = QString::number(rowNumber);
    xml += u"<row r=\""_s + r + u"\">"_s;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QVariant& value = cells.at(i);
        if (isNone(value) ||
            (value.metaType() == QMetaType::fromType<QString>() && value.toString().isEmpty()))
            continue;
        const QString ref = columnLetters(i + 1) + r;
        if (isXlsxNumber(value) && isNumber(value.value<XlsxNumber>())) {
            const QString text = value.value<XlsxNumber>().text;
            // Picks the number style by the text: "1200" and "1200.00" count as whole and take
            // style 3, "1200.50" takes style 2. These are positions in the cellXfs list of
            // styles().
            const bool whole = !text.contains(u'.') || text.contains(wholeNumber);
            xml += u"<c r=\""_s + ref + u"\" s=\""_s + (whole ? u"3"_s : u"2"_s) + u"\"><v>"_s + text +
                   u"</v></c>"_s;
            continue;
        }
        // Inline strings keep the text in the sheet, so the package needs no shared string part.
        // xml:space keeps leading and trailing blanks. An XlsxNumber whose text is no plain
        // decimal also ends here.
        xml += u"<c r=\""_s + ref + u"\" t=\"inlineStr\""_s + (bold ? u" s=\"1\""_s : QString()) +
               u"><is><t xml:space=\"preserve\">"_s + escape(xmlSafe(textOf(value))) + u"</t></is></c>"_s;
    }
    xml += u"</row>"_s;
}

// Gives the longest text length per column, in characters. The list grows when a row is longer
// than the header, so columns without a heading get a width too.
QList<qsizetype> columnWidths(const QStringList& header, const QList<QVariantList>& rows) {
    QList<qsizetype> widths;
    for (const QString& text : header)
        widths.append(text.size());
    for (const QVariantList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i >= widths.size())
                widths.append(0);
            const QVariant& value = row.at(i);
            qsizetype length = 0;
            // The 3 extra characters leave room for the separators the number format adds:
            // "1234567" counts as 10 and shows as nine characters.
            if (isXlsxNumber(value))
                length = value.value<XlsxNumber>().text.size() + 3;
            else if (!isNone(value))
                length = textOf(value).size();
            widths[i] = std::max(widths[i], length);
        }
    }
    return widths;
}

// The schema fixes the order of the elements: sheetViews, then cols, then sheetData.
QString worksheet(const QStringList& header, const QList<QVariantList>& rows) {
    QString xml = declaration + u"<worksheet xmlns=\""_s + mainNs + u"\">"_s +
                  u"<sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"1\" topLeftCell=\"A2\" "
                  u"activePane=\"bottomLeft\" state=\"frozen\"/></sheetView></sheetViews>"_s;
    const QList<qsizetype> widths = columnWidths(header, rows);
    // An empty cols element breaks the schema; a sheet without any column simply has none.
    if (!widths.isEmpty()) {
        xml += u"<cols>"_s;
        for (qsizetype i = 0; i < widths.size(); ++i) {
            const QString n = QString::number(i + 1);
            // Two characters of air, then held between 6 and 60: a longest text of 2 gives 6, one
            // of 20 gives 22, one of 90 gives 60.
            const qsizetype width = std::clamp<qsizetype>(widths.at(i) + 2, 6, 60);
            xml += u"<col min=\""_s + n + u"\" max=\""_s + n + u"\" width=\""_s + QString::number(width) +
                   u"\" customWidth=\"1\"/>"_s;
        }
        xml += u"</cols>"_s;
    }
    xml += u"<sheetData>"_s;
    QVariantList headerCells;
    for (const QString& text : header)
        headerCells.append(text);
    writeRow(xml, 1, headerCells, true);
    // Row 1 is the header, so the first data row, index 0, becomes sheet row 2, right below the
    // frozen pane.
    for (qsizetype i = 0; i < rows.size(); ++i)
        writeRow(xml, i + 2, rows.at(i));
    xml += u"</sheetData></worksheet>"_s;
    return xml;
}

// The part names here are the entry names of xlsxBytes() with a leading slash; a part renamed or
// added there needs its line here.
QString contentTypes() {
    return declaration +
           u"<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           u"<Default Extension=\"rels\" "
           u"ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           u"<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           u"<Override PartName=\"/xl/workbook.xml\" "
           u"ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
           u"<Override PartName=\"/xl/worksheets/sheet1.xml\" "
           u"ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
           u"<Override PartName=\"/xl/styles.xml\" "
           u"ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
           u"</Types>"_s;
}

// The package's entry point: a reader finds the workbook through this relation, with a target
// relative to the package root.
QString packageRels() {
    return declaration + u"<Relationships xmlns=\""_s + packageRelsNs +
           u"\"><Relationship Id=\"rId1\" Type=\""_s + officeRelsNs +
           u"/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"_s;
}

// rId1 is looked up in workbookRels(). The name is escaped after validSheetName(), so entities do
// not count towards its 31 characters.
QString workbook(const QString& sheetName) {
    return declaration + u"<workbook xmlns=\""_s + mainNs + u"\" xmlns:r=\""_s + officeRelsNs +
           u"\"><sheets><sheet name=\""_s + escape(validSheetName(sheetName)) +
           u"\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"_s;
}

// Targets are relative to the xl folder, where the workbook lies.
QString workbookRels() {
    return declaration + u"<Relationships xmlns=\""_s + packageRelsNs +
           u"\"><Relationship Id=\"rId1\" Type=\""_s + officeRelsNs +
           u"/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\""_s +
           officeRelsNs + u"/styles\" Target=\"styles.xml\"/></Relationships>"_s;
}

// Cells name a style by its position in cellXfs: 0 plain, 1 the bold header, 2 numbers with two
// decimals, 3 whole numbers. Reordering the list changes what writeRow() gets. Spreadsheet
// programs expect the none and gray125 fills in the first two places.
QString styles() {
    return declaration + u"<styleSheet xmlns=\""_s + mainNs + u"\">"_s +
           u"<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
           u"<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
           u"<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
           u"<fill><patternFill patternType=\"gray125\"/></fill></fills>"
           u"<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
           u"<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
           u"borderId=\"0\"/></cellStyleXfs>"
           u"<cellXfs count=\"4\">"
           u"<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
           u"<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
           u"<xf numFmtId=\"4\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
           u"<xf numFmtId=\"3\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
           u"</cellXfs></styleSheet>"_s;
}

// Copies both texts into the exception's message. It frees nothing, so a caller that holds an open
// archive discards it first.
[[noreturn]] void zipFailed(const char* what, const char* detail) {
    throw std::runtime_error(std::string("The spreadsheet could not be built: ") + what + ": " + detail);
}

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

QByteArray zipped(const std::vector<std::pair<const char*, QByteArray>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceFree> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer)
        zipFailed("memory buffer", zip_error_strerror(&error));
    // The archive frees the source when it is closed; keep it so the bytes can be read back.
    zip_source_keep(buffer.get());
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer.get());
        zipFailed("archive", zip_error_strerror(&error));
    }
    const time_t now = std::time(nullptr);
    for (const auto& [name, bytes] : entries) {
        // The 0 tells libzip that the bytes are not its to free. It reads them in zip_close(), so
        // entries must outlive that call.
        zip_source_t* content = zip_source_buffer(archive, bytes.constData(), bytes.size(), 0);
        const zip_int64_t index = content ? zip_file_add(archive, name, content, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive owns content only once zip_file_add() has succeeded; until then it is
            // freed here.
            if (content)
                zip_source_free(content);
            // The error text belongs to the archive, so it is copied before zip_discard() destroys
            // it.
            const std::string detail = zip_strerror(archive);
            zip_discard(archive);
            zipFailed(name, detail.c_str());
        }
        const auto i = static_cast<zip_uint64_t>(index);
        // Each entry is deflated and marked as a regular Unix file with mode 0644, which sits in
        // the upper 16 bits of the attributes.
        if (zip_set_file_compression(archive, i, ZIP_CM_DEFLATE, 0) != 0 ||
            zip_file_set_external_attributes(archive, i, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0 ||
            zip_file_set_mtime(archive, i, now, 0) != 0) {
            const std::string detail = zip_strerror(archive);
            zip_discard(archive);
            zipFailed(name, detail.c_str());
        }
    }
    // Compression and writing happen here. A failed close leaves the archive open, so it still has
    // to be discarded.
    if (zip_close(archive) != 0) {
        const std::string detail = zip_strerror(archive);
        zip_discard(archive);
        zipFailed("archive", detail.c_str());
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer.get(), &stat) != 0 || zip_source_open(buffer.get()) != 0)
        zipFailed("archive", zip_error_strerror(zip_source_error(buffer.get())));
    // Left uninitialised because the read fills it; a read of fewer bytes than stat.size throws
    // before out is returned.
    QByteArray out(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(buffer.get(), out.data(), stat.size);
    zip_source_close(buffer.get());
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        zipFailed("archive", "short read");
    return out;
}

} // namespace

QString escape(const QString& text) {
    QString out = text;
    // The ampersand goes first: replaced later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    out.replace(u'&', u"&amp;"_s);
    out.replace(u'<', u"&lt;"_s);
    out.replace(u'>', u"&gt;"_s);
    out.replace(u'"', u"&quot;"_s);
    out.replace(u'\'', u"&apos;"_s);
    return out;
}

QByteArray xlsxBytes(const QString& sheetName, const QStringList& header, const QList<QVariantList>& rows) {
    // Order matters to some readers: content types first, the sheet last.
    const std::vector<std::pair<const char*, QByteArray>> entries = {
        {"[Content_Types].xml", contentTypes().toUtf8()},
        {"_rels/.rels", packageRels().toUtf8()},
        {"xl/workbook.xml", workbook(sheetName).toUtf8()},
        {"xl/_rels/workbook.xml.rels", workbookRels().toUtf8()},
        {"xl/styles.xml", styles().toUtf8()},
        {"xl/worksheets/sheet1.xml", worksheet(header, rows).toUtf8()},
    };
    // entries holds the byte arrays until zipped() returns, as the archive reads straight from
    // them.
    return zipped(entries);
}
