// The team mood tab: the average and count texts, the series bars, the period's days, loading
// both answers at once with the newest period winning, the two settings and their saves, the
// empty answer, the request mark, and closing the tab with a load under way.
#include "app_language.h"
#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "team_mood_fixture.h"
#include "test_main.h"
#include "theme/tabro_theme.h"
#include "ui/reports/report_page.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Taken by language code and not from the app's current language, so the expected texts stay
// Russian even while a test has switched the app to another one.
const StaffTexts& ru() {
    return stringsFor(u"ru"_s).staff();
}

// Puts the three parameters into one text, such as "2026-03-01 2026-03-07 day", so one comparison
// covers them all. A missing parameter leaves its place empty and the text no longer matches.
QString query(const FakeRequest& r) {
    return r.query.queryItemValue(u"from"_s) + u' ' + r.query.queryItemValue(u"to"_s) + u' ' +
           r.query.queryItemValue(u"by"_s);
}

// Counts exact matches at any depth below root. Visibility is asked relative to root, so a label
// hidden itself or inside a hidden part is not counted, while root need not be on the screen.
int labelsWith(const QWidget* root, const QString& text) {
    int n = 0;
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->text() == text && label->isVisibleTo(root))
            ++n;
    return n;
}

// Tells whether the switch can be pressed, not whether it is checked. A null row gives false; any
// other row must really be a TabroSwitchRow, as the static_cast does not check it.
bool switchOn(const QWidget* row) {
    return row && static_cast<const TabroSwitchRow*>(row)->switchWidget()->isEnabled();
}

} // namespace

class TeamMoodTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The text is rounded to one digit while the level keeps the hundredths as a whole number:
    // 4.25 gives "4,3" and 425. So 4.96 reads "5,0" but its level stays 496, short of the full
    // 500.
    void averages_data() {
        QTest::addColumn<QJsonValue>("average");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        QTest::newRow("4.25 rounds up") << QJsonValue(4.25) << u"4,3"_s << 425;
        QTest::newRow("4.24 rounds down") << QJsonValue(4.24) << u"4,2"_s << 424;
        QTest::newRow("4.00 as a number keeps its fraction") << QJsonValue(4.0) << u"4,0"_s << 400;
        QTest::newRow("4.96 carries") << QJsonValue(4.96) << u"5,0"_s << 496;
        QTest::newRow("a text") << QJsonValue(u"4.25"_s) << u"4,3"_s << 425;
        QTest::newRow("one fraction digit") << QJsonValue(4.2) << u"4,2"_s << 420;
        QTest::newRow("3.00 as a text") << QJsonValue(u"3.00"_s) << u"3,0"_s << 300;
        // Putting an undefined value into a QJsonObject leaves the key out, so this row tests an
        // absent key, while the next one tests a key that is there and holds null.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << u"нет"_s << 0;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << u"нет"_s << 0;
        QTest::newRow("no number") << QJsonValue(u"n/a"_s) << u"нет"_s << 0;
        // The text and the level part ways here: the figure is still written, rounded and with the
        // typographic minus U+2212, but a level cannot go below 0.
        QTest::newRow("negative: the sign set aside") << QJsonValue(-4.25) << u"\u22124,3"_s << 0;
    }
    void averages() {
        QFETCH(QJsonValue, average);
        QFETCH(QString, text);
        QFETCH(int, level);
        // As the results read the figure from the answer.
        const std::optional<QString> read = MoodFigures::fromJson({{"average", average}}).average;
        // Both functions take the same optional text, whether the answer held a number or a
        // string, so the two JSON forms of 4.25 must end in the same result.
        QCOMPARE(moodAverage(read, ru()), text);
        QCOMPARE(moodLevel(read), level);
    }

    // Russian picks the word by the last digits: 21 goes with 1 and 22 with 2, but 11 and 12 take
    // the third form despite their endings. The count is passed twice, as grouped text to print
    // and as a number, since "1 000" is written with a no-break space.
    void answerCounts() {
        const struct {
            int n;
            QString text;
        } cases[] = {{1, u"1 ответ"_s},   {21, u"21 ответ"_s},   {22, u"22 ответа"_s},
                     {11, u"11 ответов"_s}, {12, u"12 ответов"_s}, {1000, u"1\u00A0000 ответов"_s}};
        for (const auto& c : cases)
            QCOMPARE(ru().answersN(grouped(c.n), c.n), c.text);
    }

    // The level out of 500 sets the length; under 3.00 the attention colour. JSON numbers drop
    // trailing zeros, so 3.00 arrives as 3 and must still read 300.
    void bars() {
        const TabroTheme& theme = TabroTheme::of();
        const struct {
            QJsonValue average;
            bool attention;
            int level;
        } cases[] = {{2.99, true, 299}, {3.0, false, 300}, {u"3.00"_s, false, 300}, {5.0, false, 500}};
        // 2.99 and 3.00 stand on either side of the colour change, so a comparison that took in
        // 300 itself would fail on the second and third rows.
        for (const auto& c : cases) {
            MoodBar bar(MoodPoint::fromJson(moodPoint(u"2026-03-02"_s, c.average, 58, 31.0)), true, ru());
            QCOMPARE(bar.level(), c.level);
            QCOMPARE(bar.barColor(), c.attention ? theme.attention.foreground : theme.palette.color);
            for (const int width : {800, 400}) {
                const QRect track = bar.track(width);
                // Multiplied before dividing, because in whole numbers 299 / 500 alone would be 0.
                // At 800 wide the track is 438, so level 299 fills 438 * 299 / 500 = 261 pixels;
                // level 500 fills the track exactly.
                QCOMPARE(bar.filled(width).width(), track.width() * c.level / 500);
            }
        }
        // Wide, one line: the label's 120 (weekly), the bar, 12, then the summary in 230.
        MoodBar weekly(MoodPoint::fromJson(moodPoint(u"2026-03-02"_s, 4.25, 21, 4.8)), true, ru());
        QCOMPARE(weekly.label(), u"с 02.03"_s);
        QCOMPARE(weekly.summary(), u"4,3 · 21 ответ · тяжело 4,8 %"_s);
        // The top is taken from the bar itself, so the check holds the left edge, the width of 438
        // and the height of 14, and leaves the vertical place free.
        QCOMPARE(weekly.track(800), QRect(120, weekly.track(800).top(), 800 - 120 - 12 - 230, 14));
        // Narrow, the bar under the label and the summary, the whole width.
        QCOMPARE(weekly.track(400).left(), 0);
        QCOMPARE(weekly.track(400).width(), 400);
        QVERIFY(weekly.track(400).top() > 14);
        MoodBar daily(MoodPoint::fromJson(moodPoint(u"2026-03-07"_s, 4.0, 2, 0)), false, ru());
        QCOMPARE(daily.label(), u"07.03"_s);
        // A daily label has no "с" before the date, and its column is 64 wide instead of 120.
        QCOMPARE(daily.track(800).left(), 64);
        // A weekly point whose day does not read falls back to the day's text.
        MoodBar odd(MoodPoint::fromJson(moodPoint(u"soon"_s, 4.0, 2, 0)), true, ru());
        // The text has four letters, so the first five characters are the whole of it.
        QCOMPARE(odd.label(), u"soon"_s.left(5));
    }

    // Counted back from the machine's date, whatever the branch's: late on 7 March here is
    // already 8 March in Almaty.
    void periods() {
        MoodTab x;
        // Has to come before open(), which sends the first request with its days already counted
        // back from this moment.
        fixMoodToday(QDateTime(kMoodToday, QTime(23, 30)));
        moodRoutes(x.server());
        x.open();
        // Both ends are counted: the week is 7 days, 8 February to 7 March is 21 + 7 = 28 days,
        // and 7 December to 7 March is 25 + 31 + 28 + 7 = 91 days, or 13 weeks. Only the week is
        // asked by day.
        const struct {
            QString period;
            QString query;
            QString note;
        } cases[] = {
            {u"week"_s, u"2026-03-01 2026-03-07 day"_s, u"С 1 по 7 марта"_s},
            {u"quarter"_s, u"2025-12-07 2026-03-07 week"_s, u"С 7 декабря по 7 марта"_s},
            {u"month"_s, u"2026-02-08 2026-03-07 week"_s, u"С 8 февраля по 7 марта"_s},
        };
        // The tab opens on the month. That is why the month stands last in the table: each press
        // in the loop then chooses a period other than the current one.
        QCOMPARE(query(x.requests("GET", u"/team-mood"_s).last()), cases[2].query);
        for (const auto& c : cases) {
            pressControl(x.need(u"moodPeriod-"_s + c.period));
            QTRY_COMPARE(x.tab->period(), c.period);
            QTRY_VERIFY(x.tab->data());
            // The log grows with each pass, so the request of this pass is the last one in it.
            QCOMPARE(query(x.requests("GET", u"/team-mood"_s).last()), c.query);
            QCOMPARE(x.text(u"moodRange"_s), c.note + u" · ответы сотрудников в конце смены"_s);
            QCOMPARE(x.need<TabroSegmented>(u"moodPeriod"_s)->params().selected.toString(), c.period);
        }
    }

    // Both are asked before either answers; the body shows once both came.
    void bothAtOnce() {
        MoodTab x;
        FakeHold mood;
        FakeHold settings;
        x.server().on("GET", kStaffBase + u"/team-mood"_s, FakeResponse::json(moodAnswer()).held(mood));
        x.server().on("GET", kStaffBase + u"/team-mood/settings"_s, FakeResponse::json(moodSettings()).held(settings));
        x.open(1280, false);
        // Neither answer is released until both requests have arrived. If the tab asked for the
        // settings only after the results, the second wait would fail.
        QVERIFY(mood.waitForRequest());
        QVERIFY(settings.waitForRequest());
        QVERIFY(x.shows(u"moodLoading"_s));
        mood.release();
        // The results came; the tab still waits for the settings.
        QTRY_COMPARE(x.c().api().client()->inFlight(), 1);
        // Lets the delivered results be worked through first; otherwise data() could be empty only
        // because the tab had not got to them yet.
        QVERIFY(queuedWorkDone());
        QVERIFY(!x.tab->data());
        QVERIFY(x.shows(u"moodLoading"_s));
        settings.release();
        QTRY_VERIFY(x.tab->data());
        QTRY_VERIFY(x.shows(u"moodBody"_s));
        // The first 22 characters are exactly the range, without the note that follows it.
        QCOMPARE(x.text(u"moodRange"_s).left(22), u"С 8 февраля по 7 марта"_s);
    }

    void eitherFailing_data() {
        QTest::addColumn<QString>("failing");
        QTest::newRow("results") << u"/team-mood"_s;
        QTest::newRow("settings") << u"/team-mood/settings"_s;
        // An empty path marks the case where the request succeeds but its body is an array, which
        // must end in the same error as a refused request.
        QTest::newRow("not an object") << u""_s;
    }
    void eitherFailing() {
        QFETCH(QString, failing);
        MoodTab x;
        moodRoutes(x.server());
        if (failing.isEmpty())
            x.server().on("GET", kStaffBase + u"/team-mood"_s, FakeResponse::json(QJsonArray{1, 2}));
        else
            x.server().on("GET", kStaffBase + failing, FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Сбой"_s));
        x.open();
        QTRY_VERIFY(x.shows(u"moodError"_s));
        QVERIFY(!x.tab->data());
        QVERIFY(!x.find(u"moodBody"_s));
        // One failure message for the tab, whichever of the two requests went wrong.
        QCOMPARE(labelsWith(x.window.get(), Strings::of().common().loadFailed()), 1);
        // Choosing a period loads again.
        moodRoutes(x.server());
        pressControl(x.need(u"moodPeriod-week"_s));
        QTRY_VERIFY(x.tab->data());
        // The error may be gone altogether or only hidden; both are accepted.
        QVERIFY(!x.find(u"moodError"_s) || !x.shows(u"moodError"_s));
    }

    // Two quick changes answered out of order: the second period's answer stays.
    void newestPeriodWins() {
        MoodTab x;
        moodRoutes(x.server());
        x.open();
        FakeHold week;
        FakeHold quarter;
        // The two routes are told apart by their queries. Only the week is asked by day, while the
        // quarter shares "week" with the month and so needs its first day, 2025-12-07.
        x.server().on("GET", kStaffBase + u"/team-mood?by=day"_s, FakeResponse::json(moodAnswer(1.11)).held(week));
        x.server().on("GET", kStaffBase + u"/team-mood?from=2025-12-07"_s,
                      FakeResponse::json(moodAnswer(3.33)).held(quarter));
        pressControl(x.need(u"moodPeriod-week"_s));
        // The week's request must be under way before the next press, or there would be no older
        // answer left to arrive late.
        QVERIFY(week.waitForRequest());
        pressControl(x.need(u"moodPeriod-quarter"_s));
        QVERIFY(quarter.waitForRequest());
        quarter.release();
        QTRY_VERIFY(x.tab->data());
        week.release();
        // The late answer has to be delivered before the checks. Had it been taken, the average
        // would now be 1.11 and not 3.33.
        QVERIFY(allAnswered(*x.c().api().client()));
        QCOMPARE(x.tab->period(), u"quarter"_s);
        // The data keep the average as text with both digits; only the tile rounds it to "3,3".
        QCOMPARE(x.tab->data()->total.average, std::optional(u"3.33"_s));
        QCOMPARE(x.need(u"moodAverageValue"_s)->accessibleName(), u"3,3"_s);
    }

    // One key goes; both switches wait meanwhile; afterwards both answers are asked again.
    void switchingASetting() {
        MoodTab x;
        moodRoutes(x.server());
        x.open();
        QVERIFY(switchOn(x.find(u"moodEnabled"_s)) && switchOn(x.find(u"moodNames"_s)));
        QVERIFY(!x.shows(u"ownerChanges"_s));
        FakeHold save;
        x.server().on("PUT", kStaffBase + u"/team-mood/settings"_s,
                      FakeResponse::json(moodSettings(true, true, true)).held(save));
        // Drops the requests made by open(), so the counts of one below can only come from the
        // loading after the save.
        x.server().clearLog();
        pressControl(x.need(u"moodNames"_s));
        QVERIFY(save.waitForRequest());
        QVERIFY(x.tab->saving());
        // Checked while the answer is still held, the only time at which both switches must be
        // blocked. The one not pressed is blocked too.
        QVERIFY(!switchOn(x.find(u"moodEnabled"_s)) && !switchOn(x.find(u"moodNames"_s)));
        const QList<FakeRequest> puts = x.requests("PUT", u"/team-mood/settings"_s);
        QCOMPARE(puts.size(), 1);
        // Names were off, so the press asks for true. The body must not repeat "enabled", which
        // the user did not touch.
        QCOMPARE(puts.first().json().toObject(), (QJsonObject{{"showNames", true}}));
        save.release();
        QTRY_COMPARE(x.requests("GET", u"/team-mood"_s).size(), 1);
        QTRY_COMPARE(x.requests("GET", u"/team-mood/settings"_s).size(), 1);
        QTRY_VERIFY(x.tab->data());
        QVERIFY(!x.tab->saving());
        QVERIFY(switchOn(x.find(u"moodNames"_s)));
    }

    void aRefusedSave() {
        MoodTab x;
        moodRoutes(x.server());
        x.open();
        x.server().on("PUT", kStaffBase + u"/team-mood/settings"_s,
                      FakeResponse::error(403, u"FORBIDDEN"_s, u"Менять может собственник"_s));
        // Cleared after open(), so that a count of zero further down means the refusal caused no
        // new loading.
        x.server().clearLog();
        pressControl(x.need(u"moodEnabled"_s));
        QTRY_VERIFY(!x.tab->saving());
        QTRY_VERIFY(!x.message().isEmpty());
        // Both switches can be pressed again after the refusal, so the user is able to retry.
        QVERIFY(switchOn(x.find(u"moodEnabled"_s)) && switchOn(x.find(u"moodNames"_s)));
        QCOMPARE(x.need<TabroSwitchRow>(u"moodEnabled"_s)->switchWidget()->isEnabled(), true);
        // Waits out anything still under way, so a reload started late would already be in the log
        // when it is counted.
        QVERIFY(allAnswered(*x.c().api().client()));
        // The old values, and nothing loaded again.
        QCOMPARE(x.tab->settings()->enabled, true);
        QCOMPARE(x.requests("GET", u"/team-mood"_s).size(), 0);
        // The request did ask for false while the tab still holds true: a new value counts only
        // once the server has accepted it.
        QCOMPARE(x.requests("PUT", u"/team-mood/settings"_s).first().json().toObject(),
                 (QJsonObject{{"enabled", false}}));
    }

    void withoutCanManage() {
        MoodTab x;
        // "canManage" is a text here, not a boolean, and "showNames" is missing. Anything like
        // this must read as no right to change the settings.
        moodRoutes(x.server(), moodAnswer(), QJsonObject{{"enabled", true}, {"canManage", "yes"}});
        x.open();
        QVERIFY(x.shows(u"ownerChanges"_s));
        QCOMPARE(x.text(u"ownerChanges"_s), u"Менять может собственник сети"_s);
        QVERIFY(!switchOn(x.find(u"moodEnabled"_s)) && !switchOn(x.find(u"moodNames"_s)));
        // The press lands on a blocked switch. Waiting for the client before counting makes zero
        // PUTs mean that nothing was sent, not that it was still to come.
        pressControl(x.need(u"moodNames"_s));
        QVERIFY(allAnswered(*x.c().api().client()));
        QCOMPARE(x.requests("PUT", u"/team-mood/settings"_s).size(), 0);
    }

    void theBody() {
        MoodTab x;
        moodRoutes(x.server());
        x.open();
        QWidget* root = x.window.get();
        QCOMPARE(x.need(u"moodAverageValue"_s)->accessibleName(), u"3,9"_s);
        QCOMPARE(x.need(u"moodAnswersValue"_s)->accessibleName(), u"214"_s);
        QCOMPARE(labelsWith(root, u"раньше 4,0"_s), 1);
        QCOMPARE(labelsWith(root, u"раньше 198"_s), 1);
        QCOMPARE(x.need(u"moodHardValue"_s)->accessibleName(), u"12,6 %"_s);
        QCOMPARE(labelsWith(root, u"По неделям"_s), 1);
        QCOMPARE(x.need(u"moodSeries"_s)->findChildren<MoodBar*>().size(), 2);
        // The last cell of a row is the trend. With 9 answers it gives way to the "few data" text,
        // which the subtitle repeats; the other branch shows its earlier and later averages.
        const auto* branches = x.need<ReportTable>(u"moodBranches"_s);
        QCOMPARE(branches->params().rows.size(), size_t(2));
        const ReportRow& few = branches->params().rows[0];
        QCOMPARE(few.id, u"mood-r3"_s);
        QCOMPARE(few.cells.back().text, u"мало данных"_s);
        QCOMPARE(*few.subtitle, u"9 ответов · «тяжело» 33,3 % · мало данных"_s);
        QCOMPARE(branches->params().rows[1].cells.back().text, u"было 4,1, стало 3,4"_s);
        QCOMPARE(*branches->params().rows[1].value, u"3,8"_s);
        const auto* positions = x.need<ReportTable>(u"moodPositions"_s);
        QCOMPARE(positions->params().rows[0].id, u"mood-position-pos-cook"_s);
        QCOMPARE(*positions->params().rows[0].subtitle, u"72 ответа · «тяжело» 11,1 %"_s);
        // The heading's note depends on the settings: with names on it says who sees them, while
        // anEmptyAnswer expects the wording without names.
        QCOMPARE(labelsWith(root, u"С именами: так решила сеть, видит только собственник"_s), 1);
        const TabroRowList* comments = x.tab->commentList();
        QVERIFY(comments);
        QCOMPARE(comments->rows().size(), size_t(2));
        QCOMPARE(comments->rows()[0].key, u"moodComment-c1"_s);
        // The parts go in a set order: score, date, branch, position, employee. A missing part
        // takes its separator with it, as the second comment shows.
        QCOMPARE(comments->rows()[0].subtitle, u"Тяжело · 06.03.2026 · Достык · Курьер · Серикбаев Данияр"_s);
        // Without position and employee: score, date and branch only.
        QCOMPARE(comments->rows()[1].subtitle, u"Хорошо · 05.03.2026 · Абая"_s);
    }

    // A new language re-texts the body where it stands: the focused setting keeps its focus,
    // the tiles, headings, bars, tables and comments read in the new language, nothing is read.
    void aLanguageSwitchKeepsTheBody() {
        MoodTab x;
        moodRoutes(x.server());
        x.open();
        QWidget* root = x.window.get();
        // A QPointer turns null when its widget is deleted. A rebuilt body would then differ from
        // it, even if the new widget got the old address.
        const QPointer<QWidget> body = x.need(u"moodBody"_s);
        const QPointer<QWidget> tile = x.need(u"moodAverage"_s);
        const QPointer<TabroRowList> comments = x.tab->commentList();
        QWidget* focused = x.need<TabroSwitchRow>(u"moodEnabled"_s)->switchWidget();
        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        // The check of the comments further down proves something only if the two languages word
        // this score differently.
        QVERIFY(ru().moodScore(2) != stringsFor(u"kk"_s).staff().moodScore(2));
        // The number of all requests so far; the same number at the end shows that the new
        // language asked the server for nothing.
        const qsizetype sent = x.server().requests().size();
        const QString rangeInRussian = x.text(u"moodRange"_s);

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        const StaffTexts& kk = stringsFor(u"kk"_s).staff();
        // The same widgets must still be there, not new ones with the same names.
        QCOMPARE(x.find(u"moodBody"_s), body.data());
        QCOMPARE(x.find(u"moodAverage"_s), tile.data());
        QCOMPARE(x.tab->commentList(), comments.data());
        QVERIFY(focused->hasFocus());
        // None left in Russian over the whole window and exactly one in Kazakh on the tile, so the
        // label was changed and not joined by a second one.
        QCOMPARE(labelsWith(root, ru().averageOf5()), 0);
        QCOMPARE(labelsWith(tile, kk.averageOf5()), 1);
        QCOMPARE(labelsWith(root, kk.byWeeks()), 1);
        QCOMPARE(labelsWith(root, kk.byPositions()), 1);
        QCOMPARE(x.need<TabroSwitchRow>(u"moodEnabled"_s)->switchWidget(), focused);
        QCOMPARE(x.need<TabroSwitchRow>(u"moodEnabled"_s)->titleLabel()->text(), kk.askMood());
        for (const TabroSegment& segment : x.need<TabroSegmented>(u"moodPeriod"_s)->params().segments)
            QCOMPARE(segment.label, kk.moodPeriod(segment.value.toString()));
        QVERIFY(x.text(u"moodRange"_s) != rangeInRussian);
        const auto* branches = x.need<ReportTable>(u"moodBranches"_s);
        QCOMPARE(branches->params().columns[1].label, kk.answers());
        QCOMPARE(branches->params().rows[0].cells.back().text, kk.fewData());
        QCOMPARE(x.need<ReportTable>(u"moodPositions"_s)->params().columns[0].label, kk.position());
        QVERIFY(comments->rows()[0].subtitle.startsWith(kk.moodScore(2) + u" · "_s));
        const auto bars = x.need(u"moodSeries"_s)->findChildren<MoodBar*>();
        QCOMPARE(bars.size(), 2);
        // A bar made afresh in Kazakh gives the expected texts. Its figures have to equal those of
        // the first point of the series in the fixture's answer, or the comparison fails for no
        // fault of the tab.
        const MoodBar fresh(MoodPoint::fromJson(moodPoint(u"2026-02-23"_s, 4.1, 51, 7.8)), true, kk);
        QCOMPARE(bars.first()->summary(), fresh.summary());
        QCOMPARE(bars.first()->label(), fresh.label());
        QCOMPARE(x.server().requests().size(), sent);
    }

    // A new theme colours the body where it stands: every part stays, the focused setting keeps
    // its focus, and the muted notes and the trend column take the dark theme's ink.
    void aThemeSwitchKeepsTheBody() {
        MoodTab x;
        moodRoutes(x.server());
        x.open();
        QWidget* focused = x.need<TabroSwitchRow>(u"moodEnabled"_s)->switchWidget();
        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        // Noted before the switch, so that gone() can name the parts that did not outlive it.
        const KeptWidgets kept(x.window.get());
        const qsizetype sent = x.server().requests().size();

        kitTestTheme(TabroBrightness::dark);
        // A failed QVERIFY returns from the test at once. The guard brings the default theme back
        // even then, so the next tests do not run dark.
        const auto light = qScopeGuard([] { kitTestTheme(); });
        QVERIFY(queuedWorkDone());
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", "_s)));
        QVERIFY(focused->hasFocus());
        // Asked through a widget that was there before the switch, which shows that the new theme
        // has reached the standing body.
        const TabroTheme& dark = TabroTheme::of(focused);
        QVERIFY(dark.isDark());
        QCOMPARE(x.need<QLabel>(u"moodRange"_s)->palette().color(QPalette::WindowText), dark.neutrals.muted);
        // The first row is the branch with few data, whose trend text is muted, so a colour kept
        // from the light theme would show here.
        QCOMPARE(x.need<ReportTable>(u"moodBranches"_s)->params().rows[0].cells.back().color, dark.neutrals.muted);
        QCOMPARE(x.server().requests().size(), sent);
    }

    void anEmptyAnswer() {
        MoodTab x;
        // The answer has no totals at all. It says "day" although the tab opened on the month,
        // which is asked by week, so the heading "По дням" follows the answer and not the request.
        moodRoutes(x.server(), QJsonObject{{"by", "day"}, {"series", QJsonArray()}, {"restaurants", QJsonArray()},
                                           {"positions", QJsonArray()}, {"comments", QJsonArray()}});
        x.open(1280);
        QWidget* root = x.window.get();
        for (const QString& heading : {u"По дням"_s, u"По филиалам"_s, u"По должностям"_s, u"Комментарии"_s})
            QCOMPARE(labelsWith(root, heading), 1);
        QCOMPARE(labelsWith(root, u"Без имён, новые сначала"_s), 1);
        // Three for the series, the branches and the positions; the comments have an empty text of
        // their own, and no list is built for them.
        QTRY_COMPARE(labelsWith(root, u"Ответов за период нет"_s), 3);
        QCOMPARE(labelsWith(root, u"Комментариев нет"_s), 1);
        QCOMPARE(labelsWith(root, u"раньше нет"_s), 1); // no earlier average
        QVERIFY(!x.tab->commentList());
    }

    void theRequestMark() {
        // The mark belongs to one c() and is used up by taking it: nothing to take at first, then
        // set on a, invisible to b, taken once from a, and gone at the second try.
        MoodTab a;
        MoodTab b;
        QVERIFY(!takeTeamMoodRequest(a.c()));
        QVERIFY(requestTeamMood(a.c()));
        QVERIFY(!takeTeamMoodRequest(b.c()));
        QVERIFY(takeTeamMoodRequest(a.c()));
        QVERIFY(!takeTeamMoodRequest(a.c()));
    }

    void closedWhileLoadingAndSaving() {
        {
            MoodTab x;
            FakeHold hold;
            x.server().on("GET", kStaffBase + u"/team-mood"_s, FakeResponse::json(moodAnswer()).held(hold));
            x.server().on("GET", kStaffBase + u"/team-mood/settings"_s, FakeResponse::json(moodSettings()));
            x.open(1280, false);
            QVERIFY(hold.waitForRequest());
            // The tab goes between the request and its answer, while the window and the client
            // live on in x. The answer then arrives with nobody to receive it and must touch
            // nothing of the tab.
            delete x.tab.data();
            hold.release();
            QVERIFY(allAnswered(*x.c().api().client()));
        }
        {
            MoodTab x;
            moodRoutes(x.server());
            x.open();
            FakeHold save;
            x.server().on("PUT", kStaffBase + u"/team-mood/settings"_s, FakeResponse::json(moodSettings()).held(save));
            pressControl(x.need(u"moodEnabled"_s));
            QVERIFY(save.waitForRequest());
            // The same for a save, whose answer would otherwise unblock the switches and start a
            // reload on a deleted tab.
            delete x.tab.data();
            save.release();
            QVERIFY(allAnswered(*x.c().api().client()));
        }
    }
};

TABRO_TEST(TeamMoodTest)
#include "team_mood_test.moc"
