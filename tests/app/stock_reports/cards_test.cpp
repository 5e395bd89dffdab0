// The item card report and the movements of one kind: what each row says, the notices, the
// spreadsheet, overlapping loads and a page closed mid-load.
#include "app_language.h"
#include "kit_test_theme.h"
#include "reports_fixture.h"
#include "test_main.h"
#include "ui/common/form_helpers.h"
#include "widgets/table.h"

#include <QPointer>

namespace {

// Four movements, each there for a rule of its own: m1 an opening in an opening document, m2 a
// sale with an actor, m3 a reversal of a write-off without a unit cost, m4 a revaluation with
// quantity 0. The tests rely on this number and order: an added row shifts the table indexes, the
// sheet references and the counts.
QJsonObject cardJson(bool truncated = false) {
    // The quantities add up to the closing one: 500 - 100 + 50 + 0 = 450.
    const QJsonArray rows{
        QJsonObject{{"movementId", "m1"}, {"documentId", "d1"}, {"documentType", "OPENING_BALANCE"},
                    {"kind", "OPENING"}, {"occurredAt", "2025-03-05T09:07:00Z"}, {"quantity", "500"},
                    {"unitCost", "0.42"}, {"amount", "210"}, {"balanceAfter", "500"}, {"valueAfter", "210"}},
        QJsonObject{{"movementId", "m2"}, {"documentId", "d2"}, {"documentType", "CONSUMPTION"}, {"kind", "SALE"},
                    {"actorName", "Данияр"}, {"occurredAt", "2025-03-06T09:07:00Z"}, {"quantity", "-100"},
                    {"unitCost", "0.42"}, {"amount", "-42"}, {"balanceAfter", "400"}, {"valueAfter", "168"}},
        QJsonObject{{"movementId", "m3"}, {"documentId", "d3"}, {"documentType", "WRITE_OFF"},
                    {"documentReasonCode", "SPOILAGE"}, {"movementType", "REVERSAL"}, {"kind", "WRITE_OFF"},
                    {"occurredAt", "2025-03-07T09:07:00Z"}, {"quantity", "50"}, {"amount", "21"}},
        QJsonObject{{"movementId", "m4"}, {"documentId", "d4"}, {"documentType", "RECEIPT"},
                    {"documentExternalNo", "17"}, {"documentSupplierName", "Ферма"}, {"kind", "REVALUATION"},
                    {"occurredAt", "2025-03-08T09:07:00Z"}, {"quantity", "0"}, {"amount", "-12.50"}}};
    return {{"baseUnit", "g"},
            {"opening", QJsonObject{{"qty", "0"}, {"amount", "0"}}},
            {"closing", QJsonObject{{"qty", "450"}, {"amount", "186.50"}}},
            {"truncated", truncated},
            {"rows", rows}};
}

const Warehouse kScope = Warehouse::fromJson({{"id", "w1"}, {"name", "Кухня"}});

// The text of a cell by its reference ("B2"); empty cells are not written.
QString cellText(const Sheet& sheet, const QString& ref) {
    for (const QList<Cell>& row : sheet.rows)
        for (const Cell& c : row)
            if (c.ref == ref)
                return c.text;
    // A missing reference gives a null QString, which equals an empty one, so comparing with
    // QString() passes for a cell that was never written.
    return {};
}

} // namespace

