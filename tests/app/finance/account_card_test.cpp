// The account card against the fake server: what shows and loads by rights, type and status;
// the operations and counts cut to their last and first; the signs of count differences; the
// recount's difference, rule, body and operation name; a recorded count; a card closed while
// it loads; its words after a change of language.
#include "accounts_fixture.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "shown_texts.h"
#include "test_main.h"

#include "api/operation_keys.h"
#include "state/common/record_answers.h"
#include "widgets/components.h"

using namespace acc;

namespace {
using Obj = QJsonObject;

// An account card in a window of its own, talking to the fake server under the given rights. The
// account is passed as JSON and read with fromJson, so a test can describe it as the server would.
struct CardWindow : Hosted {
    // Belongs to the window. The guarded pointer turns null when the card is deleted early, as
    // closedWhileLoading() does.
    QPointer<AccountCard> card;
    // Counts the card's calls to onReload, which is how a test sees that the card asked its page
    // to load again.
    int reloads = 0;
    CardWindow(const QStringList& rights, QJsonObject account, const std::function<void(FakeServer&)>& routes = {},
               QList<QJsonObject> banks = {})
        : Hosted(accountsFixture(rights)) {
        // The routes go in before the card is made: it starts loading without being asked, and a
        // route added later could miss its first requests.
        if (routes)
            routes(f->server);
        card = new AccountCard(*f->controller,
                               AccountCardParams{.account = MoneyAccount::fromJson(account),
                                                 .bankAccounts = recordsOf<MoneyAccount>(banks),
                                                 .onReload = [this]() -> QCoro::Task<void> {
                                                     // Captures this window by address, so the object has
                                                     // to stay where it is for as long as the card can
                                                     // call back.
                                                     ++reloads;
                                                     return doneTask();
                                                 }},
                               window.get());
        layout->addWidget(card);
        showAt(900);
    }
    // Waits up to 30 seconds for the entries to be there and the loading to be over. It does not
    // look at the till checks, so tests that need those wait for them separately, and a test whose
    // entries fail should not wait here.
    bool loaded() {
        return tabroWaitFor([this] { return card->entries().has_value() && !card->loading(); }, 30000);
    }
    // The keys in the order the list holds them, which lets a test check both the cut and the
    // order.
    QStringList rowKeys(const QString& list) const {
        QStringList out;
        for (const TabroRowValues& r : need<TabroRowList>(list)->rows())
            out << r.key;
        return out;
    }
    // Points into the list's own rows, so use it before the list is filled again. Null when no row
    // has the key.
    const TabroRowValues* row(const QString& list, const QString& key) const {
        for (const TabroRowValues& r : need<TabroRowList>(list)->rows())
            if (r.key == key)
                return &r;
        return nullptr;
    }
};

// The number sets both the status and the amount: an even one is pending, an odd one posted, and
// entry 60 has 60.00. A test can thus tell from a row's value which entry it shows.
Obj entry(int i) {
    return Obj{{"type", "EXPENSE"}, {"status", i % 2 ? "POSTED" : "PENDING"}, {"postedAt", "2026-03-10T04:30:00Z"},
               {"sourceType", "MANUAL"}, {"amount", QString(QString::number(i) + u".00"_s)}};
}

// The difference is given on its own and is not worked out from the two amounts, so a test can ask
// for any sign while they stay at 10.00 and 11.00.
Obj count(int i, const char* difference = "1.00") {
    return Obj{{"id", QString(u"n"_s + QString::number(i))}, {"systemAmount", "10.00"}, {"countedAmount", "11.00"},
               {"difference", difference}, {"createdByName", "Иванова Айгерим"}, {"createdAt", "2026-03-10T04:30:00Z"},
               {"reason", "смена"}};
}
} // namespace

class AccountCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // What the card offers and asks by the account's type and status and the user's rights.
    void byRightsAndType_data() {
        // The rights, type and status are the input; the five booleans say what is expected: the
        // recount and salary buttons, the requests for counts and for till checks, and the
        // arrivals part.
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("recount");
        QTest::addColumn<bool>("salary");
        QTest::addColumn<bool>("counts");
        QTest::addColumn<bool>("checks");
        QTest::addColumn<bool>("arrivals");
        const QStringList dds{u"dds.view"_s};
        // Same rights and type as the next row. The archived status alone takes away the recount,
        // the salary payout and even the request for counts.
        QTest::newRow("archived safe") << kBoth << "SAFE" << "ARCHIVED" << false << false << false << false << false;
        // The one row with a salary payout: a cash register with the same rights and status can be
        // recounted but not paid from.
        QTest::newRow("safe") << kBoth << "SAFE" << "ACTIVE" << true << true << true << false << false;
        QTest::newRow("cash register") << kBoth << "CASH_REGISTER" << "ACTIVE" << true << false << true << false
                                       << false;
        QTest::newRow("courier cash") << kBoth << "COURIER_CASH" << "ACTIVE" << false << false << false << false
                                      << false;
        // With the right to view alone, a bank account still asks for its till checks, but there
        // is no recount and no request for counts.
        QTest::newRow("bank, dds alone") << dds << "BANK" << "ACTIVE" << false << false << false << true << false;
        QTest::newRow("in transit, dds alone")
            << dds << "MONEY_IN_TRANSIT" << "ACTIVE" << false << false << false << true << false;
        // The one row with arrivals: an acquiring account opened with the right to create.
        QTest::newRow("acquiring, create") << QStringList{kCreate} << "ACQUIRING_CLEARING" << "ACTIVE" << false
                                           << false << false << true << true;
    }
    void byRightsAndType() {
        QFETCH(QStringList, rights);
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(bool, recount);
        QFETCH(bool, salary);
        QFETCH(bool, counts);
        QFETCH(bool, checks);
        QFETCH(bool, arrivals);
        // The temporary behind constData() lives until the end of this whole declaration, long
        // enough for account() to read it. Moving the pointer into a variable of its own would
        // leave it dangling.
        CardWindow w(rights, account("a1", type.toUtf8().constData(), "10.00", {{"status", status}}));
        QVERIFY(w.loaded());
        QCOMPARE(w.shows("recount"), recount);
        QCOMPARE(w.shows("salaryPayout"), salary);
        QVERIFY(w.shows("openRegister"));
        // Requests are counted, not just widgets: what the card does not list it must not ask for
        // either, and what it lists it asks for once.
        QCOMPARE(w.server().count("GET", b + "/financial-accounts/a1/counts"), counts ? 1 : 0);
        QCOMPARE(w.server().count("GET", b + "/till-payment-checks"), checks ? 1 : 0);
        QCOMPARE(bool(w.find("arrivals")), arrivals);
        if (checks) {
            // The checks are asked for this account alone. The count above guarantees that there
            // is a first request to look at.
            QCOMPARE(w.server().requests("GET", b + "/till-payment-checks").first().query.toString(),
                     u"accountId=a1"_s);
            QVERIFY(w.shows("accountNoChecks"));
        }
    }

    // The last 50 of 60 operations, the last first; the first 10 of 12 counts; count signs; a
    // check that does not name the account.
    void cutListsAndSigns() {
        // The server sends the entries from 1 to 60. The card keeps the last 50 and turns them
        // round, so 60.00 comes first and 11.00 last (60 - 50 + 1 = 11).
        CardWindow w(kBoth, account("a1", "BANK", "10.00"), [](FakeServer& s) {
            QJsonArray entries;
            for (int i = 1; i <= 60; ++i)
                entries.append(entry(i));
            s.on("GET", b + "/financial-accounts/a1/entries", items(entries));
            // Two counts with differences of their own and ten made in the loop give twelve. The
            // card keeps the first ten in the order sent, so count-n1 stays on top.
            QJsonArray counts{count(1, "-1500.00"), count(2, "0.00")};
            for (int i = 3; i <= 12; ++i)
                counts.append(count(i));
            s.on("GET", b + "/financial-accounts/a1/counts", items(counts));
            // Check k1 is split to another account alone. Check k2 names the other account first
            // and this one second, so the right amount is found by account and not by place.
            s.on("GET", b + "/till-payment-checks",
                 items({Obj{{"id", "k1"}, {"tillSessionId", "ts1"}, {"sessionNumber", 115}, {"paymentTypeName", "Карта"},
                            {"businessDate", "2026-03-09"}, {"confirmedByName", "Бухгалтер"},
                            {"confirmedAt", "2026-03-10T04:30:00Z"},
                            {"allocations", QJsonArray{Obj{{"accountId", "other"}, {"amount", "5.00"}}}}},
                        Obj{{"id", "k2"}, {"tillSessionId", "ts2"}, {"sessionNumber", 116}, {"paymentTypeName", "Kaspi"},
                            {"businessDate", "2026-03-09"},
                            {"allocations", QJsonArray{Obj{{"accountId", "other"}, {"amount", "1.00"}},
                                                       Obj{{"accountId", "a1"}, {"amount", "7.50"}}}}}}));
        });
        QVERIFY(w.loaded());
        // loaded() says nothing about the checks, so they are waited for here.
        QTRY_VERIFY(w.card->checks().has_value());
        const std::vector<TabroRowValues>& entries = w.need<TabroRowList>("entries")->rows();
        QCOMPARE(entries.size(), size_t(50));
        QCOMPARE(entries.front().value, tenge(u"60.00"_s));
        QCOMPARE(entries.back().value, tenge(u"11.00"_s));
        // Entry 60 is even and so pending, which is added to the title. The next row is entry 59,
        // which is posted, and that status is left out.
        QCOMPARE(entries.front().title, u"Расход · Ожидает"_s);
        QCOMPARE(entries[1].title, u"Расход"_s);
        QVERIFY(entries.front().subtitle.endsWith(u" · вручную"_s));
        QCOMPARE(w.rowKeys("counts").size(), 10);
        QCOMPARE(w.rowKeys("counts").first(), u"count-n1"_s);
        QCOMPARE(w.row("counts", "count-n1")->value, tenge(u"-1500.00"_s));
        // A shortage has the minus of the amount itself, with no plus put before it.
        QVERIFY(w.row("counts", "count-n1")->value.startsWith(u'-'));
        // In this list a zero difference gets a plus, unlike in the recount dialog, where zero
        // stands without a sign.
        QCOMPARE(w.row("counts", "count-n2")->value, u"+"_s + tenge(u"0.00"_s));
        // The first name is cut to its initial: "Иванова Айгерим" becomes "Иванова А.".
        QVERIFY(w.row("counts", "count-n2")->subtitle.startsWith(u"Иванова А., "_s));
        // The check is still listed, but says there is no amount for this account. It must not
        // show the 5.00 that went to the other one.
        QCOMPARE(w.row("accountChecks", "accountCheck-k1")->value, u"нет"_s);
        QCOMPARE(w.row("accountChecks", "accountCheck-k2")->value, tenge(u"7.50"_s));
        // The title joins the payment type, the session number and the business date, turned from
        // 2026-03-09 into 09.03.2026.
        QCOMPARE(w.row("accountChecks", "accountCheck-k1")->title, u"Карта · Смена № 115, 09.03.2026"_s);
    }

    // The three failures look different: the entries get a notice of their own, the list of counts
    // is not shown, and the checks read as if there were none.
    void failedLoads() {
        CardWindow w(kBoth, account("a1", "BANK", "10.00"), [](FakeServer& s) {
            s.on("GET", b + "/financial-accounts/a1/entries", FakeResponse::error(500, "INTERNAL_ERROR", "сбой"));
            s.on("GET", b + "/financial-accounts/a1/counts", FakeResponse::error(500, "INTERNAL_ERROR", "сбой"));
            s.on("GET", b + "/till-payment-checks", FakeResponse::error(500, "INTERNAL_ERROR", "сбой"));
        });
        // The checks get a value even when their request fails, which makes them usable as the
        // sign that loading has come to its end.
        QTRY_VERIFY(w.card->checks().has_value());
        QVERIFY(w.shows("entriesFailed"));
        QVERIFY(!w.shows("counts"));
        QVERIFY(w.shows("accountNoChecks"));
    }

    // The difference follows the typing; only a non-zero difference with a reason of three
    // characters may be saved, against the balance the card showed ("0.00" without one).
    void recount_data() {
        // The balance is optional because an account may come without one. An empty name and body
        // belong to the rows in which saving is not allowed; there they are not read.
        QTest::addColumn<std::optional<QString>>("balance");
        QTest::addColumn<QString>("counted");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Obj>("body");
        // The space between thousands is dropped, the comma is taken as the decimal point and the
        // cents are filled up, so "1 000,5" becomes 1000.50, which is 0.50 more than the balance.
        // The operation name is made of the account, the balance seen and the amount counted; the
        // reason is not part of it.
        QTest::newRow("half a tenge more")
            << std::optional<QString>(u"1000.00"_s) << "1 000,5" << "abc" << u"Разница: +"_s + tenge(u"0.50"_s) << true
            << "money-count:a1:1000.00:1000.50"
            << Obj{{"seenBalance", "1000.00"}, {"countedAmount", "1000.50"}, {"reason", "abc"}};
        // The difference is worked out and shown, but being zero it leaves nothing to record, so
        // saving stays off.
        QTest::newRow("equal amounts") << std::optional<QString>(u"1000.00"_s) << "1000" << "abc"
                                       << u"Разница: "_s + tenge(u"0.00"_s) << false << "" << Obj{};
        // Spaces around the reason do not count: " ab " has two characters and not four. The
        // difference of -1.00 would be fine by itself.
        QTest::newRow("short reason") << std::optional<QString>(u"1000.00"_s) << "999" << " ab " << u"Разница: "_s + tenge(u"-1.00"_s)
                                      << false << "" << Obj{};
        // An amount has to begin with a digit. Text that can't be read as an amount shows no
        // difference at all, rather than one against zero.
        QTest::newRow("no digit before the comma")
            << std::optional<QString>(u"1000.00"_s) << ",5" << "abc" << "" << false << "" << Obj{};
        // Thirteen digits are more than an amount may have, so this counts as unreadable too.
        QTest::newRow("thirteen digits") << std::optional<QString>(u"1000.00"_s) << "1234567890123" << "abc" << ""
                                         << false << "" << Obj{};
        // A missing balance is taken as 0.00 in all four places: the line of the dialog, the
        // difference, the operation name and the body sent.
        QTest::newRow("no balance") << std::optional<QString>() << "1" << "abcd" << u"Разница: +"_s + tenge(u"1.00"_s) << true
                                    << "money-count:a1:0.00:1.00"
                                    << Obj{{"seenBalance", "0.00"}, {"countedAmount", "1.00"}, {"reason", "abcd"}};
    }
    void recount() {
        QFETCH(std::optional<QString>, balance);
        QFETCH(QString, counted);
        QFETCH(QString, reason);
        QFETCH(QString, difference);
        QFETCH(bool, enabled);
        QFETCH(QString, name);
        QFETCH(Obj, body);
        // An absent balance is passed on as absent, not as zero, so it is the card that has to
        // supply the 0.00. As the pointer comes from a temporary, it has to be used within this
        // one declaration.
        CardWindow w(kBoth,
                     account("a1", "SAFE", balance ? std::optional(balance->toUtf8().constData()) : std::nullopt),
                     [](FakeServer& s) { s.on("POST", b + "/financial-accounts/a1/counts", FakeResponse::json(Obj{{"id", "n9"}})); });
        QVERIFY(w.loaded());
        w.press("recount");
        QTRY_VERIFY(visibleNamed("recountSave"));
        QCOMPARE(Hosted::textAnywhere("recountSystem"), u"По журналу: "_s + tenge(balance.value_or(u"0.00"_s)));
        // Set as a paste would leave it, past the formatter: the rule here is the reading's.
        qobject_cast<QLineEdit*>(visibleNamed("recountCounted"))->setText(counted);
        Hosted::typeAnywhere("recountReason", reason);
        QCOMPARE(Hosted::textAnywhere("recountDifference"), difference);
        QCOMPARE(Hosted::enabledAnywhere("recountSave"), enabled);
        // With saving off there is nothing to send. The dialog is closed so that it does not stay
        // open into the next row.
        if (!enabled) {
            Hosted::pressAnywhere("formCancel");
            return;
        }
        // Opened by the test under the expected name before the card saves. The card can send this
        // same key only if it uses exactly the same name, so the header compared below proves the
        // name.
        const QString key = awaitTask(w.c().api().keys()->open(name));
        Hosted::pressAnywhere("recountSave");
        QTRY_COMPARE(w.bodiesTo("/counts").size(), 1);
        QCOMPARE(w.bodiesTo("/counts").first(), body);
        QCOMPARE(requestlog::writes(w.server(), "/counts").first().header("Idempotency-Key"), key.toUtf8());
        // After a recorded count the page is asked to load again once, no more, and then says that
        // the recount is done.
        QTRY_COMPARE(w.reloads, 1);
        QTRY_VERIFY(w.message().has_value());
        QCOMPARE(w.message()->text, u"Пересчёт проведён"_s);
    }

    // A count the server has already recorded: the dialog closes, the page reloads and says so.
    void recordedCount() {
        // A conflict with this code means an earlier attempt went through. The card treats it as
        // done: the dialog closes instead of showing an error, and the page is loaded again to
        // show the recorded count.
        CardWindow w(kBoth, account("a1", "SAFE", "10.00"), [](FakeServer& s) {
            s.on("POST", b + "/financial-accounts/a1/counts",
                 FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED", "уже записано"));
        });
        QVERIFY(w.loaded());
        w.press("recount");
        QTRY_VERIFY(visibleNamed("recountSave"));
        // Twelve against a balance of ten, with a reason long enough, satisfies the rule for
        // saving.
        Hosted::typeAnywhere("recountCounted", u"12"_s);
        Hosted::typeAnywhere("recountReason", u"пересчёт"_s);
        Hosted::pressAnywhere("recountSave");
        QTRY_VERIFY(!visibleNamed("recountSave"));
        QTRY_COMPARE(w.reloads, 1);
        QTRY_VERIFY(w.message().has_value());
        QVERIFY(w.message()->text.startsWith(u"Предыдущая операция уже записана"_s));
    }

    // Switched to Kazakh, the card reads as one made in Kazakh: its section titles, notes and type
    // chip too, which were made once in the old language.
    void wordsFollowALanguageChange() {
        const QStringList rights{u"dds.view"_s};
        // Made before the switch, so its words were first written in the old language and have to
        // be changed in place.
        CardWindow shown(rights, account("a1", "SAFE", "10.00"));
        QVERIFY(shown.loaded());
        const auto back = switchAppLanguage(u"kk"_s);
        // Made after the switch with the same rights and account, so any text that differs between
        // the two was not renewed in the first card.
        CardWindow made(rights, account("a1", "SAFE", "10.00"));
        QVERIFY(made.loaded());
        QCOMPARE(shownTexts(shown.card), shownTexts(made.card));
        // Chips are compared by their own text() as well, so that a type chip left in the old
        // language is noticed.
        const auto chips = [](const AccountCard* card) {
            QStringList out;
            for (const TabroChip* chip : card->findChildren<TabroChip*>())
                out << chip->text();
            return out;
        };
        QCOMPARE(chips(shown.card), chips(made.card));
        // Two cards that had both stayed in the old language would be equal too. Looking for one
        // Kazakh sentence rules that out.
        QVERIFY(shownTexts(shown.card).contains(stringsFor(u"kk"_s).finance().balanceNote()));
    }

    // The card is deleted while its entries are still on the way. The counts are asked for after
    // the entries, so a card that is gone must not go on to that request.
    void closedWhileLoading() {
        // Declared before the window, because the route made in its constructor refers to the
        // gate.
        FakeHold gate;
        CardWindow w(kBoth, account("a1", "BANK", "10.00"), [&gate](FakeServer& s) {
            s.on("GET", b + "/financial-accounts/a1/entries", items({entry(1)}).held(gate));
        });
        QVERIFY(gate.waitForRequest());
        delete w.card.data();
        gate.release();
        // All answers have to be in before counting, or a request sent late would escape the check
        // that follows.
        QVERIFY(allAnswered(*w.c().api().client()));
        QCOMPARE(w.server().count("GET", b + "/financial-accounts/a1/counts"), 0);
    }
};

TABRO_TEST(AccountCardTest)
#include "account_card_test.moc"
