// The safe deposit dialog against the fake server: the branch choice, the sources without the
// receiving branch's own safe, the save rule in exact money, the categories offered, the body,
// a refusal of the source's money under the source field, and one operation key per opening.
#include "accounts_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "async/shared_task.h"
#include "ui/common/form_dialog.h"
#include "ui/finance/till/safe_deposit_dialog.h"

#include <QLineEdit>

using namespace acc;

namespace {
using Obj = QJsonObject;

// Runs the deposit dialog in a hosted window whose data comes from fixed server answers, and
// judges it by its controls, the recorded requests and its result. A test builds the window, which
// signs in and sets the routes, then opens the dialog, fills it, and presses save or cancel. These
// accounts cover the choice of sources: two safes of different branches, an archived account and a
// cash register besides the plain ones. The dialog's task is kept by the window, so its end can be
// awaited after the press.
QJsonArray networkAccounts() {
    return {account("bank", "BANK", "100.00"),
            account("petty", "PETTY_CASH", "5.00"),
            account("safe1", "SAFE", "10.00", {{"restaurantId", "r1"}}),
            account("safe2", "SAFE", "10.00", {{"restaurantId", "r2"}, {"displayName", "Сейф Достык"}}),
            account("closed", "BANK", "0.00", {{"status", "ARCHIVED"}}),
            account("cash", "CASH_REGISTER", "10.00")};
}

// One category per case of the filter: two kinds of income, three kinds that are not offered, and
// an income category that is switched off.
QJsonArray depositCategories() {
    return {Obj{{"id", "rev"}, {"name", "Выручка"}, {"kind", "REVENUE"}},
            Obj{{"id", "contra"}, {"name", "Скидки"}, {"kind", "CONTRA_REVENUE"}},
            Obj{{"id", "refund"}, {"name", "Возвраты"}, {"kind", "REFUND"}},
            Obj{{"id", "cogs"}, {"name", "Продукты"}, {"kind", "COGS"}},
            Obj{{"id", "off"}, {"name", "Старая"}, {"kind", "OTHER_INCOME"}, {"active", false}},
            Obj{{"id", "other"}, {"name", "Прочий приход"}, {"kind", "OTHER_INCOME"}}};
}

// The host window, its signed-in fixture and the running dialog in one object. The routes passed
// by a test are applied after the defaults, so they can replace or precede them, and before any
// dialog is opened.
struct DepositWindow : Hosted {
    QPointer<QWidget> page = new QWidget;
    std::unique_ptr<TabroSharedTask<bool>> opened;
    explicit DepositWindow(const std::function<void(FakeServer&)>& routes = {}, bool oneBranch = false)
        : Hosted(makeFixture(oneBranch)) {
        f->server.on("GET", b + "/financial-accounts", items(networkAccounts()));
        f->server.on("GET", b + "/management-categories", items(depositCategories()));
        // The wildcard accepts a deposit to any branch, so a test has to check the request's path
        // to know which branch received it.
        f->server.on("POST", b + "/restaurants/*/safe-deposits", FakeResponse::json(Obj{{"status", "POSTED"}}));
        if (routes)
            routes(f->server);
        layout->addWidget(page);
        showAt(900);
    }
    // Static because it runs while the base class is still being constructed, when no member of
    // this object may be used yet. The routes for the user and the branches are set before the
    // sign-in that is awaited at the end.
    static std::unique_ptr<ControllerFixture> makeFixture(bool oneBranch) {
        auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
        QJsonObject me = sampleMe();
        // Replaces the sample user's whole permission list with the single right.
        me.insert("permissions", QJsonArray{kCreate});
        f->server.on("GET", b + "/me", FakeResponse::json(me));
        if (oneBranch)
            f->server.on("GET", b + "/restaurants",
                         items({branchJson("r5", "Абая", "c1", "Asia/Almaty")}));
        awaitTask(f->signIn());
        return f;
    }
    // Returns once the save button can be seen, so the fields are there for the next step. Without
    // a branch the choice is left to the dialog.
    void open(std::optional<QString> branch = std::nullopt) {
        opened = std::make_unique<TabroSharedTask<bool>>(safeDepositDialog(page, c(), std::move(branch)));
        QTRY_VERIFY(visibleNamed("safeDepositSave"));
    }
    // Waits up to 30 seconds for the dialog to end. True follows a saved deposit, false a
    // cancelled one; a dialog still open at the limit reads as false too.
    bool result() {
        if (!tabroWaitFor([this] { return opened->isDone(); }, 30000))
            return false;
        return opened->result();
    }
    TabroSelect* select(const QString& name) { return qobject_cast<TabroSelect*>(visibleNamed(name)); }
    QStringList options(const QString& name) {
        QStringList out;
        QComboBox* combo = select(name)->combo();
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    // `setText` does not emit `textEdited`, which Qt keeps for the user's own typing, so the
    // signal is sent by hand after the text is in place.
    void fill(const QString& amount, const QString& reason) {
        qobject_cast<QLineEdit*>(visibleNamed("safeDepositAmount"))->setText(amount);
        Q_EMIT qobject_cast<QLineEdit*>(visibleNamed("safeDepositAmount"))->textEdited(amount);
        typeAnywhere("safeDepositReason", reason);
    }
    // Switches the source to outside money and waits for the category field, which shows that the
    // form has changed over.
    void outside() {
        auto* segment = visibleNamed("safeDepositFromOutside");
        QVERIFY(segment);
        pressControl(segment);
        QTRY_VERIFY(visibleNamed("safeDepositCategory"));
    }
};
} // namespace

class SafeDepositTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    void oneBranchHasNoChoice() {
        DepositWindow w({}, true);
        w.open();
        QVERIFY(!visibleNamed("safeDepositBranch"));
        w.fill(u"100"_s, u"размен"_s);
        Hosted::chooseIn(w.select("safeDepositAccount"), u"BANK"_s);
        Hosted::pressAnywhere("safeDepositSave");
        QVERIFY(w.result());
        // With a single branch the form has no branch field, yet the deposit still goes to that
        // branch, r5.
        QCOMPARE(requestlog::writes(w.server()).last().path, b + "/restaurants/r5/safe-deposits");
    }

