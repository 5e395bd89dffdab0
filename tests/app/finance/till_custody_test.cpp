// The cash on cashiers page and the custody card against the fake server: grouping and totals,
// the branch filter and its query, the requested cashier, failures and overlapping loads; the
// correction form's checks, body, booking time, refusals, retried key and recorded answer; the
// entries as they read, their layouts and the shift they open; and the card or the page closed
// while their requests run.
#include "../till/till_fixture.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "layout_check.h"
#include "shown_texts.h"
#include "async/spawn.h"
#include "test_main.h"
#include "ui/common/form_helpers.h"
#include "ui/common/value_texts.h"
#include "ui/common/contents.h"
#include "ui/finance/till/custody_card.h"
#include "ui/finance/finance_screen.h"
#include "ui/finance/till/till_custody_screen.h"
#include "ui/finance/till/till_report_card.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/overlay.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeZone>

using namespace till;

namespace {
const QString kRows = b + "/till-custody";
const QString kEntries = b + "/till-custody/entries";
const QString kCorrections = b + "/till-custody/corrections";
const QString kAccounts = b + "/financial-accounts";
const QStringList kAdjust{"till.accept", "till.custody.adjust"};

// The cashiers' names by their ids.
QString nameOf(const QString& userId) {
    static const QHash<QString, QString> names{{"u1", "Иванова Айгерим Сериковна"},
                                               {"u2", "Нурланов Ерлан"},
                                               {"u3", "Ким Дмитрий"},
                                               {"u5", "Сейтова Алия"}};
    return names.value(userId, userId);
}

QJsonObject row(const QString& branch, const QString& userId, const QString& accountId,
                std::optional<QString> amount = QStringLiteral("1000.00"), bool responsible = false) {
    QJsonObject r{{"restaurantName", branch},
                  {"userId", userId},
                  {"name", nameOf(userId)},
                  {"accountId", accountId},
                  {"accountName", QString(u"Касса "_qs + accountId)},
                  {"responsible", responsible},
                  {"since", "2026-12-20T03:00:00Z"}};
    if (amount)
        r.insert("amount", *amount);
    return r;
}

QJsonObject entry(const QString& id, const QString& kind, const QString& amount, const QJsonObject& extra = {}) {
    QJsonObject e{{"id", id}, {"kind", kind}, {"amount", amount}, {"occurredAt", "2026-12-19T05:00:00Z"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        e.insert(it.key(), it.value());
    return e;
}

QString query(const FakeRequest& request) {
    return request.query.toString();
}


// The page over the fake server with its rows, shown at a width.
struct Page {
    Signed s;
    TillCustodyScreen* page = nullptr;
    Page(const QStringList& rights, const QJsonArray& rows, int width, std::optional<QString> branch = std::nullopt,
         std::optional<QString> user = std::nullopt)
        : s(rights) {
        s.server().on("GET", kRows, FakeResponse::json(list(rows)));
        s.server().on("GET", kEntries, FakeResponse::json(list({})));
        s.server().on("GET", kAccounts, FakeResponse::json(list({})));
        page = s.show(new TillCustodyScreen(s.c(), branch, user), {width, 800});
    }
    bool loaded() { return tabroWaitFor([this] { return page->rows().has_value(); }, kTabroTestWaitMs); }
    const CustodyRows::Row* listed(const QString& key) {
        auto* list = s.ui.find<CustodyRows>("custodyList");
        const int at = list ? list->indexOf(key) : -1;
        return at < 0 ? nullptr : &list->rows()[size_t(at)];
    }
    // The open card's form, opened and filled as the user does.
    void fillCard(const QString& amount, const QString& reason) {
        s.ui.press("custodyFix");
        s.ui.type("custodyFixAmount", amount);
        s.ui.need<QPlainTextEdit>("custodyFixReason")->setPlainText(reason);
    }
    void tap(const QString& key) {
        auto* list = s.ui.need<CustodyRows>("custodyList");
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(key).center());
    }
};

// A card alone, its change callback counted.
struct Card {
    Signed s;
    CustodyCard* card = nullptr;
    int changed = 0;
    Card(const QStringList& rights, const QJsonArray& entries, const QJsonObject& shown = row("Абая", "u1", "a1"),
         int width = 900)
        : s(rights) {
        s.server().on("GET", kEntries, FakeResponse::json(list(entries)));
        s.server().on("GET", kAccounts, FakeResponse::json(list({QJsonObject{{"id", "fa-bank"}, {"name", "Банк"}}})));
        card = s.show(new CustodyCard(s.c(), CustodyCardParams{.row = TillCustodyRow::fromJson(shown),
                                                               .onChanged =
                                                                   [this] {
                                                                       ++changed;
                                                                       return doneTask();
                                                                   }}),
                      {width, 900});
    }
    bool loaded() { return tabroWaitFor([this] { return card->entries().has_value() || card->failed(); }, kTabroTestWaitMs); }
    QString saveError() {
        auto* bar = card->findChild<QLabel*>("saveError");
        return bar && bar->isVisibleTo(card) ? bar->text() : QString();
    }
    void fill(const QString& amount, const QString& reason) {
        s.ui.need<QLineEdit>("custodyFixAmount")->setText(amount);
        s.ui.need<QPlainTextEdit>("custodyFixReason")->setPlainText(reason);
    }
    // Loaded, with the form open and filled as the user does.
    bool openFilled() {
        if (!loaded())
            return false;
        s.ui.press("custodyFix");
        if (!tabroWaitFor([this] { return s.ui.shows("custodyFixAmount"); }, kTabroTestWaitMs))
            return false;
        fill(QStringLiteral("150"), QStringLiteral("Пересчёт"));
        return true;
    }
};

// A pick in a kit drop-down, as the user makes it.
void pick(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

QString after(const QString& amount) {
    return QStringLiteral("На кассире станет ") + amount;
}
} // namespace

class TillCustodyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows come grouped by branch in the order branches first occur, with exact totals; a row
    // without an amount reads "нет" and adds nothing; one cashier on two accounts is two rows
    // that open two cards.
    void groupsAndTotals() {
        Page p({"till.accept"},
               {row("Абая", "u1", "a1", QStringLiteral("1000.10")), row("Мангилик Ел", "u2", "a3", QStringLiteral("250.50")),
                row("Абая", "u1", "a2", std::nullopt), row("Абая", "u3", "a1", QStringLiteral("-200.05"))},
               800);
        QVERIFY(p.loaded());
        auto* list = p.s.ui.need<CustodyRows>("custodyList");
        QStringList keys;
        for (const CustodyRows::Row& r : list->rows())
            keys << r.key;
        QCOMPARE(keys, (QStringList{"branch-Абая", "a1/u1", "a2/u1", "a1/u3", "branch-Мангилик Ел", "a3/u2"}));
        QCOMPARE(p.listed("branch-Абая")->trailing, tenge(QStringLiteral("800.05")));
        QCOMPARE(p.listed("branch-Мангилик Ел")->trailing, tenge(QStringLiteral("250.50")));
        QCOMPARE(p.listed("a2/u1")->trailing, QStringLiteral("нет"));
        QCOMPARE(p.listed("a1/u1")->title, QStringLiteral("Иванова А."));
        // Narrow: nothing opens by itself; each account of the cashier opens its own card.
        QVERIFY(!p.page->card());
        p.tap("a2/u1");
        QTRY_VERIFY(p.page->card());
        QCOMPARE(p.page->card()->objectName(), QStringLiteral("custody-a2/u1-0"));
        QCOMPARE(p.s.ui.text("custodyAmount"), QStringLiteral("нет"));
        QVERIFY(p.s.server().waitForRequest("GET", kEntries, 1));
        QCOMPARE(query(p.s.server().requests("GET", kEntries).last()), QStringLiteral("accountId=a2&userId=u1"));
        p.page->clearSelection();
        p.tap("a1/u1");
        QTRY_COMPARE(p.page->card()->objectName(), QStringLiteral("custody-a1/u1-0"));
        QVERIFY(p.s.server().waitForRequest("GET", kEntries, 2));
        QCOMPARE(query(p.s.server().requests("GET", kEntries).last()), QStringLiteral("accountId=a1&userId=u1"));
    }

    // "Все филиалы" sends no branch; a branch sends its id; a change closes the card and shows
    // the loading text until the new rows come.
    void branchFilter() {
        Page p({"till.accept"}, {row("Абая", "u1", "a1")}, 1280);
        QVERIFY(p.loaded());
        QTRY_VERIFY(p.page->card());
        QCOMPARE(query(p.s.server().requests("GET", kRows).first()), QString());
        auto* combo = p.s.ui.need<TabroSelect>("custodyBranch")->combo();
        QCOMPARE(combo->itemText(0), QStringLiteral("Все филиалы"));
        QCOMPARE(combo->itemText(3), QStringLiteral("Мангилик Ел"));
        FakeHold hold;
        p.s.server().on("GET", kRows, FakeResponse::json(list({row("Мангилик Ел", "u2", "a3")})).held(hold));
        pick(combo, 3);
        QTRY_COMPARE(hold.waiting(), 1);
        QVERIFY(!p.page->card());
        QCOMPARE(p.s.ui.text("custodyListLine"), QStringLiteral("Загружаем кассиров"));
        QCOMPARE(query(p.s.server().requests("GET", kRows).last()), QStringLiteral("restaurantId=r3"));
        hold.release();
        // The first row of the new branch opens by itself on a wide page.
        QTRY_COMPARE(p.page->selected().value_or(QString()), QStringLiteral("a3/u2"));
        pick(combo, 0);
        QTRY_COMPARE(p.s.server().count("GET", kRows), 3);
        QCOMPARE(query(p.s.server().requests("GET", kRows).last()), QString());
        QVERIFY(!p.page->restaurantId());
    }

    // The requested cashier opens on narrow and wide pages alike, before the wide first pick; a
    // wide page without one opens the first row; one without a row opens nothing.
    void requestedCashier_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("opened");
        QTest::newRow("narrow") << 800 << "u3" << "a1/u3";
        QTest::newRow("wide") << 1280 << "u3" << "a1/u3";
        QTest::newRow("wide, none asked") << 1280 << "" << "a1/u1";
        QTest::newRow("narrow, none asked") << 800 << "" << "";
        QTest::newRow("asked without a row") << 1280 << "u9" << "";
    }
    void requestedCashier() {
        QFETCH(int, width);
        QFETCH(QString, user);
        QFETCH(QString, opened);
        Page p({"till.accept"}, {row("Абая", "u1", "a1"), row("Абая", "u3", "a1"), row("Абая", "u3", "a2")}, width,
               QStringLiteral("r1"), user.isEmpty() ? std::nullopt : std::optional(user));
        QVERIFY(p.loaded());
        QCOMPARE(query(p.s.server().requests("GET", kRows).first()), QStringLiteral("restaurantId=r1"));
        QCOMPARE(p.s.ui.need<TabroSelect>("custodyBranch")->shownText(), QStringLiteral("Абая"));
        // Past the frame in which the wide page would open its first row.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.page->selected().value_or(QString()), opened);
        QCOMPARE(p.page->card() != nullptr, !opened.isEmpty());
    }

