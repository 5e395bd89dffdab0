// The suppliers list and one supplier's sheet against the fake server: the rows' subtitles and
// who sees which buttons, the sheet's reload after it closes and the new supplier opened at once;
// the payment delay and the price change as tables of what is typed and what is sent, the
// editors closing each other, the journal filter's newest answer, the reason texts, and sheets
// closed with a request in flight.
#include "catalogue_fixture.h"
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "test_main.h"
#include "ui/purchase/supplier_sheet.h"
#include "ui/purchase/suppliers_tab.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;
using namespace catalogue;

namespace {

// The no-break space that the expected texts have between groups of digits and before the tenge
// sign. A plain space in its place would look the same and fail the comparison.
const QString nb(QChar(0x00A0));

// Only adds the sign, so the digits come already grouped and with a decimal comma: "12,30" as it
// is, but 1500 as "1", nb, "500".
QString tengeText(const QString& digits) {
    return digits + nb + u"₸"_s;
}

// A catalogue window holding one supplier's sheet. Answers belong on f->server between the
// constructor and open(), because open() creates the sheet and its first requests follow. Until
// then sheet is null, and the helpers that look inside it have nothing to work on.
struct SheetWindow : CatalogueWindow {
    SupplierSheet* sheet = nullptr;
    explicit SheetWindow(const QStringList& rights = kAllPurchaseRights, QSize size = QSize(1000, 1400))
        : CatalogueWindow(rights, size) {}
    // The sheet is handed a ready record, so the version and the payment delay it starts from come
    // from this JSON.
    void open(const Obj& supplier = supplierJson()) {
        sheet = new SupplierSheet(*f->controller, SupplierRecord::fromJson(supplier));
        show(sheet);
    }
    bool loaded() const { return sheet->positions().has_value() && !sheet->findChild<QWidget*>()->isHidden(); }
    PositionRows* rows() const { return find<PositionRows>(u"supplierItems"_s); }
    // Presses a position's part in whichever of the two lists holds it.
    bool pressPosition(const QString& key) const {
        // The short circuit keeps it to one press: the second list is tried only when the first
        // did not take it. False means that neither list did.
        return pressPart(find<PositionRows>(u"supplierItems"_s), key) ||
               pressPart(find<PositionRows>(u"supplierItemsBelow"_s), key);
    }
    // A list that is absent or hidden counts as not having the part, so a false answer means the
    // user cannot see the button, not that no row object knows of it.
    bool hasPart(const QString& key) const {
        for (const QString& list : {u"supplierItems"_s, u"supplierItemsBelow"_s})
            if (auto* rows = find<PositionRows>(list); rows && rows->isVisible() && rows->part(key))
                return true;
        return false;
    }
    // Keeps the journal's own order, so comparing the result checks the order of the entries along
    // with their wording.
    QStringList journalTitles() const {
        QStringList titles;
        for (const TabroRowValues& row : need<TabroRowList>(u"priceJournal"_s)->rows())
            titles << row.title;
        return titles;
    }
    // False both when the button is absent and when it is there without the hint; only a true
    // answer tells the button's state.
    bool missingShown(const QString& button) const {
        auto* b = find<TabroButton>(button);
        return b && b->showingMissing();
    }
};

} // namespace

