// The segments tab: its rows and heading, who may build, where rows lead, the audience bodies,
// the reload before a new audience's result, the result's lines, and loads that fail in part.
#include "app_language.h"
#include "async/spawn.h"
#include "segments_fixture.h"
#include "test_main.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/crm/audience_dialogs.h"
#include "ui/crm/customers_tab.h"

#include <QJsonDocument>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
// Joins the texts of all labels in the row, hidden ones too, in child order. A system row gives
// "name · size|rule"; a row with a single label has no bar in it.
QString title(const QWidget* row) {
    QStringList texts;
    for (const QLabel* l : row->findChildren<QLabel*>())
        texts << l->text();
    return texts.join(u'|');
}

// Null when nothing visible has this name or when the widget is not a line edit, so callers can
// wait on it with QTRY_VERIFY.
QLineEdit* dialogField(const QString& name) {
    return qobject_cast<QLineEdit*>(visibleNamed(name));
}

void setText(const QString& name, const QString& text) {
    QLineEdit* field = dialogField(name);
    // A failed check returns from this helper only. The test is marked as failed but its next
    // lines still run.
    QVERIFY2(field, qPrintable(name));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeInto(field, text);
}

void pressVisible(const QString& name) {
    QWidget* w = visibleNamed(name);
    // As in setText, a failure ends the helper and not the calling test; here it also keeps a null
    // widget from being pressed.
    QVERIFY2(w, qPrintable(name));
    pressControl(w);
}

// A finished result that tests adjust through `more`. Keys can be added or replaced this way but
// not taken out, so tests that need a key absent remove it from the returned object.
QJsonObject audienceResult(const QJsonObject& more = {}) {
    QJsonObject r{
        {"name", "Весна"},
        {"attributionDays", 7},
        {"attributionEndsAt", "2026-03-08T10:00:00Z"},
        {"final", true},
        {"exclusions", QJsonObject{{"NO_CONSENT", 12}}},
        {"groups",
         QJsonArray{QJsonObject{{"group", "TREATMENT"},
                                {"customers", 90},
                                {"buyers", 14},
                                {"conversion", 15.5},
                                {"revenue", "182400.40"},
                                {"margin", "71200.50"}},
                    QJsonObject{{"group", "CONTROL"}, {"customers", 10}, {"buyers", 1}, {"conversion", 10}}}},
        {"conversionUplift", 5.5},
        {"revenuePerCustomerUplift", "1140.93"}};
    // Replacement is by top-level key and whole: passing "exclusions" with two reasons drops the
    // default object instead of merging with it.
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}
} // namespace