    // The failure shows only while no rows are loaded; a failed reload keeps the rows quietly.
    void failures() {
        Signed s({"till.accept"});
        s.server().on("GET", kRows, FakeResponse::error(500, "INTERNAL_ERROR", "Сервер упал"));
        auto* page = s.show(new TillCustodyScreen(s.c()), {800, 800});
        QTRY_VERIFY(s.ui.text("custodyListLine") != QStringLiteral("Загружаем кассиров"));
        QVERIFY(!page->rows());
        const QString failed = s.ui.text("custodyListLine");
        QVERIFY(!failed.isEmpty());
        s.server().on("GET", kRows, FakeResponse::json(list({row("Абая", "u1", "a1")})));
        awaitTask(page->load());
        QCOMPARE(page->rows()->size(), 1);
        QVERIFY(!s.ui.shows("custodyListLine"));
        s.server().on("GET", kRows, FakeResponse::error(500, "INTERNAL_ERROR", "Сервер упал"));
        awaitTask(page->load());
        QCOMPARE(page->rows()->size(), 1);
        QVERIFY(!s.ui.shows("custodyListLine"));
        QVERIFY(!s.message());
    }

    // Two branch changes answered out of order: the second one's rows stand.
    void newestLoadWins() {
        Page p({"till.accept"}, {row("Абая", "u1", "a1")}, 800);
        QVERIFY(p.loaded());
        FakeHold first;
        p.s.server().queue("GET", kRows, FakeResponse::json(list({row("Абая", "u1", "a1")})).held(first));
        p.s.server().queue("GET", kRows, FakeResponse::json(list({row("Достык", "u5", "a5")})));
        p.page->setBranch(QStringLiteral("r1"));
        QTRY_COMPARE(first.waiting(), 1);
        p.page->setBranch(QStringLiteral("r2"));
        QTRY_VERIFY(p.page->rows().has_value());
        first.release();
        QVERIFY(p.s.server().waitForRequest("GET", kRows, 3));
        QVERIFY(allAnswered(*p.s.c().api().client()));
        QCOMPARE(p.page->rows()->first().userId, QStringLiteral("u5"));
        QVERIFY(p.listed("a5/u5"));
    }

