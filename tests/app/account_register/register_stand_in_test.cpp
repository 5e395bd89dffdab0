// The register as "make run" shows it: the account card of the stand-in server's bank account
// opens its register window, which loads the sample register and the sides of the network.
#include "register_fixture.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/common/windows/floating_windows.h"

#include <QFile>
#include <QJsonDocument>

using namespace reg;

class RegisterStandInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theCardOpensTheSampleRegister() {
        const FixedFinanceDay day{QDateTime(QDate(2026, 3, 15), QTime(10, 0), QTimeZone(5 * 3600))};
        resetRecentRegisterSides();
        // The extra right is what lets the supplier list be loaded; without it the SUPPLIER group
        // expected near the end would be absent.
        Hosted host(accountsFixture(kBoth + QStringList{u"pnl.view"_s}));
        // Only GET is forwarded, as opening and reading the register needs no write.
        routeToStandIn(host.server(), {.fallback = false,
                                       .methods = {"GET"},
                                       .paths = {u"/financial-accounts"_s, u"/financial-accounts/**"_s,
                                                 u"/management-categories"_s, u"/suppliers"_s},
                                       .base = b});
        QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/financial-accounts.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject sample = QJsonDocument::fromJson(file.readAll()).object();
        QJsonObject bank;
        for (const QJsonValue& each : sample.value("items").toArray())
            if (each["id"].toString() == u"fa-bank"_s)
                bank = each.toObject();
        QVERIFY(!bank.isEmpty());

        auto* card = new AccountCard(host.c(), AccountCardParams{.account = MoneyAccount::fromJson(bank)},
                                     host.window.get());
        host.layout->addWidget(card);
        host.showAt(1280);
        QTRY_VERIFY(host.shows(u"openRegister"_s));
        host.press(u"openRegister"_s);
        AccountRegisterScreen* screen = nullptr;
        // The screen may sit inside the host window or in a window of its own, so both places are
        // tried on each round of the wait.
        QTRY_VERIFY((screen = host.window->findChild<AccountRegisterScreen*>()) ||
                    (screen = qobject_cast<AccountRegisterScreen*>(visibleNamed(u"accountRegisterScreen"_s))));
        QTRY_VERIFY(screen->answer() && !screen->loading());
        QVERIFY(!screen->loadError());
        QCOMPARE(screen->_id(), u"fa-bank"_s);
        QVERIFY(screen->isVisible());
        QVERIFY(visibleNamed(u"registerStatements"_s));
        QVERIFY(!screen->answer()->lines.isEmpty());
        // The two containers count in different integer types, hence the cast; one table line is
        // expected for each line of the answer.
        QCOMPARE(screen->table()->lines().size(), size_t(screen->answer()->lines.size()));
        QTRY_VERIFY(screen->sides().has_value());
        QStringList types;
        for (const RegisterSide& side : *screen->sides()) {
            // An account must not be offered as the second side of its own register.
            QVERIFY(side.id != u"fa-bank"_s);
            // Types are kept in the order they first appear, so the comparison below checks the
            // order of the groups as well as their presence.
            if (!types.contains(side.type))
                types << side.type;
        }
        QCOMPARE(types, (QStringList{u"ACCOUNT"_s, u"PETTY"_s, u"CATEGORY"_s, u"SUPPLIER"_s}));
        closeWindowOf(screen);
        QTRY_VERIFY(!visibleNamed(u"accountRegisterScreen"_s));
    }
};

TABRO_TEST(RegisterStandInTest)

#include "register_stand_in_test.moc"
