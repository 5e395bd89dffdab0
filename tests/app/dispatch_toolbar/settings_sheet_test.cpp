// The dispatch settings sheet on its own: what it hands back after the user's presses, what it
// shows for the settings it was given, and how its steppers keep to their ranges.
#include "app_language.h"
#include "i18n/delivery/delivery_texts.h"
#include "kept_widgets.h"
#include "test_main.h"
#include "toolbar_fixture.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QTest>

namespace {

// Builds the settings sheet alone in a shown window from a JSON object, presses its controls by
// object name and reads back the key and value pairs it would hand over, the numbers on its
// steppers and its notes. Row-driven tests make a fresh page per row, so no press carries over
// from one row to the next. The changes are compared as "key=value" strings, which lets one list
// check content and order together. A last test switches the application language while the sheet
// is open and back again, checking the words, the widgets and the edits.
struct SheetPage : ScreenHarness {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // The window is the sheet's parent and deletes it; this pointer only watches, and turns null
    // if the sheet goes first.
    QPointer<DispatchSettingsSheet> sheet;

    explicit SheetPage(const QJsonObject& settings) {
        setRoot(window.get());
        window->resize(480, 1200);
        auto* layout = new QVBoxLayout(window.get());
        sheet = new DispatchSettingsSheet(DispatchSettings::fromJson(settings), nullptr, window.get());
        layout->addWidget(sheet);
        window->show();
    }
    // Flattens the sheet's pairs to text, keeping their order: true becomes "true", 30 becomes
    // "30", and a string stays as it is.
    QStringList changes() const {
        QStringList out;
        for (const auto& [key, value] : sheet->_changes())
            out << key + u'=' +
                       (value.isBool()     ? (value.toBool() ? u"true"_s : u"false"_s)
                        : value.isDouble() ? QString::number(value.toInteger())
                                           : value.toString());
        return out;
    }
    // The number a stepper shows.
    QString stepperValue(const QString& name) const {
        // The number has to be the first non-empty label under the stepper. With no label at all
        // the result is an empty string, so a comparison fails instead of reading past the list.
        const QStringList texts = labelsUnder(need(name));
        return texts.isEmpty() ? QString() : texts.first();
    }
    bool canPress(const QString& name) const { return need<TabroPressable>(name)->isEnabled(); }
};

} // namespace

