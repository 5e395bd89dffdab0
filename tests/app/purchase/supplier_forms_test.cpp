// The new position and new supplier forms against the fake server: their checks as tables of
// what is typed, the bodies as sent, one operation over failed saves, the similar-names lookup
// under the test's own clock, a double press, and forms closed with a request in flight.
#include "catalogue_fixture.h"
#include "i18n/purchase/supplier_catalogue_texts_kk.h"
#include "test_clock.h"
#include "test_main.h"
#include "ui/purchase/supplier_forms.h"
#include "ui/stock/item_picker.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace catalogue;

namespace {

// The dash and the ellipsis in the name are deliberate: picking this item must fill the form with
// the plain "Мука, высший сорт". The base unit g decides which units are offered.
Obj flour() {
    return Obj{{"id", "i1"}, {"name", "Мука — высший сорт…"}, {"baseUnit", "g"}};
}

// Serves one item and three units, each there for a case: kg converts to the item's base, l has
// another base and must not be offered, and t has the right base but no factor. Calling it again
// replaces earlier answers for these two paths, which the retry test relies on.
void serveStock(FakeServer& server) {
    server.on("GET", kBase + "/inventory-items", FakeResponse::json(Obj{{"items", Arr{flour()}}}));
    server.on("GET", kBase + "/units",
              FakeResponse::json(Obj{{"items", Arr{Obj{{"code", "kg"}, {"baseCode", "g"}, {"factorToBase", "1000"}},
                                                   Obj{{"code", "l"}, {"baseCode", "ml"}, {"factorToBase", "1000"}},
                                                   Obj{{"code", "t"}, {"baseCode", "g"}}}}}));
}

// Holds the item form together with what it reports: added collects the products passed to its
// first callback, and closes counts calls of the second. The form pointer is null until open().
struct ItemFormWindow : CatalogueWindow {
    NewSupplierItemForm* form = nullptr;
    QList<SupplierProduct> added;
    int closes = 0;
    explicit ItemFormWindow(const QStringList& rights = kAllPurchaseRights) : CatalogueWindow(rights) {}
    // Kept apart from the constructor so that a test can set the server's answers before the form
    // asks for its items and units.
    void open() {
        form = new NewSupplierItemForm(
            *f->controller, u"s1"_s, [this](const SupplierProduct& p) { added << p; }, [this] { ++closes; });
        show(form);
    }
};

// Holds the supplier sheet with its lookup pause set so that the timer does not run out by itself;
// tests end the pause through pausePasses. The pause is a static setting shared by all sheets, so
// it is changed before the sheet is made and put back when the window goes.
struct SupplierFormWindow : CatalogueWindow {
    NewSupplierSheet* sheet = nullptr;
    SupplierFormWindow() : CatalogueWindow(kAllPurchaseRights, QSize(900, 900)) {
        NewSupplierSheet::lookupPauseMs() = kTabroNeverMs;
    }
    // Restores the shared pause, or later tests in the same process would inherit the one set
    // here.
    ~SupplierFormWindow() { NewSupplierSheet::lookupPauseMs() = 400; }
    void open() {
        sheet = new NewSupplierSheet(*f->controller);
        show(sheet);
    }
    // Turns "nothing missing" into an empty string, so the table can write a ready form as "".
    QString missing() const { return sheet->_missing().value_or(QString()); }
};

} // namespace

