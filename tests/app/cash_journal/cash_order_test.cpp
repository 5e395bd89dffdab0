// The printed cash order: the incoming and outgoing forms' corner, heading, person row and
// signature lines, the organisation without a tax id, the reversed line, every value escaped,
// and the card's button saving the page under a plain file name.
#include "cash_journal_fixture.h"
#include "i18n/common/strings.h"
#include "i18n/finance/cash_desk_texts.h"
#include "test_main.h"
#include "ui/common/print_document.h"
#include "ui/finance/till/cash_order.h"

using namespace cj;

namespace {
// Builds the order as the server sends it. There is no status and no categoryChange by default, so
// a plain order has neither a reversal line nor a change line.
QJsonObject orderJson(const QString& form, const QJsonObject& extra = {}) {
    QJsonObject o{{"form", form},
                  {"number", "101"},
                  {"organization", "ТОО «Овелка»"},
                  {"taxId", "123456789012"},
                  {"restaurantName", "Абая"},
                  {"day", "2026-12-19"},
                  {"person", "Ким Дмитрий"},
                  {"basis", "Размен"},
                  {"corresponding", "1010, Сейф"},
                  {"amount", "12500.50"},
                  {"amountInWords", "Двенадцать тысяч пятьсот тенге 50 тиын"},
                  {"approvedByName", "Сарсенова А."},
                  {"cashierName", "Ким Д."}};
    // The extras go in last, and insert() replaces the value of a key already there, so a test can
    // change a field as well as add one. It cannot take a key away; edges() calls remove() for
    // that.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// Goes through fromJson instead of filling the struct, so the page is tested with what the reader
// really yields.
CashOrder order(const QString& form) {
    return CashOrder::fromJson(orderJson(form));
}
} // namespace

// forms() and edges() call cashOrderHtml directly and look for pieces of the page;
// printedFromTheCard() takes the longer way, from the card's button through the server to the
// saved file.
class CashOrderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "has" holds whole tags where a label must stand beside its value. "lacks" holds words of the
    // other form, so a row leaking from one layout into the other fails.
    void forms_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("has");
        QTest::addColumn<QStringList>("lacks");
        QTest::newRow("KO1") << "KO1"
                             << QStringList{"<p class=\"r\">Форма КО-1</p>",
                                            "<h1>Приходный кассовый ордер № 101</h1>",
                                            "<tr><th>Принято от</th><td>Ким Дмитрий</td></tr>",
                                            "<title>Приходный кассовый ордер</title>",
                                            "<div class=\"s\"><span>Руководитель: Сарсенова А.</span><i>подпись</i></div>",
                                            "<div class=\"s\"><span>Кассир: Ким Д.</span><i>подпись</i></div>"}
                             << QStringList{"Получил", "Выдать", "КО-2"};
        // The outgoing form prints the person twice, as the one to pay and again on the receiver's
        // signature line. The incoming form has no such line, which is why "Получил" is among the
        // words KO1 must lack.
        QTest::newRow("KO2") << "KO2"
                             << QStringList{"<p class=\"r\">Форма КО-2</p>", "<h1>Расходный кассовый ордер № 101</h1>",
                                            "<tr><th>Выдать</th><td>Ким Дмитрий</td></tr>",
                                            "<div class=\"s\"><span>Получил: Ким Дмитрий</span><i>подпись</i></div>"}
                             << QStringList{"Принято от", "КО-1"};
        // fromJson leaves KO9 as it is, so the fallback to the outgoing layout happens in
        // cashOrderHtml.
        QTest::newRow("another form reads as KO2") << "KO9" << QStringList{"Форма КО-2", "Получил"}
                                                   << QStringList{"Принято от"};
    }
    void forms() {
        QFETCH(QString, form);
        QFETCH(QStringList, has);
        QFETCH(QStringList, lacks);
        // The expected pieces below are Russian, so the test relies on Strings::of() giving the
        // Russian texts.
        const QString html = cashOrderHtml(Strings::of().cashDesk(), order(form));
        QVERIFY(html.startsWith(u"<!DOCTYPE html>"_qs));
        QVERIFY(html.contains(u"<meta charset=\"utf-8\">"_qs));
        QVERIFY(html.contains(u"@page { size: A4; margin: 15mm; }"_qs));
        // The slash inside the label is printed as &#47;, the same form htmlEscaped gives a slash
        // in a value.
        QVERIFY(html.contains(u"<p>ТОО «Овелка», БИН&#47;ИИН 123456789012</p>"_qs));
        QVERIFY(html.contains(u"<p class=\"k\">Филиал: Абая</p>"_qs));
        // The day arrives as 2026-12-19 and is printed day first.
        QVERIFY(html.contains(u"<tr><th>Дата</th><td>19.12.2026</td></tr>"_qs));
        QVERIFY(html.contains(u"<tr><th>Сумма</th><td>12\u00a0500,50\u00a0₸</td></tr>"_qs));
        QVERIFY(html.contains(u"<tr><th>Корреспондирующий счёт, статья</th><td>1010, Сейф</td></tr>"_qs));
        // The order carries no status, so the reversal line must not be there.
        QVERIFY(!html.contains(u"сторнирована"_qs));
        for (const QString& part : has)
            QVERIFY2(html.contains(part), qPrintable(part));
        for (const QString& part : lacks)
            QVERIFY2(!html.contains(part), qPrintable(part));
        QVERIFY(html.trimmed().endsWith(u"</body>\n</html>"_qs));
    }

    // Without a tax id the organisation stands alone; absent names leave the place empty; a
    // reversal and a category change have their lines; markup in values prints as text.
    void edges() {
        // One order gathers the edge cases: a reversal, markup in the person, quotes and a slash
        // in the basis, and a category change with only its old name.
        QJsonObject o = orderJson("KO2", {{"status", "REVERSED"},
                                      {"person", "<b>Ахметов</b> & сын"},
                                      {"basis", "\"О'Брайен\" / 2"},
                                      {"categoryChange", QJsonObject{{"beforeName", "А<Б"}}}});
        // These keys are removed after building, because absence is the case under test and the
        // extras can only set values.
        o.remove("taxId");
        o.remove("approvedByName");
        o.remove("number");
        const QString html = cashOrderHtml(Strings::of().cashDesk(), CashOrder::fromJson(o));
        QVERIFY(html.contains(u"<p>ТОО «Овелка»</p>"_qs));
        // The label goes together with the number: an organisation without a tax id leaves no
        // empty "БИН" behind.
        QVERIFY(!html.contains(u"БИН"_qs));
        QVERIFY(html.contains(u"<h1>Расходный кассовый ордер № </h1>"_qs));
        QVERIFY(html.contains(u"<p class=\"k\"><b>Операция сторнирована</b></p>"_qs));
        // The old name is escaped, and the absent new name is worded as "без статьи" instead of
        // leaving a gap.
        QVERIFY(html.contains(u"<p class=\"k\">Было: А&lt;Б. Стало: без статьи</p>"_qs));
        QVERIFY(html.contains(u"<span>Руководитель: </span>"_qs));
        QVERIFY(html.contains(u"&lt;b&gt;Ахметов&lt;&#47;b&gt; &amp; сын"_qs));
        QVERIFY(html.contains(u"&quot;О&#39;Брайен&quot; &#47; 2"_qs));
        QVERIFY(!html.contains(u"<b>Ахметов"_qs));
        // The ampersands that escaping itself adds must not be escaped again: "<" gives &lt; and
        // not &amp;lt;. Replacing "&" after the other characters would break this.
        QCOMPARE(htmlEscaped(u"<&>\"'/"_qs), u"&lt;&amp;&gt;&quot;&#39;&#47;"_qs);
    }

    // The card's button loads the order and saves the page, its name made plain; a failed
    // load prints nothing.
    void printedFromTheCard() {
        Card c({"till.accept"}, operation("o1"));
        SavedFiles files(c.s.c());
        // The first press meets this error; the good route is set only after the error has been
        // shown.
        c.s.server().queue("GET", kOps + "/o1/cash-order", FakeResponse::error(500, "INTERNAL", "Сбой"));
        c.s.ui.press("cjCashOrder");
        // The load is asynchronous, so the test waits for the error message first. Only then does
        // an empty list of asked dialogs prove that no file was offered.
        QTRY_VERIFY(c.s.message() && c.s.message()->tone == PageMessage::Tone::error);
        QVERIFY(files.dialogs.asked().isEmpty());
        // The slash in 12/3 cannot stand in a file name, yet belongs in the printed number. The
        // checks below look at both.
        c.s.server().on("GET", kOps + "/o1/cash-order", FakeResponse::json(orderJson("KO2", {{"number", "12/3"}})));
        const QString path = files.next(u"order.html"_qs);
        c.s.ui.press("cjCashOrder");
        QTRY_VERIFY(QFile::exists(path));
        QVERIFY(!files.suggested().contains(u'/'));
        QVERIFY(files.suggested().startsWith(u"Расходный кассовый ордер 12"_qs));
        // The date in the file name is 15.03.2024, not the order's own day of 2026-12-19.
        QVERIFY(files.suggested().endsWith(u" 15.03.2024.html"_qs));
        QVERIFY(QString::fromUtf8(SavedFiles::read(path)).contains(u"Расходный кассовый ордер № 12&#47;3"_qs));
    }
};

TABRO_TEST(CashOrderTest)
#include "cash_order_test.moc"
