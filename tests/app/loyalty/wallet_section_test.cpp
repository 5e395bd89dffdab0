// A guest's bonus wallet: what it shows, who may change it, the two dialogs and what they send,
// the keys of their attempts, closing mid-request, and its place in the guest card.
#include "../guest_card/guest_card_fixture.h"
#include "await_task.h"
#include "loyalty_fixture.h"
#include "shown_texts.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/loyalty/wallet_movements.h"
#include "ui/loyalty/wallet_section.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Runs the wallet section against a scripted server and checks both what reaches the screen and
// what is posted. WalletWindow does the common setup: it scripts the wallet answer, then builds
// the section, which starts loading on its own. The tests script the POST answers, drive the
// dialogs by widget name and read the server's request log. A successful save puts the posted
// answer on screen, while a resent or already recorded adjustment makes the section read the
// wallet again. An answer has to be scripted before the step that asks for it.
const QStringList kAdjuster{"crm.view", "loyalty.adjust"};
const QString kWallet = kCrmBase + u"/loyalty/customers/g1/wallet"_s;
const QString kOpening = kCrmBase + u"/loyalty/customers/g1/opening-balance"_s;
const QString kAdjustments = kCrmBase + u"/loyalty/customers/g1/adjustments"_s;

// The default openingAt of -1 equals no index, so every movement is an EARN of 10. With (25, 22)
// the entry at index 22, the 23rd, is the OPENING.
QJsonArray movements(int count, int openingAt = -1) {
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(movement(i == openingAt ? u"OPENING"_s : u"EARN"_s, u"10"_s));
    return list;
}

// One wallet in a window of its own, with the harness calls aimed at that window. The waiting
// helpers return false on a timeout instead of failing the test, so their results belong in
// QVERIFY.
struct WalletWindow : ScreenHarness {
    FixedBranchZone zone;
    // Declared before the window, so it is destroyed after it: the window deletes the section,
    // which was given this fixture's controller, while that controller still exists.
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    // A QPointer because the window owns the section and a test may delete it early; it then reads
    // as null instead of dangling.
    QPointer<WalletSection> section;

    WalletWindow(const QStringList& rights, FakeResponse wallet) : ScreenHarness(&window) {
        f = loyaltyFixture(rights);
        f->server.on("GET", kWallet, std::move(wallet));
        // Drops what setting up the fixture may have logged, so the counts and lists that the
        // tests read start with the section's own requests.
        f->server.clearLog();
        window.resize(700, 900);
        auto* layout = new QVBoxLayout(&window);
        section = new WalletSection(*f->controller, u"g1"_s, &window);
        layout->addWidget(section);
        layout->addStretch(1);
        window.show();
        // qFail marks the test as failed but does not leave the function, so the test body still
        // runs after it.
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("window not shown", __FILE__, __LINE__);
    }
    explicit WalletWindow(const QStringList& rights, const QJsonObject& wallet = walletJson(movements(3)))
        : WalletWindow(rights, FakeResponse::json(wallet)) {}
    // Waits for both the data and the screen: the section must hold an answer and the balance
    // label must be visible. Either one alone could be true a moment before the other.
    bool loaded() const {
        return tabroWaitFor([this] { return section && section->wallet() && shows(u"walletBalance"_s); },
                               kTabroTestWaitMs);
    }
    // A missing list and a hidden one both count as 0 lines. Visibility is asked relative to the
    // section, so the state of the window around it does not matter.
    int movementLines() const {
        const WalletMovements* list = section->movements();
        return list && list->isVisibleTo(section) ? list->count() : 0;
    }
    QString movement(int i) const { return section->movements()->line(u"walletMovement-"_s + QString::number(i)); }
    // Opens a dialog by its button and waits for its first field.
    bool open(const QString& button, const QString& field) const {
        press(button);
        return tabroWaitFor([this, field] { return visibleNamed(field) != nullptr; }, kTabroTestWaitMs);
    }
    // Success means that no visible widget has the field's name any more, whether the dialog was
    // deleted or only hidden.
    bool dialogGone(const QString& field) const {
        return tabroWaitFor([field] { return visibleNamed(field) == nullptr; }, kTabroTestWaitMs);
    }
    QList<FakeRequest> sent(const QString& path) const { return f->server.requests("POST", path); }
    std::optional<QString> message() const {
        // In a const method &window is a pointer to const, which the lookup does not take; the
        // cast only serves the search and nothing is changed through it.
        const MessageArea* area = MessageArea::of(const_cast<QWidget*>(&window));
        if (area && area->shown())
            return area->shown()->text;
        return std::nullopt;
    }
};

} // namespace

