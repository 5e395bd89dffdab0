// The control thresholds page against the fake server: what each field shows for what is typed
// (its error or what a save sends), the button's label and state, the reason's length, a
// failed load with its retry, a refused save, focus across keystrokes, the Kazakh page and
// closing it while it saves.
#include "goals_fixture.h"
#include "test_main.h"
#include "ui/common/page_loading.h"
#include "ui/control/control_thresholds_tab.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace goals_test;

namespace {
// The page in a window over its own fake server. The layout hands the tab to the window, which
// then owns it, so tab is a plain pointer that a test may delete early.
struct PageRun {
    Host host;
    ControlThresholdsTab* tab = nullptr;

    // The load answer is registered before the tab is made, so it is there for the tab's first
    // request. Pass wait as false when the load is meant to fail: settings() would stay empty and
    // the wait would time out.
    explicit PageRun(const QString& language = u"ru"_s,
                     FakeResponse load = FakeResponse::json(thresholdsRecord()), bool wait = true)
        : host(language) {
        host.f->server.on("GET", kThresholdsPath, load);
        auto* layout = new QVBoxLayout(host.window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        tab = new ControlThresholdsTab(*host.f->controller);
        layout->addWidget(tab);
        host.setRoot(tab);
        if (wait)
            QTRY_VERIFY(tab->settings());
    }
    TabroButton* button() const { return host.need<TabroButton>(u"saveThresholds"_s); }
    // An error counts while its label is showing; text left in a hidden label reads as no error.
    // isVisibleTo asks about the label within the tab, so the window's own state does not matter.
    QString error(const QString& key) const {
        auto* label = host.need<QLabel>(u"error-"_s + key);
        return label && label->isVisibleTo(tab) ? label->text() : QString();
    }
};

// The saved record the server answers: the changes over what it had.
FakeResponse merged(const FakeRequest& request) {
    // Starting from the full record means the answer carries the untouched thresholds too, and the
    // page can fill all its fields from it.
    QJsonObject record = thresholdsRecord();
    const QJsonObject body = request.json().toObject();
    // The reason explains the change and is no threshold, so it stays out of the answer. A body of
    // lateOrdersP1 7 and reason "abc" gives the whole record with lateOrdersP1 at 7.
    for (auto it = body.begin(); it != body.end(); ++it)
        if (it.key() != u"reason"_s)
            record.insert(it.key(), it.value());
    return FakeResponse::json(record);
}
} // namespace

// Each test makes its own PageRun, so routes, logged requests and typed text do not carry over.
// typed_data supplies the rows that typed runs through one by one.
class ThresholdsTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    // Loaded values are shown with a decimal comma and without needless zeros, and a freshly
    // filled page counts as unchanged.
    void fill() {
        PageRun run;
        QCOMPARE(run.host.text(u"exceptionFactor"_s), u"1,5"_s);
        QCOMPARE(run.host.text(u"wasteOverNormPct"_s), u"10"_s);
        QCOMPARE(run.host.text(u"writeOffSpikeFactor"_s), u"2,5"_s);
        QCOMPARE(run.host.text(u"stockDiscrepancyMinAmount"_s), u"5000"_s);
        QCOMPARE(run.host.text(u"autoResolveAfterMinutes"_s), u"120"_s);
        // Zeros are dropped after the decimal point alone: "100.00" becomes "100", while "100"
        // must not shrink to "1".
        QCOMPARE(thresholdText(u"100"_s), u"100"_s);
        QCOMPARE(thresholdText(u"100.00"_s), u"100"_s);
        QCOMPARE(thresholdText(u"2.0"_s), u"2"_s);
        // A threshold that arrives as a JSON number is read as well as one in a string, and 0.1
        // must come out as "0,1" with no tail of binary digits.
        QCOMPARE(thresholdText(ControlSettings::fromJson({{"k", 0.1}}).threshold(u"k"_s)), u"0,1"_s);
        QCOMPARE(thresholdText(std::nullopt), QString());
        QCOMPARE(run.host.text(u"unit-lotExpiryWarnHours"_s), u"ч"_s);
        // A factor is a bare ratio, so no unit label is made for it at all.
        QVERIFY(!run.host.find(u"unit-exceptionFactor"_s));
        // Nothing changed yet: nothing to save.
        QCOMPARE(run.button()->params().label, u"Пороги сохранены"_s);
        QVERIFY(!run.host.enabled(u"saveThresholds"_s));
        // The loaded values must pass the page's own limits, or an error would show before
        // anything is typed. The key in the failure message tells which field broke.
        for (const Threshold& threshold : controlThresholds())
            QVERIFY2(run.error(threshold.key).isEmpty(), qPrintable(threshold.key));
    }