// Runs ItemCardScreen against a fake server. A test registers its answer before it shows the
// screen, as the screen asks for its card unprompted, then waits for card() and reads widgets,
// painted rows or the saved file. Wide windows hold the card as the table itemCardGrid, narrow
// ones as the list itemCardRows, so the fixture's width decides which names can be found.
class ItemCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void documentTexts_data() {
        QTest::addColumn<QJsonObject>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QJsonObject{{"documentType", "CONSUMPTION"}} << "Расход по заказу";
        QTest::newRow("numbered with supplier")
            << QJsonObject{{"documentType", "RECEIPT"}, {"documentExternalNo", 17}, {"documentSupplierName", "Ферма"}}
            << "Приходная накладная 17, Ферма";
        QTest::newRow("reason") << QJsonObject{{"documentType", "WRITE_OFF"}, {"documentReasonCode", "SPOILAGE"}}
                                << "Акт списания, порча";
        QTest::newRow("unknown reason") << QJsonObject{{"documentType", "WRITE_OFF"}, {"documentReasonCode", "X"}}
                                        << "Акт списания";
        // Two fields speak of a reversal: documentType gives the name, movementType adds the mark
        // after the comma. The write-off m3 in cardJson has only the second and keeps its own
        // document name.
        QTest::newRow("reversal") << QJsonObject{{"documentType", "REVERSAL"}, {"movementType", "REVERSAL"}}
                                  << "Отмена документа, отмена";
    }
    void documentTexts() {
        QFETCH(QJsonObject, row);
        QFETCH(QString, text);
        // No fixture is made in this test, so the language is set by hand before the texts are
        // read.
        setAppStrings(stringsFor(u"ru"_s));
        QCOMPARE(ItemCardScreen::_doc(Strings::of().stock(), ItemCardMovement::fromJson(row)), text);
    }

    void wideTableAndFile() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/reports/item-card", FakeResponse::json(cardJson(true)));
        auto* card = x.show(new ItemCardScreen(x.c(), kScope, u"i1"_s, u"Мука"_s));
        QTRY_VERIFY(card->card());
        const FakeRequest r = x.requestsTo("/stock/reports/item-card").last();
        QCOMPARE(r.query.queryItemValue("warehouseId", QUrl::FullyDecoded), u"w1"_s);
        QCOMPARE(r.query.queryItemValue("itemId", QUrl::FullyDecoded), u"i1"_s);
        // Midnight of 1 March in a zone five hours ahead of UTC is 28 February 19:00Z. The same
        // shift turns the movements' 09:07Z into the 14:07 read below.
        QCOMPARE(r.query.queryItemValue("from", QUrl::FullyDecoded), u"2025-02-28T19:00:00.000Z"_s);
        // The window may still be growing to its wide size, which builds the card again.
        QTRY_VERIFY(x.visible("itemCardTruncated"));
        QCOMPARE(x.text("itemCardNote"), u"С 1 по 15 марта · Кухня · по дню самой операции"_s);
        auto* grid = x.find<TabroTable>("itemCardGrid");
        QVERIFY(grid);
        // Lines are made when painted: read them as the table does.
        std::vector<TabroTableRow> rows;
        for (int i = 0; i < grid->rowCount(); ++i)
            rows.push_back(grid->row(i));
        // Opening, four movements, closing: rows[1] to rows[4] are m1 to m4 in the order served.
        QCOMPARE(rows.size(), size_t(6));
        // Told beforehand, from the first movement with a second line.
        QVERIFY(grid->params().twoLines);
        QCOMPARE(rows.front().key, u"itemCardOpening"_s);
        QCOMPARE(rows.back().key, u"itemCardClosing"_s);
        QCOMPARE(rows.back().cells[1], u"движений: 4"_s);
        // Opening in an opening document: no kind under it; a sale in a consumption: the kind.
        QCOMPARE(rows[1].styles[1].detail, QString());
        QCOMPARE(rows[2].styles[1].detail, u"Продажа · Данияр"_s);
        QCOMPARE(rows[1].cells[0], u"05.03.2025 14:07"_s);
        // On screen the sign is U+2212 and the unit follows a no-break space, so a typed hyphen or
        // space would not match. The file below holds the same quantity as -100, with an ASCII
        // hyphen and the unit moved to the column header.
        QCOMPARE(rows[2].cells[2], u"−100\u00A0г"_s);
        QCOMPARE(rows[2].cells[4], u"−42\u00A0₸"_s);
        QVERIFY(rows[3].cells[1].endsWith(u", отмена"_s));
        // A revaluation: no quantity, no cost, the amount shown.
        QCOMPARE(rows[4].cells[2], QString());
        QCOMPARE(rows[4].cells[3], u"нет"_s);
        QVERIFY(!rows[4].cells[4].isEmpty());
        // The export is a task; x.saved is read only once it has finished.
        awaitTask(card->_excel());
        const Sheet sheet = readSheet(x.saved);
        // The header and the six lines of the table. Sheet rows count from 1 with the header, so
        // the opening is row 2, m2 row 4 and the closing row 7.
        QCOMPARE(sheet.rows.size(), 7);
        QCOMPARE(cellText(sheet, u"C1"_s), u"Вид"_s);
        QCOMPARE(cellText(sheet, u"D1"_s), u"Количество, г"_s);
        QCOMPARE(cellText(sheet, u"B2"_s), u"На начало периода"_s);
        QCOMPARE(cellText(sheet, u"D2"_s), QString());
        QCOMPARE(cellText(sheet, u"G2"_s), u"0"_s);
        QCOMPARE(cellText(sheet, u"B7"_s), u"На конец периода"_s);
        // Compared as a number, so the way the decimals are written does not matter.
        QCOMPARE(cellText(sheet, u"H7"_s).toDouble(), 186.5);
        QCOMPARE(cellText(sheet, u"C4"_s), u"Продажа"_s);
        QCOMPARE(cellText(sheet, u"D4"_s), u"-100"_s);
    }

    // A new language and then a new theme keep the card's parts (the same widgets): the painted
    // lines are worded anew in the same table or list.
    void switchesKeepTheCard_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("wide") << 1280 << QStringList{"itemCardGrid", "itemCardTable", "itemCardTruncated"};
        QTest::newRow("narrow") << 600 << QStringList{"itemCardRows", "itemCardOpening", "itemCardClosing"};
    }
    void switchesKeepTheCard() {
        QFETCH(int, width);
        QFETCH(QStringList, kept);
        ReportsFixture x({"stock.view", "stock.cost.view"}, width);
        x.server().on("GET", kBase + "/stock/reports/item-card", FakeResponse::json(cardJson(true)));
        auto* card = x.show(new ItemCardScreen(x.c(), kScope, u"i1"_s, u"Мука"_s));
        QTRY_VERIFY(card->card());
        // The answer sets card(), but the layout may still change with the window, so the part
        // that marks the wanted layout is waited for too.
        QTRY_VERIFY(x.find(kept.front()));
        QVERIFY(queuedWorkDone());
        // Widgets given to deleteLater live until this event is delivered. Sending it now clears
        // the remains of an earlier build before the pointers are taken.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A QPointer turns null when its widget is destroyed. A raw pointer could match a new
        // widget made at the same address and hide a rebuild.
        QList<QPointer<QWidget>> parts;
        for (const QString& key : kept) {
            parts << x.find(key);
            QVERIFY2(parts.back(), qPrintable(key));
        }
        // Used after the language change and again after the theme change. Queued work runs first
        // and pending deletions second, so a rebuild that was put off has happened before the
        // pointers are compared.
        const auto same = [&] {
            QVERIFY(queuedWorkDone());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (qsizetype i = 0; i < kept.size(); ++i)
                QVERIFY2(parts[i] && parts[i] == x.find(kept[i]), qPrintable(kept[i]));
        };

        // Held in a local until the test returns, as the checks that follow expect the Kazakh
        // texts.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        same();
        const StockTexts& kk = appStrings().stock();
        QCOMPARE(x.text("itemCardNote"), kk.itemReportNote(card->period().text(), kScope.name));
        // In the wide run the last grid row is the closing one, and its second cell counts the
        // four movements. The narrow run has no grid and reads the first label of itemCardOpening.
        if (auto* grid = x.find<TabroTable>("itemCardGrid"))
            QCOMPARE(grid->row(grid->rowCount() - 1).cells[1], kk.movementsCount(4));
        else
            QVERIFY(x.find("itemCardOpening")->findChild<QLabel*>()->text() == kk.opening());

        const KitScope lightAgain({.theme = kitTheme(TabroBrightness::dark)});
        same();
    }

    void narrowRows() {
        ReportsFixture x({"stock.view"}, 600);
        x.server().on("GET", kBase + "/stock/reports/item-card", FakeResponse::json(cardJson()));
        auto* card = x.show(new ItemCardScreen(x.c(), kScope, u"i1"_s, u"Мука"_s));
        QTRY_VERIFY(card->card());
        QVERIFY(!x.visible("itemCardTruncated"));
        auto* list = x.find<StockRowList>("itemCardRows");
        QVERIFY(list);
        const StockListRow& sale = list->row(list->indexOf(u"itemCardRow-m2"_s));
        QCOMPARE(sale.trailing, std::optional<QString>(u"−100\u00A0г"_s));
        // The cost comes for the base unit and is shown for the larger one: 0.42 for a gram times
        // 1000 is 420 for a kilogram. value(1) gives an empty string if there is no second line,
        // so a missing line fails the comparison and does not read past the end.
        QCOMPARE(sale.subtitle.value(1), u"По 420\u00A0₸ за кг"_s);
        const StockListRow& reval = list->row(list->indexOf(u"itemCardRow-m4"_s));
        // With quantity 0 the right side has no value at all, which differs from an empty text,
        // and the row has no cost line.
        QCOMPARE(reval.trailing, std::nullopt);
        QVERIFY(std::none_of(reval.subtitle.begin(), reval.subtitle.end(),
                             [](const QString& s) { return s.startsWith(u"По "_s); }));
        QVERIFY(x.find("itemCardOpening") && x.find("itemCardClosing"));
    }

    // The movements are one painted list, narrow as wide: a reload makes no widget per row.
    void aReloadMakesNoRowWidgets_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 600;
        QTest::newRow("wide") << 1280;
    }
    void aReloadMakesNoRowWidgets() {
        QFETCH(int, width);
        ReportsFixture x({"stock.view"}, width);
        x.server().on("GET", kBase + "/stock/reports/item-card", FakeResponse::json(cardJson()));
        auto* card = x.show(new ItemCardScreen(x.c(), kScope, u"i1"_s, u"Мука"_s));
        QTRY_VERIFY(card->card());
        // Widgets still waiting for deletion would be counted too and make the first number too
        // high.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qsizetype widgets = card->findChildren<QWidget*>().size();
        QJsonObject more = cardJson();
        QJsonArray rows = more.value("rows").toArray();
        for (int i = 0; i < 40; ++i) {
            // Copies of m1, added at the end so that first() stays the same row. Each gets its own
            // id, x0 to x39, as the id is part of a row's key.
            QJsonObject extra = rows.first().toObject();
            extra.insert("movementId", u"x%1"_s.arg(i));
            rows.append(extra);
        }
        more.insert("rows", rows);
        // The 44 movements go straight to the step that shows them, without a request. Even one
        // widget per added row would raise the count by 40.
        card->_show(ItemCardReport::fromJson(more));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(card->findChildren<QWidget*>().size(), widgets);
    }

    void emptyPeriod() {
        ReportsFixture x({"stock.view"}, 600);
        // The opening and closing figures stay in the answer, so the notice has to follow from the
        // missing rows and not from zero balances.
        QJsonObject empty = cardJson();
        empty.insert("rows", QJsonArray{});
        x.server().on("GET", kBase + "/stock/reports/item-card", FakeResponse::json(empty));
        auto* card = x.show(new ItemCardScreen(x.c(), kScope, u"i1"_s, u"Мука"_s));
        QTRY_VERIFY(card->card());
        QCOMPARE(x.text("itemCardEmptyText"), u"За период движений нет"_s);
    }

    // The answer for the first period arrives after the card of the second is shown. The older one
    // has no rows and the newer one four, so the row count tells which of them the screen holds.
    void lateAnswerIsDropped() {
        ReportsFixture x;
        QJsonObject older = cardJson();
        older.insert("rows", QJsonArray{});
        FakeHold olderAnswer;
        x.server().on("GET", kBase + "/stock/reports/item-card", FakeResponse::json(older).held(olderAnswer));
        auto* card = x.show(new ItemCardScreen(x.c(), kScope, u"i1"_s, u"Мука"_s));
        // The route is replaced below. Without this wait the first request could meet the new
        // answer, and nothing would arrive late.
        QVERIFY(olderAnswer.waitForRequest());
        QCOMPARE(x.requestsTo("/stock/reports/item-card").size(), 1);
        x.server().on("GET", kBase + "/stock/reports/item-card", FakeResponse::json(cardJson()));
        card->setPeriod(StockPeriod::of(u"week"_s, reportClock(x.c())));
        QTRY_VERIFY(card->card());
        olderAnswer.release();
        QVERIFY(x.answered());
        QCOMPARE(card->card()->rows.size(), 4);
    }

    void closedMidLoad() {
        ReportsFixture x;
        FakeHold answer;
        x.server().on("GET", kBase + "/stock/reports/item-card", FakeResponse::json(cardJson()).held(answer));
        QPointer<ItemCardScreen> card = x.show(new ItemCardScreen(x.c(), kScope, u"i1"_s, u"Мука"_s));
        QTRY_COMPARE(x.requestsTo("/stock/reports/item-card").size(), 1);
        // Destroyed at once, not through deleteLater, so the reply finds no screen. There is no
        // value to compare: the test is about getting through the reply without the deleted
        // object.
        delete card.data();
        answer.release(); // to a screen that is gone
        QVERIFY(x.answered());
    }
};

