// Stock documents as list rows, the actions they offer and the bulk post of drafts.
#include "../stock_api/stock_fixture.h"
#include "i18n/common/strings.h"
#include "test_main.h"
#include "ui/common/branch_clock.h"
#include "ui/common/message_area.h"
#include "ui/stock/stock_common.h"
#include "ui/stock/stock_doc_rows.h"
#include "widgets/controls.h"

#include <QJsonArray>
#include <QTest>

#include <memory>

namespace {

// The tests pass this one table to the row and action builders and also read their expected
// reasons from it, so wording is compared within a single language.
const Strings& ru() {
    return stringsFor(u"ru"_qs);
}

// Turns each '~' of an expected text into a no-break space (U+00A0), which a reader can't tell
// from a plain space in a literal. nb(u"3~коробки") therefore matches only if the formatter joined
// number and unit with U+00A0; a plain space typed in the literal stays plain, as in "1~500~г
// (1,5~кг)" before the bracket.
QString nb(const char16_t* text) {
    QString out = QString::fromUtf16(text);
    out.replace(u'~', QChar(0x00A0));
    return out;
}

// A zone ahead of UTC, so that a late UTC evening falls on another calendar day. 20:30 UTC on 5
// March is past midnight on 6 March here, and a row that formatted the UTC date would show the
// wrong day.
const BranchClock almaty(u"Asia/Almaty"_qs);

// The actions as "id" or "id:R", R telling which reason: P post, D draft, F fix, $ pay.
QString actsText(const DocActs& acts) {
    // Flattens the actions into one line in the order they were offered, so a single comparison
    // covers presence, order and blocking. An action without a reason prints as its id and can be
    // used; "send:P" is offered but blocked for want of the post right.
    const Strings& s = ru();
    QStringList out;
    for (const DocAction& act : acts) {
        if (!act.reason) {
            out << act.id;
            continue;
        }
        const QString& r = *act.reason;
        // Reasons are recognised by their wording, so this works only on actions built with the
        // same string table. A reason that matches none of the four is printed in full, which puts
        // the unexpected text straight into the failure message.
        const QString code = r == s.docs().noRightPost()       ? u"P"_qs
                             : r == s.docs().noRightDraft()    ? u"D"_qs
                             : r == s.docs().noRightFix()      ? u"F"_qs
                             : r == s.suppliers().noRightPay() ? u"$"_qs
                                                               : r;
        out << act.id + u':' + code;
    }
    return out.join(u' ');
}

// The three sets differ by what the action tests need: kNoPay lacks only
// finance.transaction.create, which leaves "pay" visible but blocked, while kClerk also lacks
// supplier.debt.view, which removes "pay" altogether.
const QStringList kAllRights{"stock.view",         "stock.document.create",     "receipt.post",
                             "writeoff.approve",   "processing.post",           "inventory.post",
                             "supplier.debt.view", "finance.transaction.create"};
const QStringList kNoPay{"stock.view",      "stock.document.create", "receipt.post",      "writeoff.approve",
                         "processing.post", "inventory.post",        "supplier.debt.view"};
const QStringList kClerk{"stock.view", "stock.document.create"};

// The full path under kBase, as the fake server is told to match it. writesSeen() reports the same
// request without kBase, so expected logs spell the short path.
QString postPath(const QString& id) {
    return kBase + u"/stock-documents/"_qs + id + u"/post"_qs;
}

// One answer serves whichever draft is posted. Its id "d" equals none of the drafts' ids, so the
// counts in these tests can't come from matching the answer's id to the row.
const QJsonObject kPosted{{"id", "d"}, {"status", "POSTED"}, {"version", 2}};

// Sets just what the bulk post tests look at: the id goes into the path, the type decides whether
// an unsent posting is kept in the queue, and the number names a refused document in the message.
// The other fields keep their defaults.
DocRow draftRow(const QString& id, const QString& type, const QString& number) {
    return DocRow{.id = id, .type = type, .number = number};
}

// Gives an empty string when the page shows no message, so a missing message fails the comparison
// with a readable difference instead of dereferencing an empty optional.
QString shownMessage(QWidget* page) {
    const auto& shown = MessageArea::of(page)->shown();
    return shown ? shown->text : QString();
}

} // namespace

