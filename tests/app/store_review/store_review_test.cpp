// The store reviewers' sign-in page against the fake server: switching on and off, the number
// change with the server's refusal under the field, a new code for the stored number, the code
// copied, and a page closed while its change is on its way.
#include "../settings/settings_fixture.h"

#include "native/tabro_clipboard.h"
#include "state/sites/store_review_api.h"
#include "ui/store_review/store_review_tab.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QJsonArray>

namespace {

using Obj = QJsonObject;
// Drives the store review tab through its visible controls, then checks both the requests the
// server received and what the page shows. StoreReviewPage registers the starting account and the
// test's own routes while it is constructed; open() creates the tab afterwards, so its first load
// finds them in place. Tests that need a changing server flip a local flag which the route reads
// by reference, so one route can refuse first and accept later. After an action, a test waits for
// the page's message, or for settle() when it must look at the page after a failure.
const QString kPath = kBase + u"/company-settings/store-review"_s;

// Members in more replace the defaults of the same key and the rest stay: onAccount({{"code",
// "111222"}}) keeps the usual phone and is still enabled.
Obj onAccount(Obj more = {}) {
    Obj a{{"enabled", true}, {"phone", "+7 701 555 44 33"}, {"code", "482915"}, {"since", "2026-03-05T04:07:00Z"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

struct StoreReviewPage : SettingsPage {
    StoreReviewTab* tab = nullptr;
    explicit StoreReviewPage(const Obj& account, const std::function<void(FakeServer&)>& more = {})
        : SettingsPage({}, [&](FakeServer& s) {
              s.on("GET", kPath, FakeResponse::json(account));
              if (more)
                  more(s);
          }) {}
    void open() {
        tab = new StoreReviewTab(c());
        show(tab);
        // Waits for the account as well as the widget, since later steps read controls that depend
        // on the loaded state. By default a failure here leaves only this helper, and the calling
        // test carries on.
        QTRY_VERIFY(tab->account() && shown(u"storeReview"_s));
    }
    QString state() const {
        auto* chip = shown<TabroChip>(u"storeReviewState"_s);
        return chip ? chip->text() : QString();
    }
    // Presses a button of the confirmation question by its key, waiting first because the question
    // opens some time after the click that asks for it.
    void answer(const QString& key) const {
        QTRY_VERIFY(visibleNamed(key));
        pressControl(visibleNamed(key));
        // The next question must not find this one still closing.
        QTRY_VERIFY(!visibleNamed(u"confirmAction"_s));
    }
    // Needs a live tab, because it reads tab->busy(); after the tab is deleted, wait on idle()
    // alone.
    void settle() const { QTRY_VERIFY(!tab->busy() && idle()); }
};

} // namespace

class StoreReviewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test function, even one that failed halfway. The writer set in codeAndSince
    // refers to a local list, so it must not outlive that test.
    void cleanup() { TabroClipboard::setWriter({}); }

    void whoManages() {
        // The permission list proper stays empty and the right is put into networkPermissions of
        // the /me answer, so only the network-wide rights can decide the result.
        const auto page = [](const QStringList& onNetwork) {
            return std::make_unique<SettingsPage>(QStringList{}, [&](FakeServer& s) {
                QJsonObject me = sampleMe();
                me.insert("networkPermissions", QJsonArray::fromStringList(onNetwork));
                s.on("GET", kBase + "/me", FakeResponse::json(me));
            });
        };
        // The temporary page lives until the end of the full expression, so c() is still valid
        // during the call.
        QVERIFY(StoreReviewApi::canManageStoreReview(page({u"network.store_review.manage"_s})->c()));
        QVERIFY(!StoreReviewApi::canManageStoreReview(page({u"network.settings"_s})->c()));
    }

    void switchOnAndOff() {
        StoreReviewPage w(Obj{{"enabled", false}}, [](FakeServer& s) {
            s.on("PUT", kPath, [](const FakeRequest& r) { return FakeResponse::json(onAccount({{"phone", r.json()[u"phone"]}})); });
            // A 204 has no body, so the switched-off state checked below cannot be read from the
            // answer.
            s.on("DELETE", kPath, FakeResponse::empty(204));
        });
        w.open();
        QCOMPARE(w.state(), u"Выключено"_s);
        QVERIFY(!w.on(u"storeReviewEnable"_s));
        // A number of blanks only counts as empty and leaves the button disabled.
        w.typeIn(u"storeReviewPhone"_s, u"   "_s);
        QVERIFY(!w.on(u"storeReviewEnable"_s));
        w.typeIn(u"storeReviewPhone"_s, u"  +7 701 555 44 33 "_s);
        w.click(u"storeReviewEnable"_s);
        QTRY_COMPARE(w.message(), u"Вход для проверки включён"_s);
        // Comparing the whole list proves two things: exactly one PUT went out, and the blanks
        // around the typed number were trimmed.
        QCOMPARE(w.sent("PUT", u"/company-settings/store-review"_s), (QList<Obj>{Obj{{"phone", "+7 701 555 44 33"}}}));
        QCOMPARE(w.state(), u"Включено"_s);
        QCOMPARE(w.label(u"storeReviewPhoneValue"_s), u"+7 701 555 44 33"_s);
        QCOMPARE(w.label(u"storeReviewCode"_s), u"482915"_s);
        QVERIFY(!w.shown(u"storeReviewPhone"_s));

        // Declined: nothing is sent.
        w.click(u"storeReviewDisable"_s);
        w.answer(u"cancelAction"_s);
        QTRY_VERIFY(!visibleNamed(u"confirmAction"_s));
        QVERIFY(w.idle());
        // Counted only once the page is idle, so a DELETE sent late would not be missed.
        QCOMPARE(w.server().count("DELETE", kPath), 0);
        w.click(u"storeReviewDisable"_s);
        w.answer(u"confirmDisable"_s);
        QTRY_COMPARE(w.message(), u"Вход для проверки выключен"_s);
        QCOMPARE(w.state(), u"Выключено"_s);
        QVERIFY(w.shown(u"storeReviewPhone"_s));
        // The field comes back empty, not filled with the number that was just switched off.
        QCOMPARE(w.shown<QLineEdit>(u"storeReviewPhone"_s)->text(), QString());
    }

    void numberChange() {
        bool refuse = true;
        StoreReviewPage w(onAccount(), [&](FakeServer& s) {
            s.on("PUT", kPath, [&](const FakeRequest& r) {
                // This 422 has to land under the field, unlike the 500 in newCode, which becomes a
                // message.
                if (refuse)
                    return FakeResponse::error(422, u"VALIDATION_ERROR"_s, u"Номер принадлежит гостю сети"_s);
                return FakeResponse::json(onAccount({{"phone", r.json()[u"phone"]}, {"code", "111222"}}));
            });
        });
        w.open();
        w.click(u"storeReviewChange"_s);
        QVERIFY(!w.on(u"storeReviewSavePhone"_s));
        w.typeIn(u"storeReviewPhone"_s, u"  "_s);
        QVERIFY(!w.on(u"storeReviewSavePhone"_s));
        w.typeIn(u"storeReviewPhone"_s, u"+7 701 000 00 01"_s);
        w.click(u"storeReviewSavePhone"_s);
        // A refusal gives no message to wait for, so the test waits for the request to finish.
        w.settle();
        // The change stays open with the server's text under the field; typing clears it.
        QVERIFY(w.tab->changingPhone());
        QVERIFY(w.label(u"storeReviewPhoneError"_s).contains(u"Номер принадлежит гостю сети"_s));
        QVERIFY(w.message().isEmpty());
        // A real key press goes through the editing path of the field and leaves a number one
        // digit short, which is enough to save again and get the second refusal.
        QTest::keyClick(w.shown<QLineEdit>(u"storeReviewPhone"_s), Qt::Key_Backspace);
        QVERIFY(!w.shown(u"storeReviewPhoneError"_s));
        // Cancelling empties the field and takes a shown error with it.
        w.click(u"storeReviewSavePhone"_s);
        w.settle();
        QVERIFY(w.shown(u"storeReviewPhoneError"_s));
        w.click(u"storeReviewCancelChange"_s);
        QVERIFY(!w.tab->changingPhone() && !w.tab->error());
        QVERIFY(!w.shown(u"storeReviewError"_s));
        // Reopening shows whether anything of the cancelled attempt, its text or its error, was
        // only hidden.
        w.click(u"storeReviewChange"_s);
        QCOMPARE(w.shown<QLineEdit>(u"storeReviewPhone"_s)->text(), QString());
        QVERIFY(!w.shown(u"storeReviewPhoneError"_s));
        refuse = false;
        w.typeIn(u"storeReviewPhone"_s, u"+7 702 000 00 02"_s);
        w.click(u"storeReviewSavePhone"_s);
        QTRY_COMPARE(w.message(), u"Номер сменён, код новый"_s);
        QVERIFY(!w.tab->changingPhone());
        // GET would still answer 482915, so 111222 must have come from the PUT's own answer.
        QCOMPARE(w.label(u"storeReviewCode"_s), u"111222"_s);
    }

    // "Новый код" asks first and sends the number the server holds; a failure other than a
    // refusal of the number is a message, and the account stays.
    void newCode() {
        bool fail = true;
        StoreReviewPage w(onAccount(), [&](FakeServer& s) {
            s.on("PUT", kPath, [&](const FakeRequest&) {
                return fail ? FakeResponse::error(500, u"INTERNAL_ERROR"_s) : FakeResponse::json(onAccount({{"code", "999000"}}));
            });
        });
        w.open();
        w.click(u"storeReviewNewCode"_s);
        w.answer(u"confirmNewCode"_s);
        w.settle();
        QVERIFY(!w.message().isEmpty());
        // error() stays empty here because the number itself was not refused.
        QVERIFY(!w.tab->error());
        QCOMPARE(w.label(u"storeReviewCode"_s), u"482915"_s);
        fail = false;
        w.click(u"storeReviewNewCode"_s);
        w.answer(u"confirmNewCode"_s);
        QTRY_COMPARE(w.message(), u"Новый код готов"_s);
        // Two PUTs were sent, the failed one and this one; last() picks the one that succeeded.
        QCOMPARE(w.sent("PUT", u"/company-settings/store-review"_s).last(), (Obj{{"phone", "+7 701 555 44 33"}}));
        QCOMPARE(w.label(u"storeReviewCode"_s), u"999000"_s);
    }

    void codeAndSince() {
        QStringList copied;
        TabroClipboard::setWriter([&](const QString& text) { copied << text; });
        {
            // The code arrives as a JSON number and must still be shown and copied as the text
            // "4829150".
            StoreReviewPage w(onAccount({{"code", 4829150}}));
            w.open();
            QCOMPARE(w.label(u"storeReviewCode"_s), u"4829150"_s);
            QCOMPARE(w.label(u"storeReviewSince"_s), u"Включено с 05.03.2026"_s);
            w.click(u"storeReviewCopy"_s);
            QCOMPARE(copied, QStringList{u"4829150"_s});
            QCOMPARE(w.message(), u"Код скопирован"_s);
        }
        Obj noSince = onAccount();
        noSince.remove("since");
        StoreReviewPage w(noSince);
        w.open();
        QVERIFY(!w.shown(u"storeReviewSince"_s));
        // A since that is no date is treated like a missing one: the line stays hidden and the raw
        // text is not shown.
        StoreReviewPage odd(onAccount({{"since", "вчера"}}));
        odd.open();
        QVERIFY(!odd.shown(u"storeReviewSince"_s));
    }

    void closedMidAction() {
        // Declared before the page, so it is destroyed after the page and the route that use it.
        FakeHold hold;
        StoreReviewPage w(Obj{{"enabled", false}},
                          [&](FakeServer& s) { s.on("PUT", kPath, FakeResponse::json(onAccount()).held(hold)); });
        w.open();
        w.typeIn(u"storeReviewPhone"_s, u"+7 701 555 44 33"_s);
        w.click(u"storeReviewEnable"_s);
        // Makes sure the request has reached the server; deleting the tab earlier would not test a
        // change in flight.
        QVERIFY(hold.waitForRequest());
        QVERIFY(!w.on(u"storeReviewEnable"_s));
        delete w.tab;
        hold.release();
        QTRY_VERIFY(w.idle());
        // The PUT succeeded, yet its success message must not appear once the tab is gone.
        QCOMPARE(w.message(), QString());
    }
};

TABRO_TEST(StoreReviewTest)
#include "store_review_test.moc"
