// A walk of the whole program over the stand-in server's data: signed in as the sample user,
// it opens every section the shell lists, every page of their contents and tabs, and every
// kind of window, in turn. A request answered 404 or 5xx, or a page that shows a load failure,
// is reported with the place it happened. One screenshot per place, light and dark.
#include "app_start.h"
#include "async/spawn.h"
#include "await_task.h"
#include "business_app.h"
#include "connect/phone_sign_in.h"
#include "fake_server.h"
#include "held_updates.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "native/memory_secure_storage.h"
#include "policy_accept.h"
#include "screen_harness.h"
#include "section_walk.h"
#include "stand_in_program.h"
#include "stand_in_routes.h"
#include "state/common/business_controller.h"
#include "state/delivery/dispatch_api.h"
#include "store/settings_store.h"
#include "test_main.h"
#include "theme/theme_choice.h"
#include "ui/common/area_registry.h"
#include "ui/common/contents.h"
#include "ui/common/no_rights_page.h"
#include "ui/common/section_tabs.h"
#include "ui/common/windows/window_area.h"
#include "ui/shell/home_screen.h"
#include "ui/shell/workplace.h"
#include "widgets/states.h"
#include "widgets/workspace.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kApi = QStringLiteral("/api/v1");
const QString kSampleData = standInData();