// The first tests check pure mapping: a document or a kept press goes in and a row or an action
// list comes out. The bulk post tests run against a fake server, each with its own fixture, and
// check both the requests that arrived and the message left on the page. Slots ending in _data
// fill the table for the slot of the same name.
class StockRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the other slots. postDrafts() is given no string table, yet its messages
    // are compared in Russian, so the application's strings have to be set first.
    void initTestCase() { setAppStrings(ru()); }

    // An empty "here" stands for a list that is not tied to one warehouse; rowsByType() turns it
    // into a missing value. A row without docNo expects an empty number, not a bare prefix such as
    // "ПМ-".
    void rowsByType_data() {
        QTest::addColumn<QJsonObject>("document");
        QTest::addColumn<QString>("here");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("subtitle");
        // docNo is a string here and a plain number in the processing case below; both have to
        // give a number after the prefix.
        const QJsonObject transfer{
            {"type", "TRANSFER"}, {"docNo", "4"}, {"warehouseId", "w1"}, {"destinationWarehouseId", "w2"}};
        // Two things are checked by these lines: the INPUT line must not appear in the subtitle,
        // and an OUTPUT line without a name still takes its place, which gives the empty piece in
        // "Тесто, , Начинка".
        const QJsonArray processingLines{
            QJsonObject{{"itemName", "Тесто"}, {"role", "OUTPUT"}},
            QJsonObject{{"itemName", "Мука"}, {"role", "INPUT"}},
            QJsonObject{{"role", "OUTPUT"}},
            QJsonObject{{"itemName", "Начинка"}, {"role", "OUTPUT"}},
        };
        // Streams the values in the order of the columns declared above. Qt Test checks the type
        // of each value against its column at run time, so a new column needs a value here too.
        const auto row = [](const char* name, const QJsonObject& d, const QString& here,
                            const char16_t* number, const char16_t* subtitle) {
            QTest::newRow(name) << d << here << QString::fromUtf16(number) << QString::fromUtf16(subtitle);
        };
        // The subtitle names the other side of the transfer. Seen from w1 it says where the goods
        // go, seen from w2 where they came from, and with no side given it reads as from the
        // source.
        row("transfer from its source", transfer, "w1", u"ПМ-4", u"На «Бар»");
        row("transfer without a side", transfer, QString(), u"ПМ-4", u"На «Бар»");
        row("transfer on its destination", transfer, "w2", u"ПМ-4", u"С «Кухня»");
        // w9 is not in the warehouse names passed to the row, so a general phrase stands in for
        // the name, and the raw id is not shown.
        row("transfer to an unknown warehouse",
            {{"type", "TRANSFER"}, {"warehouseId", "w1"}, {"destinationWarehouseId", "w9"}}, "w1", u"",
            u"На другой склад");
        row("processing lists its outputs",
            {{"type", "PROCESSING"}, {"docNo", 7}, {"lines", processingLines}}, QString(), u"П-7",
            u"Тесто, , Начинка");
        // These three cases separate a missing comment from an empty one. Spaces around a comment
        // are trimmed, a missing comment falls back to the default phrase, and a comment that is
        // present but empty leaves the subtitle empty.
        row("no revenue with a comment", {{"type", "NO_REVENUE"}, {"docNo", "2"}, {"comment", "  Гость  "}},
            QString(), u"ЗЗ-2", u"Гость");
        row("no revenue without a comment", {{"type", "NO_REVENUE"}}, QString(), u"", u"За счёт заведения");
        row("no revenue with an empty comment", {{"type", "NO_REVENUE"}, {"comment", ""}}, QString(), u"",
            u"");
        // The supplier's name is shown with plainer punctuation: the spaced long dash becomes a
        // comma and the short dash a hyphen. The invoice number follows after " · ".
        row("receipt supplier in plain form",
            {{"type", "RECEIPT"},
             {"docNo", "12"},
             {"supplierName", "Агро — Сервис–Плюс"},
             {"externalNo", "77"}},
            QString(), u"Н-12", u"Агро, Сервис-Плюс · накладная 77");
        // With no supplier the separator goes too, so the subtitle doesn't begin with " · ".
        row("receipt without a supplier", {{"type", "RECEIPT"}, {"externalNo", "77"}}, QString(), u"",
            u"накладная 77");
        row("opening balance", {{"type", "OPENING_BALANCE"}, {"docNo", "1"}}, QString(), u"НО-1",
            u"Остатки на начало дня");
        // A reason name from the server is shown as it came; when there is only a code, as in the
        // next case, the phrase is looked up from the code.
        row("write-off reason name", {{"type", "WRITE_OFF"}, {"docNo", "3"}, {"reasonName", "Разбили"}},
            QString(), u"С-3", u"Разбили");
        row("write-off reason code", {{"type", "WRITE_OFF"}, {"reasonCode", "EXPIRY"}}, QString(), u"",
            u"Истёк срок годности");
        // A type without a prefix of its own falls back to "Д" and an empty subtitle.
        row("other type", {{"type", "REVERSAL"}, {"docNo", "9"}}, QString(), u"Д-9", u"");
    }
    void rowsByType() {
        QFETCH(QJsonObject, document);
        QFETCH(QString, here);
        QFETCH(QString, number);
        QFETCH(QString, subtitle);
        const QHash<QString, QString> warehouses{{"w1", "Кухня"}, {"w2", "Бар"}};
        // An empty "here" has to become nullopt, because an empty string would be a warehouse id
        // that matches neither side of a transfer.
        const DocRow row = stockDocRow(
            ru(), StockDocument::fromJson(document), almaty,
            {.here = here.isEmpty() ? std::nullopt : std::optional(here), .warehouses = warehouses});
        QCOMPARE(row.number, number);
        QCOMPARE(row.subtitle, subtitle);
        // QVERIFY leaves the slot on failure, so the next line dereferences the document only when
        // the row has one. The raw JSON must come through unchanged.
        QVERIFY(row.document);
        QCOMPARE(row.document->raw, document);
    }

    // One full document and one nearly empty one. The three lines of the full one each leave out
    // more than the one before, to reach a fallback for name, quantity and amount.
    void rowFieldsAndLines() {
        const QJsonObject d{
            {"id", "d1"},
            {"type", "RECEIPT"},
            {"status", "POSTED"},
            {"occurredAt", "2025-03-05T20:30:00Z"},
            {"warehouseId", "w1"},
            {"totalAmount", "1234567.5"},
            {"createdByName", "Айгерим"},
            {"lines", QJsonArray{QJsonObject{{"itemName", "Молоко"},
                                             {"inputQty", "3"},
                                             {"inputUnit", "box"},
                                             {"baseQty", "36"},
                                             {"baseUnit", "l"},
                                             {"amount", "5400.50"}},
                                 QJsonObject{{"baseQty", "1500"}, {"baseUnit", "g"}},
                                 QJsonObject{{"itemName", "Соль"}}}},
        };
        const DocRow row =
            stockDocRow(ru(), StockDocument::fromJson(d), almaty, {.warehouses = {{"w1", "Кухня"}}});
        QCOMPARE(row.id, u"d1"_qs);
        // Late in the UTC evening it is already the next day in Almaty.
        QCOMPARE(row.date, u"06.03.2025"_qs);
        QCOMPARE(row.occurredAt, QDateTime(QDate(2025, 3, 5), QTime(20, 30), QTimeZone::utc()));
        QCOMPARE(row.warehouse, u"Кухня"_qs);
        // The document total is rounded to whole tenge, 1234567.5 becoming 1 234 568, while the
        // amount of a line below keeps its two decimals.
        QCOMPARE(row.total, std::optional(nb(u"1~234~568~₸")));
        QCOMPARE(row.author, u"Айгерим"_qs);
        QCOMPARE(static_cast<int>(row.state), static_cast<int>(DocState::posted));
        QVERIFY(row.lines);
        QCOMPARE(row.lines->size(), 3);
        // The quantity as entered wins over the base quantity: 3 boxes are shown, not the 36
        // litres they hold.
        QCOMPARE(row.lines->at(0).quantity, nb(u"3~коробки"));
        QCOMPARE(row.lines->at(0).amount, std::optional(nb(u"5~400,50~₸")));
        QCOMPARE(row.lines->at(1).name, u"Позиция"_qs);
        // Without an entered quantity the base one is used, and from 1500 g the larger unit is
        // added in brackets: 1500 / 1000 = 1,5 kg.
        QCOMPARE(row.lines->at(1).quantity, nb(u"1~500~г (1,5~кг)"));
        QCOMPARE(row.lines->at(1).amount, std::nullopt);
        // A line with no quantity at all reads "нет"; an empty text or a zero would say something
        // else.
        QCOMPARE(row.lines->at(2).quantity, u"нет"_qs);

        // Nothing the server left out fails the row.
        const DocRow bare = stockDocRow(
            ru(), StockDocument::fromJson({{"occurredAt", "not a time"}, {"totalAmount", "12,5"}}), almaty);
        QCOMPARE(bare.occurredAt, std::nullopt);
        QCOMPARE(bare.date, QString());
        // "12,5" with a comma is not read as a number, so it is shown exactly as it came instead
        // of being dropped or turned into zero.
        QCOMPARE(bare.total, std::optional(u"12,5"_qs));
        // Missing lines stay distinct from an empty list: the row says it has none to show rather
        // than that the document has zero lines.
        QCOMPARE(bare.lines, std::nullopt);
        QCOMPARE(bare.warehouse, QString());
        // A document without a status ends up in the reversed state, so it doesn't pass for a
        // draft or a posted one.
        QCOMPARE(static_cast<int>(bare.state), static_cast<int>(DocState::reversed));
    }

    // A press is a posting kept on this device until it can be sent. The same press is changed
    // step by step below, so each check also depends on the fields set before it.
    void keptRows() {
        StockPress press;
        press.id = "p1";
        press.body = QJsonObject{{"occurredAt", "2025-03-05T20:30:00Z"}};
        press.view =
            QJsonObject{{"lines", QJsonArray{QJsonObject{{"name", "Молоко"}, {"qty", "1500"}, {"unit", "ml"}},
                                             QJsonObject{{"unit", "g"}}}}};
        const DocRow waiting = keptDocRow(ru(), press, almaty, "Кухня");
        // The row id has a "kept-" prefix that sets it apart from server document ids; the bare id
        // of the press travels in pressId.
        QCOMPARE(waiting.id, u"kept-p1"_qs);
        // With nothing in press.first to name a type, the row counts as a write-off.
        QCOMPARE(waiting.type, u"WRITE_OFF"_qs);
        QCOMPARE(waiting.number, QString());
        QCOMPARE(waiting.subtitle, u"Акт списания"_qs);
        QCOMPARE(waiting.date, u"06.03.2025"_qs);
        QCOMPARE(waiting.warehouse, u"Кухня"_qs);
        QCOMPARE(static_cast<int>(waiting.state), static_cast<int>(DocState::waiting));
        QCOMPARE(waiting.pressId, std::optional<QString>(u"p1"_qs));
        // The server has no document for a kept press yet, so the row carries none and code that
        // reads row.document must check it first.
        QVERIFY(!waiting.document);
        QCOMPARE(waiting.lines->at(0).quantity, nb(u"1~500~мл (1,5~л)"));
        QCOMPARE(waiting.lines->at(1).name, u"Позиция"_qs);
        // A unit without a quantity is not enough to show an amount, so "g" alone still gives
        // "нет".
        QCOMPARE(waiting.lines->at(1).quantity, u"нет"_qs);

        // The type is read from press.first, the supplier from press.body, and the refusal text
        // alone moves the state from waiting to refused.
        press.first = QJsonObject{{"type", "RECEIPT"}};
        press.body.insert("supplierName", "Агро");
        press.refusal = "Нет склада";
        const DocRow refused = keptDocRow(ru(), press, almaty, "Кухня");
        QCOMPARE(refused.type, u"RECEIPT"_qs);
        QCOMPARE(refused.subtitle, u"Агро"_qs);
        QCOMPARE(static_cast<int>(refused.state), static_cast<int>(DocState::refused));
        // The supplier is still in the body at this point, so this shows that a reason in the view
        // goes before the supplier's name.
        press.view.insert("reason", "Порча");
        QCOMPARE(keptDocRow(ru(), press, almaty, "").subtitle, u"Порча"_qs);
    }

    // Expected actions are written in the notation of actsText(). An action can be absent, when
    // the document's state rules it out, or present with a reason, when only a right is missing;
    // the cases keep the two apart.
    void actionsByDocumentAndRights_data() {
        QTest::addColumn<QJsonObject>("document");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("postWaits");
        QTest::addColumn<QString>("acts");
        // Takes the document by value to give it the id "d1". The cases on deleted documents rely
        // on that id: latestRevisionId "d1" means the document is itself the latest revision.
        const auto row = [](const char* name, QJsonObject d, const QStringList& rights, const char* acts,
                            bool postWaits = false) {
            d.insert("id", "d1");
            QTest::newRow(name) << d << rights << postWaits << QString::fromUtf8(acts);
        };
        const QJsonObject transfer{{"type", "TRANSFER"}};
        // Works on a copy, so the shared transfer document stays as it is for the next case.
        auto with = [](QJsonObject d, std::initializer_list<std::pair<const char*, QJsonValue>> more) {
            for (const auto& [k, v] : more)
                d.insert(QString::fromUtf8(k), v);
            return d;
        };
        row("no revenue posted", {{"type", "NO_REVENUE"}, {"status", "POSTED"}}, kAllRights, "open history");
        // The deleted mark adds no "restore" here, even with all rights: this type offers nothing
        // beyond opening and history.
        row("no revenue draft", {{"type", "NO_REVENUE"}, {"status", "DRAFT"}, {"deleted", true}}, kAllRights,
            "open history");
        row("transfer draft", with(transfer, {{"status", "DRAFT"}}), kAllRights,
            "open send cancel history copy");
        // Cancelling a transfer draft takes the post right, unlike a write-off draft, which the
        // clerk may cancel in the case further down.
        row("transfer draft, clerk", with(transfer, {{"status", "DRAFT"}}), kClerk,
            "open send:P cancel:P history copy:D");
        row("transfer dispatched", with(transfer, {{"status", "DISPATCHED"}}), kAllRights,
            "open accept fix reverse moves history copy");
        // Once a reversing document exists, a link to it takes the place of "accept", "fix" and
        // "reverse".
        row("transfer dispatched, reversed",
            with(transfer, {{"status", "DISPATCHED"}, {"reversedByDocumentId", "r"}}), kAllRights,
            "open reversal moves history copy");
        row("transfer received", with(transfer, {{"status", "RECEIVED"}}), kAllRights,
            "open fix reverse moves history copy");
        // A settlement document rules out "fix" and "reverse" for a received transfer without
        // offering a "reversal" link, as nothing has reversed it.
        row("transfer received and settled",
            with(transfer, {{"status", "RECEIVED"}, {"settlementDocumentId", "s"}}), kAllRights,
            "open moves history copy");
        row("transfer partial", with(transfer, {{"status", "PARTIAL"}}), kAllRights,
            "open moves history copy");
        row("write-off draft", {{"type", "WRITE_OFF"}, {"status", "DRAFT"}}, kAllRights,
            "open post cancel history copy");
        // While a posting of this draft waits to be sent, "post" is left out entirely and not
        // shown as blocked, so it can't be started a second time. Cancelling stays possible.
        row("write-off draft, posting waits", {{"type", "WRITE_OFF"}, {"status", "DRAFT"}}, kAllRights,
            "open cancel history copy", true);
        row("write-off draft, clerk", {{"type", "WRITE_OFF"}, {"status", "DRAFT"}}, kClerk,
            "open post:P cancel history copy");
        row("write-off posted", {{"type", "WRITE_OFF"}, {"status", "POSTED"}}, kAllRights,
            "open edit unpost fix reverse delete moves history copy");
        // The clerk's blocked actions fall under two reasons: "edit", "unpost" and "fix" name the
        // fix right, "reverse" and "delete" the post right.
        row("write-off posted, clerk", {{"type", "WRITE_OFF"}, {"status", "POSTED"}}, kClerk,
            "open edit:F unpost:F fix:F reverse:P delete:P moves history copy");
        // A write-off that came from another source can be looked at and copied, but not changed
        // or reversed from here.
        row("write-off from elsewhere",
            {{"type", "WRITE_OFF"}, {"status", "POSTED"}, {"sourceType", "ORDER_ITEM"}}, kAllRights,
            "open moves history copy");
        row("write-off of a later revision", {{"type", "WRITE_OFF"}, {"status", "POSTED"}, {"revisionNo", 3}},
            kAllRights, "open edit unpost fix reverse delete versions moves history copy");
        row("write-off without status", {{"type", "WRITE_OFF"}}, kAllRights, "open moves history copy");
        // An opening balance can be unposted and reversed like a write-off, but has neither "edit"
        // nor "copy".
        row("opening balance posted", {{"type", "OPENING_BALANCE"}, {"status", "POSTED"}}, kAllRights,
            "open unpost fix reverse delete moves history");
        row("reversal document", {{"type", "REVERSAL"}, {"status", "POSTED"}}, kAllRights,
            "open moves history");
        // Only the latest revision can be restored. An id equal to the document's own, or no
        // latestRevisionId at all, allows it; "d9" below points at another document and removes
        // the action.
        row("deleted latest revision",
            {{"type", "WRITE_OFF"}, {"status", "CANCELLED"}, {"deleted", true}, {"latestRevisionId", "d1"}},
            kAllRights, "open restore versions history copy");
        row("deleted without revisions", {{"type", "WRITE_OFF"}, {"status", "CANCELLED"}, {"deleted", true}},
            kClerk, "open restore:F versions history copy");
        row("deleted older revision",
            {{"type", "WRITE_OFF"}, {"status", "CANCELLED"}, {"deleted", true}, {"latestRevisionId", "d9"}},
            kAllRights, "open versions history copy");
        // The same as the case above plus a reversing document: being deleted outweighs it, and no
        // "reversal" link appears.
        row("deleted reversed offers no reversal",
            {{"type", "WRITE_OFF"},
             {"status", "CANCELLED"},
             {"deleted", true},
             {"latestRevisionId", "d9"},
             {"reversedByDocumentId", "r"}},
            kAllRights, "open versions history copy");
        const QJsonObject receipt{{"type", "RECEIPT"}, {"status", "POSTED"}, {"supplierId", "s1"}};
        row("receipt pay", receipt, kAllRights, "open edit unpost fix reverse delete pay moves history copy");
        // Paying is blocked with a reason when only the transaction right is missing, hidden when
        // the debts right is missing, and absent whoever asks when the receipt names no supplier.
        row("receipt pay without the transaction right", receipt, kNoPay,
            "open edit unpost fix reverse delete pay:$ moves history copy");
        row("receipt without debts right", receipt, kClerk,
            "open edit:F unpost:F fix:F reverse:P delete:P moves history copy");
        row("receipt without a supplier", {{"type", "RECEIPT"}, {"status", "POSTED"}}, kAllRights,
            "open edit unpost fix reverse delete moves history copy");
        row("processing draft, clerk", {{"type", "PROCESSING"}, {"status", "DRAFT"}}, kClerk,
            "open post:P cancel history copy");
    }
    void actionsByDocumentAndRights() {
        QFETCH(QJsonObject, document);
        QFETCH(QStringList, rights);
        QFETCH(bool, postWaits);
        QFETCH(QString, acts);
        // The rights come in through the fixture's controller, so each table row needs its own.
        auto f = stockFixture(rights);
        QCOMPARE(actsText(stockDocActs(ru(), *f->controller, StockDocument::fromJson(document), postWaits)),
                 acts);
    }

    // The refusal sits in the middle on purpose: the third draft must still be posted after the
    // second was turned down, and the summary must count both successes around it.
    void bulkPostGoesInOrderAndNamesRefusals() {
        auto f = stockFixture(kAllRights);
        // The first answer takes 200 ms while the others are ready at once, which leaves time for
        // a later posting to overtake it if the drafts were not sent one after another.
        f->server.on("POST", postPath("d1"), FakeResponse::json(kPosted).delayHead(200));
        f->server.on("POST", postPath("d2"), FakeResponse::error(422, "NEGATIVE_STOCK", "Не хватает муки"));
        f->server.on("POST", postPath("d3"), FakeResponse::json(kPosted));
        // The key check below goes through the whole request log, so anything logged before the
        // posting has to be dropped first.
        f->server.clearLog();
        QWidget page;
        page.show();
        awaitTask(postDrafts(&page, *f->controller,
                             {draftRow("d1", "WRITE_OFF", "С-1"), draftRow("d2", "PROCESSING", "П-2"),
                              draftRow("d3", "RECEIPT", "Н-3")}));
        QCOMPARE(writesSeen(f->server),
                 (QStringList{"POST /stock-documents/d1/post", "POST /stock-documents/d2/post",
                              "POST /stock-documents/d3/post"}));
        // Each posting went under its own name.
        const auto sent = f->server.requests();
        QSet<QByteArray> keys;
        for (const FakeRequest& r : sent)
            keys.insert(r.header("Idempotency-Key"));
        // A set keeps equal keys once, so three entries mean three different keys; two drafts
        // sharing one would leave 2.
        QCOMPARE(keys.size(), 3);
        QCOMPARE(shownMessage(&page), u"Проведено 2 из 3. Не прошли: П-2 (Не хватает муки)"_qs);
    }

    // A gateway's 502 page says nothing of what the server did with the posting. The write-off
    // goes into the queue and is counted as waiting; the processing is neither kept nor listed as
    // refused, which gives 0 posted of 2 and 1 waiting.
    void unreachableServerKeepsWriteOffsOnly() {
        auto f = stockFixture(kAllRights);
        f->server.on("POST", postPath("w1"), FakeResponse::gatewayPage(502));
        f->server.on("POST", postPath("p1"), FakeResponse::gatewayPage(502));
        QWidget page;
        page.show();
        awaitTask(postDrafts(&page, *f->controller,
                             {draftRow("w1", "WRITE_OFF", "С-1"), draftRow("p1", "PROCESSING", "П-1")}));
        QCOMPARE(shownMessage(&page), u"Проведено 0 из 2. Ждут отправки: 1"_qs);
        QCOMPARE(f->controller->stockQueue().presses().size(), 1);
        QCOMPARE(f->controller->stockQueue().presses().first().documentId, std::optional(u"w1"_qs));
        // Lets the queue finish its sending attempt before the fixture it works with is destroyed.
        awaitTask(f->controller->stockQueue().flush().wait());
    }

    // After a dropped connection the client can't know whether the posting took effect. Repeating
    // it under the same key lets the server recognise it, so a document isn't posted twice.
    void repeatedBulkPostAfterALostAnswerKeepsTheKey() {
        auto f = stockFixture(kAllRights);
        f->server.on("POST", postPath("p1"), FakeResponse::dropped());
        QWidget page;
        page.show();
        awaitTask(postDrafts(&page, *f->controller, {draftRow("p1", "PROCESSING", "П-1")}));
        QCOMPARE(shownMessage(&page), u"Проведено 0 из 1"_qs);
        f->server.on("POST", postPath("p1"), FakeResponse::json(kPosted));
        awaitTask(postDrafts(&page, *f->controller, {draftRow("p1", "PROCESSING", "П-1")}));
        QCOMPARE(shownMessage(&page), u"Проведено 1 из 1"_qs);
        const auto sent = f->server.requests("POST", postPath("p1"));
        // Each of the two runs sends at least one request. More are allowed, as a run may resend,
        // but all of them must carry the first one's key.
        QVERIFY(sent.size() >= 2);
        for (const FakeRequest& r : sent)
            QCOMPARE(r.header("Idempotency-Key"), sent.first().header("Idempotency-Key"));
    }

    // The server says the key was already used, so the operation may stand recorded. The message
    // says so instead of reporting a plain refusal, and offers a way to start a new operation on
    // purpose.
    void recordedPostingIsShownAsRecorded() {
        auto f = stockFixture(kAllRights);
        f->server.on("POST", postPath("d1"), FakeResponse::json(kPosted));
        // The queued answer is used once and goes before the standing one, so the first posting
        // meets the refusal and the second one succeeds.
        f->server.queue("POST", postPath("d1"),
                        FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED", "Уже было"));
        QWidget page;
        page.show();
        int refreshed = 0;
        awaitTask(postDrafts(&page, *f->controller, {draftRow("d1", "WRITE_OFF", "С-1")},
                             [&refreshed]() -> QCoro::Task<void> {
                                 ++refreshed;
                                 co_return;
                             }));
        // The list is refreshed once although nothing counts as newly posted, since the recorded
        // operation may have changed what it shows.
        QCOMPARE(refreshed, 1);
        const auto& shown = MessageArea::of(&page)->shown();
        QVERIFY(shown);
        QCOMPARE(shown->text, u"Проведено 0 из 1. "_qs + ru().operationRecorded());
        QCOMPARE(shown->actionKey, u"newOperation"_qs);
        // The action frees the name: the next posting is a new operation.
        const QByteArray firstKey =
            f->server.requests("POST", postPath("d1")).first().header("Idempotency-Key");
        shown->onAction();
        // The key is replaced some time after onAction() returns. Posting again before that would
        // still go out under the old key, so this polls the key stored under "stock-post:" and the
        // document id until it differs.
        QTRY_VERIFY(awaitTask(f->controller->api().keys()->open(u"stock-post:d1"_qs)).toUtf8() != firstKey);
        awaitTask(postDrafts(&page, *f->controller, {draftRow("d1", "WRITE_OFF", "С-1")}));
        QCOMPARE(shownMessage(&page), u"Проведено 1 из 1"_qs);
        QVERIFY(f->server.requests("POST", postPath("d1")).last().header("Idempotency-Key") != firstKey);
    }

    // The user may leave the page while postings are under way. The task must then run to its end
    // without touching the widget that is gone, and the document must have been sent exactly once.
    void bulkPostOutlivesItsPage() {
        auto f = stockFixture(kAllRights);
        f->server.on("POST", postPath("d1"), FakeResponse::json(kPosted).delayHead(100));
        auto page = std::make_unique<QWidget>();
        auto running = postDrafts(page.get(), *f->controller, {draftRow("d1", "WRITE_OFF", "С-1")});
        // The answer is delayed by 100 ms, so the page goes away while the posting is still
        // waiting for it.
        page.reset();
        awaitTask(std::move(running));
        QCOMPARE(f->server.requests("POST", postPath("d1")).size(), 1);
    }

    void showDeletedSwitchRow() {
        bool seen = false;
        // The switch is returned without a parent, so the test has to own it.
        std::unique_ptr<QWidget> row(showDeletedSwitch(ru(), true, [&seen](bool v) { seen = v; }));
        QCOMPARE(row->objectName(), u"showDeleted"_qs);
        // qobject_cast gives null for a widget of another class, so the check has to come before
        // the title is read.
        auto* switchRow = qobject_cast<TabroSwitchRow*>(row.get());
        QVERIFY(switchRow);
        QCOMPARE(switchRow->titleLabel()->text(), u"Показывать удалённые"_qs);
    }
};

// A Q_OBJECT class declared in a .cpp file needs its generated .moc included after the class, or
// its slots would not link.
TABRO_TEST(StockRowsTest)
#include "stock_rows_test.moc"
