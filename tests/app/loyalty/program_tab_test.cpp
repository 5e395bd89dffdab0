// The bonus program tab: how a version fills the form, the tier rows, the checks drawn after
// the first save, what a new version sends and under which key, reloads that keep edits, the
// cashback rules with their dialog and archiving, and closing mid-save.
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "loyalty_fixture.h"
#include "shown_texts.h"
#include "test_main.h"
#include "ui/common/card_parts.h"
#include "ui/common/message_area.h"
#include "ui/loyalty/program_tab.h"
#include "widgets/painted_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Runs a real ProgramTab against the fake server and checks both ends of it: what the widgets show
// and which requests went out. Small builders make the server's JSON, and ProgramWindow joins the
// signed-in fixture, the two GET answers, the window and the tab. An answer has to be registered
// before the action that asks for it, and a test waits for loaded() before typing, since the form
// is filled from the settings answer. Typing makes the form dirty and brings up the save card;
// pressing save then either draws errors or posts a new version.
const QStringList kManager{"loyalty.manage"};
const QString kSettings = kCrmBase + u"/loyalty/settings"_s;
const QString kVersions = kCrmBase + u"/loyalty/settings/versions"_s;
const QString kRules = kCrmBase + u"/loyalty/cashback-rules"_s;

// The minimum and the percent are JSON values and not numbers, so that a test can send a wrong
// type, such as a word for the minimum. Guests are null unless given, as for a tier nobody has
// counted yet.
QJsonObject tier(const QString& name, const QJsonValue& minOrders, const QJsonValue& percent,
                 const QJsonValue& guests = QJsonValue()) {
    return QJsonObject{
        {"name", name}, {"minOrders", minOrders}, {"cashbackPercent", percent}, {"guests", guests}};
}

// The default version has two tiers and decimals sent as strings with trailing zeros, while
// reviewPoints is a plain number, so the form has to read both kinds. The three switches are not
// all alike: one is false and two are true.
QJsonObject version(int number = 3, const QJsonArray& tiers = {tier(u"Серебро"_s, 0, u"3.00"_s, 812),
                                                               tier(u"Золото"_s, 5, u"5.50"_s, 21)}) {
    return QJsonObject{{"versionNo", number},
                       {"createdAt", "2026-03-01T10:00:00Z"},
                       {"lifetimeDays", 365},
                       {"spendMaxPercent", "30.00"},
                       {"welcomePoints", "500.00"},
                       {"reviewPoints", 100},
                       {"expiryReminderDays", 3},
                       {"tierWindowDays", 60},
                       {"earnWithSpend", false},
                       {"spendWithPromotions", true},
                       {"earnOnAggregators", true},
                       {"tiers", tiers},
                       {"tiersComputedOn", "2026-03-03"},
                       {"guestsWithoutTier", 1521}};
}

// The same wrapper serves the GET answer and the answer to a saved version, so the tab can take
// either as its current settings.
QJsonObject settingsOf(const QJsonObject& current) {
    return QJsonObject{{"current", current}};
}

// The id is the lower-cased code behind a prefix: BASE_5 becomes r-base_5, which the archive
// address is built from. Passing null for both percent and fixed makes a rule that gives nothing.
QJsonObject rule(const QString& code, const QJsonValue& percent, const QJsonValue& fixed,
                 const QJsonValue& minimum, const QStringList& channels) {
    return QJsonObject{{"id", QString(u"r-"_s + code.toLower())},
                       {"code", code},
                       {"name", QString(u"Кешбэк "_s + code)},
                       {"percent", percent},
                       {"fixedAmount", fixed},
                       {"minAmount", minimum},
                       {"channels", QJsonArray::fromStringList(channels)},
                       {"versionNo", 2},
                       {"effectiveFrom", "2026-02-10"}};
}

QJsonObject rulesOf(const QJsonArray& items) {
    return QJsonObject{{"items", items}};
}

// The harness base is constructed before the window member, so it gets only the address of a
// window that does not exist yet and must not use it in its constructor. Members are destroyed in
// reverse order: the window takes the tab with it while the fixture, with its controller and
// server, is still alive. Keep the fixture declared above the window.
struct ProgramWindow : ScreenHarness {
    FixedBranchZone zone;
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    // Turns null when the tab is deleted, which lets a test delete the tab early while loaded()
    // can still ask about it.
    QPointer<ProgramTab> tab;

