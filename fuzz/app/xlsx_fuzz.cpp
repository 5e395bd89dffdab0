// The spreadsheet writer's output read back as XML: every part is well-formed UTF-8 XML, each
// cell sits at its own reference, a text cell holds its text exactly (less the characters XML
// cannot hold), a number cell is written only for a whole-text decimal and holds it unchanged,
// and the sheet name is one that spreadsheet programs open.
#include "fuzz_checks.h"

#include "state/common/xlsx.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <zip.h>

#include <map>
#include <memory>

namespace {

// One cell as the sheet's XML states it, before any comparison with the input. The flag comes from
// the cell's type attribute and not from its content, so the digits 12 stored as text have number
// false. The value stays text, because a number must come back character for character: 1.50 read
// as 1.5 would be a failure.
struct Cell {
    bool number = false;
    QString value;
};

// What read() gathers from the archive and the checks then consult. Parts are keyed by their full
// path in the ZIP. A reference missing from cells means that the sheet has no such cell, which
// differs from a cell with an empty value.
struct Workbook {
    QHash<QString, QByteArray> parts;
    QString sheetName;
    std::map<QString, Cell> cells; // by reference, "B3"
};

// The reference letters of column i (from 0), worked out apart from the writer: A..Z, then AA..ZZ.
QString columnLetters(qsizetype i) {
    // Two letters are enough for indexes 0 to 701. The second form takes one from i / 26 because
    // the letters have no zero: 26 gives A and A, 29 gives A and D, and 701 gives ZZ. Index 702
    // would run past Z.
    const auto letter = [](qsizetype k) { return QChar(char16_t(u'A' + k)); };
    return i < 26 ? QString(letter(i)) : QString(letter(i / 26 - 1)) + letter(i % 26);
}

// The characters of a text that XML 1.0 can hold (its Char production), in order.
QString xmlHoldable(const QString& text) {
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        // A surrogate without its partner is taken as its own code unit, lands between D800 and
        // DFFF and is dropped by the ranges below. A proper pair becomes one code point above FFFF
        // and is kept with both its units.
        const char32_t c = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        const qsizetype units = pair ? 2 : 1;
        // A carriage return counts as holdable, so the cell must give it back as itself. XML
        // parsers turn a literal one into a line feed, so it survives only when written as a
        // character reference.
        const bool holdable = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                              (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
        if (holdable)
            out += text.mid(i, units);
        i += units;
    }
    return out;
}

// Decides which XlsxNumber texts must become number cells. The pattern is anchored at both ends
// and asks for digits on both sides of a point: -12.50 and 007 pass, while 1., .5, +5, 1e3 and the
// empty text do not. The expression is static so that it is compiled once and not for every cell.
bool wholeDecimal(const QString& text) {
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+(\\.[0-9]+)?")));
    return number.match(text).hasMatch();
}

// Unpacks the archive into memory, name to content, and fails on any entry that cannot be read in
// full. The names and contents are copies, so the result outlives the archive.
QHash<QString, QByteArray> unzipped(const QByteArray& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It reads from the caller's bytes without copying
    // them, so they must stay alive until the archive is discarded.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    fuzzCheck(source, "the workbook is a ZIP archive", QString::fromUtf8(zip_error_strerror(&error)));
    // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an archive whose headers
    // disagree is refused even if it could be unpacked.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    // A successful open hands the source over to the archive; after a failed one it still belongs
    // to this function and has to be freed here.
    if (!archive)
        zip_source_free(source);
    fuzzCheck(archive, "the workbook is a ZIP archive", QString::fromUtf8(zip_error_strerror(&error)));
    QHash<QString, QByteArray> parts;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        fuzzCheck(zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0, "every entry can be read");
        QByteArray content(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        fuzzCheck(file, "every entry can be opened", QString::fromUtf8(stat.name));
        const zip_int64_t read = zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        // A failed read gives -1 and a short one fewer bytes, so one comparison catches both. An
        // empty entry reads 0 of 0 and passes.
        fuzzCheck(read == zip_int64_t(stat.size), "every entry reads whole", QString::fromUtf8(stat.name));
        parts.insert(QString::fromUtf8(stat.name), content);
    }
    // Closes the archive without writing anything back and releases the source with it.
    zip_discard(archive);
    return parts;
}

void wellFormed(const QString& name, const QByteArray& bytes) {
    fuzzCheck(!bytes.startsWith("\xEF\xBB\xBF"), "no part starts with a byte-order mark", name);
    // Stateless makes a sequence cut off at the end of the part an error, where the decoder would
    // otherwise keep it for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens when the result is turned into a QString, so this variable has to exist
    // before hasError() can tell anything.
    const QString text = utf8(bytes);
    fuzzCheck(!utf8.hasError(), "every part is UTF-8", name);
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        xml.readNext();
    fuzzCheck(!xml.hasError(), "every part is well-formed XML", name + ": " + xml.errorString());
}

// The texts of a shared-strings part, should the writer ever use one.
QStringList sharedStrings(const QByteArray& bytes) {
    // Each si element opens an entry, and its t elements are joined into it, so list positions
    // match the indexes cells use. Runs of "ab" and "c" give one string "abc". An absent part
    // arrives as empty bytes and gives an empty list.
    QStringList out;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QStringLiteral("si"))
            out.append(QString());
        else if (xml.isStartElement() && xml.name() == QStringLiteral("t") && !out.isEmpty())
            out.last() += xml.readElementText();
    }
    return out;
}

