/*
 * Writes a table as a one-sheet .xlsx file: a zip archive of a few small XML parts and one
 * worksheet part that can be large. writeXlsx gives libzip two callbacks, sheetCommand, from which
 * it reads the worksheet, and targetCommand, through which it writes the archive into the device.
 * The rows are turned into XML while zip.close runs, a piece at a time, so the sheet is not held
 * whole in memory. An error inside a callback is stored in its state object, and writeXlsx throws
 * it once libzip has returned. zipLib loads libzip at run time and has to succeed before the other
 * steps.
 */
#include "state/common/xlsx.h"

#include <QBuffer>
#include <QFileDevice>
#include <QLibrary>
#include <QRegularExpression>

#include <zip.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <ctime>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString declaration = u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"_s;
const QString mainNs = u"http://schemas.openxmlformats.org/spreadsheetml/2006/main"_s;
const QString packageRelsNs = u"http://schemas.openxmlformats.org/package/2006/relationships"_s;
const QString officeRelsNs = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships"_s;

// Characters XML 1.0 cannot hold (most control characters, lone surrogates, U+FFFE and U+FFFF)
// would make the whole file unreadable, so they are dropped. This tells the ones outside the
// surrogates.
bool outsideXml(char16_t c) {
    return (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE || c == 0xFFFF;
}

// Copies what XML can hold. A surrogate pair is taken as one step, and a high half without its low
// half is dropped alone, so the character after it is still looked at in the next round.
QString xmlSafe(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
                out.append(text.at(i));
                out.append(text.at(++i));
            }
            continue;
        }
        if (QChar::isLowSurrogate(c) || outsideXml(c))
            continue;
        out.append(text.at(i));
    }
    return out;
}

// Spreadsheet programs refuse a sheet whose name is longer than 31 characters, holds one of
// []:*?/\ or begins or ends with an apostrophe, and then refuse to open the file at all.
QString validSheetName(const QString& name) {
    // Characters are dropped first, so that the length and the apostrophes are judged on the text
    // that remains.
    QString out = xmlSafe(name);
    for (QChar& c : out) {
        if (QStringView(u"[]:*?/\\").contains(c))
            c = u'_';
    }
    while (out.startsWith(u'\''))
        out.remove(0, 1);
    // Cuts to 31 UTF-16 units. When the 31st is the first half of a surrogate pair, the cut comes
    // one earlier, since half a pair is not valid text.
    if (out.size() > 31)
        out.truncate(QChar::isHighSurrogate(out.at(30).unicode()) ? 30 : 31);
    // Comes after the cut, which can leave an apostrophe at the end that stood in the middle
    // before.
    while (out.endsWith(u'\''))
        out.chop(1);
    // Reached by an empty name, one of spaces only, or one made of apostrophes such as "'''".
    if (out.trimmed().isEmpty())
        out = u"Лист1"_s;
    return out;
}

// A whole-text match: "$" alone would also pass "12\n".
bool isNumber(const QString& text) {
    // Takes "12", "-0.5" and "007"; refuses "+5", ".5", "1e3", "1,5" and the empty text. The
    // pattern is static, so it is built once and not per cell.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"-?[0-9]+(\\.[0-9]+)?"_s));
    return pattern.match(text).hasMatch();
}

// For a checked number: true when it has no "." or only zeros after it.
bool isWholeNumber(QStringView number) {
    // "12" and "12.00" are whole, "12.50" is not. The answer only picks the cell's style; the
    // digits are written as they came.
    const qsizetype point = number.indexOf(u'.');
    return point < 0 ||
           std::all_of(number.begin() + point + 1, number.end(), [](QChar c) { return c == u'0'; });
}

const QString* textIn(const QVariant& value) {
    // The pointer looks into the variant itself, which saves a copy per cell, so it may be used
    // only as long as the variant lives unchanged.
    return value.metaType() == QMetaType::fromType<QString>() ? static_cast<const QString*>(value.constData())
                                                              : nullptr;
}