// The first record of a sample collection, for the windows that open on one.
QJsonObject firstRecord(const QString& dataDir, const QString& file) {
    QFile f(dataDir + u'/' + file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    const QJsonArray items = doc.isArray() ? doc.array() : doc.object().value(u"items").toArray();
    return items.first().toObject();
}

// What each kind of window opens on: a record of the sample network.
QHash<QString, QJsonObject> windowRefs(const QString& dataDir) {
    const QJsonObject session = firstRecord(dataDir, u"till-sessions.json"_s);
    const QJsonObject order = firstRecord(dataDir, u"orders.json"_s);
    const QJsonArray sessionIds{session.value(u"id")};
    const QString from = QDateTime::currentDateTimeUtc().addDays(-30).toString(Qt::ISODate);
    const QString to = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    QHash<QString, QJsonObject> refs;
    refs.insert(u"PROBLEM"_s, QJsonObject{{"id", firstRecord(dataDir, u"problems.json"_s).value(u"id")}});
    refs.insert(u"SUPPLIERS"_s, QJsonObject());
    refs.insert(u"TILL_SESSION"_s, QJsonObject{{"id", session.value(u"id")}});
    refs.insert(u"TILL_RECEIPTS"_s, QJsonObject{{"id", session.value(u"id")}});
    refs.insert(u"TILL_CONSUMPTION"_s,
                QJsonObject{{"ids", sessionIds},
                            {"shifts", QString(u"№"_s + QString::number(session.value(u"number").toInt()))}});
    refs.insert(u"TILL_JOURNAL"_s, QJsonObject{{"ids", sessionIds}});
    refs.insert(u"ACCOUNT_REGISTER"_s,
                QJsonObject{{"account", QJsonValue(firstRecord(dataDir, u"financial-accounts.json"_s))}, {"from", from}, {"to", to}});
    refs.insert(u"ORDER"_s, QJsonObject{{"id", order.value(u"id")}, {"number", order.value(u"number")}});
    refs.insert(u"COURIER_RECONCILIATION"_s,
                QJsonObject{{"userId", firstRecord(dataDir, u"couriers.json"_s).value(u"userId")}});
    return refs;
}

QString fileName(QString place) {
    return u"walk_"_s + place.replace(u'/', u'_').replace(u':', u'_');
}

// The program signed in to the stand-in over the given data, and what the walk found.
class Walk {
public:
    explicit Walk(const QString& dataDir)
        : _dataDir(dataDir), _app(dataDir, [this](const FakeRequest& r, const FakeResponse& answer) {
              // A refusal is a place that asked what the user's rights or branch do not allow.
              if (answer.status == 403 || answer.status == 404 || answer.status >= 500)
                  problems.append(u"%1: %2 %3 answered %4"_s.arg(_place, QString::fromLatin1(r.method), r.path)
                                      .arg(answer.status));
          }) {}

    // Starts the program and signs in with the sample user's login and password.
    bool start(const QString& login = u"+77010000001"_s, const QString& password = u"demo1234"_s) {
        _place = u"sign-in"_s;
        return _app.start(login, password);
    }

    // Every section, the pages and tabs inside it, then every kind of window.
    void walk(const Gallery* gallery) {
        _gallery = gallery;
        if (gallery && gallery->dark())
            awaitTask(controller().themeChoice().choose(TabroThemeMode::dark));
        for (const BusinessSection& section : businessSections(controller())) {
            _place = section.id;
            awaitTask(home()->open(section.id));
            arrive();
            if (QWidget* tab = home()->tabPage(section.id))
                _pages.inside(section.id, tab);
        }
        walkWindows();
    }

    // The sections of every other branch, each opened once: a branch has its own board, zones
    // and lists.
    void walkBranches() {
        const QString first = controller().currentBranch() ? controller().currentBranch()->id : QString();
        for (const Branch& branch : controller().branches()) {
            if (branch.id == first)
                continue;
            _place = branch.id;
            awaitTask(controller().selectBranch(branch));
            settle();
            for (const BusinessSection& section : businessSections(controller())) {
                if (!section.pageKey)
                    continue;
                _place = branch.id + u'/' + section.id;
                awaitTask(home()->open(section.id));
                arrive();
            }
        }
    }

    // Two things a user does, as "make run" shows them: a courier given an order on the board of
    // the sample branch, and that branch's orders of the seven days before today.
    void walkWrites() {
        awaitTask(DispatchApi(controller()).assign(u"dl-201"_s, u"u-courier-dana"_s, std::nullopt));
        const QDate today = controller().viewToday().date();
        controller().setPeriod(ViewPeriod::custom(today.addDays(-7), today.addDays(-1)));
        for (const Branch& branch : controller().branches())
            if (branch.id == u"r-abay")
                awaitTask(controller().selectBranch(branch));
        settle();
        _place = u"orders-last-week"_s;
        awaitTask(home()->open(u"orders"_s));
        arrive();
        _place = u"delivery-after-assign"_s;
        awaitTask(home()->open(u"delivery"_s));
        arrive();
        controller().setPeriod(ViewPeriod::of(u"TODAY"_s));
        settle();
    }

    QStringList problems;

private:
    BusinessController& controller() const { return _app.controller(); }
    HomeScreen* home() const { return _app.home(); }
    void settle() const { _app.settle(); }

    // At a place: its loads end, a load failure shown is reported, and the picture is taken.
    void arrive() {
        settle();
        for (const TabroLoadError* failure : _app.root()->findChildren<TabroLoadError*>()) {
            if (!failure->isVisible())
                continue;
            QStringList texts;
            for (const QLabel* label : failure->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    texts.append(label->text());
            problems.append(u"%1: shows a load failure: %2"_s.arg(_place, texts.join(u" / ")));
        }
        // The sample owner holds every right a place asks: no place may answer as refused.
        for (const NoRightsPage* refused : _app.root()->findChildren<NoRightsPage*>())
            if (refused->isVisible())
                problems.append(_place + u": shows the no-rights page"_s);
        if (_gallery)
            QVERIFY2(_gallery->shoot(_app.root(), fileName(_place)), qPrintable(_place));
    }

    // Each kind the areas registered that the user may open, on a sample record over the first
    // section's tab.
    void walkWindows() {
        const QHash<QString, QJsonObject> refs = windowRefs(_dataDir);
        const WindowKinds kinds = allowedWindowKinds(controller());
        QStringList names = kinds.keys();
        names.sort();
        const QString tab = home()->openTabs().value(0);
        awaitTask(home()->open(tab));
        for (const QString& kind : names) {
            _place = u"window:"_s + kind;
            if (!refs.contains(kind)) {
                problems.append(_place + u": the walk has no record to open this kind on");
                continue;
            }
            WindowArea* area = home()->windowArea();
            const int before = area ? int(area->windows().size()) : 0;
            spawn(openWindow(home()->tabPage(tab), kinds.value(kind)(refs.value(kind))), u"walk window"_s);
            if (!area || !QTest::qWaitFor([&] { return area->windows().size() > before; }, kTabroTestWaitMs)) {
                problems.append(_place + u": no window opened");
                continue;
            }
            arrive();
            area->closeTop();
            (void)QTest::qWaitFor([&] { return area->windows().size() == before; }, kTabroTestWaitMs);
        }
    }

    QString _dataDir;
    const Gallery* _gallery = nullptr;
    QString _place = u"start"_s;
    // The contents and tab strips inside a page, each page of them in turn, and what those hold.
    SectionWalk _pages{.await = [](QCoro::Task<void>&& step) { awaitTask(std::move(step)); },
                       .enter = [this](const QString& place) { _place = place; },
                       .arrived = [this] { arrive(); },
                       .noTabs = [this](const QString& place) {
                           problems.append(place + u": the tab strip shows no tabs");
                       }};
    // Last, so that it ends first: its last answers still find the place they happened at.
    StandInProgram _app;
};

// The sample data copied to a folder of its own.
bool copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

class WalkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyPlaceLoadsFromTheSampleData_data() { Gallery::rows(); }
    void everyPlaceLoadsFromTheSampleData() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor(0x2f6fed));
        Walk walk(kSampleData);
        QVERIFY(walk.start());
        walk.walk(&gallery);
        // The other branches once, in the light row.
        if (!dark) {
            walk.walkBranches();
            walk.walkWrites();
        }
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join(u'\n')));
    }

    // The manager and the accountant walk their sections, pages and windows: nothing they are
    // shown asks what their rights or their branch do not allow.
    void eachUserWalksWithoutARefusal_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::newRow("manager") << u"+77010000002"_s << u"manager1234"_s;
        QTest::newRow("accountant") << u"+77010000003"_s << u"accountant1234"_s;
    }
    void eachUserWalksWithoutARefusal() {
        QFETCH(QString, login);
        QFETCH(QString, password);
        Walk walk(kSampleData);
        QVERIFY(walk.start(login, password));
        walk.walk(nullptr);
        walk.walkBranches();
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join(u'\n')));
    }

    // A file missing from the data is found by the walk, named by its path.
    void aMissingSampleFileIsReported() {
        QTemporaryDir data;
        QVERIFY(copyTree(kSampleData, data.path()));
        QVERIFY(QFile::remove(data.filePath(u"payment-types.json"_s)));
        Walk walk(data.path());
        QVERIFY(walk.start());
        walk.walk(nullptr);
        qInfo("the walk found:\n%s", qPrintable(walk.problems.join(u'\n')));
        QVERIFY2(walk.problems.join(u'\n').contains(u"GET /api/v1/payment-types answered 404"),
                 qPrintable(walk.problems.join(u'\n')));
    }
};

TABRO_TEST(WalkTest)
#include "walk_test.moc"