// Drives NewSupplierItemForm from loading the stock to saving the product. Most tests wait for
// items() first, then pick through _pick() and work the fields by object name, as a user would.
// The unit has to be chosen before the weights, because the weight fields appear only with it.
class NewSupplierItemFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs checks() once for each row here, pairing the two by name. The last column is
    // the expected complaint, and empty means the form is ready to send.
    void checks_data() {
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("missing");
        QTest::newRow("no item") << false << "" << "" << "" << "" << "" << "Выберите позицию склада";
        // Picking fills in a name, so the two spaces typed over it prove that a name of blanks
        // counts as none.
        QTest::newRow("blank name") << true << "  " << "box" << "" << "1" << "" << "Напишите название у поставщика";
        QTest::newRow("no unit") << true << "Мука" << "" << "" << "" << "" << "Выберите, в чём привозят";
        QTest::newRow("net zero") << true << "Мука" << "box" << "" << "0" << "" << "Напишите нетто";
        // The comma is the decimal sign. Seven places are refused with the same text as a zero
        // net.
        QTest::newRow("net seven decimals") << true << "Мука" << "box" << "" << "1,1234567" << "" << "Напишите нетто";
        QTest::newRow("gross under net") << true << "Мука" << "box" << "900" << "1000" << "" << "Нетто больше брутто: проверьте вес";
        // A gross that is not a number gets the same complaint as one below the net, and is not
        // treated as left empty.
        QTest::newRow("gross no number") << true << "Мука" << "box" << "много" << "1000" << "" << "Нетто больше брутто: проверьте вес";
        QTest::newRow("price three decimals") << true << "Мука" << "box" << "" << "1000" << "1,234" << "Проверьте цену";
        // Equal weights pass: a gross of 1000 with a net of 1000 is allowed, while 900 with 1000
        // above is not.
        QTest::newRow("ready") << true << "Мука" << "box" << "1000" << "1000" << "" << "";
    }
    void checks() {
        QFETCH(bool, pick);
        QFETCH(QString, name);
        QFETCH(QString, unit);
        QFETCH(QString, gross);
        QFETCH(QString, net);
        QFETCH(QString, price);
        QFETCH(QString, missing);
        ItemFormWindow w;
        serveStock(w.f->server);
        w.open();
        QTRY_VERIFY(w.form->items());
        if (pick) {
            w.form->_pick(InventoryItem::fromJson(flour()));
            w.type(u"supplierItemName"_s, name);
            if (!unit.isEmpty())
                w.press(u"purchaseUnit-"_s + unit);
            // Without a unit the weight fields are hidden, so there is nothing to type into.
            if (!unit.isEmpty()) {
                w.type(u"packageGross"_s, gross);
                w.type(u"packageNet"_s, net);
            }
            w.type(u"firstPrice"_s, price);
        }
        // The verdict is read before the press, so it is the form's own state and not a result of
        // trying to save.
        QCOMPARE(w.form->_missing().value_or(QString()), missing);
        w.press(u"addSupplierItem"_s);
        if (!missing.isEmpty()) {
            QVERIFY(w.need<TabroButton>(u"addSupplierItem"_s)->showingMissing());
            // Confirm that no request is still in flight before counting, or a late POST could
            // slip past the zero.
            QVERIFY(allAnswered(*w.f->controller->api().client()));
            QCOMPARE(w.f->server.count("POST", kBase + "/supplier-products"), 0);
        }
    }

    // Follows one form through picking, changing the unit and picking again, to show which fields
    // are filled for the user and which typed values survive. The steps depend on each other, so
    // their order matters.
    void pickingFillsTheNameAndTheChoices() {
        ItemFormWindow w;
        serveStock(w.f->server);
        w.open();
        QTRY_VERIFY(w.form->items());
        QVERIFY(w.shows(u"supplierItemPicker"_s));
        w.form->_pick(InventoryItem::fromJson(flour()));
        // The name in plain form; the units of the item's base first, then the six packages.
        QCOMPARE(w.text(u"supplierItemName"_s), u"Мука, высший сорт"_s);
        // The litre is served too but is absent here, because its base is ml and the flour's is g.
        QCOMPARE(w.form->_choices(), (QStringList{u"kg"_s, u"t"_s, u"box"_s, u"bag"_s, u"pack"_s, u"jar"_s, u"bottle"_s, u"bucket"_s}));
        QVERIFY(!w.shows(u"packageNet"_s));
        w.press(u"purchaseUnit-kg"_s);
        // The net is filled from the unit's factor: 1 kg is 1000 of the base unit g.
        QCOMPARE(w.text(u"packageNet"_s), u"1000"_s);
        w.type(u"packageNet"_s, u"1500"_s);
        // The preview follows the typed net, not the factor: 1500 g is shown grouped and again as
        // 1,5 kg. The no-break spaces are part of the expected text.
        QCOMPARE(w.text(u"toStockPreview"_s), u"1 кг = 1\u00A0500\u00A0г (1,5\u00A0кг) на склад"_s);
        // A unit without a factor leaves the net as typed.
        w.press(u"purchaseUnit-t"_s);
        QCOMPARE(w.text(u"packageNet"_s), u"1500"_s);
        // Another item drops the unit and the amounts, and keeps a typed name.
        w.type(u"supplierItemName"_s, u"Мука у Алмы"_s);
        // The name was typed by hand this time, so "Соль" must not replace it. The unit and net
        // belonged to the flour and are cleared.
        w.form->_pick(InventoryItem::fromJson(Obj{{"id", "i2"}, {"name", "Соль"}, {"baseUnit", "g"}}));
        QCOMPARE(w.text(u"supplierItemName"_s), u"Мука у Алмы"_s);
        QVERIFY(!w.form->purchaseUnit());
        QCOMPARE(w.text(u"packageNet"_s), QString());
        QVERIFY(!w.shows(u"packageNet"_s) && !w.shows(u"toStockPreview"_s));
        w.press(u"otherStockItem"_s);
        QVERIFY(w.shows(u"supplierItemPicker"_s));
    }

    // Two failed saves and then a good one on the same form. The first part checks the full body
    // and the key, the second that optional parts are left out when empty.
    void theBodyAndOneOperationOverFailedSaves() {
        ItemFormWindow w;
        serveStock(w.f->server);
        w.f->server.on("POST", kBase + "/supplier-products", FakeResponse::error(500, u"DOWN"_s));
        w.open();
        QTRY_VERIFY(w.form->items());
        w.form->_pick(InventoryItem::fromJson(flour()));
        w.press(u"purchaseUnit-box"_s);
        // Typed the way people write numbers, with a space between thousands and a comma for
        // decimals. The body must carry "10500", "10000.5" and "3290.5".
        w.type(u"packageGross"_s, u"10 500"_s);
        w.type(u"packageNet"_s, u"10 000,5"_s);
        w.type(u"firstPrice"_s, u"3 290,5"_s);
        for (int attempt = 1; attempt <= 2; ++attempt) {
            w.press(u"addSupplierItem"_s);
            // At least, not exactly, this many: the test does not insist on one POST per press.
            // Waiting for saving() to end then makes sure the next press meets a form that is free
            // again.
            QTRY_VERIFY(w.f->server.count("POST", kBase + "/supplier-products") >= attempt);
            QTRY_VERIFY(!w.form->saving());
        }
        const QList<FakeRequest> sent = w.f->server.requests("POST", kBase + "/supplier-products");
        // The whole object is compared, so an extra key would fail too. contentUnit is the item's
        // base unit g, while purchaseUnit is the chosen box.
        QCOMPARE(sent.first().json().toObject(),
                 (Obj{{"supplierId", "s1"},
                      {"name", "Мука, высший сорт"},
                      {"inventoryItemId", "i1"},
                      {"package", Obj{{"purchaseUnit", "box"}, {"contentUnit", "g"}, {"grossPerUnit", "10500"}, {"netPerUnit", "10000.5"}}},
                      {"terms", Obj{{"price", "3290.5"}}}}));
        // The same key on the first and the last request marks them as one operation, so a server
        // that did store the first attempt can recognise the repeat.
        QCOMPARE(sent.first().header("Idempotency-Key"), sent.last().header("Idempotency-Key"));
        QVERIFY(w.added.isEmpty());
        // The fields kept their values.
        QCOMPARE(w.text(u"packageNet"_s), u"10 000,5"_s);

        // From here the server accepts the save, and the form that failed twice is used again
        // without being reopened.
        const Obj made{{"id", "p9"}, {"name", "Мука, высший сорт"}};
        w.f->server.on("POST", kBase + "/supplier-products", FakeResponse::json(made, 201));
        w.type(u"packageGross"_s, QString());
        w.type(u"firstPrice"_s, QString());
        w.press(u"addSupplierItem"_s);
        QTRY_COMPARE(w.added.size(), 1);
        QCOMPARE(w.added.first().id, u"p9"_s);
        QCOMPARE(w.message(), u"Позиция добавлена"_s);
        // No gross and no first price: neither is sent.
        const Obj last = w.f->server.requests("POST", kBase + "/supplier-products").last().json().toObject();
        QVERIFY(!last.contains("terms"));
        QVERIFY(!last.value("package").toObject().contains("grossPerUnit"));
    }

    // Goes through the picker's own create form instead of calling _pick(). The rights are listed
    // by hand because this path needs recipe.edit.
    void theItemMadeInThePickerIsListedAndPicked() {
        ItemFormWindow w({u"supplier.manage"_s, u"recipe.edit"_s, u"po.create"_s});
        serveStock(w.f->server);
        const Obj made{{"id", "i7"}, {"name", "Сахар"}, {"baseUnit", "g"}, {"type", "RAW"}, {"version", 1}};
        w.f->server.on("POST", kBase + "/inventory-items", FakeResponse::json(made, 201));
        w.f->server.on("PATCH", kBase + "/inventory-items/i7", FakeResponse::json(made));
        w.open();
        QTRY_VERIFY(w.form->items());
        auto* picker = w.need<ItemPicker>(u"supplierItemPicker"_s);
        QVERIFY(picker);
        typeInto(picker->field(), u"Сахар"_s);
        w.press(u"pickerCreate"_s);
        QTRY_VERIFY(w.find<QLineEdit>(u"itemName"_s));
        w.press(u"createAndUse"_s);
        // On failure the message lists the paths requested so far, which shows where the chain of
        // create, update and pick stopped.
        QTRY_VERIFY2(w.form->picked(), qPrintable(requestlog::paths(w.f->server, kBase).join(u", "_s)));
        QCOMPARE(w.form->picked()->id, u"i7"_s);
        // The served list still holds only the flour, so the second entry can only come from the
        // item just made, not from a fresh read.
        QCOMPARE(int(w.form->items()->size()), 2);
        QCOMPARE(w.form->items()->last().id, u"i7"_s);
        QCOMPARE(w.text(u"supplierItemName"_s), u"Сахар"_s);
    }

    // Only the units fail while the items arrive, which shows that one failed half is enough to
    // put the whole form in its error state. Saving is not offered until a retry has brought both.
    void aFailedLoadOffersARetry() {
        ItemFormWindow w;
        w.f->server.on("GET", kBase + "/units", FakeResponse::error(500, u"BROKEN"_s));
        w.f->server.on("GET", kBase + "/inventory-items", FakeResponse::json(Obj{{"items", Arr{flour()}}}));
        w.open();
        QTRY_VERIFY(w.form->loadFailed());
        QVERIFY(w.shows(u"stockItemsLoadError"_s));
        QVERIFY(!w.shows(u"addSupplierItem"_s));
        serveStock(w.f->server);
        w.press(u"stockItemsRetry"_s);
        QTRY_VERIFY(w.form->items());
        QVERIFY(w.shows(u"addSupplierItem"_s));
        w.press(u"closeSupplierItem"_s);
        QCOMPARE(w.closes, 1);
    }

    void withoutRecipeRightsThePickerMakesNothing() {
        ItemFormWindow w;
        serveStock(w.f->server);
        w.open();
        QTRY_VERIFY(w.form->items());
        auto* picker = w.need<ItemPicker>(u"supplierItemPicker"_s);
        QVERIFY(picker);
        // Gathers the labels that would be visible inside the picker. isVisibleTo(picker) ignores
        // whether the parents above are shown, and hidden labels are left out so they cannot
        // satisfy the check.
        const QStringList shown = [picker] {
            QStringList texts;
            for (QLabel* label : picker->findChildren<QLabel*>())
                if (label->isVisibleTo(picker))
                    texts << label->text();
            return texts;
        }();
        QVERIFY2(shown.contains(u"Найдём на складе по названию"_s), qPrintable(shown.join(u" | "_s)));
    }

    // Deletes the form while its request is held at the server, once for the load and once for the
    // save, and then lets the answer arrive. Each round needs a new window because the form is
    // gone afterwards.
    void closedWhileLoadingOrSaving() {
        for (const bool saving : {false, true}) {
            ItemFormWindow w;
            FakeHold gate;
            if (saving) {
                serveStock(w.f->server);
                w.f->server.on("POST", kBase + "/supplier-products", FakeResponse::json(Obj{{"id", "p9"}}).held(gate));
            } else {
                w.f->server.on("GET", kBase + "/inventory-items", FakeResponse::json(Obj{{"items", Arr{}}}).held(gate));
            }
            w.open();
            if (saving) {
                QTRY_VERIFY(w.form->items());
                w.form->_pick(InventoryItem::fromJson(flour()));
                w.press(u"purchaseUnit-kg"_s);
                w.press(u"addSupplierItem"_s);
            }
            // The request must have reached the server before the delete, otherwise there would be
            // no answer left to arrive late.
            QVERIFY(gate.waitForRequest());
            delete w.form;
            gate.release();
            QVERIFY(allAnswered(*w.f->controller->api().client()));
            // Even a successful save must not call back once its form is gone.
            QVERIFY(w.added.isEmpty());
        }
    }
};