// Each test builds its own window and server, so scripted answers and request logs do not carry
// over between tests. The application language is shared, and the tests that switch it set Russian
// again themselves.
class WalletSectionTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    // Without the adjusting right neither button exists, even after loading. The second half holds
    // the wallet's answer back to look at the section while it is still loading.
    void theButtonsAreForAdjustersOnly() {
        {
            WalletWindow w({"crm.view"});
            QVERIFY(w.loaded());
            QCOMPARE(w.movementLines(), 3);
            QVERIFY(!w.find(u"adjustBonus"_s));
            QVERIFY(!w.find(u"openingBonus"_s));
        }
        // "Вручную" is there while the wallet loads; the opening button once it is known.
        FakeHold gate;
        // The held answer keeps the request open until release(), so the loading state can be
        // checked without racing the reply. The gate is declared before the window and so outlives
        // it.
        WalletWindow w(kAdjuster, FakeResponse::json(walletJson(movements(3))).held(gate));
        QVERIFY(gate.waitForRequest());
        QVERIFY(w.shows(u"adjustBonus"_s));
        QVERIFY(w.shows(u"walletLoading"_s));
        QVERIFY(!w.find(u"openingBonus"_s));
        gate.release();
        QVERIFY(w.loaded());
        QVERIFY(w.shows(u"openingBonus"_s));
        QVERIFY(!w.find(u"walletLoading"_s));
        QCOMPARE(w.text(u"adjustBonus"_s), u"Вручную"_s);
        QCOMPARE(w.text(u"openingBonus"_s), u"Остаток из старой системы"_s);
    }

    void anOpeningAnywhereInTheHistoryHidesItsButton_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("openingAt");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("button");
        // At most 20 lines are shown. In the next row the opening sits at index 22, out of sight,
        // yet it must still hide the button: the decision rests on the whole history, not on the
        // visible lines.
        QTest::newRow("25, no opening") << 25 << -1 << 20 << true;
        QTest::newRow("opening past the 20th") << 25 << 22 << 20 << false;
        QTest::newRow("opening shown") << 5 << 0 << 5 << false;
        QTest::newRow("no movements") << 0 << -1 << 0 << true;
    }
    void anOpeningAnywhereInTheHistoryHidesItsButton() {
        QFETCH(int, count);
        QFETCH(int, openingAt);
        QFETCH(int, lines);
        QFETCH(bool, button);
        WalletWindow w(kAdjuster, walletJson(movements(count, openingAt)));
        QVERIFY(w.loaded());
        QCOMPARE(w.movementLines(), lines);
        QCOMPARE(bool(w.find(u"openingBonus"_s)), button);
    }

    // GIFT and PARTNER stand for words the client has no text for: the line falls back to
    // "Операция" and "другое" instead of failing or showing the raw word. A null balance or amount
    // reads "нет", never zero.
    void linesReadAsTheServerCounts() {
        const QJsonArray history{movement(u"SPEND"_s, u"-150.50"_s, u"ORDER"_s),
                                 movement(u"EARN"_s, u"200"_s, u"CAMPAIGN"_s, u"День рождения"_s),
                                 movement(u"GIFT"_s, u"5"_s, u"PARTNER"_s)};
        const QJsonArray expiring{QJsonObject{{"amount", "300"}, {"expiresAt", "2026-04-01"}},
                                  QJsonObject{{"amount", QJsonValue()}, {"expiresAt", "2026-05-01"}}};
        // The null QJsonValue is the balance. The available sum stays at the 1000 that walletJson
        // fills in, so the label shows a missing and a present value side by side.
        WalletWindow w({"crm.view"}, walletJson(history, QJsonValue(), expiring));
        QVERIFY(w.loaded());
        QCOMPARE(w.text(u"walletBalance"_s), u"Баланс нет · доступно 1\u00a0000\u00a0₸"_s);
        QCOMPARE(w.movement(0), u"04.03.2026 · Списание -150,50\u00a0₸ · заказ"_s);
        // A gain gets an explicit plus, and the note follows the source as a last part. The
        // spending above has no note, so its line ends at the source.
        QCOMPARE(w.movement(1), u"04.03.2026 · Начисление +200\u00a0₸ · кампания · День рождения"_s);
        QCOMPARE(w.movement(2), u"04.03.2026 · Операция +5\u00a0₸ · другое"_s);
        QCOMPARE(w.text(u"walletExpiring-0"_s), u"Сгорит 300\u00a0₸ 01.04.2026"_s);
        QCOMPARE(w.text(u"walletExpiring-1"_s), u"Сгорит нет 01.05.2026"_s);
    }

    // The lines are painted: a reload that brings more movements keeps the list and makes no
    // widget for them.
    void aReloadMakesNoLineWidgets() {
        WalletWindow w({"crm.view"});
        QVERIFY(w.loaded());
        QCOMPARE(w.movementLines(), 3);
        // The QPointer turns null if the list is deleted, so a new list that happened to get the
        // same address could not pass for the old one.
        const QPointer<const WalletMovements> list = w.section->movements();
        const qsizetype widgets = w.section->findChildren<QWidget*>().size();
        // Replaces the answer for later reads only: the 3 lines on screen stay until the reload
        // below, which brings 25 movements and shows 20.
        w.f->server.on("GET", kWallet, FakeResponse::json(walletJson(movements(25))));
        awaitTask(w.section->_load());
        QCOMPARE(w.movementLines(), 20);
        QVERIFY(list && w.section->movements() == list);
        // Retried, because widgets given to deleteLater() remain children until the event loop
        // runs, and the count may settle a little late.
        QTRY_COMPARE(w.section->findChildren<QWidget*>().size(), widgets);
    }

    // A new language re-words the wallet in place: its labels, buttons and painted lines stay.
    void aLanguageSwitchKeepsTheWidgets() {
        const QJsonArray expiring{QJsonObject{{"amount", "300"}, {"expiresAt", "2026-04-01"}}};
        WalletWindow w(kAdjuster, walletJson(movements(3), QJsonValue(), expiring));
        QVERIFY(w.loaded());
        const QPointer<QWidget> balance = w.find(u"walletBalance"_s);
        const QPointer<QWidget> adjust = w.find(u"adjustBonus"_s);
        const QString line = w.movement(0);
        // The language belongs to the whole application. Everything is read into locals and
        // Russian is set again before the first check, because a failed check returns at once and
        // would leave Kazakh on for the tests that follow.
        setAppLanguage(u"kk"_s);
        const CrmTexts& kk = stringsFor(u"kk"_s).crm();
        const bool kept = balance && w.find(u"walletBalance"_s) == balance && w.find(u"adjustBonus"_s) == adjust;
        const QString balanceText = w.text(u"walletBalance"_s);
        const QString expiringText = w.text(u"walletExpiring-0"_s);
        const QString adjustText = w.find<TabroButton>(u"adjustBonus"_s)->params().label;
        const QString lineAfter = w.movement(0);
        setAppLanguage(u"ru"_s);
        QVERIFY(kept);
        // The expected text is built from the Kazakh catalogue itself, so a change of wording
        // there does not break this test; only the way the parts are put together is checked.
        QCOMPARE(balanceText, kk.balance(kk.none(), u"1\u00a0000\u00a0₸"_s));
        QCOMPARE(expiringText, kk.expires(u"300\u00a0₸"_s, u"01.04.2026"_s));
        QCOMPARE(adjustText, kk.manually());
        // Painted lines are not labels that can be looked up by name, so the check is only that
        // the line's text changed with the language.
        QVERIFY(lineAfter != line);
        QCOMPARE(w.text(u"walletBalance"_s), u"Баланс нет · доступно 1\u00a0000\u00a0₸"_s);
    }

    // The typed sign is ignored and the direction alone decides: "-100" goes out as "-100" when
    // deducting and as "100" when adding. In the last row the space is dropped and the comma
    // becomes a point, so "1 000,5" is sent as "1000.5".
    void anAdjustmentTakesItsSignFromTheDirection_data() {
        QTest::addColumn<bool>("deduct");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("deduct -100") << true << u"-100"_s << u"-100"_s;
        QTest::newRow("add -100") << false << u"-100"_s << u"100"_s;
        QTest::newRow("deduct 100") << true << u"100"_s << u"-100"_s;
        QTest::newRow("add with spaces and a comma") << false << u"1 000,5"_s << u"1000.5"_s;
    }
    void anAdjustmentTakesItsSignFromTheDirection() {
        QFETCH(bool, deduct);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        WalletWindow w(kAdjuster);
        // 777 cannot be worked out from the first wallet and the typed amount, so seeing it later
        // proves that the balance comes from the server's answer.
        const QJsonObject after = walletJson(QJsonArray{movement(u"ADJUSTMENT"_s, sent, u"ADMIN"_s, u"Жалоба"_s)},
                                             u"777"_s);
        w.f->server.on("POST", kAdjustments, FakeResponse::json(after));
        QVERIFY(w.loaded());
        QVERIFY(w.open(u"adjustBonus"_s, u"adjustAmount"_s));
        // Adding is the preselected direction, so those rows press nothing.
        if (deduct)
            w.press(u"adjustDirection-deduct"_s);
        w.type(u"adjustAmount"_s, typed);
        w.type(u"adjustReason"_s, u"  Жалоба  "_s);
        QVERIFY(w.enabled(u"saveAdjustment"_s));
        w.press(u"saveAdjustment"_s);
        QVERIFY(w.dialogGone(u"adjustAmount"_s));
        QCOMPARE(w.sent(kAdjustments).size(), 1);
        // The whole body is compared, so an extra field would fail as well. The reason goes out
        // without the spaces typed around it.
        QCOMPARE(w.sent(kAdjustments).first().json(), QJsonValue(QJsonObject{{"amount", sent}, {"reason", "Жалоба"}}));
        // The answer is the wallet now; nothing is counted here.
        QTRY_COMPARE(w.text(u"walletBalance"_s), u"Баланс 777\u00a0₸ · доступно 1\u00a0000\u00a0₸"_s);
        // The scripted GET still answers with 3 movements, so a single line can only come from the
        // answer to the POST.
        QCOMPARE(w.movementLines(), 1);
        QCOMPARE(w.message(), u"Бонусы проведены"_s);
    }

    // An open dialog reads as if opened in the new language; the typed amount and the focus stay.
    void openDialogsFollowTheLanguage_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::newRow("opening") << u"openingBonus"_s << u"openingAmount"_s;
        QTest::newRow("adjustment") << u"adjustBonus"_s << u"adjustAmount"_s;
    }
    void openDialogsFollowTheLanguage() {
        QFETCH(QString, button);
        QFETCH(QString, field);
        WalletWindow w(kAdjuster);
        QVERIFY(w.loaded());
        w.window.activateWindow();
        // A widget gets the keyboard focus only in the active window; without this wait the focus
        // checks below could fail by chance.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(w.open(button, field));
        const QPointer<QLineEdit> typed = w.find<QLineEdit>(field);
        typed->setFocus(Qt::MouseFocusReason);
        typeInto(typed, u"500"_s);
        QTRY_VERIFY(typed->hasFocus());
        // Looked up on every call, because closing and reopening the dialog may leave an earlier
        // pointer useless.
        const auto frame = [&w] { return w.window.findChild<TabroDialogFrame*>(); };
        const QStringList before = shownTexts(frame());
        // Counts requests of every kind: a change of language must neither reload the wallet nor
        // send the form.
        const qsizetype sent = w.f->server.requests().size();

        setAppLanguage(u"kk"_s);
        const QStringList after = shownTexts(frame());
        const bool kept = typed && typed->text() == u"500"_s && typed->hasFocus();
        const qsizetype sentAfter = w.f->server.requests().size();
        w.press(u"formCancel"_s);
        QVERIFY(w.dialogGone(field));
        QVERIFY(w.open(button, field));
        // The dialog reopened in Kazakh is the model for the one that was switched while open.
        // Checking that the texts also differ from the Russian ones keeps the test from passing
        // when neither dialog was translated.
        const QStringList fresh = shownTexts(frame());
        w.press(u"formCancel"_s);
        QVERIFY(w.dialogGone(field));
        setAppLanguage(u"ru"_s);

        QVERIFY(kept);
        QCOMPARE(sentAfter, sent);
        QVERIFY(after != before);
        QCOMPARE(after, fresh);
    }

    // An opening balance has no direction to choose, so a typed minus is simply dropped: "-500"
    // goes out as "500". The reference and the reason lose their outer spaces.
    void theOpeningBalanceGoesWithoutItsMinus() {
        WalletWindow w(kAdjuster);
        const QJsonObject after = walletJson(QJsonArray{movement(u"OPENING"_s, u"500"_s, u"MIGRATION"_s)}, u"500"_s);
        w.f->server.on("POST", kOpening, FakeResponse::json(after));
        QVERIFY(w.loaded());
        QVERIFY(w.open(u"openingBonus"_s, u"openingAmount"_s));
        QVERIFY(w.find(u"openingBonusNote"_s));
        w.type(u"openingAmount"_s, u"-500"_s);
        w.type(u"openingRef"_s, u" CARD-7 "_s);
        w.type(u"openingReason"_s, u" Перенос из iiko 14.12 "_s);
        w.press(u"saveOpeningBonus"_s);
        QVERIFY(w.dialogGone(u"openingAmount"_s));
        QCOMPARE(w.sent(kOpening).first().json(),
                 QJsonValue(QJsonObject{{"amount", "500"}, {"externalRef", "CARD-7"}, {"reason", "Перенос из iiko 14.12"}}));
        // The new opening hides its button.
        QTRY_VERIFY(!w.find(u"openingBonus"_s));
        QCOMPARE(w.movement(0), u"04.03.2026 · Перенос остатка +500\u00a0₸ · Foodpicasso"_s);
    }

    // The reason needs three characters after trimming, so " ab " is too short and "abc" is
    // enough. The reference must hold more than spaces, and an amount may not have three decimals.
    // The adjustment dialog has no reference field, so its rows leave that column empty.
    void saveWaitsForACompleteForm_data() {
        QTest::addColumn<QString>("dialog");  // opening or adjust
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("opening complete") << u"opening"_s << u"500"_s << u"A-1"_s << u"abc"_s << true;
        QTest::newRow("opening, reference of spaces") << u"opening"_s << u"500"_s << u"   "_s << u"Перенос"_s << false;
        QTest::newRow("opening, two-letter reason") << u"opening"_s << u"500"_s << u"A-1"_s << u" ab "_s << false;
        QTest::newRow("opening, three decimals") << u"opening"_s << u"5.001"_s << u"A-1"_s << u"abc"_s << false;
        QTest::newRow("adjust complete") << u"adjust"_s << u"5"_s << QString() << u"abc"_s << true;
        QTest::newRow("adjust, two-letter reason") << u"adjust"_s << u"5"_s << QString() << u"ab"_s << false;
        QTest::newRow("adjust, no amount") << u"adjust"_s << u"пять"_s << QString() << u"abc"_s << false;
    }
    void saveWaitsForACompleteForm() {
        QFETCH(QString, dialog);
        QFETCH(QString, amount);
        QFETCH(QString, reference);
        QFETCH(QString, reason);
        QFETCH(bool, enabled);
        WalletWindow w(kAdjuster);
        QVERIFY(w.loaded());
        const bool opening = dialog == u"opening";
        QVERIFY(opening ? w.open(u"openingBonus"_s, u"openingAmount"_s) : w.open(u"adjustBonus"_s, u"adjustAmount"_s));
        w.type(opening ? u"openingAmount"_s : u"adjustAmount"_s, amount);
        if (opening)
            w.type(u"openingRef"_s, reference);
        w.type(opening ? u"openingReason"_s : u"adjustReason"_s, reason);
        // Only the state of the button is checked; nothing is pressed and no POST answer is
        // scripted.
        QCOMPARE(w.enabled(opening ? u"saveOpeningBonus"_s : u"saveAdjustment"_s), enabled);
    }

    // After a 503, a 429 or a lost answer, the next press must repeat the key so that the server
    // can recognise the same operation. A 422 refusal is a definite answer, so the next press is a
    // new operation with a new key.
    void aFormKeepsItsKeyUntilTheServerAnswers_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("sameKey");
        for (const QString& dialog : {u"opening"_s, u"adjust"_s}) {
            QTest::newRow(qPrintable(dialog + u", 503"_s)) << dialog << u"503"_s << true;
            QTest::newRow(qPrintable(dialog + u", lost answer"_s)) << dialog << u"lost"_s << true;
            QTest::newRow(qPrintable(dialog + u", 429"_s)) << dialog << u"429"_s << true;
            QTest::newRow(qPrintable(dialog + u", 422 refusal"_s)) << dialog << u"422"_s << false;
        }
    }
    void aFormKeepsItsKeyUntilTheServerAnswers() {
        QFETCH(QString, dialog);
        QFETCH(QString, failure);
        QFETCH(bool, sameKey);
        const bool opening = dialog == u"opening";
        const QString path = opening ? kOpening : kAdjustments;
        const QString save = opening ? u"saveOpeningBonus"_s : u"saveAdjustment"_s;
        const QString amount = opening ? u"openingAmount"_s : u"adjustAmount"_s;
        WalletWindow w(kAdjuster);
        QVERIFY(w.loaded());
        if (failure == u"lost")
            // Every attempt of the first press, the client's own retry too.
            w.f->server.on("POST", path, FakeResponse::dropped());
        else if (failure == u"422")
            w.f->server.on("POST", path, FakeResponse::error(422, u"VALIDATION_FAILED"_s, u"Слишком много"_s));
        else
            w.f->server.on("POST", path, FakeResponse::error(failure.toInt(), u"UNAVAILABLE"_s, u"Позже"_s));
        const auto fill = [&] {
            w.type(amount, u"100"_s);
            if (opening)
                w.type(u"openingRef"_s, u"A-1"_s);
            w.type(opening ? u"openingReason"_s : u"adjustReason"_s, u"Перенос"_s);
        };
        QVERIFY(opening ? w.open(u"openingBonus"_s, amount) : w.open(u"adjustBonus"_s, amount));
        fill();
        w.press(save);
        QVERIFY(w.f->server.waitForRequest("POST", path));
        // Waits for the client's own retries to finish too, so the count taken below is final.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // The failure keeps the dialog open with what was typed.
        QTRY_VERIFY(w.enabled(save));
        QVERIFY(visibleNamed(amount));
        // Measured rather than taken as 1, since one press can send several requests when the
        // client retries by itself.
        const int first = int(w.sent(path).size());
        // Without an opening in it, so that the opening can be tried again in a new dialog.
        w.f->server.on("POST", path, FakeResponse::json(walletJson(movements(1))));
        w.press(save);
        QVERIFY(w.dialogGone(amount));
        const QList<FakeRequest> sent = w.sent(path);
        // Exactly one more request: the second press got its answer at the first try.
        QCOMPARE(sent.size(), first + 1);
        QCOMPARE(sent.last().header("Idempotency-Key") == sent.first().header("Idempotency-Key"), sameKey);
        // A new dialog is a new operation.
        {
            QVERIFY(opening ? w.open(u"openingBonus"_s, amount) : w.open(u"adjustBonus"_s, amount));
            fill();
            w.press(save);
            QVERIFY(w.dialogGone(amount));
            const QByteArray newKey = w.sent(path).last().header("Idempotency-Key");
            // Compared with every earlier key, because after a refusal the first dialog has used
            // two different ones.
            for (qsizetype i = 0; i < sent.size(); ++i)
                QVERIFY(newKey != sent[i].header("Idempotency-Key"));
        }
    }

    // An adjustment whose answer is lost is offered when the dialog opens again; sent again, it
    // goes as it was under its first key, and the wallet is read anew.
    void anUnansweredAdjustmentIsOfferedAgain() {
        WalletWindow w(kAdjuster);
        QVERIFY(w.loaded());
        w.f->server.on("POST", kAdjustments, FakeResponse::dropped());
        QVERIFY(w.open(u"adjustBonus"_s, u"adjustAmount"_s));
        QVERIFY(!visibleNamed(u"keptUnanswered"_s));
        w.type(u"adjustAmount"_s, u"100"_s);
        w.type(u"adjustReason"_s, u"Перенос"_s);
        w.press(u"saveAdjustment"_s);
        // The offer already appears in the dialog that lost its answer. Cancelling must not
        // discard it, which the reopening below checks.
        QTRY_VERIFY(visibleNamed(u"keptUnanswered"_s));
        w.press(u"formCancel"_s);
        QVERIFY(w.dialogGone(u"adjustAmount"_s));

        QVERIFY(w.open(u"adjustBonus"_s, u"adjustAmount"_s));
        QTRY_VERIFY(visibleNamed(u"keptUnanswered"_s));
        w.f->server.on("POST", kAdjustments, FakeResponse::json(walletJson(movements(1))));
        // Both counts are taken just before resending, so the checks after it see only what the
        // resend caused.
        const int reads = w.f->server.count("GET", kWallet);
        const qsizetype lost = w.sent(kAdjustments).size();
        w.press(u"keptResend"_s);
        QVERIFY(w.dialogGone(u"adjustAmount"_s));
        const QList<FakeRequest> sent = w.sent(kAdjustments);
        QCOMPARE(sent.size(), lost + 1);
        // Covers the lost attempts and the resent one together: they all carry the key of the very
        // first request.
        for (const FakeRequest& r : sent)
            QCOMPARE(r.header("Idempotency-Key"), sent.first().header("Idempotency-Key"));
        QCOMPARE(sent.last().json()["amount"].toString(), u"100"_s);
        // Unlike an ordinary save, a resend is followed by a fresh read of the wallet.
        QTRY_VERIFY(w.f->server.count("GET", kWallet) > reads);
        QTRY_VERIFY(w.message() && w.message() == Strings::of(w.section).crm().bonusPosted());
    }

    // This 422 differs from a refusal: its code says that the key was already used, so the dialog
    // closes as after a success and the wallet is read again to show what the server holds.
    void anAdjustmentAlreadyRecordedReadsAsRecorded() {
        WalletWindow w(kAdjuster);
        QVERIFY(w.loaded());
        w.f->server.on("POST", kAdjustments,
                       FakeResponse::error(422, u"IDEMPOTENCY_KEY_REUSED"_s, u"Ключ уже использован"_s));
        // Scripted after the first load, so the balance of 40 on screen can only come from a
        // second read.
        w.f->server.on("GET", kWallet, FakeResponse::json(walletJson(movements(4), u"40"_s)));
        QVERIFY(w.open(u"adjustBonus"_s, u"adjustAmount"_s));
        w.type(u"adjustAmount"_s, u"10"_s);
        w.type(u"adjustReason"_s, u"Жалоба"_s);
        w.press(u"saveAdjustment"_s);
        QVERIFY(w.dialogGone(u"adjustAmount"_s));
        // Refreshed and said so, never "try again".
        QTRY_COMPARE(w.text(u"walletBalance"_s), u"Баланс 40\u00a0₸ · доступно 1\u00a0000\u00a0₸"_s);
        QTRY_VERIFY(w.message() && w.message()->startsWith(u"Предыдущая операция уже записана"_s));
    }

    void aFailedLoadShowsInItsOwnFrame() {
        WalletWindow w({"crm.view"}, FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Сбой"_s));
        QVERIFY(w.f->server.waitForRequest("GET", kWallet));
        QTRY_VERIFY(w.shows(u"loadRetry"_s));
        // The frame seen during loading also holds the failure and its retry button, so it has to
        // stay visible here and goes away only after a successful load.
        QVERIFY(w.shows(u"walletLoading"_s));
        // The title stays above the failure.
        QVERIFY(w.shows(u"walletContent"_s));
        w.f->server.on("GET", kWallet, FakeResponse::json(walletJson(movements(2))));
        w.press(u"loadRetry"_s);
        QVERIFY(w.loaded());
        QCOMPARE(w.movementLines(), 2);
    }

    void closedMidRequest_data() {
        QTest::addColumn<bool>("saving");
        QTest::newRow("mid-load") << false;
        QTest::newRow("mid-save") << true;
    }
    // Deletes the section while its request is still open, then lets the answer arrive. There is
    // no value to compare: the test passes if the late answer and the work queued after it run to
    // the end without touching the deleted section.
    void closedMidRequest() {
        QFETCH(bool, saving);
        FakeHold gate;
        // The window is built in one of two ways, so it starts empty and is constructed in place
        // by the branch that applies.
        std::optional<WalletWindow> w;
        if (!saving) {
            w.emplace(kAdjuster, FakeResponse::json(walletJson(movements(2))).held(gate));
            QVERIFY(gate.waitForRequest());
        } else {
            w.emplace(kAdjuster);
            QVERIFY(w->loaded());
            w->f->server.on("POST", kAdjustments, FakeResponse::json(walletJson(movements(1))).held(gate));
            QVERIFY(w->open(u"adjustBonus"_s, u"adjustAmount"_s));
            w->type(u"adjustAmount"_s, u"10"_s);
            w->type(u"adjustReason"_s, u"Жалоба"_s);
            w->press(u"saveAdjustment"_s);
            QVERIFY(gate.waitForRequest());
        }
        // Only the section goes; the window, the controller and the server stay, so the answer
        // still has a client to reach.
        delete w->section;
        gate.release();
        QVERIFY(allAnswered(*w->f->controller->api().client()));
        QVERIFY(queuedWorkDone());
    }

    void theGuestCardPlacesItWhileLoyaltyIsOn_data() {
        QTest::addColumn<bool>("flag");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    // Uses the whole guest card instead of WalletWindow, because the card decides whether the
    // section exists. With the flag off there must be no section and also no request for the
    // wallet.
    void theGuestCardPlacesItWhileLoyaltyIsOn() {
        QFETCH(bool, flag);
        FixedBranchZone zone;
        CardClock clock;
        auto f = loyaltyFixture({"crm.view", "customer.note.manage"}, flag);
        f->server.on("GET", CardWindow::cardPath(u"g1"_s), FakeResponse::json(fullGuest(u"g1"_s)));
        f->server.on("GET", kCrmBase + u"/customers/g1/notes"_s, FakeResponse::json(notesAnswer({})));
        f->server.on("GET", kWallet, FakeResponse::json(walletJson(movements(2))));
        QWidget window;
        window.resize(1200, 900);
        auto* layout = new QVBoxLayout(&window);
        auto* view = new Customer360View(*f->controller, u"g1"_s, &window);
        layout->addWidget(view);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(view->answer().has_value());
        QVERIFY(allAnswered(*f->controller->api().client()));
        auto* wallet = window.findChild<WalletSection*>(u"walletSection"_s);
        QCOMPARE(bool(wallet), flag);
        QCOMPARE(f->server.count("GET", kWallet), flag ? 1 : 0);
        if (!flag)
            return;
        QTRY_VERIFY(wallet->wallet().has_value());
        // After the notes; and the same section, loaded once, after a redraw.
        auto* notes = window.findChild<GuestNotesSection*>(u"guestNotes"_s);
        // y() counts from the top of the parent, so a smaller value means that the notes stand
        // above the wallet.
        QVERIFY(notes && notes->y() < wallet->y());
        // Changing the period makes the card redraw. The same pointer and a count still at 1 show
        // that the section was kept, neither rebuilt nor loaded again.
        view->setWindowDays(30);
        QVERIFY(allAnswered(*f->controller->api().client()));
        QCOMPARE(window.findChild<WalletSection*>(u"walletSection"_s), wallet);
        QCOMPARE(f->server.count("GET", kWallet), 1);
    }
};

TABRO_TEST(WalletSectionTest)
#include "wallet_section_test.moc"
