// The new-connection and venues dialogs: what they send for the typed cases, the provider filling
// only empty fields, the commission rule, the server's field errors, the suggested key names and
// the venue list saved.
#include "integrations_fixture.h"
#include "async/shared_task.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/integrations/integration_dialogs.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Chooses an option as a user would. setCurrentIndex alone does not emit activated, which Qt keeps
// for user choices, so the signal is sent by hand once the index has changed. A failed QVERIFY2
// returns from this helper only: the test is marked as failed, but its caller runs on.
void pick(const ScreenHarness& h, const QString& key, const QString& label) {
    auto* select = h.find<TabroSelect>(key);
    QVERIFY2(select, qPrintable(key));
    // findText compares the whole label, case included, and gives -1 for a label not in the list,
    // so the labels in the tests must match the Russian texts exactly.
    const int index = select->combo()->findText(label);
    QVERIFY2(index >= 0, qPrintable(label));
    select->combo()->setCurrentIndex(index);
    Q_EMIT select->combo()->activated(index);
}

// Replaces the field's content: one Backspace deletes the whole selection before the typing
// starts, so the result does not depend on what the field held, be it a suggestion or an earlier
// value.
void retype(const ScreenHarness& h, const QString& key, const QString& text) {
    auto* field = h.find<QLineEdit>(key);
    QVERIFY2(field, qPrintable(key));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    typeInto(field, text);
}

// Holds what a dialog needs around it: a fake server with a controller, a shown window and the
// harness that looks into it. Members are destroyed in reverse order, so the window goes before
// the fixture whose controller the callbacks below point to.
struct Dialogs {
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    ScreenHarness h{&window};
    // Not signed in, the state has no branches and no current branch: sign-in refuses a user
    // without a branch, and one with branches always has a current one.
    explicit Dialogs(bool signedIn = true) {
        // Assigned through the returned reference, so the setting lives outside this object. The
        // zone is the one both branches below carry.
        chosenBranchZone() = [] { return std::optional<QString>(u"UTC+06:00"_s); };
        f = std::make_unique<ControllerFixture>(u"ru"_s);
        // The answers for the user and the branches are registered before the sign-in below, which
        // needs both: the rights come from the first, the branches r1 and r2 from the second.
        f->server.on("GET", kBase + "/me", FakeResponse::json(meWith(kAllIntegrationRights)));
        f->server.on("GET", kBase + "/restaurants",
                     FakeResponse::json(Obj{{"items", Arr{branchJson("r1", "Абай", "c1", "UTC+06:00"),
                                                          branchJson("r2", "Достык", "c1", "UTC+06:00")}}}));
        // The sign-in runs to its end before the constructor goes on, so a dialog opened
        // afterwards finds a current branch. Left out, it gives the state without one that
        // anUntouchedSave checks.
        if (signedIn)
            awaitTask(f->signIn());
        window.resize(1024, 640);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    // The task gives true once the server has taken the connection and false on cancel. The
    // callback captures the plain controller pointer and makes an IntegrationsApi for the call, so
    // the dialog itself needs no knowledge of the controller.
    QCoro::Task<bool> create() {
        BusinessController* c = f->controller.get();
        return newIntegrationDialog(&window, [c](NewIntegration i) { return IntegrationsApi(*c).createIntegration(i); });
    }
    QCoro::Task<bool> venues(const Obj& record) {
        BusinessController* c = f->controller.get();
        // The record goes through the same fromJson as a server answer, so nulls and missing keys
        // reach the dialog the way parsing leaves them.
        const Integration integration = Integration::fromJson(record);
        // The id is copied into the callback because the local integration ends with this
        // function, while a save comes later, when the user presses the button.
        return venuesDialog(&window, *c, integration, [c, id = integration.id](QList<IntegrationVenue> list) {
            return IntegrationsApi(*c).replaceVenues(id, list);
        });
    }
};

} // namespace

class IntegrationDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt runs this before each test function and each data row. The tests choose options by their
    // Russian labels, so the language has to be set anew whatever ran before.
    void init() { setAppStrings(stringsFor(u"ru"_s)); }

    // Each body is the complete JSON expected, so a key too many fails a row just as a wrong value
    // does.
    void theNewConnectionSends_data() {
        QTest::addColumn<QString>("provider"); // "" leaves the choice alone
        QTest::addColumn<QString>("code");     // "-" leaves the field alone
        QTest::addColumn<QString>("commission");
        QTest::addColumn<Obj>("body");
        // The provider preselected in the form is sent as wolt, but code and name stay empty: the
        // filling follows a choice, not the initial value. The untouched commission goes out as
        // "0".
        QTest::newRow("untouched") << u""_s << u"-"_s << u"-"_s
                                   << Obj{{"code", ""}, {"provider", "wolt"}, {"name", ""}, {"commissionPercent", "0"},
                                          {"autoAccept", true}};
        // Choosing the provider gives the code in capitals, yandex_eda to YANDEX_EDA, and its
        // label as the name. The commission " 12,5 " is trimmed, its comma becomes a point, and it
        // is sent as the text "12.5", not as a number.
        QTest::newRow("yandex_eda fills both") << u"Яндекс Еда"_s << u"-"_s << u" 12,5 "_s
                                               << Obj{{"code", "YANDEX_EDA"}, {"provider", "yandex_eda"},
                                                      {"name", "Яндекс Еда"}, {"commissionPercent", "12.5"},
                                                      {"autoAccept", true}};
        // The code is typed before the provider is chosen, so Glovo fills the name alone. "100,00"
        // is exactly the upper limit and keeps both decimals on its way to "100.00".
        QTest::newRow("a typed code trimmed, upper-cased") << u"Glovo"_s << u" wolt-2 "_s << u"100,00"_s
                                                            << Obj{{"code", "WOLT-2"}, {"provider", "glovo"},
                                                                   {"name", "Glovo"}, {"commissionPercent", "100.00"},
                                                                   {"autoAccept", true}};
        // Three spaces are trimmed to nothing and count as an untouched field, so the body equals
        // that of the first row and Create is not blocked.
        QTest::newRow("blanks are no commission") << u""_s << u"-"_s << u"   "_s
                                                  << Obj{{"code", ""}, {"provider", "wolt"}, {"name", ""},
                                                         {"commissionPercent", "0"}, {"autoAccept", true}};
    }
    void theNewConnectionSends() {
        QFETCH(QString, provider);
        QFETCH(QString, code);
        QFETCH(QString, commission);
        QFETCH(Obj, body);
        // Declared before the dialogs, so it is destroyed after them and its settings hold for as
        // long as they exist.
        const KitScope kit({.reducedMotion = true});
        Dialogs d;
        d.f->server.on("POST", kBase + "/integrations", FakeResponse::json(Obj{{"id", "new"}}, 201));
        // The dialog's coroutine stays open until a button ends it. Awaiting it here would block
        // the very code that has to press that button, so it is kept in a task that can be asked
        // for its state later.
        const TabroSharedTask<bool> shown(d.create());
        QTRY_VERIFY(d.h.find(u"integrationCode"_s));
        // The order matters: a code typed first must survive the provider's filling. Chosen the
        // other way round, the provider would fill the code and the typing would merely replace
        // it.
        if (code != u"-")
            retype(d.h, u"integrationCode"_s, code);
        if (!provider.isEmpty())
            pick(d.h, u"integrationProvider"_s, provider);
        if (commission != u"-")
            retype(d.h, u"integrationCommission"_s, commission);
        d.h.press(u"createIntegration"_s);
        QTRY_VERIFY(shown.isDone());
        QCOMPARE(shown.result(), true);
        const QList<FakeRequest> sent = d.f->server.requests("POST", kBase + "/integrations");
        // The count comes first because QCOMPARE leaves the test on a mismatch, so sent[0] is not
        // read from an empty list.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].json(), QJsonValue(body));
    }

    // A value filled in by the first choice counts as filled, just like a typed one. With Яндекс
    // Еда and then Glovo, code and name therefore stay YANDEX_EDA and Яндекс Еда although the
    // provider has changed.
    void theProviderFillsOnlyEmptyFields() {
        const KitScope kit({.reducedMotion = true});
        Dialogs d;
        const TabroSharedTask<bool> shown(d.create());
        QTRY_VERIFY(d.h.find(u"integrationCode"_s));
        pick(d.h, u"integrationProvider"_s, u"Яндекс Еда"_s);
        pick(d.h, u"integrationProvider"_s, u"Glovo"_s);
        QCOMPARE(d.h.text(u"integrationCode"_s), u"YANDEX_EDA"_s);
        QCOMPARE(d.h.text(u"integrationName"_s), u"Яндекс Еда"_s);
        d.h.press(u"formCancel"_s);
        QTRY_VERIFY(shown.isDone());
        QCOMPARE(shown.result(), false);
    }

    // The check runs on typing, before anything is sent. The message and the button must agree at
    // every step, and the same open dialog must recover once the value is right.
    void aWrongCommissionBlocksCreate() {
        const KitScope kit({.reducedMotion = true});
        Dialogs d;
        const TabroSharedTask<bool> shown(d.create());
        QTRY_VERIFY(d.h.find(u"integrationCommission"_s));
        // The wrong values cover one edge each: 100.01 is a hundredth over the limit, 1000 far
        // over it, -5 has a sign, "5." lacks digits after the separator and ",5" lacks them before
        // it.
        for (const QString& wrong : {u"100.01"_s, u"1000"_s, u"-5"_s, u"5."_s, u",5"_s}) {
            retype(d.h, u"integrationCommission"_s, wrong);
            QVERIFY2(d.h.shows(u"commissionFormat"_s), qPrintable(wrong));
            QVERIFY(!d.h.enabled(u"createIntegration"_s));
        }
        // The limit itself is allowed, and reaching it takes the message away and turns Create on
        // again without reopening the dialog.
        retype(d.h, u"integrationCommission"_s, u"100"_s);
        QVERIFY(!d.h.shows(u"commissionFormat"_s));
        QVERIFY(d.h.enabled(u"createIntegration"_s));
        d.h.press(u"formCancel"_s);
        QTRY_VERIFY(shown.isDone());
        QCOMPARE(d.f->server.requests("POST", kBase + "/integrations").size(), 0);
    }

    void theServersFieldErrors() {
        const KitScope kit({.reducedMotion = true});
        Dialogs d;
        // Builds one entry of the server's field list: the field's path and a list of reasons,
        // here with a single message.
        const auto entry = [](const char* field, const char* message) {
            return Obj{{"field", field}, {"reasons", Arr{Obj{{"message", message}}}}};
        };
        // The four entries differ in where they must land. "name.ru" belongs under the name field
        // although its path is longer, and "provider" has no line of its own, so its message goes
        // to the form's error, in place of the general "Проверьте поля".
        d.f->server.queue("POST", kBase + "/integrations",
                          FakeResponse::json(Obj{{"error", Obj{{"code", "VALIDATION_FAILED"},
                                                               {"message", "Проверьте поля"},
                                                               {"details", Obj{{"fields", Arr{entry("code", "Код занят"),
                                                                                              entry("name.ru", "Пустое"),
                                                                                              entry("commissionPercent", "Не больше 50"),
                                                                                              entry("provider", "Нет такого")}}}}}}},
                                             422));
        const TabroSharedTask<bool> shown(d.create());
        QTRY_VERIFY(d.h.find(u"integrationCode"_s));
        // The form is sent untouched: empty code and name do not block Create, so refusing them is
        // left to the server.
        d.h.press(u"createIntegration"_s);
        // Waiting for the first message is enough: the others come from the same answer and are
        // read straight away.
        QTRY_VERIFY(d.h.shows(u"fieldError.code"_s));
        QVERIFY(d.h.find(u"fieldError.code"_s)->findChild<QLabel*>()->text() == u"Код занят"_s);
        QVERIFY(d.h.find(u"fieldError.name"_s)->findChild<QLabel*>()->text() == u"Пустое"_s);
        QVERIFY(d.h.find(u"fieldError.commissionPercent"_s)->findChild<QLabel*>()->text() == u"Не больше 50"_s);
        QCOMPARE(d.h.text(u"formError"_s), u"Нет такого"_s);
        // A refusal leaves the coroutine pending, so the user can correct the fields in the same
        // dialog.
        QVERIFY(!shown.isDone());
        // A keystroke clears them.
        typeInto(d.h.find<QLineEdit>(u"integrationCode"_s), u"W"_s);
        // One keystroke in the code field clears its own message and also the form's, which came
        // from the provider.
        QVERIFY(!d.h.shows(u"fieldError.code"_s) && !d.h.shows(u"formError"_s));
        d.h.press(u"formCancel"_s);
        QTRY_VERIFY(shown.isDone());
    }

    // Walks one list through every change: two venues from the record, one added with its own key,
    // two added with unusable key names, the first removed, and the result saved as a whole.
    void theVenuesDialog() {
        const KitScope kit({.reducedMotion = true});
        Dialogs d;
        d.f->server.on("PUT", kBase + "/integrations/int-w/venues", FakeResponse::json(Obj{}));
        // The first venue points to r-gone, which is not among the signed-in user's branches, and
        // has a null key name. The second belongs to r2 and has a key, so the two lines differ in
        // both respects.
        const Obj record{{"id", "int-w"},
                         {"code", "WOLT"},
                         {"provider", "wolt"},
                         {"venues", Arr{Obj{{"externalVenueId", "v-9"}, {"restaurantId", "r-gone"},
                                            {"restaurantName", "Закрытый"}, {"active", false},
                                            {"credentialsCode", QJsonValue()}, {"credentialsConfigured", false}},
                                        Obj{{"externalVenueId", "v-1"}, {"restaurantId", "r2"}, {"active", true},
                                            {"credentialsCode", "WOLT_DOSTYK"}}}}};
        const TabroSharedTask<bool> shown(d.venues(record));
        QTRY_VERIFY(d.h.find(u"venueNumber"_s));
        // A branch outside the list reads as "Филиал", the word twice.
        const QList<QLabel*> seconds = d.window.findChildren<QLabel*>(u"venueBranchLine"_s);
        // The lines follow the record's order. The stored restaurantName "Закрытый" is not used
        // for the unknown branch, and the note about an own key appears just for the venue with a
        // key name.
        QCOMPARE(seconds.size(), 2);
        QCOMPARE(seconds[0]->text(), u"Филиал Филиал"_s);
        QCOMPARE(seconds[1]->text(), u"Филиал Достык · свой ключ доступа"_s);

        // The current branch stands in; own access suggests code and branch; a typed name stays
        // until another branch is chosen.
        typeInto(d.h.find<QLineEdit>(u"venueNumber"_s), u" w-77 "_s);
        // A number is enough to allow Add, because the branch already stands at the current one.
        QVERIFY(d.h.enabled(u"addVenue"_s));
        // Typed before own access is switched on, so that the switch finds a filled field and must
        // leave it alone instead of putting its suggestion there.
        typeInto(d.h.find<QLineEdit>(u"venueKeyName"_s), u"мой ключ"_s);
        pressControl(d.h.find(u"venueOwnAccess"_s));
        QTRY_VERIFY(d.h.shows(u"venueKeyName"_s));
        QCOMPARE(d.h.text(u"venueKeyName"_s), u"мой ключ"_s);
        pick(d.h, u"venueBranch"_s, u"Абай"_s);
        // The suggestion joins the connection's code and the branch name in Latin capitals: WOLT
        // and Абай give WOLT_ABAI. Choosing a branch replaces even a typed name.
        QCOMPARE(d.h.text(u"venueKeyName"_s), u"WOLT_ABAI"_s);
        d.h.press(u"addVenue"_s);
        // Adding empties the number and switches own access off, which is why the loop below has
        // to press that switch again on each pass.
        QCOMPARE(d.h.text(u"venueNumber"_s), QString());
        QVERIFY(!d.h.shows(u"venueKeyName"_s));

        // A key name of blanks, or of punctuation only, is no key name.
        for (const QString& name : {u"   "_s, u"!!!"_s}) {
            typeInto(d.h.find<QLineEdit>(u"venueNumber"_s), u"w-blank"_s);
            pressControl(d.h.find(u"venueOwnAccess"_s));
            QTRY_VERIFY(d.h.shows(u"venueKeyName"_s));
            // Retyped, so that nothing already in the field stays beside the blanks or the
            // punctuation.
            retype(d.h, u"venueKeyName"_s, name);
            d.h.press(u"addVenue"_s);
        }
        // The first venue goes, exactly that one.
        d.h.press(u"removeVenue-0"_s);
        // Before the removal the list is v-9, v-1, w-77, w-blank, w-blank. Taking out index 0
        // leaves the last four in their order.
        d.h.press(u"saveVenues"_s);
        QTRY_VERIFY(shown.isDone());
        QCOMPARE(shown.result(), true);
        const QList<FakeRequest> sent = d.f->server.requests("PUT", kBase + "/integrations/int-w/venues");
        QCOMPARE(sent.size(), 1);
        // The number " w-77 " is sent trimmed and new venues are active. Where the key name was
        // unusable, credentialsCode is left out altogether, not sent as null or empty. Two venues
        // with the same number and branch both stay.
        QCOMPARE(sent[0].json(),
                 QJsonValue(Obj{{"items", Arr{Obj{{"externalVenueId", "v-1"}, {"restaurantId", "r2"}, {"active", true},
                                                  {"credentialsCode", "WOLT_DOSTYK"}},
                                              Obj{{"externalVenueId", "w-77"}, {"restaurantId", "r1"}, {"active", true},
                                                  {"credentialsCode", "WOLT_ABAI"}},
                                              Obj{{"externalVenueId", "w-blank"}, {"restaurantId", "r1"}, {"active", true}},
                                              Obj{{"externalVenueId", "w-blank"}, {"restaurantId", "r1"}, {"active", true}}}}}));
    }

    // Save on an untouched dialog gives copies of the record's venues, each with its four keys
    // only; without a current branch Add stays off whatever the number.
    void anUntouchedSave_data() {
        QTest::addColumn<bool>("branches"); // none: no current branch either
        QTest::newRow("a current branch") << true;
        QTest::newRow("no current branch") << false;
    }
    void anUntouchedSave() {
        QFETCH(bool, branches);
        const KitScope kit({.reducedMotion = true});
        Dialogs d(branches);
        // Checks the starting state itself: without it, the row with no current branch could pass
        // while a branch was set.
        QCOMPARE(d.f->controller->currentBranch().has_value(), branches);
        d.f->server.on("PUT", kBase + "/integrations/int-w/venues", FakeResponse::json(Obj{}));
        // The two venues differ in an absent key name: null in the first, an empty string in the
        // second. The saved list must keep them apart.
        const Obj record{{"id", "int-w"},
                         {"code", "WOLT"},
                         {"provider", "wolt"},
                         {"venues", Arr{Obj{{"externalVenueId", "v-9"}, {"restaurantId", "r-gone"},
                                            {"restaurantName", "Закрытый"}, {"active", false},
                                            {"credentialsCode", QJsonValue()}, {"credentialsConfigured", false}},
                                        Obj{{"externalVenueId", "v-1"}, {"restaurantId", "r2"}, {"active", true},
                                            {"credentialsCode", ""}, {"credentialsConfigured", true}}}}};
        const TabroSharedTask<bool> shown(d.venues(record));
        QTRY_VERIFY(d.h.find(u"venueNumber"_s));
        typeInto(d.h.find<QLineEdit>(u"venueNumber"_s), u"w-5"_s);
        // The number is there in both rows, so the current branch alone decides whether Add is on.
        // Saving below works either way.
        QCOMPARE(d.h.enabled(u"addVenue"_s), branches);
        d.h.press(u"saveVenues"_s);
        QTRY_VERIFY(shown.isDone());
        QCOMPARE(shown.result(), true);
        const QList<FakeRequest> sent = d.f->server.requests("PUT", kBase + "/integrations/int-w/venues");
        QCOMPARE(sent.size(), 1);
        // The null key name is dropped and the empty one is sent as "". The number w-5 was typed
        // but not added, so it is not in the list.
        QCOMPARE(sent[0].json(),
                 QJsonValue(Obj{{"items", Arr{Obj{{"externalVenueId", "v-9"}, {"restaurantId", "r-gone"}, {"active", false}},
                                              Obj{{"externalVenueId", "v-1"}, {"restaurantId", "r2"}, {"active", true},
                                                  {"credentialsCode", ""}}}}}));
    }

    // Without a code the suggestion is the branch alone; a refused save keeps the dialog.
    void theVenuesDialogWithoutACodeAndARefusal() {
        const KitScope kit({.reducedMotion = true});
        Dialogs d;
        d.f->server.queue("PUT", kBase + "/integrations/int-x/venues",
                          FakeResponse::error(409, u"CONFLICT"_s, u"Запись уже изменили"_s));
        // With neither a code nor venues in the record, the dialog must open on its empty-list
        // text and suggest a key name without a prefix: ABAI where the code WOLT gave WOLT_ABAI.
        const TabroSharedTask<bool> shown(d.venues(Obj{{"id", "int-x"}, {"provider", "odd"}, {"name", "Своя"}}));
        QTRY_VERIFY(d.h.find(u"venueNumber"_s));
        QVERIFY(d.h.find(u"noVenuesYet"_s));
        pick(d.h, u"venueBranch"_s, u"Абай"_s);
        pressControl(d.h.find(u"venueOwnAccess"_s));
        QTRY_COMPARE(d.h.text(u"venueKeyName"_s), u"ABAI"_s);
        typeInto(d.h.find<QLineEdit>(u"venueNumber"_s), u"7"_s);
        d.h.press(u"addVenue"_s);
        d.h.press(u"saveVenues"_s);
        QTRY_VERIFY(d.h.shows(u"formError"_s));
        QVERIFY(!shown.isDone());
        // The venue added before the refused save is still in the list, so the second press can
        // send it again without retyping.
        QVERIFY(d.h.find(u"venue-0"_s));
        // The success answer is registered after the refusal has been seen, so the same button in
        // the same dialog now ends the task with true.
        d.f->server.on("PUT", kBase + "/integrations/int-x/venues", FakeResponse::json(Obj{}));
        d.h.press(u"saveVenues"_s);
        QTRY_VERIFY(shown.isDone());
        QCOMPARE(shown.result(), true);
    }
};

TABRO_TEST(IntegrationDialogsTest)
#include "integration_dialogs_test.moc"
