// The spreadsheet writer: the parts inside the package, the cells and styles in the sheet,
// and a real spreadsheet program reading back exactly the cells that were written.
#include "state/common/money.h"
#include "state/common/xlsx.h"
#include "test_main.h"
#include "xlsx_reader.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the spreadsheet writer at two levels. The package tests build a workbook with xlsxBytes
// or writeXlsx, unzip it and compare its parts, cells, styles, widths and sheet names; xmlError
// gives them a null string for well-formed XML and the parser's message otherwise. The reader
// tests write a file, have LibreOffice turn it into CSV, split that with parseCsv and match it
// against an expected table in compareCells. Test functions share no workbook; the one shared
// value is the program's path, found again before each reader test.
QString xmlError(const QByteArray& content) {
    QXmlStreamReader xml(content);
    // The reader counts a parse error as the end too, so broken XML leaves this loop and shows up
    // in hasError below.
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? xml.errorString() : QString();
}

// Wraps the digits in XlsxNumber, because the type held by the variant decides what cell is
// expected: number("1234") should become a number cell, while a plain QVariant(42) should become
// text. Nothing is checked here, so a malformed text such as "12,5" can be handed to the writer.
QVariant number(const QString& text) {
    return QVariant::fromValue(XlsxNumber{text});
}

// A device that takes so many bytes and then fails, as a full disk does.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 room) : _room(room) {}

protected:
    // QIODevice leaves this pure virtual, so it has to exist; -1 reports that nothing can be read.
    qint64 readData(char*, qint64) override { return -1; }
    // pos() moves on after each accepted write, so pos() + length is where this one would end.
    // With room for 4096 bytes and 4000 taken, 96 more are accepted and 97 are refused. A write
    // that does not fit is refused whole, with no partial count, and deviceFailuresThrow looks for
    // the error text set here.
    qint64 writeData(const char*, qint64 length) override {
        if (pos() + length > _room) {
            setErrorString(u"No space left on device"_s);
            return -1;
        }
        return length;
    }

private:
    qint64 _room;
};

// RFC 4180 fields, quotes doubled inside quoted fields.
QList<QStringList> parseCsv(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // The doubled quote has to be tested before the single one, or the first of the pair
            // would close the field. The extra step skips its twin.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field.append(u'"');
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field.append(c);
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
        } else if (c == u'\n' || c == u'\r') {
            // CR LF counts as one break; without the skip the line feed would add a row holding
            // one empty field.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            row.append(field);
            field.clear();
            rows.append(row);
            row.clear();
        } else {
            field.append(c);
        }
    }
    // A last line without a break still counts: after "a," the row holds a, and the empty field is
    // added as the second. After a final line break both are empty and no row is added.
    if (!field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

} // namespace

// Works on the archive itself through unzip, part and readSheet, so it needs no spreadsheet
// program. A function ending in _data fills the table for the test of the same name, which then
// runs once per row.
class XlsxPackageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void packageParts() {
        const QByteArray xlsx = xlsxBytes(u"Продажи"_s, {u"Блюдо"_s}, {{u"Плов"_s}});
        const QList<ZipEntry> entries = unzip(xlsx);
        QStringList names;
        for (const ZipEntry& entry : entries)
            names.append(entry.name);
        QCOMPARE(names, (QStringList{u"[Content_Types].xml"_s, u"_rels/.rels"_s, u"xl/workbook.xml"_s,
                                     u"xl/_rels/workbook.xml.rels"_s, u"xl/styles.xml"_s,
                                     u"xl/worksheets/sheet1.xml"_s}));
        for (const ZipEntry& entry : entries) {
            QCOMPARE(entry.method, ZIP_CM_DEFLATE);
            QCOMPARE(entry.system, ZIP_OPSYS_UNIX);
            // The upper 16 bits of a zip entry's external attributes hold the Unix mode when the
            // system is Unix: octal 100644 is a regular file that its owner may write and others
            // may read.
            QCOMPARE(entry.attributes >> 16, 0100644u);
            // The pattern ends with an opening angle bracket, so the root element must follow the
            // declaration directly.
            QVERIFY(entry.content.startsWith(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><)"));
            QVERIFY(!entry.content.contains('\n'));
            QVERIFY2(xmlError(entry.content).isEmpty(),
                     qPrintable(entry.name + u": "_s + xmlError(entry.content)));
        }
        QVERIFY(part(xlsx, u"xl/workbook.xml"_s)
                    .contains(u"<sheet name=\"Продажи\" sheetId=\"1\" r:id=\"rId1\"/>"_s.toUtf8()));
        // Number formats 4 and 3 are built into spreadsheet programs as #,##0.00 and #,##0, so the
        // styles can refer to them by number.
        const QByteArray styles = part(xlsx, u"xl/styles.xml"_s);
        QVERIFY(styles.contains(
            R"(<xf numFmtId="4" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)"));
        QVERIFY(styles.contains(
            R"(<xf numFmtId="3" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)"));
        QCOMPARE(readSheet(xlsx).paneState, u"frozen"_s);
    }