    // The receiving branch's own safe is no source; choosing that branch clears it.
    void branchChangeClearsItsOwnSafe() {
        DepositWindow w;
        w.open(u"r1"_s);
        // Receiving branch r1 loses its own safe1. The archived account and the cash register are
        // missing as well, and safe2 goes by its display name.
        QCOMPARE(w.options("safeDepositAccount"), (QStringList{"BANK", "PETTY", "Сейф Достык"}));
        w.fill(u"100"_s, u"размен"_s);
        Hosted::chooseIn(w.select("safeDepositAccount"), u"Сейф Достык"_s);
        QVERIFY(Hosted::enabledAnywhere("safeDepositSave"));
        Hosted::chooseIn(w.select("safeDepositBranch"), u"Достык"_s);
        // The two safes change places: r2 now receives, so its safe leaves the list and SAFE1
        // comes back.
        QCOMPARE(w.options("safeDepositAccount"), (QStringList{"BANK", "PETTY", "SAFE1"}));
        // The amount and reason are still valid, so the disabled button shows that the chosen safe
        // was cleared along with its option.
        QVERIFY(!Hosted::enabledAnywhere("safeDepositSave"));
        Hosted::chooseIn(w.select("safeDepositAccount"), u"SAFE1"_s);
        QVERIFY(Hosted::enabledAnywhere("safeDepositSave"));
        Hosted::pressAnywhere("formCancel");
        QVERIFY(!w.result());
    }

