// The run details over the fake server: the header, every way an item's mark shows (as a
// table), thumbnails that load, fail or hold no picture, the large picture and its failures,
// the view closed while its run or a photo is in flight, and a language switch in place.
#include "app_language.h"
#include "checklists_fixture.h"
#include "i18n/staff/staff_texts.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "state/staff/checklists_api.h"
#include "test_main.h"
#include "ui/staff/checklists_run.h"
#include "ui/staff/checklists_texts.h"
#include "widgets/overlay.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// A picture of one colour, encoded at run time so that a test can ask for any dimensions. The
// buffer writes straight into bytes, and it has to be open before save() can use it.
QByteArray png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x2e, 0x7d, 0x32));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A finished, punctual mark made at 04:42 UTC, which the details show as 09:42 in the branch.
// Fields in extra replace these defaults, so a case names only what differs.
Obj mark(const Obj& extra = {}) {
    Obj m{{"done", true}, {"employeeName", "Алия"}, {"createdAt", "2025-03-01T04:42:00Z"}, {"late", false},
          {"outOfRange", false}, {"reason", QJsonValue::Null}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

// The position defaults to 1, which is what makes the item findable as "detail-1". Tests with
// several items pass another position in extra, since extra is applied last and wins: {"position",
// 2} gives "detail-2".
Obj item(const QString& kind, const QJsonValue& currentMark, const Obj& extra = {}) {
    Obj i = templateItem(1, u"Пункт"_s, kind, true);
    i.insert("mark", currentMark);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        i.insert(it.key(), it.value());
    return i;
}

// Overdue and not completed, with the due time at 05:00 UTC. The header test relies on these
// values for its status and for the 10:00 it expects.
Obj runWith(const Arr& items) {
    return Obj{{"title", "Открытие смены"}, {"targetName", "Все на смене"}, {"dueAt", "2025-03-01T05:00:00Z"},
               {"completedAt", QJsonValue::Null}, {"overdue", true}, {"items", items}};
}

struct Details : ChecklistsWindow {
    // Becomes null when the view is deleted, whether by a test closing it early or by the window
    // taking its children down.
    QPointer<RunDetails> view;
    // route: the run is answered at once; else the test scripts the answer itself.
    RunDetails* open(const Obj& run, bool wait = true, bool route = true) {
        // Registering here would replace an answer the test has scripted for the same path, such
        // as one held back. With route false the run passed in is not used.
        if (route)
            server().on("GET", kBase + "/checklist-runs/run1", FakeResponse::json(run));
        view = new RunDetails(c(), u"run1"_s, plusFive());
        place(view, 700);
        // QTRY_VERIFY leaves its function with a plain return, which would not compile in one that
        // returns a pointer, hence the lambda. A timeout is recorded as a failure, but open()
        // itself goes on and still returns the view.
        if (wait)
            [&] { QTRY_VERIFY(view->run()); }();
        return view;
    }
    QWidget* detail() const { return find(u"detail-1"_s); }
    // Gathers the labels of that name from the first item at any depth. A part that is not there
    // gives an empty list, so comparing with QStringList() checks its absence. The item itself
    // must exist, because detail() is used without a null check.
    QStringList texts(const QString& key) const {
        QStringList out;
        for (const QLabel* l : detail()->findChildren<QLabel*>(key))
            out << l->text();
        return out;
    }
};

} // namespace

class RunDetailsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theHeader() {
        Details x;
        x.open(runWith(Arr{}));
        QCOMPARE(x.text(u"runTitle"_s), u"Открытие смены"_s);
        QCOMPARE(x.find(u"runStatus"_s)->accessibleName(), u"Не выполнен к сроку"_s);
        // The due time 05:00 UTC is shown in the branch's zone, five hours later, as 10:00 on the
        // same day.
        QCOMPARE(x.text(u"runTarget"_s), u"Все на смене · срок 01.03.2025 10:00"_s);
        QTRY_VERIFY(x.shows(u"runDetails"_s));
    }

    void items_data() {
        // Each row streams its values in the order of these columns and with exactly their types,
        // which is why absent values are written as QString() or QStringList(). Adding a column
        // means extending every row.
        QTest::addColumn<QJsonObject>("given");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QStringList>("value");   // the value line, when shown as text
        QTest::addColumn<QString>("callout");     // the out-of-range title, when there is one
        QTest::addColumn<QStringList>("comment");
        QTest::addColumn<bool>("photo");
        QTest::addColumn<QStringList>("who");
        QTest::addColumn<QStringList>("corrected");
        QTest::addColumn<QStringList>("was");
        QTest::addColumn<bool>("notMarked");

        const QStringList who{u"Алия, 09:42"_s};
        // The current mark alone decides: when it is null, the item counts as not marked and its
        // earlier mark is not listed either, so the "was" column stays empty.
        QTest::newRow("not marked, even with history")
            << item(u"CHECK"_s, QJsonValue::Null, Obj{{"history", Arr{mark()}}}) << u"empty"_s << QStringList()
            << QString() << QStringList() << false << QStringList() << QStringList() << QStringList() << true;
        QTest::newRow("done check") << item(u"CHECK"_s, mark()) << u"done"_s << QStringList{u"Сделано"_s} << QString()
                                    << QStringList() << false << who << QStringList() << QStringList() << false;
        // A mark taken back is still a mark. The icon returns to empty, yet the author and time
        // are shown and the "not marked" line is not.
        QTest::newRow("taken back") << item(u"CHECK"_s, mark(Obj{{"done", false}})) << u"empty"_s
                                    << QStringList{u"Отметка снята"_s} << QString() << QStringList() << false << who
                                    << QStringList() << QStringList() << false;
        // The mark keeps its photoId after being taken back, so the thumbnail has to depend on
        // done as well as on the id.
        QTest::newRow("photo taken back shows no thumbnail")
            << item(u"PHOTO"_s, mark(Obj{{"done", false}, {"photoId", "ph1"}})) << u"empty"_s
            << QStringList{u"Отметка снята"_s} << QString() << QStringList() << false << who << QStringList()
            << QStringList() << false;
        // The thumbnail stands for the value here, so no value line is expected.
        QTest::newRow("photo") << item(u"PHOTO"_s, mark(Obj{{"photoId", "ph1"}})) << u"done"_s << QStringList()
                               << QString() << QStringList() << true << who << QStringList() << QStringList() << false;
        // The tags must come out letter for letter; a label reading them as rich text would show
        // the word in bold instead.
        QTest::newRow("text") << item(u"TEXT"_s, mark(Obj{{"text", "<b>Стул</b>"}})) << u"done"_s
                              << QStringList{u"<b>Стул</b>"_s} << QString() << QStringList() << false << who
                              << QStringList() << QStringList() << false;
        // The Russian form uses a decimal comma, so 4.5 becomes "4,5 °C". The bounds are given as
        // strings while the mark's number is a JSON number.
        QTest::newRow("number in range with its unit")
            << item(u"NUMBER"_s, mark(Obj{{"number", 4.5}}), Obj{{"unit", "°C"}, {"min", "2"}, {"max", "6"}})
            << u"done"_s << QStringList{u"4,5 °C"_s} << QString() << QStringList() << false << who << QStringList()
            << QStringList() << false;
        // No bounds are given, so the mark's own outOfRange flag is what brings up the callout.
        // The value moves into the callout's title and the ordinary value line disappears.
        QTest::newRow("out of range with a comment")
            << item(u"NUMBER"_s, mark(Obj{{"number", 3.5}, {"outOfRange", true}, {"comment", "Дверь открыта"}}),
                    Obj{{"unit", "°C"}})
            << u"problem"_s << QStringList() << u"Вне нормы: 3,5 °C"_s << QStringList{u"Дверь открыта"_s} << false
            << who << QStringList() << QStringList() << false;
        QTest::newRow("out of range without a comment")
            << item(u"NUMBER"_s, mark(Obj{{"number", 3.5}, {"outOfRange", true}}), Obj{{"unit", "°C"}})
            << u"problem"_s << QStringList() << u"Вне нормы: 3,5 °C"_s << QStringList() << false << who
            << QStringList() << QStringList() << false;
        // Covers the longest form of an item. The earlier marks are expected in the order of the
        // history array, at 04:10 and 04:20 UTC, shown as 09:10 and 09:20. Lateness and reason
        // belong to each mark separately: the current one puts its reason on a line of its own,
        // while an earlier one appends it to its "was" line.
        QTest::newRow("late, corrected, two earlier marks")
            << item(u"NUMBER"_s, mark(Obj{{"number", 5}, {"late", true}, {"reason", "Опечатка"}}),
                    Obj{{"unit", "°C"},
                        {"history", Arr{mark(Obj{{"number", 50}, {"employeeName", "Марат"},
                                                 {"createdAt", "2025-03-01T04:10:00Z"}, {"late", true}}),
                                        mark(Obj{{"done", false}, {"reason", "Не тот пункт"},
                                                 {"createdAt", "2025-03-01T04:20:00Z"}})}}})
            << u"done"_s << QStringList{u"5 °C"_s} << QString() << QStringList() << false
            << QStringList{u"Алия, 09:42, позже срока"_s} << QStringList{u"Исправлено: Опечатка"_s}
            << QStringList{u"Было: 50 °C, Марат, 09:10, позже срока"_s,
                           u"Было: Отметка снята, Алия, 09:20. Исправлено: Не тот пункт"_s}
            << false;
    }
    void items() {
        QFETCH(QJsonObject, given);
        QFETCH(QString, icon);
        QFETCH(QStringList, value);
        QFETCH(QString, callout);
        QFETCH(QStringList, comment);
        QFETCH(bool, photo);
        QFETCH(QStringList, who);
        QFETCH(QStringList, corrected);
        QFETCH(QStringList, was);
        QFETCH(bool, notMarked);
        Details x;
        // The double wildcard covers both the photo id and the size after it, so rows with a photo
        // need no routes of their own.
        x.server().on("GET", kBase + "/checklist-photos/**", FakeResponse::text(png(400, 300), 200, "image/png"));
        x.open(runWith(Arr{given}));
        // The cast gives null both when the item is missing and when it is of another type.
        // Checking it here also protects the texts() calls below, which use the same widget.
        auto* detail = qobject_cast<ItemDetails*>(x.detail());
        QVERIFY(detail);
        QCOMPARE(detail->iconState(), icon);
        QCOMPARE(x.texts(u"itemTitle"_s), QStringList{u"Пункт"_s});
        QCOMPARE(x.texts(u"markValue"_s), value);
        // The callout exists only for a value out of range. Its absence is turned into an empty
        // string so that one comparison serves all rows.
        const QWidget* box = detail->findChild<QWidget*>(u"outOfRange"_s);
        QCOMPARE(box ? box->accessibleName() : QString(), callout);
        QCOMPARE(x.texts(u"outOfRangeComment"_s), comment);
        // Only the presence of a thumbnail is compared, so the row does not have to wait for the
        // picture to load.
        QCOMPARE(detail->findChild<Photo*>() != nullptr, photo);
        QCOMPARE(x.texts(u"markWho"_s), who);
        QCOMPARE(x.texts(u"markCorrected"_s), corrected);
        QCOMPARE(x.texts(u"markWas"_s), was);
        QCOMPARE(x.texts(u"notMarked"_s), notMarked ? QStringList{u"Не отмечено"_s} : QStringList());
        // Text from outside is never read as markup.
        for (const QLabel* l : detail->findChildren<QLabel*>())
            QCOMPARE(l->textFormat(), Qt::PlainText);
    }

    // The shown details take the new words in place: the focused thumbnail, the items and the
    // scroll stay, and neither the run nor a photo is read again.
    void aLanguageSwitchKeepsTheDetails() {
        Details x;
        x.server().on("GET", kBase + "/checklist-photos/**", FakeResponse::text(png(400, 300), 200, "image/png"));
        // Positions 2 and 3 give these items names of their own beside the photo at position 1.
        // Between them they hold the callout, the late mark, the correction and an earlier mark,
        // whose words all depend on the language.
        const Obj outside = item(u"NUMBER"_s, mark(Obj{{"number", 3.5}, {"outOfRange", true}, {"comment", "Дверь"}}),
                                 Obj{{"position", 2}, {"unit", "°C"}});
        const Obj late = item(u"CHECK"_s, mark(Obj{{"late", true}, {"reason", "Опечатка"}}),
                              Obj{{"position", 3}, {"history", Arr{mark(Obj{{"done", false}})}}});
        x.open(runWith(Arr{item(u"PHOTO"_s, mark(Obj{{"photoId", "ph1"}})), outside, late}));
        auto* photo = x.find<Photo>(u"photo-ph1"_s);
        QVERIFY(photo);
        QTRY_VERIFY(photo->hasImage());
        photo->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(photo->hasFocus());
        // Kept from before the switch to prove identity. Were an item built anew, the old pointer
        // would be null or differ from the widget found under the same name afterwards.
        const QPointer<QWidget> second(x.find(u"detail-2"_s));
        const QPointer<QWidget> third(x.find(u"detail-3"_s));
        QVERIFY(second && third);
        // Everything has to be answered before the requests are counted, or a late one from the
        // first load would look like a reload caused by the switch.
        QVERIFY(allAnswered(*x.c().api().client()));
        const qsizetype sent = x.server().requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        const StaffTexts& kk = stringsFor(u"kk"_s).staff();
        QVERIFY(photo->hasFocus());
        QCOMPARE(photo->accessibleName(), kk.photo());
        QCOMPARE(x.find(u"detail-2"_s), second.data());
        QCOMPARE(x.find(u"detail-3"_s), third.data());
        QCOMPARE(x.find(u"runStatus"_s)->accessibleName(), kk.runOverdue());
        // The expected words come from the same text functions the app has, called with the Kazakh
        // strings, so the test follows a changed translation without being edited.
        QCOMPARE(second->findChild<QLabel*>(u"itemHint"_s)->text(), itemHint(ChecklistItem::fromJson(outside), kk));
        const QWidget* callout = second->findChild<QWidget*>(u"outOfRange"_s);
        QVERIFY(callout);
        QCOMPARE(callout->accessibleName(),
                 kk.outOfRangeValue(markValue(ChecklistMark::fromJson(outside.value(u"mark"_s).toObject()),
                                              ChecklistItem::fromJson(outside), kk)));
        // Exactly one callout: updating in place must not leave the old one beside a second.
        QCOMPARE(second->findChildren<QWidget*>(u"outOfRange"_s).size(), 1);
        QCOMPARE(callout->findChild<QLabel*>(u"outOfRangeComment"_s)->text(), u"Дверь"_s);
        const QJsonObject lateMark = late.value(u"mark"_s).toObject();
        QCOMPARE(third->findChild<QLabel*>(u"markWho"_s)->text(),
                 markWho(ChecklistMark::fromJson(lateMark), plusFive(), kk));
        QCOMPARE(third->findChild<QLabel*>(u"markCorrected"_s)->text(), kk.corrected(u"Опечатка"_s));
        // Rebuilds the entry in the item's history from the same defaults, so its author and time
        // match. It has no reason, hence the nullopt below.
        const Obj wasMark = mark(Obj{{"done", false}});
        QCOMPARE(third->findChild<QLabel*>(u"markWas"_s)->text(),
                 kk.was(markValue(ChecklistMark::fromJson(wasMark), ChecklistItem::fromJson(late), kk),
                        markWho(ChecklistMark::fromJson(wasMark), plusFive(), kk), std::nullopt));
        QCOMPARE(x.server().requests().size(), sent);
    }

    // Neither a new language nor a new theme makes a part of the details anew: the value out of
    // range keeps its callout, the focused thumbnail its focus.
    void aSwitchKeepsEveryPart_data() {
        QTest::addColumn<bool>("theme");
        QTest::newRow("language") << false;
        QTest::newRow("theme") << true;
    }
    void aSwitchKeepsEveryPart() {
        QFETCH(bool, theme);
        Details x;
        x.server().on("GET", kBase + "/checklist-photos/**", FakeResponse::text(png(400, 300), 200, "image/png"));
        const Obj outside = item(u"NUMBER"_s, mark(Obj{{"number", 3.5}, {"outOfRange", true}, {"comment", "Дверь"}}),
                                 Obj{{"position", 2}, {"unit", "°C"}});
        x.open(runWith(Arr{item(u"PHOTO"_s, mark(Obj{{"photoId", "ph1"}})), outside}));
        auto* photo = x.find<Photo>(u"photo-ph1"_s);
        QVERIFY(photo);
        QTRY_VERIFY(photo->hasImage());
        photo->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(photo->hasFocus());
        QVERIFY(allAnswered(*x.c().api().client()));
        // Taken only once the thumbnail has loaded and no request is open, so that widgets
        // replaced during normal loading are not blamed on the switch.
        const KeptWidgets kept(x.view);

        {
            if (theme) {
                kitTestTheme(TabroBrightness::dark);
            } else {
                // The strings are replaced first and announced second, because widgets reacting to
                // the announcement read whatever is current at that moment.
                setAppStrings(stringsFor(u"kk"_s));
                tabroAnnounceLanguage();
            }
            // Strings and theme outlive this test, and a failed QVERIFY returns at once, so the
            // way back sits in a scope guard. It runs at the end of the block, while the view
            // still exists.
            const auto back = qScopeGuard([theme] {
                if (theme) {
                    kitTestTheme();
                } else {
                    setAppStrings(stringsFor(u"ru"_s));
                    tabroAnnounceLanguage();
                }
            });
            QVERIFY(queuedWorkDone());
            QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", "_s)));
            QVERIFY(photo->hasFocus());
            const TabroTheme& now = TabroTheme::of(photo);
            // In the theme row the flag is true and dark is expected; in the language row the
            // theme must have stayed light.
            QCOMPARE(now.isDark(), theme);
            // Keeping a label is not enough: its palette must also carry the current theme's text
            // colour. The same is checked for a title inside an item.
            QCOMPARE(x.find<QLabel>(u"runTitle"_s)->palette().color(QPalette::WindowText), now.neutrals.text);
            QCOMPARE(x.find(u"detail-2"_s)->findChild<QLabel*>(u"itemTitle"_s)->palette().color(QPalette::WindowText),
                     now.neutrals.text);
        }
    }

    void aThumbnailLoadsAndOpensTheLargePicture() {
        Details x;
        x.server().on("GET", kBase + "/checklist-photos/ph1/400", FakeResponse::text(png(400, 300), 200, "image/png"));
        x.server().on("GET", kBase + "/checklist-photos/ph1/1600", FakeResponse::text(png(1600, 1200), 200, "image/png"));
        x.open(runWith(Arr{item(u"PHOTO"_s, mark(Obj{{"photoId", "ph1"}}))}));
        auto* photo = x.find<Photo>(u"photo-ph1"_s);
        QVERIFY(photo);
        // The box has a fixed 160 by 120, the 4:3 shape of the 400 by 300 picture, and is compared
        // without first waiting for the image.
        QCOMPARE(photo->size(), QSize(160, 120));
        QTRY_VERIFY(photo->hasImage());
        photo->click();
        QTRY_VERIFY(visibleNamed(u"photoZoom"_s));
        auto* zoom = static_cast<PhotoZoom*>(visibleNamed(u"photoZoom"_s));
        QVERIFY(zoom->zoom() > 0);
    }

    void thumbnailsThatFailStayEmptyButStillOpen_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("refused") << 0;
        QTest::newRow("not a picture") << 1;
        QTest::newRow("over the cap") << 2;
    }
    void thumbnailsThatFailStayEmptyButStillOpen() {
        QFETCH(int, kind);
        Details x;
        // Three ways to fail: an error status, a successful answer whose bytes are not an image,
        // and a body ten bytes longer than ChecklistsApi::photoCap. Both sizes get the same
        // answer, so the large picture fails as well.
        const FakeResponse bad = kind == 0   ? FakeResponse::error(404, u"NOT_FOUND"_s)
                                 : kind == 1 ? FakeResponse::text("not a picture at all", 200, "image/jpeg")
                                             : FakeResponse::text(QByteArray(ChecklistsApi::photoCap + 10, '\xff'), 200,
                                                                  "image/jpeg");
        x.server().on("GET", kBase + "/checklist-photos/ph1/400", bad);
        x.server().on("GET", kBase + "/checklist-photos/ph1/1600", bad);
        x.open(runWith(Arr{item(u"PHOTO"_s, mark(Obj{{"photoId", "ph1"}}))}));
        auto* photo = x.find<Photo>(u"photo-ph1"_s);
        QVERIFY(photo);
        // The request is awaited first, since a check that nothing is pending could pass before
        // anything had been sent.
        QTRY_COMPARE(x.requests("GET", u"/checklist-photos/ph1/400"_s).size(), 1);
        QVERIFY(allAnswered(*x.c().api().client()));
        QVERIFY(!photo->hasImage());
        // A failed thumbnail is silent. This also makes the later check meaningful, because a
        // message appearing after the click can then come only from the large picture.
        QVERIFY(x.message().isEmpty());
        // The large picture is still asked for; its failure is told and no dialog opens.
        photo->click();
        QTRY_COMPARE(x.requests("GET", u"/checklist-photos/ph1/1600"_s).size(), 1);
        QTRY_VERIFY(!x.message().isEmpty());
        QVERIFY(!visibleNamed(u"photoZoom"_s));
    }

    void aFailedThumbnailStillOpensAGoodLargePicture() {
        Details x;
        // The two sizes are separate requests: the small one fails and the large one succeeds, so
        // opening must not depend on the thumbnail having an image.
        x.server().on("GET", kBase + "/checklist-photos/ph1/400", FakeResponse::error(500, u"OOPS"_s));
        x.server().on("GET", kBase + "/checklist-photos/ph1/1600", FakeResponse::text(png(800, 600), 200, "image/png"));
        x.open(runWith(Arr{item(u"PHOTO"_s, mark(Obj{{"photoId", "ph1"}}))}));
        auto* photo = x.find<Photo>(u"photo-ph1"_s);
        QTRY_COMPARE(x.requests("GET", u"/checklist-photos/ph1/400"_s).size(), 1);
        QVERIFY(allAnswered(*x.c().api().client()));
        QVERIFY(!photo->hasImage());
        photo->click();
        QTRY_VERIFY(visibleNamed(u"photoZoom"_s));
    }

    void aFailedLoadShowsTheErrorViewWithRetry() {
        Details x;
        // The queued error serves the first request, and the lasting answer that open() registers
        // serves the retry. open() is told not to wait, because no run arrives until the button is
        // pressed.
        x.server().queue("GET", kBase + "/checklist-runs/run1", FakeResponse::error(500, u"OOPS"_s));
        x.open(runWith(Arr{}), false);
        QTRY_VERIFY(x.shows(u"loadError"_s));
        x.press(u"loadRetry"_s);
        QTRY_VERIFY(x.view->run());
        // The details may be drawn after the run arrives.
        QTRY_VERIFY(x.shows(u"runDetails"_s));
    }

    void closedWhileLoading() {
        Details x;
        FakeHold gate;
        // The answer is held back so that the view can be deleted at a known moment. The last
        // argument of open() below is false to keep this route from being replaced by an immediate
        // answer.
        x.server().on("GET", kBase + "/checklist-runs/run1", FakeResponse::json(runWith(Arr{})).held(gate));
        x.open(runWith(Arr{}), false, false);
        // Makes sure the request has reached the server before the view goes; otherwise the
        // deletion might come before any loading had begun.
        QVERIFY(gate.waitForRequest());
        delete x.view.data();
        // The answer now arrives for a view that no longer exists. The final check lets the test
        // end only with that answer dealt with, so a callback touching the deleted view would run
        // inside this test.
        gate.release();
        QVERIFY(allAnswered(*x.c().api().client()));
    }

    void closedWhilePhotosAreInFlight() {
        Details x;
        // Two separate holds keep the thumbnail and the large picture open at once, so the view is
        // closed with both answers outstanding.
        FakeHold thumb;
        FakeHold large;
        x.server().on("GET", kBase + "/checklist-photos/ph1/400", FakeResponse::text(png(40, 30), 200, "image/png").held(thumb));
        x.server().on("GET", kBase + "/checklist-photos/ph1/1600", FakeResponse::text(png(80, 60), 200, "image/png").held(large));
        x.open(runWith(Arr{item(u"PHOTO"_s, mark(Obj{{"photoId", "ph1"}}))}));
        QVERIFY(thumb.waitForRequest());
        // Clicked before the thumbnail has an image, which shows that the large picture can be
        // asked for while the small one is still loading.
        x.find<Photo>(u"photo-ph1"_s)->click();
        QVERIFY(large.waitForRequest());
        delete x.view.data();
        thumb.release();
        large.release();
        QVERIFY(allAnswered(*x.c().api().client()));
        // The large picture arrives intact, yet no dialog may open, since the details that asked
        // for it are gone.
        QVERIFY(!visibleNamed(u"photoZoom"_s));
    }
};

TABRO_TEST(RunDetailsTest)
#include "checklists_run_test.moc"
