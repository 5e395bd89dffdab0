// Screenshots of the control board over the stand-in server's sample data: the four board kinds
// of the network and a city, wide and narrow, light and dark, with the revenue chart, the
// channels and the hints (build/<preset>/screenshots/board_*.png); the sample as `make run` reads it.
#include "board_fixture.h"
#include "stand_in_routes.h"
#include "test_main.h"

#include "ui/control/control_common.h"
#include "ui/reports/hints_panel.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace board;

namespace {
const QStringList kOwner{"control.view", "pnl.view", "analytics.view", "task.create", "online.pause"};

std::unique_ptr<ControllerFixture> standIn(const DevServer& dev) {
    auto f = std::make_unique<ControllerFixture>();
    f->server.on("GET", "/api/v1/me", FakeResponse::json(sampleMeWith(kOwner)));
    // The sample's own branches and cities, so that a city board keeps its own problems.
    routeToStandIn(f->server, {.methods = {"GET"}, .paths = {u"/restaurants"_s, u"/cities"_s}},
                   standInAnswers(dev));
    awaitTask(f->signIn());
    f->controller->setPeriod(ViewPeriod::of(u"TODAY"_s));
    return f;
}

struct Shot {
    QWidget window;
    explicit Shot(int width, int height) {
        MessageArea::host(&window);
        window.resize(width, height);
        auto* box = new QVBoxLayout(&window);
        box->setContentsMargins(0, 0, 0, 0);
    }
    ~Shot() {
        if (TabroOverlay* overlay = TabroOverlay::find(&window))
            for (TabroRoute* route : overlay->routes())
                route->dismiss();
        (void)queuedWorkDone();
    }
};

bool ready(BoardTab* board) {
    return tabroWaitFor([board] {
        const auto* hints = board->findChild<HintsPanel*>();
        return board->answer() && !board->loading() && hints && hints->hints();
    }, kTabroTestWaitMs);
}
} // namespace

class BoardGalleryTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // The sample answers every board kind for the network and the city, with chart, channels,
    // open problems and hints.
    void sampleBoards() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        auto f = standIn(_dev);
        for (const ViewPlace& place : {ViewPlace::network(), ViewPlace::city(u"c-almaty"_s)}) {
            awaitTask(f->controller->setPlace(place));
            Shot shot(1280, 1400);
            auto* board = new BoardTab(*f->controller);
            shot.window.layout()->addWidget(board);
            shot.window.show();
            for (const QString& kind : {u"OWNER"_s, u"OPERATIONS"_s, u"RESOURCES"_s, u"CUSTOMERS"_s}) {
                board->chooseBoard(kind);
                QVERIFY(ready(board));
                QVERIFY(!board->answer()->kpis.isEmpty());
                QVERIFY(!board->answer()->children.isEmpty());
                QVERIFY(board->extra().chart && !board->extra().chart->first.isEmpty());
                QVERIFY(board->extra().channels && !board->extra().channels->isEmpty());
                QVERIFY(board->extra().problems);
                QCOMPARE(board->answer()->scopeLevel,
                         place.scope == u"NETWORK" ? u"NETWORK"_s : u"CITY"_s);
            }
            QVERIFY(board->findChild<HintsPanel*>()->hints()->size() > 4);
        }
    }

    // The sample's six figures stand on one line of a wide board that scrolls: their widths
    // are made for the room its scroll bar leaves, so none wraps alone onto a second line.
    void theFiguresShareOneLine() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        auto f = standIn(_dev);
        Shot shot(1364, 800);
        auto* board = new BoardTab(*f->controller);
        shot.window.layout()->addWidget(board);
        shot.window.show();
        board->chooseBoard(u"OWNER"_s);
        QVERIFY(ready(board));
        QCOMPARE(board->answer()->kpis.size(), 6);
        QVERIFY(queuedWorkDone());
        QWidget* tiles = nullptr;
        QTRY_VERIFY((tiles = visibleNamed(u"boardTiles"_s)));
        QTRY_VERIFY(board->findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
        QList<int> tops;
        for (const KpiTile* tile : tiles->findChildren<KpiTile*>())
            tops << tile->y();
        QCOMPARE(tops.size(), 6);
        QCOMPARE(tops.count(tops.first()), 6);
    }

    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor(0x1f, 0x7a, 0x5c));
        const struct {
            int width;
            const char* name;
        } sizes[] = {{1280, "wide"}, {480, "narrow"}};
        for (const auto& size : sizes) {
            auto f = standIn(_dev);
            const QString suffix = QString::fromLatin1(size.name);
            for (const ViewPlace& place : {ViewPlace::network(), ViewPlace::city(u"c-almaty"_s)}) {
                awaitTask(f->controller->setPlace(place));
                const QString where = place.scope == u"NETWORK" ? u"network"_s : u"city"_s;
                Shot shot(size.width, size.width > 1000 ? 2000 : 3600);
                auto* board = new BoardTab(*f->controller);
                shot.window.layout()->addWidget(board);
                shot.window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&shot.window));
                const QStringList kinds = where == u"network" ? QStringList{u"OWNER"_s, u"OPERATIONS"_s,
                                                                            u"RESOURCES"_s, u"CUSTOMERS"_s}
                                                              : QStringList{u"OWNER"_s};
                for (const QString& kind : kinds) {
                    if (kind != board->board())
                        board->chooseBoard(kind);
                    QVERIFY(ready(board));
                    QVERIFY(queuedWorkDone());
                    QVERIFY(gallery.shoot(&shot.window,
                                          u"board_"_s + where + u'_' + kind.toLower() + u'_' + suffix));
                }
            }
        }
    }
};

TABRO_TEST(BoardGalleryTest)
#include "board_gallery_test.moc"
