// Screenshots of the checklists tab (the day wide and narrow, the templates), the editor, the
// issue sheet and a run's details over the stand-in server's samples, light and dark
// (build/<preset>/screenshots/checklists_*.png).
#include "checklists_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_sample.h"
#include "test_main.h"
#include "ui/staff/checklists_run.h"
#include "ui/staff/checklists_tab.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The same instant as the default of fixChecklistToday, so times in the samples agree with the
// clock the screens read.
const QDateTime kNoon(kToday, QTime(12, 0), QTimeZone(5 * 3600));

QJsonObject sample(const QString& name) {
    return standInSampleFrom(name, kToday, kNoon);
}

// A file that cannot be opened gives an empty array, which the photo answers below would then send
// with status 200.
QByteArray samplePhoto(const QString& size) {
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/checklist-photos/_any/")) + size + u".png"_s);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The samples of the branch "r-abay" as the fake server's branch "r2".
void checklistSamples(FakeServer& server) {
    QJsonArray templates;
    for (const QJsonValue& t : sample(u"checklist-templates.json"_s).value(u"items"_s).toArray()) {
        // Qt's JSON values are copies, so the changed assignment and the list holding it are
        // inserted back at each level. Assignments of other branches keep their ids, and no
        // template is dropped.
        QJsonObject templ = t.toObject();
        QJsonArray assignments;
        for (const QJsonValue& a : templ.value(u"assignments"_s).toArray()) {
            QJsonObject assignment = a.toObject();
            if (assignment.value(u"restaurantId"_s) == QJsonValue(u"r-abay"_s))
                assignment.insert(u"restaurantId"_s, u"r2"_s);
            assignments.append(assignment);
        }
        templ.insert(u"assignments"_s, assignments);
        templates.append(templ);
    }
    server.on("GET", kBase + "/checklist-templates", FakeResponse::json(QJsonObject{{"items", templates}}));
    QJsonArray today;
    for (const QJsonValue& r : sample(u"checklist-runs.json"_s).value(u"items"_s).toArray()) {
        const QJsonObject run = r.toObject();
        if (run.value(u"restaurantId"_s) != QJsonValue(u"r-abay"_s))
            continue;
        // Details are answered for this branch's runs of any date, while the list below takes only
        // those dated 2025-03-01, the ISO form of kToday.
        server.on("GET", kBase + u"/checklist-runs/"_s + run.value(u"id"_s).toString(), FakeResponse::json(run));
        if (run.value(u"date"_s) == QJsonValue(kToday.toString(Qt::ISODate)))
            today.append(run);
    }
    server.on("GET", kBase + "/checklist-runs", FakeResponse::json(QJsonObject{{"items", today}}));
    // The wildcard stands for the photo id, so all photos of one size show the same picture.
    server.on("GET", kBase + "/checklist-photos/*/400", FakeResponse::text(samplePhoto(u"400"_s), 200, "image/png"));
    server.on("GET", kBase + "/checklist-photos/*/1600", FakeResponse::text(samplePhoto(u"1600"_s), 200, "image/png"));
    // Positions and employees get valid but empty lists, so requests for them are answered without
    // adding content to the shots.
    server.on("GET", kBase + "/positions", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    server.on("GET", kBase + "/employees", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
}

} // namespace

class ChecklistsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checklists_data() { Gallery::rows(); }
    void checklists() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // With the threshold of 900 in place(), 1280 is wide and 560 narrow. Each width starts
        // from a new window and server, so nothing opened at one size carries over. A theme yields
        // nine shots: four at the wide size and five at the narrow one.
        for (const int width : {1280, 560}) {
            const QString size = width > 1000 ? u"wide"_s : u"narrow"_s;
            ChecklistsWindow x;
            checklistSamples(x.server());
            QPointer<ChecklistsTab> tab = new ChecklistsTab(x.c());
            x.place(tab, width, 820);
            // Runs and templates arrive separately, so both are awaited before anything reads
            // them; first() further down needs a non-empty list.
            QTRY_VERIFY(tab->runs() && tab->templates());
            QVERIFY(!tab->runs()->isEmpty());
            // The wide day also shows a run's details beside the list, and they load on their own.
            // Without this wait the shot could catch them still empty.
            if (tab->wide())
                QTRY_VERIFY(tab->details() && tab->details()->run());
            // No request may be left open when the picture is taken, or its content would depend
            // on timing.
            QVERIFY(allAnswered(*x.c().api().client()));
            QVERIFY(gallery.shoot(x.window.get(), u"checklists_day_"_s + size));

            tab->setView(u"templates"_s);
            QVERIFY(gallery.shoot(x.window.get(), u"checklists_templates_"_s + size));

            tab->_edit(tab->templates()->first());
            QTRY_VERIFY(visibleNamed(u"checklistEditor"_s));
            QVERIFY(gallery.shoot(x.window.get(), u"checklists_editor_"_s + size));
            pressControl(visibleNamed(u"editorBack"_s));
            QTRY_VERIFY(!visibleNamed(u"checklistEditor"_s));
            // The closed page tells its opener from the event loop.
            QVERIFY(queuedWorkDone());

            tab->setView(u"day"_s);
            tab->_issue();
            QTRY_VERIFY(visibleNamed(u"assignSheet"_s));
            QVERIFY(allAnswered(*x.c().api().client()));
            QVERIFY(gallery.shoot(x.window.get(), u"checklists_issue_"_s + size));
            pressControl(visibleNamed(u"closeAssignment"_s));
            QTRY_VERIFY(!visibleNamed(u"assignSheet"_s));
            // The sheet's closing work has to run before the next step opens another page over the
            // same tab.
            QVERIFY(queuedWorkDone());

            // Only the narrow layout opens a run as a page of its own; in the wide one the details
            // are already in the shot of the day.
            if (!tab->wide()) {
                tab->_openRun(tab->runs()->first().id);
                QTRY_VERIFY(visibleNamed(u"runDetails"_s));
                QVERIFY(allAnswered(*x.c().api().client()));
                QVERIFY(gallery.shoot(x.window.get(), u"checklists_run_"_s + size));
                pressControl(visibleNamed(u"pageBack"_s));
                QTRY_VERIFY(!visibleNamed(u"runDetails"_s));
            QVERIFY(queuedWorkDone());
            }
        }
    }
};

TABRO_TEST(ChecklistsGalleryTest)
#include "checklists_gallery_test.moc"