    // A plain decimal in an XlsxNumber gets an empty type, and style 3 when whole or 2 when its
    // fraction is not zero: 1234.50 takes 2, 1234.000 takes 3, and both keep their digits as
    // given. The other values become inline text without a style. An empty number still makes an
    // empty text cell, whereas an empty string or a null value makes no cell.
    void cells_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("type"); // "" number, "inlineStr" text, "none" no cell
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole number") << number(u"1234"_s) << QString() << u"3"_s << u"1234"_s;
        QTest::newRow("fraction keeps its zero")
            << number(u"1234.50"_s) << QString() << u"2"_s << u"1234.50"_s;
        QTest::newRow("zero fraction is whole")
            << number(u"1234.000"_s) << QString() << u"3"_s << u"1234.000"_s;
        QTest::newRow("negative") << number(u"-5"_s) << QString() << u"3"_s << u"-5"_s;
        QTest::newRow("grouped digits are text")
            << number(u"1 234"_s) << u"inlineStr"_s << QString() << u"1 234"_s;
        QTest::newRow("comma is text") << number(u"12,5"_s) << u"inlineStr"_s << QString() << u"12,5"_s;
        QTest::newRow("trailing line feed is text")
            << number(u"12\n"_s) << u"inlineStr"_s << QString() << u"12\n"_s;
        QTest::newRow("empty number is an empty text")
            << number(QString()) << u"inlineStr"_s << QString() << QString();
        QTest::newRow("plain number is text") << QVariant(42) << u"inlineStr"_s << QString() << u"42"_s;
        QTest::newRow("other value as its text")
            << QVariant(QDate(2024, 3, 7)) << u"inlineStr"_s << QString() << u"2024-03-07"_s;
        QTest::newRow("escaped, spaces kept") << QVariant(u"  a&b <c> \"d\" 'e'  "_s) << u"inlineStr"_s
                                              << QString() << u"  a&b <c> \"d\" 'e'  "_s;
        // A raw carriage return would be read back as a line feed.
        QTest::newRow("carriage returns kept")
            << QVariant(u"a\rb\r\nc\r"_s) << u"inlineStr"_s << QString() << u"a\rb\r\nc\r"_s;
        QTest::newRow("carriage return in a number's text")
            << number(u"1\r"_s) << u"inlineStr"_s << QString() << u"1\r"_s;
        QTest::newRow("formula stays text")
            << QVariant(u"=1+2"_s) << u"inlineStr"_s << QString() << u"=1+2"_s;
        QTest::newRow("empty text") << QVariant(u""_s) << u"none"_s << QString() << QString();
        QTest::newRow("none") << QVariant() << u"none"_s << QString() << QString();
    }
    void cells() {
        QFETCH(QVariant, value);
        QFETCH(QString, type);
        QFETCH(QString, style);
        QFETCH(QString, text);
        // The header takes row 1, so the value belongs in A2, with a fixed neighbour in B2.
        const QByteArray xlsx = xlsxBytes(u"S"_s, {u"A"_s, u"B"_s}, {{value, u"after"_s}});
        const Sheet sheet = readSheet(xlsx);
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        QCOMPARE(sheet.rows.size(), 2);
        const QList<Cell>& row = sheet.rows.at(1);
        // The next cell keeps its own column whether or not this one was written.
        QCOMPARE(row.last().ref, u"B2"_s);
        // With no cell for the value, row.first() would be the neighbour, so the checks below
        // cannot be used.
        if (type == u"none") {
            QCOMPARE(row.size(), 1);
            return;
        }
        QCOMPARE(row.size(), 2);
        QCOMPARE(row.first().ref, u"A2"_s);
        QCOMPARE(row.first().type, type);
        QCOMPARE(row.first().style, style);
        QCOMPARE(row.first().text, text);
    }

    // The apostrophe inside the sheet name stays and is escaped; at the ends of a name it would be
    // removed, as the sheet name table shows. Cell texts are compared after parsing, so they must
    // come back unescaped and with their outer spaces, whereas the workbook part is searched as
    // raw bytes.
    void headerAndEscaping() {
        const QByteArray xlsx = xlsxBytes(u"A&B <\"'>"_s, {u"Сумма & итог"_s, u" Дата "_s}, {});
        const Sheet sheet = readSheet(xlsx);
        QCOMPARE(sheet.rows.size(), 1); // no rows: only the frozen header
        for (const Cell& cell : sheet.rows.at(0)) {
            QCOMPARE(cell.type, u"inlineStr"_s);
            QCOMPARE(cell.style, u"1"_s);
        }
        QCOMPARE(sheet.rows.at(0).at(0).text, u"Сумма & итог"_s);
        QCOMPARE(sheet.rows.at(0).at(1).text, u" Дата "_s);
        QVERIFY(part(xlsx, u"xl/workbook.xml"_s).contains("name=\"A&amp;B &lt;&quot;&apos;&gt;\""));
        QCOMPARE(escape(u"&<>\"'"_s), u"&amp;&lt;&gt;&quot;&apos;"_s);
    }

    void columnWidths() {
        const QByteArray xlsx = xlsxBytes(u"S"_s, {QString(70, u'x'), QString(), u"Кол-во"_s},
                                          {{u"a"_s, QVariant(), number(u"12345"_s), u"extra column text"_s}});
        // 70 is capped at 60; an empty column is 6 wide; a number counts 3 more; the extra
        // column beyond the header is sized from its data.
        QCOMPARE(readSheet(xlsx).widths, (QList<int>{60, 6, 10, 19}));
    }

    void sheetWithoutColumns() {
        // An empty cols element is against the schema, and strict readers refuse the file.
        const QByteArray xlsx = xlsxBytes(u"S"_s, {}, {});
        QVERIFY(!part(xlsx, u"xl/worksheets/sheet1.xml"_s).contains("<cols"));
        const Sheet sheet = readSheet(xlsx);
        QVERIFY(sheet.error.isEmpty());
        // The header row is there even when it has no cells to hold.
        QCOMPARE(sheet.rows.size(), 1);
    }

    // Column letters have no zero digit: 26 is Z, 27 is AA, 702 is ZZ (26 * 26 + 26) and 703 is
    // the first with three letters. The header is empty, so the column count has to come from the
    // data row.
    void columnLetters() {
        QVariantList wide;
        for (int i = 0; i < 703; ++i)
            wide.append(u"x"_s);
        const Sheet sheet = readSheet(xlsxBytes(u"S"_s, {}, {wide}));
        const QList<Cell>& row = sheet.rows.at(1);
        QCOMPARE(row.size(), 703);
        const QList<std::pair<int, QString>> expected{{1, u"A2"_s},    {26, u"Z2"_s},  {27, u"AA2"_s},
                                                      {52, u"AZ2"_s},  {53, u"BA2"_s}, {702, u"ZZ2"_s},
                                                      {703, u"AAA2"_s}};
        for (const auto& [column, ref] : expected)
            QCOMPARE(row.at(column - 1).ref, ref);
    }

    // Names spreadsheet programs refuse would make the file fail to open.
    void sheetNamesAreMadeValid_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("written");
        QTest::newRow("short stays") << u"Выручка"_s << u"Выручка"_s;
        // Each forbidden character becomes one underscore, so the length does not change and the
        // four at the end give four underscores.
        QTest::newRow("forbidden characters") << u"Отчёт [01/03:31/03]*?\\"_s << u"Отчёт _01_03_31_03____"_s;
        QTest::newRow("cut to 31") << u"Продажи по филиалам за первый квартал 2024 года"_s
                                   << u"Продажи по филиалам за первый к"_s;
        // The limit of 31 counts UTF-16 units. Thirty letters and one emoji make 32, and a cut
        // after 31 would leave half of the surrogate pair, so the whole emoji goes and 30 units
        // remain.
        QTest::newRow("surrogate pair not cut") << QString(30, u'a') + u"\U0001F600"_s << QString(30, u'a');
        QTest::newRow("apostrophes at the ends") << u"'Итог'"_s << u"Итог"_s;
        QTest::newRow("empty") << QString() << u"Лист1"_s;
        // Both characters are dropped because XML cannot hold them, which leaves nothing, so the
        // default name is used as for an empty one.
        QTest::newRow("only bad characters") << u"\u0001\u0002"_s << u"Лист1"_s;
    }
    void sheetNamesAreMadeValid() {
        QFETCH(QString, given);
        QFETCH(QString, written);
        // The name is read through an XML parser, so entities are already undone when it is
        // compared.
        QXmlStreamReader xml(part(xlsxBytes(given, {u"A"_s}, {}), u"xl/workbook.xml"_s));
        QString name;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet")
                name = xml.attributes().value(u"name"_s).toString();
        }
        QVERIFY(!xml.hasError());
        QCOMPARE(name, written);
    }

    void charactersXmlCannotHoldAreDropped() {
        // The lone surrogate is joined as a QChar because a literal may not spell one. It has to
        // go, but the complete pair of the emoji at the end and the tab are valid in XML and have
        // to stay.
        const QString text = u"a\u0001b\u0008c\u000Bd\uFFFEe\uFFFF"_s + QChar(0xD800) + u"f\tg\U0001F600"_s;
        const QByteArray xlsx = xlsxBytes(u"S\u0002"_s, {u"head\u001F"_s}, {{text, number(u"1"_s)}});
        for (const ZipEntry& entry : unzip(xlsx))
            QVERIFY2(xmlError(entry.content).isEmpty(),
                     qPrintable(entry.name + u": "_s + xmlError(entry.content)));
        const Sheet sheet = readSheet(xlsx);
        QCOMPARE(sheet.rows.at(0).at(0).text, u"head"_s);
        QCOMPARE(sheet.rows.at(1).at(0).text, u"abcdef\tg\U0001F600"_s);
    }

    // The sheet is made in pieces as the archive reads it: a cell far larger than a piece, and
    // rows ending anywhere in one, come back whole and in order.
    void cellsAcrossPieces() {
        QString huge;
        for (int i = 0; i < 40000; ++i)
            huge += u"Плов & \"чай\" <\U0001F600>\r\n"_s;
        QList<QVariantList> rows;
        for (int r = 0; r < 4000; ++r)
            rows.append({QString(u"строка "_s + QString::number(r)), number(QString::number(r) + u".25"_s)});
        // The big cell is 19 UTF-16 units repeated 40000 times. Inserted at index 2000, it is
        // sheet.rows index 2001 after the header and spreadsheet row 2002. The null value before
        // it writes no cell, so the first cell found in that row is B2002.
        rows.insert(2000, {QVariant(), huge, u"после"_s});
        const Sheet sheet = readSheet(xlsxBytes(u"S"_s, {u"A"_s, u"B"_s}, rows));
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        QCOMPARE(sheet.rows.size(), rows.size() + 1);
        const QList<Cell>& big = sheet.rows.at(2001);
        QCOMPARE(big.size(), 2);
        QCOMPARE(big.at(0).ref, u"B2002"_s);
        QVERIFY(big.at(0).text == huge);
        QCOMPARE(big.at(1).text, u"после"_s);
        // Sheet index r matches rows index r - 1 and spreadsheet row r + 1, because the header
        // takes index 0 and spreadsheet rows count from 1.
        for (qsizetype r = 1; r < sheet.rows.size(); ++r) {
            if (r == 2001)
                continue;
            const QVariantList& given = rows.at(r - 1);
            const QList<Cell>& read = sheet.rows.at(r);
            QCOMPARE(read.size(), 2);
            QCOMPARE(read.at(0).text, given.at(0).toString());
            QCOMPARE(read.at(1).ref, u"B"_s + QString::number(r + 1));
            QCOMPARE(read.at(1).text, given.at(1).value<XlsxNumber>().text);
        }
    }

    // Straight into a file: the same parts as in memory.
    void writesIntoAFile() {
        const QStringList header{u"Блюдо"_s, u"Сумма"_s};
        const QList<QVariantList> rows{{u"Плов"_s, number(u"1500.50"_s)}, {QVariant(), number(u"-3"_s)}};
        QTemporaryDir dir;
        QFile file(dir.filePath(u"report.xlsx"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        writeXlsx(file, u"Продажи"_s, header, rows);
        // Closing writes out what the file still buffers, and reopening starts at the beginning,
        // so readAll gets the whole archive.
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<ZipEntry> written = unzip(file.readAll());
        const QList<ZipEntry> inMemory = unzip(xlsxBytes(u"Продажи"_s, header, rows));
        QCOMPARE(written.size(), 6);
        QCOMPARE(written.size(), inMemory.size());
        // Parts are compared in order by name and unpacked content, not as raw archive bytes.
        for (qsizetype i = 0; i < written.size(); ++i) {
            QCOMPARE(written.at(i).name, inMemory.at(i).name);
            QCOMPARE(written.at(i).content, inMemory.at(i).content);
        }
    }

    // A device that refuses the file is a failure, never a file reported as written.
    void deviceFailuresThrow() {
        QTemporaryDir dir;
        QFile readOnly(dir.filePath(u"old.xlsx"_s));
        // Opening for writing first creates the file; opened for reading afterwards, it refuses
        // writes.
        QVERIFY(readOnly.open(QIODevice::WriteOnly));
        readOnly.close();
        QVERIFY(readOnly.open(QIODevice::ReadOnly));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, writeXlsx(readOnly, u"S"_s, {u"A"_s}, {}));

        // Numbers that differ from row to row compress less well than one repeated text would,
        // which helps the archive outgrow the 4096 bytes of the device.
        QList<QVariantList> rows;
        for (int r = 0; r < 2000; ++r)
            rows.append({QString(u"Накладная №"_s + QString::number(r * 7919))});
        FullDevice full(4096);
        QVERIFY(full.open(QIODevice::WriteOnly));
        QString message;
        try {
            writeXlsx(full, u"S"_s, {u"A"_s}, rows);
        } catch (const std::runtime_error& e) {
            // If nothing is thrown, message stays empty and the check below fails, so that one
            // check covers both a missing failure and one that hides the device's own reason.
            message = QString::fromUtf8(e.what());
        }
        QVERIFY2(message.contains(u"No space left on device"_s), qPrintable(message));
    }
};