    void typed_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        // What a save sends under the key; undefined when the text is no change.
        QTest::addColumn<QJsonValue>("sent");
        // Undefined is not the same as a JSON null here: typed() asks isUndefined() to tell
        // "nothing is sent" from a value.
        const QJsonValue none(QJsonValue::Undefined);
        // The field is filled with "1,5", so "1.5" is the same number in other characters. It
        // still counts as a change and is sent.
        QTest::newRow("1.5 over 1,5 is a change")
            << u"exceptionFactor"_s << u"1.5"_s << QString() << QJsonValue("1.5");
        QTest::newRow("1,5 again is none") << u"exceptionFactor"_s << u"1,5"_s << QString() << none;
        // Decimal fields go out as strings with a point, "12,5" as "12.5", while whole fields
        // below go out as JSON numbers.
        QTest::newRow("a decimal with a comma")
            << u"stockDiscrepancyMinAmount"_s << u"12,5"_s << QString() << QJsonValue("12.5");
        // The lowest value allowed depends on the field: these three take 0, the courier debt row
        // after them starts at 1.
        QTest::newRow("expiry hours at 0") << u"lotExpiryWarnHours"_s << u"0"_s << QString() << QJsonValue(0);
        QTest::newRow("lead minutes at 0")
            << u"equipmentLeadMinutes"_s << u"0"_s << QString() << QJsonValue(0);
        QTest::newRow("auto resolve at 0")
            << u"autoResolveAfterMinutes"_s << u"0"_s << QString() << QJsonValue(0);
        QTest::newRow("courier debt at 0") << u"courierDebtHours"_s << u"0"_s << u"Не меньше 1"_s << none;
        // The last accepted value and, in the next row, the first refused one pin the upper limit
        // from both sides.
        QTest::newRow("offline at 1440")
            << u"deviceOfflineMinutes"_s << u"1440"_s << QString() << QJsonValue(1440);
        QTest::newRow("offline at 1441")
            << u"deviceOfflineMinutes"_s << u"1441"_s << u"Не больше 1440"_s << none;
        // A decimal field sends even a plain zero as the string "0".
        QTest::newRow("waste at 0") << u"wasteOverNormPct"_s << u"0"_s << QString() << QJsonValue("0");
        // With two decimals allowed, 100,01 is the smallest number above the limit of 100.
        QTest::newRow("waste just over 100")
            << u"wasteOverNormPct"_s << u"100,01"_s << u"Не больше 100"_s << none;
        // The factor's range starts at 1, and the next row shows that 100 is still inside it.
        QTest::newRow("a factor at 0,5") << u"exceptionFactor"_s << u"0,5"_s << u"Не меньше 1"_s << none;
        QTest::newRow("a factor at 100")
            << u"exceptionFactor"_s << u"100"_s << QString() << QJsonValue("100");
        // 12,345 lies within 0 to 100, so it is the third decimal that is refused, and the error
        // speaks of the format instead of the range.
        QTest::newRow("three decimals")
            << u"wasteOverNormPct"_s << u"12,345"_s << u"Число, до двух знаков после запятой"_s << none;
        // Five digits are refused as not being a proper whole number, with the format error and
        // not a "no more than" one.
        QTest::newRow("five whole digits") << u"lateOrdersP1"_s << u"12345"_s << u"Целое число"_s << none;
        // An emptied field is an error and does not mean "leave as it was"; whole and decimal
        // fields each give their own format error.
        QTest::newRow("a cleared whole field") << u"lateOrdersP1"_s << QString() << u"Целое число"_s << none;
        QTest::newRow("a cleared decimal field")
            << u"moneyVarianceP1"_s << QString() << u"Число, до двух знаков после запятой"_s << none;
        // The letter is dropped as it is typed and the digits around it join up, so 15 is saved.
        QTest::newRow("letters never land in a whole field")
            << u"noCourierMinutes"_s << u"1a5"_s << QString() << QJsonValue(15);
        // The digit is refused, so the field stays as empty as the test made it and shows the
        // error of an empty whole field.
        QTest::newRow("other scripts' digits never land")
            << u"noCourierMinutes"_s << u"\u0665"_s << u"Целое число"_s << none;
    }
    // Each row ends in one of three ways: an error with the button off, no change with the button
    // off, or a save whose body is checked whole.
    void typed() {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        QFETCH(QJsonValue, sent);
        PageRun run;
        run.host.f->server.on("PATCH", kThresholdsPath, merged);
        auto* field = run.host.need<QLineEdit>(key);
        QVERIFY(field);
        field->setFocus();
        // The loaded value is cleared first, or the keys would be added to it.
        run.host.type(key, QString());
        // Characters go in one at a time, so the field can refuse each as it would a user's.
        // keyClick with a char suits ASCII; others go through insert(), which still runs the
        // field's validator.
        for (const QChar ch : typed) {
            if (ch.unicode() < 0x80)
                QTest::keyClick(field, char(ch.unicode()));
            else
                field->insert(QString(ch));
        }
        // With a good reason given in each row, a button that stays off can be blamed on the
        // threshold field.
        run.host.type(u"thresholdsReason"_s, u"Сезон"_s);
        QCOMPARE(run.error(key), error);
        // A cleared field differs from the loaded text, so the label already offers a save
        // although the error keeps the button off.
        const bool cleared = typed.isEmpty() && key == u"lateOrdersP1"_s;
        if (!error.isEmpty()) {
            QVERIFY(!run.host.enabled(u"saveThresholds"_s));
            if (cleared)
                QCOMPARE(run.button()->params().label, u"Сохранить пороги"_s);
            return;
        }
        // The text equals the loaded one, and a reason by itself is nothing to save.
        if (sent.isUndefined()) {
            QCOMPARE(run.button()->params().label, u"Пороги сохранены"_s);
            QVERIFY(!run.host.enabled(u"saveThresholds"_s));
            return;
        }
        QCOMPARE(run.button()->params().label, u"Сохранить пороги"_s);
        QVERIFY(run.host.enabled(u"saveThresholds"_s));
        run.host.press(u"saveThresholds"_s);
        QTRY_COMPARE(Host::message(run.tab), u"Пороги сохранены"_s);
        const QList<FakeRequest> writes = run.host.writes();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes[0].method, QByteArray("PATCH"));
        // The whole body is compared, so a threshold that was not touched would fail the test if
        // it were sent along.
        QCOMPARE(writes[0].json().toObject(), (QJsonObject{{key, sent}, {"reason", "Сезон"}}));
        // Filled from the answer: nothing left to save, the reason gone.
        QCOMPARE(run.host.text(u"thresholdsReason"_s), QString());
        QCOMPARE(run.button()->params().label, u"Пороги сохранены"_s);
        QVERIFY(!run.host.enabled(u"saveThresholds"_s));
    }

    // Retyping the loaded "10" into wasteOverNormPct makes no change, so that key must be missing
    // from the body.
    void onlyChangedKeysAndTheReason() {
        PageRun run;
        run.host.f->server.on("PATCH", kThresholdsPath, merged);
        run.host.type(u"lateOrdersP1"_s, u"7"_s);
        run.host.type(u"kitchenOverdueRedPct"_s, u"20,5"_s);
        run.host.type(u"wasteOverNormPct"_s, u"10"_s);
        // The reason needs three characters after trimming: "ab" and "  ab  " both count two, "
        // abc " counts three and is sent as "abc".
        run.host.type(u"thresholdsReason"_s, u"ab"_s);
        QVERIFY(!run.host.enabled(u"saveThresholds"_s));
        run.host.type(u"thresholdsReason"_s, u"  ab  "_s);
        QVERIFY(!run.host.enabled(u"saveThresholds"_s));
        run.host.type(u"thresholdsReason"_s, u" abc "_s);
        QVERIFY(run.host.enabled(u"saveThresholds"_s));
        run.host.press(u"saveThresholds"_s);
        // The button goes off as soon as the save starts, so a second press cannot send the same
        // change twice.
        QVERIFY(!run.host.enabled(u"saveThresholds"_s));
        QTRY_VERIFY(!run.tab->saving());
        const QList<FakeRequest> writes = run.host.writes();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes[0].json().toObject(),
                 (QJsonObject{{"lateOrdersP1", 7}, {"kitchenOverdueRedPct", "20.5"}, {"reason", "abc"}}));
        // The answer holds "20.5", and filling the field from it turns the point back into a
        // comma.
        QCOMPARE(run.host.text(u"kitchenOverdueRedPct"_s), u"20,5"_s);
    }

    void failedLoadRetries() {
        // The constructor must not wait here, as a failed load never gives settings().
        PageRun run(u"ru"_s, FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Сбой"_s), false);
        auto* loading = run.host.need<PageLoading>(u"pageLoading"_s);
        QVERIFY(loading);
        QTRY_COMPARE(loading->waiting(), 1);
        // Without a loaded record there are no fields to save, so the button does not exist yet.
        QVERIFY(!run.host.find(u"saveThresholds"_s));
        // The good answer replaces the failing one before the retry, which would otherwise fail
        // again.
        run.host.f->server.on("GET", kThresholdsPath, FakeResponse::json(thresholdsRecord()));
        loading->retry();
        QTRY_VERIFY(run.tab->settings());
        QTRY_VERIFY(run.host.shows(u"saveThresholds"_s));
        QCOMPARE(run.host.text(u"exceptionFactor"_s), u"1,5"_s);
    }

    void refusedSaveKeepsTheTyping() {
        PageRun run;
        run.host.f->server.on("PATCH", kThresholdsPath,
                              FakeResponse::error(422, u"VALIDATION"_s, u"Порог не принят"_s));
        run.host.type(u"noCourierMinutes"_s, u"30"_s);
        run.host.type(u"thresholdsReason"_s, u"Пробки"_s);
        run.host.press(u"saveThresholds"_s);
        QTRY_COMPARE(Host::message(run.tab), u"Порог не принят"_s);
        // The fields are not refilled after a refusal, so the user can press save again without
        // typing anything twice.
        QTRY_VERIFY(!run.tab->saving());
        QCOMPARE(run.host.text(u"noCourierMinutes"_s), u"30"_s);
        QCOMPARE(run.host.text(u"thresholdsReason"_s), u"Пробки"_s);
        QVERIFY(run.host.enabled(u"saveThresholds"_s));
    }

    // Errors and the button follow each keystroke without a field made anew.
    void focusStaysAcrossKeystrokes() {
        PageRun run;
        auto* field = run.host.need<QLineEdit>(u"deviceOfflineMinutes"_s);
        QVERIFY(field);
        // A widget has the keyboard focus only in an active window, so the window is activated
        // before the focus checks.
        run.host.window->activateWindow();
        field->setFocus();
        // Selecting all and deleting removes the loaded value, leaving just the four digits typed
        // next.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, u"1441"_s);
        QCOMPARE(run.error(u"deviceOfflineMinutes"_s), u"Не больше 1440"_s);
        // The same pointer proves that the error appeared without the field being replaced, which
        // would lose focus and caret.
        QCOMPARE(run.host.find<QLineEdit>(u"deviceOfflineMinutes"_s), field);
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(field->cursorPosition(), 4);
        // One Backspace turns 1441 into 144, which is within the limit, so the error must go with
        // that same key.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(run.error(u"deviceOfflineMinutes"_s), QString());
        QVERIFY(field->hasFocus());
        QCOMPARE(field->text(), u"144"_s);
    }

    void kazakh() {
        PageRun run(u"kk"_s);
        const ControlTexts& kk = Strings::of(run.tab).control();
        // If the Kazakh text equalled the Russian one, the label checks below would pass on a page
        // still in Russian.
        QVERIFY(kk.saveThresholds() != u"Сохранить пороги"_s);
        QCOMPARE(run.button()->params().label, kk.thresholdsSaved());
        // Zero is below this field's minimum of 1 but differs from the loaded value, so both the
        // error and the save label appear.
        run.host.type(u"courierDebtHours"_s, u"0"_s);
        QCOMPARE(run.error(u"courierDebtHours"_s), kk.atLeastOne());
        QCOMPARE(run.button()->params().label, kk.saveThresholds());
    }

    void closedWhileSaving() {
        auto run = std::make_unique<PageRun>();
        FakeHold hold;
        FakeResponse held = FakeResponse::json(thresholdsRecord());
        // The answer is held back, which keeps the save in flight until hold.release().
        run->host.f->server.on("PATCH", kThresholdsPath, held.held(hold));
        run->host.type(u"lateOrdersP1"_s, u"9"_s);
        run->host.type(u"thresholdsReason"_s, u"Выходные"_s);
        run->host.press(u"saveThresholds"_s);
        // The request must have reached the server before the tab goes; otherwise nothing would be
        // in flight when the page closes.
        QVERIFY(run->host.f->server.waitForRequest("PATCH", kThresholdsPath));
        // Deleting the tab also removes it from its parent window, so the window does not delete
        // it again in run.reset().
        delete run->tab;
        // The answer now comes for a page that is gone, and handling it must not touch the deleted
        // tab.
        hold.release();
        QVERIFY(allAnswered(*run->host.f->controller->api().client()));
        QCOMPARE(run->host.writes().size(), 1);
        run.reset();
    }
};

TABRO_TEST(ThresholdsTest)
#include "thresholds_test.moc"
