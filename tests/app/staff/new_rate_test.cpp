// A new rate of a position: how the dialog starts from the rate in force, which amounts it takes,
// when the zones show and how they are grouped, and what reaches the server.
#include "async/spawn.h"
#include "i18n/staff/staff_texts.h"
#include "pay_rules_fixture.h"
#include "shown_texts.h"
#include "test_main.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Opens the rate dialog of one position against a fake server, types amounts and compares the
// fields shown, the state of the save button and the bodies posted. Opening fixes the date and
// registers the answers before the tab loads, then presses the position's button. The presence of
// saveRate stands for an open dialog: opening waits for it to appear, a successful save waits for
// it to go, and a refusal must leave it in place. Bodies are read from the server's log after the
// save.
struct NewRate : PayTab {
    // Opens the narrow tab (its cards carry the buttons) and the dialog of the position.
    void open(const QJsonArray& rules, const QString& position, const QJsonArray& zones = sampleZones()) {
        fixTodayAt(QDate(2026, 3, 15));
        payRoutes(server(), rules, zones);
        // A default answer that accepts the rate. Tests that need a refusal or a delayed answer
        // register their own for the same path after opening.
        server().on("POST", kStaffBase + "/compensation-rules", FakeResponse::json(QJsonObject{{"id", "created"}}));
        // The qualified name is needed because this struct's own open hides the one of the base.
        // The width of 700 gives the narrow layout, where the cards carry the buttons.
        PayTab::open(700);
        press(u"newRate-"_s + position);
        [&] { QTRY_VERIFY(find(u"saveRate"_s)); }();
    }
    bool checked(const QString& key) const {
        auto* b = find<QAbstractButton>(key);
        return b && b->isChecked();
    }
    QList<QJsonObject> sent() const {
        return requestlog::bodies(f->server.requests("POST", kStaffBase + "/compensation-rules"));
    }
    // Fits only a save that succeeds: a refused one keeps the button, and the wait would run out.
    // The refusal test presses the button itself for that reason.
    void save() {
        QVERIFY(enabled(u"saveRate"_s));
        press(u"saveRate"_s);
        QTRY_VERIFY(!find(u"saveRate"_s));
    }
};

// The rule belongs to pos-cook, so it counts only in dialogs opened for that position. It names no
// branch; adding a restaurantId is enough for the dialog to start empty.
QJsonObject fixedManager() {
    return QJsonObject{{"id", "f"}, {"positionId", "pos-cook"}, {"baseKind", "FIXED"}, {"baseRate", "350000.00"},
                       {"effectiveFrom", "2026-01-01"}};
}

// A deliveries-only rule without baseRate. One zone has its own rate, z-far with 1100, and
// z-center has none, so the dialog meets both a filled and an unfilled zone.
QJsonObject courierRule() {
    return QJsonObject{{"id", "c"},
                       {"positionId", "pos-courier"},
                       {"baseKind", "NONE"},
                       {"deliveryRate", "700.00"},
                       {"zoneRates", QJsonArray{QJsonObject{{"zoneId", "z-far"}, {"zoneName", "Дальняя"}, {"rate", "1100.00"}}}},
                       {"effectiveFrom", "2026-01-01"}};
}

} // namespace

class NewRateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The open dialog's captions and notes follow a language change; the typed amount and the
    // focus stay, and nothing is sent.
    void captionsFollowTheLanguage() {
        NewRate x;
        x.open({fixedManager()}, u"pos-cook"_s);
        x.window->activateWindow();
        // A field reports focus only in an active window, so without this wait the focus check
        // below could fail for a reason unrelated to the language.
        QVERIFY(QTest::qWaitForWindowActive(x.window.get()));
        // If the language change rebuilt the field, the pointer would turn null and the check
        // would fail instead of reading a deleted widget.
        const QPointer<QLineEdit> amount = x.need<QLineEdit>(u"rateAmount"_s);
        QVERIFY(amount);
        amount->setFocus(Qt::MouseFocusReason);
        typeInto(amount, u"5"_s);
        // Read back from the field, so the comparison holds whatever the field made of the typed
        // digit and the amount already there.
        const QString typed = amount->text();
        const qsizetype sent = x.server().requests().size();
        const auto words = [](const QString& language) {
            const StaffTexts& t = stringsFor(language).staff();
            return QStringList{t.overtimeLabel(), t.overtimeHelp(), t.deliveryLabel(), t.emptyNotPaid()};
        };
        setAppLanguage(u"kk"_s);
        const QStringList shown = shownTexts(x.window.get());
        const bool kept = amount && amount->text() == typed && amount->hasFocus();
        // Russian is restored before the first check, because a failing check returns at once and
        // would leave Kazakh on for the tests that follow. What was seen in Kazakh is therefore
        // kept in shown and kept.
        setAppLanguage(u"ru"_s);
        for (const QString& word : words(u"kk"_s))
            QVERIFY2(shown.contains(word), qPrintable(word));
        // The old captions must be gone as well, which catches a label that was added in the new
        // language beside the old one.
        for (const QString& word : words(u"ru"_s))
            QVERIFY2(!shown.contains(word), qPrintable(word));
        QVERIFY(kept);
        QCOMPARE(x.server().requests().size(), sent);
    }

    void aSalaryOpensPerShiftWithItsAmount() {
        NewRate x;
        x.open({fixedManager()}, u"pos-cook"_s);
        // The rule in force is FIXED, yet this dialog opens with PER_SHIFT checked and takes over
        // its amount: 350000.00 becomes 350000.
        QVERIFY(x.checked(u"rateKind-PER_SHIFT"_s));
        QCOMPARE(x.text(u"rateAmount"_s), u"350000"_s);
        // Only the first three digits are compared, which keeps the check independent of the sign
        // that groups the thousands.
        QVERIFY(x.text(u"rateNote"_s).startsWith(u"Сейчас: 350"_s));
        QVERIFY(x.shows(u"rateOvertime"_s));
    }

    void aRuleOfABranchOnlyLeavesTheDialogEmpty() {
        QJsonObject branch = fixedManager();
        branch.insert("restaurantId", "r-abay");
        NewRate x;
        x.open({branch}, u"pos-cook"_s);
        QCOMPARE(x.text(u"rateAmount"_s), QString());
        QCOMPARE(x.text(u"rateNote"_s), u"Ставка начнёт действовать с указанной даты"_s);
        // With no amount taken over from the branch's rule there is nothing to save yet.
        QVERIFY(!x.enabled(u"saveRate"_s));
    }

    void deliveriesOnlyNeedADeliveryAmount() {
        NewRate x;
        x.open({}, u"pos-courier"_s);
        x.press(u"rateKind-NONE"_s);
        QVERIFY(!x.shows(u"rateAmount"_s));
        QVERIFY(!x.shows(u"rateOvertime"_s));
        // Without a base amount the delivery amount is the only pay left, so saving waits for it.
        QVERIFY(!x.enabled(u"saveRate"_s));
        x.type(u"rateDelivery"_s, u"700"_s);
        QVERIFY(x.enabled(u"saveRate"_s));
        x.save();
        // The hidden fields leave no trace: the body has neither baseRate nor overtimeRate.
        QCOMPARE(x.sent(), (QList<QJsonObject>{QJsonObject{{"positionId", "pos-courier"},
                                                           {"baseKind", "NONE"},
                                                           {"deliveryRate", "700"},
                                                           {"effectiveFrom", "2026-03-16"},
                                                           {"replaceCurrent", true}}}));
        QTRY_COMPARE(x.message(), u"Ставка сохранена с 16.03.2026"_s);
        // The first request came from opening the tab, the second from the reload after the save.
        QTRY_COMPARE(x.server().count("GET", kStaffBase + "/positions"), 2);
    }

    void zonesFollowTheDeliveryAmountAndTheirBranches() {
        NewRate x;
        x.open({courierRule()}, u"pos-courier"_s);
        QVERIFY(x.checked(u"rateKind-NONE"_s));
        // The zone's rate comes from the rule in force, 1100.00 shown as 1100. A zone without a
        // rate of its own still gets a field.
        QCOMPARE(x.text(u"zoneRate-z-far"_s), u"1100"_s);
        QVERIFY(x.shows(u"zoneRate-z-center"_s));
        // The centre of both branches stands once, under both names.
        QStringList titles;
        for (QLabel* label : x.window->findChildren<QLabel*>(u"zoneGroup"_s))
            titles << label->text();
        QCOMPARE(titles, (QStringList{u"Абая 52, Достык 91"_s, u"Абая 52"_s}));
        // A zone shared by two branches must have a single field, or two different amounts could
        // be typed for the same zoneId.
        QCOMPARE(int(x.window->findChildren<QLineEdit*>(u"zoneRate-z-center"_s).size()), 1);

        x.type(u"zoneRate-z-center"_s, u"500"_s);
        // Emptying the delivery amount hides the zones, while 500 has already been typed in one of
        // them. The request below must not carry that hidden amount.
        x.type(u"rateDelivery"_s, u""_s);
        QVERIFY(!x.shows(u"zoneRate-z-center"_s));
        // Deliveries only cannot be saved without a delivery amount, so the kind changes to one
        // that has a base amount.
        x.press(u"rateKind-PER_SHIFT"_s);
        x.type(u"rateAmount"_s, u"5000"_s);
        x.save();
        QVERIFY(!x.sent().first().contains("zoneRates"));
        QVERIFY(!x.sent().first().contains("deliveryRate"));
    }

    void oneGroupOfZonesHasNoTitle() {
        NewRate x;
        // These zones replace the default ones and belong to one branch, which leaves a single
        // group with no other to be told apart from.
        x.open({courierRule()}, u"pos-courier"_s,
               QJsonArray{QJsonObject{{"restaurantName", "Абая 52"},
                                      {"zones", QJsonArray{QJsonObject{{"id", "z-far"}, {"name", "Дальняя"}}}}}});
        QVERIFY(x.shows(u"zoneRate-z-far"_s));
        QVERIFY(!x.find(u"zoneGroup"_s));
    }

    void noZonesNoZoneSection() {
        NewRate x;
        x.open({courierRule()}, u"pos-courier"_s, QJsonArray{});
        // The rule has a rate for z-far, but the fields are built from the list of zones, so an
        // empty list gives none.
        QVERIFY(!x.find(u"zoneRate-z-far"_s));
    }

    // An empty value in the second column means that the amount is refused. The last row is empty
    // in both, which the test treats differently for the base amount and for overtime.
    void amountsAreCheckedAndSentNormalised_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("grouped with a comma") << u"1 500,5"_s << u"1500.5"_s;
        QTest::newRow("zero") << u"0"_s << u"0"_s;
        QTest::newRow("three decimals") << u"1500.555"_s << QString();
        QTest::newRow("a minus") << u"-1500"_s << QString();
        QTest::newRow("letters") << u"много"_s << QString();
        QTest::newRow("nothing") << QString() << QString();
    }
    void amountsAreCheckedAndSentNormalised() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        NewRate x;
        x.open({}, u"pos-cashier"_s);
        x.type(u"rateAmount"_s, typed);
        QCOMPARE(x.enabled(u"saveRate"_s), !sent.isEmpty());
        // The other amounts take the same check.
        x.type(u"rateAmount"_s, u"1000"_s);
        x.type(u"rateOvertime"_s, typed);
        // Overtime may stay empty as long as the base amount is valid. For the row "nothing" the
        // button is thus disabled in the first check and enabled here.
        QCOMPARE(x.enabled(u"saveRate"_s), !sent.isEmpty() || typed.isEmpty());
        // Refused amounts end here, since there is no request to compare.
        if (sent.isEmpty())
            return;
        // Overtime is cleared so that the last part sends the typed text as the base amount alone:
        // "1 500,5" must arrive as "1500.5".
        x.type(u"rateOvertime"_s, u""_s);
        x.type(u"rateAmount"_s, typed);
        x.save();
        QCOMPARE(x.sent().first().value("baseRate"), QJsonValue(sent));
    }

    void theWholeBodyInItsKeys() {
        NewRate x;
        x.open({fixedManager()}, u"pos-cook"_s);
        x.type(u"rateAmount"_s, u"9000"_s);
        x.type(u"rateOvertime"_s, u"1200,50"_s);
        x.type(u"rateDelivery"_s, u"300"_s);
        x.type(u"zoneRate-z-far"_s, u"900"_s);
        x.type(u"zoneRate-z-center"_s, u"600"_s);
        x.type(u"rateComment"_s, u"  индексация "_s);
        x.save();
        // Decimals are kept as typed, so "1200,50" becomes "1200.50" and not "1200.5". The far
        // zone was filled in first but stands second in the request, so the order of typing does
        // not decide the order sent.
        QCOMPARE(x.sent(),
                 (QList<QJsonObject>{QJsonObject{
                     {"positionId", "pos-cook"},
                     {"baseKind", "PER_SHIFT"},
                     {"baseRate", "9000"},
                     {"deliveryRate", "300"},
                     {"zoneRates", QJsonArray{QJsonObject{{"zoneId", "z-center"}, {"rate", "600"}},
                                              QJsonObject{{"zoneId", "z-far"}, {"rate", "900"}}}},
                     {"overtimeRate", "1200.50"},
                     {"effectiveFrom", "2026-03-16"},
                     {"comment", "индексация"},
                     {"replaceCurrent", true}}}));
    }

    void aRefusalKeepsTheDialogOpen() {
        NewRate x;
        x.open({}, u"pos-cashier"_s);
        // Replaces the accepting answer registered while opening, so it has to come after open and
        // before the button is pressed.
        x.server().on("POST", kStaffBase + "/compensation-rules",
                      FakeResponse::error(422, u"VALIDATION_FAILED"_s, u"Ставка слишком велика"_s));
        x.type(u"rateAmount"_s, u"999999999"_s);
        x.press(u"saveRate"_s);
        QTRY_VERIFY(x.shows(u"formError"_s));
        QVERIFY(x.find(u"saveRate"_s));
        // The amount stays in the field after the refusal, so the user can correct it without
        // typing it again.
        QCOMPARE(x.text(u"rateAmount"_s), u"999999999"_s);
    }

    void closedWhileSaving() {
        NewRate x;
        x.open({}, u"pos-cashier"_s);
        // Holds back the server's answer, which makes it possible to close the window at a moment
        // when the save is surely under way.
        FakeHold hold;
        x.server().on("POST", kStaffBase + "/compensation-rules", FakeResponse::json(QJsonObject{}).held(hold));
        x.type(u"rateAmount"_s, u"1000"_s);
        x.press(u"saveRate"_s);
        // The request must have reached the server before the window goes, or the test would not
        // cover an answer that arrives after closing.
        QVERIFY(hold.waitForRequest());
        x.window.reset();
        hold.release();
        // Waits until the client has dealt with the late answer; checked earlier, the count below
        // would prove nothing.
        QVERIFY(allAnswered(*x.c().api().client()));
        // The single request is the one from opening the tab: a save that ends after the window
        // has closed triggers no reload.
        QCOMPARE(x.server().count("GET", kStaffBase + "/positions"), 1);
    }
};

// The class uses Q_OBJECT inside a source file, so its moc output is included right below.
TABRO_TEST(NewRateTest)
#include "new_rate_test.moc"