// Reads every cell of the workbook's one sheet back through LibreOffice: the raw values, not
// the shown formats. Fails the test when it cannot.
void readWithLibreOffice(const QString& office, const QString& xlsxPath, const QString& sheetName,
                         QList<QStringList>& cells) {
    const QFileInfo xlsx(xlsxPath);
    const QString dir = xlsx.absolutePath();
    QProcess process;
    process.setWorkingDirectory(dir);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Its own profile folder, so parallel runs never share one; every sheet to its own file
    // named after the sheet.
    process.start(office, {u"-env:UserInstallation=file://"_s + dir + u"/profile"_s, u"--headless"_s,
                           u"--convert-to"_s,
                           u"csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1"_s,
                           u"--outdir"_s, dir + u"/out"_s, xlsxPath});
    // The limit is in milliseconds, so five minutes. A failed check returns from this helper alone
    // and leaves cells as it was, so a caller has to ask QTest::currentTestFailed before using
    // them.
    QVERIFY2(process.waitForFinished(300000), "libreoffice did not finish");
    const QString log = QString::fromUtf8(process.readAll());
    QVERIFY2(process.exitCode() == 0, qPrintable(log));
    const QStringList produced = QDir(dir + u"/out"_s).entryList(QDir::Files);
    // Exactly one file must be there, named after the workbook and the sheet, such as
    // report-Продажи_ филиалы_кухни за март .csv. This also catches a run that ends with code 0
    // but writes nothing.
    QCOMPARE(produced, QStringList{xlsx.completeBaseName() + u"-"_s + sheetName + u".csv"_s});
    QFile csv(dir + u"/out/"_s + produced.first());
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // parseCsv splits on the comma and the double quote, character codes 44 and 34 in the export
    // options above; the two have to change together.
    cells = parseCsv(QString::fromUtf8(csv.readAll()));
}

