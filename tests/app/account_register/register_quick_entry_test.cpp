// The quick entry: when the form is ready, what it says (problem, post error, hint), what it
// posts and under which key, the supplier invoices it closes, and a screen closed mid-post.
#include "quick_fixture.h"
#include "state/common/branch_records.h"
#include "test_main.h"
#include "widgets/date_time_pickers.h"
#include "widgets/overlay.h"

#include <QCalendarWidget>

using namespace quick;

namespace {

// Drives the quick entry form on a QuickPage backed by a fake server, and checks both what the
// form shows and the request it posts. A test typically waits for the sides, picks one, fills the
// amounts, reads the error and hint lines, then posts and inspects the body. draftKey() links
// attempts: it survives an attempt whose outcome is unknown and changes once the line is recorded
// or refused. Answers held by a FakeHold let a test choose when a reply lands. plainSpaces turns
// the no-break spaces of formatted money into plain ones, so expected texts can be typed normally.
QString plainSpaces(QString text) {
    return text.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
}

// Builds the expected message with the app's own text and money format, so the checks that use it
// are about which excess is named, not about wording.
QString over(const char* amount) {
    return accountant().invoicesOver(tenge(Money::parse(QString::fromLatin1(amount))));
}

} // namespace

class RegisterQuickEntryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so the Russian texts
    // expected below do not depend on a language set by an earlier test.
    void init() { setAppStrings(stringsFor(u"ru"_qs)); }

    // side: a side id; shows: "error", "hint" or "none"; posted: "OUT 100.00" or empty.
    void readyProblemAndHint_data() {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("posted");
        const AccountantTexts& a = accountant();
        // A zero counts as an empty field: in 0 with out 100 is one sum, posted as OUT 100.00.
        QTest::newRow("in 0, out 100") << u"c1"_qs << u"0"_qs << u"100"_qs << true << u"none"_qs << QString()
                                       << u"OUT 100.00"_qs;
        // Two positive sums give no single direction, so the form is blocked with a message.
        QTest::newRow("in 100 and out 100")
            << u"c1"_qs << u"100"_qs << u"100"_qs << false << u"error"_qs << a.quickOneSum() << QString();
        // The comma is accepted as the decimal separator and the posted amount is padded to two
        // decimals: 1,5 becomes 1.50.
        QTest::newRow("a decimal comma") << u"c1"_qs << QString() << u"1,5"_qs << true << u"none"_qs << QString()
                                         << u"OUT 1.50"_qs;
        // Text that is not an amount only keeps the form from being ready; no error line appears
        // for it.
        QTest::newRow("a sign is no amount")
            << u"c1"_qs << QString() << u"-5"_qs << false << u"none"_qs << QString() << QString();
        QTest::newRow("a third decimal is no amount")
            << u"c1"_qs << QString() << u"1.234"_qs << false << u"none"_qs << QString() << QString();
        QTest::newRow("no side") << QString() << QString() << u"100"_qs << false << u"none"_qs << QString()
                                 << QString();
        // The two category mismatches differ in weight: an expense on an income category is
        // refused, while income on an expense category (next row) may be a refund, so it only
        // brings a hint and can still be posted.
        QTest::newRow("an income category going out")
            << u"c2"_qs << QString() << u"100"_qs << false << u"error"_qs
            << u"«Выручка зала»: статья дохода, расход по ней не проводится. Поставьте приход или другую статью"_qs
            << QString();
        QTest::newRow("an expense category coming in")
            << u"c1"_qs << u"100"_qs << QString() << true << u"hint"_qs
            << u"«Комиссии банка»: статья расхода, а вы ставите приход. Проверьте, что это возврат денег"_qs
            << u"IN 100.00"_qs;
        QTest::newRow("financing coming in") << u"c8"_qs << u"100"_qs << QString() << true << u"none"_qs
                                             << QString() << u"IN 100.00"_qs;
        QTest::newRow("a supplier coming in")
            << u"sup1"_qs << u"100"_qs << QString() << false << u"error"_qs << u"Поставщику только расход"_qs
            << QString();
        // Grouping spaces are accepted on input and dropped from the posted amount.
        QTest::newRow("a transfer") << u"s1"_qs << QString() << u"12 500,05"_qs << true << u"none"_qs << QString()
                                    << u"OUT 12500.05"_qs;
    }
    void readyProblemAndHint() {
        QFETCH(QString, side);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(bool, ready);
        QFETCH(QString, shows);
        QFETCH(QString, text);
        QFETCH(QString, posted);
        QuickPage page;
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        if (!side.isEmpty())
            QVERIFY(page.pick(side));
        page.fill(u"quickIn"_s, in);
        page.fill(u"quickOut"_s, out);
        // The button must follow the screen's own readiness, so both are held to the same expected
        // value.
        QCOMPARE(page.screen->_quickReady(), ready);
        QCOMPARE(page.enabled(u"quickPost"_s), ready);
        // At most one of the two lines has text: the one not named by the shows column must be
        // empty.
        QCOMPARE(page.line(u"quickError"_s), shows == u"error"_s ? text : QString());
        QCOMPARE(page.line(u"quickHint"_s), shows == u"hint"_s ? text : QString());
        if (posted.isEmpty())
            return;
        page.press(u"quickPost"_s);
        QVERIFY(page.f->server.waitForRequest("POST", postPath()));
        const QJsonObject body = page.lastPost();
        // Direction and amount are joined into one string to match the posted column, for example
        // OUT 100.00.
        QCOMPARE(body.value("direction").toString() + u' ' + body.value("amount").toString(), posted);
        // No date was chosen, so the form's default day is sent.
        QCOMPARE(body.value("date").toString(), u"2026-03-15"_s);
        const RegisterSide chosen = *page.side(side);
        // The body names the side by its type: a category goes into categoryId, the other sides
        // posted in this table into counterAccountId. A supplier uses supplierId, which
        // closingTheOldestInvoices checks.
        const QString field = chosen.type == u"CATEGORY"_s ? u"categoryId"_s : u"counterAccountId"_s;
        QCOMPARE(body.value(field).toString(), side);
        // An empty comment and an empty list of allocations are left out of the body, not sent as
        // empty values.
        QVERIFY(!body.contains("comment"));
        QVERIFY(!body.contains("allocations"));
    }

    void typedAmountsGoThroughTheFormatter() {
        QuickPage page;
        QVERIFY(page.sidesLoaded());
        QVERIFY(page.pick(u"c1"_s));
        // Typing passes through the field's formatter, which drops the minus. The table above uses
        // fill, where -5 stays as given and is no amount.
        page.type(u"quickOut"_s, u"-1,5"_s);
        page.type(u"quickComment"_s, u"  за март  "_s);
        QCOMPARE(page.text(u"quickOut"_s), u"1,5"_s);
        // Enter in a field posts the ready line.
        page.pressKey(u"quickComment"_s, Qt::Key_Return);
        QVERIFY(page.f->server.waitForRequest("POST", postPath()));
        QCOMPARE(page.lastPost().value("amount").toString(), u"1.50"_s);
        // The spaces around the comment are trimmed when the body is built.
        QCOMPARE(page.lastPost().value("comment").toString(), u"за март"_s);
        QCOMPARE(page.find<QLineEdit>(u"quickComment"_s)->maxLength(), 500);
    }

    void closingTheOldestInvoices() {
        QuickPage page;
        QVERIFY(page.sidesLoaded());
        QVERIFY(page.pick(u"sup1"_s));
        // The invoices are requested only after the supplier is chosen, so the block appears with
        // a delay.
        QTRY_VERIFY(page.shows(u"quickInvoices"_s));
        QCOMPARE(page.invoice(u"o1"_s)->text(), u"Долг на начало, 01.03.2026"_s);
        QCOMPARE(page.invoice(u"d1"_s)->text(), u"Накладная d1, № А-12, 01.03.2026"_s);
        page.fill(u"quickOut"_s, u"100"_s);
        // Nothing is allocated yet, so the whole 100 counts as an advance.
        QCOMPARE(plainSpaces(page.line(u"quickHint"_s)), u"Без накладной останется 100 ₸: это аванс поставщику"_s);
        // The amount is spent from the oldest debt onwards: 30 closes o1, 50 closes d1, and d2
        // gets the remaining 100 - 30 - 50 = 20, which closes it only in part.
        page.press(u"quickInvoicesAuto"_s);
        QCOMPARE(page.screen->allocations(),
                 (AccountRegisterScreen::Allocations{{u"o1"_s, Money::parse(u"30"_s)},
                                                     {u"d1"_s, Money::parse(u"50"_s)},
                                                     {u"d2"_s, Money::parse(u"20"_s)}}));
        QVERIFY(page.invoice(u"d2"_s)->isChecked());
        QCOMPARE(plainSpaces(page.find<QLabel>(u"quickInvoiceRest-d2"_s)->text()), u"Осталось 40 ₸, закрывает 20 ₸"_s);
        // The allocations now add up to the amount, so there is no advance left to mention.
        QCOMPARE(page.line(u"quickHint"_s), QString());
        page.press(u"quickPost"_s);
        QVERIFY(page.f->server.waitForRequest("POST", postPath()));
        const QJsonObject body = page.lastPost();
        QCOMPARE(body.value("supplierId").toString(), u"sup1"_s);
        // A debt from the opening balance is identified by openingLineId, an invoice by
        // documentId; sending one under the other's field would point at the wrong kind of record.
        QCOMPARE(body.value("allocations").toArray(),
                 (QJsonArray{QJsonObject{{"openingLineId", "o1"}, {"amount", "30.00"}},
                             QJsonObject{{"documentId", "d1"}, {"amount", "50.00"}},
                             QJsonObject{{"documentId", "d2"}, {"amount", "20.00"}}}));
    }

    void tickingInvoicesOneByOne() {
        QuickPage page;
        QVERIFY(page.sidesLoaded());
        QVERIFY(page.pick(u"sup3"_s));
        page.fill(u"quickOut"_s, u"100"_s);
        page.invoice(u"x1"_s)->click();
        page.invoice(u"x2"_s)->click();
        // A tick takes what is still free of the amount, up to the invoice's debt: x1 takes 80 of
        // the 100, x2 the 20 that are left.
        QCOMPARE(page.screen->allocations(), (AccountRegisterScreen::Allocations{{u"x1"_s, Money::parse(u"80"_s)},
                                                                                 {u"x2"_s, Money::parse(u"20"_s)}}));
        page.invoice(u"x3"_s)->click();
        // With nothing left to share out, a tick takes the invoice's full 60. The total is then 80
        // + 20 + 60 = 160, which is 60 over the amount, and posting is blocked.
        QCOMPARE(page.screen->allocations().last().second, Money::parse(u"60"_s));
        QCOMPARE(page.line(u"quickError"_s), over("60"));
        QVERIFY(!page.enabled(u"quickPost"_s));
        // The allocations stay as made when the amount changes.
        page.fill(u"quickOut"_s, u"200"_s);
        // The same 160 now fits into 200, so the error goes away although no allocation was
        // recalculated.
        QCOMPARE(page.screen->allocations().size(), 3);
        QCOMPARE(page.line(u"quickError"_s), QString());
        QVERIFY(page.enabled(u"quickPost"_s));
        page.fill(u"quickOut"_s, u"100"_s);
        page.invoice(u"x1"_s)->click();
        page.invoice(u"x2"_s)->click();
        // Unticking removes just that invoice's share. x3 keeps its 60 and does not grow into the
        // freed money, so 100 - 60 = 40 becomes an advance.
        QCOMPARE(page.screen->allocations(), (AccountRegisterScreen::Allocations{{u"x3"_s, Money::parse(u"60"_s)}}));
        QVERIFY(page.enabled(u"quickPost"_s));
        QCOMPARE(plainSpaces(page.line(u"quickHint"_s)), u"Без накладной останется 40 ₸: это аванс поставщику"_s);
        // The oldest button only reads an amount; zero is one.
        page.fill(u"quickOut"_s, u"1.234"_s);
        QVERIFY(!page.enabled(u"quickInvoicesAuto"_s));
        page.fill(u"quickOut"_s, u"0"_s);
        QVERIFY(page.enabled(u"quickInvoicesAuto"_s));
        page.press(u"quickInvoicesAuto"_s);
        // The button rebuilds the allocations instead of adding to them: with 0 to spend, the 60
        // ticked on x3 is gone too.
        QVERIFY(page.screen->allocations().isEmpty());
    }

    void aSupplierWithoutInvoicesOrWhoseInvoicesFailed() {
        QuickPage page(kAll, 1280, [](FakeServer& s) {
            s.on("GET", openItemsPath(u"sup3"_qs), FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        });
        QVERIFY(page.sidesLoaded());
        QVERIFY(page.pick(u"sup3"_s));
        // A failed request ends in the same note as an empty list, with no popup message, so the
        // payment can still be posted as an advance.
        QTRY_VERIFY(page.shows(u"quickInvoicesNone"_s));
        QCOMPARE(page.text(u"quickInvoicesNone"_s), u"Неоплаченных накладных нет: оплата станет авансом"_s);
        QVERIFY(!page.shows(u"quickInvoicesAuto"_s));
        QVERIFY(!page.message());
        page.fill(u"quickOut"_s, u"100"_s);
        QVERIFY(page.enabled(u"quickPost"_s));
    }

    void anAnswerForAnEarlierSupplierIsDropped() {
        FakeHold gate;
        QuickPage page(kAll, 1280, [&gate](FakeServer& s) {
            s.on("GET", openItemsPath(u"sup1"_qs),
                 FakeResponse::json(QJsonObject{{"items", QJsonArray{openItem(u"late"_qs, "10.00")}}}).held(gate));
        });
        QVERIFY(page.sidesLoaded());
        // The side is set directly while the gate holds the answer for sup1, so the next pick
        // happens with that request still under way.
        page.screen->_setSide(*page.side(u"sup1"_s));
        QVERIFY(page.f->server.waitForRequest("GET", openItemsPath(u"sup1"_s)));
        QVERIFY(page.pick(u"sup3"_s));
        // These three are the invoices of sup3, x1 among them; the held answer has a single item,
        // so a mix-up would change the count.
        QCOMPARE(page.screen->openItems()->size(), 3);
        gate.release();
        // The three waits make sure the late answer has been delivered and processed. Without them
        // the checks below could pass merely because it had not arrived yet.
        QTRY_COMPARE(gate.waiting(), 0);
        QVERIFY(allAnswered(*page.c().api().client()));
        QVERIFY(queuedWorkDone());
        QCOMPARE(page.screen->openItems()->size(), 3);
        QVERIFY(!page.invoice(u"late"_s));
        QVERIFY(page.invoice(u"x1"_s));
    }

    void keysOfADraft() {
        // The queued answers are used up in order, one per attempt: a gateway page, a server
        // failure, a refusal. The refusal carries both a general message and one for the date
        // field, and the form must show the field's. The fourth attempt gets the fixture's
        // ordinary answer.
        QuickPage page(kAll, 1280, [](FakeServer& s) {
            s.queue("POST", postPath(), FakeResponse::gatewayPage(503));
            s.queue("POST", postPath(), FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Сбой"_s));
            s.queue("POST", postPath(),
                    FakeResponse::json(
                        QJsonObject{{"error", QJsonObject{{"code", "VALIDATION_FAILED"},
                                                          {"message", "Проверьте поля"},
                                                          {"details", QJsonObject{{"fields", QJsonArray{QJsonObject{
                                                                                      {"field", "date"},
                                                                                      {"reasons", QJsonArray{QJsonObject{
                                                                                          {"message", "Месяц закрыт"}}}}}}}}}}}},
                        422));
        });
        QVERIFY(page.sidesLoaded());
        QVERIFY(page.pick(u"c1"_s));
        page.fill(u"quickOut"_s, u"100"_s);
        // The key exists before the first attempt, so it can be compared with the header of every
        // request that follows.
        const QString first = page.screen->draftKey();
        page.press(u"quickPost"_s);
        QVERIFY(page.f->server.waitForRequest("POST", postPath(), 1));
        // posting() turns false when the answer has been handled; reading the key earlier could
        // miss a change made by the answer.
        QTRY_VERIFY(!page.screen->posting());
        // Unreachable: the same key for the next attempt, the typed form kept.
        QCOMPARE(page.screen->draftKey(), first);
        QVERIFY(!page.line(u"quickError"_s).isEmpty());
        QCOMPARE(page.text(u"quickOut"_s), u"100"_s);
        page.press(u"quickPost"_s);
        QVERIFY(page.f->server.waitForRequest("POST", postPath(), 2));
        QTRY_VERIFY(!page.screen->posting());
        // The server sees both attempts under one key and can recognise the second as a repeat, so
        // a line that was recorded without the client knowing is not entered twice.
        QCOMPARE(page.posts()[0].header("Idempotency-Key"), page.posts()[1].header("Idempotency-Key"));
        QCOMPARE(QString::fromLatin1(page.posts()[1].header("Idempotency-Key")), first);
        // A server failure may have recorded the line: the key stays for the retry.
        QCOMPARE(page.screen->draftKey(), first);
        QVERIFY(!page.line(u"quickError"_s).isEmpty());
        page.press(u"quickPost"_s);
        QVERIFY(page.f->server.waitForRequest("POST", postPath(), 3));
        QTRY_VERIFY(!page.screen->posting());
        // The third attempt still goes out under the old key: it is replaced after the refusal
        // arrives, not before the sending.
        QCOMPARE(QString::fromLatin1(page.posts()[2].header("Idempotency-Key")), first);
        // Refused: the field's message, a new key.
        QTRY_COMPARE(page.line(u"quickError"_s), u"Месяц закрыт"_s);
        QVERIFY(page.screen->draftKey() != first);
        // Any change clears the post error.
        page.fill(u"quickComment"_s, u"x"_s);
        QCOMPARE(page.line(u"quickError"_s), QString());
        page.press(u"quickPost"_s);
        QVERIFY(page.f->server.waitForRequest("POST", postPath(), 4));
        // The refusal settled the old key, so the corrected line travels under its own.
        QVERIFY(page.posts()[3].header("Idempotency-Key") != page.posts()[2].header("Idempotency-Key"));
    }

    // The first attempt under the key arrived but its answer did not; the changed line sent
    // again under that key is refused as a reuse: the register shows what was recorded.
    void anAlreadyRecordedDraft() {
        QuickPage page(kAll, 1280, [](FakeServer& s) {
            // The status is 422, as for an ordinary refusal; the error code is what sets this case
            // apart. It leads to a popup message and a reload instead of text in the form's error
            // line.
            s.queue("POST", postPath(), FakeResponse::error(422, u"IDEMPOTENCY_KEY_REUSED"_s, u"Ключ уже использован"_s));
        });
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        QVERIFY(page.pick(u"c1"_s));
        page.fill(u"quickOut"_s, u"100"_s);
        const QString first = page.screen->draftKey();
        // Counted before posting, so that the check below proves exactly one reload.
        const int loads = int(page.loads().size());
        page.press(u"quickPost"_s);
        QTRY_VERIFY(page.message() && page.message()->key == u"operationRecorded"_s);
        QCOMPARE(page.message()->text, u"Предыдущая операция уже записана: данные обновлены, проверьте их"_s);
        QCOMPARE(int(page.loads().size()), loads + 1);
        QCOMPARE(page.line(u"quickError"_s), QString());
        // The typed line stays in the form. It may differ from what was recorded, so it can be
        // sent again on purpose, now under a key the server has not seen.
        QCOMPARE(page.text(u"quickOut"_s), u"100"_s);
        QCOMPARE(page.screen->quickSide()->id, u"c1"_s);
        const QString second = page.screen->draftKey();
        QVERIFY(second != first);
        page.press(u"quickPost"_s);
        QVERIFY(page.f->server.waitForRequest("POST", postPath(), 2));
        QCOMPARE(QString::fromLatin1(page.posts()[0].header("Idempotency-Key")), first);
        QCOMPARE(QString::fromLatin1(page.posts()[1].header("Idempotency-Key")), second);
    }

    void aPostedLineEmptiesTheFormButTheDate() {
        QuickPage page;
        QApplication::setActiveWindow(page.window.get());
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        page.press(u"quickDate"_s);
        TabroDatePicker* picker = nullptr;
        // The assignment inside the macro repeats the search until the picker, which opens with a
        // delay, exists.
        QTRY_VERIFY((picker = page.window->findChild<TabroDatePicker*>()));
        // Days before 2021 and after the page's current day, 15 March 2026, cannot be chosen.
        QCOMPARE(picker->calendar()->minimumDate(), QDate(2021, 1, 1));
        QCOMPARE(picker->calendar()->maximumDate(), QDate(2026, 3, 15));
        // Emits the picker's result directly, which spares the test from clicking through the
        // calendar.
        Q_EMIT picker->done(QDate(2026, 3, 10));
        QTRY_COMPARE(page.screen->quickDay(), QDate(2026, 3, 10));
        QVERIFY(page.pick(u"sup1"_s));
        page.fill(u"quickOut"_s, u"40"_s);
        page.fill(u"quickComment"_s, u"аванс"_s);
        page.invoice(u"d1"_s)->click();
        // Both values are taken before posting, since success replaces the key and reloads the
        // register.
        const QString key = page.screen->draftKey();
        const int loads = int(page.loads().size());
        page.press(u"quickPost"_s);
        QTRY_VERIFY(page.message() && page.message()->text == u"Строка проведена: Расход"_s);
        QCOMPARE(page.lastPost().value("date").toString(), u"2026-03-10"_s);
        QTRY_COMPARE(int(page.loads().size()), loads + 1);
        QCOMPARE(page.screen->quickDay(), QDate(2026, 3, 10));
        // Allocations and open invoices belong to the supplier, so they have to go together with
        // the side. If they stayed, the next line could close invoices of somebody else.
        QVERIFY(!page.screen->quickSide());
        QVERIFY(page.screen->allocations().isEmpty());
        QVERIFY(!page.screen->openItems());
        for (const QString& field : {u"quickIn"_s, u"quickOut"_s, u"quickComment"_s})
            QCOMPARE(page.text(field), QString());
        QVERIFY(!page.shows(u"quickInvoices"_s));
        QVERIFY(page.screen->draftKey() != key);
        // A posted side moves to the front of the recent ones, which the side picker reads when it
        // opens.
        QCOMPARE(recentRegisterSides(page.c()).first(), u"sup1"_s);
        // The side picker lists it first, marked recent.
        page.press(u"quickSide"_s);
        RegisterSidePicker* sidePicker = nullptr;
        QTRY_VERIFY((sidePicker = qobject_cast<RegisterSidePicker*>(visibleNamed(u"sidePicker"_s))));
        QCOMPARE(sidePicker->list()->rows()[0].id, u"sup1"_s);
        QCOMPARE(sidePicker->list()->rows()[0].note, u"Поставщик, недавние"_s);
        SideRows* rows = sidePicker->list();
        // The picker goes with the choice: what it offered is read before.
        const QString picked = rows->rows()[2].id;
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(2).center());
        QTRY_VERIFY(page.screen->quickSide().has_value());
        QCOMPARE(page.screen->quickSide()->id, picked);
    }

    void whoSeesTheForm_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("shown");
        QTest::newRow("with the right") << QStringList{kCreate} << u"ACTIVE"_qs << true;
        QTest::newRow("without it") << QStringList{kAdjust} << u"ACTIVE"_qs << false;
        // An archived account hides the form whatever the rights are.
        QTest::newRow("an archived account") << kBoth << u"ARCHIVED"_qs << false;
    }
    void whoSeesTheForm() {
        QFETCH(QStringList, rights);
        QFETCH(QString, status);
        QFETCH(bool, shown);
        // Also while the register fails to load.
        QuickPage page(rights, 1280, [](FakeServer& s) {
            s.on("GET", registerPath(), FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        }, acc::account("b1", "BANK", "1000.00", {{"status", status}}));
        // loaded() says that loading has finished, not that it succeeded: the load error is
        // present right after it.
        QVERIFY(page.loaded());
        QVERIFY(page.screen->loadError());
        QCOMPARE(page.shows(u"quickCard"_s), shown);
    }

    void wideAndNarrow() {
        QuickPage page(kAll, 1280);
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        auto* date = page.find<QWidget>(u"quickDate"_s);
        auto* side = page.find<QWidget>(u"quickSide"_s);
        auto* in = page.find<QWidget>(u"quickIn"_s);
        auto* out = page.find<QWidget>(u"quickOut"_s);
        // On a wide page the fields share a parent, so their own y() and x() can be compared; the
        // layout runs in the event loop, hence the retry.
        QTRY_VERIFY(date->y() == side->y() && side->x() > date->x());
        // 3 : 5 shares, 10 apart.
        QVERIFY(qAbs(side->width() * 3 - date->width() * 5) <= 16);
        // The ratio check before this multiplies crosswise to stay in integers: widths of 300 and
        // 500 give 1500 on both sides, and the tolerance of 16 absorbs the rounding of pixels.
        QCOMPARE(side->x() - date->x() - date->width(), 10);
        QVERIFY(page.find<TapField>(u"quickSide"_s)->params().dim);
        QVERIFY(page.find<TapField>(u"quickSide"_s)->hasTap());
        page.window->resize(600, 900);
        // Positions are mapped to the window because in the narrow layout the fields may sit in
        // different parents, where their own y() values would not be comparable.
        QTRY_VERIFY(side->mapTo(page.window.get(), QPoint()).y() > date->mapTo(page.window.get(), QPoint()).y());
        QVERIFY(in->mapTo(page.window.get(), QPoint()).y() == out->mapTo(page.window.get(), QPoint()).y());
        QVERIFY(out->mapTo(page.window.get(), QPoint()).x() > in->mapTo(page.window.get(), QPoint()).x());
    }

    void theSideWaitsForTheSides() {
        FakeHold gate;
        QuickPage page(kAll, 1280, [&gate](FakeServer& s) {
            // Only the suppliers are held back. One missing list is enough to keep the side field
            // closed, so the user never picks from an incomplete choice.
            s.on("GET", b + "/suppliers", items(suppliers()).held(gate));
        });
        QVERIFY(page.loaded());
        QVERIFY(!page.find<TapField>(u"quickSide"_s)->hasTap());
        // The field shows its placeholder while it cannot be tapped.
        QCOMPARE(page.find<TapField>(u"quickSide"_s)->params().value,
                 u"Счёт, статья, поставщик или сотрудник"_s);
        gate.release();
        QVERIFY(page.sidesLoaded());
        QTRY_VERIFY(page.find<TapField>(u"quickSide"_s)->hasTap());
        QVERIFY(page.pick(u"p1"_s));
        QCOMPARE(page.find<TapField>(u"quickSide"_s)->params().value, u"Жанар, под отчёт"_s);
        page.fill(u"quickIn"_s, u"5"_s);
        page.press(u"quickPost"_s);
        QVERIFY(page.f->server.waitForRequest("POST", postPath()));
        // An employee holding money on account is posted as a counter account, not under a field
        // of its own.
        QCOMPARE(page.lastPost().value("counterAccountId").toString(), u"p1"_s);
    }

    void closedMidPost() {
        FakeHold gate;
        QuickPage page(kAll, 1280, [&gate](FakeServer& s) {
            s.on("POST", postPath(), FakeResponse::json(QJsonObject{{"kind", "EXPENSE"}}).held(gate));
        });
        QVERIFY(page.sidesLoaded());
        QVERIFY(page.pick(u"c1"_s));
        page.fill(u"quickOut"_s, u"100"_s);
        page.press(u"quickPost"_s);
        QVERIFY(page.f->server.waitForRequest("POST", postPath()));
        QVERIFY(page.screen->posting());
        // The button is disabled while the request is under way, so a second press cannot send the
        // line again.
        QVERIFY(!page.enabled(u"quickPost"_s));
        // Destroys the screen while its request is still held, as leaving the page would.
        delete page.screen.data();
        gate.release();
        // Both waits let the answer reach whatever is still listening, so a callback into the
        // deleted screen would run here, inside the test. The success message must not appear
        // either.
        QVERIFY(allAnswered(*page.c().api().client()));
        QVERIFY(queuedWorkDone());
        QVERIFY(!page.message());
    }
};

TABRO_TEST(RegisterQuickEntryTest)

#include "register_quick_entry_test.moc"