const XlsxNumber* numberIn(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<XlsxNumber>()
               ? static_cast<const XlsxNumber*>(value.constData())
               : nullptr;
}

bool isNone(const QVariant& value) {
    // Both an unset variant and one holding nullptr mean a cell without a value, which row()
    // leaves out.
    return !value.isValid() || value.metaType() == QMetaType::fromType<std::nullptr_t>();
}

QString columnLetters(qsizetype n) {
    QString out;
    while (n >= 1) {
        // Letters count from 1 and have no zero digit, hence the n - 1 in both steps. For 28: 27 %
        // 26 = 1 gives B, 27 / 26 = 1 gives A, so "AB". For 26: 25 gives Z and 25 / 26 = 0 ends
        // the loop.
        out.prepend(QChar(u'A' + static_cast<char16_t>((n - 1) % 26)));
        n = (n - 1) / 26;
    }
    return out;
}

qsizetype cellLength(const QVariant& value) {
    // The three extra characters leave room for the separators that the number styles show:
    // "1234567.50" has 10 characters, counts as 13, and is shown with 12.
    if (const XlsxNumber* number = numberIn(value))
        return number->text.size() + 3;
    if (isNone(value))
        return 0;
    if (const QString* text = textIn(value))
        return text->size();
    return value.toString().size();
}

// The widths as written: one per column of the header or of any row.
std::vector<qsizetype> columnWidths(const QStringList& header, const QList<QVariantList>& rows) {
    std::vector<qsizetype> widths;
    for (const QString& text : header)
        widths.push_back(text.size());
    for (const QVariantList& row : rows) {
        // Rows may be longer than the header or than each other. Growing here gives the extra
        // columns a width too, and SheetPart makes its column letters from the number of widths.
        if (widths.size() < size_t(row.size()))
            widths.resize(size_t(row.size()), 0);
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[size_t(i)] = std::max(widths[size_t(i)], cellLength(row.at(i)));
    }
    // Two characters of margin, then limits: a longest text of 10 gives 12, an empty column 6
    // instead of 2, and a text of 200 gives 60.
    for (qsizetype& width : widths)
        width = std::clamp<qsizetype>(width + 2, 6, 60);
    return widths;
}

// What an ASCII character becomes in text content: the five special characters escaped, and a
// carriage return as a reference, since a reader turns a raw one into a line feed. Empty for
// the others, which stand for themselves.
constexpr std::array<std::string_view, 0x80> references = [] {
    std::array<std::string_view, 0x80> table{};
    table[u'&'] = "&amp;";
    table[u'<'] = "&lt;";
    table[u'>'] = "&gt;";
    table[u'"'] = "&quot;";
    table[u'\''] = "&apos;";
    table[u'\r'] = "&#13;";
    return table;
}();

// UTF-8 bytes of XML, grown as needed; cells go in without a QString in between.
class XmlBytes {
public:
    const char* data() const { return _data.get(); }
    size_t size() const { return _size; }
    // Keeps the memory, so the next piece is written into the buffer the last one has already
    // grown.
    void clear() { _size = 0; }

    void add(std::string_view ascii) {
        std::memcpy(room(ascii.size()), ascii.data(), ascii.size());
        _size += ascii.size();
    }

    // A checked number: ASCII only.
    void addAscii(QStringView text) {
        char* at = room(size_t(text.size()));
        // One unit becomes one byte, which is right for ASCII alone; numberCell is reached only
        // after isNumber has accepted the text.
        for (const QChar c : text)
            *at++ = static_cast<char>(c.unicode());
        _size += size_t(text.size());
    }