// The tests register answers, show a SuppliersTab and wait for suppliers() to hold a value before
// looking at it. That value also arrives when the user may not list suppliers, as an empty list,
// so the same wait serves both cases.
class SuppliersTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsAndWhatEachRightShows_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("manage");
        QTest::newRow("manages") << kAllPurchaseRights << true;
        // This one right is enough to list the suppliers, but the new supplier button stays away
        // and the note under the list is the one for viewing.
        QTest::newRow("only reads") << QStringList{u"po.create"_s} << false;
    }
    void rowsAndWhatEachRightShows() {
        QFETCH(QStringList, rights);
        QFETCH(bool, manage);
        CatalogueWindow w(rights);
        // With neither contact, lead time nor minimum order the subtitle has to shrink to the
        // phone alone, with no separators left over.
        const Obj phoneOnly{{"id", "s2"}, {"name", "Сүт"}, {"phone", "+77020000000"}};
        w.f->server.on("GET", kBase + "/suppliers", FakeResponse::json(Obj{{"items", Arr{supplierJson(), phoneOnly}}}));
        auto* tab = new SuppliersTab(*w.f->controller);
        w.show(tab);
        QTRY_VERIFY(tab->suppliers().has_value());
        const auto& rows = w.need<TabroRowList>(u"suppliersRows"_s)->rows();
        QCOMPARE(int(rows.size()), 2);
        QCOMPARE(rows[0].key, u"supplier-s1"_s);
        // WhatsApp wins over the phone, both in the program's phone form; the minimum order in
        // whole tenge.
        QCOMPARE(rows[0].subtitle, u"Айгуль · +7 701 123 45 67 · привозит за 3 дн. · минимальный заказ 15"_s + nb +
                                       u"000"_s + nb + u"₸"_s);
        QCOMPARE(rows[1].subtitle, u"+7 702 000 00 00"_s);
        QCOMPARE(w.shows(u"newSupplier"_s), manage);
        const MenuTexts& t = Strings::of(tab).menu();
        QCOMPARE(w.text(u"suppliersNote"_s), manage ? t.suppliersNoteManage() : t.suppliersNoteView());
        QVERIFY(w.find(u"suppliersList"_s));
    }

    // The right to manage suppliers does not include listing them. The tab must then settle on an
    // empty list by itself, without a request that the server would have to refuse.
    void withoutAListingRightNothingIsAsked() {
        CatalogueWindow w({u"supplier.manage"_s});
        auto* tab = new SuppliersTab(*w.f->controller);
        w.show(tab);
        QTRY_VERIFY(tab->suppliers().has_value());
        // Waiting for open requests first gives the zero below its meaning: a request sent by
        // mistake would have been counted by now.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.count("GET", kBase + "/suppliers"), 0);
        QVERIFY(w.shows(u"noSuppliers"_s));
    }

    // Follows the number of list requests: 1 when the tab is shown, 2 after the sheet closes, 3
    // after a supplier is created.
    void theListReloadsAfterTheSheetAndANewSupplierOpens() {
        CatalogueWindow w;
        serveCatalogue(w.f->server);
        w.f->server.on("GET", kBase + "/suppliers", FakeResponse::json(Obj{{"items", Arr{supplierJson()}}}));
        auto* tab = new SuppliersTab(*w.f->controller);
        w.show(tab);
        QTRY_VERIFY(tab->suppliers().has_value());
        QVERIFY(pressRow(tab->list(), u"supplier-s1"_s));
        QTRY_VERIFY(visibleNamed(u"supplierSheet-s1"_s));
        QCOMPARE(w.f->server.count("GET", kBase + "/suppliers"), 1);
        TabroRoute::of(visibleNamed(u"supplierSheet-s1"_s))->dismiss();
        QTRY_COMPARE(w.f->server.count("GET", kBase + "/suppliers"), 2);
        QTRY_VERIFY(!visibleNamed(u"supplierSheet-s1"_s));

        // A created supplier is in the reloaded list, and its sheet opens at once.
        const Obj created{{"id", "s9"}, {"name", "Новый"}, {"version", 1}};
        w.f->server.on("POST", kBase + "/suppliers", FakeResponse::json(created, 201));
        // Replaced before the form is even opened, because the reload that follows the creation
        // must already find s9. With the old answer the list would stay at one supplier and the
        // size check below would fail.
        w.f->server.on("GET", kBase + "/suppliers", FakeResponse::json(Obj{{"items", Arr{supplierJson(), created}}}));
        // The new supplier's sheet loads as soon as it opens, and asks for the journal under its
        // own id.
        w.f->server.on("GET", kBase + "/suppliers/s9/price-journal", FakeResponse::json(Obj{{"items", Arr{}}}));
        w.press(u"newSupplier"_s);
        QTRY_VERIFY(visibleNamed(u"newSupplierSheet"_s));
        ScreenHarness form(visibleNamed(u"newSupplierSheet"_s));
        form.type(u"supplierName"_s, u"Новый"_s);
        form.press(u"saveNewSupplier"_s);
        QTRY_VERIFY(visibleNamed(u"supplierSheet-s9"_s));
        QCOMPARE(int(tab->suppliers()->size()), 2);
        QCOMPARE(w.f->server.count("GET", kBase + "/suppliers"), 3);
    }
};

