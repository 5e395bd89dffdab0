// Document rows as a printable page (compared whole) and as a spreadsheet saved through the
// real writer and read back.
#include "../reports/reports_fixture.h"
#include "test_file_dialogs.h"
#include "test_main.h"
#include "ui/common/print_page.h"
#include "ui/common/report_export.h"
#include "ui/stock/doc_print.h"
#include "xlsx_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QList<DocRow> sampleRows() {
    return {DocRow{.id = u"kept-1"_s,
                   .type = u"WRITE_OFF"_s,
                   .date = u"10.03.2025 09:00"_s,
                   .subtitle = u"<b>Порча</b>"_s,
                   .warehouse = u"Кухня"_s,
                   .total = u"1 200 ₸"_s,
                   .state = DocState::waiting,
                   .lines = QList<DocRowLine>{{u"Молоко"_s, u"2 л"_s, u"800 ₸"_s},
                                              {u"Хлеб"_s, u"1 шт"_s, std::nullopt}}},
            DocRow{.id = u"b"_s,
                   .type = u"OPENING_BALANCE"_s,
                   .number = u"1"_s,
                   .date = u"01.03.2025"_s,
                   .author = u"Жанар"_s,
                   .state = DocState::posted,
                   .lines = QList<DocRowLine>{{u"Соль"_s, u"5 кг"_s, std::nullopt}}},
            DocRow{.id = u"c"_s,
                   .type = u"STRANGE"_s,
                   .number = u"7"_s,
                   .date = u"02.03.2025"_s,
                   .state = DocState::draft}};
}

const QString kHead =
    u"<!doctype html><html><head><meta charset=\"utf-8\"><title>Списания 12&#47;3</title><style>"
    u"@page{size:A4 "
    u"portrait;margin:15mm}body{font-family:Arial,Helvetica,sans-serif;color:#111;font-size:11px}"
    u"h1{font-size:17px;margin:18px 0 6px}p{margin:0 0 "
    u"3px}table{border-collapse:collapse;width:100%;margin-top:8px}"
    u"th,td{border:1px solid #999;padding:4px 6px;vertical-align:top}th{background:#eee;text-align:left}"
    u"td.n,th.n{text-align:right;white-space:nowrap}section{page-break-inside:avoid}"
    u"</style></head><body>"_s;