// Qt Test runs each _data slot first and then calls the slot of the same name once per row, so a
// failure names the row.
class SettingsSheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the starting settings, the controls to press in order, and the exact changes
    // expected. A change is measured against the starting value, not against the last press.
    void changes_data() {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QStringList>("changes");
        const QJsonObject returning{{"returningCouriers", true}};
        QTest::newRow("save untouched") << QJsonObject() << QStringList() << QStringList();
        // Picking FASTEST and then QUEUE ends on the starting choice, so nothing is left to send.
        QTest::newRow("QUEUE to FASTEST and back")
            << QJsonObject() << QStringList{u"choice-FASTEST"_s, u"choice-QUEUE"_s} << QStringList();
        // With returningMinutes at 1, tolerance at 0 and the transfer gain at 1, a press on minus
        // must neither go lower nor record an edit.
        QTest::newRow("minus at the floors")
            << QJsonObject{{"returningCouriers", true},
                           {"returningMinutes", 1},
                           {"returningToleranceMinutes", 0},
                           {"transferGainMinutes", 1}}
            << QStringList{u"returningMinutes-less"_s, u"tolerance-less"_s, u"transferGain-less"_s}
            << QStringList();
        // The upper ends are 30, 15 and 30; plus at those values must leave no edit behind.
        QTest::newRow("plus at the ceilings")
            << QJsonObject{{"returningCouriers", true},
                           {"returningMinutes", 30},
                           {"returningToleranceMinutes", 15},
                           {"transferGainMinutes", 30}}
            << QStringList{u"returningMinutes-more"_s, u"tolerance-more"_s, u"transferGain-more"_s}
            << QStringList();
        // A stored 45 lies above the ceiling of 30. The first press brings it into range, so minus
        // gives 30 and not 44.
        QTest::newRow("45 and minus")
            << QJsonObject{{"transferGainMinutes", 45}} << QStringList{u"transferGain-less"_s}
            << QStringList{u"transferGainMinutes=30"_s};
        // Plus from 45 also lands on 30: out of range, either button moves the value to the
        // nearest bound.
        QTest::newRow("45 and plus") << QJsonObject{{"transferGainMinutes", 45}}
                                     << QStringList{u"transferGain-more"_s}
                                     << QStringList{u"transferGainMinutes=30"_s};
        // Returning couriers go on and off again, so that key drops out of the changes. The
        // steppers' edits stay although they are hidden by then: 10 becomes 11 and 2 becomes 1.
        QTest::newRow("minutes kept after returning goes off")
            << QJsonObject()
            << QStringList{u"returningCouriers"_s, u"returningMinutes-more"_s, u"tolerance-less"_s,
                           u"returningCouriers"_s}
            << QStringList{u"returningMinutes=11"_s, u"returningToleranceMinutes=1"_s};
        // A stored MANUAL matches neither segment, so QUEUE counts as an edit here, while on empty
        // settings it is the starting choice.
        QTest::newRow("MANUAL is sent only once picked")
            << QJsonObject{{"courierChoice", "MANUAL"}} << QStringList{u"choice-QUEUE"_s}
            << QStringList{u"courierChoice=QUEUE"_s};
        QTest::newRow("road switch usable before the road map is ready")
            << QJsonObject{{"roadRoutesAvailable", false}} << QStringList{u"roadRoutes"_s}
            << QStringList{u"roadRoutes=true"_s};
        // The tolerance is pressed before returning couriers go off, since its stepper is hidden
        // afterwards and the test needs each control to be showing. The untouched returningMinutes
        // is absent from the result.
        QTest::newRow("in the sheet's key order, whatever the press order")
            << returning << QStringList{u"transferGain-more"_s, u"tolerance-more"_s,    u"liveSpeed"_s,
                                        u"choice-FASTEST"_s,    u"returningCouriers"_s, u"roadRoutes"_s}
            << QStringList{u"courierChoice=FASTEST"_s,
                           u"roadRoutes=true"_s,
                           u"liveSpeed=true"_s,
                           u"returningCouriers=false"_s,
                           u"returningToleranceMinutes=3"_s,
                           u"transferGainMinutes=6"_s};
    }
    void changes() {
        QFETCH(QJsonObject, settings);
        QFETCH(QStringList, presses);
        QFETCH(QStringList, changes);
        SheetPage p(settings);
        for (const QString& press : presses) {
            // Checked before every press, so that a hidden control fails the row under its own
            // name.
            QVERIFY2(p.shows(press), qPrintable(press));
            p.press(press);
        }
        QCOMPARE(p.changes(), changes);
        QJsonObject body;
        for (const auto& [key, value] : p.sheet->_changes())
            body.insert(key, value);
        // Inserting into an object merges equal keys, so matching sizes prove that no key is
        // handed over twice.
        QCOMPARE(body.keys().size(), changes.size());
    }

    void steppers() {
        SheetPage p(QJsonObject{{"returningCouriers", false}, {"transferGainMinutes", 45}});
        // While returning couriers are off, their two steppers are hidden; the transfer gain shows
        // in either state.
        QVERIFY(!p.shows(u"returningMinutes"_s));
        QVERIFY(!p.shows(u"tolerance"_s));
        // An out-of-range value is shown as stored; only a press corrects it.
        QCOMPARE(p.stepperValue(u"transferGain"_s), u"45"_s);
        p.press(u"returningCouriers"_s);
        QVERIFY(p.shows(u"returningMinutes"_s) && p.shows(u"tolerance"_s));
        // The settings given here carry no minutes or tolerance, so these are the defaults, 10 and
        // 2.
        QCOMPARE(p.stepperValue(u"returningMinutes"_s), u"10"_s);
        QCOMPARE(p.stepperValue(u"tolerance"_s), u"2"_s);
        // Minus goes off at each lower bound.
        p.press(u"tolerance-less"_s);
        p.press(u"tolerance-less"_s);
        QCOMPARE(p.stepperValue(u"tolerance"_s), u"0"_s);
        QVERIFY(!p.canPress(u"tolerance-less"_s));
        // Nine presses take the default 10 down to the lower bound of 1.
        for (int i = 0; i < 9; ++i)
            p.press(u"returningMinutes-less"_s);
        QCOMPARE(p.stepperValue(u"returningMinutes"_s), u"1"_s);
        QVERIFY(!p.canPress(u"returningMinutes-less"_s));
        QVERIFY(p.canPress(u"returningMinutes-more"_s));
        // Plus lowers the number here, from 45 to the ceiling of 30.
        p.press(u"transferGain-more"_s);
        QCOMPARE(p.stepperValue(u"transferGain"_s), u"30"_s);
        p.press(u"returningCouriers"_s);
        QVERIFY(!p.shows(u"returningMinutes"_s));
    }

    // The rows pair settings with the selected segment and the three notes that depend on them. An
    // empty "selected" means no segment is lit.
    void texts_data() {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("choiceNote");
        QTest::addColumn<QString>("transferNote");
        QTest::addColumn<QString>("roadNote");
        const QString queueNote = u"Первым едет тот, кто доставил меньше и дольше ждёт."_s;
        const QString longNote =
            u"Заказ получает тот, кто привезёт его с меньшим опозданием. Точки в поездке идут в "
            u"порядке, при котором никто не опоздает сильнее, чем в одиночку. Если курьер "
            u"задерживается, заказ сам переходит к тому, кто доставит раньше."_s;
        const QString hint =
            u"В режиме «по очереди» система только подсказывает передачу на карточке заказа."_s;
        const QString auto_ = u"Передача идёт сама и видна на карточке заказа, её можно отменить."_s;
        const QString ready = u"Время в пути по карте дорог, а не по прямой."_s;
        const QString notReady = u"Карта дорог ещё не готова: пока считается по прямой."_s;
        QTest::newRow("defaults") << QJsonObject() << u"QUEUE"_s << queueNote << hint << notReady;
        QTest::newRow("fastest, road map ready")
            << QJsonObject{{"courierChoice", "FASTEST"}, {"roadRoutesAvailable", true}} << u"FASTEST"_s
            << longNote << auto_ << ready;
        // MANUAL gets the same choice note as FASTEST but the transfer hint of QUEUE, so the two
        // notes follow different conditions.
        QTest::newRow("MANUAL: no segment, the long note, the hint")
            << QJsonObject{{"courierChoice", "MANUAL"}} << QString() << longNote << hint << notReady;
    }
    void texts() {
        QFETCH(QJsonObject, settings);
        QFETCH(QString, selected);
        QFETCH(QString, choiceNote);
        QFETCH(QString, transferNote);
        QFETCH(QString, roadNote);
        SheetPage p(settings);
        const auto* segments = p.need<TabroSegmented>(u"courierChoice"_s);
        QString shown;
        // Stays empty when no segment carries the selected value, which is what the MANUAL row
        // expects.
        for (const TabroSegment& segment : segments->params().segments)
            if (segment.value == segments->params().selected)
                shown = segment.value.toString();
        QCOMPARE(shown, selected);
        // Two segments in every row: a stored MANUAL does not add a third.
        QCOMPARE(segments->params().segments.size(), size_t(2));
        QCOMPARE(p.text(u"choiceNote"_s), choiceNote);
        QCOMPARE(p.text(u"transferNote"_s), transferNote);
        QVERIFY(labelsUnder(p.need(u"roadRoutes"_s)).contains(roadNote));
        QCOMPARE(p.text(u"settingsIntro"_s),
                 u"Новое включается здесь. Пока всё выключено, распределение работает как раньше."_s);
        QCOMPARE(p.need<TabroButton>(u"dispatchSettingsSave"_s)->params().label, u"Сохранить"_s);
    }

    // Kazakh and back: the same sheet, the fixed words and those worded from the settings in
    // the other language, the edits kept.
    void aLanguageSwitchKeepsTheSheet() {
        SheetPage p(QJsonObject{{"returningCouriers", true}});
        // Moves the transfer note to its automatic wording and leaves an edit that has to outlive
        // both switches.
        p.press(u"choice-FASTEST"_s);
        // Taken after the press, so only widgets lost during the language switches are reported.
        const KeptWidgets kept(p.window.get());
        // Reads the labels afresh on each call. The intro and the transfer note come first, and
        // the check of the first two entries relies on that order.
        const auto words = [&] {
            return QStringList{p.text(u"settingsIntro"_s), p.text(u"transferNote"_s)} +
                   labelsUnder(p.need(u"returningSteppers"_s)) + labelsUnder(p.need(u"transferGain"_s)->parentWidget());
        };
        const QStringList russian = words();
        {
            // Holds the switch for this block only; when it goes out of scope the language
            // returns, and the words are compared with the Russian ones again.
            const auto russianAgain = switchAppLanguage(u"kk"_s);
            const DeliveryTexts& kk = appStrings().delivery();
            const QStringList kazakh = words();
            QCOMPARE(kazakh.mid(0, 2), (QStringList{kk.settingsIntro(), kk.transferAuto()}));
            // Looked up by content because the steppers' numbers are mixed in with their captions.
            for (const QString& word : {kk.returningMinutes(), kk.toleranceMinutes(), kk.transferGain()})
                QVERIFY2(kazakh.contains(word), qPrintable(word));
        }
        QCOMPARE(words(), russian);
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));
        QVERIFY(p.changes().contains(u"courierChoice=FASTEST"_s));
    }
};

// The class with Q_OBJECT sits in a .cpp file, so its generated .moc has to be included at the
// end.
TABRO_TEST(SettingsSheetTest)
#include "settings_sheet_test.moc"
