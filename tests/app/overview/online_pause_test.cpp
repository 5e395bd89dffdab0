// The online orders of a branch: the panel's states and channel lines, the dialog's options,
// labels and confirm, what start and end send, a cancel that sends nothing, the banner's rows and
// its "Снять", failures, and a second press while one action runs.
#include "overview_fixture.h"
#include "app_language.h"
#include "kept_widgets.h"
#include "test_main.h"

#include "i18n/control/control_texts.h"
#include "widgets/components.h"

using namespace overview;

namespace {
// The `until` instant is 07:30 UTC. optionFilter measures its options against it, while the texts
// checked elsewhere come from `untilText` and `startedByName`, so a change here moves both sets of
// expectations.
const QJsonObject kPauseOn{{"untilText", "12:30"},
                           {"until", "2024-03-15T12:30:00+05:00"},
                           {"untilEndOfDay", false},
                           {"startedByName", "Айгерим"}};
// 21 is a count that takes the singular form in Russian ("21 минуту"), and panelTexts expects
// exactly that wording.
const QJsonObject kExtraOn{{"extraMinutes", 21}, {"untilText", "13:00"}};

// Overlays `more` on kPauseOn. QJsonObject::insert replaces the value of a key that is already
// there, so {"untilEndOfDay", true} overrides the false while the end time and the name stay.
QJsonObject pauseWith(QJsonObject more) {
    QJsonObject p = kPauseOn;
    for (auto it = more.begin(); it != more.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

// Runs a raw record through the same parsing and filtering as the dialog and keeps the order it
// gets, so the comparisons in optionFilter check the order of the options as well as their
// presence.
QStringList offeredCodes(const QJsonObject& record, const QString& kind) {
    QStringList codes;
    for (const PauseOption& o : OnlinePauseDialog::offered(OnlinePauseState::fromJson(record), kind))
        codes << o.option;
    return codes;
}

// A window with a loaded panel for one record. The base constructor gets the routes first and the
// panel is built after it, so the panel's first GET already has its answer.
struct PanelWindow : Window {
    // Becomes null by itself when the panel is deleted, which closedMidStart uses to delete the
    // panel early and then check that it is gone.
    QPointer<OnlinePausePanel> panel;
    explicit PanelWindow(const QJsonObject& record,
                         const std::function<void(ControllerFixture&)>& routes = {})
        : Window(kPausing, [&](ControllerFixture& f) {
              f.server.on("GET", kPause, FakeResponse::json(record));
              if (routes)
                  routes(f);
          }) {
        // The results of both waits below are dropped, so the constructor doesn't report a record
        // that failed to load. panelStates checks for the record itself before it looks at any
        // widget.
        panel = put(new OnlinePausePanel(*f->controller, u"r1"_s));
        (void)tabroWaitFor([this] { return panel->record().has_value(); }, kTabroTestWaitMs);
        (void)queuedWorkDone();
    }
    // Looks for a visible dialog below each top-level widget first, then falls back to one inside
    // the window, visible or not. The result can therefore be null or a hidden dialog, and a
    // caller waiting for a close has to accept both.
    OnlinePauseDialog* dialog() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = w->findChild<OnlinePauseDialog*>(); d && d->isVisible())
                return d;
        return window.findChild<OnlinePauseDialog*>();
    }
};
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Every test builds its own widgets and, where it needs one, its own window with a fake
// server, so no records or request logs carry over between them.
class OnlinePauseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once for the whole class, not before each test. The expected texts are Russian, so a
    // test that leaves another language behind would break the ones after it.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // What the panel shows for each record.
    void panelStates_data() {
        // Pause and extra time are independent: with only one of them running, the start button of
        // the other is still offered, and acceptingAsUsual appears only when neither runs.
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("none") << pauseRecord() << QStringList{"acceptingAsUsual", "startPause", "startExtra"}
                              << QStringList{"pauseCallout", "extraCallout", "endPause"};
        QTest::newRow("pause") << pauseRecord({{"pause", kPauseOn}})
                               << QStringList{"pauseCallout", "endPause", "extendPause", "startExtra"}
                               << QStringList{"acceptingAsUsual", "startPause", "extraCallout"};
        // A pause that already lasts to the end of the day can't be extended, so extendPause has
        // to be absent here although the plain pause row above expects it.
        QTest::newRow("pause to the end of the day")
            << pauseRecord({{"pause", pauseWith({{"untilEndOfDay", true}})}})
            << QStringList{"pauseCallout", "endPause"} << QStringList{"extendPause", "startPause"};
        QTest::newRow("extra") << pauseRecord({{"extra", kExtraOn}})
                               << QStringList{"extraCallout", "endExtra", "startPause"}
                               << QStringList{"pauseCallout", "startExtra", "acceptingAsUsual"};
        QTest::newRow("both") << pauseRecord({{"pause", kPauseOn}, {"extra", kExtraOn}})
                              << QStringList{"pauseCallout", "extraCallout", "endPause", "endExtra"}
                              << QStringList{"startPause", "startExtra", "acceptingAsUsual"};
    }
    void panelStates() {
        QFETCH(QJsonObject, record);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        PanelWindow w(record);
        QVERIFY(w.panel->record());
        // The key is passed as the failure message, because one data row checks several widgets
        // and the row name alone wouldn't tell which one was wrong.
        for (const QString& key : shown)
            QVERIFY2(w.shows(key), qPrintable(key));
        // Stricter than "not visible": the lookup must find no widget under the key.
        for (const QString& key : hidden)
            QVERIFY2(!w.find<QWidget>(key), qPrintable(key));
    }