// A sheet has loaded once positions() holds a value, so the tests wait for that before they edit
// anything. They act through named buttons and fields, then read back from the fake server what
// was sent and compare it with what the sheet shows. Where input is refused, the count of requests
// has to stay at 0.
class SupplierSheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The range is tried at its edges: 365 is sent, 366 and -1 are refused. An empty field is a
    // valid answer too and is sent as null, which is why a refusal needs Undefined as its mark and
    // cannot use Null.
    void delay_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonValue>("sent"); // undefined: refused, nothing sent
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty is no delay") << QString() << QJsonValue(QJsonValue::Null) << u"Без отсрочки"_s;
        QTest::newRow("365") << u"365"_s << QJsonValue(365) << u"365 дн."_s;
        QTest::newRow("366") << u"366"_s << QJsonValue(QJsonValue::Undefined) << QString();
        QTest::newRow("-1") << u"-1"_s << QJsonValue(QJsonValue::Undefined) << QString();
    }
    void delay() {
        QFETCH(QString, typed);
        QFETCH(QJsonValue, sent);
        QFETCH(QString, shown);
        SheetWindow w;
        serveCatalogue(w.f->server);
        Obj answer = supplierJson(3);
        // Inserting an undefined value would remove the key from the object, so the refused rows
        // get the 14 days the sheet starts with.
        answer.insert("paymentDelayDays", sent.isUndefined() ? QJsonValue(14) : sent);
        w.f->server.on("PATCH", kBase + "/suppliers/s1", FakeResponse::json(answer));
        w.open();
        QTRY_VERIFY(w.sheet->positions());
        QCOMPARE(w.text(u"supplierPaymentDelayValue"_s), u"14 дн."_s);
        w.press(u"editPaymentDelay"_s);
        // The editor opens with the present value as bare digits, where the text beside it says
        // "14 дн.".
        QCOMPARE(w.text(u"supplierPaymentDelay"_s), u"14"_s);
        w.type(u"supplierPaymentDelay"_s, typed);
        w.press(u"savePaymentDelay"_s);
        if (sent.isUndefined()) {
            QVERIFY(w.missingShown(u"savePaymentDelay"_s));
            QVERIFY(allAnswered(*w.f->controller->api().client()));
            QCOMPARE(w.f->server.count("PATCH", kBase + "/suppliers/s1"), 0);
            return;
        }
        QTRY_COMPARE(w.text(u"supplierPaymentDelayValue"_s), shown);
        const QList<FakeRequest> patches = w.f->server.requests("PATCH", kBase + "/suppliers/s1");
        QCOMPARE(patches.size(), 1);
        // Compared as JSON values, so 365 has to go as a number and not as the string "365". The
        // empty field has to go as an explicit null: a missing key would read as Undefined, which
        // is not equal to Null.
        QCOMPARE(patches[0].json().toObject().value("paymentDelayDays"), sent);
        // The version travels in quotes. The opened record has 2 and the answer is built with 3,
        // so the second save below must carry "3"; a sheet that kept its old record after saving
        // would send "2" again.
        QCOMPARE(patches[0].header("If-Match"), QByteArray("\"2\""));
        QCOMPARE(w.message(), u"Отсрочка оплаты сохранена"_s);
        QVERIFY(!w.sheet->editingDelay());
        // The next save goes with the answer's version.
        w.press(u"editPaymentDelay"_s);
        w.type(u"supplierPaymentDelay"_s, u"7"_s);
        w.press(u"savePaymentDelay"_s);
        QTRY_COMPARE(w.f->server.requests("PATCH", kBase + "/suppliers/s1").size(), 2);
        QCOMPARE(w.f->server.requests("PATCH", kBase + "/suppliers/s1")[1].header("If-Match"), QByteArray("\"3\""));
    }

    // A 409 may cost the user nothing: the record and the shown text stay at 14, while the typed
    // 30 remains in the open editor, ready to be sent again.
    void aStaleDelayKeepsTheRecordAndWhatWasTyped() {
        SheetWindow w;
        serveCatalogue(w.f->server);
        w.f->server.on("PATCH", kBase + "/suppliers/s1", FakeResponse::error(409, u"VERSION_CONFLICT"_s, u"Запись изменилась"_s));
        w.open();
        QTRY_VERIFY(w.sheet->positions());
        w.press(u"editPaymentDelay"_s);
        w.type(u"supplierPaymentDelay"_s, u"30"_s);
        w.press(u"savePaymentDelay"_s);
        // The end of the save is awaited first, then any other request still open, so the checks
        // below see the state the sheet settles in.
        QTRY_VERIFY(!w.sheet->saving());
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.sheet->supplier().paymentDelayDays, std::optional<qint64>(14));
        QVERIFY(w.sheet->editingDelay());
        QCOMPARE(w.text(u"supplierPaymentDelay"_s), u"30"_s);
        QCOMPARE(w.text(u"supplierPaymentDelayValue"_s), u"14 дн."_s);
    }

    // A row expects one of two outcomes. With a text in "missing" the save button must name what
    // is lacking and nothing is sent, so the body is left empty; otherwise the body is the entire
    // object the server must receive.
    void price_data() {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason"); // a choice's key end; empty: none chosen
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("missing"); // empty: saved
        QTest::addColumn<Obj>("body");
        // Nobody types these two in the test, yet a new price for p1 has to carry them along, or
        // the body would not match. The body for p2 holds the price alone.
        const Obj terms{{"minOrderQty", "5"}, {"leadTimeDays", 2}};
        const auto with = [&terms](Obj body) {
            for (auto it = terms.begin(); it != terms.end(); ++it)
                body.insert(it.key(), it.value());
            return body;
        };
        QTest::newRow("zero") << "p1" << "0" << "INPUT_ERROR" << "" << "Напишите цену" << Obj();
        QTest::newRow("zero with decimals") << "p1" << "0,00" << "INPUT_ERROR" << "" << "Напишите цену" << Obj();
        // Four decimals are the limit. 12,3456 below is sent whole, while 12,34567 is refused with
        // the same text as a zero; it is not rounded to fit.
        QTest::newRow("five decimals") << "p1" << "12,34567" << "INPUT_ERROR" << "" << "Напишите цену" << Obj();
        QTest::newRow("four decimals") << "p1" << "12,3456" << "NEW_CONTRACT" << ""
                                       << "" << with(Obj{{"price", "12.3456"}, {"reasonCode", "NEW_CONTRACT"}});
        // The price goes as a string with the space dropped and the comma turned into a point: "3
        // 290,50" becomes "3290.50", with its last zero kept.
        QTest::newRow("grouped") << "p1" << "3 290,50" << "SUPPLIER_RAISED" << ""
                                 << "" << with(Obj{{"price", "3290.50"}, {"reasonCode", "SUPPLIER_RAISED"}});
        QTest::newRow("no reason") << "p1" << "13" << "" << "" << "Выберите, почему меняется цена" << Obj();
        QTest::newRow("own of two") << "p1" << "13" << "OTHER" << " ок " << "Напишите причину" << Obj();
        // The reason is measured after trimming: " ок " leaves two letters and is refused, "  акц
        // " leaves three and goes as "акц". OTHER itself is not sent: the body has the typed
        // reason and no reasonCode.
        QTest::newRow("own of three") << "p1" << "13" << "OTHER" << "  акц  "
                                      << "" << with(Obj{{"price", "13"}, {"reason", "акц"}});
        QTest::newRow("first price") << "p2" << "1500" << "" << "" << "" << Obj{{"price", "1500"}};
    }
    void price() {
        QFETCH(QString, position);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QFETCH(QString, own);
        QFETCH(QString, missing);
        QFETCH(Obj, body);
        SheetWindow w;
        serveCatalogue(w.f->server);
        const QString path = kBase + u"/supplier-products/"_s + position + u"/terms"_s;
        w.f->server.on("POST", path, FakeResponse::json(Obj{{"id", position}}));
        w.open();
        QTRY_VERIFY(w.sheet->positions());
        QVERIFY(w.pressPosition(u"changePrice-"_s + position));
        QCOMPARE(w.sheet->editing(), std::optional<QString>(position));
        // A first price asks no reason.
        QCOMPARE(w.shows(u"priceReasons"_s), position == u"p1");
        w.type(u"newPrice"_s, typed);
        if (!reason.isEmpty())
            w.press(u"priceReason-"_s + reason);
        if (!own.isEmpty())
            w.type(u"ownPriceReason"_s, own);
        // Taken before the press, since a saved price must bring a reload of the positions. The
        // last check only asks for more reads than this, not for an exact number.
        const int reads = w.f->server.count("GET", kBase + "/supplier-products");
        w.press(u"savePrice"_s);
        if (!missing.isEmpty()) {
            QVERIFY(w.missingShown(u"savePrice"_s));
            // The hint's text matters as well as its presence, since a missing price, a missing
            // choice and too short a reason all stop the same button.
            QCOMPARE(w.need<TabroButton>(u"savePrice"_s)->params().missing, std::optional<QString>(missing));
            QVERIFY(allAnswered(*w.f->controller->api().client()));
            QCOMPARE(w.f->server.count("POST", path), 0);
            return;
        }
        QTRY_COMPARE(w.message(), u"Цена сохранена"_s);
        const QList<FakeRequest> sent = w.f->server.requests("POST", path);
        QCOMPARE(sent.size(), 1);
        // The whole object is compared, so an extra key, such as an empty reason, fails as surely
        // as a missing one.
        QCOMPARE(sent[0].json().toObject(), body);
        // One exactly-once name per position and price.
        QVERIFY(!sent[0].header("Idempotency-Key").isEmpty());
        QVERIFY(!w.sheet->editing());
        QTRY_VERIFY(w.f->server.count("GET", kBase + "/supplier-products") > reads);
    }

    // Sending the same price again after a failure must reuse the Idempotency-Key, so that a
    // server which had in fact stored the first attempt can recognise the repeat. Another price is
    // another change and needs a key of its own. The 500 answer leaves the editor open, which lets
    // the test press save repeatedly.
    void oneNamePerPositionAndPrice() {
        SheetWindow w;
        serveCatalogue(w.f->server);
        w.f->server.on("POST", kBase + "/supplier-products/p2/terms", FakeResponse::error(500, u"DOWN"_s));
        w.open();
        QTRY_VERIFY(w.sheet->positions());
        QVERIFY(w.pressPosition(u"changePrice-p2"_s));
        // The keys each press sent under.
        const auto sendPrice = [&w](const QString& price) {
            // However many requests one press leads to, those after this index belong to it. Their
            // keys go into a set, so a size of 1 means that they all shared one key.
            const int before = int(w.f->server.requests("POST", kBase + "/supplier-products/p2/terms").size());
            w.type(u"newPrice"_s, price);
            w.press(u"savePrice"_s);
            // QTRY_VERIFY leaves its function with a bare return, which a lambda returning a set
            // does not allow, so each one gets a small void lambda. If the wait fails, the test is
            // marked failed and sendPrice still goes on to return its keys.
            [&] { QTRY_VERIFY(w.f->server.requests("POST", kBase + "/supplier-products/p2/terms").size() > before); }();
            [&] { QTRY_VERIFY(!w.sheet->saving()); }();
            QSet<QByteArray> keys;
            const QList<FakeRequest> sent = w.f->server.requests("POST", kBase + "/supplier-products/p2/terms");
            for (qsizetype i = before; i < sent.size(); ++i)
                keys.insert(sent[i].header("Idempotency-Key"));
            return keys;
        };
        const QSet<QByteArray> first = sendPrice(u"10"_s);
        QCOMPARE(first.size(), 1);
        QCOMPARE(sendPrice(u"10"_s), first);
        QVERIFY(!sendPrice(u"11"_s).intersects(first));
        // The editor stayed open with the typed value.
        QCOMPARE(w.text(u"newPrice"_s), u"11"_s);
    }

    // At most one of the three editors is open at a time. The test goes round them: the delay, the
    // price of p1, a new position, the delay again, the price of p2, and then cancel, which leaves
    // none.
    void editorsCloseEachOther() {
        SheetWindow w;
        serveCatalogue(w.f->server);
        w.f->server.on("GET", kBase + "/inventory-items", FakeResponse::json(Obj{{"items", Arr{}}}));
        w.f->server.on("GET", kBase + "/units", FakeResponse::json(Obj{{"items", Arr{}}}));
        w.open();
        QTRY_VERIFY(w.sheet->positions());
        w.press(u"editPaymentDelay"_s);
        QVERIFY(w.sheet->editingDelay());
        QVERIFY(w.pressPosition(u"changePrice-p1"_s));
        QVERIFY(!w.sheet->editingDelay());
        QVERIFY(w.shows(u"priceEditor"_s));
        // The edited position's button is gone, the other one's stays.
        QVERIFY(!w.hasPart(u"changePrice-p1"_s));
        QVERIFY(w.hasPart(u"changePrice-p2"_s));
        // Typed only to be abandoned: it lets the check near the end tell a fresh price editor
        // from one that kept its old text.
        w.type(u"newPrice"_s, u"14"_s);
        w.press(u"newSupplierItem"_s);
        QVERIFY(w.sheet->adding() && !w.sheet->editing());
        QVERIFY(w.shows(u"newSupplierItemForm"_s));
        QVERIFY(!w.shows(u"newSupplierItem"_s));
        w.press(u"editPaymentDelay"_s);
        QVERIFY(w.sheet->editingDelay() && !w.sheet->adding());
        // The state changes at once, but the form's widget may go a little later, so its absence
        // is awaited.
        QTRY_VERIFY(!w.find(u"newSupplierItemForm"_s));
        QVERIFY(w.pressPosition(u"changePrice-p2"_s));
        // A new price editor starts empty.
        QCOMPARE(w.text(u"newPrice"_s), QString());
        w.press(u"cancelPrice"_s);
        QVERIFY(!w.sheet->editing() && !w.sheet->editingDelay() && !w.sheet->adding());
    }

    void withoutManageNothingChanges() {
        SheetWindow w({u"po.create"_s});
        serveCatalogue(w.f->server);
        w.open();
        QTRY_VERIFY(w.sheet->positions());
        QVERIFY(!w.shows(u"editPaymentDelay"_s));
        QVERIFY(!w.shows(u"newSupplierItem"_s));
        QVERIFY(!w.hasPart(u"changePrice-p1"_s) && !w.hasPart(u"changePrice-p2"_s));
        // hasPart() also says no when a list is merely hidden; asking the rows directly shows that
        // the button was not made at all.
        QVERIFY(w.rows()->part(u"changePrice-p1"_s) == std::nullopt);
    }

    // The catalogue writes prices exactly, where the list's minimum order stays whole.
    void pricesAreShownExactly() {
        SheetWindow w;
        serveCatalogue(w.f->server,
                       Arr{pricedPosition(), unpricedPosition()},
                       Arr{journalEntry("j1", "12.30", "12.45", "SUPPLIER_RAISED", "Поставщик поднял цену: с марта"),
                           journalEntry("j2", QJsonValue::Null, "1500.00"),
                           journalEntry("j3", "9", QJsonValue::Null, QJsonValue::Null, "Ошибка в накладной")});
        w.open();
        QTRY_VERIFY(w.sheet->positions());
        const auto& rows = w.rows()->rows();
        QCOMPARE(rows[0].price, tengeText(u"12,30"_s) + u" за мешок"_s);
        QCOMPARE(rows[1].price, u"нет цены"_s);
        // The three entries give the three forms of a title: both prices, no old price, no new
        // price. The amounts show the rule for decimals: 12.30 keeps its zero as 12,30, while
        // 1500.00 is written as 1 500 and 9 stays 9.
        QCOMPARE(w.journalTitles(),
                 (QStringList{u"Мука в мешках: было "_s + tengeText(u"12,30"_s) + u", стало "_s + tengeText(u"12,45"_s),
                              u"Мука в мешках: первая цена "_s + tengeText(u"1"_s + nb + u"500"_s),
                              u"Мука в мешках: было "_s + tengeText(u"9"_s) + u", стало без цены"_s}));
        const auto& journal = w.need<TabroRowList>(u"priceJournal"_s)->rows();
        // The colon in the stored reason becomes a separator here, because the entry has a code.
        // The third entry has none, so its reason stands as it was written.
        QCOMPARE(journal[0].subtitle, u"Поставщик поднял цену · с марта · Ержан · 01.03.2025, 10:05"_s);
        QCOMPARE(journal[2].subtitle, u"Ошибка в накладной · Ержан · 01.03.2025, 10:05"_s);
        QVERIFY(w.shows(u"journalItem"_s));
    }

    // With a code, the program's own words for it come first, and only what follows the first
    // colon of the stored reason is added, trimmed. A blank note adds nothing, and neither does a
    // reason without a colon: "опечатка" is dropped. Without a code the reason is shown untouched,
    // colon included.
    void priceReasonTexts_data() {
        QTest::addColumn<QJsonValue>("code");
        QTest::addColumn<QJsonValue>("reason");
        QTest::addColumn<QString>("text"); // empty: none
        QTest::newRow("coded with a note") << QJsonValue("SUPPLIER_RAISED") << QJsonValue("Поставщик поднял цену: с марта")
                                           << u"Поставщик поднял цену · с марта"_s;
        QTest::newRow("coded, note blank") << QJsonValue("NEW_CONTRACT") << QJsonValue("Новый договор:  ")
                                           << u"Новый договор"_s;
        QTest::newRow("coded without note") << QJsonValue("INPUT_ERROR") << QJsonValue("опечатка") << u"Ошибка ввода"_s;
        // Cutting at the first colon leaves "b: c"; cutting at every colon, or at the last, would
        // lose part of the note.
        QTest::newRow("only the first cut") << QJsonValue("SUPPLIER_RAISED") << QJsonValue("a: b: c")
                                            << u"Поставщик поднял цену · b: c"_s;
        // A code the program has no words for still gives a text, so the entry does not look as if
        // no reason had been recorded.
        QTest::newRow("unknown code") << QJsonValue("ODD") << QJsonValue(QJsonValue::Null) << u"Другое"_s;
        QTest::newRow("uncoded") << QJsonValue(QJsonValue::Null) << QJsonValue("Сами: решили") << u"Сами: решили"_s;
        QTest::newRow("nothing") << QJsonValue(QJsonValue::Null) << QJsonValue(QJsonValue::Null) << QString();
    }
    void priceReasonTexts() {
        QFETCH(QJsonValue, code);
        QFETCH(QJsonValue, reason);
        QFETCH(QString, text);
        // The values pass through fromJson, so a JSON null reaches priceReasonText the way it
        // would from the server.
        const PriceChangeEntry entry = PriceChangeEntry::fromJson(Obj{{"id", "j"}, {"reasonCode", code}, {"reason", reason}});
        const std::optional<QString> got = priceReasonText(appStrings().menu(), entry.reasonCode, entry.reason);
        QCOMPARE(got.value_or(QString()), text);
        // The line above cannot tell an absent text from an empty one, since both compare as an
        // empty string; this one can.
        QCOMPARE(got.has_value(), !text.isEmpty());
    }

    // The answers arrive in the wrong order on purpose. The one for p1 is held, p2 is chosen and
    // answered with nothing, and only then does p1's answer come with an entry. A sheet that took
    // whatever came last would show that entry under the filter for p2.
    void theNewestFilterChoiceWins() {
        SheetWindow w;
        serveCatalogue(w.f->server);
        w.open();
        QTRY_VERIFY(w.sheet->positions());
        FakeHold first;
        w.f->server.on("GET", kBase + "/suppliers/s1/price-journal", [&first](const FakeRequest& r) {
            const QString product = r.query.queryItemValue(u"supplierProductId"_s);
            if (product == u"p1")
                return FakeResponse::json(Obj{{"items", Arr{journalEntry("old", "1", "2")}}}).held(first);
            return FakeResponse::json(Obj{{"items", Arr{}}});
        });
        auto* combo = w.need<TabroSelect>(u"journalItem"_s)->combo();
        const auto choose = [combo](int index) {
            combo->setCurrentIndex(index);
            // Qt emits activated only for a choice made by the user, not for setCurrentIndex(), so
            // the signal is sent by hand.
            Q_EMIT combo->activated(index);
        };
        choose(1);
        // The second choice must be made with the first request really in flight; otherwise there
        // would be no late answer to ignore.
        QVERIFY(first.waitForRequest());
        choose(2);
        QTRY_COMPARE(w.sheet->journalFilter(), std::optional<QString>(u"p2"_s));
        QTRY_VERIFY(w.sheet->journal().isEmpty());
        first.release();
        // The released answer has to be delivered before the journal is looked at again, or the
        // check would pass simply by being early.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(w.sheet->journal().isEmpty());
        QCOMPARE(w.text(u"noPriceChanges"_s), u"Цена этой позиции ещё не менялась"_s);
    }

    // With one position there is nothing to choose between, so the filter is not shown. The empty
    // journal then speaks of prices in general, where a chosen filter gives the text about this
    // position.
    void aSinglePositionHasNoFilter() {
        SheetWindow w;
        serveCatalogue(w.f->server, Arr{pricedPosition()}, Arr{});
        w.open();
        QTRY_VERIFY(w.sheet->positions());
        QVERIFY(!w.shows(u"journalItem"_s));
        QCOMPARE(w.text(u"noPriceChanges"_s), u"Цены ещё не менялись"_s);
    }

    void aFailedLoadOffersARetryUntilItLoads() {
        SheetWindow w;
        w.f->server.on("GET", kBase + "/supplier-products", FakeResponse::error(500, u"BROKEN"_s));
        w.open();
        // loadFailed() does not decide alone whether the error is shown. Here there are no
        // positions yet, so it is; in the second half the same flag is set with positions on
        // screen, and the error stays hidden.
        QTRY_VERIFY(w.sheet->loadFailed());
        QVERIFY(w.shows(u"supplierLoadError"_s));
        // Puts a good answer in place of the failing one before the retry is pressed.
        serveCatalogue(w.f->server);
        w.press(u"supplierRetry"_s);
        QTRY_VERIFY(w.sheet->positions());
        QVERIFY(!w.sheet->loadFailed());
        QVERIFY(!w.shows(u"supplierLoadError"_s));
        // A failed reload keeps what is shown and says nothing.
        w.f->server.on("GET", kBase + "/suppliers/s1/price-journal", FakeResponse::error(500, u"BROKEN"_s));
        // Only the journal is broken this time. One failing request is enough for the load to
        // count as failed, yet the two positions must stay.
        w.sheet->_load();
        QTRY_VERIFY(w.sheet->loadFailed());
        QVERIFY(!w.shows(u"supplierLoadError"_s));
        QCOMPARE(int(w.sheet->positions()->size()), 2);
        QCOMPARE(w.message(), QString());
    }

    // An answer that comes after the sheet is deleted must not reach into it. The first round
    // deletes it during the load, the second during a price save. Nothing can be asked of the
    // sheet afterwards, so the proof is that the answer is delivered without a crash.
    void closedWhileLoadingOrSaving() {
        for (const bool saving : {false, true}) {
            SheetWindow w;
            FakeHold gate;
            if (saving) {
                serveCatalogue(w.f->server);
                w.f->server.on("POST", kBase + "/supplier-products/p2/terms", FakeResponse::json(Obj{{"id", "p2"}}).held(gate));
            } else {
                w.f->server.on("GET", kBase + "/supplier-products", FakeResponse::json(Obj{{"items", Arr{}}}).held(gate));
            }
            w.open();
            if (saving) {
                QTRY_VERIFY(w.sheet->positions());
                QVERIFY(w.pressPosition(u"changePrice-p2"_s));
                w.type(u"newPrice"_s, u"5"_s);
                w.press(u"savePrice"_s);
            }
            // The sheet may go only after the server has the request, or no answer would be left
            // to come back to a deleted sheet.
            QVERIFY(gate.waitForRequest());
            // The pointer in w dangles from here until the round ends, so no helper that uses the
            // sheet may be called below.
            delete w.sheet;
            gate.release();
            // Delivers the released answer while the window and its client still live; that is the
            // moment a callback still holding the sheet would use it.
            QVERIFY(allAnswered(*w.f->controller->api().client()));
        }
    }
};

TABRO_TEST(SuppliersTabTest)
TABRO_TEST(SupplierSheetTest)
#include "supplier_sheet_test.moc"