// Runs KindMovementsScreen, which lists the movements of one kind for one turnover line.
// Warehouse, line, kind and period all come from the caller, and the tests of this class pass
// fixed ones, so the request and the title can be told beforehand. The order is route, screen,
// wait for movements(), checks.
class KindMovementsTest : public QObject {
    Q_OBJECT
    static TurnoverRow line() { return {.itemId = u"i1"_s, .itemName = u"Мука"_s, .baseUnit = u"g"_s}; }
    static StockPeriod march() { return {.preset = u"month"_s, .from = QDate(2025, 3, 1), .to = QDate(2025, 3, 15)}; }
private Q_SLOTS:
    void rows() {
        ReportsFixture x;
        // k1 is a numbered receipt, k2 a reversal marked in type (the item card has it in
        // movementType), k3 an amount with quantity 0. The answer is fixed, so receipts come back
        // although WRITE_OFF is asked for; the title follows the kind passed in.
        const QJsonArray items{
            QJsonObject{{"id", "k1"}, {"documentId", "d1"}, {"documentType", "RECEIPT"}, {"documentExternalNo", 123},
                        {"occurredAt", "2025-03-05T09:07:00Z"}, {"quantity", "1500"}, {"amount", "630"}},
            QJsonObject{{"id", "k2"}, {"documentId", "d2"}, {"documentType", "REVERSAL"}, {"type", "REVERSAL"},
                        {"actorName", "Данияр"}, {"occurredAt", "2025-03-06T09:07:00Z"}, {"quantity", "-1500"},
                        {"amount", "-630"}},
            QJsonObject{{"id", "k3"}, {"documentId", "d3"}, {"documentType", "RECEIPT"},
                        {"occurredAt", "2025-03-07T09:07:00Z"}, {"quantity", "0"}, {"amount", "-12.50"}}};
        x.server().on("GET", kBase + "/stock/movements", FakeResponse::json(QJsonObject{{"items", items}}));
        // With this id the request names the restaurant and must carry no warehouseId.
        const Warehouse branch = Warehouse::fromJson({{"id", "*branch"}, {"name", "Весь филиал"}});
        auto* page = x.show(new KindMovementsScreen(x.c(), branch, line(), u"WRITE_OFF"_s, march()));
        QTRY_VERIFY(page->movements());
        const FakeRequest r = x.requestsTo("/stock/movements").last();
        QCOMPARE(r.query.queryItemValue("restaurantId", QUrl::FullyDecoded), u"r2"_s);
        QVERIFY(!r.query.hasQueryItem("warehouseId"));
        QCOMPARE(r.query.queryItemValue("limit", QUrl::FullyDecoded), u"200"_s);
        QCOMPARE(r.query.queryItemValue("kind", QUrl::FullyDecoded), u"WRITE_OFF"_s);
        // The end day counts in full: 23:59:59.999 on 15 March, five hours ahead of UTC, is
        // 18:59:59.999Z.
        QCOMPARE(r.query.queryItemValue("to", QUrl::FullyDecoded), u"2025-03-15T18:59:59.999Z"_s);
        QCOMPARE(x.find<TitledBar>("kindMovementsBar")->title()->text(), u"Мука: списание"_s);
        QCOMPARE(x.text("kindMovementsNote"), u"С 1 по 15 марта · Весь филиал"_s);
        QVERIFY(!x.find("kindMovementsTruncated"));
        auto* list = x.find<StockRowList>("kindMovementRows");
        const StockListRow& invoice = list->row(0);
        QCOMPARE(invoice.title, u"Приходная накладная, накладная 123"_s);
        QCOMPARE(invoice.trailing, std::optional<QString>(u"+1\u00A0500\u00A0г"_s));
        QCOMPARE(list->row(1).subtitle.first(), u"06.03.2025 14:07 · отмена · Данияр"_s);
        const StockListRow& reval = list->row(2);
        // For quantity 0 the amount takes the place of the quantity on the right, where the narrow
        // item card leaves it out. The optional is tested before it is read.
        QCOMPARE(reval.subtitle.size(), 1);
        QVERIFY(reval.trailing && reval.trailing->startsWith(u"−12,50"_s));
    }