    explicit ProgramWindow(FakeResponse settings = FakeResponse::json(settingsOf(version())),
                           FakeResponse rules = FakeResponse::json(rulesOf({})),
                           QSize size = QSize(1200, 900))
        : ScreenHarness(&window) {
        f = loyaltyFixture(kManager);
        // Both answers are in place before the tab is constructed below, as the tab loads without
        // being asked.
        f->server.on("GET", kSettings, std::move(settings));
        f->server.on("GET", kRules, std::move(rules));
        // Drops the requests made while signing in, so that counts and request lists in the tests
        // hold what the tab itself sent.
        f->server.clearLog();
        window.resize(size);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        tab = new ProgramTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
        // QVERIFY here would leave only the constructor, not the test that builds the window, so
        // the failure is recorded by hand.
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("window not shown", __FILE__, __LINE__);
    }
    // True once the settings have arrived and their card is on show. The tab is tested first,
    // because the pointer is null after an early delete.
    bool loaded() const {
        return tabroWaitFor([this] { return tab && tab->settings() && shows(u"loyaltySettings"_s); },
                               kTabroTestWaitMs);
    }
    // The error line under a field, or none while it is hidden.
    std::optional<QString> error(const QString& name) const {
        // Visibility is asked relative to the root, so a label hidden itself or inside a hidden
        // parent counts as no error, even if it still holds an old text.
        const auto* label = find<QLabel>(name);
        if (!label || !label->isVisibleTo(root()))
            return std::nullopt;
        return label->text();
    }
    // The default text is long enough for the comment check, so a test can use it when the comment
    // is not its subject.
    void typeComment(const QString& text = u"Новые уровни"_s) const { type(u"settingsComment"_s, text); }
    // Stands between typing and pressing save: the button becomes usable only after the form has
    // noticed the edit, and a press before that would do nothing.
    bool saveShown() const {
        return tabroWaitFor([this] { return enabled(u"saveSettingsButton"_s); }, kTabroTestWaitMs);
    }
    QList<FakeRequest> sent() const { return f->server.requests("POST", kVersions); }
    std::optional<QString> message() const {
        // The method is const but the lookup works with a plain widget pointer; the window is only
        // read here.
        const MessageArea* area = MessageArea::of(const_cast<QWidget*>(&window));
        if (area && area->shown())
            return area->shown()->text;
        return std::nullopt;
    }
    TabroRowList* rules() const { return find<TabroRowList>(u"cashbackRules"_s); }
    // Null when no row has this code. The pointer leads into the list's rows, so look the row up
    // again after a reload instead of keeping it.
    const TabroRowValues* ruleRow(const QString& code) const {
        const int at = rules()->indexOf(u"rule-"_s + code);
        return at < 0 ? nullptr : &rules()->rows()[size_t(at)];
    }
    // The code field is searched among the visible widgets and not under this window, because the
    // dialog is a window of its own.
    bool openRuleDialog() const {
        press(u"newRule"_s);
        return tabroWaitFor([] { return visibleNamed(u"ruleCode"_s) != nullptr; }, kTabroTestWaitMs);
    }
};

} // namespace

class ProgramTabTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    void plainCutsOnlyTrailingFractionZeros_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("30.00") << u"30.00"_s << u"30"_s;
        QTest::newRow("12.50") << u"12.50"_s << u"12.5"_s;
        // When the whole fraction is zeros the point goes with them, and the zero in front of it
        // stays.
        QTest::newRow("0.00") << u"0.00"_s << u"0"_s;
        // Without a point the zeros belong to the number; cutting them would turn 100 into 1.
        QTest::newRow("100 has no point") << u"100"_s << u"100"_s;
        // The zero here stands before a 5 and not at the end, so nothing is cut.
        QTest::newRow("10.05") << u"10.05"_s << u"10.05"_s;
    }
    void plainCutsOnlyTrailingFractionZeros() {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(ProgramTab::_plain(text), plain);
    }

    void aVersionFillsTheForm_data() {
        QTest::addColumn<QJsonObject>("current");
        QTest::addColumn<QStringList>("fields"); // lifetime, share, welcome, review, reminder, window
        // Mixes an explicit null with keys left out, and both count as not given: the points fall
        // back to 0, the reminder to 7 days and the window to 90. The tier list is empty as well,
        // which leads to the early return in the test.
        QJsonObject sparse = version(7, {});
        sparse.insert("welcomePoints", QJsonValue());
        sparse.remove("reviewPoints");
        sparse.remove("expiryReminderDays");
        sparse.remove("tierWindowDays");
        QTest::newRow("every value") << version() << QStringList{"365", "30", "500", "100", "3", "60"};
        QTest::newRow("null and missing") << sparse << QStringList{"365", "30", "0", "0", "7", "90"};
    }
    void aVersionFillsTheForm() {
        QFETCH(QJsonObject, current);
        QFETCH(QStringList, fields);
        ProgramWindow w(FakeResponse::json(settingsOf(current)));
        QVERIFY(w.loaded());
        // Same order as the fields column: the two lists are matched by index.
        const QStringList keys{"lifetimeDays", "spendMaxPercent",    "welcomePoints",
                               "reviewPoints", "expiryReminderDays", "tierWindowDays"};
        for (qsizetype i = 0; i < keys.size(); ++i)
            QCOMPARE(w.text(keys[i]), fields[i]);
        QCOMPARE(w.text(u"loyaltySettings"_s), u"Версия "_s + QString::number(current["versionNo"].toInt()) +
                                                   u", действует с 01.03.2026"_s);
        // Filling the form must not count as an edit, or the save card would appear right after
        // loading.
        QVERIFY(!w.tab->dirty());
        QVERIFY(!w.shows(u"changeCard"_s));
        if (current["tiers"].toArray().isEmpty()) {
            QCOMPARE(w.text(u"tiersNote"_s), u"Уровней нет: кешбэк только по правилам"_s);
            return;
        }
        QCOMPARE(w.text(u"tierName-1"_s), u"Золото"_s);
        QCOMPARE(w.text(u"tierMin-1"_s), u"5"_s);
        QCOMPARE(w.text(u"tierPercent-1"_s), u"5.5"_s);
        // Russian picks the word by the number's ending: 812 takes the plural form, while 21 and
        // the 1521 in the note take the singular.
        QCOMPARE(w.text(u"tierGuests-0"_s), u"812 гостей"_s);
        QCOMPARE(w.text(u"tierGuests-1"_s), u"21 гость"_s);
        QCOMPARE(w.text(u"tiersNote"_s),
                 u"Гость получает кешбэк своего уровня или правила кешбэка, что больше. "
                 u"Без уровня: 1521 гость. Пересчитано 03.03.2026"_s);
        QCOMPARE(w.need<QWidget>(u"removeTier-1"_s)->toolTip(), u"Убрать уровень «Золото»"_s);
        // The switches as the version has them go out unchanged.
        const QJsonObject body = w.tab->draft().toJson();
        // Read from the draft's JSON, the form in which a new version is sent. With one false and
        // two true, a switch stuck at a single default would fail here.
        QCOMPARE(body["earnWithSpend"], QJsonValue(false));
        QCOMPARE(body["spendWithPromotions"], QJsonValue(true));
        QCOMPARE(body["earnOnAggregators"], QJsonValue(true));
    }

    void tierRowsAddUpToTenAndStartAboveTheLast_data() {
        QTest::addColumn<QJsonArray>("tiers");
        QTest::addColumn<QString>("newMinimum");
        // A new row proposes a minimum above the last one, so 5 gives 8. When the last minimum is
        // not a number, or there is no row, there is nothing to go up from and it starts at 0.
        QTest::newRow("after 5") << QJsonArray{tier(u"Золото"_s, 5, u"5"_s)} << u"8"_s;
        QTest::newRow("after a non-number") << QJsonArray{tier(u"Золото"_s, u"пять"_s, u"5"_s)} << u"0"_s;
        QTest::newRow("in an empty list") << QJsonArray{} << u"0"_s;
    }
    void tierRowsAddUpToTenAndStartAboveTheLast() {
        QFETCH(QJsonArray, tiers);
        QFETCH(QString, newMinimum);
        ProgramWindow w(FakeResponse::json(settingsOf(version(3, tiers))));
        QVERIFY(w.loaded());
        // Existing rows hold indexes 0 to n - 1, so n is the index of the row about to be added.
        const QString n = QString::number(tiers.size());
        w.press(u"addTier"_s);
        QTRY_VERIFY(w.find(u"tierMin-"_s + n));
        QCOMPARE(w.text(u"tierMin-"_s + n), newMinimum);
        QCOMPARE(w.text(u"tierName-"_s + n), QString());
        QCOMPARE(w.text(u"tierGuests-"_s + n), QString());
        QVERIFY(w.tab->dirty());
        QTRY_VERIFY(w.shows(u"changeCard"_s));
        while (w.tab->tiers().size() < ProgramTab::kMaxTiers) {
            // Read before the press, so that each round waits for its own row before pressing
            // again.
            const qsizetype before = w.tab->tiers().size();
            w.press(u"addTier"_s);
            QTRY_COMPARE(w.tab->tiers().size(), before + 1);
        }
        QVERIFY(!w.enabled(u"addTier"_s));
        // The rows below move up.
        w.type(u"tierName-2"_s, u"Третий"_s);
        w.type(u"tierName-3"_s, u"Четвёртый"_s);
        // Field names go by position, so after the removal the former row 3 answers to tierName-2.
        // One row fewer than the limit also makes adding possible again.
        w.press(u"removeTier-2"_s);
        QTRY_COMPARE(w.tab->tiers().size(), ProgramTab::kMaxTiers - 1);
        QTRY_COMPARE(w.text(u"tierName-2"_s), u"Четвёртый"_s);
        QVERIFY(w.enabled(u"addTier"_s));
    }

    void tierErrorsInTheirOrder_data() {
        QTest::addColumn<QStringList>("above"); // name, minimum, percent; empty for the first row
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("error");
        // Shared by the equal and the lower minimum: 5 then 5 is refused just like 5 then 3, since
        // a tier must ask for strictly more orders.
        const QString up = u"Каждому уровню нужно больше заказов, чем уровню выше в списке"_s;
        QTest::newRow("5 then 5") << QStringList{"А1", "5", "3"} << QStringList{"Б1", "5", "5"} << up;
        QTest::newRow("5 then 3") << QStringList{"А1", "5", "3"} << QStringList{"Б1", "3", "5"} << up;
        QTest::newRow("0 then 5") << QStringList{"А1", "0", "3"} << QStringList{"Б1", "5", "5"} << QString();
        // A minimum above that is not a number cannot be compared with, so this row is not blamed
        // for the order.
        QTest::newRow("a non-number above")
            << QStringList{"А1", "x", "3"} << QStringList{"Б1", "3", "5"} << QString();
        QTest::newRow("first row at 0") << QStringList{} << QStringList{"Б1", "0", "5"} << QString();
        // All three values are wrong here: the name is one letter once trimmed, x is no number and
        // 500 is over 100. Only the name is reported, so the name check has to come first.
        QTest::newRow("one-letter name first")
            << QStringList{"А1", "5", "3"} << QStringList{" Б ", "x", "500"} << u"Назовите уровень"_s;
        QTest::newRow("negative minimum")
            << QStringList{} << QStringList{"Б1", "-1", "5"} << u"Целое число"_s;
        QTest::newRow("percent 100.01")
            << QStringList{} << QStringList{"Б1", "1", "100.01"} << u"От 0 до 100"_s;
        // Too many decimals get the same message as a value out of range, although 1.234 lies
        // within 0 to 100.
        QTest::newRow("percent 3 decimals")
            << QStringList{} << QStringList{"Б1", "1", "1.234"} << u"От 0 до 100"_s;
        // A comma is accepted as the decimal sign, as people type it.
        QTest::newRow("percent 12,5") << QStringList{} << QStringList{"Б1", "1", "12,5"} << QString();
    }
    void tierErrorsInTheirOrder() {
        QFETCH(QStringList, above);
        QFETCH(QStringList, row);
        QFETCH(QString, error);
        QList<ProgramTab::Tier> tiers;
        // An empty list above is skipped, so the tested row is at index 0 with nothing over it, or
        // else at index 1. Either way it is the last one, which is the index passed to the check.
        for (const QStringList& t : {above, row})
            if (!t.isEmpty())
                tiers.append({.name = t[0], .minOrders = t[1], .percent = t[2]});
        const std::optional<QString> found =
            ProgramTab::_tierError(tiers, tiers.size() - 1, stringsFor(u"ru"_s).bonus());
        // No error compares as an empty text, which is how the data rows mark an accepted tier.
        QCOMPARE(found.value_or(QString()), error);
    }

    void fieldChecksShowAfterTheFirstSave_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error"); // empty: accepted
        QTest::newRow("percent 100") << u"spendMaxPercent"_s << u"100"_s << QString();
        QTest::newRow("percent 100.01") << u"spendMaxPercent"_s << u"100.01"_s << u"От 0 до 100"_s;
        QTest::newRow("percent -1") << u"spendMaxPercent"_s << u"-1"_s << u"От 0 до 100"_s;
        QTest::newRow("percent 12,5") << u"spendMaxPercent"_s << u"12,5"_s << QString();
        // The tier window starts at 7 days, so 6 and 7 hold that limit from both sides. The
        // reminder may be 0 and the lifetime may not.
        QTest::newRow("window 6") << u"tierWindowDays"_s << u"6"_s << u"Целое число"_s;
        QTest::newRow("window 7") << u"tierWindowDays"_s << u"7"_s << QString();
        QTest::newRow("reminder 0") << u"expiryReminderDays"_s << u"0"_s << QString();
        QTest::newRow("lifetime 0") << u"lifetimeDays"_s << u"0"_s << u"Целое число"_s;
        QTest::newRow("lifetime 1.5") << u"lifetimeDays"_s << u"1.5"_s << u"Целое число"_s;
        // Points may have a fraction of two decimals, as 10,5 below shows; it is the third decimal
        // that is refused, under the wording for whole numbers.
        QTest::newRow("welcome 1.234") << u"welcomePoints"_s << u"1.234"_s << u"Целое число"_s;
        QTest::newRow("welcome 10,5") << u"welcomePoints"_s << u"10,5"_s << QString();
        // Four characters but two letters: spaces around the note are trimmed before it is
        // measured.
        QTest::newRow("note of two letters")
            << u"settingsComment"_s << u" аб "_s << u"Напишите, что меняется"_s;
        QTest::newRow("note of three letters") << u"settingsComment"_s << u"абв"_s << QString();
    }
    void fieldChecksShowAfterTheFirstSave() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        ProgramWindow w;
        // Set for the accepted rows; in the refused ones it must stay unused.
        w.f->server.on("POST", kVersions, FakeResponse::json(settingsOf(version(4))));
        QVERIFY(w.loaded());
        w.type(field, typed);
        // For the other fields the comment has to be valid, or its own error would block the save
        // and an accepted value could not be sent.
        if (field != u"settingsComment")
            w.typeComment();
        const QString errorName = field + u"Error"_s;
        // Nothing is drawn before the first attempt.
        QVERIFY(w.saveShown());
        QVERIFY(!w.error(errorName));
        // The form already knows whether it is valid, even though no error is drawn yet.
        QCOMPARE(w.tab->valid(), error.isEmpty());
        w.press(u"saveSettingsButton"_s);
        // For an accepted value the proof is the request itself: it leaves the tab only when the
        // checks pass.
        if (error.isEmpty()) {
            QVERIFY(w.f->server.waitForRequest("POST", kVersions));
            return;
        }
        QTRY_COMPARE(w.error(errorName).value_or(QString()), error);
        QVERIFY(w.sent().isEmpty());
        // From then on the error follows the typing.
        w.type(field, field == u"settingsComment" ? u"Окно 30 дней"_s : u"30"_s);
        // 30 is within the limits of the share, the window, the lifetime and the points alike, so
        // one text clears the error of each refused number field.
        QTRY_VERIFY(!w.error(errorName));
    }

    void aNewVersionSendsTheWholeForm() {
        ProgramWindow w;
        // The tiers come back without guest counts, and the gold percent as 12.50, which the field
        // must show in its own way afterwards.
        QJsonObject saved = version(4, {tier(u"Серебро"_s, 0, u"3.00"_s), tier(u"Золото"_s, 5, u"12.50"_s)});
        w.f->server.on("POST", kVersions, FakeResponse::json(settingsOf(saved)));
        QVERIFY(w.loaded());
        w.type(u"spendMaxPercent"_s, u"12,5"_s);
        w.type(u"welcomePoints"_s, u"1 000,5"_s);
        w.type(u"tierName-1"_s, u"  Золото  "_s);
        w.type(u"tierPercent-1"_s, u"12,50"_s);
        // The version has this switch off, so one press turns it on; the other two are left as
        // they came.
        w.press(u"earnWithSpend"_s);
        w.typeComment(u"  Кешбэк золота выше  "_s);
        QVERIFY(w.saveShown());
        w.press(u"saveSettingsButton"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kVersions));
        // A comma becomes a point and the space in 1 000,5 is dropped, which gives 1000.5; the
        // tier name and the comment are trimmed. Days and order minimums go as numbers, percents
        // and points as strings. The typed 12,50 keeps its last zero, while the untouched silver
        // tier goes out as 3, because its zeros were cut when the form was filled.
        const QJsonObject expected{
            {"lifetimeDays", 365},
            {"spendMaxPercent", "12.5"},
            {"earnWithSpend", true},
            {"spendWithPromotions", true},
            {"earnOnAggregators", true},
            {"welcomePoints", "1000.5"},
            {"reviewPoints", "100"},
            {"expiryReminderDays", 3},
            {"tierWindowDays", 60},
            {"tiers",
             QJsonArray{QJsonObject{{"name", "Серебро"}, {"minOrders", 0}, {"cashbackPercent", "3"}},
                        QJsonObject{{"name", "Золото"}, {"minOrders", 5}, {"cashbackPercent", "12.50"}}}},
            {"comment", "Кешбэк золота выше"}};
        // The whole body is compared, so an extra key fails the test as well as a missing one.
        QCOMPARE(w.sent().first().json(), QJsonValue(expected));
        QVERIFY(!w.sent().first().header("Idempotency-Key").isEmpty());
        // The answer is the version now shown, the form clean on it.
        QTRY_COMPARE(w.text(u"loyaltySettings"_s), u"Версия 4, действует с 01.03.2026"_s);
        QVERIFY(!w.tab->dirty());
        QVERIFY(!w.shows(u"changeCard"_s));
        // Typed as 12,50, it now reads 12.5: the field was refilled from the answer and does not
        // just keep its text.
        QCOMPARE(w.text(u"tierPercent-1"_s), u"12.5"_s);
        QCOMPARE(w.message(), u"Новая версия программы сохранена"_s);
    }

    void theVersionKeyLastsUntilTheServerAnswers_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("sameKey");
        // After a 503 or a lost answer the tab cannot know whether the version was made, so the
        // retry carries the same key and the server can recognise the repeat. A 422 is a clear
        // refusal, so the next attempt counts as a new operation and gets a new key.
        QTest::newRow("503") << u"503"_s << true;
        QTest::newRow("lost answer") << u"lost"_s << true;
        QTest::newRow("422 refusal") << u"422"_s << false;
    }
    // Sends three times: a save that fails, its retry, and another version after the success. The
    // key is compared between the first two, then between the last two.
    void theVersionKeyLastsUntilTheServerAnswers() {
        QFETCH(QString, failure);
        QFETCH(bool, sameKey);
        ProgramWindow w;
        if (failure == u"lost")
            w.f->server.on("POST", kVersions, FakeResponse::dropped());
        else if (failure == u"422")
            w.f->server.on("POST", kVersions,
                           FakeResponse::error(422, u"VALIDATION_FAILED"_s, u"Слишком щедро"_s));
        else
            w.f->server.on("POST", kVersions, FakeResponse::error(503, u"UNAVAILABLE"_s, u"Позже"_s));
        QVERIFY(w.loaded());
        w.type(u"lifetimeDays"_s, u"180"_s);
        w.typeComment();
        QVERIFY(w.saveShown());
        w.press(u"saveSettingsButton"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kVersions));
        // The request reaching the server is not enough: the failure has to come back to the
        // client before the tab can decide what to do with its key.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // The failure stays in the save bar with the edits.
        QVERIFY(w.saveShown());
        QVERIFY(w.tab->dirty());
        QCOMPARE(w.text(u"lifetimeDays"_s), u"180"_s);
        const QByteArray firstKey = w.sent().first().header("Idempotency-Key");
        // Replaces the failing answer, so the same edits go through on the second press without
        // being typed again.
        w.f->server.on("POST", kVersions, FakeResponse::json(settingsOf(version(4))));
        w.press(u"saveSettingsButton"_s);
        QTRY_VERIFY(!w.tab->dirty());
        // The form turns clean only after a successful answer, so the last request in the log is
        // the retry by now.
        const QByteArray retryKey = w.sent().last().header("Idempotency-Key");
        QCOMPARE(retryKey == firstKey, sameKey);
        // After a success the next version is a new operation.
        w.type(u"lifetimeDays"_s, u"200"_s);
        w.typeComment();
        QVERIFY(w.saveShown());
        w.press(u"saveSettingsButton"_s);
        QTRY_VERIFY(!w.tab->dirty());
        QVERIFY(w.sent().last().header("Idempotency-Key") != retryKey);
    }

    void reloadsKeepTheEdits_data() {
        QTest::addColumn<bool>("byRule");
        QTest::newRow("refresh") << false;
        QTest::newRow("a new rule") << true;
    }
    // Reloads along two paths, a direct load and the one that follows the creation of a rule. In
    // both, the header moves on to the server's newer version while the edited fields stay as
    // typed.
    void reloadsKeepTheEdits() {
        QFETCH(bool, byRule);
        ProgramWindow w;
        QVERIFY(w.loaded());
        w.type(u"lifetimeDays"_s, u"120"_s);
        w.press(u"addTier"_s);
        QTRY_VERIFY(w.find(u"tierName-2"_s));
        w.type(u"tierName-2"_s, u"Платина"_s);
        // The server has a newer version and a rule meanwhile.
        w.f->server.on("GET", kSettings, FakeResponse::json(settingsOf(version(5))));
        w.f->server.on(
            "GET", kRules,
            FakeResponse::json(rulesOf({rule(u"BASE_5"_s, u"5"_s, QJsonValue(), QJsonValue(), {})})));
        if (byRule) {
            // The answer carries only an id, so the new row can reach the list only through
            // another GET of the rules.
            w.f->server.on("POST", kRules, FakeResponse::json(QJsonObject{{"id", "r-new"}}));
            QVERIFY(w.openRuleDialog());
            w.type(u"ruleCode"_s, u"BASE_5"_s);
            w.type(u"ruleName"_s, u"Базовый"_s);
            w.type(u"ruleValue"_s, u"5"_s);
            w.press(u"saveRule"_s);
            QTRY_VERIFY(!visibleNamed(u"ruleCode"_s));
        } else {
            // Starts the load without waiting for it; the retrying checks below wait for its
            // result.
            spawn(w.tab->_load(), u"test reload"_s);
        }
        QTRY_VERIFY(w.ruleRow(u"BASE_5"_s));
        // The rule row and the new version number together show that both the rules and the
        // settings were fetched again.
        QTRY_COMPARE(w.text(u"loyaltySettings"_s), u"Версия 5, действует с 01.03.2026"_s);
        QVERIFY(w.tab->dirty());
        // Version 5 has a lifetime of 365 and two tiers, so 120 and the third tier can only be the
        // kept edits.
        QCOMPARE(w.text(u"lifetimeDays"_s), u"120"_s);
        QCOMPARE(w.text(u"tierName-2"_s), u"Платина"_s);
        QVERIFY(w.shows(u"changeCard"_s));
    }

    // A new language re-words the save row in place and keeps what was typed.
    void aLanguageSwitchKeepsTheSaveRow() {
        ProgramWindow w;
        QVERIFY(w.loaded());
        w.type(u"lifetimeDays"_s, u"120"_s);
        QTRY_VERIFY(w.shows(u"changeCard"_s));
        // Held weakly: a bar that was rebuilt instead of re-worded leaves this pointer null or
        // different from the one found later.
        const QPointer<SaveBar> bar = w.find<SaveBar>(u"saveSettings"_s);
        QVERIFY(bar);
        setAppLanguage(u"kk"_s);
        const bool kept = bar && w.find<SaveBar>(u"saveSettings"_s) == bar;
        const QString label = bar ? bar->saveButton()->params().label : QString();
        QStringList shown;
        for (const QLabel* l : bar->findChildren<QLabel*>())
            shown << l->text();
        // Russian is put back before any check, because a failing check returns at once and would
        // leave Kazakh to the tests that follow. That is why the results are gathered in locals
        // first.
        setAppLanguage(u"ru"_s);
        QVERIFY(kept);
        QCOMPARE(label, stringsFor(u"kk"_s).bonus().saveVersion());
        QVERIFY2(shown.contains(stringsFor(u"kk"_s).bonus().unsaved()), qPrintable(shown.join(u"|"_s)));
        QCOMPARE(w.text(u"lifetimeDays"_s), u"120"_s);
    }

    // A new theme re-colours the tiers in place: the typed name, its field and the focus stay.
    void aThemeChangeKeepsTheTiers() {
        ProgramWindow w;
        QVERIFY(w.loaded());
        w.press(u"addTier"_s);
        QTRY_VERIFY(w.find(u"tierName-2"_s));
        w.type(u"tierName-2"_s, u"Платина"_s);
        // Weak pointers to the field and its error label show whether the row was re-coloured or
        // replaced by a new one.
        const QPointer<QLineEdit> name = w.need<QLineEdit>(u"tierName-2"_s);
        const QPointer<QLabel> error = w.need<QLabel>(u"tierError-2"_s);
        name->window()->activateWindow();
        // A field can hold the keyboard focus only in an active window, so the activation is
        // waited for before the focus is set.
        QVERIFY(QTest::qWaitForWindowActive(name->window()));
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        const TabroTheme before = TabroTheme::of();
        const TabroTheme other = before.isDark() ? TabroTheme::light(before.palette) : TabroTheme::dark(before.palette);
        // A precondition of the test: if both themes had the same problem colour, the ink check
        // would pass without any re-colouring.
        QVERIFY(other.problem.foreground != before.problem.foreground);
        TabroTheme::setCurrent(other);
        const bool kept = name && error && w.find<QLineEdit>(u"tierName-2"_s) == name;
        const bool focused = name && name->hasFocus();
        const QColor ink = error ? error->palette().color(QPalette::WindowText) : QColor();
        // The former theme returns before the checks, since a failing one would end the test with
        // the other theme still set.
        TabroTheme::setCurrent(before);
        QVERIFY(kept);
        QVERIFY(focused);
        QCOMPARE(ink, other.problem.foreground);
        QCOMPARE(name->text(), u"Платина"_s);
    }

    // Piles up several kinds of change: a bad value, a removed tier, a comment too short and an
    // error already drawn. Cancel has to undo them together, with the lifetime back at 365 and
    // both tiers in place.
    void cancelRefillsFromTheCurrentVersion() {
        ProgramWindow w;
        QVERIFY(w.loaded());
        w.type(u"lifetimeDays"_s, u"0"_s);
        w.press(u"removeTier-0"_s);
        QTRY_COMPARE(w.tab->tiers().size(), 1);
        w.typeComment(u"x"_s);
        w.press(u"saveSettingsButton"_s);
        QTRY_VERIFY(w.error(u"lifetimeDaysError"_s));
        w.press(u"cancelChanges"_s);
        QTRY_VERIFY(!w.tab->dirty());
        QCOMPARE(w.text(u"lifetimeDays"_s), u"365"_s);
        QCOMPARE(w.tab->tiers().size(), 2);
        QVERIFY(!w.error(u"lifetimeDaysError"_s));
        QVERIFY(!w.shows(u"changeCard"_s));
    }

    void rulesReadAsTheServerSends() {
        // One rule by percent, one by fixed amount with a minimum and channels, and one with
        // neither, whose title must say there is no cashback. DRONE is a channel code without a
        // name of its own.
        const QJsonArray items{
            rule(u"BASE_5"_s, u"5.0"_s, QJsonValue(), QJsonValue(), {}),
            rule(u"FIXED"_s, QJsonValue(), u"150.00"_s, u"3000"_s, {"WEB", "POS", "DRONE"}),
            rule(u"NONE"_s, QJsonValue(), QJsonValue(), QJsonValue(), {})};
        ProgramWindow w(FakeResponse::json(settingsOf(version())), FakeResponse::json(rulesOf(items)));
        QVERIFY(w.loaded());
        QVERIFY(!w.shows(u"noRules"_s));
        // The percent is shown as sent, 5.0, without the cutting that the form's fields get.
        QCOMPARE(w.ruleRow(u"BASE_5"_s)->title, u"Кешбэк BASE_5 · 5.0 %"_s);
        QCOMPARE(w.ruleRow(u"BASE_5"_s)->subtitle, u"Версия 2 с 10.02.2026"_s);
        QCOMPARE(w.ruleRow(u"FIXED"_s)->title, u"Кешбэк FIXED · 150\u00a0₸"_s);
        // An unknown channel is still listed, under a general name, so the rule does not look
        // narrower than it is. The amounts are grouped with non-breaking spaces, which an ordinary
        // space would not match here.
        QCOMPARE(w.ruleRow(u"FIXED"_s)->subtitle,
                 u"Версия 2 с 10.02.2026 · Сайт, Касса, Другой канал · от 3\u00a0000\u00a0₸"_s);
        QCOMPARE(w.ruleRow(u"NONE"_s)->title, u"Кешбэк NONE · нет"_s);
        QCOMPARE(w.rules()->part(u"archiveRule-FIXED"_s)->tooltip, u"В архив"_s);
        // A second window with the default answers, where the rule list is empty.
        ProgramWindow empty;
        QVERIFY(empty.loaded());
        QVERIFY(empty.shows(u"noRules"_s));
        QCOMPARE(empty.text(u"noRules"_s), u"Правил нет: кешбэк не начисляется"_s);
    }

    void ruleCodesAsTyped_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one letter") << u"B"_s << false;
        QTest::newRow("BASE_5") << u"BASE_5"_s << true;
        QTest::newRow("lower case") << u"base_5"_s << false;
        QTest::newRow("leading digit") << u"5BASE"_s << false;
        QTest::newRow("a space") << u"BASE 5"_s << false;
        // One letter and 63 more make 64, the longest code accepted; the next row adds one more
        // and is refused.
        QTest::newRow("64 characters") << u"B"_s + QString(63, u'X') << true;
        QTest::newRow("65 characters") << u"B"_s + QString(64, u'X') << false;
        // In many regular expressions a dollar sign also matches before a final newline, so such a
        // code could slip through a pattern that looks strict.
        QTest::newRow("trailing newline") << u"BASE_5\n"_s << false;
    }
    void ruleCodesAsTyped() {
        QFETCH(QString, code);
        QFETCH(bool, accepted);
        QCOMPARE(ProgramTab::ruleCodeValid(code), accepted);
    }

    void theRuleDialogSendsWhatWasChosen_data() {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QStringList>("presses"); // channel chips in the order pressed
        QTest::addColumn<QJsonObject>("body");    // none: the save stays disabled
        // Only what was filled in is sent: without a minimum or channels their keys are absent,
        // not null or empty.
        QTest::newRow("percent 5,5, nothing else")
            << false << u"5,5"_s << QString() << QStringList{}
            << QJsonObject{{"code", "BASE_5"}, {"name", "Базовый"}, {"percent", "5.5"}};
        QTest::newRow("fixed 5,5 from 1 000")
            << true << u"5,5"_s << u"1 000"_s << QStringList{}
            << QJsonObject{
                   {"code", "BASE_5"}, {"name", "Базовый"}, {"fixedAmount", "5.5"}, {"minAmount", "1000"}};
        QTest::newRow("WEB then POS") << false << u"5"_s << QString() << QStringList{"WEB", "POS"}
                                      << QJsonObject{{"code", "BASE_5"},
                                                     {"name", "Базовый"},
                                                     {"percent", "5"},
                                                     {"channels", QJsonArray{"WEB", "POS"}}};
        // Channels go out in the order chosen, and a channel pressed off loses its place: WEB;
        // WEB, POS; POS; POS, WEB.
        QTest::newRow("WEB, POS, WEB off and on")
            << false << u"5"_s << QString() << QStringList{"WEB", "POS", "WEB", "WEB"}
            << QJsonObject{{"code", "BASE_5"},
                           {"name", "Базовый"},
                           {"percent", "5"},
                           {"channels", QJsonArray{"POS", "WEB"}}};
        QTest::newRow("three decimals") << false << u"5.125"_s << QString() << QStringList{} << QJsonObject{};
        QTest::newRow("a minimum with letters")
            << true << u"5"_s << u"сто"_s << QStringList{} << QJsonObject{};
    }
    void theRuleDialogSendsWhatWasChosen() {
        QFETCH(bool, fixed);
        QFETCH(QString, value);
        QFETCH(QString, minimum);
        QFETCH(QStringList, presses);
        QFETCH(QJsonObject, body);
        ProgramWindow w;
        w.f->server.on("POST", kRules, FakeResponse::json(QJsonObject{{"id", "r-new"}}));
        QVERIFY(w.loaded());
        QVERIFY(w.openRuleDialog());
        QVERIFY(!w.enabled(u"saveRule"_s));
        w.type(u"ruleCode"_s, u"BASE_5"_s);
        w.type(u"ruleName"_s, u" Базовый "_s);
        w.type(u"ruleValue"_s, value);
        if (fixed) {
            // Pressed after the value is typed, since what matters is that changing the kind does
            // not clear it.
            w.press(u"ruleKind-amount"_s);
            // The typed value stays under its new label.
            QCOMPARE(w.text(u"ruleValue"_s), value);
        }
        if (!minimum.isEmpty())
            w.type(u"ruleMinAmount"_s, minimum);
        for (const QString& code : presses) {
            // The state is read before the press and its flip is waited for, so that pressing WEB
            // twice in a row counts as two separate changes.
            const bool was = w.need<QWidget>(u"ruleChannel-"_s + code)->property("selected").toBool();
            w.press(u"ruleChannel-"_s + code);
            QTRY_COMPARE(w.need<QWidget>(u"ruleChannel-"_s + code)->property("selected").toBool(), !was);
        }
        // An empty body in the data means the dialog must not let this input be sent at all.
        QCOMPARE(w.enabled(u"saveRule"_s), !body.isEmpty());
        if (body.isEmpty())
            return;
        w.press(u"saveRule"_s);
        // The dialog closes once the rule is accepted; a refusal would keep it open, as the next
        // test shows.
        QTRY_VERIFY(!visibleNamed(u"ruleCode"_s));
        QCOMPARE(w.f->server.requests("POST", kRules).first().json(), QJsonValue(body));
        QTRY_COMPARE(w.message(), u"Правило создано"_s);
    }

    void aRefusedRuleStaysInTheDialog() {
        ProgramWindow w;
        w.f->server.on("POST", kRules, FakeResponse::error(409, u"CONFLICT"_s, u"Код уже занят"_s));
        QVERIFY(w.loaded());
        QVERIFY(w.openRuleDialog());
        w.type(u"ruleCode"_s, u"BASE_5"_s);
        w.type(u"ruleName"_s, u"Базовый"_s);
        w.type(u"ruleValue"_s, u"5"_s);
        w.press(u"saveRule"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kRules));
        QTRY_VERIFY(visibleNamed(u"formError"_s));
        QVERIFY(visibleNamed(u"ruleCode"_s));
        QCOMPARE(w.text(u"ruleName"_s), u"Базовый"_s);
        // The single GET is the first load: a refused rule changes nothing on the server, so the
        // list is not fetched again.
        QCOMPARE(w.f->server.count("GET", kRules), 1);
    }

    void archivingAsksAReasonAndReloads() {
        const QJsonArray items{rule(u"BASE_5"_s, u"5"_s, QJsonValue(), QJsonValue(), {})};
        ProgramWindow w(FakeResponse::json(settingsOf(version())), FakeResponse::json(rulesOf(items)));
        // The address holds the rule's id, not its code, hence the lower case.
        const QString archive = kRules + u"/r-base_5/archive"_s;
        w.f->server.on("POST", archive, FakeResponse::empty());
        QVERIFY(w.loaded());
        QVERIFY(w.rules()->part(u"archiveRule-BASE_5"_s));
        // The archive button is a painted part of the row and not a widget, so it is clicked by
        // its place in the list.
        QTest::mouseClick(w.rules(), Qt::LeftButton, {},
                          w.rules()->part(u"archiveRule-BASE_5"_s)->box.center());
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        // Two letters once trimmed, which is too short for a reason, so the confirm button stays
        // disabled.
        w.type(u"reason"_s, u" аб "_s);
        QVERIFY(!w.enabled(u"confirmReason"_s));
        w.type(u"reason"_s, u"Заменено новым"_s);
        QVERIFY(w.enabled(u"confirmReason"_s));
        // Swapped before confirming, so that the reload after archiving finds no rules; the note
        // about an empty list can then appear only if that reload happened.
        w.f->server.on("GET", kRules, FakeResponse::json(rulesOf({})));
        w.press(u"confirmReason"_s);
        QVERIFY(w.f->server.waitForRequest("POST", archive));
        QCOMPARE(w.f->server.requests("POST", archive).first().json(),
                 QJsonValue(QJsonObject{{"reason", "Заменено новым"}}));
        QTRY_VERIFY(w.shows(u"noRules"_s));
        QCOMPARE(w.message(), u"Правило в архиве"_s);
    }

    void theCardsStandSideBySideOnAWidePage_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("wide") << 1400 << true;
        // This row and the next hold the change of layout from both sides: one pixel less and the
        // cards are stacked.
        QTest::newRow("900") << 900 << true;
        QTest::newRow("899") << 899 << false;
    }
    void theCardsStandSideBySideOnAWidePage() {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        ProgramWindow w(FakeResponse::json(settingsOf(version())), FakeResponse::json(rulesOf({})),
                        QSize(width, 900));
        QVERIFY(w.loaded());
        auto* settings = w.need<QWidget>(u"settingsCard"_s);
        auto* tiers = w.need<QWidget>(u"tiersCard"_s);
        if (sideBySide) {
            // Only the first comparison waits for the layout to settle; once the cards stand in
            // their final order, the rest can be read directly.
            QTRY_VERIFY(settings->x() < tiers->x());
            QCOMPARE(settings->y(), tiers->y());
            QCOMPARE(settings->width(), tiers->width());
        } else {
            // Stacked, the tiers above.
            QTRY_VERIFY(tiers->y() < settings->y());
            QCOMPARE(settings->x(), tiers->x());
        }
    }

    // Deletes the tab while its save is still unanswered, then lets the answer come. The test
    // passes if the late answer finds nothing left to touch.
    void closedMidSave() {
        ProgramWindow w;
        FakeHold gate;
        w.f->server.on("POST", kVersions, FakeResponse::json(settingsOf(version(4))).held(gate));
        QVERIFY(w.loaded());
        w.type(u"lifetimeDays"_s, u"200"_s);
        w.typeComment();
        QVERIFY(w.saveShown());
        w.press(u"saveSettingsButton"_s);
        // The request has reached the server and its answer is held, so from here the tab is in
        // the middle of saving.
        QVERIFY(gate.waitForRequest());
        // Saving: no second press, no cancel.
        QTRY_VERIFY(!w.enabled(u"saveSettingsButton"_s));
        // The cancel button may be gone or merely hidden while saving; both are accepted.
        QVERIFY(!w.find(u"cancelChanges"_s) || !w.shows(u"cancelChanges"_s));
        // The tab goes before the answer is released; in the other order the save could finish
        // first and the case would not be tested.
        delete w.tab;
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Waiting for the answer and then for queued work makes a late callback run inside this
        // test, where a crash would be blamed on the right place.
        QVERIFY(queuedWorkDone());
    }
};

TABRO_TEST(ProgramTabTest)
#include "program_tab_test.moc"