    // The texts of the callouts and one line per channel, FAILED semibold in the problem colour.
    void panelTexts() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // One channel per case: confirmed, refused, unsupported, and no status yet. The
        // unsupported one also carries FAILED, to show that `supported` false decides the text
        // before the status does. A missing status reads as still waiting for an answer.
        const QJsonArray channels{
            QJsonObject{{"integrationId", "a"}, {"name", "Wolt"}, {"supported", true}, {"status", "SENT"}},
            QJsonObject{{"integrationId", "b"}, {"name", "Glovo"}, {"supported", true}, {"status", "FAILED"}},
            QJsonObject{
                {"integrationId", "c"}, {"name", "Яндекс"}, {"supported", false}, {"status", "FAILED"}},
            QJsonObject{{"integrationId", "d"}, {"name", "Чоко"}, {"supported", true}}};
        PanelWindow w(pauseRecord({{"pause", kPauseOn}, {"extra", kExtraOn}, {"channels", channels}}));
        const QStringList lines{
            u"Wolt: пауза включена"_s, u"Glovo: не принял паузу. Поставьте паузу в кабинете агрегатора"_s,
            u"Яндекс: пауза не действует, агрегатор этого не позволяет. Поставьте паузу в его кабинете"_s,
            u"Чоко: ждём ответа"_s};
        const QStringList ids{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
        const TabroTheme& theme = TabroTheme::of(w.panel);
        // The i-th id belongs to the i-th expected line, so `ids`, `lines` and `channels` must
        // keep the same order.
        for (int i = 0; i < 4; ++i) {
            auto* line = w.find<QLabel>(u"channel-"_s + ids[i]);
            QVERIFY(line);
            QCOMPARE(line->text(), lines[i]);
            const bool failed = i == 1 || i == 2;
            QCOMPARE(line->font().weight() == QFont::DemiBold, failed);
            QCOMPARE(line->palette().color(QPalette::WindowText) == theme.problem.foreground, failed);
        }
        QWidget* callout = w.find<QWidget>(u"pauseCallout"_s);
        // The texts are gathered from every label in the callout and matched with contains, so the
        // test doesn't depend on how many labels there are or how they are nested.
        QStringList texts;
        for (QLabel* label : callout->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(u"Пауза онлайн-заказов до 12:30"_s));
        QVERIFY(texts.contains(u"Сайт, приложение и агрегаторы не принимают новые заказы"_s));
        QVERIFY(texts.contains(
            u"Уже принятые заказы, касса и телефон работают как обычно. Кто включил: Айгерим."_s));
        // Without clearing, lines from the pause callout would stay in the list and could satisfy
        // a check meant for the extra callout.
        texts.clear();
        for (QLabel* label : w.find<QWidget>(u"extraCallout"_s)->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(u"Прибавка 21 минуту до 13:00"_s));
        QVERIFY(texts.contains(u"Обещанное время новых заказов с сайта и приложения больше на 21 минуту"_s));
    }