    // Text content: what XML cannot hold dropped, references as above.
    void addText(QStringView text) {
        // At most six bytes for one UTF-16 unit ("&quot;"); a surrogate pair takes four.
        char* at = room(size_t(text.size()) * 6);
        const char16_t* p = text.utf16();
        const char16_t* const end = p + text.size();
        while (p < end) {
            const char16_t c = *p++;
            if (c < 0x80) {
                // The index is in range because c is below 0x80 here. Control characters have no
                // entry in the table, so they fall through to the outsideXml check.
                if (const std::string_view reference = references[c]; !reference.empty()) {
                    std::memcpy(at, reference.data(), reference.size());
                    at += reference.size();
                } else if (!outsideXml(c)) {
                    *at++ = static_cast<char>(c);
                }
            } else if (c < 0x800) {
                *at++ = static_cast<char>(0xC0 | (c >> 6));
                *at++ = static_cast<char>(0x80 | (c & 0x3F));
            } else if (QChar::isHighSurrogate(c)) {
                // The low half is consumed only when it is there. A high half at the end of the
                // text or before another character writes nothing, and that other character is
                // handled next.
                if (p < end && QChar::isLowSurrogate(*p)) {
                    const char32_t u = QChar::surrogateToUcs4(c, *p++);
                    *at++ = static_cast<char>(0xF0 | (u >> 18));
                    *at++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
                    *at++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                    *at++ = static_cast<char>(0x80 | (u & 0x3F));
                }
            } else if (!QChar::isLowSurrogate(c) && !outsideXml(c)) {
                *at++ = static_cast<char>(0xE0 | (c >> 12));
                *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                *at++ = static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        // The room asked for was the worst case; the size counts only the bytes written.
        _size = size_t(at - _data.get());
    }

private:
    // Makes room for n more bytes and returns where they go, without counting them: the caller
    // raises _size itself. Growing moves the bytes, so a pointer from an earlier call is no longer
    // valid. Capacity at least doubles, which keeps copying rare over many small additions.
    char* room(size_t n) {
        if (_capacity - _size < n) {
            const size_t capacity = std::max(_capacity * 2, _size + n);
            auto data = std::make_unique_for_overwrite<char[]>(capacity);
            if (_size)
                std::memcpy(data.get(), _data.get(), _size);
            _data = std::move(data);
            _capacity = capacity;
        }
        return _data.get() + _size;
    }

    std::unique_ptr<char[]> _data;
    size_t _size = 0;
    size_t _capacity = 0;
};

// The worksheet part, made a piece at a time as the archive reads it: its opening with the
// column widths and the header row, then the rows in batches, then its closing tags.
class SheetPart {
public:
    // The header is copied but the rows are only referred to, so they have to outlive this object
    // and stay unchanged, as the widths are measured here, before any row is written.
    SheetPart(const QStringList& header, const QList<QVariantList>& rows)
        : _rows(rows), _widths(columnWidths(header, rows)) {
        for (const QString& text : header)
            _header.append(text);
        // Made once per column, because the letters are needed again in each row.
        for (size_t n = 1; n <= _widths.size(); ++n)
            _letters.push_back(columnLetters(qsizetype(n)).toStdString());
    }

    // Back to the opening, so that a source opened a second time gives the same bytes from the
    // start.
    void restart() {
        _out.clear();
        _offset = 0;
        _next = -1;
        _done = false;
    }

    // Copies the next bytes of the part into `into`, as many as fit; 0 at its end.
    size_t read(char* into, size_t length) {
        size_t copied = 0;
        while (copied < length) {
            // The buffer is used up. _done is looked at only here, so the closing tags, which are
            // added in the same call that sets it, are still copied out before the end is
            // reported.
            if (_offset == _out.size()) {
                if (_done)
                    break;
                _out.clear();
                _offset = 0;
                produce();
                continue;
            }
            // A piece may be larger than what the reader asks for; _offset remembers where the
            // next read goes on.
            const size_t n = std::min(length - copied, _out.size() - _offset);
            std::memcpy(into + copied, _out.data() + _offset, n);
            _offset += n;
            copied += n;
        }
        return copied;
    }

private:
    void produce() {
        if (_next < 0) {
            QString opening =
                declaration + u"<worksheet xmlns=\""_s + mainNs + u"\">"_s +
                u"<sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"1\" topLeftCell=\"A2\" "
                u"activePane=\"bottomLeft\" state=\"frozen\"/></sheetView></sheetViews>"_s;
            // An empty cols element breaks the schema; a sheet without any column simply has none.
            if (!_widths.empty()) {
                opening += u"<cols>"_s;
                // Columns are numbered from 1 in the file, so widths[0] is written as min="1"
                // max="1".
                for (size_t i = 0; i < _widths.size(); ++i) {
                    const QString n = QString::number(i + 1);
                    opening += u"<col min=\""_s + n + u"\" max=\""_s + n + u"\" width=\""_s +
                               QString::number(_widths[i]) + u"\" customWidth=\"1\"/>"_s;
                }
                opening += u"</cols>"_s;
            }
            opening += u"<sheetData>"_s;
            _out.add(opening.toUtf8().toStdString());
            // The header always takes row 1, even when it is empty; the frozen pane above counts
            // on that.
            row(1, _header, true);
            _next = 0;
        } else if (_next < _rows.size()) {
            // Pieces of about this size keep the buffer small and the calls few.
            constexpr size_t piece = 64 * 1024;
            // The size is checked between rows, so a piece can pass the limit by one row but a row
            // is not split between pieces.
            while (_next < _rows.size() && _out.size() < piece) {
                // Row 1 is the header, so rows[0] is written as row 2.
                row(_next + 2, _rows.at(_next), false);
                ++_next;
            }
        } else {
            _out.add("</sheetData></worksheet>");
            _done = true;
        }
    }

    void row(qsizetype rowNumber, const QVariantList& cells, bool bold) {
        // Enough for any 64-bit number, which takes at most 20 characters with its sign. r points
        // into this array and is valid only within this call.
        char digits[24];
        const std::string_view r(
            digits, size_t(std::to_chars(digits, digits + sizeof digits, rowNumber).ptr - digits));
        _out.add("<row r=\"");
        _out.add(r);
        _out.add("\">");
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const QVariant& value = cells.at(i);
            // Leaving a cell out does not shift the ones after it, since each carries its own
            // address: with a value missing in B, the next is still written as C5.
            if (isNone(value))
                continue;
            // In range because columnWidths covers the header and the longest row, and there is
            // one entry of letters per width.
            const std::string_view column = _letters[size_t(i)];
            if (const QString* text = textIn(value)) {
                if (!text->isEmpty())
                    textCell(column, r, *text, bold);
            } else if (const XlsxNumber* number = numberIn(value)) {
                // A number cell gets no bold style, even in the header row.
                if (isNumber(number->text))
                    numberCell(column, r, number->text);
                else
                    textCell(column, r, number->text, bold);
            } else {
                textCell(column, r, value.toString(), bold);
            }
        }
        _out.add("</row>");
    }

    void numberCell(std::string_view column, std::string_view r, const QString& number) {
        _out.add("<c r=\"");
        _out.add(column);
        _out.add(r);
        // The style numbers are positions in the cellXfs list of styles(): 3 for whole numbers, 2
        // for the others. "12.00" gets 3 and "12.50" gets 2.
        _out.add(isWholeNumber(number) ? "\" s=\"3\"><v>" : "\" s=\"2\"><v>");
        _out.addAscii(number);
        _out.add("</v></c>");
    }

    // The text is kept in the cell itself, so no shared string table is needed. xml:space keeps
    // spaces at the beginning and end, which a reader could otherwise drop.
    void textCell(std::string_view column, std::string_view r, QStringView text, bool bold) {
        _out.add("<c r=\"");
        _out.add(column);
        _out.add(r);
        _out.add(bold ? "\" t=\"inlineStr\" s=\"1\"><is><t xml:space=\"preserve\">"
                      : "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">");
        _out.addText(text);
        _out.add("</t></is></c>");
    }

    QVariantList _header;
    const QList<QVariantList>& _rows;
    std::vector<qsizetype> _widths;
    std::vector<std::string> _letters;
    XmlBytes _out;
    size_t _offset = 0;
    qsizetype _next = -1; // -1: the opening comes next
    bool _done = false;
};

QString contentTypes() {
    // The part names here have to match the entry names that writeXlsx gives to the archive; a
    // part renamed in one place only would not be found by a reader.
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

QString packageRels() {
    // The entry point of the package: a reader starts here and finds the workbook through it.
    return declaration + u"<Relationships xmlns=\""_s + packageRelsNs +
           u"\"><Relationship Id=\"rId1\" Type=\""_s + officeRelsNs +
           u"/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"_s;
}

QString workbook(const QString& sheetName) {
    // The name goes through validSheetName before escape, so the 31 characters are counted on the
    // name itself and not on references such as "&amp;". The id rId1 has to be the one
    // workbookRels() gives to the worksheet.
    return declaration + u"<workbook xmlns=\""_s + mainNs + u"\" xmlns:r=\""_s + officeRelsNs +
           u"\"><sheets><sheet name=\""_s + escape(validSheetName(sheetName)) +
           u"\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"_s;
}

QString workbookRels() {
    return declaration + u"<Relationships xmlns=\""_s + packageRelsNs +
           u"\"><Relationship Id=\"rId1\" Type=\""_s + officeRelsNs +
           u"/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\""_s +
           officeRelsNs + u"/styles\" Target=\"styles.xml\"/></Relationships>"_s;
}

QString styles() {
    // Cells name a style by its position in cellXfs: 0 plain, 1 bold, 2 and 3 for numbers.
    // Inserting or moving an entry there changes the look of cells unless row()'s helpers change
    // too, and the count attributes have to follow the entries.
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

[[noreturn]] void zipFailed(const char* what, const std::string& detail) {
    throw std::runtime_error(std::string("The spreadsheet could not be built: ") + what + ": " + detail);
}

// libzip, opened the first time a spreadsheet is written rather than linked: it brings OpenSSL's
// libcrypto with it, whose loading cost every start of the program about 16 M instructions and
// 1.9 MB before the first frame.
struct ZipCalls {
    decltype(&::zip_stat_init) stat_init;
    decltype(&::zip_error_init) error_init;
    decltype(&::zip_error_fini) error_fini;
    decltype(&::zip_error_set) error_set;
    decltype(&::zip_error_to_data) error_to_data;
    decltype(&::zip_source_seek_compute_offset) source_seek_compute_offset;
    decltype(&::zip_source_function_create) source_function_create;
    decltype(&::zip_open_from_source) open_from_source;
    decltype(&::zip_source_free) source_free;
    decltype(&::zip_error_strerror) error_strerror;
    decltype(&::zip_file_add) file_add;
    decltype(&::zip_strerror) strerror;
    decltype(&::zip_discard) discard;
    decltype(&::zip_set_file_compression) set_file_compression;
    decltype(&::zip_file_set_external_attributes) file_set_external_attributes;
    decltype(&::zip_file_set_mtime) file_set_mtime;
    decltype(&::zip_source_buffer) source_buffer;
    decltype(&::zip_source_function) source_function;
    decltype(&::zip_close) close;
    // Empty when the library and all the functions were found; otherwise the first thing that went
    // wrong.
    QString failure;
};

ZipCalls openZip() {
    ZipCalls calls{};
    QLibrary library(QStringLiteral(TABRO_ZIP_LIBRARY));
    // The library stays loaded for the rest of the run.
    if (!library.load()) {
        // Returns with the function pointers null; zipLib throws on the failure text before anyone
        // can call them.
        calls.failure = library.errorString();
        return calls;
    }
    const auto resolve = [&](auto& call, const char* name) {
        // The target type comes from the member, which takes it from zip.h, so name and member
        // have to agree: the compiler cannot check the string against the pointer.
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(library.resolve(name));
        if (!call && calls.failure.isEmpty())
            calls.failure =
                QStringLiteral("%1 is missing in %2").arg(QLatin1String(name), library.fileName());
    };
    resolve(calls.stat_init, "zip_stat_init");
    resolve(calls.error_init, "zip_error_init");
    resolve(calls.error_fini, "zip_error_fini");
    resolve(calls.error_set, "zip_error_set");
    resolve(calls.error_to_data, "zip_error_to_data");
    resolve(calls.source_seek_compute_offset, "zip_source_seek_compute_offset");
    resolve(calls.source_function_create, "zip_source_function_create");
    resolve(calls.open_from_source, "zip_open_from_source");
    resolve(calls.source_free, "zip_source_free");
    resolve(calls.error_strerror, "zip_error_strerror");
    resolve(calls.file_add, "zip_file_add");
    resolve(calls.strerror, "zip_strerror");
    resolve(calls.discard, "zip_discard");
    resolve(calls.set_file_compression, "zip_set_file_compression");
    resolve(calls.file_set_external_attributes, "zip_file_set_external_attributes");
    resolve(calls.file_set_mtime, "zip_file_set_mtime");
    resolve(calls.source_buffer, "zip_source_buffer");
    resolve(calls.source_function, "zip_source_function");
    resolve(calls.close, "zip_close");
    return calls;
}

const ZipCalls& zipLib() {
    // Loaded once, on the first call. A failure is kept as well, so later calls throw the same
    // message without trying again.
    static const ZipCalls calls = openZip();
    if (!calls.failure.isEmpty())
        zipFailed("libzip", calls.failure.toStdString());
    return calls;
}

// zlib's default level. libzip's own default, 9, takes three times as long for a large sheet
// and makes it only about 7 per cent smaller.
constexpr zip_uint32_t compressionLevel = 6;

// A source's answer to ZIP_SOURCE_STAT: only its size.
zip_int64_t answerStat(void* data, zip_uint64_t length, zip_error_t* error, zip_uint64_t size) {
    // The caller's buffer has to hold the whole structure; the number of bytes filled in is the
    // answer on success.
    if (length < sizeof(zip_stat_t)) {
        zipLib().error_set(error, ZIP_ER_INVAL, 0);
        return -1;
    }
    auto* stat = static_cast<zip_stat_t*>(data);
    zipLib().stat_init(stat);
    stat->size = size;
    // Only fields marked in valid are read by libzip, so a size without this flag would count as
    // unknown.
    stat->valid |= ZIP_STAT_SIZE;
    return sizeof(zip_stat_t);
}

// The sheet as a libzip source that makes its bytes as they are read.
struct SheetSource {
    SheetSource(const QStringList& header, const QList<QVariantList>& rows) : part(header, rows) {
        zipLib().error_init(&error);
    }
    ~SheetSource() { zipLib().error_fini(&error); }

    SheetPart part;
    zip_error_t error;
    // What was thrown while the rows were being made, kept so that writeXlsx can throw the same
    // exception again.
    std::exception_ptr failure;
};

zip_int64_t sheetCommand(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    SheetSource& source = *static_cast<SheetSource*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        source.part.restart();
        return 0;
    case ZIP_SOURCE_READ:
        // Nothing may be thrown through libzip.
        try {
            // A result of 0 tells libzip that the sheet has ended.
            return zip_int64_t(source.part.read(static_cast<char*>(data), size_t(length)));
        } catch (...) {
            // The exception itself is kept, while libzip is given a plain error code that makes
            // zip.close fail.
            source.failure = std::current_exception();
            zipLib().error_set(&source.error, ZIP_ER_INTERNAL, 0);
            return -1;
        }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        // There is nothing to free: the state is a local of writeXlsx and not owned by libzip.
        return 0;
    case ZIP_SOURCE_STAT:
        // The real size is known only once the part is written, and libzip writes it (and the
        // checksum) into the entry's header then. Without a size here libzip would mark the
        // entry Zip64, which some spreadsheet programs refuse; any size below 4 GiB keeps the
        // plain form, and a larger sheet fails rather than being written wrongly.
        return answerStat(data, length, &source.error, 1);
    case ZIP_SOURCE_ERROR:
        return zipLib().error_to_data(&source.error, data, length);
    case ZIP_SOURCE_SUPPORTS:
        // Reading from start to end only. Seeking is not offered, as bytes already handed out are
        // no longer in the buffer.
        return ZIP_SOURCE_SUPPORTS_READABLE;
    default:
        zipLib().error_set(&source.error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// The archive's bytes written straight into the device, seeking back as libzip completes each
// entry's header.
struct DeviceTarget {
    explicit DeviceTarget(QIODevice& device) : device(device) { zipLib().error_init(&error); }
    ~DeviceTarget() { zipLib().error_fini(&error); }

    // Keeps the device's own words beside the libzip code, since they say more than the code does.
    // Returns -1 so that a command can end with this call.
    zip_int64_t fail(int code) {
        zipLib().error_set(&error, code, 0);
        failure = device.errorString().toStdString();
        return -1;
    }

    QIODevice& device;
    // Where in the device the archive begins; at and end are counted from here, not from the
    // device's beginning.
    qint64 start = 0;
    zip_int64_t at = 0;
    zip_int64_t end = 0;
    zip_error_t error;
    std::string failure;
};

zip_int64_t targetCommand(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    DeviceTarget& target = *static_cast<DeviceTarget*>(state);
    switch (command) {
    case ZIP_SOURCE_STAT:
        // An empty file: the archive is made new.
        return answerStat(data, length, &target.error, 0);
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_READ:
    case ZIP_SOURCE_SEEK:
    case ZIP_SOURCE_TELL:
    case ZIP_SOURCE_ROLLBACK_WRITE:
    case ZIP_SOURCE_REMOVE:
    case ZIP_SOURCE_FREE:
        // Nothing to do for these: the archive starts empty, and the device is opened, closed and
        // owned by the caller. A rollback leaves in place the bytes already written.
        return 0;
    case ZIP_SOURCE_BEGIN_WRITE:
        // The archive may begin behind other data. With the device at 100, start is 100, and
        // offset 30 of the archive is byte 130 of the device.
        target.start = target.device.pos();
        target.at = target.end = 0;
        return 0;
    case ZIP_SOURCE_WRITE: {
        const qint64 written = target.device.write(static_cast<const char*>(data), qint64(length));
        // A short write counts as a failure too; at then stays as it was.
        if (written != qint64(length))
            return target.fail(ZIP_ER_WRITE);
        target.at += written;
        // Writing after a seek back must not shrink the end: with 500 bytes written, going back to
        // 40 and writing 10 leaves at on 50 and end on 500.
        target.end = std::max(target.end, target.at);
        return written;
    }
    case ZIP_SOURCE_SEEK_WRITE: {
        // libzip works out the new offset from the start, the present position or the end, and
        // refuses one outside the archive. It has then set the error itself, so fail() is not
        // called.
        const zip_int64_t to = zipLib().source_seek_compute_offset(
            zip_uint64_t(target.at), zip_uint64_t(target.end), data, length, &target.error);
        if (to < 0)
            return -1;
        if (!target.device.seek(target.start + to))
            return target.fail(ZIP_ER_SEEK);
        target.at = to;
        return 0;
    }
    case ZIP_SOURCE_TELL_WRITE:
        return target.at;
    case ZIP_SOURCE_COMMIT_WRITE:
        // A full disk shows when the last buffered bytes go out.
        if (auto* file = qobject_cast<QFileDevice*>(&target.device); file && !file->flush())
            return target.fail(ZIP_ER_WRITE);
        return 0;
    case ZIP_SOURCE_ERROR:
        return zipLib().error_to_data(&target.error, data, length);
    case ZIP_SOURCE_SUPPORTS:
        // This set of commands includes the seeking and telling ones for writing, which libzip
        // needs to go back to an entry's header.
        return ZIP_SOURCE_SUPPORTS_WRITABLE;
    default:
        zipLib().error_set(&target.error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace

QString escape(const QString& text) {
    QString out = text;
    // The ampersand has to be first: done later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    out.replace(u'&', u"&amp;"_s);
    out.replace(u'<', u"&lt;"_s);
    out.replace(u'>', u"&gt;"_s);
    out.replace(u'"', u"&quot;"_s);
    out.replace(u'\'', u"&apos;"_s);
    return out;
}

// Writes from the device's present position and leaves the device open. Failures are thrown, and
// part of an archive may then already be in the device.
void writeXlsx(QIODevice& device, const QString& sheetName, const QStringList& header,
               const QList<QVariantList>& rows) {
    // A sequential device such as a socket cannot go back to complete an entry's header.
    if (!device.isWritable() || device.isSequential())
        zipFailed("archive", "the device is not open for writing or cannot seek");
    // Called before the state objects are made, so a missing library is reported here; the zipLib
    // calls in their destructors and in the callbacks then cannot throw.
    const ZipCalls& zip = zipLib();
    // Order matters to some readers: content types first, the sheet last.
    const std::vector<std::pair<const char*, QByteArray>> parts = {
        {"[Content_Types].xml", contentTypes().toUtf8()},
        {"_rels/.rels", packageRels().toUtf8()},
        {"xl/workbook.xml", workbook(sheetName).toUtf8()},
        {"xl/_rels/workbook.xml.rels", workbookRels().toUtf8()},
        {"xl/styles.xml", styles().toUtf8()},
    };
    // libzip holds plain pointers to parts, sheet and target and uses them until the archive is
    // closed or discarded, so all three have to live until then.
    SheetSource sheet(header, rows);
    DeviceTarget target(device);

    zip_error_t error;
    zip.error_init(&error);
    zip_source_t* output = zip.source_function_create(targetCommand, &target, &error);
    zip_t* archive = output ? zip.open_from_source(output, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        // The archive takes over the output source only when opening succeeds; until then it has
        // to be freed here.
        if (output)
            zip.source_free(output);
        // Copied before zip_error_fini, since the text belongs to the error.
        const std::string detail = zip.error_strerror(&error);
        zip.error_fini(&error);
        zipFailed("archive", detail);
    }
    zip.error_fini(&error);

    // Taken once, so the entries of one file carry the same time.
    const time_t now = std::time(nullptr);
    auto add = [&](const char* name, zip_source_t* content) {
        const zip_int64_t index = content ? zip.file_add(archive, name, content, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // zip_file_add takes over the source only on success. A null source means that making
            // it had failed already, and the archive then holds the reason.
            if (content)
                zip.source_free(content);
            // The message belongs to the archive, so it is copied before the archive is discarded.
            const std::string detail = zip.strerror(archive);
            zip.discard(archive);
            zipFailed(name, detail);
        }
        const auto i = static_cast<zip_uint64_t>(index);
        // The attributes keep the Unix file mode in their upper 16 bits, here a regular file that
        // its owner can write and others can read.
        if (zip.set_file_compression(archive, i, ZIP_CM_DEFLATE, compressionLevel) != 0 ||
            zip.file_set_external_attributes(archive, i, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0 ||
            zip.file_set_mtime(archive, i, now, 0) != 0) {
            const std::string detail = zip.strerror(archive);
            zip.discard(archive);
            zipFailed(name, detail);
        }
    };
    for (const auto& [name, bytes] : parts)
        add(name, zip.source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0));
    // Only registered here; no row is made yet.
    add("xl/worksheets/sheet1.xml", zip.source_function(archive, sheetCommand, &sheet));

    // Here the sources are read, compressed and written. On failure the archive stays open, so it
    // still has to be discarded.
    if (zip.close(archive) != 0) {
        const std::string detail =
            !target.failure.empty() ? target.failure : std::string(zip.strerror(archive));
        zip.discard(archive);
        // The most exact cause wins: first the exception from making the sheet, then the device's
        // message, then libzip's own.
        if (sheet.failure)
            std::rethrow_exception(sheet.failure);
        zipFailed("archive", detail);
    }
}

// The same archive in memory. Exceptions from writeXlsx pass through, so a returned array is a
// complete file.
QByteArray xlsxBytes(const QString& sheetName, const QStringList& header, const QList<QVariantList>& rows) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeXlsx(buffer, sheetName, header, rows);
    buffer.close();
    return bytes;
}
