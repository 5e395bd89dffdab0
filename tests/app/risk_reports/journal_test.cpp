// The risky operations journal: the operation texts in both languages, what each choice of the
// pickers asks the server, the employees the picker offers, the sums, what a row opens (the
// cash transaction's sheet, the custody page, the order's dialog), one opening per tap, the
// spreadsheet, a change of language in place, and closing the tab while it reads.
#include "risk_fixture.h"
#include "app_language.h"
#include "test_main.h"
#include "ui/finance/till/custody_card.h"
#include "ui/orders/order_card_dialog.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QPointer>

using namespace risk;
using namespace Qt::StringLiterals;

namespace {

ReportTable* tableOf(RiskJournalReport* journal) {
    return shownTable(journal, u"riskTable"_s);
}

// The texts of the list the picker opened, in order.
// The entry of the list open now: a list that closed may linger until it is deleted.
QWidget* entryOf(const QString& picker, int n) {
    // Only the top route of the first window that has one is searched. A closing list carries the
    // same object names, so a search by name over all widgets could return an entry of the old
    // list. The result is null when no list is open or it has no n-th entry.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (TabroOverlay* overlay = TabroOverlay::find(top); overlay && overlay->top())
            return overlay->top()->findChild<QWidget*>(picker + u"-"_s + QString::number(n));
    return nullptr;
}

// Reads entries 0, 1, 2 and on until entryOf() finds no menu point, so the names must be numbered
// without a gap: a list ending at entry 13 gives 14 texts.
QStringList menuTexts(const QString& picker) {
    QStringList out;
    for (int i = 0;; ++i) {
        auto* point = qobject_cast<TabroMenuPoint*>(entryOf(picker, i));
        if (!point)
            return out;
        out << point->item().label;
    }
}

QStringList optionTexts(const std::vector<RiskPickOption>& options) {
    QStringList out;
    for (const RiskPickOption& o : options)
        out << o.text;
    return out;
}

// Picks the n-th entry of a picker's list as the user does.
void pick(Risk& r, const QString& picker, int n) {
    // The entry is looked up again for the press, since it exists only once the list is open. A
    // wait that fails here returns from this helper alone, so callers check the resulting request
    // or state themselves.
    r.ui.press(picker);
    QTRY_VERIFY(entryOf(picker, n));
    pressControl(entryOf(picker, n));
}

// The event's own amount is unsigned, while the amount inside details is the signed change, here
// 1500.00 taken away. The id is fixed, so a test that needs a second event must replace it.
QJsonObject custodyEvent(const QString& cashier) {
    return riskEvent(
        u"c1"_s, u"CUSTODY_CORRECTION"_s,
        {{"entityType", "till_custody_entry"},
         {"entityId", "ce-1"},
         {"amount", "1500.00"},
         {"details",
          QJsonObject{{"amount", "-1500.00"}, {"cashierUserId", cashier}, {"accountId", "fa-1"}}}});
}

// The event says 5000 while transactionSheet() answers 5000.50 for tx-9, which lets that test tell
// which of the two amounts the sheet shows.
const QJsonObject kCashOut =
    riskEvent(u"t1"_s, u"CASH_OUT"_s,
              {{"entityType", "financial_transaction"}, {"entityId", "tx-9"}, {"amount", "5000"}});

// The id is built from the user alone, so two rows of one cashier share it and differ only in the
// account.
QJsonObject custodyRow(const QString& user, const QString& account) {
    return QJsonObject{{"id", QString(u"cu-"_s + user)}, {"userId", user},      {"accountId", account},
                       {"name", "Ким Дмитрий"},          {"amount", "1200.00"}, {"restaurantId", "r1"}};
}

} // namespace

class RiskJournalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The operation text of an event, in Russian and Kazakh.
    void kindTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        const QJsonObject none;
        const QJsonObject afterKitchen{{"afterKitchen", true}};
        const QJsonObject failed{{"details", QJsonObject{{"failed", true}}}};
        const QJsonObject notFailed{{"details", QJsonObject{{"failed", false}}}};
        // Each language adds seven rows. The expected texts are written out here, except for the
        // discount, which is taken from the string table because only the absence of the kitchen
        // wording matters there.
        for (const auto& [lang, cancel, cancelKitchen, foreign, wrong, other] :
             {std::tuple{u"ru"_s, u"Отмена"_s, u"Отмена после кухни"_s, u"Чужой PIN"_s, u"Неверный PIN"_s,
                         u"Операция"_s},
              std::tuple{u"kk"_s, u"Бас тарту"_s, u"Асханадан кейін бас тарту"_s, u"Басқаның PIN-коды"_s,
                         u"Қате PIN-код"_s, u"Басқа операция"_s}}) {
            const QByteArray l = lang.toLatin1();
            QTest::newRow(QByteArray(l + " cancel").constData()) << lang << none << u"CANCEL"_s << cancel;
            QTest::newRow(QByteArray(l + " cancel after kitchen").constData())
                << lang << afterKitchen << u"CANCEL"_s << cancelKitchen;
            // An explicit failed=false must read the same as an event with no details at all,
            // which the next row covers.
            QTest::newRow(QByteArray(l + " foreign pin").constData())
                << lang << notFailed << u"FOREIGN_PIN"_s << foreign;
            QTest::newRow(QByteArray(l + " foreign pin, no details").constData())
                << lang << none << u"FOREIGN_PIN"_s << foreign;
            // The same kind code gets another text when details say failed=true: the PIN was
            // wrong, not someone else's.
            QTest::newRow(QByteArray(l + " failed pin").constData())
                << lang << failed << u"FOREIGN_PIN"_s << wrong;
            // A code the app doesn't know gets a general word, so a new kind on the server never
            // shows as a raw code.
            QTest::newRow(QByteArray(l + " unknown code").constData())
                << lang << none << u"SOMETHING_NEW"_s << other;
            // The flag belongs to cancellations only.
            QTest::newRow(QByteArray(l + " discount after kitchen").constData())
                << lang << afterKitchen << u"DISCOUNT"_s
                << stringsFor(lang).reports().riskKind(u"DISCOUNT"_s);
        }
    }
    // The strings of the row's language are passed in directly, so both languages are checked
    // without touching the language of the app.
    void kindTexts() {
        QFETCH(QString, language);
        QFETCH(QJsonObject, extra);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QCOMPARE(
            riskKindText(RiskEvent::fromJson(riskEvent(u"e"_s, kind, extra)), stringsFor(language).reports()),
            text);
    }

    // Each choice of the kind picker, through its list, and what the next read asks.
    void kindChoiceRequests_data() {
        // The entry is the position in the open list, where 0 stands for all operations. A kind
        // inserted into the list shifts the numbers after it.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("query");
        const QString base = u"from=2025-02-27&to=2025-03-05&restaurantId=r2"_s;
        QTest::newRow("cancel") << 1 << u"Отмена"_s << base + u"&kind=CANCEL"_s;
        // Entries 1 and 2 ask for the same kind, CANCEL, and differ only in the afterKitchen
        // parameter. The picker therefore has to remember more than the kind code to show the
        // right text.
        QTest::newRow("cancel after kitchen")
            << 2 << u"Отмена после кухни"_s << base + u"&kind=CANCEL&afterKitchen=true"_s;
        QTest::newRow("drawer") << 7 << u"Ящик без продажи"_s << base + u"&kind=DRAWER_OPEN"_s;
        QTest::newRow("payment correction")
            << 13 << u"Исправление оплаты заказа"_s << base + u"&kind=PAYMENT_CORRECTION"_s;
        QTest::newRow("all again") << 0 << u"Все операции"_s << base;
    }
    // Goes through the real list for each entry, then checks both ends of the choice: the query
    // sent and the text left on the picker.
    void kindChoiceRequests() {
        QFETCH(int, entry);
        QFETCH(QString, shown);
        QFETCH(QString, query);
        Risk r({riskEvent(u"e1"_s, u"CANCEL"_s)});
        auto* journal = r.journal();
        QTRY_VERIFY(journal->loader()->data());
        // Before any choice the query holds only the period and the branch, with no empty kind
        // parameter.
        QCOMPARE(r.query(kEvents), u"from=2025-02-27&to=2025-03-05&restaurantId=r2"_s);
        // A new journal already stands at entry 0, so its first query equals the expected one.
        // Choosing entry 3 first makes the return to all operations send a read that can be told
        // apart.
        if (entry == 0) {
            pick(r, u"riskKind"_s, 3); // something else first
            QTRY_VERIFY(r.query(kEvents).endsWith(u"kind=ITEM_REMOVED"_s));
            // The first list must be gone from the overlay before the picker is pressed again.
            // Otherwise entryOf() could find an entry of the closing list and press that.
            QTRY_VERIFY(journal->loader()->data() && !TabroOverlay::find(r.window.get())->top());
        }
        r.ui.press(u"riskKind"_s);
        // Entry 13 is the last one, so its appearance means the whole list is there: the entry for
        // all operations and 13 choices.
        QTRY_VERIFY(visibleNamed(u"riskKind-13"_s));
        QCOMPARE(menuTexts(u"riskKind"_s).size(), 14);
        pressControl(entryOf(u"riskKind"_s, entry));
        QTRY_COMPARE(r.query(kEvents), query);
        QTRY_VERIFY(journal->loader()->data());
        QCOMPARE(journal->findChild<RiskPick*>(u"riskKind"_s)->params().value, shown);
        // The approver is never asked by the journal.
        QVERIFY(!r.query(kEvents).contains(u"approvedBy"_s));
    }

    // A new language re-texts the journal where it stands: the picks (the focused one keeps the
    // focus and its choice) and the table read in the new language, nothing is read.
    void aLanguageSwitchKeepsThePicks() {
        Risk r({riskEvent(u"e1"_s, u"CANCEL"_s)});
        auto* journal = r.journal();
        QTRY_VERIFY(journal->loader()->data());
        // Entry 7 is the drawer opened without a sale, DRAWER_OPEN, whose text differs between the
        // two languages.
        pick(r, u"riskKind"_s, 7);
        QTRY_VERIFY(journal->loader()->data() && !TabroOverlay::find(r.window.get())->top());
        QVERIFY(r.answered());
        // The QPointer turns null if the picker is deleted. Comparing it with a fresh lookup after
        // the switch therefore proves that the same widget stayed, not that a new one took its
        // name.
        const QPointer<RiskPick> kind = journal->findChild<RiskPick*>(u"riskKind"_s);
        kind->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(kind->hasFocus());
        const QString shown = kind->params().value;
        const QString employee = journal->findChild<RiskPick*>(u"riskEmployee"_s)->params().caption;
        // The number of requests is taken after the reads for the choice are over, so that a late
        // one isn't blamed on the language switch.
        const qsizetype sent = r.server().requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // Updates that the switch queued must run before the checks, or these would look at a
        // journal that is still half in the old language.
        QVERIFY(queuedWorkDone());
        QCOMPARE(journal->findChild<RiskPick*>(u"riskKind"_s), kind.data());
        QVERIFY(kind->hasFocus());
        QCOMPARE(kind->params().value, stringsFor(u"kk"_s).reports().riskKind(u"DRAWER_OPEN"_s));
        QVERIFY(kind->params().value != shown);
        QVERIFY(journal->findChild<RiskPick*>(u"riskEmployee"_s)->params().caption != employee);
        // The choice is kept as a kind code, not as the shown text, which is why it survives the
        // change of language.
        QCOMPARE(journal->kind(), std::optional<QString>(u"DRAWER_OPEN"_s));
        QCOMPARE(r.server().requests().size(), sent);
    }

    // Disabled until an answer names someone; then everyone met, sorted, also after a period
    // where only one of them worked; an empty name reads as the placeholder.
    void employeePicker() {
        Risk r;
        FakeHold first;
        // The people come in the order u2, u1, u3 and the last has an empty name, so neither the
        // sorting nor the placeholder can come out right by chance.
        r.server().on("GET", kEvents,
                      FakeResponse::json(
                          items({riskEvent(u"a"_s, u"CANCEL"_s, {{"userId", "u2"}, {"userName", "Ержан"}}),
                                 riskEvent(u"b"_s, u"REFUND"_s, {{"userId", "u1"}, {"userName", "Алия"}}),
                                 riskEvent(u"c"_s, u"REFUND"_s, {{"userId", "u3"}, {"userName", ""}})}))
                          .held(first));
        auto* journal = r.journal();
        // The request has arrived but its answer is held, which fixes the moment when no employee
        // is known and the picker must be disabled.
        QVERIFY(first.waitForRequest());
        auto* picker = r.ui.need<RiskPick>(u"riskEmployee"_s);
        QVERIFY(!picker->isEnabled());
        QCOMPARE(picker->params().value, u"Все сотрудники"_s);
        first.release();
        QTRY_VERIFY(journal->loader()->data());
        // The picker is enabled some time after the data arrives, so this is waited for and the
        // widget looked up afresh.
        QTRY_VERIFY(r.ui.need<RiskPick>(u"riskEmployee"_s)->isEnabled());
        // Sorted by the names as they are: the nameless one comes first, under the placeholder.
        const QStringList all{u"Все сотрудники"_s, u"Сотрудник"_s, u"Алия"_s, u"Ержан"_s};
        QCOMPARE(optionTexts(journal->employeeOptions()), all);
        r.ui.press(u"riskEmployee"_s);
        QTRY_VERIFY(visibleNamed(u"riskEmployee-3"_s));
        // The list shows the same texts in the same order as employeeOptions(), so a position in
        // one is a position in the other.
        QCOMPARE(menuTexts(u"riskEmployee"_s), all);
        // The list stands under the button, 4 below it, between 220 and 320 wide.
        TabroRoute* menu = TabroOverlay::find(r.window.get())->top();
        QVERIFY(menu);
        // The button's rectangle is mapped to the window, the coordinates in which the menu's
        // placement is compared.
        const QRect button(r.ui.need(u"riskEmployee"_s)->mapTo(r.window.get(), QPoint(0, 0)),
                           r.ui.need(u"riskEmployee"_s)->size());
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1. A button at 100
        // with a height of 36 has its bottom at 135, so the menu starts at 140.
        QCOMPARE(menu->placement().top(), button.bottom() + 1 + 4);
        QVERIFY(menu->placement().width() >= 220 && menu->placement().width() <= 320);
        // Picking Ержан asks for him; the placeholder names the nameless one.
        pressControl(entryOf(u"riskEmployee"_s, 3));
        // Position 3 is the second named employee, u2. The request carries the id, never the name.
        QTRY_VERIFY(r.query(kEvents).endsWith(u"&userId=u2"_s));
        QTRY_VERIFY(journal->loader()->data());
        QCOMPARE(r.ui.need<RiskPick>(u"riskEmployee"_s)->params().value, u"Ержан"_s);
        // Chosen by id, without the list: an employee with an empty name can still be picked, and
        // the button shows the placeholder.
        journal->chooseEmployee(u"u3"_s);
        QTRY_VERIFY(journal->loader()->data());
        QCOMPARE(r.ui.need<RiskPick>(u"riskEmployee"_s)->params().value, u"Сотрудник"_s);

        // Another period where only Алия worked, under a new name: both still offered.
        r.server().on("GET", kEvents,
                      FakeResponse::json(items(
                          {riskEvent(u"d"_s, u"CANCEL"_s, {{"userId", "u1"}, {"userName", "Алия Б."}})})));
        // The employee choice is cleared before the period changes, so the next read asks about
        // everyone and the new answer alone decides who is added.
        journal->chooseEmployee(std::nullopt);
        ReportFilterNotifier& filter = reportFilterOf(r.c());
        filter.setValue(filter.value().copyWith(QDate(2025, 2, 1), QDate(2025, 2, 10)));
        QTRY_VERIFY(r.query(kEvents).startsWith(u"from=2025-02-01&to=2025-02-10"_s));
        QTRY_VERIFY(journal->loader()->data());
        // People are remembered by id across reads. The answer with u1 alone replaces that
        // person's name with the newer one, while u2 and u3 stay from the first period, and the
        // list is sorted again.
        QCOMPARE(optionTexts(journal->employeeOptions()),
                 (QStringList{u"Все сотрудники"_s, u"Сотрудник"_s, u"Алия Б."_s, u"Ержан"_s}));
    }

    // The sum of an event.
    void sums_data() {
        QTest::addColumn<QJsonObject>("e");
        QTest::addColumn<QString>("sum");
        // Details without an amount: the event has no signed change, so its own amount is shown
        // without a sign.
        const QJsonObject details = QJsonObject{{"cashierUserId", "u1"}};
        // The sign comes from the amount in details and is written as U+2212, not as a hyphen. The
        // spaces are U+00A0, so a sum can't break across lines.
        QTest::newRow("custody, taken")
            << riskEvent(u"e"_s, u"CUSTODY_CORRECTION"_s,
                         {{"amount", "1500.00"}, {"details", QJsonObject{{"amount", "-1500.00"}}}})
            << u"\u22121\u00A0500\u00A0₸"_s;
        QTest::newRow("custody, added")
            << riskEvent(u"e"_s, u"CUSTODY_CORRECTION"_s,
                         {{"amount", "200"}, {"details", QJsonObject{{"amount", "200"}}}})
            << u"+200\u00A0₸"_s;
        QTest::newRow("custody, no change")
            << riskEvent(u"e"_s, u"CUSTODY_CORRECTION"_s, {{"amount", "1500.00"}, {"details", details}})
            << u"1\u00A0500\u00A0₸"_s;
        // The amount may also be a JSON number. The journal shows whole units with a half rounded
        // up, so 2100.5 becomes 2 101.
        QTest::newRow("discount, number")
            << riskEvent(u"e"_s, u"DISCOUNT"_s, {{"amount", 2100.5}}) << u"2\u00A0101\u00A0₸"_s;
        // The change alone is not a sum: without an amount there is nothing to show.
        QTest::newRow("no amount") << riskEvent(u"e"_s, u"CUSTODY_CORRECTION"_s,
                                                {{"details", QJsonObject{{"amount", "-10"}}}})
                                   << QString();
        // An amount that is no plain decimal shows as the server wrote it.
        QTest::newRow("exponent") << riskEvent(u"e"_s, u"CANCEL"_s, {{"amount", "12.5e1"}}) << u"12.5e1"_s;
        // The change in details wins over the event's amount of 1. As it can't be read as a
        // decimal it stays as written, with the plus of a change that doesn't start with a minus,
        // and gets no currency sign.
        QTest::newRow("custody change, letter fraction")
            << riskEvent(u"e"_s, u"CUSTODY_CORRECTION"_s, {{"amount", "1"}, {"details", QJsonObject{{"amount", "1.x"}}}})
            << u"+1.x"_s;
        // The leading minus is replaced by U+2212 even when the rest is no number, and the rest,
        // 1.2.3, is left alone.
        QTest::newRow("custody change taken, two points")
            << riskEvent(u"e"_s, u"CUSTODY_CORRECTION"_s,
                         {{"amount", "1"}, {"details", QJsonObject{{"amount", "-1.2.3"}}}})
            << u"\u22121.2.3"_s;
    }
    // The same in the journal's row, made while the table paints.
    void sums() {
        QFETCH(QJsonObject, e);
        QFETCH(QString, sum);
        QCOMPARE(riskEventSum(RiskEvent::fromJson(e)), sum);
        Risk r({e});
        auto* journal = r.journal();
        QTRY_VERIFY(journal->loader()->data());
        QVERIFY(shownTable(journal, u"riskTable"_s));
        // grab() makes the widget paint itself into a pixmap, so the rows are built on the
        // painting path even though nobody looks at the window.
        QVERIFY(!journal->grab().isNull());
        QCOMPARE(journal->row(0).cells.at(6).text, sum);
    }

    // Which events open, and the row that shows one without an amount.
    void opens_data() {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<bool>("opens");
        QTest::newRow("transaction") << QJsonObject{{"entityType", "financial_transaction"},
                                                    {"entityId", "tx"}}
                                     << true;
        // A cash transaction without an id doesn't fall back to its order: the entity type decides
        // first, and the row stays closed.
        QTest::newRow("transaction without id, with an order")
            << QJsonObject{{"entityType", "financial_transaction"}, {"orderId", "o1"}} << false;
        QTest::newRow("custody entry")
            << QJsonObject{{"entityType", "till_custody_entry"}, {"entityId", "ce"}} << true;
        QTest::newRow("custody entry without id")
            << QJsonObject{{"entityType", "till_custody_entry"}} << false;
        QTest::newRow("order") << QJsonObject{{"entityType", "order"}, {"orderId", "o1"}} << true;
        // With no entity type, an order id alone is enough to open the order.
        QTest::newRow("no type, order") << QJsonObject{{"orderId", "o1"}} << true;
        QTest::newRow("nothing") << QJsonObject{} << false;
    }
    // Compares riskEventOpens() with the row itself. Both must agree, or a row would take taps
    // that lead nowhere or refuse one that could open.
    void opens() {
        QFETCH(QJsonObject, extra);
        QFETCH(bool, opens);
        QCOMPARE(riskEventOpens(RiskEvent::fromJson(riskEvent(u"e"_s, u"DISCOUNT"_s, extra))), opens);
        Risk r({riskEvent(u"e"_s, u"DISCOUNT"_s, extra)});
        auto* journal = r.journal({700, 860});
        QTRY_VERIFY(journal->loader()->data());
        const ReportRow row = journal->row(0);
        // An empty handler converts to false, so this asks whether the row has any tap action at
        // all.
        QCOMPARE(bool(row.onTap), opens);
        QVERIFY(!row.highlighted);
        QVERIFY(!row.value); // no amount: no value in the narrow form
        QCOMPARE(row.cells.at(6).text, QString());
        // Parts that the event lacks are left out together with their separator. An order id
        // without an order number adds nothing to this line.
        QCOMPARE(row.subtitle.value(), u"04.03.2025, 14:30 · Марат Ахметов · Абая"_s);
    }

    // The cells and narrow lines of a full event, and the heading and empty text.
    void rowsAndHeading() {
        // The first event has every field filled, with the order number as a JSON number. The
        // second has a null user name and no approver, order or amount, to show what stands in for
        // each.
        Risk r({riskEvent(u"e1"_s, u"CANCEL"_s,
                          {{"afterKitchen", true},
                           {"reason", "Гость ушёл"},
                           {"approvedByName", "Дана"},
                           {"orderId", "o1"},
                           {"orderNumber", 3073},
                           {"amount", "7300.00"}}),
                riskEvent(u"e2"_s, u"DRAWER_OPEN"_s, {{"userName", QJsonValue()}})});
        auto* journal = r.journal();
        QTRY_VERIFY(journal->loader()->data());
        const ReportRow full = journal->row(0);
        QCOMPARE(full.id, u"risk-e1"_s);
        QStringList cells;
        for (const auto& cell : full.cells)
            cells << cell.text;
        QCOMPARE(cells,
                 (QStringList{u"04.03.2025, 14:30"_s, u"Абая"_s, u"Марат Ахметов"_s, u"Отмена после кухни"_s,
                              u"Дана"_s, u"№ 3073"_s, u"7\u00A0300\u00A0₸"_s}));
        // In the wide table the reason has no column of its own and goes under the operation's
        // text. In the narrow form it closes the subtitle.
        QCOMPARE(full.cells.at(3).detail, u"Гость ушёл"_s);
        QCOMPARE(full.subtitle.value(),
                 u"04.03.2025, 14:30 · Марат Ахметов · № 3073 · подтвердил Дана · Абая · Гость ушёл"_s);
        QCOMPARE(full.value.value(), u"7\u00A0300\u00A0₸"_s);
        const ReportRow bare = journal->row(1);
        QCOMPARE(bare.cells.at(2).text, u"Сотрудник"_s);
        QCOMPARE(bare.cells.at(4).text, u"нет"_s);
        QCOMPARE(bare.cells.at(4).color, journal->palette().color(QPalette::WindowText).isValid()
                                             ? std::optional<QColor>(TabroTheme::of().neutrals.muted)
                                             : std::nullopt);
        QCOMPARE(bare.cells.at(5).color, std::optional<QColor>(TabroTheme::of().neutrals.muted));
        const std::vector<ReportColumn> columns = RiskJournalReport::_eventColumns(appStrings().reports());
        // The seven columns must match the seven cells of a row in number and order, because cells
        // are addressed by position: 6 is the sum, the numeric one.
        QCOMPARE(columns.size(), size_t(7));
        QVERIFY(columns.at(6).numeric && !columns.at(0).numeric);
        // Section 1 onwards drops everything before the first separator, leaving only the note on
        // how days are counted.
        QCOMPARE(r.ui.need<QLabel>(u"reportPeriodText"_s)->text().section(u" · "_s, 1), u"по дням филиала"_s);

        // The same journal is read again with an empty answer, which checks that the rows give way
        // to the empty text and the heading counts 0.
        r.server().on("GET", kEvents, FakeResponse::json(items({})));
        journal->loader()->reload();
        QTRY_VERIFY(journal->loader()->data());
        QTRY_VERIFY(r.ui.find<QLabel>(u"reportEmpty"_s));
        QCOMPARE(r.ui.text(u"reportEmpty"_s), u"За период опасных операций нет"_s);
        QVERIFY(textsOf(journal).contains(u"0 операций. Строка открывает свой заказ или операцию"_s));
    }

    // A custody event opens the first matching cashier's card on its own page, or says the
    // cashier is not visible.
    void custodyPage() {
        Risk r;
        r.server().on("GET", kEvents, FakeResponse::json(items({custodyEvent(u"u-kim"_s), [] {
                                                                    QJsonObject e = custodyEvent(u"u-gone"_s);
                                                                    e.insert("id", "c2");
                                                                    return e;
                                                                }()})));
        // An empty list answers whatever else the custody page reads. It is broad enough to cover
        // the journal's own path too.
        r.server().on("GET", b + "/**", FakeResponse::json(items({})));
        // Both rows belong to the cashier of the event, whose account is fa-1. That account is
        // listed second, so simply taking the first row of the answer would open the wrong card.
        r.server().on("GET", b + "/till-custody",
                      FakeResponse::json(
                          items({custodyRow(u"u-kim"_s, u"fa-2"_s), custodyRow(u"u-kim"_s, u"fa-1"_s)})));
        // Registered again after the wildcard, so that the latest answer for this path is the one
        // with the events.
        r.server().on("GET", kEvents, FakeResponse::json(items({custodyEvent(u"u-kim"_s), [] {
                                                                    QJsonObject e = custodyEvent(u"u-gone"_s);
                                                                    e.insert("id", "c2");
                                                                    return e;
                                                                }()})));
        auto* journal = r.journal();
        QTRY_VERIFY(journal->loader()->data());
        tapRow(tableOf(journal), u"risk-c1"_s);
        QTRY_VERIFY(visibleNamed(u"riskCustody"_s));
        // The custody read asks for r1, not for the branch r2 that the journal's own reads carry
        // from the filter.
        QCOMPARE(r.query(b + "/till-custody"), u"restaurantId=r1"_s);
        auto* card = visibleNamed(u"riskCustody"_s)->findChild<CustodyCard*>();
        QVERIFY(card);
        QCOMPARE(card->row().accountId, u"fa-1"_s);
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"riskCustodyTitle"_s))->text(), u"Деньги на кассирах"_s);
        QVERIFY(r.answered());
        pressControl(visibleNamed(u"riskCustodyBack"_s));
        // The first page must be gone before the second tap, as the last check relies on no such
        // page being visible.
        QTRY_VERIFY(!visibleNamed(u"riskCustody"_s));

        // No custody row belongs to this cashier, so the opening ends in a message and no page
        // appears.
        tapRow(tableOf(journal), u"risk-c2"_s);
        QTRY_VERIFY(r.message());
        QCOMPARE(*r.message(), u"Этого кассира нет среди денег на кассирах, которые вам видны"_s);
        QVERIFY(!visibleNamed(u"riskCustody"_s));
    }

    // The transaction's sheet: its lines, a status outside the map, and the language switched
    // while it is open.
    void transactionSheet() {
        Risk r({kCashOut});
        // The answer names neither the branch nor the employee, yet the sheet shows both: those
        // two lines are filled from the journal's event. The time 10:00 UTC reads as 15:00 in the
        // branch's time.
        r.server().on("GET", b + "/financial-transactions/tx-9",
                      FakeResponse::json(QJsonObject{{"id", "tx-9"},
                                                     {"amount", "5000.50"},
                                                     {"occurredAt", "2025-03-04T10:00:00Z"},
                                                     {"cashOperationTypeName", "Инкассация"},
                                                     {"reason", "В банк"},
                                                     {"status", "ARCHIVED"}}));
        auto* journal = r.journal();
        QTRY_VERIFY(journal->loader()->data());
        tapRow(tableOf(journal), u"risk-t1"_s);
        QTRY_VERIFY(visibleNamed(u"txSheet"_s));
        QStringList lines;
        // Lines are numbered from 0 and the loop stops at the first number with no visible line,
        // so a gap would cut the list short and fail the comparison.
        for (int i = 0;
             auto* line = qobject_cast<TabroListRow*>(visibleNamed(u"txLine-"_s + QString::number(i))); ++i)
            lines << textsOf(line);
        // The status ARCHIVED has no text in the app, so its line keeps the caption and shows no
        // value, rather than the raw code. Unlike the journal's sum, the sheet's amount keeps its
        // fraction.
        QCOMPARE(lines, (QStringList{u"Сумма\n5\u00A0000,50\u00A0₸"_s, u"Когда\n04.03.2025, 15:00"_s,
                                     u"Филиал\nАбая"_s, u"Вид операции\nИнкассация"_s,
                                     u"Комментарий\nВ банк"_s, u"Кто провёл\nМарат Ахметов"_s, u"Статус"_s}));
        QVERIFY(textsOf(visibleNamed(u"txSheet"_s)).startsWith(u"Изъятие: операция кассы"_s));

        // The strings are replaced before the announcement, because widgets that answer it read
        // the strings in force at that moment.
        setAppStrings(stringsFor(u"kk"_s));
        tabroAnnounceLanguage();
        // The sheet is looked up anew each time, since it may be rebuilt in the new language under
        // the same name.
        QTRY_VERIFY(visibleNamed(u"txSheet"_s) &&
                    textsOf(visibleNamed(u"txSheet"_s)).startsWith(u"Алу: касса операциясы"_s));
        QCOMPARE(textsOf(visibleNamed(u"txLine-0"_s)).section(u'\n', 0, 0),
                 stringsFor(u"kk"_s).finance().amount());
        // The strings belong to the whole app, so Russian is put back for the tests that follow.
        setAppStrings(stringsFor(u"ru"_s));
    }

    // A second tap while the transaction is still read sends nothing and stacks no second sheet.
    void oneOpeningPerTap() {
        Risk r({kCashOut});
        FakeHold gate;
        r.server().on(
            "GET", b + "/financial-transactions/tx-9",
            FakeResponse::json(QJsonObject{{"id", "tx-9"}, {"amount", "5000"}, {"status", "POSTED"}})
                .held(gate));
        auto* journal = r.journal();
        QTRY_VERIFY(journal->loader()->data());
        tapRow(tableOf(journal), u"risk-t1"_s);
        // Waiting here makes sure the first tap's read is under way. The two taps below then fall
        // between its request and its answer, the only time a second opening could start.
        QVERIFY(gate.waitForRequest());
        tapRow(tableOf(journal), u"risk-t1"_s);
        tapRow(tableOf(journal), u"risk-t1"_s);
        gate.release();
        QTRY_VERIFY(visibleNamed(u"txSheet"_s));
        QVERIFY(r.answered());
        QCOMPARE(r.server().count("GET", b + "/financial-transactions/tx-9"), 1);
        int sheets = 0;
        // All widgets are counted, hidden ones as well, because a second sheet could lie under the
        // first or not be shown yet.
        for (QWidget* w : QApplication::allWidgets())
            sheets += w->objectName() == u"txSheet" ? 1 : 0;
        QCOMPARE(sheets, 1);
    }

    // An order's event opens the order card in its dialog: 16 from a small window's edges, at
    // most 680 wide and 90 % high.
    void orderDialog() {
        Risk r({riskEvent(u"o"_s, u"REFUND"_s, {{"orderId", "ord-5"}, {"orderNumber", "12"}})});
        r.server().on("GET", b + "/orders/ord-5",
                      FakeResponse::json(QJsonObject{{"id", "ord-5"}, {"number", 12}, {"status", "CLOSED"}}));
        // Empty lists for the other reads of the order card. The journal and the order are
        // registered again below, after this wildcard that matches them too.
        r.server().on("GET", b + "/**", FakeResponse::json(items({})));
        r.server().on("GET", kEvents,
                      FakeResponse::json(items(
                          {riskEvent(u"o"_s, u"REFUND"_s, {{"orderId", "ord-5"}, {"orderNumber", "12"}})})));
        r.server().on("GET", b + "/orders/ord-5",
                      FakeResponse::json(QJsonObject{{"id", "ord-5"}, {"number", 12}, {"status", "CLOSED"}}));
        // The window is small on purpose: with 16 on each side of 640 the dialog can take at most
        // 608, so here the margins limit it before the width of 680 does.
        auto* journal = r.journal({640, 480});
        QTRY_VERIFY(journal->loader()->data());
        tapRow(tableOf(journal), u"risk-o"_s);
        QTRY_VERIFY(visibleNamed(u"orderCard-ord-5"_s));
        auto* dialog = qobject_cast<OrderCardDialog*>(visibleNamed(u"orderCard-ord-5"_s));
        QVERIFY(dialog);
        TabroRoute* route = TabroRoute::of(dialog);
        QVERIFY(route);
        // The placement is empty until the overlay has laid the route out, so the edges can't be
        // measured earlier.
        QTRY_VERIFY(!route->placement().isEmpty());
        const QRect place = route->placement();
        // QRect::right() is the last column inside the rectangle, so a margin of 16 in a window of
        // 640 allows at most 623.
        QVERIFY2(place.left() >= 16 && place.right() <= 640 - 16 - 1,
                 qPrintable(QString::number(place.left())));
        QVERIFY(place.width() <= 680);
        // Nine tenths of 480 is 432. The product is taken before the division to stay exact in
        // integers.
        QVERIFY(dialog->height() <= 480 * 9 / 10);
        QVERIFY(r.answered());
        // The card's close button closes the dialog.
        QVERIFY(dialog->card());
        route->dismiss();
        QTRY_VERIFY(!visibleNamed(u"orderCard-ord-5"_s));
    }

    // The spreadsheet holds exactly the events shown under the choices, numbers as the server
    // wrote them, and a formula-like reason as text.
    void spreadsheet() {
        Risk r;
        r.server().on(
            "GET", kEvents,
            FakeResponse::json(items({riskEvent(u"a"_s, u"CANCEL"_s,
                                                {{"afterKitchen", true},
                                                 {"reason", "=SUM(A1)"},
                                                 {"orderNumber", "0042"},
                                                 {"amount", "1500.50"},
                                                 {"approvedByName", "Дана"}}),
                                      riskEvent(u"b"_s, u"DRAWER_OPEN"_s, {{"userName", QJsonValue()}})})));
        // The answer for cancellations leaves the drawer event out, so the file can be told apart
        // from one made of the first read.
        r.server().on("GET", kEvents + "?kind=CANCEL",
                      FakeResponse::json(items({riskEvent(u"a"_s, u"CANCEL"_s,
                                                          {{"afterKitchen", true},
                                                           {"reason", "=SUM(A1)"},
                                                           {"orderNumber", "0042"},
                                                           {"amount", "1500.50"},
                                                           {"approvedByName", "Дана"}})})));
        auto* journal = r.journal();
        QTRY_VERIFY(journal->loader()->data());
        pick(r, u"riskKind"_s, 2);
        // The new query is awaited before the data. Checking the data alone could be satisfied by
        // the first read, and the export would then hold both events.
        QTRY_VERIFY(r.query(kEvents).contains(u"afterKitchen=true"_s));
        QTRY_VERIFY(journal->loader()->data());
        r.ui.press(u"reportExcel"_s);
        QTRY_VERIFY(!r.saved.isEmpty());
        QCOMPARE(r.savedName, u"Опасные операции 05.03.2025.xlsx"_s);
        const Sheet sheet = readSheet(r.saved);
        // Two rows are the header and the single cancellation.
        QCOMPARE(sheet.rows.size(), 2);
        const QMap<QString, Cell> cells = cellsOf(r.saved);
        QStringList header;
        // Eight columns against the table's seven: in the file the reason gets a column of its
        // own, E, right after the operation.
        for (const QString& col : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s})
            header << cells.value(col + u"1"_s).text;
        QCOMPARE(header, (QStringList{u"Когда"_s, u"Филиал"_s, u"Сотрудник"_s, u"Операция"_s, u"Причина"_s,
                                      u"Подтвердил"_s, u"Заказ"_s, u"Сумма"_s}));
        QCOMPARE(cells.value(u"D2"_s).text, u"Отмена после кухни"_s);
        QCOMPARE(cells.value(u"E2"_s).text, u"=SUM(A1)"_s);
        // In a spreadsheet cell "str" marks a formula's text result, while "n" or no type means a
        // number. Ruling out all three leaves a stored string, which a spreadsheet program shows
        // as text and doesn't calculate.
        QVERIFY(cells.value(u"E2"_s).type != u"str" && cells.value(u"E2"_s).type != u"n" &&
                !cells.value(u"E2"_s).type.isEmpty());
        // The leading zeros survive only because the order number is never turned into a number.
        QCOMPARE(cells.value(u"G2"_s).text, u"0042"_s);
        QCOMPARE(cells.value(u"H2"_s).text, u"1500.50"_s);
        // A cell without a type is a number by default, so both forms are accepted. The sum stays
        // usable in calculations while its written digits, 1500.50, are unchanged.
        QVERIFY(cells.value(u"H2"_s).type.isEmpty() || cells.value(u"H2"_s).type == u"n");
    }

    // Closed while the journal reads, and while an opening reads: nothing resumes into it.
    void closedMidLoadAndMidOpen() {
        {
            Risk r;
            FakeHold gate;
            r.server().on("GET", kEvents, FakeResponse::json(items({kCashOut})).held(gate));
            QPointer<RiskJournalReport> journal = r.journal();
            QVERIFY(gate.waitForRequest());
            // The tab is deleted while its answer is held, so release() delivers the answer after
            // the widget is gone. Touching the deleted journal at that point would crash the test.
            delete journal.data();
            gate.release();
            QVERIFY(r.answered());
        }
        {
            Risk r({kCashOut});
            FakeHold gate;
            r.server().on("GET", b + "/financial-transactions/tx-9",
                          FakeResponse::json(QJsonObject{{"id", "tx-9"}}).held(gate));
            QPointer<RiskJournalReport> journal = r.journal();
            QTRY_VERIFY(journal->loader()->data());
            tapRow(tableOf(journal), u"risk-t1"_s);
            QVERIFY(gate.waitForRequest());
            // Here the journal has loaded and the tap's own read is still open. Deleting the tab
            // has to drop the opening too, so no sheet may appear once the transaction arrives.
            delete journal.data();
            gate.release();
            QVERIFY(r.answered());
            QVERIFY(!visibleNamed(u"txSheet"_s));
        }
    }
};

TABRO_TEST(RiskJournalTest)
#include "journal_test.moc"