    // No amount above zero gives the plain hint and refuses the save; a short reason too; both
    // show at once and nothing is sent.
    void correctionChecks_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("amountRefused");
        QTest::addColumn<bool>("reasonRefused");
        QTest::newRow("zero") << "0" << "пересчёт" << true << false;
        QTest::newRow("empty, short reason") << "" << "ab " << true << true;
        QTest::newRow("negative") << "-5" << "пересчёт" << true << false;
        QTest::newRow("three decimals") << "1.005" << "пересчёт" << true << false;
        QTest::newRow("two letters and blanks") << "100" << "  ab  " << false << true;
    }
    void correctionChecks() {
        QFETCH(QString, amount);
        QFETCH(QString, reason);
        QFETCH(bool, amountRefused);
        QFETCH(bool, reasonRefused);
        Card c(kAdjust, {});
        QVERIFY(c.loaded());
        c.s.ui.press("custodyFix");
        QTRY_VERIFY(c.s.ui.shows("custodyFixAmount"));
        c.fill(amount, reason);
        if (amountRefused)
            QCOMPARE(c.s.ui.text("custodyFixAmountHint"), QStringLiteral("Сколько прибавить или убавить"));
        c.s.ui.press("custodySave");
        QCOMPARE(c.s.ui.shows("custodyFixAmountError"), amountRefused);
        QCOMPARE(c.s.ui.shows("custodyFixReasonError"), reasonRefused);
        if (amountRefused)
            QCOMPARE(c.s.ui.text("custodyFixAmountError"), QStringLiteral("Введите сумму больше нуля"));
        if (reasonRefused)
            QCOMPARE(c.s.ui.text("custodyFixReasonError"), QStringLiteral("Напишите причину, от 3 знаков"));
        QCOMPARE(c.s.server().count("POST", kCorrections), 0);
        // An edit takes the messages away.
        c.s.ui.need<QPlainTextEdit>("custodyFixComment")->setPlainText(QStringLiteral("x"));
        QVERIFY(!c.s.ui.shows("custodyFixAmountError") && !c.s.ui.shows("custodyFixReasonError"));
    }

    // "Меньше" 1500 on 1000.00: the hint tells the new balance and -1500.00 is sent, with no time
    // for today; the page reloads and builds a fresh card of the same row.
    void lessOnPage() {
        Page p(kAdjust, {row("Абая", "u1", "a1", QStringLiteral("1000.00"))}, 1280);
        QVERIFY(p.loaded());
        QTRY_VERIFY(p.page->card());
        CustodyCard* first = p.page->card();
        p.s.ui.press("custodyFix");
        QTRY_VERIFY(p.s.ui.shows("custodyFixAmount"));
        first->setLess(true);
        p.s.ui.type("custodyFixAmount", "1500");
        QCOMPARE(p.s.ui.text("custodyFixAmountHint"), after(tenge(QStringLiteral("-500.00"))));
        QVERIFY(p.s.ui.text("custodyFixAmountHint").contains(u'-'));
        p.s.ui.need<QPlainTextEdit>("custodyFixReason")->setPlainText(QStringLiteral("  Недостача при сверке "));
        p.s.server().on("POST", kCorrections, FakeResponse::json(QJsonObject{{"id", "ce-9"}}));
        p.s.server().on("GET", kRows, FakeResponse::json(list({row("Абая", "u1", "a1", QStringLiteral("-500.00"))})));
        p.s.ui.press("custodySave");
        QTRY_COMPARE(p.page->version(), 1);
        const FakeRequest sent = p.s.server().requests("POST", kCorrections).first();
        QCOMPARE(sent.json().toObject(), (QJsonObject{{"accountId", "a1"},
                                                      {"userId", "u1"},
                                                      {"amount", "-1500.00"},
                                                      {"reason", "Недостача при сверке"}}));
        QVERIFY(!sent.header("Idempotency-Key").isEmpty());
        QTRY_VERIFY(p.page->card() && p.page->card() != first);
        QCOMPARE(p.page->card()->objectName(), QStringLiteral("custody-a1/u1-1"));
        QTRY_COMPARE(p.s.ui.text("custodyAmount"), money(QStringLiteral("-500.00")));
        QVERIFY(!p.page->card()->fixing());
        QCOMPARE(p.listed("branch-Абая")->trailing, tenge(QStringLiteral("-500.00")));
        QTRY_VERIFY(p.s.message() && p.s.message()->text == u"Исправление проведено");
    }

    // A past day is booked at the hour and minute of now on the local clock, in UTC; the picker
    // runs from 1 January 2026 to today.
    void pastDay() {
        Card c(kAdjust, {});
        const FinanceClock before = setFinanceNow(
            [] { return QDateTime(QDate(2026, 12, 20), QTime(10, 7, 33), QTimeZone(5 * 3600)); });
        QVERIFY(c.loaded());
        c.s.ui.press("custodyFix");
        c.fill(QStringLiteral("250,5"), QStringLiteral("Пересчёт"));
        c.s.ui.need<QPlainTextEdit>("custodyFixComment")->setPlainText(QStringLiteral(" ночная смена "));
        c.s.ui.press("custodyFixDate");
        TabroDatePicker* picker = nullptr;
        QTRY_VERIFY((picker = c.s.window->findChild<TabroDatePicker*>()));
        QCOMPARE(picker->calendar()->minimumDate(), QDate(2026, 1, 1));
        QCOMPARE(picker->calendar()->maximumDate(), QDate(2026, 12, 20));
        Q_EMIT picker->done(QDate(2026, 12, 3));
        QTRY_COMPARE(c.card->date(), QDate(2026, 12, 3));
        QString shownDay;
        for (const TabroButton* button : c.card->findChildren<TabroButton*>())
            if (button->params().key == u"custodyFixDate")
                shownDay = button->params().label;
        QCOMPARE(shownDay, QStringLiteral("03.12.2026"));
        c.s.server().on("POST", kCorrections, FakeResponse::json(QJsonObject{}));
        c.s.ui.press("custodySave");
        QTRY_COMPARE(c.changed, 1);
        QCOMPARE(c.s.server().requests("POST", kCorrections).first().json().toObject(),
                 (QJsonObject{{"accountId", "a1"},
                              {"userId", "u1"},
                              {"amount", "250.50"},
                              {"reason", "Пересчёт"},
                              {"comment", "ночная смена"},
                              {"occurredAt", "2026-12-03T05:07:00.000Z"}}));
        setFinanceNow(before);
    }

    // A closed month reads in the save bar; field messages stand under their fields; a dropped
    // answer keeps the operation's key for the next press.
    void refusals() {
        Card c(kAdjust, {});
        QVERIFY(c.loaded());
        c.s.ui.press("custodyFix");
        c.fill(QStringLiteral("100"), QStringLiteral("Пересчёт"));
        c.s.server().queue("POST", kCorrections, FakeResponse::error(409, "PERIOD_CLOSED", "Период закрыт"));
        c.s.ui.press("custodySave");
        QTRY_COMPARE(c.saveError(),
                     QStringLiteral("Месяц закрыт: в него исправление провести нельзя. Выберите дату в открытом месяце"));
        QVERIFY(!c.card->saving());
        QCOMPARE(c.s.ui.text("custodyFixAmount"), QStringLiteral("100"));
        const auto field = [](const char* name, const char* message) {
            return QJsonObject{{"field", name}, {"reasons", QJsonArray{QJsonObject{{"message", message}}}}};
        };
        c.s.server().queue(
            "POST", kCorrections,
            FakeResponse::json(QJsonObject{{"error", QJsonObject{{"code", "VALIDATION_FAILED"},
                                                                 {"message", "Проверьте"},
                                                                 {"details", QJsonObject{{"fields", QJsonArray{field("comment", "Слишком длинный")}}}}}}},
                               422));
        c.s.ui.press("custodySave");
        QTRY_COMPARE(c.s.ui.text("custodyFixCommentError"), QStringLiteral("Слишком длинный"));
        QCOMPARE(c.saveError(), QString());
        QVERIFY(c.s.server().requests("POST", kCorrections)[0].header("Idempotency-Key") !=
                c.s.server().requests("POST", kCorrections)[1].header("Idempotency-Key"));
        c.s.server().on("POST", kCorrections, FakeResponse::dropped());
        c.s.ui.press("custodySave");
        QTRY_VERIFY(!c.saveError().isEmpty());
        QCOMPARE(c.changed, 0);
        c.s.server().on("POST", kCorrections, FakeResponse::json(QJsonObject{}));
        c.s.ui.press("custodySave");
        QTRY_COMPARE(c.changed, 1);
        // Every send after the lost answer carries its key; the refused ones had keys of their own.
        const QList<FakeRequest> sent = c.s.server().requests("POST", kCorrections);
        QVERIFY(sent.size() >= 4);
        for (qsizetype i = 3; i < sent.size(); ++i)
            QCOMPARE(sent[i].header("Idempotency-Key"), sent[2].header("Idempotency-Key"));
        QVERIFY(sent[2].header("Idempotency-Key") != sent[1].header("Idempotency-Key"));
    }

    // A correction whose answer is lost is offered when the form opens again, and goes again
    // under its first key: one booking; the card is told once it is answered.
    void anUnansweredCorrectionIsOfferedAgain() {
        Card c(kAdjust, {});
        QVERIFY(c.loaded());
        c.s.ui.press("custodyFix");
        QVERIFY(!c.s.ui.shows("keptUnanswered"));
        c.fill(QStringLiteral("100"), QStringLiteral("Пересчёт"));
        c.s.server().on("POST", kCorrections, FakeResponse::dropped());
        c.s.ui.press("custodySave");
        QTRY_VERIFY(!c.saveError().isEmpty());
        QTRY_VERIFY(c.s.ui.shows("keptUnanswered"));
        c.s.ui.press("cancelChanges");
        QTRY_VERIFY(!c.card->fixing());
        c.s.ui.press("custodyFix");
        QTRY_VERIFY(c.s.ui.shows("keptUnanswered"));
        c.s.server().on("POST", kCorrections, FakeResponse::json(QJsonObject{}));
        c.s.ui.press("keptResend");
        QTRY_COMPARE(c.changed, 1);
        QSet<QByteArray> keys;
        for (const FakeRequest& r : c.s.server().requests("POST", kCorrections))
            keys.insert(r.header("Idempotency-Key"));
        QCOMPARE(keys.size(), 1);
        QCOMPARE(c.s.server().requests("POST", kCorrections).last().json()["amount"].toString(), u"100.00"_qs);
    }

    // A correction the server already has reads as recorded, and the page reads the list and
    // makes a fresh card; never the saved message nor a "try again".
    void recorded() {
        Page p(kAdjust, {row("Абая", "u1", "a1")}, 1280);
        QVERIFY(p.loaded());
        QTRY_VERIFY(p.page->card());
        p.fillCard(QStringLiteral("100"), QStringLiteral("Пересчёт"));
        p.s.server().on("POST", kCorrections, FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED"));
        p.s.ui.press("custodySave");
        QTRY_COMPARE(p.page->version(), 1);
        QCOMPARE(p.s.server().count("GET", kRows), 2);
        QVERIFY(p.s.message() && p.s.message()->key == u"operationRecorded");
        QTRY_VERIFY(p.page->card() && !p.page->card()->fixing());
    }

    // What each entry reads: the kinds with and without a handover, an unknown kind, the shift,
    // the handover's lines, a zero difference without its line, a reason like the handover's
    // once, zero with a plus; the chevron only with a shift; a handover that fails is left out.
    void entries() {
        Card c({"till.accept"},
               {entry("e1", "OPEN", "20000.00",
                      {{"handoverId", "h1"}, {"tillSessionId", "s1"}, {"tillSessionNumber", 117}, {"reason", "Пересчитали"},
                       {"balanceAfter", "20000.00"}, {"createdByName", "Иванова Айгерим Сериковна"}}),
                entry("e2", "OPEN", "0.00", {{"reason", "Своя причина"}, {"comment", "Утро"}}),
                entry("e3", "RELEASE", "-1500.00", {{"handoverId", "h2"}, {"reason", "Другая"}}),
                entry("e4", "SOMETHING", "-0.50", {{"handoverId", "h3"}})});
        c.s.server().on("GET", b + "/till-handovers/h1",
                        FakeResponse::json(QJsonObject{{"fromName", "Ким Дмитрий Олегович"},
                                                       {"toName", "Иванова Айгерим Сериковна"},
                                                       {"difference", "-200.00"},
                                                       {"reason", "Пересчитали"}}));
        c.s.server().on("GET", b + "/till-handovers/h2",
                        FakeResponse::json(QJsonObject{{"fromName", "Сейтова Алия"}, {"toName", "Ким Дмитрий"}, {"difference", "0.00"}}));
        c.s.server().on("GET", b + "/till-handovers/h3", FakeResponse::error(404, "NOT_FOUND"));
        QTRY_COMPARE(c.s.server().count("GET", b + "/till-handovers/h3"), 1);
        QVERIFY(allAnswered(*c.s.c().api().client()));
        QTRY_COMPARE(c.card->handovers().size(), 2);
        const std::vector<CustodyEntryRows::Row>& rows = c.card->entryRows()->rows();
        QCOMPARE(rows.size(), size_t(4));
        // Newest first: the reverse of the answer.
        QCOMPARE(rows[0].key, QStringLiteral("custodyEntry-e4"));
        QCOMPARE(rows[0].kind, QStringLiteral("Запись"));
        QVERIFY(rows[0].lines.isEmpty());
        QCOMPARE(rows[0].amount, u"−"_qs + tenge(QStringLiteral("0.50")));
        QCOMPARE(rows[0].who, QStringLiteral("система"));
        QCOMPARE(rows[0].balance, QStringLiteral("нет"));
        QCOMPARE(rows[1].kind, QStringLiteral("Передал кассу"));
        QCOMPARE(rows[1].lines, (QStringList{"Касса передана", "Кто передал: Сейтова А. · Кто принял: Ким Д.",
                                             "Причина: Другая"}));
        QCOMPARE(rows[2].kind, QStringLiteral("Открыл кассу"));
        QCOMPARE(rows[2].amount, u"+"_qs + tenge(QStringLiteral("0.00")));
        QCOMPARE(rows[2].lines, (QStringList{"Причина: Своя причина", "Комментарий: Утро"}));
        QVERIFY(!rows[2].opens);
        QCOMPARE(rows[3].kind, QStringLiteral("Принял кассу, смена № 117"));
        QCOMPARE(rows[3].lines, (QStringList{"Касса передана", "Кто передал: Ким Д. · Кто принял: Иванова А.",
                                             u"Разница при приёме: −"_qs + tenge(QStringLiteral("200.00")),
                                             "Причина: Пересчитали"}));
        QCOMPARE(rows[3].who, QStringLiteral("Иванова А."));
        QVERIFY(rows[3].opens);
        // Without the right no accounts are asked for; the history button waits for its right.
        QCOMPARE(c.s.server().count("GET", kAccounts), 0);
        QVERIFY(!rows[3].historyId);
        QVERIFY(!c.s.ui.find("custodyFix"));
    }

    // From 620 px x the text scale the entries are a table under a head row, narrower blocks.
    void tableFrom() {
        for (const auto& [width, table] : {std::pair{619, false}, std::pair{620, true}}) {
            Card c({"till.accept"}, {entry("e1", "CLOSE", "100.00")});
            QVERIFY(c.loaded());
            auto* rows = c.card->entryRows();
            rows->setFixedWidth(width);
            QTRY_COMPARE(rows->width(), width);
            QCOMPARE(rows->table(), table);
            QCOMPARE(rows->rowRect(0).height() > 0, table);
        }
    }

    // An entry of a shift opens that shift's acceptance card with the network's accounts; its
    // closing asks the page for a fresh card.
    void openShift() {
        Card c({"till.accept", "finance.transaction.create"},
               {entry("e1", "CLOSE", "100.00", {{"tillSessionId", "s1"}, {"tillSessionNumber", 117}})});
        c.s.server().on("GET", b + "/till-sessions/s1", FakeResponse::json(QJsonObject{{"id", "s1"}, {"number", 117}}));
        QTRY_COMPARE(c.card->accounts().size(), 1);
        auto* rows = c.card->entryRows();
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(u"custodyEntry-e1"_qs).center());
        TabroRoute* route = nullptr;
        QTRY_VERIFY((route = TabroOverlay::of(c.s.window.get())->top()));
        auto* shift = route->findChild<TillReportCard*>();
        QVERIFY(shift);
        QCOMPARE(route->findChild<TitledBar*>()->title()->text(), QStringLiteral("Смена № 117"));
        QCOMPARE(c.changed, 0);
        route->dismiss();
        QTRY_COMPARE(c.changed, 1);
    }

    // Entries that fail read so with a retry that loads them again.
    void entriesRetry() {
        Signed s({"till.accept"});
        s.server().queue("GET", kEntries, FakeResponse::error(500, "INTERNAL_ERROR"));
        s.server().on("GET", kEntries, FakeResponse::json(list({entry("e1", "CLOSE", "100.00")})));
        auto* card =
            s.show(new CustodyCard(
                       s.c(), CustodyCardParams{.row = TillCustodyRow::fromJson(row("Абая", "u1", "a1"))}),
                   {900, 800});
        QTRY_VERIFY(card->failed());
        QCOMPARE(s.ui.text("custodyEntriesLine"), QStringLiteral("Записи не загрузились"));
        QVERIFY(s.ui.shows("custodyEntriesRetry"));
        s.ui.press("custodyEntriesRetry");
        QTRY_VERIFY(card->entries().has_value());
        QVERIFY(!card->failed());
        QVERIFY(!s.ui.shows("custodyEntriesRetry"));
        QCOMPARE(card->entryRows()->rows().size(), size_t(1));
    }

    // Closed while the save, the page's reload after it, or the page's own load is on its way.
    void closedMidway() {
        {
            Card c(kAdjust, {});
            QVERIFY(c.loaded());
            c.s.ui.press("custodyFix");
            c.fill(QStringLiteral("100"), QStringLiteral("Пересчёт"));
            FakeHold hold;
            c.s.server().on("POST", kCorrections, FakeResponse::json(QJsonObject{}).held(hold));
            c.s.ui.press("custodySave");
            QTRY_COMPARE(hold.waiting(), 1);
            delete c.card;
            hold.release();
            QVERIFY(allAnswered(*c.s.c().api().client()));
            QCOMPARE(c.changed, 0);
        }
        {
            Page p(kAdjust, {row("Абая", "u1", "a1")}, 1280);
            QVERIFY(p.loaded());
            QTRY_VERIFY(p.page->card());
            p.fillCard(QStringLiteral("100"), QStringLiteral("Пересчёт"));
            FakeHold reload;
            p.s.server().on("POST", kCorrections, FakeResponse::json(QJsonObject{}));
            p.s.server().on("GET", kRows, FakeResponse::json(list({row("Абая", "u1", "a1")})).held(reload));
            p.s.ui.press("custodySave");
            QTRY_COMPARE(reload.waiting(), 1);
            // The card goes while the page reads its rows for it.
            p.page->clearSelection();
            QTRY_VERIFY(!p.page->card());
            reload.release();
            QTRY_COMPARE(p.page->version(), 1);
        }
        {
            Page p({"till.accept"}, {row("Абая", "u1", "a1")}, 1280);
            QVERIFY(p.loaded());
            FakeHold hold;
            p.s.server().on("GET", kRows, FakeResponse::json(list({row("Абая", "u1", "a1")})).held(hold));
            spawn(p.page->load(), u"test"_qs);
            QTRY_COMPARE(hold.waiting(), 1);
            p.s.window.reset();
            hold.release();
            QVERIFY(allAnswered(*p.s.c().api().client()));
        }
    }

    // A change of language re-words the card in place: its body (with the scroll) and the open
    // form with what was typed stay, and it reads as a card made in that language reads.
    void wordsFollowALanguageChange() {
        Card shown(kAdjust, {});
        QVERIFY(shown.openFilled());
        const QPointer<QWidget> body = shown.s.ui.find("custodyCard");
        const QPointer<QLineEdit> amount = shown.s.ui.find<QLineEdit>("custodyFixAmount");
        QVERIFY(body && amount);
        const auto back = switchAppLanguage(u"kk"_qs);
        Card made(kAdjust, {});
        QVERIFY(made.openFilled());
        QVERIFY(body && body == shown.s.ui.find("custodyCard"));
        QVERIFY(amount && amount->text() == u"150"_qs);
        QCOMPARE(shownTexts(shown.card), shownTexts(made.card));
        QVERIFY(shownTexts(shown.card).contains(stringsFor(u"kk"_qs).finance().cuAmountNote()));
    }

    // A change of theme re-colours the card in place, a change of language re-words it: the body,
    // the open form with what was typed and its focus stay, and no text keeps the old theme's colour.
    void aThemeOrLanguageChangeKeepsTheForm() {
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Card shown(kAdjust, {});
        QVERIFY(shown.openFilled());
        const QPointer<QWidget> body = shown.s.ui.find("custodyCard");
        const QPointer<QLineEdit> amount = shown.s.ui.find<QLineEdit>("custodyFixAmount");
        QVERIFY(body && amount);
        shown.card->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.card->window()));
        amount->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(amount->hasFocus());

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(body && body == shown.s.ui.find("custodyCard"));
        QVERIFY(amount && amount->text() == u"150"_qs && amount->hasFocus());
        QCOMPARE(shown.s.ui.need<QLabel>("custodyAmount")->palette().color(QPalette::WindowText),
                 TabroTheme::of().neutrals.text);
        QCOMPARE(shown.s.ui.need<QLabel>("custodyFactTill")->palette().color(QPalette::WindowText),
                 TabroTheme::of().neutrals.text);
        QStringList contrast;
        for (const LayoutFault& fault : layoutFaults(shown.card))
            if (fault.kind == u"contrast")
                contrast << fault.where + u": "_qs + fault.detail;
        QCOMPARE(contrast, QStringList());

        const auto back = switchAppLanguage(u"kk"_qs);
        QVERIFY(body && body == shown.s.ui.find("custodyCard"));
        QVERIFY(amount && amount->text() == u"150"_qs && amount->hasFocus());
        QVERIFY(shownTexts(shown.card).contains(stringsFor(u"kk"_qs).finance().cuAmountNote()));
    }

    // The page's open card keeps its caption in the language shown now.
    void theCardCaptionFollowsALanguageChange() {
        Page p({"till.accept"}, {row("Абая", "u1", "a1")}, 700);
        QVERIFY(p.loaded());
        p.tap("a1/u1");
        QTRY_VERIFY(p.page->card());
        const QString ru = stringsFor(u"ru"_qs).finance().tabCustody();
        QTRY_VERIFY(shownTexts(p.page).contains(ru));
        const QPointer<QWidget> card = p.page->card();
        const auto back = switchAppLanguage(u"kk"_qs);
        const QString kk = stringsFor(u"kk"_qs).finance().tabCustody();
        QTRY_VERIFY(shownTexts(p.page).contains(kk));
        QVERIFY(!shownTexts(p.page).contains(ru));
        QVERIFY(card && card == p.page->card());
    }

    // The finance section's page "custody" is this page, on all branches.
    void sectionPage() {
        Signed s({"till.accept"});
        s.server().on("GET", kRows, FakeResponse::json(list({row("Абая", "u1", "a1")})));
        auto* screen = s.show(new FinanceScreen(s.c()), {1280, 800});
        QVERIFY(FinanceScreen::open(screen->contents(), u"custody"_qs));
        QTRY_VERIFY(s.ui.shows("tillCustodyPage"));
        QTRY_COMPARE(s.server().count("GET", kRows), 1);
        QCOMPARE(query(s.server().requests("GET", kRows).first()), QString());
    }

    // The sign routine: zero with a plus, a negative with U+2212 before its size.
    void signedAmounts() {
        QCOMPARE(custodySigned(QStringLiteral("0.00")), u"+"_qs + tenge(QStringLiteral("0.00")));
        QCOMPARE(custodySigned(QStringLiteral("1234.50")), u"+"_qs + tenge(QStringLiteral("1234.50")));
        QCOMPARE(custodySigned(QStringLiteral("-1234.50")), u"−"_qs + tenge(QStringLiteral("1234.50")));
    }
};

TABRO_TEST(TillCustodyTest)
#include "till_custody_test.moc"