Workbook read(const QByteArray& bytes) {
    Workbook book;
    book.parts = unzipped(bytes);
    for (const char* name : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml",
                             "xl/_rels/workbook.xml.rels", "xl/styles.xml", "xl/worksheets/sheet1.xml"})
        fuzzCheck(book.parts.contains(QString::fromLatin1(name)), "the workbook has every part",
                  QString::fromLatin1(name));
    // This runs before the parsing below, whose loops simply stop at an XML error and would leave
    // cells missing without saying why.
    for (auto part = book.parts.cbegin(); part != book.parts.cend(); ++part)
        wellFormed(part.key(), part.value());

    QXmlStreamReader workbook(book.parts.value(QStringLiteral("xl/workbook.xml")));
    while (!workbook.atEnd()) {
        if (workbook.readNext() == QXmlStreamReader::StartElement &&
            workbook.name() == QStringLiteral("sheet"))
            book.sheetName = workbook.attributes().value(QStringLiteral("name")).toString();
    }
    const QStringList shared = sharedStrings(book.parts.value(QStringLiteral("xl/sharedStrings.xml")));

    QXmlStreamReader sheet(book.parts.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    // The reference and type outlive one turn of the loop because v and t elements come as later
    // tokens inside their c element.
    QString ref;
    QString type;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (sheet.isStartElement() && sheet.name() == QStringLiteral("c")) {
            ref = sheet.attributes().value(QStringLiteral("r")).toString();
            type = sheet.attributes().value(QStringLiteral("t")).toString();
            fuzzCheck(!book.cells.count(ref), "every cell reference is used once", ref);
            // A cell with no type attribute is a number by the format's default, so a missing type
            // and an explicit n count alike.
            book.cells[ref] = Cell{.number = type.isEmpty() || type == QStringLiteral("n"), .value = {}};
        } else if (sheet.isStartElement() && sheet.name() == QStringLiteral("v")) {
            const QString v = sheet.readElementText();
            if (type == QStringLiteral("s")) {
                bool ok = false;
                const int index = v.toInt(&ok);
                fuzzCheck(ok && index >= 0 && index < shared.size(), "a shared string exists", ref + " " + v);
                book.cells[ref].value = shared.at(index);
            } else {
                book.cells[ref].value = v;
            }
        } else if (sheet.isStartElement() && sheet.name() == QStringLiteral("t")) {
            // Text is appended, since an inline string may be split over several t elements, while
            // a v element holds the whole value.
            book.cells[ref].value += sheet.readElementText();
        }
    }
    return book;
}