// Drives NewSupplierSheet: its checks and body, the similar-names lookup and the save. The lookup
// has its own timer, started by typing, and tests end its pause by hand, so no result depends on
// real time.
class NewSupplierSheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checksAndBody_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("key"); // what is sent beside the name; empty: nothing
        // A JSON value rather than a string, because days are sent as numbers while phones and
        // sums are sent as strings.
        QTest::addColumn<QJsonValue>("sent");
        QTest::newRow("name only") << "supplierContact" << "  " << "" << "" << QJsonValue();
        // Spaces, brackets and dashes are dropped before sending, but the leading plus is
        // required, as the next row shows.
        QTest::newRow("phone with brackets") << "supplierPhone" << "+7 (701) 123-45-67" << "" << "phone" << QJsonValue("+77011234567");
        QTest::newRow("phone without plus") << "supplierPhone" << "7 701 123 45 67" << "Телефон в формате +7 701 123 45 67" << "" << QJsonValue();
        QTest::newRow("phone of 9") << "supplierPhone" << "+123456789" << "Телефон в формате +7 701 123 45 67" << "" << QJsonValue();
        // Fifteen digits is the longest number accepted; the rows around it show nine and sixteen
        // refused.
        QTest::newRow("phone of 15") << "supplierPhone" << "+123456789012345" << "" << "phone" << QJsonValue("+123456789012345");
        QTest::newRow("phone of 16") << "supplierPhone" << "+1234567890123456" << "Телефон в формате +7 701 123 45 67" << "" << QJsonValue();
        QTest::newRow("whatsapp") << "supplierWhatsapp" << "+7 701 1234567" << "" << "whatsapp" << QJsonValue("+77011234567");
        QTest::newRow("whatsapp bad") << "supplierWhatsapp" << "8701" << "WhatsApp в формате +7 701 123 45 67" << "" << QJsonValue();
        // Both day limits are inclusive: 90 is sent and 91 refused, and likewise 365 and 366 for
        // the payment delay.
        QTest::newRow("90 days") << "supplierLeadTime" << "90" << "" << "leadTimeDays" << QJsonValue(90);
        QTest::newRow("91 days") << "supplierLeadTime" << "91" << "Срок доставки: от 0 до 90 дней" << "" << QJsonValue();
        QTest::newRow("-1 days") << "supplierLeadTime" << "-1" << "Срок доставки: от 0 до 90 дней" << "" << QJsonValue();
        QTest::newRow("365 delay") << "supplierPaymentDelay" << "365" << "" << "paymentDelayDays" << QJsonValue(365);
        QTest::newRow("366 delay") << "supplierPaymentDelay" << "366" << "Отсрочка оплаты: от 0 до 365 дней" << "" << QJsonValue();
        QTest::newRow("min 0") << "supplierMinOrder" << "0" << "Проверьте сумму минимального заказа" << "" << QJsonValue();
        // Zero is judged by value, not by spelling, so "0,00" is refused just like "0".
        QTest::newRow("min 0,00") << "supplierMinOrder" << "0,00" << "Проверьте сумму минимального заказа" << "" << QJsonValue();
        QTest::newRow("min grouped") << "supplierMinOrder" << "1 500,5" << "" << "minOrderAmount" << QJsonValue("1500.5");
        // Here the field under test is the name itself, so the blank replaces the valid name typed
        // first.
        QTest::newRow("no name") << "supplierName" << " " << "Напишите название" << "" << QJsonValue();
    }
    void checksAndBody() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, missing);
        QFETCH(QString, key);
        QFETCH(QJsonValue, sent);
        SupplierFormWindow w;
        w.f->server.on("POST", kBase + "/suppliers", FakeResponse::json(Obj{{"id", "s9"}, {"name", "Алма"}}, 201));
        w.open();
        // The spaces around the name must be gone in the body. A valid name goes in first so that
        // only the row's own field can cause a complaint.
        w.type(u"supplierName"_s, u" Алма "_s);
        w.type(field, typed);
        QCOMPARE(w.missing(), missing);
        w.press(u"saveNewSupplier"_s);
        if (!missing.isEmpty()) {
            QVERIFY(w.need<TabroButton>(u"saveNewSupplier"_s)->showingMissing());
            QVERIFY(allAnswered(*w.f->controller->api().client()));
            QCOMPARE(w.f->server.count("POST", kBase + "/suppliers"), 0);
            return;
        }
        QTRY_COMPARE(w.f->server.count("POST", kBase + "/suppliers"), 1);
        const Obj body = w.f->server.requests("POST", kBase + "/suppliers").first().json().toObject();
        // The sheet makes up the code itself, so it is copied from the body and only checked to be
        // non-empty. All else must match exactly, so an optional field left blank must not appear
        // even as an empty value.
        Obj expected{{"name", "Алма"}, {"code", body.value("code")}};
        QVERIFY(!body.value("code").toString().isEmpty());
        if (!key.isEmpty())
            expected.insert(key, sent);
        QCOMPARE(body, expected);
        QTRY_COMPARE(w.message(), u"Поставщик создан"_s);
    }

    // The lookup needs three characters of a name or a long enough phone, and asks only once the
    // typing has paused. The test walks the name from two characters to three and back, then uses
    // the phone alone.
    void similarNamesAskAfterTheQuiet() {
        SupplierFormWindow w;
        w.f->server.on("GET", kBase + "/suppliers-similar",
                       FakeResponse::json(Obj{{"items", Arr{Obj{{"name", "Алма ТОО"}, {"why", "тот же телефон"}}}}}));
        w.open();
        QTimer* timer = w.sheet->lookupTimer();
        w.type(u"supplierName"_s, u"Ал"_s);
        // The timer starts even for two characters; the length is judged when the pause ends, so
        // no request follows.
        QVERIFY(timer->isActive());
        QVERIFY(pausePasses(timer));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.count("GET", kBase + "/suppliers-similar"), 0);
        w.type(u"supplierName"_s, u"Алм"_s);
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Three characters are enough, yet nothing may be sent until the pause is over.
        QCOMPARE(w.f->server.count("GET", kBase + "/suppliers-similar"), 0);
        QVERIFY(pausePasses(timer));
        QTRY_COMPARE(w.sheet->similar().size(), 1);
        QVERIFY(w.shows(u"similarSuppliers"_s));
        QCOMPARE(w.f->server.requests("GET", kBase + "/suppliers-similar").first().query.queryItemValue(u"name"_s), u"Алм"_s);
        // Back to two characters: nothing asked, and the list is emptied.
        w.type(u"supplierName"_s, u"Ал"_s);
        QVERIFY(pausePasses(timer));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Still the one request made for "Алм": the shorter name clears the list without asking
        // the server.
        QCOMPARE(w.f->server.count("GET", kBase + "/suppliers-similar"), 1);
        QVERIFY(w.sheet->similar().isEmpty());
        QTRY_VERIFY(!w.shows(u"similarSuppliers"_s));
        // A phone of ten characters asks alone.
        w.type(u"supplierPhone"_s, u"+770112345"_s);
        QVERIFY(pausePasses(timer));
        QTRY_COMPARE(w.f->server.count("GET", kBase + "/suppliers-similar"), 2);
        // Full decoding turns an encoded %2B back into the plus sign, which the default decoding
        // can leave as it is.
        QCOMPARE(w.f->server.requests("GET", kBase + "/suppliers-similar").last().query.queryItemValue(u"phone"_s, QUrl::FullyDecoded),
                 u"+770112345"_s);
        // The shared pause is still the one set by the window, so the lookups above came from
        // pausePasses and not from a shorter real delay.
        QCOMPARE(NewSupplierSheet::lookupPauseMs(), kTabroNeverMs);
    }

    // Makes two answers arrive in the wrong order: "Алма" is held while "Алмаз" is answered at
    // once with an empty list. The late result for the older name must not fill the list.
    void anOlderAnswerIsDropped() {
        SupplierFormWindow w;
        FakeHold first;
        w.f->server.on("GET", kBase + "/suppliers-similar", [&first](const FakeRequest& r) {
            if (r.query.queryItemValue(u"name"_s) == u"Алма")
                return FakeResponse::json(Obj{{"items", Arr{Obj{{"name", "старый"}, {"why", "-"}}}}}).held(first);
            return FakeResponse::json(Obj{{"items", Arr{}}});
        });
        w.open();
        w.type(u"supplierName"_s, u"Алма"_s);
        QVERIFY(pausePasses(w.sheet->lookupTimer()));
        QVERIFY(first.waitForRequest());
        w.type(u"supplierName"_s, u"Алмаз"_s);
        QVERIFY(pausePasses(w.sheet->lookupTimer()));
        // Both requests must be out before the first is released, or the order would not be
        // reversed.
        QTRY_COMPARE(w.f->server.count("GET", kBase + "/suppliers-similar"), 2);
        first.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(w.sheet->similar().isEmpty());
    }

    // Holding the first answer keeps the sheet busy, so the second press surely falls within the
    // save. Only one supplier may be posted.
    void aDoublePressCreatesOne() {
        SupplierFormWindow w;
        FakeHold gate;
        w.f->server.on("POST", kBase + "/suppliers", FakeResponse::json(Obj{{"id", "s9"}}, 201).held(gate));
        w.open();
        w.type(u"supplierName"_s, u"Алма"_s);
        w.press(u"saveNewSupplier"_s);
        QVERIFY(gate.waitForRequest());
        QVERIFY(w.sheet->busy());
        w.press(u"saveNewSupplier"_s);
        gate.release();
        QTRY_VERIFY(!w.sheet->busy());
        // Waits out any second request before the count, so that it could not go unnoticed.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.count("POST", kBase + "/suppliers"), 1);
    }

    // Compares four sample texts and asks only that they differ from the Russian ones; the wording
    // itself is not checked.
    void kazakhTextsAreTheirOwn() {
        const SupplierCatalogueTexts ru;
        const SupplierCatalogueTextsKk kk;
        QVERIFY(kk.contactPerson() != ru.contactPerson());
        QVERIFY(kk.supplierLeadTime() != ru.supplierLeadTime());
        QVERIFY(kk.missingName() != ru.missingName());
        QVERIFY(kk.createSupplierAction() != ru.createSupplierAction());
    }

    // The sheet is deleted with its save held, and the successful answer comes afterwards. The
    // window and its server live on, so the answer is really delivered with no sheet left to take
    // it.
    void closedWhileSaving() {
        SupplierFormWindow w;
        FakeHold gate;
        w.f->server.on("POST", kBase + "/suppliers", FakeResponse::json(Obj{{"id", "s9"}}, 201).held(gate));
        w.open();
        w.type(u"supplierName"_s, u"Алма"_s);
        w.press(u"saveNewSupplier"_s);
        QVERIFY(gate.waitForRequest());
        delete w.sheet;
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }
};

// Both classes are registered here. The .moc include that follows is needed because classes with
// Q_OBJECT are defined in this .cpp and not in a header.
TABRO_TEST(NewSupplierItemFormTest)
TABRO_TEST(NewSupplierSheetTest)
#include "supplier_forms_test.moc"
