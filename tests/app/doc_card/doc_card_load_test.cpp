// The document card's load, header, lines and totals, widths and the page measures.
#include "doc_card_fixture.h"
#include "state/stock/opening_balance.h"
#include "test_main.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTimeZone>

namespace {

// The smallest document the load tests need: posted, without lines, and of a type that asks for no
// category list. The extra fields are applied last and win, so doc("d1", {{"type", "WRITE_OFF"}})
// is a write-off.
QJsonObject doc(const QString& id, const QJsonObject& extra = {}) {
    return with(
        QJsonObject{{"id", id}, {"type", "PROCESSING"}, {"status", "POSTED"}, {"lines", QJsonArray{}}},
        extra);
}

// Reads the cells from the table's parameters, not from what is painted, with no-break spaces made
// plain. A missing table or row comes back as a marker in place of an empty list, so a failed
// comparison says which one was absent; "<no row>" also serves as an expected value where no total
// is due.
QStringList tableCells(const Card& card, const QString& rowKey) {
    auto* table = card.find<TabroTable>(u"linesTable"_s);
    if (!table)
        return {u"<no table>"_s};
    for (const TabroTableRow& row : table->params().rows)
        if (row.key == rowKey)
            return spaced(row.cells);
    return {u"<no row>"_s};
}

} // namespace