// Compares what was read back with what each written cell must read back as; a "#" in front
// marks a number, compared by value.
void compareCells(const QList<QStringList>& cells, const QList<QStringList>& expected) {
    // Sizes are checked before indexing, so at() stays in range, and a field lost at the end of a
    // row is reported as a difference in size.
    QCOMPARE(cells.size(), expected.size());
    for (qsizetype r = 0; r < expected.size(); ++r) {
        QCOMPARE(cells.at(r).size(), expected.at(r).size());
        for (qsizetype c = 0; c < expected.at(r).size(); ++c) {
            const QString& want = expected.at(r).at(c);
            const QString& got = cells.at(r).at(c);
            // By value, "#1234.50" matches 1234.5. An empty field fails even against "#0", so a
            // lost number cannot pass for zero. A wanted text that itself starts with # would be
            // taken for a number.
            if (want.startsWith(u'#'))
                QVERIFY2(addMoney({got}) == addMoney({want.mid(1)}) && !got.isEmpty(),
                         qPrintable(u"row %1: number %2 read back as %3"_s.arg(r + 1).arg(want.mid(1), got)));
            else
                QVERIFY2(got == want, qPrintable(u"row %1: %2 read back as %3"_s.arg(r + 1).arg(want, got)));
        }
    }
}

class XlsxReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest runs init before each test function, and a skip here skips that function, so without
    // LibreOffice in the search path neither test below runs.
    void init() {
        _office = QStandardPaths::findExecutable(u"libreoffice"_s);
        if (_office.isEmpty())
            QSKIP("libreoffice is not installed (scripts/install-deps installs libreoffice-calc)");
    }

    // A real spreadsheet program opens the file and gives back exactly the cells written.
    void libreOfficeReadsItBack() {
        const QString longName = u"Продажи: филиалы/кухни за март 2024 года"_s;
        const QString sheetName = u"Продажи_ филиалы_кухни за март "_s; // made valid: 31 characters
        const QStringList header{u"Блюдо"_s, u"Сумма"_s, u"Кол-во"_s, u"Дата"_s, u"Комментарий"_s};
        const QList<QVariantList> rows{
            {u"Шашлык из баранины"_s, number(u"1234.50"_s), number(u"3"_s), u"2024-03-07"_s,
             u"  с луком & <соусом> \"острым\", 'да'  "_s},
            {u"Қымыз"_s, number(u"-5"_s), QVariant(), QDate(2024, 3, 8), u""_s},
            {QVariant(), number(u"1234567.125"_s), number(u"0.000"_s), QString(), u"=1+2"_s},
            {u"007"_s, number(u"12,5"_s), number(u"98765432101"_s), u"31.12.2024"_s, u"конец"_s},
            {u"строка\rвторая"_s, number(u"7\n"_s), QVariant(), QVariant(), u"итог"_s},
        };
        // The header comes first, then one line for each written row. number("12,5") and
        // number("7\n") are not plain decimals, so they are expected as text without the #, while
        // 0.000 is a number equal to 0. A null value or an empty text must come back as an empty
        // field, which keeps five fields in each row.
        const QList<QStringList> expected{
            header,
            {u"Шашлык из баранины"_s, u"#1234.50"_s, u"#3"_s, u"2024-03-07"_s,
             u"  с луком & <соусом> \"острым\", 'да'  "_s},
            {u"Қымыз"_s, u"#-5"_s, QString(), u"2024-03-08"_s, QString()},
            {QString(), u"#1234567.125"_s, u"#0"_s, QString(), u"=1+2"_s},
            {u"007"_s, u"12,5"_s, u"#98765432101"_s, u"31.12.2024"_s, u"конец"_s},
            {u"строка\rвторая"_s, u"7\n"_s, QString(), QString(), u"итог"_s},
        };

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(u"report.xlsx"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(xlsxBytes(longName, header, rows));
        file.close();
        QList<QStringList> cells;
        readWithLibreOffice(_office, file.fileName(), sheetName, cells);
        // A failed check in the helper does not stop this function; without the return, the empty
        // table would add a second, misleading failure.
        if (QTest::currentTestFailed())
            return;
        compareCells(cells, expected);
    }

    // A large sheet streamed straight into a file, many pieces long, reads back cell for cell.
    void libreOfficeReadsALargeStreamedSheet() {
        const QStringList header{u"Документ"_s, u"Блюдо"_s, u"Сумма"_s,  u"Кол-во"_s, u"Дата"_s,
                                 u"Филиал"_s,   u"Пусто"_s, u"Скидка"_s, u"Срок"_s,   u"Код"_s};
        const QStringList dishes{u"Шашлык из баранины"_s, u"Қымыз"_s,        u"Manty & sauce"_s,
                                 u"Салат \"Цезарь\""_s,   u"Кофе <латте>"_s, u"  Плов  "_s};
        QList<QVariantList> rows;
        QList<QStringList> expected{header};
        // The values follow from r alone, so a mismatch can be traced to its row. For r = 7 they
        // are Накладная №100007, Қымыз, 259.07, 7, 2024-01-08, Алматы, nothing, -7.5, 08.01.2024
        // and A-d889. The dates step through the 366 days of 2024, and the code is empty where r
        // divides by 4, so some rows end in an empty field.
        for (int r = 0; r < 20000; ++r) {
            const QString sum =
                QString::number(r * 37 % 100000) + u'.' + QString::number(r % 100).rightJustified(2, u'0');
            const QString count = QString::number(r % 500);
            const QDate date = QDate(2024, 1, 1).addDays(r % 366);
            const QString dish = dishes.at(r % dishes.size());
            const QString code = r % 4 == 0 ? QString() : u"A-"_s + QString::number(r * 7919 % 0x100000, 16);
            const QString document = u"Накладная №"_s + QString::number(100000 + r);
            const QString branch = r % 2 ? u"Алматы"_s : u"Астана"_s;
            const QString discount = u"-"_s + QString::number(r % 100) + u".5"_s;
            const QString due = date.toString(u"dd.MM.yyyy"_s);
            rows.append({document, dish, number(sum), number(count), date, branch, QVariant(),
                         number(discount), due, code});
            // date was written from a QDate and is expected in ISO form, while due was already
            // text and must keep its dots.
            expected.append({document, dish, u"#"_s + sum, u"#"_s + count, date.toString(Qt::ISODate), branch,
                             QString(), u"#"_s + discount, due, code});
        }

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(u"large.xlsx"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        writeXlsx(file, u"Продажи"_s, header, rows);
        file.close();
        QList<QStringList> cells;
        readWithLibreOffice(_office, file.fileName(), u"Продажи"_s, cells);
        if (QTest::currentTestFailed())
            return;
        compareCells(cells, expected);
    }

private:
    QString _office;
};

TABRO_TEST(XlsxPackageTest)
TABRO_TEST(XlsxReaderTest)

#include "xlsx_test.moc"
