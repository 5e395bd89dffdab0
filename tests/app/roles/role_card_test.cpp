// The role card over the fake server: what a save sends, the creation key, the on-shift
// warning, the refusals mapped onto the fields, the actions at once and the rights editor.
#include "roles_fixture.h"
#include "test_main.h"

#include "app_language.h"
#include "i18n/staff/roles_texts.h"
#include "ui/common/card_parts.h"
#include "widgets/controls.h"

#include <QLineEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Act = std::function<void(RolesWindow&)>;

// The body of the one write the save sent.
Obj savedBody(ControllerFixture& f, RolesWindow& w, const QByteArray& method, const QString& path) {
    // Counted before the press, so the wait is for one request more than there already were. With
    // one PATCH sent earlier it waits for the second and does not take the old one for the new.
    const int before = f.server.count(method, path);
    w.press(u"saveRole"_s);
    // QVERIFY returns without a value when it fails, which does not compile in a function
    // returning Obj. The lambda gives it a void function to leave.
    [&] { QVERIFY(f.server.waitForRequest(method, path, before + 1)); }();
    return f.server.requests(method, path).last().json().toObject();
}

// The shape of a refused save: entries by field under details.fields, and a general message beside
// them. The card shows that message when an entry names a field it has no place for.
QJsonObject refusal(const QJsonArray& fields, const QString& message = u"Нельзя"_s) {
    return {{"error", Obj{{"code", "VALIDATION_FAILED"}, {"message", message}, {"details", Obj{{"fields", fields}}}}}};
}

// The first reason has a code and no message, and the text comes second, so the card has to look
// past the first reason to find something to show.
QJsonObject fieldEntry(const QString& field, const QString& message) {
    return {{"field", field}, {"reasons", QJsonArray{Obj{{"code", "X"}}, Obj{{"message", message}}}}};
}

// False for a missing button as well as for a disabled one. Where the difference matters, check
// shows() first, as the switching test does for the held role.
bool switchEnabled(RolesWindow& w) {
    auto* off = w.find<QWidget>(u"switchOffRole"_s);
    return off && off->isEnabled();
}

} // namespace

// Lets a std::function travel through a test data column. It has to stand at global scope, outside
// the unnamed namespace, because it specialises a Qt template.
Q_DECLARE_METATYPE(Act)

class RoleCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new role sends its form, and an existing one only the part that changed: the names as a
    // pair, or the rights as the whole new set. The bodies are compared whole, so a member sent
    // without need fails the row.
    void theSavedBodies_data() {
        QTest::addColumn<QString>("roleId"); // empty: a new role
        QTest::addColumn<Act>("act");
        QTest::addColumn<Obj>("body");
        QTest::newRow("new role: no Kazakh name, a city, no rights")
            << QString() << Act([](RolesWindow& w) {
                   // The spaces around the name are not sent. A Kazakh name left untouched is
                   // absent from the body, while having no rights is sent as an empty list.
                   w.type(u"roleNameRu"_s, u"  Ревизор "_s);
                   w.press(u"roleScope-CITY"_s);
               })
            << Obj{{"name", "Ревизор"}, {"scopeType", "CITY"}, {"permissions", QJsonArray{}}};
        QTest::newRow("new role with both names and rights in code-unit order")
            << QString() << Act([](RolesWindow& w) {
                   w.type(u"roleNameRu"_s, u"Кухня"_s);
                   w.type(u"roleNameKk"_s, u"Ас үй"_s);
                   w.press(u"roleScope-SELF"_s);
                   // The group is opened first: while it is closed only its header has a row, and
                   // there is no right to tap.
                   w.tapRight(u"openGroup-ORDERS"_s);
                   // Tapped in the opposite order to the one sent, so the body shows that the
                   // rights are sorted and not listed as they were ticked.
                   w.tapRight(u"right-order.create"_s);
                   w.tapRight(u"right-kitchen.ready"_s);
               })
            << Obj{{"name", "Кухня"},
                   {"nameKk", "Ас үй"},
                   {"scopeType", "SELF"},
                   {"permissions", QJsonArray{"kitchen.ready", "order.create"}}};
        // A single space counts as empty. An existing role sends an explicit null here, where a
        // new role leaves the member out.
        QTest::newRow("emptied Kazakh name: null beside the name")
            << u"r-senior"_s << Act([](RolesWindow& w) { w.type(u"roleNameKk"_s, u" "_s); })
            << Obj{{"name", "Старший"}, {"nameKk", QJsonValue()}};
        // Only one name is edited, yet both are sent. The rights did not change and stay out.
        QTest::newRow("only names") << u"r-senior"_s << Act([](RolesWindow& w) { w.type(u"roleNameRu"_s, u"Главный"_s); })
                                    << Obj{{"name", "Главный"}, {"nameKk", "Аға"}};
        // menu.view is the only right of this role, so one tap empties the set. The empty list is
        // still sent, because the rights did change.
        QTest::newRow("only rights") << u"r-free"_s << Act([](RolesWindow& w) {
            w.tapRight(u"openGroup-MENU"_s);
            w.tapRight(u"right-menu.view"_s);
        }) << Obj{{"permissions", QJsonArray{}}};
        // The names are on the card but not in the body. The role had kitchen.ready and menu.view;
        // order.create joins them and all three are sent.
        QTest::newRow("a ready-made role keeps its built-in names out")
            << u"r-cook"_s << Act([](RolesWindow& w) {
                   QCOMPARE(w.text(u"roleNameRu"_s), u"Повар"_s);
                   QCOMPARE(w.text(u"roleNameKk"_s), u"Аспаз"_s);
                   w.tapRight(u"openGroup-ORDERS"_s);
                   w.tapRight(u"right-order.create"_s);
               })
            << Obj{{"permissions", QJsonArray{"kitchen.ready", "menu.view", "order.create"}}};
    }
    void theSavedBodies() {
        QFETCH(QString, roleId);
        QFETCH(Act, act);
        QFETCH(Obj, body);
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        if (roleId.isEmpty())
            w.startNew();
        else
            w.open(roleId);
        act(w);
        // A failed check inside act leaves only that lambda, so the slot has to ask whether to go
        // on. Without this it would save and report further failures that follow from the first.
        if (QTest::currentTestFailed())
            return;
        const Obj sent = roleId.isEmpty() ? savedBody(*f, w, "POST", kRoles) : savedBody(*f, w, "PATCH", kRoles + u'/' + roleId);
        QCOMPARE(sent, body);
        // Only a creation is held to the key here: the header must be the very key the card holds.
        if (roleId.isEmpty())
            QCOMPARE(f->server.requests("POST", kRoles).last().header("Idempotency-Key"), w.card()->key().toUtf8());
        // savedBody waits for the request, not for its answer, and the page becomes clean only
        // later, so this is polled.
        QTRY_VERIFY(!w.screen->dirty());
    }

    void builtInNamesInKazakhToo() {
        // Switched before the window is built, unlike in the next test, where the language changes
        // under an open card.
        auto language = switchAppLanguage(u"kk"_s);
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        w.open(u"r-cook"_s);
        // Each name field keeps its own language whatever the application speaks; only the title
        // in the list follows the switch.
        QCOMPARE(w.text(u"roleNameRu"_s), u"Повар"_s);
        QCOMPARE(w.text(u"roleNameKk"_s), u"Аспаз"_s);
        QCOMPARE(w.screen->rows()->rows()[0].title, u"Аспаз"_s);
    }

    void aLanguageChangeKeepsWhatIsTyped() {
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        w.open(u"r-senior"_s);
        w.type(u"roleNameRu"_s, u"Старший смены"_s);
        // Kept to compare identity: a card rebuilt by the language change would lose what was
        // typed. The QPointer beside it becomes null if the field is deleted, so a new field in
        // its place cannot pass for the old one.
        RoleCard* card = w.card();
        const QPointer<QLineEdit> kkName = w.find<QLineEdit>(u"roleNameKk"_s);
        auto language = switchAppLanguage(u"kk"_s);
        // The title follows the role's Kazakh name, not the Russian one being typed. It is polled
        // first because the change may take a turn to arrive; the plain comparisons after it rely
        // on that.
        QTRY_COMPARE(w.find<CardSection>(u"roleNames"_s)->title(), u"Аға"_s);
        QCOMPARE(w.card(), card);
        const RolesTexts& kk = stringsFor(u"kk"_s).roles();
        QCOMPARE(w.find<CardSection>(u"roleRights"_s)->title(), kk.rightsSection());
        QCOMPARE(w.find<CardSection>(u"roleNav"_s)->title(), kk.navDefaultSection());
        QCOMPARE(w.text(u"roleNavMine"_s), kk.navDefaultMine());
        QCOMPARE(w.text(u"switchOffNote"_s), kk.switchOffNeedsNoPeople());
        QVERIFY(kkName && w.find<QLineEdit>(u"roleNameKk"_s) == kkName.data());
        QCOMPARE(kkName->accessibleName(), kk.nameKk());
        QCOMPARE(w.text(u"roleNameRu"_s), u"Старший смены"_s);
        QVERIFY(card->dirty());
    }

    // Two taps put the set of rights back as it was, yet the card stays dirty and keeps offering
    // the save. Saving then finds no difference, sends no request and makes the card clean, which
    // also hides the button.
    void nothingChangedSendsNothing() {
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        w.open(u"r-free"_s);
        w.tapRight(u"openGroup-MENU"_s);
        w.tapRight(u"right-menu.view"_s);
        w.tapRight(u"right-menu.view"_s);
        QVERIFY(w.card()->dirty());
        QVERIFY(w.shows(u"saveRole"_s));
        w.press(u"saveRole"_s);
        // Comes before the count: with a request still under way, a count of 0 would prove
        // nothing.
        QVERIFY(allAnswered(*f->controller->api().client()));
        QCOMPARE(f->server.count("PATCH", kRoles + u"/r-free"_s), 0);
        QVERIFY(!w.card()->dirty());
        QVERIFY(!w.screen->dirty());
        QVERIFY(!w.shows(u"saveRole"_s));
    }

    void checksBeforeSending() {
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        w.startNew();
        w.press(u"saveRole"_s);
        // Both gaps are marked by the same press, the name and the scope, so the user does not
        // meet them one save at a time.
        QTRY_COMPARE(w.text(u"roleNameRuError"_s), u"Напишите название роли"_s);
        QCOMPARE(w.text(u"roleScopeLine"_s), u"Выберите, где действует роль"_s);
        QVERIFY(allAnswered(*f->controller->api().client()));
        QCOMPARE(f->server.count("POST", kRoles), 0);
        // The choice alone replaces the complaint: the same line now explains the scope, with no
        // second save needed.
        w.press(u"roleScope-RESTAURANT"_s);
        QCOMPARE(w.text(u"roleScopeLine"_s),
                 u"Один филиал: его выбирают, когда дают роль человеку. Выберите один раз: после создания роли это не меняется"_s);
    }

    void oneKeyPerCard() {
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        w.startNew();
        w.type(u"roleNameRu"_s, u"Ревизор"_s);
        w.press(u"roleScope-NETWORK"_s);
        // No answer twice: the same key; a definite refusal: the corrected form is a new operation.
        f->server.queue("POST", kRoles, FakeResponse::error(503, u"UNAVAILABLE"_s));
        f->server.queue("POST", kRoles, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        f->server.queue("POST", kRoles, FakeResponse::json(refusal({fieldEntry(u"name"_s, u"Занято"_s)}), 422));
        // Each press takes the next queued answer: 503, then 500, then 422.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            w.press(u"saveRole"_s);
            QVERIFY(f->server.waitForRequest("POST", kRoles, attempt));
            // waitForRequest tells only that the POST arrived. The answer is dealt with once the
            // card is no longer busy, and the next press must not come before that.
            QTRY_VERIFY(!w.card()->busy());
        }
        const auto posts = f->server.requests("POST", kRoles);
        // After 503 or 500 nobody can tell whether the role was created, so a repeat has to carry
        // the same key to count as the same operation. The third POST was sent before its refusal
        // was known and still has that key; the new one appears on the card only after the 422.
        QCOMPARE(posts[0].header("Idempotency-Key"), posts[1].header("Idempotency-Key"));
        QCOMPARE(posts[1].header("Idempotency-Key"), posts[2].header("Idempotency-Key"));
        QCOMPARE(w.text(u"roleNameRuError"_s), u"Занято"_s);
        QVERIFY(w.card()->key().toUtf8() != posts[2].header("Idempotency-Key"));
        QVERIFY(w.card()->dirty());
        // A new card, a new key.
        const QString first = w.card()->key();
        // Asks for another new card while this one has edits, which brings up the question about
        // discarding them. The call is spawned and not awaited, because the next line has to run
        // to answer that question.
        spawn(w.screen->select(std::nullopt, true), u"test"_s);
        pressShown(u"discardChanges"_s);
        // The old card was dirty, so a clean one shows that the new card is in place.
        QTRY_VERIFY(w.card() && !w.card()->dirty());
        QVERIFY(w.card()->key() != first);
        // The old card had two keys, the one sent with the posts and the one taken after the
        // refusal. The new card must repeat neither.
        QVERIFY(w.card()->key().toUtf8() != posts[0].header("Idempotency-Key"));
    }

    void takingRightsFromPeopleOnShift() {
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        w.open(u"r-senior"_s);
        // Two people hold the role, but only u1 is named in the warning further down.
        QCOMPARE(w.card()->holders().size(), 2);
        // Adding only never asks.
        w.tapRight(u"openGroup-ORDERS"_s);
        w.tapRight(u"right-kitchen.ready"_s);
        const Obj added = savedBody(*f, w, "PATCH", kRoles + u"/r-senior"_s);
        // order.create and order.cancel were there already, and kitchen.ready makes three.
        QCOMPARE(added.value("permissions").toArray().size(), 3);
        QVERIFY(!visibleNamed(u"onShiftWarning"_s));
        // The page reads the list again and builds a fresh card.
        QVERIFY(f->server.waitForRequest("GET", kRoles, 2));
        QVERIFY(allAnswered(*f->controller->api().client()));

        // The fake server's list does not change with the PATCH, so the role comes back with
        // order.create and order.cancel only. That is why the last body of this test has a single
        // right.
        w.open(u"r-senior"_s);
        w.tapRight(u"openGroup-ORDERS"_s);
        w.tapRight(u"right-order.cancel"_s);
        w.press(u"saveRole"_s);
        // The save stops at this question, and nothing is sent until it is answered.
        QTRY_VERIFY(visibleNamed(u"onShiftWarning"_s));
        QVERIFY(visibleNamed(u"onShift-u1"_s));
        QVERIFY(!visibleNamed(u"onShift-u2"_s));
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"onShift-u1"_s))->text(), u"Даулет · Абая"_s);
        pressShown(u"onShiftCancel"_s);
        QTRY_VERIFY(!visibleNamed(u"onShiftWarning"_s));
        QVERIFY(allAnswered(*f->controller->api().client()));
        // Still the one PATCH from the first half. Cancelling drops the request but not the edit:
        // order.cancel stays unticked, so the next press asks again.
        QCOMPARE(f->server.count("PATCH", kRoles + u"/r-senior"_s), 1);
        QVERIFY(w.card()->dirty());
        QVERIFY(!w.card()->chosen().contains(u"order.cancel"_s));

        w.press(u"saveRole"_s);
        pressShown(u"onShiftConfirm"_s);
        QVERIFY(f->server.waitForRequest("PATCH", kRoles + u"/r-senior"_s, 2));
        // The extra brackets are needed: the preprocessor does not see braces as grouping, and the
        // commas inside would split the macro's arguments.
        QCOMPARE(f->server.requests("PATCH", kRoles + u"/r-senior"_s).last().json().toObject(),
                 (Obj{{"permissions", QJsonArray{"order.create"}}}));
    }

    // The last column is the text in the save bar. It depends on whether the entries found a field
    // on the card.
    void refusalsOnTheFields_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("rightsError");
        QTest::addColumn<QString>("cardError");
        // The entry "junk" is no object and is passed over. Both others have a place on the card,
        // so the bar shows its own line and not the server's message. Codes of rights inside the
        // text are replaced by their titles: order.create becomes «Принимать заказы».
        QTest::newRow("name and rights: marked, the bar says so")
            << refusal({fieldEntry(u"name"_s, u"Имя занято"_s), u"junk"_s,
                        fieldEntry(u"permissions"_s, u"Нужно order.create вместе с menu.view.cost"_s)})
            << u"Имя занято"_s << u"Нужно «Принимать заказы» вместе с «Смотреть себестоимость»"_s
            << u"Исправьте отмеченное выше"_s;
        // The card has no field for code, so the bar falls back to the message of the whole answer
        // and not to the text of that entry.
        QTest::newRow("a later entry of a field wins; another field: the message")
            << refusal({fieldEntry(u"name"_s, u"Первое"_s), fieldEntry(u"name"_s, u"Второе"_s),
                        fieldEntry(u"code"_s, u"Код занят"_s)},
                       u"Роль не сохранена"_s)
            << u"Второе"_s << QString() << u"Роль не сохранена"_s;
        // A dot counts as part of a code. So menu.view.cost is not replaced inside
        // menu.view.cost.extra, and menu.view at the end of the sentence is left alone because of
        // the full stop after it.
        QTest::newRow("a code inside a longer one is left to it")
            << QJsonObject{{"error", Obj{{"code", "FORBIDDEN"}, {"message", "Нет menu.view.cost.extra, нет menu.view."}}}}
            << QString() << QString() << u"Нет menu.view.cost.extra, нет menu.view."_s;
        // Brackets and spaces end a code, so the first one is replaced. The letter x before the
        // second makes it a different word.
        QTest::newRow("a code among words")
            << QJsonObject{{"error", Obj{{"code", "FORBIDDEN"}, {"message", "Нужно (menu.view) и xmenu.view"}}}}
            << QString() << QString() << u"Нужно («Смотреть меню») и xmenu.view"_s;
    }
    void refusalsOnTheFields() {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, nameError);
        QFETCH(QString, rightsError);
        QFETCH(QString, cardError);
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        w.open(u"r-free"_s);
        w.type(u"roleNameRu"_s, u"Стажёр 2"_s);
        f->server.queue("PATCH", kRoles + u"/r-free"_s, FakeResponse::json(answer, 422));
        w.press(u"saveRole"_s);
        QVERIFY(f->server.waitForRequest("PATCH", kRoles + u"/r-free"_s));
        QTRY_VERIFY(!w.card()->busy());
        QCOMPARE(w.text(u"roleNameRuError"_s), nameError);
        QCOMPARE(w.text(u"rightsError"_s), rightsError);
        QVERIFY(w.window.findChild<SaveBar*>());
        // The bar's line is found by its text among the visible labels. The inner wait is cut to 1
        // because the QTRY around it does the repeating.
        QTRY_VERIFY(tabroWaitFor([&] {
            for (QLabel* label : w.window.findChildren<QLabel*>())
                if (label->isVisible() && label->text() == cardError)
                    return true;
            return false;
        }, 1));
        // A refusal takes nothing away: the typed name and the unsaved state remain, so the user
        // can correct the form and save again.
        QVERIFY(w.card()->dirty());
        QCOMPARE(w.text(u"roleNameRu"_s), u"Стажёр 2"_s);
    }

    // One window goes through four roles in turn: ready-made, held by people, free and switched
    // off. Switching is a PATCH of its own with active alone in the body, apart from the save.
    void switchingOffAndOn() {
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        // A ready-made role has no switching.
        w.open(u"r-cook"_s);
        QVERIFY(!w.shows(u"switchOffRole"_s));
        QVERIFY(!w.shows(u"switchOnRole"_s));
        // Held by people: off only when nobody holds it.
        w.open(u"r-senior"_s);
        QVERIFY(w.shows(u"switchOffRole"_s));
        // shows() has just passed, so this means a disabled button and not a missing one.
        QVERIFY(!switchEnabled(w));
        QVERIFY(w.shows(u"switchOffNote"_s));
        // Free: but not with unsaved edits.
        w.open(u"r-free"_s);
        QVERIFY(switchEnabled(w));
        QVERIFY(!w.shows(u"switchOffNote"_s));
        w.type(u"roleNameRu"_s, u"Стажёр 2"_s);
        // An unsaved edit locks the actions that take effect at once; cancelling it below unlocks
        // them.
        QVERIFY(!switchEnabled(w));
        // The row may be disabled as a whole or merely not accept a tap; either one passes.
        QVERIFY(!w.find<TabroSwitchRow>(u"roleSecondFactor"_s)->isEnabled() ||
                !w.find<TabroSwitchRow>(u"roleSecondFactor"_s)->hasTap());
        w.press(u"cancelChanges"_s);
        QTRY_VERIFY(switchEnabled(w));
        // The question: cancel sends nothing; confirm sends and the list follows the answer.
        w.press(u"switchOffRole"_s);
        QTRY_COMPARE(qobject_cast<QLabel*>(visibleNamed(u"confirmAction.text"_s))->text(),
                     Strings::of(&w.window).roles().switchOffText());
        pressShown(u"cancelAction"_s);
        QTRY_VERIFY(!visibleNamed(u"confirmAction"_s));
        QVERIFY(allAnswered(*f->controller->api().client()));
        // Also makes the next wait meaningful: with no PATCH so far, only the confirmed one can
        // end it.
        QCOMPARE(f->server.count("PATCH", kRoles + u"/r-free"_s), 0);
        w.press(u"switchOffRole"_s);
        pressShown(u"confirmSwitchOff"_s);
        QVERIFY(f->server.waitForRequest("PATCH", kRoles + u"/r-free"_s));
        QCOMPARE(f->server.requests("PATCH", kRoles + u"/r-free"_s).last().json().toObject(), (Obj{{"active", false}}));
        // The first GET was the opening of the page; the second is the list read again after the
        // answer.
        QVERIFY(f->server.waitForRequest("GET", kRoles, 2));
        QVERIFY(allAnswered(*f->controller->api().client()));

        // Switched off: only "Включить роль", no sign-in code.
        w.open(u"r-off"_s);
        QVERIFY(w.shows(u"switchOnRole"_s));
        QVERIFY(!w.shows(u"switchOffRole"_s));
        QVERIFY(!w.shows(u"roleSecondFactor"_s));
        // The refusal appears beside the switch, and its code is turned into the title of the
        // right just as in a refused save.
        f->server.queue("PATCH", kRoles + u"/r-off"_s, FakeResponse::error(409, u"CONFLICT"_s, u"Нет order.create"_s));
        w.press(u"switchOnRole"_s);
        QTRY_COMPARE(w.text(u"switchError"_s), u"Нет «Принимать заказы»"_s);
        QCOMPARE(f->server.requests("PATCH", kRoles + u"/r-off"_s).last().json().toObject(), (Obj{{"active", true}}));
    }

    void theSignInCodeKeepsItsPlaceUntilAnswered() {
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        w.open(u"r-free"_s);
        auto* row = w.find<TabroSwitchRow>(u"roleSecondFactor"_s);
        QVERIFY(row);
        // Holds the answer back, so that the card can be examined between the request and its
        // answer.
        FakeHold gate;
        f->server.queue("PATCH", kRoles + u"/r-free"_s,
                        FakeResponse::error(403, u"FORBIDDEN"_s, u"Нельзя"_s).held(gate));
        pressControl(row);
        QVERIFY(gate.waitForRequest());
        QVERIFY(w.card()->busy());
        // While the answer is awaited, the other action that takes effect at once must not be
        // available.
        QVERIFY(!w.enabled(u"switchOffRole"_s) || !switchEnabled(w));
        gate.release();
        QTRY_COMPARE(w.text(u"roleSecondFactorError"_s), u"Нельзя"_s);
        QVERIFY(!w.card()->busy());
        QCOMPARE(f->server.requests("PATCH", kRoles + u"/r-free"_s).last().json().toObject(),
                 (Obj{{"secondFactorRequired", true}}));
        // After the refusal the switch must not be left on, as the server never accepted the
        // change. A row without a button inside passes too.
        QVERIFY(!row->findChild<QAbstractButton*>() || !row->findChild<QAbstractButton*>()->isChecked());
    }

    void theDefaultOrder() {
        auto f = rolesFixture();
        f->server.on("GET", kRoles + u"/r-senior/nav-default"_s,
                     FakeResponse::json(Obj{{"app", "BUSINESS"}, {"updatedAt", "2026-03-05T20:30:00Z"}}));
        // 19:30 UTC on 1 April is 00:30 on the 2nd in UTC+5 and 01:30 in UTC+6. A date shown in
        // UTC would read 01.04.2026 and fail the check below.
        f->server.on("PUT", kRoles + u"/*/nav-default"_s,
                     FakeResponse::json(Obj{{"app", "BUSINESS"}, {"updatedAt", "2026-04-01T19:30:00Z"}}));
        // Back to the program's order: an empty answer is one too.
        f->server.on("DELETE", kRoles + u"/*/nav-default"_s, FakeResponse::empty(204));
        RolesWindow w(*f->controller);
        w.settle(*f);
        w.open(u"r-free"_s);
        // The order is stored per application, so the card has to name the one it asks about.
        QVERIFY(f->server.requests("GET", kRoles + u"/r-free/nav-default"_s).last().query.queryItemValue("app") == u"BUSINESS");
        QCOMPARE(w.text(u"roleNavStatus"_s), u"Порядок приложения: разделы лежат так, как их разложил Ovelka."_s);
        QVERIFY(!w.shows(u"roleNavReset"_s));
        w.press(u"roleNavMine"_s);
        QVERIFY(f->server.waitForRequest("PUT", kRoles + u"/r-free/nav-default"_s));
        // The order is sent whole: the groups in turn, then the sections of each group, so the
        // server needs nothing from an earlier one.
        QCOMPARE(f->server.requests("PUT", kRoles + u"/r-free/nav-default"_s).last().json().toObject(),
                 (Obj{{"app", "BUSINESS"},
                      {"groupOrder", QJsonArray{"sales", "stock"}},
                      {"sectionOrder", QJsonArray{Obj{{"group", "sales"}, {"sections", QJsonArray{"orders", "today"}}},
                                                  Obj{{"group", "stock"}, {"sections", QJsonArray{"documents"}}}}}}));
        // The date in the branch's zone (fixture branches are in UTC+5 or UTC+6: the next day either way).
        QTRY_VERIFY(w.text(u"roleNavStatus"_s).startsWith(u"Сеть задала свой порядок 02.04.2026"_s));
        QVERIFY(w.shows(u"roleNavReset"_s));
        // The order goes out with its own request at once, so it leaves nothing for the save to
        // send.
        QVERIFY(!w.card()->dirty());
        w.press(u"roleNavReset"_s);
        QVERIFY(f->server.waitForRequest("DELETE", kRoles + u"/r-free/nav-default"_s));
        const FakeRequest reset = f->server.requests("DELETE", kRoles + u"/r-free/nav-default"_s).last();
        QCOMPARE(reset.query.queryItemValue("app"), u"BUSINESS"_s);
        // The DELETE has no body, so the application is named in the query, where the PUT has it
        // in the body.
        QCOMPARE(reset.json().toObject(), Obj());
        QTRY_COMPARE(w.text(u"roleNavStatus"_s), u"Порядок приложения: разделы лежат так, как их разложил Ovelka."_s);
        QVERIFY(!w.shows(u"roleNavReset"_s));
    }

    void theHolders() {
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        w.open(u"r-senior"_s);
        auto* list = w.find<TabroPaintedList>(u"roleHolders"_s);
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->count(), 2);
        QVERIFY(!w.shows(u"roleHoldersEmpty"_s));
        w.open(u"r-free"_s);
        // With no holders a hint takes the place of the names and says where a role is given.
        QCOMPARE(w.text(u"roleHoldersEmpty"_s), u"Роль пока ни у кого нет. Её дают человеку в карточке сотрудника"_s);
    }

    void theRightsEditor() {
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        w.open(u"r-cook"_s);
        // Closed groups in their order; the unknown group under "Настройки"; a header tap is no edit.
        QStringList groups;
        // With every group closed the rows are headers alone, so their keys give the order of the
        // groups.
        for (const RightRow& row : w.card()->rightRows()->rows())
            groups << row.key;
        QCOMPARE(groups, (QStringList{"openGroup-ORDERS", "openGroup-MENU", "openGroup-REPORTS", "openGroup-SETTINGS"}));
        // The chip counts the ticked rights against all in the group. One of three is enough for
        // the success tone; none of two stays neutral.
        QCOMPARE(w.rightRow(u"openGroup-ORDERS"_s)->chip, u"1 из 3"_s);
        QCOMPARE(w.rightRow(u"openGroup-ORDERS"_s)->chipTone, TabroStatus::success);
        QCOMPARE(w.rightRow(u"openGroup-REPORTS"_s)->chip, u"0 из 2"_s);
        QCOMPARE(w.rightRow(u"openGroup-REPORTS"_s)->chipTone, TabroStatus::neutral);
        w.tapRight(u"openGroup-REPORTS"_s);
        w.tapRight(u"openGroup-MENU"_s);
        QVERIFY(!w.card()->dirty());
        QVERIFY(!w.screen->dirty());
        // The unknown action is counted, not listed; nothing here the user may give.
        QVERIFY(!w.rightRow(u"right-audit.export"_s));
        QVERIFY(w.rightRow(u"right-pnl.view"_s));
        // The user lacks this right and the role does not have it, so it cannot be ticked, and a
        // note under it says why.
        QVERIFY(!w.rightRow(u"right-pnl.view"_s)->enabled);
        QCOMPARE(w.rightRow(u"right-pnl.view"_s)->noteKey, u"notYours-pnl.view"_s);
        QCOMPARE(w.rightRow(u"right-pnl.view"_s)->note, u"Нет у вас, выдать не можете"_s);
        // Nothing is ticked here, yet the row offers to take all off: the group has no right left
        // that the user could add, and that counts as fully chosen.
        QCOMPARE(w.rightRow(u"selectAll-REPORTS"_s)->title, u"Снять всё в группе"_s);
        // The role's own right stays enabled though the user lacks it; sorted by description.
        w.card()->setCatalogue(PermissionEntry::listOf({right("menu.view", "MENU", "VIEW", "Смотреть меню"),
                                                         right("menu.view.cost", "MENU", "VIEW", "Абв")}));
        // The two descriptions are picked so that the orders disagree: by code menu.view comes
        // first, by description «Абв» does. The group opened earlier stays open under the new
        // catalogue, or there would be no rows to collect.
        QStringList menu;
        for (const RightRow& row : w.card()->rightRows()->rows())
            if (row.kind == RightRow::Kind::right)
                menu << row.key;
        QCOMPARE(menu, (QStringList{"right-menu.view.cost", "right-menu.view"}));
        QVERIFY(w.rightRow(u"right-menu.view"_s)->ticked);
        QVERIFY(w.rightRow(u"right-menu.view"_s)->enabled);
        QVERIFY(!w.rightRow(u"right-menu.view.cost"_s)->enabled);
        // A tap on a disabled row must change nothing, not even the unsaved state.
        w.tapRight(u"right-menu.view.cost"_s);
        QVERIFY(!w.card()->dirty());
        w.tapRight(u"right-menu.view"_s);
        QVERIFY(!w.rightRow(u"right-menu.view"_s)->ticked);
        // A right the role came with stays enabled after it is taken off. Otherwise a user who
        // lacks it could remove it by mistake and have no way to put it back.
        QVERIFY(w.rightRow(u"right-menu.view"_s)->enabled);
        QVERIFY(w.card()->dirty());
        w.tapRight(u"right-menu.view"_s);
        QVERIFY(w.rightRow(u"right-menu.view"_s)->ticked);
    }

    void selectAllAndTheWorksWithLine() {
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        w.startNew();
        // The catalogue may arrive after the card is up, and without rows there is no header to
        // tap.
        QTRY_VERIFY(!w.card()->rightRows()->rows().isEmpty());
        w.tapRight(u"openGroup-ORDERS"_s);
        QCOMPARE(w.rightRow(u"selectAll-ORDERS"_s)->title, u"Выбрать всё в группе"_s);
        // Used only until the next tap. After that the row is looked up anew each time, since a
        // tap may rebuild the rows and leave this pointer dangling.
        const RightRow* cancel = w.rightRow(u"right-order.cancel"_s);
        QCOMPARE(cancel->noteKey, u"worksWith-order.cancel"_s);
        QCOMPARE(cancel->note, u"Работает только вместе с правом «Принимать заказы»"_s);
        QVERIFY(!cancel->noteProblem);
        w.tapRight(u"right-order.cancel"_s);
        // The note is there all along and becomes a problem only while order.cancel is ticked
        // without order.create. Ticking the second one clears it.
        QVERIFY(w.rightRow(u"right-order.cancel"_s)->noteProblem);
        w.tapRight(u"right-order.create"_s);
        QVERIFY(!w.rightRow(u"right-order.cancel"_s)->noteProblem);
        // Two of the three are ticked, so the tap adds the missing kitchen.ready and does not
        // clear the group. Once all three are in, the title changes and the same row takes them
        // off.
        w.tapRight(u"selectAll-ORDERS"_s);
        QCOMPARE(w.card()->chosen(), (QSet<QString>{"order.create", "order.cancel", "kitchen.ready"}));
        QCOMPARE(w.rightRow(u"selectAll-ORDERS"_s)->title, u"Снять всё в группе"_s);
        QCOMPARE(w.rightRow(u"openGroup-ORDERS"_s)->chip, u"3 из 3"_s);
        w.tapRight(u"selectAll-ORDERS"_s);
        QVERIFY(w.card()->chosen().isEmpty());
    }

    void anEmptyCatalogueShowsOnlyTheHint() {
        auto f = rolesFixture();
        // Set before the window is built, so that the page already meets the error when it reads
        // the catalogue.
        f->server.on("GET", "/api/v1/permissions", FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        RolesWindow w(*f->controller);
        w.settle(*f);
        QTRY_VERIFY(w.card());
        QVERIFY(w.card()->rightRows()->rows().isEmpty());
        QVERIFY(!w.card()->rightRows()->isVisible());
        // The section itself stays although the list in it is hidden, so the card does not lose
        // the place for the rights.
        QVERIFY(w.shows(u"roleRights"_s));
    }

    void closedWhileSavingOrSwitching_data() {
        QTest::addColumn<bool>("switching");
        QTest::newRow("mid-save") << false;
        QTest::newRow("mid-switch") << true;
    }
    void closedWhileSavingOrSwitching() {
        QFETCH(bool, switching);
        auto f = rolesFixture();
        FakeHold gate;
        // The answer is a good one and only held back, so the card would go on to its next steps
        // if it were still there.
        f->server.on("PATCH", kRoles + u"/r-free"_s, FakeResponse::json(sampleRole(u"r-free"_s)).held(gate));
        // Owned through a pointer so that the test can destroy the window midway, while the
        // controller and the server live on.
        auto w = std::make_unique<RolesWindow>(*f->controller);
        w->settle(*f);
        w->open(u"r-free"_s);
        if (switching) {
            w->press(u"switchOffRole"_s);
            pressShown(u"confirmSwitchOff"_s);
        } else {
            w->type(u"roleNameRu"_s, u"Стажёр 2"_s);
            w->press(u"saveRole"_s);
        }
        QVERIFY(gate.waitForRequest());
        // The window goes while its request is still open, and the answer arrives afterwards. Work
        // resumed by that answer must not touch the deleted card.
        w.reset();
        gate.release();
        QVERIFY(allAnswered(*f->controller->api().client()));
        // Only the read at opening. A finished save or switch reads the list again, so a second
        // GET would mean that the closed page had carried on.
        QCOMPARE(f->server.count("GET", kRoles), 1);
    }
};

TABRO_TEST(RoleCardTest)
#include "role_card_test.moc"