// Each test builds its own server, controller and window, so routes and request counts never carry
// over from one test to the next.
class SegmentsTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsTellTheSegments() {
        SegmentsWindow w({"crm.view", "crm.manage"});
        w.waitLoaded();
        QCOMPARE(w.text(u"dataAsOf"_s), u"данные на 05.03.2026"_s);
        QCOMPARE(title(w.need<QWidget>(u"system-NEW"_s)), u"Новые · 42|Первый заказ"_s);
        // A size of zero is still printed; only a missing size, as for s2 below, leaves out the
        // dot and the number.
        QCOMPARE(title(w.need<QWidget>(u"system-LOST"_s)), u"Потерянные · 0|Нет заказа больше 90 дней"_s);
        QCOMPARE(title(w.need<QWidget>(u"segment-s1"_s)), u"Утренние · 64"_s);
        QCOMPARE(title(w.need<QWidget>(u"segment-s2"_s)), u"Без размера"_s);
        // Audience rows are painted, so there are no labels to read and the test looks at the
        // list's row data instead.
        const auto& rows = w.tab->audienceRows()->rows();
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0].key, u"audience-a1"_s);
        // The ISO time becomes a day, the two counts follow, and the SMS code is shown by its
        // Russian name. The second audience has no channel, so its line ends after the control
        // group.
        QCOMPARE(rows[0].subtitle, u"01.03.2026 · воздействие 90 · контроль 10 · СМС"_s);
        QCOMPARE(rows[1].subtitle, u"02.03.2026 · воздействие 15 · контроль 2"_s);
        QVERIFY(!w.shows(u"noAudiences"_s));
        QVERIFY(w.shows(u"newSegment"_s));
        QVERIFY(w.find(u"audience-system-NEW"_s));
        QVERIFY(w.find(u"audience-segment-s2"_s));
    }

    // A new language keeps the segments' rows; the date, the tooltips and the audiences' lines
    // follow it.
    void aLanguageSwitchKeepsTheRows() {
        SegmentsWindow w({"crm.view", "crm.manage"});
        w.waitLoaded();
        // A QPointer shows whether the same widget survives: a rebuilt row would leave it null,
        // and the comparison below would meet a different address.
        QPointer<QWidget> row = w.need<QWidget>(u"system-NEW"_s);
        // The returned object is kept in a variable so that it lives until the test ends and not
        // just to the end of this statement.
        const auto back = switchAppLanguage(u"kk"_s);
        const CrmTexts& kk = stringsFor(u"kk"_s).crm();
        QCOMPARE(w.find(u"system-NEW"_s), row.data());
        // Names and rules come from the server, so they stay in Russian after the switch; only the
        // application's own words change.
        QCOMPARE(title(row), u"Новые · 42|Первый заказ"_s);
        QCOMPARE(w.find(u"audience-system-NEW"_s)->toolTip(), kk.audience());
        // Expected texts are built from the Kazakh strings themselves, so rewording a translation
        // does not break the test.
        QCOMPARE(w.text(u"dataAsOf"_s), kk.dataAsOf(u"05.03.2026"_s));
        QCOMPARE(w.tab->audienceRows()->rows()[1].subtitle, kk.audienceLine(u"02.03.2026"_s, u"15"_s, u"2"_s));
    }

    void missingPartsRead() {
        // Without the time of the metrics the heading says "нет" in place of a date, and does not
        // disappear.
        QJsonObject segments = sampleSegments();
        segments.remove(u"metricsAsOf"_s);
        SegmentsWindow w({"crm.view"}, segments, {});
        w.waitLoaded();
        QCOMPARE(w.text(u"dataAsOf"_s), u"данные на нет"_s);
        QVERIFY(w.shows(u"noAudiences"_s));
        QCOMPARE(w.text(u"noAudiences"_s), u"Аудиторий пока нет"_s);
        // With no audiences the text replaces the list; the list must be hidden as well and not
        // merely empty.
        QVERIFY(!w.tab->audienceRows()->isVisibleTo(w.tab));
    }

    void viewerOpensButBuildsNothing() {
        SegmentsWindow w({"crm.view"});
        w.waitLoaded();
        // For a viewer the buttons cannot be found at all, which is stricter than being hidden.
        // Both kinds of row are checked below, system and own.
        QVERIFY(!w.find(u"newSegment"_s));
        for (const QString& key : {u"audience-system-NEW"_s, u"audience-segment-s1"_s})
            QVERIFY2(!w.find(key), qPrintable(key));
        // A system row opens its guests by code, an own one by id.
        pressControl(w.need<QWidget>(u"system-NEW"_s));
        QTRY_VERIFY(visibleNamed(u"segmentGuests"_s));
        // The log was cleared before the tab was made, so a count of 1 also proves that the tab
        // asked for no guests before the press.
        QTRY_VERIFY(w.f->server.count("GET", kCrmBase + "/crm/customers") == 1);
        // System segments travel in the `segment` parameter with their code and own ones in
        // `segmentId`, so a mix-up of the two kinds would show here.
        QCOMPARE(
            w.f->server.requests("GET", kCrmBase + "/crm/customers").first().query.queryItemValue("segment"),
            u"NEW"_s);
        auto* bar = qobject_cast<QLabel*>(visibleNamed(u"segmentGuestsTitle"_s));
        QVERIFY(bar);
        QCOMPARE(bar->text(), u"Новые"_s);
        // The second guests' window uses the same object names, so the first must be gone before
        // the next row is pressed, or visibleNamed could find the old one.
        closeWindowOf(visibleNamed(u"segmentGuests"_s));
        QTRY_VERIFY(!visibleNamed(u"segmentGuests"_s));
        pressControl(w.need<QWidget>(u"segment-s1"_s));
        QTRY_COMPARE(w.f->server.count("GET", kCrmBase + "/crm/customers"), 2);
        QCOMPARE(
            w.f->server.requests("GET", kCrmBase + "/crm/customers").last().query.queryItemValue("segmentId"),
            u"s1"_s);
        closeWindowOf(visibleNamed(u"segmentGuests"_s));
        QTRY_VERIFY(!visibleNamed(u"segmentGuests"_s));
        // Counting only makes sense once nothing is on its way, otherwise a late reload would slip
        // past the check below.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Nothing reloads after the guests close (the guest lists read the segments' rules themselves).
        QCOMPARE(w.f->server.count("GET", kAudiences), 1);
        // An audience row still shows its result.
        w.f->server.on("GET", kAudiences + "/a2", FakeResponse::json(audienceResult()));
        // Reading a result needs no more than crm.view; only building an audience is kept from a
        // viewer.
        QVERIFY(pressRow(w.tab->audienceRows(), u"audience-a2"_s));
        QTRY_VERIFY(visibleNamed(u"audienceResult"_s));
        pressVisible(u"closeResult"_s);
        QTRY_VERIFY(!visibleNamed(u"audienceResult"_s));
    }

    void audienceBodies_data() {
        // An empty channel means the drop-down is left alone, and then the expected body has no
        // channel key at all.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QJsonObject>("sent");
        // The percent is sent as a string and the days as a number. The whole body is compared, so
        // a change of either type fails the test.
        QTest::newRow("system, defaults") << u"audience-system-NEW"_s << QString()
                                          << QJsonObject{{"name", "Новые"},
                                                         {"systemSegment", "NEW"},
                                                         {"controlPercent", "10"},
                                                         {"attributionDays", 7}};
        // An own segment is sent by id under `segmentId`, and the channel goes as its code
        // although it is chosen by its label.
        QTest::newRow("own, with a channel") << u"audience-segment-s1"_s << u"WHATSAPP"_s
                                             << QJsonObject{{"name", "Утренние"},
                                                            {"segmentId", "s1"},
                                                            {"channel", "WHATSAPP"},
                                                            {"controlPercent", "10"},
                                                            {"attributionDays", 7}};
    }
    void audienceBodies() {
        QFETCH(QString, button);
        QFETCH(QString, channel);
        QFETCH(QJsonObject, sent);
        SegmentsWindow w({"crm.view", "crm.manage"});
        w.waitLoaded();
        // Both routes are set before the button is pressed: creating the audience leads straight
        // on to reading a9, with no chance to add a route in between.
        w.f->server.on("POST", kAudiences, FakeResponse::json(QJsonObject{{"id", "a9"}}, 201));
        w.f->server.on("GET", kAudiences + "/a9", FakeResponse::json(audienceResult()));
        w.press(button);
        QTRY_VERIFY(dialogField(u"audienceName"_s));
        // The defaults are checked in the dialog too, so a wrong body below can be traced to the
        // form or to the sending.
        QCOMPARE(dialogField(u"audienceControl"_s)->text(), u"10"_s);
        QCOMPARE(dialogField(u"audienceDays"_s)->text(), u"7"_s);
        auto* channels = qobject_cast<TabroSelect*>(visibleNamed(u"audienceChannel"_s));
        QVERIFY(channels);
        QCOMPARE(channels->shownText(), u"Без сообщения (обзвон, анализ)"_s);
        // The drop-down is worked by its visible words, so the code from the data row is first
        // turned into its label.
        if (!channel.isEmpty())
            QVERIFY(choose(channels, appStrings().crm().contactChannel(channel)));
        // Drops the first load's requests, so that the path list at the end starts with the POST.
        w.f->server.clearLog();
        pressVisible(u"createAudience"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kAudiences));
        QCOMPARE(w.f->server.requests("POST", kAudiences).first().json().toObject(), sent);
        // The lists are read again before the new audience's result.
        QTRY_VERIFY(visibleNamed(u"audienceResult"_s));
        // The result is the last thing requested, so once it is visible the list is complete. The
        // comparison covers the order as well: create, read both lists again, then open the
        // result.
        QCOMPARE(requestlog::paths(w.f->server, kCrmBase),
                 (QStringList{u"POST /crm/audiences"_s, u"GET /crm/segments"_s, u"GET /crm/audiences"_s,
                              u"GET /crm/audiences/a9"_s}));
    }

    void typedInputsTravelTrimmed() {
        SegmentsWindow w({"crm.view", "crm.manage"});
        w.waitLoaded();
        w.f->server.on("POST", kAudiences, FakeResponse::json(QJsonObject{{"id", "a9"}}, 201));
        w.press(u"audience-system-LOST"_s);
        QTRY_VERIFY(dialogField(u"audienceName"_s));
        // Each value has a space on both sides. After trimming, " 60 " goes out as the string "60"
        // and " 14 " as the number 14.
        setText(u"audienceName"_s, u" Возврат "_s);
        setText(u"audienceControl"_s, u" 60 "_s);
        setText(u"audienceDays"_s, u" 14 "_s);
        pressVisible(u"createAudience"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kAudiences));
        const QJsonObject body = w.f->server.requests("POST", kAudiences).first().json().toObject();
        QCOMPARE(body.value("name").toString(), u"Возврат"_s);
        // The percent is the server's to judge: it goes as typed, out of range too.
        QCOMPARE(body.value("controlPercent"), QJsonValue(u"60"_s));
        QCOMPARE(body.value("attributionDays"), QJsonValue(14));
    }

    void daysMustBeWhole_data() {
        // Three ways of not being a whole number: nothing typed, a fraction that must not be cut
        // down to 7, and a word.
        QTest::addColumn<QString>("days");
        QTest::newRow("empty") << QString();
        QTest::newRow("fraction") << u"7.5"_s;
        QTest::newRow("word") << u"неделя"_s;
    }
    void daysMustBeWhole() {
        QFETCH(QString, days);
        SegmentsWindow w({"crm.view", "crm.manage"});
        w.waitLoaded();
        w.press(u"audience-system-NEW"_s);
        QTRY_VERIFY(dialogField(u"audienceDays"_s));
        setText(u"audienceDays"_s, days);
        pressVisible(u"createAudience"_s);
        QTRY_VERIFY(visibleNamed(u"formError"_s));
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"formError"_s))->text(), u"Нужно целое число"_s);
        // The error is already visible, but a request could still be under way; only after this
        // wait does a count of zero mean that nothing was sent.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.count("POST", kAudiences), 0);
        // The dialog stays with what was typed.
        QCOMPARE(dialogField(u"audienceDays"_s)->text(), days);
    }

    void twoQuickPressesBuildOnce() {
        SegmentsWindow w({"crm.view", "crm.manage"});
        w.waitLoaded();
        FakeHold gate;
        // The answer is held back, so the first press is still being worked on when the second one
        // comes.
        w.f->server.on("POST", kAudiences, FakeResponse::json(QJsonObject{{"id", "a9"}}, 201).held(gate));
        w.f->server.on("GET", kAudiences + "/a9", FakeResponse::json(audienceResult()));
        w.press(u"audience-system-NEW"_s);
        QTRY_VERIFY(visibleNamed(u"createAudience"_s));
        // The button is looked up once and pressed twice through the same pointer, so no search or
        // wait stands between the two presses.
        QWidget* create = visibleNamed(u"createAudience"_s);
        pressControl(create);
        pressControl(create);
        // Released only after the request has reached the server, so the held answer was really in
        // use.
        QVERIFY(gate.waitForRequest());
        gate.release();
        QTRY_VERIFY(visibleNamed(u"audienceResult"_s));
        // Checked after the result is open, when the whole chain has run; a second POST would be
        // in the log by then.
        QCOMPARE(w.f->server.count("POST", kAudiences), 1);
    }

    void backChangesNothing() {
        SegmentsWindow w({"crm.view", "crm.manage"});
        w.waitLoaded();
        w.press(u"audience-segment-s1"_s);
        QTRY_VERIFY(visibleNamed(u"formCancel"_s));
        QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"formCancel"_s))->params().label, u"Назад"_s);
        pressVisible(u"formCancel"_s);
        QTRY_VERIFY(!visibleNamed(u"audienceName"_s));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Leaving the dialog must send no write, and the single GET below is the one from the
        // first load, so there was no reload either.
        QCOMPARE(requestlog::writes(w.f->server).size(), 0);
        QCOMPARE(w.f->server.count("GET", kSegments), 1);
    }

    void resultLines_data() {
        QTest::addColumn<QJsonObject>("result");
        QTest::addColumn<QStringList>("lines");
        // Sums are rounded to whole tenge: 182400.40 shows as 182 400 and 71200.50 as 71 201.
        // Thousands are parted by a non-breaking space, so the escapes here must stay.
        const QString treatment =
            u"Воздействие: 90 клиентов, купили 14 (15,5%), выручка 182\u00A0400\u00A0₸, маржа 71\u00A0201\u00A0₸"_s;
        // The control group comes without revenue and margin, and both read "нет" instead of zero.
        // A whole percent has no decimals: 10 and not 10,0.
        const QString control = u"Контроль: 10 клиентов, купили 1 (10%), выручка нет, маржа нет"_s;
        QTest::newRow("final")
            << audienceResult()
            << QStringList{
                   u"Окно атрибуции 7 дн. до 08.03.2026"_s, u"Не попали: без согласия 12"_s, treatment,
                   control,
                   u"Эффект против контроля: конверсия 5,5 п. п., выручка на клиента 1\u00A0141\u00A0₸"_s};
        // An empty exclusions object removes the "Не попали" line altogether, so this case expects
        // four lines and not five.
        QJsonObject running = audienceResult({{"final", false}, {"exclusions", QJsonObject{}}});
        // The helper can only add or replace keys, so the two effects are taken out here; the line
        // about them then says when they will appear.
        running.remove(u"conversionUplift"_s);
        running.remove(u"revenuePerCustomerUplift"_s);
        QTest::newRow("running, nobody left out, no effect yet")
            << running
            << QStringList{u"Окно атрибуции 7 дн. до 08.03.2026 (ещё идёт)"_s, treatment, control,
                           u"Эффект появится, когда в обеих группах есть клиенты"_s};
        // Two reasons share one line, separated by a comma, and each is worded from its code.
        QJsonObject noFinal =
            audienceResult({{"exclusions", QJsonObject{{"NO_CONSENT", 2}, {"OVER_LIMIT", 3}}}});
        // A result that does not say whether it is final reads as still running, the same as
        // `final` set to false.
        noFinal.remove(u"final"_s);
        QTest::newRow("no final, two reasons")
            << noFinal
            << QStringList{
                   u"Окно атрибуции 7 дн. до 08.03.2026 (ещё идёт)"_s,
                   u"Не попали: без согласия 2, лимит сообщений 3"_s, treatment, control,
                   u"Эффект против контроля: конверсия 5,5 п. п., выручка на клиента 1\u00A0141\u00A0₸"_s};
    }
    void resultLines() {
        QFETCH(QJsonObject, result);
        QFETCH(QStringList, lines);
        SegmentsWindow w({"crm.view"});
        w.waitLoaded();
        w.f->server.on("GET", kAudiences + "/a1", FakeResponse::json(result));
        QVERIFY(pressRow(w.tab->audienceRows(), u"audience-a1"_s));
        QTRY_VERIFY(visibleNamed(u"audienceResult"_s));
        QStringList shown;
        // All labels in the dialog are gathered in child order and compared as one list, so an
        // extra, missing or moved line fails.
        for (const QLabel* l : visibleNamed(u"audienceResult"_s)->findChildren<QLabel*>())
            shown << l->text();
        QCOMPARE(shown, lines);
        QVERIFY(visibleNamed(u"group-CONTROL"_s));
        pressVisible(u"closeResult"_s);
        QTRY_VERIFY(!visibleNamed(u"audienceResult"_s));
    }

    // When the result cannot be read, the user gets the error text and no empty dialog.
    void failedResultOpensNothing() {
        SegmentsWindow w({"crm.view"});
        w.waitLoaded();
        w.f->server.on("GET", kAudiences + "/a1", FakeResponse::error(404, u"NOT_FOUND"_s, u"Нет такой"_s));
        QVERIFY(pressRow(w.tab->audienceRows(), u"audience-a1"_s));
        // The error is waited for first; the check after it would pass trivially while the request
        // was still running.
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        QVERIFY(!visibleNamed(u"audienceResult"_s));
    }

    void eachPartKeptWhenItsCallFails() {
        SegmentsWindow w({"crm.view"});
        w.waitLoaded();
        w.f->server.on("GET", kAudiences, FakeResponse::error(500, u"INTERNAL"_s, u"Сбой"_s));
        QJsonObject newer = sampleSegments();
        // insert replaces the old items, so s3 is the only own segment in this answer and proves
        // that the new list was shown.
        newer.insert(u"items"_s, QJsonArray{QJsonObject{{"id", "s3"}, {"name", "Новый"}}});
        w.f->server.on("GET", kSegments, FakeResponse::json(newer));
        // The load is awaited to its end, so the checks after it can be plain ones without
        // retries.
        awaitTask(w.tab->_load());
        QVERIFY(w.find(u"segment-s3"_s));
        // The failed call leaves the two audiences from the first load in place, while the
        // segments from the same load are already new.
        QCOMPARE(w.tab->audiences().size(), 2);
        QVERIFY(visibleNamed(u"errorText"_s));
        // Now the segments fail and the audiences come.
        w.f->server.on("GET", kSegments, FakeResponse::error(500, u"INTERNAL"_s, u"Сбой"_s));
        w.f->server.on("GET", kAudiences, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        awaitTask(w.tab->_load());
        // s3 is from the load before, so it shows that the last good segments stay. The audiences
        // did arrive, and an empty answer replaces the old ones: only a failure keeps them.
        QVERIFY(w.find(u"segment-s3"_s));
        QVERIFY(w.tab->audiences().isEmpty());
        QVERIFY(w.shows(u"noAudiences"_s));
    }

    void firstFailureShowsTheRetry() {
        FixedBranchZone zone;
        // Set up by hand, because SegmentsWindow creates its tab at once with a working route for
        // the segments and the first load would succeed.
        auto f = crmFixture({"crm.view"});
        f->server.on("GET", kSegments, FakeResponse::error(500, u"INTERNAL"_s, u"Сбой"_s));
        // The audiences answer properly, yet the tab still offers the retry: with nothing to keep
        // from an earlier load, missing segments are enough for that.
        f->server.on("GET", kAudiences, FakeResponse::json(QJsonObject{{"items", sampleAudiences()}}));
        QWidget window;
        window.resize(1000, 700);
        auto* layout = new QVBoxLayout(&window);
        auto* tab = new SegmentsTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
        // The lookup is repeated inside the wait because the button may not exist until the load
        // has failed.
        QTRY_VERIFY(window.findChild<QWidget*>(u"loadRetry"_s) &&
                    window.findChild<QWidget*>(u"loadRetry"_s)->isVisible());
        // The good answer replaces the failing one before the press, since the press starts the
        // new load.
        f->server.on("GET", kSegments, FakeResponse::json(sampleSegments()));
        pressControl(window.findChild<QWidget*>(u"loadRetry"_s));
        QTRY_VERIFY(tab->segments());
        QTRY_COMPARE(tab->audiences().size(), 2);
        QVERIFY(window.findChild<QWidget*>(u"system-NEW"_s));
        // The tab was given the fixture's controller, so it is removed while that still exists.
        delete tab;
    }

    void builderSavesAndTheTabReloads() {
        SegmentsWindow w({"crm.view", "crm.manage"});
        w.waitLoaded();
        // The builder asks for both lists when it opens; empty ones are enough here because no
        // condition is filled in.
        w.f->server.on("GET", kCities, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        w.f->server.on("GET", kCategories, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        w.f->server.on("POST", kSegments, FakeResponse::json(QJsonObject{{"id", "s7"}}, 201));
        w.press(u"newSegment"_s);
        QTRY_VERIFY(visibleNamed(u"segmentBuilder"_s));
        setText(u"segmentName"_s, u"Вечерние"_s);
        pressVisible(u"saveSegment"_s);
        QTRY_VERIFY(!visibleNamed(u"segmentBuilder"_s));
        // One GET from the first load and one after saving. The POST goes to the same path but is
        // counted apart.
        QTRY_COMPARE(w.f->server.count("GET", kSegments), 2);
        // Lets the reload finish, so the window is not taken down in the middle of it.
        QTRY_VERIFY(!w.tab->loading());
    }

    void closedMidRequest() {
        SegmentsWindow w({"crm.view", "crm.manage"});
        w.waitLoaded();
        FakeHold gate;
        // Replaces the answer of the first load, which is already over, so only the reload below
        // is held.
        w.f->server.on("GET", kSegments, FakeResponse::json(sampleSegments()).held(gate));
        // The reload is started without waiting for it, as awaiting it would block on the held
        // answer.
        spawn(w.tab->_load(), u"test reload"_s);
        QVERIFY(gate.waitForRequest());
        // The request is known to be on the server at this point, so the tab goes away while its
        // load is suspended.
        delete w.tab;
        gate.release();
        // Makes sure the late answer has come back and been dealt with before the test ends; a use
        // of the deleted tab would happen in this wait.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(!w.tab);
    }
};

TABRO_TEST(SegmentsTabTest)
#include "segments_tab_test.moc"