    // The answer is cut at the 200 asked for: the page says not all are shown.
    void cutAnswerSaysSo_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QJsonValue>("next");
        QTest::addColumn<bool>("cut");
        // Either sign is enough: 200 rows even with a null cursor, or a cursor even with 3 rows.
        // With 199 rows and no cursor the answer counts as whole.
        QTest::newRow("199") << 199 << QJsonValue() << false;
        QTest::newRow("200") << 200 << QJsonValue() << true;
        QTest::newRow("cursor") << 3 << QJsonValue(u"c2"_s) << true;
    }
    void cutAnswerSaysSo() {
        QFETCH(int, count);
        QFETCH(QJsonValue, next);
        QFETCH(bool, cut);
        ReportsFixture x;
        QJsonArray items;
        for (int i = 0; i < count; ++i)
            items.append(QJsonObject{{"id", QString::number(i)}, {"documentType", "SALE"}, {"quantity", "-1"},
                                     {"amount", "-1"}, {"occurredAt", "2025-03-05T09:07:00Z"}});
        x.server().on("GET", kBase + "/stock/movements",
                      FakeResponse::json(QJsonObject{{"items", items}, {"nextCursor", next}}));
        auto* page = x.show(new KindMovementsScreen(x.c(), kScope, line(), u"SALE"_s, march()));
        QTRY_VERIFY(page->movements());
        QTRY_COMPARE(x.visible("kindMovementsTruncated"), cut);
        if (cut)
            QCOMPARE(x.text("kindMovementsTruncated"), u"Показаны не все движения: выберите период короче"_s);
    }

    void empty() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/movements", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        auto* page = x.show(new KindMovementsScreen(x.c(), kScope, line(), u"SALE"_s, march()));
        // An answer without rows still gives movements() a value, which tells an empty period from
        // one that is loading.
        QTRY_VERIFY(page->movements());
        QCOMPARE(x.text("kindMovementsEmptyText"), u"Движений нет"_s);
    }

    void closedMidLoad() {
        ReportsFixture x;
        FakeHold answer;
        x.server().on("GET", kBase + "/stock/movements",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(answer));
        QPointer<KindMovementsScreen> page = x.show(new KindMovementsScreen(x.c(), kScope, line(), u"SALE"_s, march()));
        QTRY_COMPARE(x.requestsTo("/stock/movements").size(), 1);
        delete page.data();
        answer.release(); // to a screen that is gone
        QVERIFY(x.answered());
    }
};

// The .moc include has to stay below the classes: it holds the meta-object code of the Q_OBJECT
// classes in this source and needs their full definitions.
TABRO_TEST(ItemCardTest)
TABRO_TEST(KindMovementsTest)
#include "cards_test.moc"
