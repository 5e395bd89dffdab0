// The payment types page and card over the fake server: what a save sends for each kind, the
// card's checks, rights, the list's search, groups and subtitles, the selection with its
// unsaved-changes question, and refusals of a save.
#include "payment_pages.h"
#include "screen_harness.h"
#include "test_main.h"

#include "ui/common/card_parts.h"
#include "ui/common/leave_guard.h"
#include "ui/finance/settings/payment_types_card.h"
#include "ui/finance/settings/payment_types_screen.h"
#include "widgets/kit_control.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace {

using Obj = QJsonObject;

// The network rights come first here, while financeFixture() takes them second. Tests that need
// another answer register the same path again after this call and count on the later answer being
// used.
std::unique_ptr<ControllerFixture> fixture(const QStringList& networkRights = {"network.settings"},
                                           const QStringList& rights = {}) {
    auto f = financeFixture(rights, networkRights);
    f->server.on("GET", kBase + "/payment-types", FakeResponse::json(Obj{{"items", sampleTypes()}}));
    f->server.on("GET", kBase + "/management-categories", FakeResponse::json(Obj{{"items", sampleCategories()}}));
    accountRoutes(f->server);
    // Echoes the body with an id added, as a created type. The list answer above stays as it is,
    // so a reload does not bring the new type back; a test that needs this keeps its own list.
    f->server.on("POST", kBase + "/payment-types", [](const FakeRequest& request) {
        Obj made = request.json().toObject();
        made.insert("id", "t-new");
        return FakeResponse::json(made, 201);
    });
    // The id is the last part of the path: "/api/v1/payment-types/t-kaspi" gives "t-kaspi".
    f->server.on("PATCH", kBase + "/payment-types/*", [](const FakeRequest& request) {
        Obj saved = request.json().toObject();
        saved.insert("id", request.path.section('/', -1));
        return FakeResponse::json(saved);
    });
    return f;
}

using Page = PageWindow<PaymentTypesScreen>;

// The page with its lists loaded, wide enough for the card beside the list.
std::unique_ptr<Page> opened(ControllerFixture& f, int width = 1280) {
    auto page = std::make_unique<Page>(*f.controller, width);
    // QVERIFY and QTRY_VERIFY expand to a plain return, which does not compile in a function that
    // returns a value, so each sits in a lambda of its own. A failure marks the test as failed,
    // but the page is still returned.
    [&] { QVERIFY(f.server.waitForRequest("GET", kBase + "/management-categories")); }();
    [&] { QTRY_VERIFY(page->screen->loaded() && !page->screen->loading()); }();
    return page;
}

// Selects a type as the list would and waits until its card shows the name field. The events are
// run first so that work still queued from loading is done before the selection starts.
void pick(Page& page, const QString& id) {
    QTRY_VERIFY(page.screen->loaded());
    QCoreApplication::processEvents();
    spawn(page.screen->select(id), QStringLiteral("test pick"));
    QTRY_VERIFY(page.screen->card() && page.screen->card()->objectName() != QString());
    QTRY_VERIFY(page.find("paymentTypeName"));
}

// The drop-down for the kind is the sign of a new card: the card of a stored type does not show
// it.
void startNew(Page& page) {
    page.click("newPaymentType");
    QTRY_VERIFY(page.find("paymentTypeKind"));
}

// Null while the drop-down is hidden or missing. choose() checks for that; a test that calls a
// method on the result directly has to know that the field is shown.
TabroSelect* select(Page& page, const QString& name) {
    return page.find<TabroSelect>(name);
}

// False also when there is no save button, so a false answer does not tell a disabled button from
// a missing one.
bool saveEnabled(Page& page) {
    auto* button = page.find<TabroButton>("savePaymentType");
    return button && button->face()->isEnabled();
}