    // A new theme keeps the panel's and the banner's parts and re-colours them in place.
    void aThemeSwitchKeepsThePauseParts() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        const QJsonArray channels{
            QJsonObject{{"integrationId", "b"}, {"name", "Glovo"}, {"supported", true}, {"status", "FAILED"}}};
        // This entry has no "extra", so the banner has a pause row only, and that row is the one
        // whose colour is checked at the end.
        const QJsonArray items{QJsonObject{{"restaurantId", "r1"},
                                           {"restaurantName", "Абая 52"},
                                           {"pause", QJsonObject{{"untilText", "12:30"}}}}};
        PanelWindow w(pauseRecord({{"pause", kPauseOn}, {"channels", channels}}), [&items](ControllerFixture& f) {
            f.server.on("GET", "/api/v1/online-pauses", FakeResponse::json(QJsonObject{{"items", items}}));
        });
        auto* banner = w.put(new OnlinePauseBanner(*w.f->controller));
        // The rows exist only after the list has loaded. A snapshot taken before that would not
        // hold them, and their loss in the theme switch would go unnoticed.
        QTRY_COMPARE(banner->items().size(), 1);
        const KeptWidgets panelParts(w.panel);
        const KeptWidgets bannerParts(banner);

        kit.apply({.theme = kitTheme(TabroBrightness::dark), .reducedMotion = true});
        // Lets work queued by the theme switch finish first, so a widget replaced or deleted a
        // moment later still counts as gone.
        QVERIFY(queuedWorkDone());
        QVERIFY2(panelParts.gone().isEmpty(), qPrintable(panelParts.gone().join(u", ")));
        QVERIFY2(bannerParts.gone().isEmpty(), qPrintable(bannerParts.gone().join(u", ")));
        // Surviving the switch is not enough: a kept label that still had its light palette would
        // fail the two colour checks that follow.
        const TabroTheme& dark = TabroTheme::of(banner);
        QCOMPARE(w.find<QLabel>(u"channel-b"_s)->palette().color(QPalette::WindowText), dark.problem.foreground);
        QCOMPARE(w.find<QLabel>(u"pauseRow-r1-PAUSE"_s)->palette().color(QPalette::WindowText), dark.neutrals.text);
    }

    // Extending offers only options that end later as instants, whatever the offsets.
    void optionFilter() {
        // As UTC instants the options end at 07:15, 07:40, 07:20 and 18:00, and the running pause
        // ends at 07:30. Only the second and the fourth are later.
        const QJsonArray options{
            QJsonObject{{"option", "15"}, {"until", "2024-03-15T12:15:00+05:00"}, {"untilText", "12:15"}},
            // 12:40 local, written in UTC: later than 12:30 local though its text sorts first.
            QJsonObject{{"option", "40"}, {"until", "2024-03-15T07:40:00Z"}, {"untilText", "12:40"}},
            // 12:20 local written with +06:00 as 13:20: earlier.
            QJsonObject{{"option", "20"}, {"until", "2024-03-15T13:20:00+06:00"}, {"untilText", "12:20"}},
            QJsonObject{
                {"option", "END_OF_DAY"}, {"until", "2024-03-15T23:00:00+05:00"}, {"untilText", "23:00"}}};
        const QJsonObject none = pauseRecord({{"pauseOptions", options}});
        // With no pause running nothing is filtered, and the options keep the order of the record:
        // 40 stays before 20 although it ends later.
        QCOMPARE(offeredCodes(none, u"PAUSE"_s), (QStringList{"15", "40", "20", "END_OF_DAY"}));
        const QJsonObject running = pauseRecord({{"pauseOptions", options}, {"pause", kPauseOn}});
        QCOMPARE(offeredCodes(running, u"PAUSE"_s), (QStringList{"40", "END_OF_DAY"}));
        // The running pause doesn't narrow the extra options. 10 and 21 come from the fixture's
        // default record, since only pauseOptions is replaced here.
        QCOMPARE(offeredCodes(running, u"EXTRA"_s), (QStringList{"10", "21"}));
    }

    // The counts cover the Russian plural forms: 1 and 21 take "минуту", 3 takes "минуты", and 12
    // takes "минут" because the teens don't follow their last digit. Pause labels add the end
    // time, extra labels leave it out.
    void optionLabels_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("label");
        QTest::newRow("end of day") << u"PAUSE"_s << u"END_OF_DAY"_s << u"До закрытия, до 23:00"_s;
        QTest::newRow("1") << u"PAUSE"_s << u"1"_s << u"1 минуту, до 23:00"_s;
        QTest::newRow("3") << u"PAUSE"_s << u"3"_s << u"3 минуты, до 23:00"_s;
        QTest::newRow("12") << u"EXTRA"_s << u"12"_s << u"12 минут"_s;
        QTest::newRow("21") << u"EXTRA"_s << u"21"_s << u"21 минуту"_s;
        // An option code that isn't a number is counted as 0 and still gets a label.
        QTest::newRow("not a number") << u"EXTRA"_s << u"x"_s << u"0 минут"_s;
    }
    void optionLabels() {
        QFETCH(QString, kind);
        QFETCH(QString, option);
        QFETCH(QString, label);
        // Every row gets the same untilText, so the extra rows also prove that the label ignores
        // an end time that is present.
        const QJsonObject o{{"option", option}, {"untilText", "23:00"}};
        QCOMPARE(OnlinePauseDialog::optionLabel(appStrings().control(), kind, PauseOption::fromJson(o)), label);
    }

    // Titles, prompts, the callout after a choice naming the unsupported channels, and the confirm.
    void dialog() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // Чоко has no "supported" key at all, and the callout below names it beside Яндекс: a
        // missing value is read as not supported.
        const QJsonArray channels{
            QJsonObject{{"integrationId", "a"}, {"name", "Wolt"}, {"supported", true}},
            QJsonObject{{"integrationId", "c"}, {"name", "Яндекс"}, {"supported", false}},
            QJsonObject{{"integrationId", "d"}, {"name", "Чоко"}}};
        // The outer optional tells whether the callback ran, the inner one holds what it was
        // given. A single optional couldn't tell "not called yet" from "called without an option".
        std::optional<std::optional<QString>> closed;
        OnlinePauseDialog pause(OnlinePauseState::fromJson(pauseRecord({{"channels", channels}})), u"PAUSE"_s,
                                [&closed](std::optional<QString> o) { closed = o; });
        pause.resize(440, 700);
        pause.show();
        ScreenHarness h(&pause);
        auto* frame = pause.findChild<TabroDialogFrame*>();
        QCOMPARE(frame->titleLabel()->text(), u"Пауза онлайн-заказов"_s);
        QCOMPARE(h.text(u"pausePrompt"_s), u"На сколько"_s);
        QCOMPARE(h.text(u"chooseThenConfirm"_s), u"Выберите время, затем подтвердите"_s);
        // Nothing is chosen yet, so confirm is disabled and its label names no time. After the
        // choice of 60 it is enabled and ends in "до 13:00".
        QVERIFY(!h.enabled(u"pauseConfirm"_s));
        QCOMPARE(h.find<TabroButton>(u"pauseConfirm"_s)->params().label, u"Включить паузу"_s);
        h.press(u"option-60"_s);
        QTRY_VERIFY(h.find<QWidget>(u"chosenCallout"_s));
        QStringList texts;
        for (QLabel* label : h.find<QWidget>(u"chosenCallout"_s)->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(u"Сайт, приложение и агрегаторы не принимают новые заказы до 13:00"_s));
        QVERIFY(texts.contains(u"Для Яндекс, Чоко пауза не действует: агрегатор этого не позволяет."_s));
        QVERIFY(h.enabled(u"pauseConfirm"_s));
        QCOMPARE(h.find<TabroButton>(u"pauseConfirm"_s)->params().label, u"Включить паузу до 13:00"_s);
        // Choosing an option must not report anything; only the confirm press that follows calls
        // back, with the option's code.
        QVERIFY(!closed);
        h.press(u"pauseConfirm"_s);
        QVERIFY(closed && *closed == u"60"_s);
        // A widget has a practically unlimited maximum width by default, so this passes only if
        // the dialog caps its own width.
        QVERIFY(pause.maximumWidth() <= 440);

        // The same kind gets another title when the record already has a pause. The callback can
        // be empty here and below because confirm is never pressed on these two dialogs.
        OnlinePauseDialog extend(OnlinePauseState::fromJson(pauseRecord({{"pause", kPauseOn}})), u"PAUSE"_s, {});
        QCOMPARE(extend.findChild<TabroDialogFrame*>()->titleLabel()->text(), u"Продлить паузу"_s);

        OnlinePauseDialog extra(OnlinePauseState::fromJson(pauseRecord({{"channels", channels}})), u"EXTRA"_s, {});
        extra.show();
        ScreenHarness e(&extra);
        QCOMPARE(extra.findChild<TabroDialogFrame*>()->titleLabel()->text(), u"Прибавить к времени"_s);
        QCOMPARE(e.text(u"pausePrompt"_s), u"Сколько минут прибавить"_s);
        QCOMPARE(e.find<TabroButton>(u"pauseConfirm"_s)->params().label, u"Прибавить"_s);
        e.press(u"option-21"_s);
        QTRY_VERIFY(e.find<QWidget>(u"chosenCallout"_s));
        // The pause callout's texts name Яндекс, so leaving them in the list would break the check
        // below that the extra callout doesn't.
        texts.clear();
        for (QLabel* label : e.find<QWidget>(u"chosenCallout"_s)->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(
            u"Обещанное время новых заказов с сайта и приложения будет больше на 21 минуту до 13:00"_s));
        // Extra time doesn't depend on a channel supporting pauses, so the unsupported channels in
        // this record are not mentioned.
        QVERIFY(!texts.join(u' ').contains(u"Яндекс"_s));
        QCOMPARE(e.find<TabroButton>(u"pauseConfirm"_s)->params().label, u"Прибавить 21 минуту"_s);
    }

    // A change of language re-words the dialog in place: the option the user chose stays the
    // widget it was and keeps its focus, and the dialog reads as one opened in the new language.
    void aLanguageSwitchKeepsTheChoice() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        const OnlinePauseState record = OnlinePauseState::fromJson(pauseRecord({{"pause", kPauseOn}}));
        // Both dialogs are brought to the same state through this one path, with the option chosen
        // and the callout up, so their words can be compared one to one.
        const auto open = [&record](OnlinePauseDialog& dialog) {
            dialog.resize(440, 700);
            dialog.show();
            ScreenHarness(&dialog).press(u"option-60"_s);
            QTRY_VERIFY(dialog.findChild<QWidget*>(u"chosenCallout"_s));
        };
        // Every label's and button's words, whether or not the offscreen window counts as shown.
        const auto read = [](const OnlinePauseDialog& dialog) {
            QStringList words;
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    words << label->text();
            for (const TabroButton* button : dialog.findChildren<TabroButton*>())
                words << button->params().label;
            // Sorted so that the comparison is about the words and not about the order in which
            // the widgets were created.
            words.sort();
            return words;
        };
        OnlinePauseDialog dialog(record, u"PAUSE"_s, {});
        open(dialog);
        auto* chosen = dialog.findChild<QWidget*>(u"option-60"_s);
        chosen->setFocus();
        // Holds the widget pointers after the callout has appeared. The later comparison needs the
        // same pointers in the same order, so a part rebuilt, added or removed by the language
        // switch fails it.
        const QList<QWidget*> before = dialog.findChildren<QWidget*>();
        const QStringList russian = read(dialog);

        const auto language = switchAppLanguage(u"kk"_s);
        QCOMPARE(dialog.findChildren<QWidget*>(), before);
        // QWidget::focusWidget returns the last child that was given focus, even if the window
        // isn't active, so this also works offscreen.
        QCOMPARE(dialog.focusWidget(), chosen);
        // Created after the switch, so it reads the new language from the start and serves as the
        // expected result.
        OnlinePauseDialog fresh(record, u"PAUSE"_s, {});
        open(fresh);
        QCOMPARE(read(dialog), read(fresh));
        // Guards the comparison above, which would also hold if neither dialog had changed its
        // language.
        QVERIFY(read(dialog) != russian);
    }

    // A start sends the kind, the option and the confirmation; the answer becomes the record.
    void startAndEnd() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // The GET route keeps answering a record without a pause, so the callout that appears
        // after confirming can only come from the answer to the POST.
        PanelWindow w(pauseRecord(), [](ControllerFixture& f) {
            f.server.on("POST", kPause, FakeResponse::json(pauseRecord({{"pause", kPauseOn}})));
            f.server.on("POST", kPause + u"/end"_s, FakeResponse::json(pauseRecord()));
        });
        w.press(u"startPause"_s);
        OnlinePauseDialog* d = nullptr;
        // The assignment is inside the polled condition, so `d` holds the dialog as soon as the
        // lookup finds one.
        QTRY_VERIFY((d = w.dialog()));
        ScreenHarness h(d);
        h.press(u"option-END_OF_DAY"_s);
        // Confirm stays disabled until the choice has been taken in, so the test waits for it
        // before pressing.
        QTRY_VERIFY(h.enabled(u"pauseConfirm"_s));
        h.press(u"pauseConfirm"_s);
        QTRY_VERIFY(w.find<QWidget>(u"pauseCallout"_s));
        const QList<FakeRequest> starts = w.f->server.requests("POST", kPause);
        QCOMPARE(starts.size(), 1);
        // The whole body is compared, so an additional field fails as well. The end request
        // further down carries the kind alone, without option or confirmation.
        QCOMPARE(starts[0].json().toObject(),
                 (QJsonObject{{"kind", "PAUSE"}, {"option", "END_OF_DAY"}, {"confirmed", true}}));
        w.press(u"endPause"_s);
        QTRY_VERIFY(w.find<QWidget>(u"acceptingAsUsual"_s));
        const QList<FakeRequest> ends = w.f->server.requests("POST", kPause + u"/end"_s);
        QCOMPARE(ends.size(), 1);
        QCOMPARE(ends[0].json().toObject(), (QJsonObject{{"kind", "PAUSE"}}));
    }

    // A cancelled dialog sends nothing.
    void cancelSendsNothing() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        PanelWindow w(pauseRecord());
        w.press(u"startExtra"_s);
        OnlinePauseDialog* d = nullptr;
        QTRY_VERIFY((d = w.dialog()));
        ScreenHarness h(d);
        // An option is chosen before the cancel, so the test covers a dialog that was ready to
        // send, not just an untouched one.
        h.press(u"option-10"_s);
        h.press(u"pauseCancel"_s);
        // dialog() can return a hidden dialog through its fallback, so either no dialog or an
        // invisible one counts as closed.
        QTRY_VERIFY(!w.dialog() || !w.dialog()->isVisible());
        // The panel has to come out of its waiting state after a cancel, or no further action
        // could be started.
        QTRY_VERIFY(w.enabled(u"startExtra"_s));
        // The log is read only after all requests have been answered, so a write sent late would
        // still be seen.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(requestlog::writes(w.f->server).isEmpty());
    }

    // While an end runs, a second press sends nothing; a failure keeps the record.
    void secondPressAndFailure() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // Declared before the window, so it is destroyed after it and outlives the server whose
        // answer it holds back.
        FakeHold gate;
        PanelWindow w(pauseRecord({{"pause", kPauseOn}}), [&gate](ControllerFixture& f) {
            f.server.on("POST", kPause + u"/end"_s,
                        FakeResponse::error(500, u"INTERNAL"_s, u"Сбой"_s).held(gate));
        });
        w.press(u"endPause"_s);
        // From here until the release the end is in flight, which is the state the next checks are
        // about.
        QVERIFY(gate.waitForRequest());
        QVERIFY(!w.enabled(u"endPause"_s));
        // A running end of the pause also blocks the extra action: the panel runs one action at a
        // time, whatever its kind.
        QVERIFY(!w.enabled(u"startExtra"_s));
        w.press(u"endPause"_s);
        // Calls the method directly, past the disabled button, so end() itself has to refuse while
        // an action runs.
        w.panel->end(u"PAUSE"_s);
        gate.release();
        QTRY_COMPARE(w.message(), u"Сбой"_s);
        // Counted after the failure has been shown, so the press, the direct call and the first
        // request would all be in the log by now: three attempts, one request.
        QCOMPARE(w.f->server.requests("POST", kPause + u"/end"_s).size(), 1);
        QVERIFY(w.find<QWidget>(u"pauseCallout"_s));
        QTRY_VERIFY(w.enabled(u"endPause"_s));
    }

    // Two rows for a branch with both; "Снять" ends that kind there and loads the list again.
    void banner() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        const QJsonArray items{
            QJsonObject{{"restaurantId", "r1"},
                        {"restaurantName", "Абая 52"},
                        {"pause", QJsonObject{{"untilText", "12:30"}}},
                        {"extra", QJsonObject{{"extraMinutes", 3}, {"untilText", "13:00"}}}}};
        Window w(kPausing, [&items](ControllerFixture& f) {
            // Queued for a single use: the first load gets this entry, and the reload after the
            // lift doesn't get it again.
            f.server.queue("GET", "/api/v1/online-pauses", FakeResponse::json(QJsonObject{{"items", items}}));
            f.server.on("POST", kPause + u"/end"_s, FakeResponse::json(pauseRecord()));
        });
        auto* banner = w.put(new OnlinePauseBanner(*w.f->controller));
        // One item is one branch. Its pause and its extra time become two rows.
        QTRY_COMPARE(banner->items().size(), 1);
        QCOMPARE(w.text(u"pauseRow-r1-PAUSE"_s), u"Абая 52: пауза до 12:30"_s);
        QCOMPARE(w.text(u"pauseRow-r1-EXTRA"_s), u"Абая 52: прибавка 3 минуты до 13:00"_s);
        // Each text sits inside its own row widget, so the parents' positions are compared. The
        // check is retried because the layout may not have placed the rows yet.
        QTRY_VERIFY(w.find<QWidget>(u"pauseRow-r1-PAUSE"_s)->parentWidget()->y() <
                    w.find<QWidget>(u"pauseRow-r1-EXTRA"_s)->parentWidget()->y());
        QCOMPARE(w.find<TabroButton>(u"lift-r1-EXTRA"_s)->params().label, u"Снять"_s);
        w.press(u"lift-r1-EXTRA"_s);
        // The first GET filled the banner, so the second one is the reload after the lift. Since
        // it follows the answer to the POST, that request can be read from the log right after.
        QVERIFY(w.f->server.waitForRequest("GET", u"/api/v1/online-pauses"_s, 2));
        QCOMPARE(w.f->server.requests("POST", kPause + u"/end"_s)[0].json().toObject(),
                 (QJsonObject{{"kind", "EXTRA"}}));
        QTRY_VERIFY(banner->items().isEmpty());
        QTRY_VERIFY(!w.find<QWidget>(u"onlinePauses"_s));
    }

    // A lift tells what it did and its row goes with the branch's answer, before the list
    // comes back; the branch's other kind stays.
    void bannerLiftIsSeen() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        const QJsonObject both{{"restaurantId", "r1"},
                               {"restaurantName", "Абая 52"},
                               {"pause", QJsonObject{{"untilText", "14:20"}}},
                               {"extra", QJsonObject{{"extraMinutes", 15}, {"untilText", "15:00"}}}};
        FakeHold gate;
        Window w(kPausing, [&](ControllerFixture& f) {
            // The first load takes the queued answer. Later loads fall through to the route below,
            // which stays held until the gate opens.
            f.server.queue("GET", "/api/v1/online-pauses", FakeResponse::json(QJsonObject{{"items", QJsonArray{both}}}));
            f.server.on("GET", "/api/v1/online-pauses",
                        FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(gate));
            // The branch's answer after the lift has no pause but still has the extra time, so
            // only the pause row has reason to go.
            f.server.on("POST", kPause + u"/end"_s,
                        FakeResponse::json(pauseRecord({{"extra", both["extra"]}})));
        });
        auto* banner = w.put(new OnlinePauseBanner(*w.f->controller));
        QTRY_COMPARE(banner->items().size(), 1);
        w.press(u"lift-r1-PAUSE"_s);
        // The reload is now waiting at the gate, so the message, the vanished pause row and the
        // remaining extra row checked next come from the answer to the POST and not from a new
        // list.
        QVERIFY(gate.waitForRequest());
        QCOMPARE(w.message(), u"Абая 52: пауза снята, заказы принимаются"_s);
        QTRY_VERIFY(!w.find<QWidget>(u"pauseRow-r1-PAUSE"_s));
        QVERIFY(w.shows(u"pauseRow-r1-EXTRA"_s));
        // The held list is empty, and once it arrives the extra row and the whole banner go too.
        gate.release();
        QTRY_VERIFY(!w.find<QWidget>(u"onlinePauses"_s));
    }

    // A failed end from the banner leaves the list unreloaded; while it runs "Снять" sends nothing.
    void bannerFailedEnd() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        const QJsonArray items{QJsonObject{{"restaurantId", "r1"},
                                           {"restaurantName", "Абая 52"},
                                           {"pause", QJsonObject{{"untilText", "12:30"}}}}};
        FakeHold gate;
        Window w(kPausing, [&items, &gate](ControllerFixture& f) {
            // Answers every load with the same list, so a reload after the failure would not
            // change the rows. Only the GET count below can reveal it.
            f.server.on("GET", "/api/v1/online-pauses", FakeResponse::json(QJsonObject{{"items", items}}));
            f.server.on("POST", kPause + u"/end"_s,
                        FakeResponse::error(409, u"CONFLICT"_s, u"Уже снята"_s).held(gate));
        });
        auto* banner = w.put(new OnlinePauseBanner(*w.f->controller));
        QTRY_COMPARE(banner->items().size(), 1);
        w.press(u"lift-r1-PAUSE"_s);
        QVERIFY(gate.waitForRequest());
        QVERIFY(!w.enabled(u"lift-r1-PAUSE"_s));
        w.press(u"lift-r1-PAUSE"_s);
        // As in the panel's test, the direct call checks that the method itself refuses a second
        // end, not just the disabled button.
        banner->end(u"r1"_s, u"PAUSE"_s);
        gate.release();
        QTRY_COMPARE(w.message(), u"Уже снята"_s);
        // Waits out whatever is still in flight before counting, so a reload started by the
        // failure would be included. The one GET expected is the first load.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.requests("POST", kPause + u"/end"_s).size(), 1);
        QCOMPARE(w.f->server.requests("GET", u"/api/v1/online-pauses"_s).size(), 1);
        QVERIFY(w.shows(u"pauseRow-r1-PAUSE"_s));
        // After a failure the button works again, so the user can retry from the same row.
        QTRY_VERIFY(w.enabled(u"lift-r1-PAUSE"_s));
    }

    // Closed while a start is in flight: the late answer touches nothing.
    void closedMidStart() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        FakeHold gate;
        PanelWindow w(pauseRecord(), [&gate](ControllerFixture& f) {
            f.server.on("POST", kPause, FakeResponse::json(pauseRecord({{"pause", kPauseOn}})).held(gate));
        });
        w.press(u"startPause"_s);
        OnlinePauseDialog* d = nullptr;
        QTRY_VERIFY((d = w.dialog()));
        ScreenHarness h(d);
        h.press(u"option-15"_s);
        h.press(u"pauseConfirm"_s);
        // The start must have reached the server before the panel is deleted, otherwise no late
        // answer would be tested.
        QVERIFY(gate.waitForRequest());
        // Deleting a QObject detaches it from its parent, so the window won't delete it again. The
        // dialog may go with the panel, so `d` and `h` must not be used after this.
        delete w.panel.data();
        gate.release();
        // Makes sure the late answer has really been delivered with the panel gone; a handler that
        // still used the panel would run by this point.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(!w.panel);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// here, after the class.
TABRO_TEST(OnlinePauseTest)
#include "online_pause_test.moc"