const QString kWithSums =
    kHead +
    u"<section><h1>Акт списания</h1><p><b>Статус:</b> Ждёт отправки</p><p><b>Дата:</b> 10.03.2025 09:00</p>"
    u"<p>&lt;b&gt;Порча&lt;&#47;b&gt;</p><p><b>Склад:</b> Кухня</p><p><b>Сумма:</b> 1 200 ₸</p>"
    u"<table><thead><tr><th>№</th><th>Позиция</th><th class=\"n\">Количество</th><th "
    u"class=\"n\">Сумма</th></tr></thead><tbody>"
    u"<tr><td>1</td><td>Молоко</td><td class=\"n\">2 л</td><td class=\"n\">800 ₸</td></tr>"
    u"<tr><td>2</td><td>Хлеб</td><td class=\"n\">1 шт</td><td class=\"n\"></td></tr>"
    u"</tbody></table></section>"
    u"<section><h1>Ввод начальных остатков 1</h1><p><b>Статус:</b> Проведён</p><p><b>Дата:</b> 01.03.2025</p>"
    u"<p><b>Кто:</b> Жанар</p>"
    u"<table><thead><tr><th>№</th><th>Позиция</th><th class=\"n\">Количество</th></tr></thead><tbody>"
    u"<tr><td>1</td><td>Соль</td><td class=\"n\">5 кг</td></tr></tbody></table></section>"
    u"<section><h1>Документ 7</h1><p><b>Статус:</b> Черновик</p><p><b>Дата:</b> 02.03.2025</p></section>"
    u"</body></html>"_s;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class DocPrintTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    void printedPage() {
        QWidget context;
        const QString page = docsPrintHtml(&context, u"Списания 12/3"_s, sampleRows(), true);
        QCOMPARE(page, kWithSums);
        // Without the cost right: no sum line, and lines tables of three columns.
        const QString plain = docsPrintHtml(&context, u"Списания 12/3"_s, sampleRows(), false);
        QVERIFY(!plain.contains(u"Сумма"_s));
        QVERIFY(plain.contains(u"<tr><td>2</td><td>Хлеб</td><td class=\"n\">1 шт</td></tr>"_s));
    }

    void printedThroughTheKit() {
        auto f = reportsFixture();
        QWidget screen;
        screen.show();
        QString printed;
        const PagePrinter before = pagePrinter();
        pagePrinter() = [&](PrintJob job) -> QCoro::Task<bool> {
            printed = job.html;
            co_return true;
        };
        awaitTask(printDocs(&screen, *f->controller, u"Списания 12/3"_s, sampleRows(), true));
        pagePrinter() = before;
        QCOMPARE(printed, kWithSums);
    }

    void spreadsheet() {
        auto f = reportsFixture();
        TestFileDialogs dialogs;
        f->controller->setFileDialogs(&dialogs);
        QTemporaryDir dir;
        QWidget screen;
        screen.show();
        for (const bool sums : {true, false}) {
            const QString path = dir.filePath(sums ? u"a.xlsx"_s : u"b.xlsx"_s);
            dialogs.setNextFileName(path);
            awaitTask(
                excelDocs(&screen, *f->controller, u"Списания 12/3"_s, u"Причина"_s, sampleRows(), sums));
            QCOMPARE(dialogs.asked().last().request.suggestedName, u"Списания 12_3 05.03.2025.xlsx"_s);
            const Sheet sheet = readSheet(readAll(path));
            QCOMPARE(sheet.rows.size(), 4);
            QStringList header;
            for (const Cell& c : sheet.rows[0])
                header << c.text;
            QCOMPARE(header, (QStringList{u"№"_s, u"Дата"_s, u"Причина"_s, u"Склад"_s, u"Сумма"_s, u"Кто"_s,
                                          u"Статус"_s}));
            const QList<Cell>& first = sheet.rows[1];
            for (const Cell& c : first)
                QVERIFY2(c.type == u"inlineStr" || c.type == u"s" || c.type == u"str", qPrintable(c.ref));
            // Empty cells are left out of the sheet: place the written ones by their column.
            QStringList texts(7);
            for (const Cell& c : first)
                texts[c.ref.at(0).unicode() - u'A'] = c.text;
            QCOMPARE(texts, (QStringList{QString(), u"10.03.2025 09:00"_s, u"<b>Порча</b>"_s, u"Кухня"_s,
                                         sums ? u"1 200 ₸"_s : QString(), QString(), u"Ждёт отправки"_s}));
        }
    }

    // An opening balance whose line names an item beginning with "=" is listed as text, never a
    // formula.
    void formulaLikeNamesStayText() {
        auto f = reportsFixture();
        TestFileDialogs dialogs;
        f->controller->setFileDialogs(&dialogs);
        QTemporaryDir dir;
        QWidget screen;
        screen.show();
        const QString path = dir.filePath(u"o.xlsx"_s);
        dialogs.setNextFileName(path);
        const QList<DocRow> rows{DocRow{.id = u"o"_s,
                                        .type = u"OPENING_BALANCE"_s,
                                        .number = u"3"_s,
                                        .date = u"01.03.2025"_s,
                                        .subtitle = u"=HYPERLINK(\"x\") соль"_s,
                                        .state = DocState::draft}};
        awaitTask(excelDocs(&screen, *f->controller, u"Остатки на начало"_s, u"Позиции"_s, rows, false));
        const QByteArray xlsx = readAll(path);
        QVERIFY(!part(xlsx, u"xl/worksheets/sheet1.xml"_s).contains("<f>"));
        const Sheet sheet = readSheet(xlsx);
        for (const Cell& c : sheet.rows[1])
            if (c.ref == u"C2"_s) {
                QCOMPARE(c.text, u"=HYPERLINK(\"x\") соль"_s);
                QVERIFY(c.type == u"inlineStr" || c.type == u"str");
                return;
            }
        QFAIL("no subject cell");
    }
};

TABRO_TEST(DocPrintTest)
#include "doc_print_test.moc"