void cellHolds(const Workbook& book, const QString& ref, const QVariant& value, const QString& where) {
    const auto found = book.cells.find(ref);
    // Invalid, null and empty string values must leave no cell. An XlsxNumber with empty text is
    // not among them: it needs a text cell with an empty value.
    const bool none = !value.isValid() || value.metaType() == QMetaType::fromType<std::nullptr_t>() ||
                      (value.metaType() == QMetaType::fromType<QString>() && value.toString().isEmpty());
    if (none) {
        fuzzCheck(found == book.cells.end(), "an empty cell is not written", where + " " + ref);
        return;
    }
    fuzzCheck(found != book.cells.end(), "every value has its cell at its own reference", where + " " + ref);
    const Cell& cell = found->second;
    if (value.metaType() == QMetaType::fromType<XlsxNumber>()) {
        const QString text = value.value<XlsxNumber>().text;
        if (wholeDecimal(text)) {
            fuzzCheck(cell.number && cell.value == text,
                      "a decimal is a number cell holding its text unchanged",
                      ref + " " + fuzzShown(text) + " read " + fuzzShown(cell.value));
        } else {
            fuzzCheck(!cell.number, "only a whole-text decimal becomes a number cell",
                      ref + " " + fuzzShown(text));
            fuzzCheck(cell.value == xmlHoldable(text), "a number that is no decimal is written as its text",
                      ref + " " + fuzzShown(text) + " read " + fuzzShown(cell.value));
        }
        return;
    }
    // Whatever is not an XlsxNumber ends here, plain integers included: a qint64 of -5 must be a
    // text cell reading "-5".
    const QString text = value.toString();
    fuzzCheck(!cell.number, "a text is never a number cell", ref + " " + fuzzShown(text));
    fuzzCheck(cell.value == xmlHoldable(text), "a text cell reads back as written",
              ref + " " + fuzzShown(text) + " read " + fuzzShown(cell.value));
}

QVariant cellOf(FuzzedDataProvider& input) {
    // Of the six draws, two give an XlsxNumber and two a text, with one each for an empty value
    // and an integer. Once the input runs out the draw gives 0, an empty value.
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return {};
    case 1:
    case 2:
        return QVariant::fromValue(XlsxNumber{fuzzText(input, 24)});
    case 3:
        return QVariant(input.ConsumeIntegral<qint64>());
    default:
        return QVariant(fuzzText(input, 48));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString sheetName = fuzzText(input, 48);
    QStringList header;
    for (int i = input.ConsumeIntegralInRange(0, 4); i > 0; --i)
        header.append(fuzzText(input, 32));
    QList<QVariantList> rows;
    for (int r = input.ConsumeIntegralInRange(0, 4); r > 0; --r) {
        QVariantList row;
        // Up to 30 cells, so references pass Z.
        for (int c = input.ConsumeIntegralInRange(0, 30); c > 0 && input.remaining_bytes() > 0; --c)
            row.append(cellOf(input));
        // A row without cells is still added and keeps its row number, so the rows after it do not
        // move up.
        rows.append(row);
    }

    const Workbook book = read(xlsxBytes(sheetName, header, rows));

    fuzzCheck(!book.sheetName.trimmed().isEmpty() && book.sheetName.size() <= 31,
              "the sheet name has 1 to 31 characters", fuzzShown(book.sheetName));
    for (const QChar c : book.sheetName)
        fuzzCheck(!QStringView(u"[]:*?/\\").contains(c), "the sheet name holds none of []:*?/\\",
                  fuzzShown(book.sheetName));
    fuzzCheck(!book.sheetName.startsWith(u'\'') && !book.sheetName.endsWith(u'\''),
              "the sheet name neither starts nor ends with an apostrophe", fuzzShown(book.sheetName));

    for (qsizetype c = 0; c < header.size(); ++c)
        cellHolds(book, columnLetters(c) + u'1', header.at(c), QStringLiteral("header"));
    // Row 1 belongs to the header even when the header is empty, so data row r sits at r + 2: the
    // value at row 0, column 27 is expected in AB2.
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows.at(r).size(); ++c)
            cellHolds(book, columnLetters(c) + QString::number(r + 2), rows.at(r).at(c),
                      QStringLiteral("row"));
    return 0;
}