// The tests look at the card from outside: the requests that reached the fake server, the labels
// and cells shown, and the calls counted by the fixture. Where a test needs a reload it runs the
// card's own _load() to its end with awaitTask(), then checks what changed.
class DocCardLoadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected labels, titles and amounts below are written in Russian and depend on this.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // A row gives the document to open, further documents on the server, the exact list of reads
    // in order, and the length of the version chain. The document comes first and the warehouses
    // second in each row; what follows depends on the document's fields.
    void loadRequestsInOrder_data() {
        QTest::addColumn<QJsonObject>("document");
        QTest::addColumn<QList<QJsonObject>>("others");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<int>("chain");
        const QString d = u"GET /stock-documents/"_s;
        const QString wh = u"GET /warehouses"_s;
        QTest::newRow("plain") << doc("d1") << QList<QJsonObject>{} << QStringList{d + "d1", wh} << 0;
        // A category on a write-off adds one read, and the list is asked for with inactive
        // categories included, so that an old document can still name its category.
        QTest::newRow("write-off with a category")
            << doc("d1", {{"type", "WRITE_OFF"}, {"expenseCategoryId", "mc1"}}) << QList<QJsonObject>{}
            << QStringList{d + "d1", wh, u"GET /management-categories?includeInactive=true"_s} << 0;
        // The revisions are read from the second revision on. A deleted document is the exception:
        // it asks for them even at revision 1, as the row "deleted" shows.
        QTest::newRow("second revision") << doc("d1", {{"revisionNo", 2}}) << QList<QJsonObject>{}
                                         << QStringList{d + "d1", wh, d + "d1/revisions"} << 0;
        QTest::newRow("first revision")
            << doc("d1", {{"revisionNo", 1}}) << QList<QJsonObject>{} << QStringList{d + "d1", wh} << 0;
        QTest::newRow("deleted") << doc("d1", {{"revisionNo", 1}, {"deleted", true}}) << QList<QJsonObject>{}
                                 << QStringList{d + "d1", wh, d + "d1/revisions"} << 0;
        // The middle one of three, the first reversed: back, forward, then the reversal.
        QTest::newRow("three documents")
            << doc("b", {{"correctionOfDocumentId", "a"}, {"correctedByDocumentId", "c"}})
            << QList<QJsonObject>{doc("a", {{"correctedByDocumentId", "b"}, {"reversedByDocumentId", "ra"}}),
                                  doc("c", {{"correctionOfDocumentId", "b"}}),
                                  doc("ra", {{"type", "REVERSAL"},
                                             {"postedAt", "2024-03-01T10:00:00Z"},
                                             {"comment", "Ошибка в весе"}})}
            << QStringList{d + "b", wh, d + "a", d + "b", d + "c", d + "ra"} << 3;
        // Two documents that name each other would be followed for ever, so the walk is cut. Going
        // back from x reads y, x, y and so on, 20 times, and ends on x. Going forward from there
        // makes 19 more reads, which with the starting document gives a chain of 20. With the two
        // opening reads that is 41 requests.
        QStringList loop{d + "x", wh};
        for (int i = 0; i < 20; ++i)
            loop << d + (i % 2 ? "x" : "y");
        for (int i = 0; i < 19; ++i)
            loop << d + (i % 2 ? "x" : "y");
        QTest::newRow("looping chain cut at 20")
            << doc("x", {{"correctionOfDocumentId", "y"}, {"correctedByDocumentId", "y"}})
            << QList<QJsonObject>{doc("y", {{"correctionOfDocumentId", "x"}, {"correctedByDocumentId", "x"}})}
            << loop << 20;
    }
    void loadRequestsInOrder() {
        QFETCH(QJsonObject, document);
        QFETCH(QList<QJsonObject>, others);
        QFETCH(QStringList, reads);
        QFETCH(int, chain);
        Card card;
        card.serve(document);
        for (const QJsonObject& other : others)
            card.serve(other);
        // A refused category list does not fail the load.
        card.server().on("GET", kBase + "/management-categories",
                         FakeResponse::error(403, "FORBIDDEN", "Нет прав"));
        // Served for d1 in all rows, so a row that should not read the revisions fails on its list
        // of reads and not on a missing answer.
        card.server().on("GET", kBase + "/stock-documents/d1/revisions",
                         FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "r1"}}}}}));
        // Drops whatever was requested before the card opened; reads() then starts with the card's
        // own first request.
        card.server().clearLog();
        card.openLoaded(document.value("id").toString());
        QCOMPARE(card.reads(), reads);
        QCOMPARE(card.screen->versionChain().size(), chain);
        // Holds for the category row too: the refused list leaves the names empty while the
        // document itself is shown.
        QVERIFY(card.screen->categoryNames().isEmpty());
        // The first load is not a change, so the host is not told of it.
        QCOMPARE(card.changed, 0);
        // The chain runs from the oldest document, so first() is a. Its time and reason of fixing
        // come from ra, the document that reversed it. The middle one, b, was corrected by c but
        // not reversed, and so has no such time.
        if (chain == 3) {
            QCOMPARE(card.screen->versionChain().first().fixedAt,
                     QDateTime(QDate(2024, 3, 1), QTime(10, 0), QTimeZone::utc()));
            QCOMPARE(card.screen->versionChain().first().fixReason,
                     std::optional<QString>(u"Ошибка в весе"_s));
            QVERIFY(!card.screen->versionChain().at(1).fixedAt);
        }
    }

    // Three loads in a row: the first is silent, the failed one keeps the document and shows the
    // server's message without telling the host, and the good one after it calls onChanged once.
    void laterLoadsTellTheHostAndFailuresKeepTheShownDocument() {
        Card card;
        card.serve(writeOffDraft());
        card.openLoaded(u"d1"_s);
        QCOMPARE(card.changed, 0);
        // The queued failure goes before the standing answer set by serve() and is used up by one
        // request, so the next load gets a document again.
        card.server().queue("GET", kBase + "/stock-documents/d1",
                            FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        awaitTask(card.screen->_load());
        QCOMPARE(card.changed, 0);
        QVERIFY(card.screen->loadedDocument());
        QTRY_COMPARE(card.message(), u"Сбой"_s);
        card.serve(with(writeOffDraft(), {{"comment", "Новый"}}));
        awaitTask(card.screen->_load());
        QCOMPARE(card.changed, 1);
        QCOMPARE(card.factValue(u"Комментарий"_s), u"Новый"_s);
    }

    // The labels are compared as a whole list, so a row fixes their order as well as which facts
    // are left out. Facts without a value are mostly dropped, but the creator's label stays even
    // when the document names no creator.
    void headerFactsPerType_data() {
        QTest::addColumn<QJsonObject>("document");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("title");
        const QStringList all = kCardRights;
        QStringList noCost = kCardRights;
        noCost.removeAll("stock.cost.view");
        // The destination w3 is the inactive warehouse of the fixture, which decides the text
        // expected for it in the test body. The number is a string here and a plain number in the
        // posted write-off; both end up in the title.
        QTest::newRow("transfer") << QJsonObject{{"id", "d1"},
                                                 {"type", "TRANSFER"},
                                                 {"status", "DISPATCHED"},
                                                 {"docNo", "5"},
                                                 {"warehouseId", "w1"},
                                                 {"destinationWarehouseId", "w3"},
                                                 {"occurredAt", "2024-03-14T09:30:00Z"},
                                                 {"receivedAt", "2024-03-14T11:00:00Z"}}
                                  << all
                                  << QStringList{"Откуда", "Куда", "Когда отправлено", "Когда принято",
                                                 "Создал"}
                                  << u"Внутреннее перемещение ПМ-5"_s;
        // Without a document number the title takes the supplier's invoice number. The warehouse
        // comes by name alone, with no id to look up, and the comment carries markup to show that
        // it is not interpreted.
        QTest::newRow("receipt without a number")
            << QJsonObject{{"id", "d1"},
                           {"type", "RECEIPT"},
                           {"status", "POSTED"},
                           {"warehouseName", "Склад №2"},
                           {"supplierName", "ТОО Молоко"},
                           {"externalNo", "A-17"},
                           {"invoiceDate", "2024-03-10"},
                           {"occurredAt", "2024-03-14T09:30:00Z"},
                           {"createdByName", "Данияр"},
                           {"postedByName", "Айгерим"},
                           {"postedAt", "2024-03-14T10:00:00Z"},
                           {"totalAmount", "1500.5"},
                           {"comment", "<b>срочно</b>"}}
            << all
            << QStringList{"Склад",  "Поставщик", "Номер накладной", "Дата накладной", "Когда поступило",
                           "Создал", "Провёл",    "Сумма",           "Комментарий"}
            << u"Приходная накладная A-17"_s;
        // The total is in the document, yet no sum is shown: the missing right hides it.
        QTest::newRow("receipt without the cost right")
            << QJsonObject{{"id", "d1"}, {"type", "RECEIPT"}, {"status", "POSTED"}, {"totalAmount", "1500.5"}}
            << noCost << QStringList{"Когда поступило", "Создал"} << u"Приходная накладная"_s;
        // The category is in the document but hidden, because a draft shows it to those who may
        // change it. With neither a number nor an invoice, the title falls back to the document's
        // date. ODD is a reason the card does not know.
        QTest::newRow("write-off draft: no category without the right")
            << with(writeOffDraft(), {{"expenseCategoryId", "mc1"}, {"reasonCode", "ODD"}}) << all
            << QStringList{"Склад", "Когда было", "Причина", "Создал"} << u"Акт списания 14.03.2024"_s;
        QStringList categoryRight = all;
        categoryRight << "writeoff.category.change";
        QTest::newRow("write-off draft with the category right")
            << with(writeOffDraft(), {{"expenseCategoryId", "mc1"}}) << categoryRight
            << QStringList{"Склад", "Когда было", "Причина", "Статья расходов", "Создал"}
            << u"Акт списания 14.03.2024"_s;
        // Once posted, the category is shown without the right to change it.
        QTest::newRow("posted write-off shows its category")
            << with(writeOffDraft(), {{"status", "POSTED"}, {"docNo", 12}, {"expenseCategoryId", "mc1"}})
            << all << QStringList{"Склад", "Когда было", "Причина", "Статья расходов", "Создал"}
            << u"Акт списания С-12"_s;
        // This type has no fact for when it happened; its first fact speaks of the opening balance
        // instead. The reason for cancelling is shown whenever it is given, here on a draft.
        QTest::newRow("opening balance")
            << QJsonObject{{"id", "d1"},
                           {"type", "OPENING_BALANCE"},
                           {"status", "DRAFT"},
                           {"cancelReason", "Ошибка"}}
            << all << QStringList{"Остатки на начало", "Создал", "Причина отмены"}
            << u"Ввод начальных остатков"_s;
    }
    void headerFactsPerType() {
        QFETCH(QJsonObject, document);
        QFETCH(QStringList, rights);
        QFETCH(QStringList, labels);
        QFETCH(QString, title);
        Card card(rights);
        // Served for all rows, though a card asks for it just when a write-off has a category; mc1
        // is the id those rows use.
        card.server().on("GET", kBase + "/management-categories",
                         FakeResponse::json(QJsonObject{
                             {"items", QJsonArray{QJsonObject{
                                           {"id", "mc1"}, {"name", "Порча"}, {"kind", "WRITE_OFF"}}}}}));
        card.serve(document);
        card.openLoaded(u"d1"_s);
        QCOMPARE(card.factLabels(), labels);
        QCOMPARE(card.find<QLabel>(u"docTitle"_s)->text(), title);
        const QString type = document.value("type").toString();
        // Times are shown five hours ahead of the UTC values served: 09:30Z becomes 14:30.
        if (type == u"TRANSFER") {
            QCOMPARE(card.factValue(u"Откуда"_s), u"Кухня"_s);
            QCOMPARE(card.factValue(u"Куда"_s), u"Склад"_s); // the destination is inactive
            QCOMPARE(card.factValue(u"Когда отправлено"_s), u"14.03.2024 14:30"_s);
        }
        // Among these rows the sum appears in the full receipt alone, so it picks out that row.
        // The posting time moves by the same five hours, from 10:00Z to 15:00, while the invoice
        // date has no time and stays on its day. The comment is the last fact, and its label must
        // be plain text or the tags in it would be rendered.
        if (labels.contains(u"Сумма"_s)) {
            QCOMPARE(card.factValue(u"Сумма"_s), u"1 500,5 ₸"_s);
            QCOMPARE(card.factValue(u"Провёл"_s), u"Айгерим, 14.03.2024 15:00"_s);
            QCOMPARE(card.factValue(u"Дата накладной"_s), u"10.03.2024"_s);
            auto* comment = card.find(u"documentHead"_s)->findChildren<DocFact*>().last();
            QCOMPARE(comment->findChild<QLabel*>(u"factValue"_s)->textFormat(), Qt::PlainText);
        }
        // The known reason SPOILAGE and the category mc1 happen to read the same in Russian. They
        // come from different places, the reason from the app's strings and the category from the
        // server's list, so each is checked under its own label.
        if (labels.contains(u"Причина"_s))
            QCOMPARE(card.factValue(u"Причина"_s),
                     document.value("reasonCode").toString() == u"ODD" ? u"другая"_s : u"Порча"_s);
        if (labels.contains(u"Статья расходов"_s))
            QCOMPARE(card.factValue(u"Статья расходов"_s), u"Порча"_s);
        // The own page is titled with the kind's plural.
        QCOMPARE(card.find<QLabel>(u"documentTitle"_s)->text(),
                 Strings::of(card.screen)
                     .docs()
                     .kinds(type)
                     .value_or(Strings::of(card.screen).stock().documentType(type)));
    }

    // One document holds three kinds of links: to its reversal, to the document it reverses, and
    // to a receipt that changed its cost. The order of the clicks below gives the order expected
    // in card.opened.
    void linksAndRecalculations() {
        Card card;
        card.serve(with(doc("d1"), {{"reversedByDocumentId", "r9"},
                                    {"reversalOfDocumentId", "o1"},
                                    {"recosts", QJsonArray{QJsonObject{{"movementId", "m1"},
                                                                       {"documentId", "rc7"},
                                                                       {"documentType", "RECEIPT"},
                                                                       {"documentNo", "41"},
                                                                       {"amount", "-1250.5"}}}}}));
        card.openLoaded(u"d1"_s);
        // The button is named after the movement, while its text uses the number of the receipt
        // behind it and its click opens that receipt by documentId.
        auto* recost = card.find<TabroButton>(u"recost-m1"_s);
        QVERIFY(recost);
        QCOMPARE(spaced(recost->params().label), u"Себестоимость пересчитана: накладная Н-41, −1 250,5 ₸"_s);
        // Kit text buttons with their glyph in the action colour.
        for (const QString& key : {u"reversedBy"_s, u"reversalOf"_s, u"recost-m1"_s}) {
            auto* link = card.find<TabroButton>(key);
            QVERIFY2(link, qPrintable(key));
            QCOMPARE(link->params().kind, TabroButtonKind::text);
            QCOMPARE(link->params().ink, TabroButtonInk::glyph);
            QVERIFY(link->params().glyph);
            // The click goes to the inner face, the part of the button that takes the mouse.
            QTest::mouseClick(link->face(), Qt::LeftButton);
        }
        QCOMPARE(card.opened, (QStringList{"r9", "o1", "rc7"}));
        QVERIFY(!card.has(u"settlement"_s) && !card.has(u"openOrder"_s));
    }

    // The milk column holds the cells of the first line as they come from the plain draft. The
    // test body adds a price, a lot and an expiry date to that line and fills in the two matching
    // cells itself, so they are left empty here.
    void linesAndTotals_data() {
        QTest::addColumn<QJsonObject>("document");
        QTest::addColumn<bool>("costs");
        QTest::addColumn<QStringList>("milk");
        QTest::addColumn<QStringList>("total");
        // 0.105 + 0.2 = 0.305, shown as 0,31, while the line keeps its third decimal.
        QTest::newRow("exact sum of the amounts")
            << writeOffDraft() << true << QStringList{"Молоко", "2 л", "", "0,105 ₸", ""}
            << QStringList{"Итого", "позиций: 2", "", "0,31 ₸", ""};
        QTest::newRow("without the cost right")
            << writeOffDraft() << false << QStringList{"Молоко", "2 л", ""}
            << QStringList{"Итого", "позиций: 2", ""};
        // Qt's JSON values are copies, so the line and then the array have to be put back after
        // the change; editing what toArray() or toObject() returned leaves the document as it was.
        QJsonObject missing = writeOffDraft();
        QJsonArray lines = missing["lines"].toArray();
        QJsonObject bread = lines[1].toObject();
        bread.remove("amount");
        lines[1] = bread;
        missing["lines"] = lines;
        // One line without an amount is enough to drop the total row, since a sum of the rest
        // would mislead. The next row shows that a total from the document itself is used in spite
        // of the gap.
        QTest::newRow("a line without an amount")
            << missing << true << QStringList{"Молоко", "2 л", "", "0,105 ₸", ""} << QStringList{"<no row>"};
        QTest::newRow("the document's own total") << with(missing, {{"totalAmount", "10"}}) << true
                                                  << QStringList{"Молоко", "2 л", "", "0,105 ₸", ""}
                                                  << QStringList{"Итого", "позиций: 2", "", "10 ₸", ""};
    }
    void linesAndTotals() {
        QFETCH(QJsonObject, document);
        QFETCH(bool, costs);
        QFETCH(QStringList, milk);
        QFETCH(QStringList, total);
        QStringList rights = kCardRights;
        if (!costs)
            rights.removeAll("stock.cost.view");
        Card card(rights);
        QJsonArray lines = document["lines"].toArray();
        QJsonObject milkLine = lines[0].toObject();
        milkLine.insert("inputUnitPrice", "0.0525");
        milkLine.insert("lotNo", "M-1");
        milkLine.insert("expiryDate", "2024-03");
        lines[0] = milkLine;
        document["lines"] = lines;
        card.serve(document);
        card.openLoaded(u"d1"_s);
        auto* table = card.find<TabroTable>(u"linesTable"_s);
        QVERIFY(table);
        // The cost right adds the price and amount columns; without it the name, the quantity and
        // the expiry date remain.
        QCOMPARE(int(table->params().columns.size()), costs ? 5 : 3);
        QStringList expectedMilk = milk;
        if (costs)
            expectedMilk[2] = u"0,0525 ₸ за л"_s;
        expectedMilk.last() = u"2024-03"_s; // two parts stay as written
        QCOMPARE(tableCells(card, u"line-1"_s), expectedMilk);
        const TabroTableRow& first = table->params().rows.front();
        QCOMPARE(first.styles.at(0).detail, u"Партия M-1"_s);
        // The detail first gives the base quantity and then the factor: 2 litres at 1000 are 2000
        // ml.
        QCOMPARE(spaced(first.styles.at(1).detail), u"= 2 000 мл (2 л) · 1 л = 1 000 мл"_s);
        // Entered in its base unit: no second quantity and no factor.
        QCOMPARE(table->params().rows.at(1).styles.at(1).detail, QString());
        QCOMPARE(tableCells(card, u"linesTotal"_s), total);
        QCOMPARE(card.find<TabroPanel>(u"documentLines"_s)->findChild<QLabel*>()->text(), u"Позиции: 2"_s);

        // One pixel below the limit of 900, so the same lines are now shown as cards.
        card.width(899);
        QTRY_VERIFY(!card.find<TabroTable>(u"linesTable"_s));
        auto* milkCard = card.find(u"line-1"_s);
        QVERIFY(milkCard);
        QStringList facts;
        for (const QLabel* l : milkCard->findChildren<QLabel*>(u"factLabel"_s))
            facts << l->text();
        // Litres of millilitres are the kitchen unit: no package fact.
        const QStringList expected = costs ? QStringList{"Количество", "Цена", "Сумма", "Годен до", "Партия"}
                                           : QStringList{"Количество", "Годен до", "Партия"};
        QCOMPARE(facts, expected);
        // The narrow form shows a total when there is money to show: with the cost right and with
        // a total known. A row that expects none has the single marker "<no row>" in its list,
        // hence the check on its size.
        QCOMPARE(card.has(u"linesTotal"_s), costs && total.size() > 1);
    }

    // The milk comes from a recipe and belongs to the selection s1; the bread was entered directly
    // and belongs to none. The breakdown therefore lists the milk and leaves the bread out.
    void writeOffBreakdown() {
        Card card;
        QJsonObject d = writeOffDraft();
        d["selections"] = QJsonArray{QJsonObject{{"id", "s1"},
                                                 {"name", "Латте"},
                                                 {"kind", "DISH"},
                                                 {"inputQty", "2"},
                                                 {"inputUnit", "pcs"},
                                                 {"amount", "640.6"}}};
        QJsonArray lines = d["lines"].toArray();
        QJsonObject milk = lines[0].toObject();
        milk.insert("selectionId", "s1");
        milk.insert("origin", "RECIPE");
        lines[0] = milk;
        QJsonObject bread = lines[1].toObject();
        bread.insert("origin", "DIRECT");
        lines[1] = bread;
        d["lines"] = lines;
        card.serve(d);
        card.openLoaded(u"d1"_s);
        QVERIFY(card.has(u"documentLayout"_s));
        // Amounts in the breakdown are rounded to whole tenge: 640.6 reads 641, and the milk's
        // 0.105 reads 0 in the line below it.
        QCOMPARE(spaced(card.find<QLabel>(u"selection-s1"_s)->text()), u"Латте · Блюдо · 2 шт · 641 ₸"_s);
        QCOMPARE(spaced(card.find<QLabel>(u"layoutLine-1"_s)->text()),
                 u"Молоко · 2 000 мл (2 л) · по техкарте · 0 ₸"_s);
        QVERIFY(!card.has(u"layoutLine-2"_s)); // belongs to no selection

        // All taken as entered: no breakdown.
        milk.insert("origin", "DIRECT");
        // The selection and the milk's selectionId stay as they were and just the origin changes,
        // so it is the origin that decides whether a breakdown is shown.
        lines[0] = milk;
        d["lines"] = lines;
        card.serve(d);
        awaitTask(card.screen->_load());
        QVERIFY(!card.has(u"documentLayout"_s));
    }

    // A transfer has its own columns: sent, received and in transit. The document gives base
    // quantities alone, without the quantity as entered, and these are shown as they are.
    void transferLines() {
        Card card;
        const QJsonObject transfer{{"id", "d1"},
                                   {"type", "TRANSFER"},
                                   {"status", "DISPATCHED"},
                                   {"warehouseId", "w1"},
                                   {"destinationWarehouseId", "w2"},
                                   {"lines", QJsonArray{QJsonObject{{"lineNo", 1},
                                                                    {"itemName", "Сахар"},
                                                                    {"baseQty", "1500"},
                                                                    {"baseUnit", "g"},
                                                                    {"receivedQty", "1000"},
                                                                    {"inTransitQty", "0"},
                                                                    {"discrepancyReason", "Рассыпали"}}}}};
        card.serve(transfer);
        card.openLoaded(u"d1"_s);
        QCOMPARE(card.factValue(u"Куда"_s), u"Бар"_s);
        QCOMPARE(tableCells(card, u"line-1"_s), (QStringList{"Сахар", "1 500 г", "1 000 г", "0 г", ""}));
        QCOMPARE(card.find<TabroTable>(u"linesTable"_s)->params().rows.front().styles.at(0).detail,
                 u"Разница: Рассыпали"_s);
        // In the wide table the zero in transit keeps its cell; as a card the line drops that
        // fact, since it has nothing to tell.
        card.width(800);
        QTRY_VERIFY(card.has(u"line-1"_s) && !card.has(u"linesTable"_s));
        QStringList facts;
        for (const QLabel* l : card.find(u"line-1"_s)->findChildren<QLabel*>(u"factLabel"_s))
            facts << l->text();
        QCOMPARE(facts, (QStringList{"Отправлено", "Принято", "Почему разница"})); // no zero in transit
        QCOMPARE(card.buttons(), (QStringList{"fixDocument", "reverseDocument"}));

        // A draft shows no quantity in transit, even when the line carries one.
        QJsonObject draft = transfer;
        // The status and the quantity are changed together: 500 g in transit would be shown for a
        // dispatched transfer, so the empty cell must come from the draft status.
        draft["status"] = "DRAFT";
        QJsonArray lines = draft["lines"].toArray();
        QJsonObject line = lines[0].toObject();
        line["inTransitQty"] = "500";
        lines[0] = line;
        draft["lines"] = lines;
        card.serve(draft);
        // Widened before the reload, because tableCells() needs the table and the card is still in
        // its narrow form. Cell 3 is the one for the quantity in transit.
        card.width(1000);
        awaitTask(card.screen->_load());
        QTRY_VERIFY(card.has(u"linesTable"_s));
        QCOMPARE(tableCells(card, u"line-1"_s).at(3), QString());
    }

    // The limit is inclusive: 900 is wide and 899 is not. The window has no margins or navigation
    // here, so its width is also the page's. The way back to 900 shows that the switch works in
    // both directions.
    void wideFromANineHundredWindow() {
        Card card;
        card.serve(writeOffDraft());
        card.openLoaded(u"d1"_s, {}, 900);
        QVERIFY(card.screen->wide());
        QVERIFY(card.has(u"linesTable"_s));
        card.width(899);
        QTRY_VERIFY(!card.has(u"linesTable"_s));
        QVERIFY(!card.screen->wide());
        QVERIFY(card.has(u"line-1"_s));
        card.width(900);
        QTRY_VERIFY(card.has(u"linesTable"_s));
    }

    // The card's form and insets follow its page's width class, never the window's: beside the
    // navigation a 1024 window leaves a medium page, which lists the lines one by one, with the
    // narrow insets; the column is at most 1120 wide and centred in the page. A resize within the
    // class keeps the card's parts.
    void theFormFollowsThePagesWidthClass_data() { widthClassRows(); }
    void theFormFollowsThePagesWidthClass() {
        const auto [window, scale, wide, within] = widthClassRow();
        Card card;
        card.serve(writeOffDraft());
        card.openBeside(u"d1"_s, window, scale);
        // The navigation takes 264 of the window. A window of 1024 leaves 760, which is below 900,
        // so the frame gets 760 - 2 x 16 = 728.
        const int page = window.width() - 264;
        QTRY_COMPARE(card.screen->width(), page);
        // Lets queued rebuilds finish first. The checks that follow do not wait, and could
        // otherwise look at the form from before the resize.
        QVERIFY(queuedWorkDone());
        QCOMPARE(card.screen->wide(), wide);
        QCOMPARE(card.has(u"linesTable"_s), wide);
        QCOMPARE(card.has(u"line-1"_s), !wide);
        QTRY_COMPARE(card.screen->frame()->width(), std::min(1120, page - 2 * (wide ? 24 : 16)));
        const QString linesKey = wide ? u"linesTable"_s : u"line-1"_s;
        // Guarded pointers turn null when their widget is destroyed, so after the second resize
        // they tell a kept part from one built anew. The lookups by name then make sure the kept
        // widget is still the one in use.
        const QPointer<DocFrame> frame = card.screen->frame();
        const QPointer<QWidget> lines = card.find(linesKey);
        card.window->resize(within, window.height());
        QTRY_COMPARE(card.screen->width(), within - 264);
        QVERIFY(queuedWorkDone());
        QVERIFY(frame && lines);
        QCOMPARE(card.screen->frame(), frame.data());
        QCOMPARE(card.find(linesKey), lines.data());
        QTRY_COMPARE(frame->width(), std::min(1120, within - 264 - 2 * (wide ? 24 : 16)));
    }

    // Above the column's greatest width the spare room is split between the sides: (2000 - 1120) /
    // 2 = 440, or (1400 - 1000) / 2 = 200 with a column of 1000 passed in. Below it the inset of
    // the width class stays, 16 at 800 and 24 at 1000. stockSideExtra() is what exceeds that
    // inset: 440 - 24 = 416, and 0 where no room is left over.
    void pagePadding() {
        QCOMPARE(stockPagePaddingFor(2000), QMargins(440, 16, 440, 32));
        QCOMPARE(stockPagePaddingFor(800), QMargins(16, 16, 16, 32));
        QCOMPARE(stockPagePaddingFor(1000), QMargins(24, 16, 24, 32));
        QCOMPARE(stockPagePaddingFor(1400, 1000, 8), QMargins(200, 8, 200, 32));
        QWidget window;
        window.resize(2000, 600);
        QCOMPARE(stockSideExtra(&window), 416);
        window.resize(800, 600);
        QCOMPARE(stockSideExtra(&window), 0);
    }

    // The parts named here must exist before the switch and be the very same widgets after it. The
    // form of the lines differs with the width, so each row adds its own names to the shared ones.
    void aSwitchKeepsTheCard_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("parts");
        const QStringList shared{u"docFrame"_s,      u"documentHead"_s,    u"documentNote-0"_s,
                                 u"documentLines"_s, u"reverseDocument"_s, u"docMore"_s,
                                 u"docHistory"_s,    u"docTitle"_s};
        QTest::newRow("wide") << 1200 << shared + QStringList{u"linesTable"_s};
        QTest::newRow("narrow") << 600 << shared + QStringList{u"linesTitle"_s, u"line-1"_s, u"line-2"_s};
    }

    // A change of language words the card anew and a change of theme colours it anew: the same
    // parts stay, with the focus and the scroll; the card is never made again.
    void aSwitchKeepsTheCard() {
        QFETCH(int, width);
        QFETCH(QStringList, parts);
        Card card;
        // Posted, because the note that the document cannot be edited and the reverse button, both
        // followed below, belong to that state.
        card.serve(with(writeOffDraft(), {{"status", "POSTED"}, {"postedAt", "2024-03-14T10:00:00Z"}}));
        card.openLoaded(u"d1"_s, {}, width);
        // The window is made low so that the content does not fit and there is a scroll position
        // to keep.
        card.window->resize(width, 420);
        QCoreApplication::processEvents();
        std::vector<QPointer<QWidget>> kept;
        for (const QString& key : parts) {
            kept.emplace_back(card.find(key));
            QVERIFY2(kept.back(), qPrintable(key));
        }
        auto* scroll = card.find<QScrollArea>(u"document"_s);
        QVERIFY(scroll);
        // The range is set by the layout, and a scroll bar clamps its value to the range; setting
        // 40 too early would leave it at 0.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(40);
        const QPointer<TabroButton> reverse = card.find<TabroButton>(u"reverseDocument"_s);
        const QPointer<QWidget> focused = reverse->face();
        // A widget reports focus just while its window is active, so the window is activated
        // first.
        card.window->activateWindow();
        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        // Returns the names of parts that were destroyed or replaced. An empty list means they all
        // survived, and otherwise the failure names them.
        const auto stillThere = [&] {
            QStringList gone;
            for (int i = 0; i < parts.size(); ++i)
                if (!kept[size_t(i)] || card.find(parts.at(i)) != kept[size_t(i)].data())
                    gone << parts.at(i);
            return gone;
        };

        const Strings& kk = stringsFor(u"kk"_s);
        // Three steps make the switch: the strings themselves, the choice in the central state,
        // and the announcement that has the widgets word themselves anew. The way back repeats
        // them.
        setAppStrings(stringsFor(u"kk"_s));
        awaitTask(card.c().language().choose(u"kk"_s));
        tabroAnnounceLanguage();
        QCoreApplication::processEvents();
        // What the card shows is stored now and compared at the very end. A failed check leaves
        // the test at once, and here that would leave the app in Kazakh, or in the other theme,
        // for the tests that follow. The null checks serve the same end: a lost part must show up
        // in the comparison and not crash the run.
        const QStringList goneOnLanguage = stillThere();
        const QString button = reverse ? reverse->params().label : QString();
        const QString note = card.find<QLabel>(u"documentNote-0"_s) ? card.find<QLabel>(u"documentNote-0"_s)->text() : QString();
        const QStringList facts = card.factLabels();
        const QString title = card.find<QLabel>(u"docTitle"_s) ? card.find<QLabel>(u"docTitle"_s)->text() : QString();
        const bool focusOnLanguage = focused && focused->hasFocus();
        const int scrolledOnLanguage = scroll ? scroll->verticalScrollBar()->value() : -1;
        setAppStrings(stringsFor(u"ru"_s));
        awaitTask(card.c().language().choose(u"ru"_s));
        tabroAnnounceLanguage();

        const TabroTheme before = TabroTheme::of();
        const TabroTheme other = before.isDark() ? TabroTheme::light(before.palette) : TabroTheme::dark(before.palette);
        // If both themes had the same muted colour, the ink check at the end would pass without a
        // repaint.
        QVERIFY(other.neutrals.muted != before.neutrals.muted);
        TabroTheme::setCurrent(other);
        QCoreApplication::processEvents();
        const QStringList goneOnTheme = stillThere();
        auto* noteLabel = card.find<QLabel>(u"documentNote-0"_s);
        const QColor noteInk = noteLabel ? noteLabel->palette().color(QPalette::WindowText) : QColor();
        const bool focusOnTheme = focused && focused->hasFocus();
        TabroTheme::setCurrent(before);

        QCOMPARE(goneOnLanguage, QStringList());
        QCOMPARE(button, kk.stock().reverse());
        QCOMPARE(note, kk.stock().postedNotEditable());
        QVERIFY(facts.contains(kk.stock().warehouse()));
        QVERIFY(title.startsWith(kk.docs().kind(u"WRITE_OFF"_s).value_or(kk.stock().documentType(u"WRITE_OFF"_s))));
        QVERIFY(focusOnLanguage);
        QCOMPARE(scrolledOnLanguage, 40);
        QCOMPARE(goneOnTheme, QStringList());
        // The note's colour was taken while the other theme was current, so it is compared with
        // that theme although the first one is back by now.
        QCOMPARE(noteInk, other.neutrals.muted);
        QVERIFY(focusOnTheme);
    }

    void documentSums_data() {
        QTest::addColumn<QList<QJsonObject>>("lines");
        QTest::addColumn<QString>("sum");
        // The lines use qty and unitPrice, not the names found in served documents. Plain JSON
        // values are taken so that a row can pass a null price.
        const auto line = [](const QJsonValue& qty, const QJsonValue& price) {
            return QJsonObject{{"qty", qty}, {"unitPrice", price}};
        };
        QTest::newRow("none") << QList<QJsonObject>{} << u"0.00"_s;
        // 1.5 x 0.333 = 0.4995 is rounded to 0.50, and in the next row 0.015 goes up to 0.02.
        QTest::newRow("half a tiyn up") << QList<QJsonObject>{line("1.5", "0.333")} << u"0.50"_s;
        QTest::newRow("one and a half tiyn") << QList<QJsonObject>{line("1.5", "0.01")} << u"0.02"_s;
        QTest::newRow("no rounding") << QList<QJsonObject>{line("2", "100")} << u"200.00"_s;
        QTest::newRow("each line rounded first")
            << QList<QJsonObject>{line("1", "0.105"), line("1", "0.2"), line("1", "0.004")} << u"0.31"_s;
        // A quantity that is no number, a missing price and a negative quantity are skipped
        // without spoiling the sum; the last line gives the 7.00.
        QTest::newRow("unreadable lines add nothing")
            << QList<QJsonObject>{line("abc", "5"), line("2", QJsonValue()), line("-1", "3"), line("1", "7")}
            << u"7.00"_s;
        // The product has 28 digits, far past the 19 of a 64-bit integer and the 15 to 17 a double
        // can hold. The 1 at its end would be lost in floating point, so the row shows that the
        // sum is computed exactly.
        QTest::newRow("beyond 64 bits") << QList<QJsonObject>{line("99999999999999", "99999999999999")}
                                        << u"9999999999999800000000000001.00"_s;
    }
    void documentSums() {
        QFETCH(QList<QJsonObject>, lines);
        QFETCH(QString, sum);
        // The result is text with a point and two decimals, even for an empty list, and not the
        // form shown to the user.
        QCOMPARE(documentSum(lines), sum);
    }
};

TABRO_TEST(DocCardLoadTest)
#include "doc_card_load_test.moc"