// The body the save sent.
Obj savedBody(ControllerFixture& f, Page& page, const QByteArray& method, const QString& path) {
    // The count is taken before the press, and the wait is for one request more, so an earlier
    // request to the same path cannot be mistaken for this save.
    const int before = f.server.count(method, kBase + path);
    // The button may become enabled only after the last edit has been worked through, so its state
    // is awaited, not read once. The lambdas serve the same purpose as in opened().
    [&] { QTRY_VERIFY(saveEnabled(page)); }();
    press(page.find<TabroButton>("savePaymentType"));
    [&] { QVERIFY(f.server.waitForRequest(method, kBase + path, before + 1)); }();
    return f.server.requests(method, kBase + path).last().json().toObject();
}

using Act = std::function<void(Page&)>;

} // namespace

// Lets the rows carry a function as a column. The macro specialises a Qt template and so has to
// stand outside the unnamed namespace, whose Act is still visible here.
Q_DECLARE_METATYPE(Act)

class PaymentTypesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a type to open, the edits to make and the whole body expected. The rows for
    // new types expect the kind and no "active"; the rows for stored types expect "active" and no
    // kind. The rows without revenue expect no "combinable", the others do.
    void bodies_data() {
        QTest::addColumn<QString>("typeId"); // empty: a new type
        QTest::addColumn<Act>("act");
        QTest::addColumn<Obj>("body");
        // Neither arrival way is touched, and both members go out as null, not left out.
        QTest::newRow("new payroll type: only the network's active receivable")
            << QString() << Act([](Page& p) {
                   // The sample has three receivable accounts: a-recv-r2 belongs to a branch and
                   // a-recv-closed is closed, so only a-recv is left beside the default entry.
                   choose(select(p, "paymentTypeKind"), "В счёт зарплаты");
                   QCOMPARE(offered(select(p, "paymentTypeAccount")), (QStringList{"По умолчанию", "Счёт a-recv"}));
                   choose(select(p, "paymentTypeAccount"), "Счёт a-recv");
                   // The blanks around the name are there to be trimmed: the body holds the bare
                   // word.
                   p.type("paymentTypeName", "  Сотрудникам ");
               })
            << Obj{{"name", "Сотрудникам"}, {"kind", "PAYROLL"},       {"accountId", "a-recv"},
                   {"combinable", true},    {"restaurantIds", QJsonValue()}, {"arrivalDays", QJsonValue()},
                   {"arrivalWeekday", QJsonValue()}};
        QTest::newRow("new cash type: the cash text, no account")
            << QString() << Act([](Page& p) {
                   // The kind decides which fields exist. Cash shows neither account nor arrival,
                   // and their keys are then missing from the body altogether, not sent as null.
                   choose(select(p, "paymentTypeKind"), "Наличные");
                   QVERIFY(!p.shows("paymentTypeAccount"));
                   QVERIFY(!p.shows("paymentTypeArrival"));
                   p.type("paymentTypeName", "Касса");
                   p.type("paymentTypeReceipt", "Наличными");
               })
            << Obj{{"name", "Касса"},
                   {"receiptName", "Наличными"},
                   {"kind", "CASH"},
                   {"combinable", true},
                   {"restaurantIds", QJsonValue()}};
        QTest::newRow("new card type in two branches, weekly arrival")
            << QString() << Act([](Page& p) {
                   // The drop-downs show words, the body carries codes: "Halyk" goes out as HALYK
                   // and the kind as CARD.
                   choose(select(p, "paymentTypeKind"), "Карта или терминал");
                   choose(select(p, "paymentTypeTerminal"), "Halyk");
                   p.type("paymentTypeName", "Halyk");
                   // The branches are clicked as r3, then r1, but expected as r1, r3: the order
                   // sent does not follow the clicks.
                   p.click("paymentTypeSomeBranches");
                   p.click("paymentTypeBranch-r3");
                   p.click("paymentTypeBranch-r1");
                   // A weekly arrival and a number of days exclude each other, so arrivalDays is
                   // null beside the weekday. Friday is 5, counted from Monday as 1.
                   p.click("arrivalWeekly");
                   choose(select(p, "paymentTypeArrivalWeekday"), "Пятница");
               })
            << Obj{{"name", "Halyk"},
                   {"kind", "CARD"},
                   {"terminal", "HALYK"},
                   {"combinable", true},
                   {"restaurantIds", QJsonArray{"r1", "r3"}},
                   {"arrivalDays", QJsonValue()},
                   {"arrivalWeekday", 5}};
        // No kind is chosen here, yet the body says NO_REVENUE: that is the kind a new card starts
        // with.
        QTest::newRow("new type without revenue: an empty limit is left out")
            << QString() << Act([](Page& p) {
                   // The one entry left of three categories: the other two are of kind REVENUE or
                   // switched off.
                   QCOMPARE(offered(select(p, "paymentTypeCategory")), QStringList{"Питание"});
                   choose(select(p, "paymentTypeCategory"), "Питание");
                   p.type("paymentTypeName", "Списание");
               })
            << Obj{{"name", "Списание"},
                   {"kind", "NO_REVENUE"},
                   {"categoryId", "c-staff"},
                   {"approvalRequired", false},
                   {"restaurantIds", QJsonValue()}};
        QTest::newRow("aggregator without a fitting account: no account sent")
            << QStringLiteral("t-glovo") << Act([](Page& p) {
                   // No sample account is of a sort that fits an aggregator, so the drop-down is
                   // disabled and reads as the default. accountId is then left out, unlike the
                   // null that a deliberate choice of the default sends.
                   QVERIFY(!select(p, "paymentTypeAccount")->isEnabled());
                   QCOMPARE(select(p, "paymentTypeAccount")->shownText(), QStringLiteral("По умолчанию"));
                   // t-glovo comes with tillManual true, so one click turns it to false.
                   p.click("paymentTypeTillManual");
               })
            << Obj{{"name", "Glovo"},          {"combinable", true},   {"active", false},
                   {"restaurantIds", QJsonValue()}, {"tillManual", false}, {"arrivalDays", QJsonValue()},
                   {"arrivalWeekday", QJsonValue()}};
        QTest::newRow("switched-off category kept, emptied limit null")
            << QStringLiteral("t-taste") << Act([](Page& p) {
                   // c-off is not in the categories served, so its name can come only from the
                   // type's own categoryName. The id still goes out again, which keeps a save from
                   // silently dropping the category.
                   QCOMPARE(select(p, "paymentTypeCategory")->shownText(), QStringLiteral("Дегустации (отключена)"));
                   // The type has a limit of 5000.00. Emptying it has to send null, since a
                   // missing key would leave the old limit unmentioned; for a new type, with
                   // nothing to clear, the key is left out.
                   p.type("paymentTypeLimit", "");
               })
            << Obj{{"name", "Дегустация"},
                   {"categoryId", "c-off"},
                   {"orderLimit", QJsonValue()},
                   {"active", true},
                   {"restaurantIds", QJsonValue()},
                   {"approvalRequired", true}};
        // The blank between the digits goes, the comma becomes a point and the cents are filled up
        // to two digits. The value is sent as text, so it never passes through a floating-point
        // number.
        QTest::newRow("limit sent as money text")
            << QStringLiteral("t-taste") << Act([](Page& p) { p.type("paymentTypeLimit", "12 500,5"); })
            << Obj{{"name", "Дегустация"},
                   {"categoryId", "c-off"},
                   {"orderLimit", "12500.50"},
                   {"active", true},
                   {"restaurantIds", QJsonValue()},
                   {"approvalRequired", true}};
        QTest::newRow("closed own account shown as closed and sent again; emptied receipt name null")
            << QStringLiteral("t-term") << Act([](Page& p) {
                   // The name shown is the one carried by the type, "Старый банк"; the account
                   // list calls the same id "Счёт a-bank-closed".
                   QCOMPARE(select(p, "paymentTypeAccount")->shownText(), QStringLiteral("Старый банк (закрыт)"));
                   // Text of blanks alone counts as empty after trimming, and as the type had a
                   // receipt name, null is sent to clear it.
                   p.type("paymentTypeReceipt", "  ");
                   // Back from three branches to the whole network, which is written as null, not
                   // as an empty array. The arrival of 2 days was not touched and is sent again.
                   p.click("paymentTypeWholeNetwork");
               })
            << Obj{{"name", "Терминал"},         {"receiptName", QJsonValue()}, {"accountId", "a-bank-closed"},
                   {"combinable", true},         {"active", true},              {"restaurantIds", QJsonValue()},
                   {"arrivalDays", 2},           {"arrivalWeekday", QJsonValue()}};
        QTest::newRow("by default clears the account")
            << QStringLiteral("t-kaspi") << Act([](Page& p) {
                   // The type has a-bank, so going back to the default must be told to the server
                   // as an explicit null.
                   choose(select(p, "paymentTypeAccount"), "По умолчанию");
               })
            << Obj{{"name", "Kaspi"},
                   {"receiptName", "Kaspi Gold"},
                   {"accountId", QJsonValue()},
                   {"combinable", true},
                   {"active", true},
                   {"restaurantIds", QJsonArray{"r1", "r2"}},
                   {"arrivalDays", QJsonValue()},
                   {"arrivalWeekday", QJsonValue()}};
    }
    void bodies() {
        QFETCH(QString, typeId);
        QFETCH(Act, act);
        QFETCH(Obj, body);
        auto f = fixture();
        auto page = opened(*f);
        if (typeId.isEmpty())
            startNew(*page);
        else
            pick(*page, typeId);
        // A failed check inside the act leaves only that function, so the slot has to look for
        // itself and stop; otherwise it would go on to save a half-edited card.
        act(*page);
        if (QTest::currentTestFailed())
            return;
        const Obj sent = typeId.isEmpty() ? savedBody(*f, *page, "POST", "/payment-types")
                                          : savedBody(*f, *page, "PATCH", "/payment-types/" + typeId);
        // The whole object is compared, so a key too many fails the row just as a wrong value
        // does.
        QCOMPARE(sent, body);
    }

    // What the card takes as valid, and the days' message.
    void checks_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");
        // Both ends of the range, 0 and 60, are valid, and the values next to them, -1 and 61, are
        // refused with the message.
        QTest::newRow("0 days") << "paymentTypeArrivalDays" << "0" << true << "";
        QTest::newRow("60 days") << "paymentTypeArrivalDays" << "60" << true << "";
        QTest::newRow("61 days") << "paymentTypeArrivalDays" << "61" << false << "От 0 до 60 дней";
        QTest::newRow("-1 day") << "paymentTypeArrivalDays" << "-1" << false << "От 0 до 60 дней";
        // An empty field blocks the save but gets no message, unlike a number out of range.
        QTest::newRow("no days") << "paymentTypeArrivalDays" << "" << false << "";
        // A limit of 0 is refused, while an empty limit in the last row is valid and means that
        // there is none.
        QTest::newRow("limit 0") << "paymentTypeLimit" << "0" << false << "";
        QTest::newRow("limit with letters") << "paymentTypeLimit" << "12a" << false << "";
        QTest::newRow("no limit") << "paymentTypeLimit" << "" << true << "";
    }
    void checks() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        auto f = fixture();
        auto page = opened(*f);
        // The field decides the type: t-taste shows a limit, and t-term has an arrival in days, so
        // its days field is there to be typed into.
        pick(*page, field == "paymentTypeLimit" ? "t-taste" : "t-term");
        page->type(field, text);
        QCOMPARE(page->screen->card()->valid(), valid);
        // Each text differs from what the sample holds, 2 days or 5000.00, so the card has an edit
        // in every row and the button depends on validity alone.
        QCOMPARE(saveEnabled(*page), valid);
        // The error label's name is the field's name with "Error" added. For the rows without a
        // message a hidden label passes as well as an empty one.
        QCOMPARE(page->text(field + "Error"), message);
    }

    // With pnl.view and no network right the lists still load and a type can be opened, but
    // nothing in it can be changed.
    void readOnlyWithoutNetworkRight() {
        auto f = fixture({}, {"pnl.view"});
        auto page = opened(*f);
        pick(*page, "t-kaspi");
        QVERIFY(!page->shows("newPaymentType"));
        QVERIFY(!page->shows("savePaymentType"));
        QVERIFY(!page->find("paymentTypeName")->isEnabled());
        QVERIFY(!select(*page, "paymentTypeAccount")->isEnabled());
        // Either way counts as read-only: the branch box is not shown at all, or it is shown
        // disabled.
        QVERIFY(!page->find("paymentTypeBranch-r1") || !page->find("paymentTypeBranch-r1")->isEnabled());
        // The note is looked for by its text among all visible labels, so the check does not
        // depend on where in the page it stands.
        bool noted = false;
        for (QLabel* label : page->window.findChildren<QLabel*>())
            noted = noted || (label->isVisibleTo(&page->window) &&
                              label->text() == "Менять типы оплат может собственник сети и бухгалтер сети");
        QVERIFY(noted);
    }

    void noListRightAsksNothing() {
        auto f = fixture({}, {});
        // opened() is not used here, because it waits for a request for categories, and this page
        // is expected to show its empty text without loading the list.
        Page page(*f->controller, 1280);
        QTRY_VERIFY(page.shows("paymentTypesEmpty"));
        QCOMPARE(page.text("paymentTypesEmpty"), QStringLiteral("Типов оплат нет"));
        // Read only after the empty text is on the page, so the page has already settled on what
        // to show.
        QCOMPARE(f->server.count("GET", kBase + "/payment-types"), 0);
    }

    void listGroupsSearchAndSubtitles() {
        auto f = fixture();
        auto page = opened(*f);
        QTRY_VERIFY(page->screen->loaded());
        auto* rows = page->find<PaymentTypeRows>("paymentTypeRows");
        // The row keys hold both headers and types in the order shown, so one comparison covers
        // grouping, order and what is left out.
        QStringList keys;
        for (const PaymentTypeRows::Row& row : rows->rows())
            keys << row.key;
        // A switched-off type, t-glovo, keeps its row, while t-odd with its unknown kind gets
        // neither a row nor a header.
        QCOMPARE(keys, (QStringList{"paymentTypeGroup-CASH", "paymentType-t-cash", "paymentTypeGroup-CARD",
                                    "paymentType-t-term", "paymentType-t-kaspi", "paymentTypeGroup-AGGREGATOR",
                                    "paymentType-t-glovo", "paymentTypeGroup-NO_REVENUE", "paymentType-t-taste",
                                    "paymentTypeGroup-PAYROLL", "paymentType-t-staff"}));
        // Three branches are summed up as a number, while the two of t-kaspi are given by name in
        // the next check. The last part is the account name carried by the type.
        QCOMPARE(rows->row("paymentType-t-term")->subtitle,
                 QStringLiteral("Карта или терминал · Филиалов: 3 · Старый банк"));
        QCOMPARE(rows->row("paymentType-t-kaspi")->subtitle,
                 QStringLiteral("Карта или терминал · Абая, Достык · Счёт a-bank"));
        QCOMPARE(rows->row("paymentType-t-taste")->subtitle,
                 QStringLiteral("Без выручки · Вся сеть · с подтверждением · статья «Дегустации» · лимит "
                                "5\u00A0000\u00A0₸"));
        QCOMPARE(rows->row("paymentType-t-glovo")->chip, QStringLiteral("отключён"));
        QCOMPARE(rows->row("paymentType-t-cash")->subtitle, QStringLiteral("Наличные · Вся сеть · системный"));

        // A word of the receipt name, in capitals with blanks; the unknown kind stays out.
        page->type("paymentTypeSearch", "  КАРТА ");
        keys.clear();
        for (const PaymentTypeRows::Row& row : rows->rows())
            keys << row.key;
        // t-kaspi is of kind CARD too, and its subtitle begins with the word searched for, yet it
        // is not found: the kind's label is not part of the search. The header stays for the one
        // type left.
        QCOMPARE(keys, (QStringList{"paymentTypeGroup-CARD", "paymentType-t-term"}));
        page->type("paymentTypeSearch", "нет такого");
        QVERIFY(page->shows("paymentTypesNotFound"));
    }

    void secondNewTypeAsksWhileDirty() {
        auto f = fixture();
        auto page = opened(*f);
        startNew(*page);
        page->type("paymentTypeName", "Черновик");
        // From here on the edit is unsaved, which is also what puts a guard into LeaveGuard, state
        // shared by the whole application.
        QTRY_VERIFY(page->screen->dirty());
        QVERIFY(LeaveGuard::current());
        // The object name tells one card from the next: it must stay the same when the user stays
        // and differ once a fresh card has replaced this one.
        const QString firstCard = page->screen->card()->objectName();
        page->click("newPaymentType");
        pressAnywhere("stayOnCard");
        // The question has to be gone before the button is clicked again; otherwise the next
        // pressAnywhere() could find the old one.
        QTRY_VERIFY(!anywhere("unsavedChanges"));
        QCOMPARE(page->screen->card()->objectName(), firstCard);
        QCOMPARE(page->find<QLineEdit>("paymentTypeName")->text(), QStringLiteral("Черновик"));
        page->click("newPaymentType");
        pressAnywhere("discardChanges");
        // After the changes are discarded a different card stands in its place, with an empty
        // name, and neither the page nor the shared guard keeps anything of the draft.
        QTRY_VERIFY(page->screen->card()->objectName() != firstCard);
        QTRY_COMPARE(page->find<QLineEdit>("paymentTypeName")->text(), QString());
        QVERIFY(!page->screen->dirty());
        QVERIFY(!LeaveGuard::current());
    }

    // A switch of language while a new type is being made: its row in the list stays and reads in
    // the new language, the typed name and its focus stay.
    void aNewTypeKeepsItsRowAcrossALanguageSwitch() {
        auto f = fixture();
        auto page = opened(*f);
        startNew(*page);
        // A QPointer turns null if the switch deletes the row, so a rebuilt list shows up as a
        // failed check and not as an access to freed memory.
        const QPointer<QWidget> row = page->find<QWidget>("paymentType-new");
        QLineEdit* name = page->find<QLineEdit>("paymentTypeName");
        QVERIFY(row && name);
        // The field takes the focus before the switch, so that the check further down can tell
        // whether it was lost on the way.
        name->setFocus(Qt::MouseFocusReason);
        page->type("paymentTypeName", "Черновик");
        QTRY_VERIFY(name->hasFocus());
        QCOMPARE(row->accessibleName(), stringsFor(u"ru"_qs).settings().newPaymentType() + u", "_qs +
                                            stringsFor(u"ru"_qs).finance().ptNotSaved());

        // Setting the strings alone changes no widget already on the page; the announcement after
        // it is what tells them to take the new texts.
        setAppStrings(stringsFor(u"kk"_qs));
        tabroAnnounceLanguage();
        QTRY_VERIFY(!page->screen->loading());
        // The results are kept in locals and checked only after the language is set back. A
        // failing check leaves the slot at once and would let the later tests run in the other
        // language.
        const QString after = row ? row->accessibleName() : QString();
        // The order matters: the field found now is compared with the old pointer first, and only
        // if they are the same is the old pointer used.
        const bool kept = row && page->find<QWidget>("paymentType-new") == row.data() && row->isVisible() &&
                          page->find<QLineEdit>("paymentTypeName") == name &&
                          name->text() == u"Черновик"_qs && name->hasFocus();
        setAppStrings(stringsFor(u"ru"_qs));
        tabroAnnounceLanguage();

        QCOMPARE(after, stringsFor(u"kk"_qs).settings().newPaymentType() + u", "_qs +
                            stringsFor(u"kk"_qs).finance().ptNotSaved());
        QVERIFY(kept);
    }

    void saveSelectsTheNewTypeAndReloads() {
        auto f = fixture();
        // A server that keeps what it made.
        auto stored = std::make_shared<QJsonArray>(sampleTypes());
        // Both routes share one array through the pointer their lambdas hold, so a type made by
        // POST is in the next GET. The routes of fixture() would return the unchanged sample.
        f->server.on("GET", kBase + "/payment-types",
                     [stored](const FakeRequest&) { return FakeResponse::json(Obj{{"items", *stored}}); });
        f->server.on("POST", kBase + "/payment-types", [stored](const FakeRequest& request) {
            Obj made = request.json().toObject();
            made.insert("id", "t-new");
            stored->append(made);
            return FakeResponse::json(made, 201);
        });
        auto page = opened(*f);
        startNew(*page);
        choose(select(*page, "paymentTypeKind"), "Наличные");
        page->type("paymentTypeName", "Касса 2");
        // Taken before the save, so a higher count afterwards proves a new load and not the one
        // that opened the page.
        const int loads = f->server.count("GET", kBase + "/payment-types");
        // Only the press and the wait for the request are wanted here; the body is covered by
        // bodies().
        savedBody(*f, *page, "POST", "/payment-types");
        QTRY_VERIFY(f->server.count("GET", kBase + "/payment-types") > loads);
        // The reload must be finished and not merely asked for, or the row looked up next might
        // not exist yet.
        QTRY_VERIFY(!page->screen->loading());
        QVERIFY(page->find<PaymentTypeRows>("paymentTypeRows")->row("paymentType-t-new")->selected);
        QVERIFY(page->find<QLineEdit>("paymentTypeName"));
        QCOMPARE(page->find<QLineEdit>("paymentTypeName")->text(), QStringLiteral("Касса 2"));
        // The drop-down for the kind is gone, so the card is now that of a stored type and a
        // further save would change it, not make a second one.
        QVERIFY(!page->shows("paymentTypeKind"));
        QVERIFY(!page->screen->dirty());
        QVERIFY(!LeaveGuard::current());
    }

    void closingThePageClearsTheLeaveGuard() {
        auto f = fixture();
        auto page = opened(*f);
        pick(*page, "t-kaspi");
        // The edit makes the card dirty and so sets the guard.
        page->type("paymentTypeName", "Kaspi QR");
        QVERIFY(LeaveGuard::current());
        // Destroys the window with the unsaved card in it. The guard is shared state that outlives
        // the page, so one left behind would speak for a page that no longer exists.
        page.reset();
        QVERIFY(!LeaveGuard::current());
    }

    void validationMarksFieldsUntilTheNextEdit() {
        auto f = fixture();
        // One entry of the error's list: a field's name with its reasons, each of which holds a
        // message.
        const auto entry = [](const char* field, const char* message) {
            return Obj{{"field", field}, {"reasons", QJsonArray{Obj{{"message", message}}}}};
        };
        // Registered for the exact path, beside the wildcard route of fixture(), so that a save of
        // this type is refused with 422.
        f->server.on("PATCH", kBase + "/payment-types/t-kaspi",
                     FakeResponse::json(Obj{{"error", Obj{{"code", "VALIDATION_FAILED"},
                                                          {"message", "Проверьте поля"},
                                                          {"details", Obj{{"fields", QJsonArray{
                                                                               entry("accountId", "Счёт закрыт"),
                                                                               entry("restaurantIds", "Нет филиала")}}}}}}},
                                        422));
        auto page = opened(*f);
        pick(*page, "t-kaspi");
        page->type("paymentTypeName", "Kaspi QR");
        savedBody(*f, *page, "PATCH", "/payment-types/t-kaspi");
        // The server's field names are matched to the places on the card: accountId marks the
        // account, restaurantIds the choice of branches.
        QTRY_COMPARE(page->text("paymentTypeAccountError"), QStringLiteral("Счёт закрыт"));
        QCOMPARE(page->text("paymentTypeWhereError"), QStringLiteral("Нет филиала"));
        bool fixAbove = false;
        for (QLabel* label : page->window.findChildren<QLabel*>())
            fixAbove = fixAbove || (label->isVisibleTo(&page->window) && label->text() == "Исправьте отмеченное выше");
        QVERIFY(fixAbove);
        // The edit is in the name, not in a marked field, and still clears both marks: they belong
        // to the body last sent, which no longer matches the card.
        page->type("paymentTypeName", "Kaspi QR2");
        QVERIFY(!page->shows("paymentTypeAccountError"));
        QVERIFY(!page->shows("paymentTypeWhereError"));
    }

    void conflictStaysDirty() {
        auto f = fixture();
        // Without a list of fields this refusal concerns the card as a whole, so its text is shown
        // on the card and not beside a field.
        f->server.on("PATCH", kBase + "/payment-types/t-kaspi",
                     FakeResponse::error(409, "CONFLICT", "Тип изменён в другом месте"));
        auto page = opened(*f);
        pick(*page, "t-kaspi");
        page->type("paymentTypeName", "Kaspi QR");
        savedBody(*f, *page, "PATCH", "/payment-types/t-kaspi");
        // The request has only reached the server so far. The end of saving shows that the refusal
        // has come back and been dealt with.
        QTRY_VERIFY(!page->screen->card()->saving());
        bool shown = false;
        for (QLabel* label : page->screen->card()->findChildren<QLabel*>())
            shown = shown || (label->isVisibleTo(&page->window) && label->text().contains("изменён"));
        QVERIFY(shown);
        // Nothing was stored, so the edit stays, the typed name stays and the button stays enabled
        // for another try.
        QVERIFY(page->screen->dirty());
        QCOMPARE(page->find<QLineEdit>("paymentTypeName")->text(), QStringLiteral("Kaspi QR"));
        QVERIFY(saveEnabled(*page));
    }

    // Destroys the page twice while an answer is outstanding, once during the load and once during
    // a save. What runs after the answer must not touch the page that is gone.
    void closedMidLoadAndMidSave() {
        auto f = fixture();
        FakeHold load;
        f->server.on("GET", kBase + "/payment-types", FakeResponse::json(Obj{{"items", sampleTypes()}}).held(load));
        // Built directly, since opened() would wait for a load that cannot end while its answer is
        // held back.
        auto page = std::make_unique<Page>(*f->controller, 1280);
        // Makes sure that the request is out before the page goes; otherwise nothing would be
        // outstanding when it is destroyed.
        QVERIFY(load.waitForRequest());
        page.reset();
        load.release();
        // Lets the late answer arrive while the test still runs, so a use of the destroyed page
        // would show up here. The client belongs to the controller and lives on.
        QVERIFY(allAnswered(*f->controller->api().client()));

        // The list gets an answer that is not held back, as the second half needs a page that
        // loads to the end.
        f->server.on("GET", kBase + "/payment-types", FakeResponse::json(Obj{{"items", sampleTypes()}}));
        FakeHold save;
        f->server.on("PATCH", kBase + "/payment-types/t-kaspi", FakeResponse::json(Obj{{"id", "t-kaspi"}}).held(save));
        page = opened(*f);
        pick(*page, "t-kaspi");
        page->type("paymentTypeName", "Kaspi QR");
        // The save is pressed without waiting for its result, so that the page can be closed while
        // the server still holds the answer.
        press(page->find<TabroButton>("savePaymentType"));
        QVERIFY(save.waitForRequest());
        page.reset();
        save.release();
        QVERIFY(f->server.waitForRequest("PATCH", kBase + "/payment-types/t-kaspi"));
        // With no request left in flight, the answer has been handled with the page already gone.
        QTRY_VERIFY(f->controller->api().client()->inFlight() == 0);
    }
};

TABRO_TEST(PaymentTypesTest)
#include "payment_types_test.moc"