    // Rows about the amount and the reason use outside money, where no account is needed, so a
    // disabled button can be put down to the value under test.
    void saveRule_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("fromOutside");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("zero") << "0" << "размен" << true << false;
        QTest::newRow("zero with decimals") << "0,00" << "размен" << true << false;
        QTest::newRow("one tiyn") << "0,01" << "размен" << true << true;
        QTest::newRow("two letters") << "100" << "аб" << true << false;
        // Six characters as typed but two once the blanks are cut; the length counts after
        // trimming.
        QTest::newRow("two letters in spaces") << "100" << "  аб  " << true << false;
        QTest::newRow("three letters") << "100" << "абв" << true << true;
        QTest::newRow("from an account without one chosen") << "100" << "абв" << false << false;
    }
    void saveRule() {
        QFETCH(QString, amount);
        QFETCH(QString, reason);
        QFETCH(bool, fromOutside);
        QFETCH(bool, enabled);
        DepositWindow w;
        w.open();
        // The source is switched before the fields are filled, so the rule is judged on the form's
        // final state.
        if (fromOutside)
            w.outside();
        w.fill(amount, reason);
        QCOMPARE(Hosted::enabledAnywhere("safeDepositSave"), enabled);
        Hosted::pressAnywhere("formCancel");
        QVERIFY(!w.result());
    }

    // From outside: income categories only, none required; the amount as typed, read exactly.
    void fromOutsideBody() {
        DepositWindow w;
        w.open();
        // An account is chosen first on purpose: the exact body below has no `fromAccountId`, so
        // switching to outside must drop the earlier choice.
        Hosted::chooseIn(w.select("safeDepositAccount"), u"BANK"_s);
        w.outside();
        // The discount, refund and product categories are out by kind, and "Старая" because it is
        // inactive. The first option means no category, and leaving it chosen sends none.
        QCOMPARE(w.options("safeDepositCategory"), (QStringList{"Без статьи", "Выручка", "Прочий приход"}));
        w.fill(u"1 500,5"_s, u" первый размен "_s);
        Hosted::pressAnywhere("safeDepositSave");
        QVERIFY(w.result());
        // "1 500,5" loses its space, gets a decimal point and is not padded to two decimals; the
        // reason loses its outer blanks.
        QCOMPARE(w.bodiesTo("/safe-deposits").last(), (Obj{{"amount", "1500.5"}, {"reason", "первый размен"}}));
        QCOMPARE(requestlog::writes(w.server()).last().path, b + "/restaurants/r2/safe-deposits");
    }

    // Not enough money on the source: the server's words under the source, the dialog open; the
    // next press of the same opening is the same operation, a new opening a new one.
    void refusalUnderTheSourceAndOneKeyPerOpening() {
        // Queued answers are used up in order before the standing one: the first press gets 422,
        // the second 503, and the third the posted deposit.
        DepositWindow w([](FakeServer& s) {
            QJsonObject refusal{{"error", Obj{{"code", "BUSINESS_RULE"},
                                             {"message", "На счёте недостаточно денег"},
                                             {"details", Obj{{"rule", "INSUFFICIENT_FUNDS"}}}}}};
            s.queue("POST", b + "/restaurants/r2/safe-deposits", FakeResponse::json(refusal, 422));
            s.queue("POST", b + "/restaurants/r2/safe-deposits", FakeResponse::error(503, "UNAVAILABLE", "нет связи"));
        });
        w.open();
        w.fill(u"100"_s, u"размен"_s);
        Hosted::chooseIn(w.select("safeDepositAccount"), u"PETTY"_s);
        Hosted::pressAnywhere("safeDepositSave");
        QTRY_VERIFY(visibleNamed("fieldError.fromAccountId"));
        QCOMPARE(qobject_cast<FormFieldError*>(visibleNamed("fieldError.fromAccountId"))->findChild<QLabel*>()->text(),
                 u"На счёте недостаточно денег"_s);
        QVERIFY(visibleNamed("safeDepositSave"));
        QCOMPARE(w.bodiesTo("/safe-deposits").last(),
                 (Obj{{"amount", "100"}, {"reason", "размен"}, {"fromAccountId", "petty"}}));
        // A refused operation frees its key; an unanswered one keeps it for the next press.
        Hosted::pressAnywhere("safeDepositSave");
        QTRY_COMPARE(requestlog::writes(w.server()).size(), 2);
        // The button comes back once the 503 has been handled; the third press has to wait for
        // that to count as a new attempt.
        QTRY_VERIFY(Hosted::enabledAnywhere("safeDepositSave"));
        Hosted::pressAnywhere("safeDepositSave");
        QVERIFY(w.result());
        const QList<FakeRequest> sent = requestlog::writes(w.server(), "/safe-deposits");
        QCOMPARE(sent.size(), 3);
        // Index 1 is the unanswered attempt and index 2 its repeat, so equal keys mark them as one
        // operation.
        QCOMPARE(sent[2].header("Idempotency-Key"), sent[1].header("Idempotency-Key"));
        // The old dialog must be gone before the next one opens, since both use the same control
        // names.
        QTRY_VERIFY(!visibleNamed("safeDepositSave"));
        w.open();
        w.fill(u"100"_s, u"размен"_s);
        Hosted::chooseIn(w.select("safeDepositAccount"), u"BANK"_s);
        Hosted::pressAnywhere("safeDepositSave");
        QVERIFY(w.result());
        const QByteArray second = requestlog::writes(w.server(), "/safe-deposits").last().header("Idempotency-Key");
        // A missing header would also differ from the old key, so the new one is first shown to
        // exist.
        QVERIFY(!second.isEmpty());
        QVERIFY(second != sent[2].header("Idempotency-Key"));
    }

    void failedLoadOpensNothing() {
        DepositWindow w([](FakeServer& s) {
            s.on("GET", b + "/management-categories", FakeResponse::error(500, "INTERNAL_ERROR", "сбой"));
        });
        // Called directly, not through `open()`, because that helper waits for a save button which
        // must not appear here. The task ends with false and the window shows a message.
        auto call = std::make_unique<TabroSharedTask<bool>>(safeDepositDialog(w.page, w.c()));
        QTRY_VERIFY(call->isDone());
        QVERIFY(!call->result());
        QVERIFY(!visibleNamed("safeDepositSave"));
        QTRY_VERIFY(w.message().has_value());
    }
};

TABRO_TEST(SafeDepositTest)
#include "safe_deposit_test.moc"
