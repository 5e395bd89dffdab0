// The quick entry and the line actions as "make run" shows them: against the stand-in server's
// sample data a supplier payment closes the oldest invoices and posts, and a sample line is
// reversed and comes back into the form.
#include "quick_fixture.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "widgets/overlay.h"

#include <QFile>
#include <QJsonDocument>

using namespace quick;

class RegisterQuickStandInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void postsALineAndReversesOne() {
        setAppStrings(stringsFor(u"ru"_qs));
        // A named local, so it lives to the end of the slot; a temporary would be gone before the
        // screen is even built.
        const FixedFinanceDay day{QDateTime(QDate(2026, 3, 15), QTime(10, 0), QTimeZone(5 * 3600))};
        resetRecentRegisterSides();
        Hosted host(accountsFixture(kAll));
        routeToStandIn(host.server(), {.fallback = false,
                                       .methods = {"GET", "POST"},
                                       .paths = {u"/financial-accounts"_s, u"/financial-accounts/**"_s,
                                                 u"/management-categories"_s, u"/suppliers"_s,
                                                 u"/supplier-debts/**"_s, u"/financial-transactions/**"_s},
                                       .base = b});
        QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/financial-accounts.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject bank;
        // If no item has the id, the object stays empty and the check below stops the slot before
        // a screen is built from nothing.
        for (const QJsonValue& each : QJsonDocument::fromJson(file.readAll()).object().value("items").toArray())
            if (each["id"].toString() == u"fa-bank"_s)
                bank = each.toObject();
        QVERIFY(!bank.isEmpty());
        QApplication::setActiveWindow(host.window.get());
        // The window passed last is the parent, so Qt deletes the screen with it and the test must
        // not.
        auto* screen = new AccountRegisterScreen(host.c(), MoneyAccount::fromJson(bank), std::nullopt,
                                                 std::nullopt, host.window.get());
        host.layout->addWidget(screen);
        host.showAt(1280);
        QTRY_VERIFY(screen->answer() && !screen->loading());
        QTRY_VERIFY(screen->sides().has_value());

        std::optional<RegisterSide> supplier;
        for (const RegisterSide& side : *screen->sides())
            if (side.id == u"sup-almafood"_s)
                supplier = side;
        // Guards the dereference on the next line: without the supplier in the sample the optional
        // stays empty.
        QVERIFY(supplier);
        screen->_setSide(*supplier);
        QTRY_VERIFY(screen->openItems().has_value());
        // Four open items are on offer, and the automatic fill of 100000 below touches only two of
        // them, so the amount runs out before the list does.
        QCOMPARE(screen->openItems()->size(), 4);
        host.find<QLineEdit>(u"quickOut"_s)->setText(u"100000"_s);
        host.press(u"quickInvoicesAuto"_s);
        QCOMPARE(screen->allocations().size(), 2);
        host.press(u"quickPost"_s);
        QTRY_VERIFY(host.message() && host.message()->text == u"Строка проведена: Расход"_s);
        // Read only after the success message was seen, which means the request is already in the
        // log; last() on an empty list would be invalid.
        const QJsonObject posted =
            host.server().requests("POST", b + "/financial-accounts/fa-bank/register-entries").last().json().toObject();
        QCOMPARE(posted.value("allocations").toArray().first().toObject().value("openingLineId").toString(),
                 u"sol-almafood-1"_s);

        // The sample's supplier payment, reversed.
        const AccountRegisterLine payment =
            screen->answer()->line(u"re-13"_s).value_or(AccountRegisterLine());
        QVERIFY(screen->_reversible(payment));
        screen->_reverse(payment);
        // The dialog opens some time after the call, so its field is awaited before anything is
        // typed.
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        Hosted::typeAnywhere(u"reason"_s, u"оплата не тому поставщику"_s);
        Hosted::pressAnywhere(u"confirmReason"_s);
        QTRY_VERIFY(host.message() &&
                    host.message()->text == u"Сторно проведено. Строка для нового ввода заполнена"_s);
        QCOMPARE(screen->quickSide()->id, u"sup-almafood"_s);
        QTRY_VERIFY(screen->openItems().has_value());
        // The form is ready to post only once the supplier is back and its open items have been
        // loaded again, hence the wait before this check.
        QVERIFY(screen->_quickReady());
    }
};

TABRO_TEST(RegisterQuickStandInTest)

#include "register_quick_stand_in_test.moc"
