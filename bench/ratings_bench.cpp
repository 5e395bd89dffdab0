// The ratings section at its heaviest, from the in-process fake server: 5,000 ratings in the
// ratings tab (the answer to the first painted frame, scrolling end to end) against a plain
// QListView of the same texts; and 3,000 heat map cells on the delivery map, a pan's frame
// against the same circles drawn by a plain QWidget.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "ui/common/branch_time.h"
#include "ui/ratings/delivery_heatmap_tab.h"
#include "ui/ratings/ratings_tab.h"
#include "widgets/map_view.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

using namespace Qt::Literals::StringLiterals;

namespace {
// Both sides of each comparison get the same answers from a fake server, whose JSON is built once
// and registered by signedIn(). ShownRatings and PlainRatings load, build and paint in their
// constructors, so making one is a complete first frame, while BM_Pans sets up its two maps first
// and then times single frames. Figures reach main by name: the ratings ones under the strings
// given to the bench helpers, the pan ones through gPan. Each wait runs the event loop until its
// condition holds and has no timeout.
constexpr int kRatings = 5000;
constexpr int kCells = 3000;
const QString kBase = BenchSignedIn::base;
const QSize kWindow(1280, 800);
constexpr double kLat = 43.2389;
constexpr double kLng = 76.9286;

// The lambda runs on the first call and later calls share its result. The optional parts repeat
// every 60 items, the least common multiple of 2, 3, 4 and 5, so row lengths vary: item 0 has an
// operator and a comment but no courier, item 1 only a courier.
QJsonObject ratings() {
    static const QJsonObject all = [] {
        QJsonArray items;
        for (int i = 0; i < kRatings; ++i) {
            // low follows the score: i % 5 below 2 means food 1 or 2, which over 5,000 items gives
            // the 2,000 in the summary. Times step back a minute per item, so the list runs newest
            // first, down to 2026-02-25 22:41 UTC for item 4999.
            QJsonObject r{{"id", QStringLiteral("rt%1").arg(i)},
                          {"orderId", QStringLiteral("o%1").arg(i)},
                          {"orderNumber", 10000 + i},
                          {"food", 1 + i % 5},
                          {"low", i % 5 < 2},
                          {"restaurantName", "Абая 52"},
                          {"createdAt", QDateTime(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc()).addSecs(-60 * i).toString(Qt::ISODate)}};
            // A score goes in together with its name, because PlainRatings prints the name in
            // brackets wherever the score is present.
            if (i % 2) {
                r.insert("courier", 4);
                r.insert("courierName", "Ерлан К.");
            }
            if (i % 3 == 0) {
                r.insert("operator", 5);
                r.insert("operatorName", "Жанна О.");
            }
            if (i % 4 == 0)
                r.insert("comment", "Курьер приехал быстро, но суп был едва тёплый и без хлеба");
            items.append(r);
        }
        // count follows kRatings, but low is a literal and has to be worked out again if kRatings
        // or the rule for low changes.
        return QJsonObject{{"summary", QJsonObject{{"food", 3.9}, {"courier", 4}, {"low", 2000}, {"count", kRatings}}},
                           {"restaurants", QJsonArray{QJsonObject{{"name", "Абая 52"}, {"average", 3.9}, {"count", kRatings}}}},
                           {"couriers", QJsonArray()},
                           {"operators", QJsonArray()},
                           {"scope", "вся сеть"},
                           {"items", items}};
    }();
    return all;
}

QJsonObject cells() {
    static const QJsonObject all = [] {
        QJsonArray list;
        // Integer division makes 50 rows of 60 columns around kLat, kLng: cell 0 is the south-west
        // corner, cell 1530 (row 25, column 30) the centre itself. 7919 leaves 39 when divided by
        // 40, so counts run 1, 40, 39, 38 and so on, and any 40 cells in a row hold each count
        // from 1 to 40 once.
        for (int i = 0; i < kCells; ++i)
            list.append(QJsonObject{{"lat", kLat + (i / 60 - 25) * 0.004},
                                    {"lng", kLng + (i % 60 - 30) * 0.006},
                                    {"count", 1 + (i * 7919) % 40}});
        return QJsonObject{{"cells", list}, {"total", kCells * 20}};
    }();
    return all;
}

// The centre is the point the cells are laid around and the one PlainSpots starts from; keep the
// three together, or the two maps may show different numbers of circles.
const QJsonObject kMap{{"restaurantName", "Абая 52"},
                       {"cityName", "Алматы"},
                       {"geoProvider", "OSM"},
                       {"editable", false},
                       {"center", QJsonObject{{"lat", kLat}, {"lng", kLng}}},
                       {"tiles", QJsonObject{{"urlTemplate", ""}, {"subdomains", QJsonArray()}, {"attribution", ""}}},
                       {"zones", QJsonArray()},
                       {"areas", QJsonArray()}};

// Made on the first call and never deleted, so the server and its routes outlast every benchmark
// that asks for them.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"guest.rating.view", "analytics.view"}, [](FakeServer& server) {
        server.on("GET", kBase + "/ratings", FakeResponse::json(ratings()));
        server.on("GET", kBase + "/restaurants/r1/delivery-map", FakeResponse::json(kMap));
        server.on("GET", kBase + "/analytics/delivery-heatmap", FakeResponse::json(cells()));
    });
    return *made;
}

// Blocks until the reply has finished, then returns its JSON object; a body that is not a JSON
// object comes back as an empty one.
QJsonObject fetched(QNetworkAccessManager& net, const QString& path) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kBase + path))));
    // WaitForMoreEvents sleeps until something happens instead of spinning, while the loop still
    // delivers the network events the reply needs to finish.
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

// The window owns the tab and the page inside it, so both pointers are good only as long as this
// object lives.
struct ShownRatings {
    QWidget window;
    RatingsTab* tab;
    QScrollArea* page;
    ShownRatings() {
        BenchSignedIn& bench = signedIn();
        window.resize(kWindow);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        window.show();
        // The clock is fixed at noon on the day of the newest rating, so what the tab shows does
        // not depend on the day the benchmark runs.
        tab = new RatingsTab(bench.controller(), [] { return QDateTime(QDate(2026, 3, 1), QTime(12, 0)); }, &window);
        layout->addWidget(tab);
        tab->show();
        while (!tab->data())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // One more pass handles what the arriving data has queued, before the frame is painted.
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        page = tab->findChild<QScrollArea*>(QStringLiteral("ratingsPage"));
    }
};

// The plain view: one item per rating with the same lines.
struct PlainRatings {
    // Declared before the view so that it is destroyed after it: the view points at the model
    // without owning it.
    QStandardItemModel model;
    QListView view;
    PlainRatings() {
        QNetworkAccessManager net;
        const Ratings answer = Ratings::fromJson(fetched(net, u"/ratings"_s));
        const SettingsTexts& s = appStrings().settings();
        const std::optional<QString> zone = u"Asia/Almaty"_s;
        for (const RatingItem& item : answer.items) {
            // The second line joins the scores that exist. Item 3 has food, courier and operator,
            // item 2 food alone.
            QStringList scores{s.foodRating(item.food.value_or(QString()))};
            if (item.courier)
                scores.append(s.courierRating(*item.courier, u" ("_s + item.courierName + u')'));
            if (item.operatorScore)
                scores.append(s.operatorRating(*item.operatorScore, u" ("_s + item.operatorName + u')'));
            QStringList lines{s.orderNo(QString::number(item.orderNumber)) + (item.low ? u"  "_s + s.low() : QString()),
                              scores.join(u" · "_s)};
            if (item.comment)
                lines.append(u'«' + *item.comment + u'»');
            const std::optional<QDateTime> at = branchTime(QVariant(item.createdAt), zone);
            lines.append(item.restaurantName + u" · "_s + (at ? at->toString(u"dd.MM, HH:mm"_s) : QString()));
            model.appendRow(new QStandardItem(lines.join(u'\n')));
        }
        // Attached once the model is full, so the view does not react to 5,000 separate row
        // insertions.
        view.setModel(&model);
        // Makes the scroll bar count pixels instead of rows, as the bar of the tab's scroll area
        // does.
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setWordWrap(true);
        view.resize(kWindow);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

void BM_RatingsFirstFrame(benchmark::State& state) {
    // The two names are the keys main's first verdict looks up; change them in both places.
    benchFirstFramesInTurn<ShownRatings, PlainRatings>(state, "ratings first frame",
                                                       "plain ratings first frame");
}
void BM_RatingsScroll(benchmark::State& state) {
    // Both sides are built and painted before the scrolling starts, and stay alive while their
    // scroll bars are in use.
    ShownRatings shown;
    PlainRatings plain;
    benchScrollsInTurn(state, {"ratings scroll", shown.page->verticalScrollBar(), shown.page->viewport()},
                       {"plain ratings scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}

// The cells as a newcomer draws them: each frame the background, then every circle in view with
// its border and count, placed by the spherical Mercator at the map's zoom, in the map's colour.
class PlainSpots : public QWidget {
public:
    PlainSpots(const QJsonArray& list, const QColor& colour, QWidget* parent) : QWidget(parent), _colour(colour) {
        // Qt no longer clears the background before a paint, so paintEvent has to fill the whole
        // exposed rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Starting from 1 keeps the division for share defined when the list is empty or all
        // counts are zero.
        qint64 largest = 1;
        for (const QJsonValue& c : list)
            largest = std::max(largest, c.toObject().value("count").toInteger());
        for (const QJsonValue& c : list) {
            const QJsonObject o = c.toObject();
            const double share = double(o.value("count").toInteger()) / double(largest);
            _spots.push_back({world(o.value("lat").toDouble(), o.value("lng").toDouble()), o.value("count").toInteger(), share});
        }
        _centre = world(kLat, kLng);
    }
    void pan(QPointF by) { _centre += by; }
    // The cells whose box the last frame painted.
    int painted() const { return _painted; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(event->rect(), QColor(0xE0, 0xE0, 0xE0));
        p.setRenderHint(QPainter::Antialiasing);
        QFont font = p.font();
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        // Moves world pixels to widget pixels so that _centre lands in the middle of the widget;
        // panning therefore changes one point and no spot.
        const QPointF offset = QPointF(width() / 2.0, height() / 2.0) - _centre;
        _painted = 0;
        for (const Spot& s : _spots) {
            const QPointF at = s.world + offset;
            // The box is as large as the largest circle: a share of 1 gives a diameter of 22 + 26
            // = 48, a count of 1 out of 40 gives 22.65. It serves both to skip spots out of view
            // and to centre the number.
            const QRectF box(at - QPointF(24, 24), QSizeF(48, 48));
            if (!box.intersects(event->rect()))
                continue;
            ++_painted;
            const double d = 22 + 26 * s.share;
            QColor fill = _colour;
            fill.setAlphaF(float(0.35 + 0.45 * s.share));
            p.setPen(QPen(Qt::white, 1.5));
            p.setBrush(fill);
            p.drawEllipse(at, d / 2, d / 2);
            p.setPen(Qt::white);
            p.drawText(box, Qt::AlignCenter, QString::number(s.count));
        }
    }

private:
    struct Spot {
        QPointF world;
        qint64 count;
        double share;
    };
    // Pixels on a world 256 · 2^12 = 1,048,576 wide, y growing southwards. Neighbouring cells come
    // out about 17 px apart across and 16 px down, so circles overlap. The zoom is fixed here, and
    // the latitude must lie strictly between the poles, where the logarithm has no finite value.
    static QPointF world(double lat, double lng) {
        const double size = 256 * std::pow(2.0, 12);
        const double s = std::sin(lat * std::numbers::pi / 180);
        return {(lng + 180) / 360 * size, (0.5 - std::log((1 + s) / (1 - s)) / (4 * std::numbers::pi)) * size};
    }
    QColor _colour;
    std::vector<Spot> _spots;
    QPointF _centre;
    int _painted = 0;
};

double msOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return since(start) * 1000;
}

std::map<std::string, double> gPan;

// A drag of 8×3 px a frame, to and fro over 20 frames each way: every frame shows the cells (one
// way for 200 frames would carry them out of view, leaving most frames nearly empty).
QPointF panStep(int frame) {
    // Frames 0 to 19 go forward and 20 to 39 back, so the centre strays at most 160 px by 60 px
    // and is home again after 40 frames.
    return (frame / 20) % 2 ? QPointF(-8, -3) : QPointF(8, 3);
}

void BM_Pans(benchmark::State& state) {
    QWidget window;
    window.resize(kWindow);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();
    auto* tab = new DeliveryHeatmapTab(signedIn().controller(), [] { return QDateTime(QDate(2026, 3, 1), QTime(12, 0)); }, &window);
    layout->addWidget(tab);
    tab->show();
    // Waits for the map as well as the data, since the view is used straight afterwards.
    while (!tab->data() || !tab->mapView())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    TabroMapView* view = tab->mapView();
    benchPaintFrame(view);
    // The plain map in a window of the same size, where the tab's map stands and as large.
    QNetworkAccessManager net;
    QWidget plainWindow;
    plainWindow.resize(kWindow);
    // Takes the colour from the tab's own layer and the view's theme, so both sides blend the same
    // fill.
    auto* spots = new PlainSpots(fetched(net, u"/analytics/delivery-heatmap"_s).value("cells").toArray(),
                                 heatmapColor(tab->layer(), TabroTheme::of(view)), &plainWindow);
    spots->setGeometry(QRect(view->mapTo(&window, QPoint()), view->size()));
    plainWindow.show();
    benchPaintFrame(spots);
    // A frame of each in turn.
    int oursFrame = 0;
    int plainFrame = 0;
    const BenchMedians pan = benchTimedInTurn(
        state,
        [&] {
            // The target is worked out before the clock starts; only the move and the paint are
            // timed.
            const TabroMapPoint next = view->toMapPoint(QPointF(view->width() / 2.0, view->height() / 2.0) +
                                                        panStep(oursFrame++));
            return msOf([&] {
                view->moveTo(next, view->zoom());
                benchPaintFrame(view);
            });
        },
        [&] {
            return msOf([&] {
                spots->pan(panStep(plainFrame++));
                benchPaintFrame(spots);
            });
        });
    keepLeast(gPan, "ours", pan.ours);
    keepLeast(gPan, "plain", pan.plain);
    state.counters["ms"] = pan.ours;
    // The cells each side's last frame drew.
    int shown = 0;
    // Counted by the same rule as the plain side, a marker's box touching the visible area, so the
    // two counters show whether both drew a like number of cells.
    for (int i = 0; i < view->markers().size(); ++i)
        shown += view->markerBox(i).intersects(view->rect()) ? 1 : 0;
    state.counters["cells"] = shown;
    state.counters["plain_cells"] = spots->painted();
}
} // namespace

BENCHMARK(BM_RatingsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RatingsScroll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Pans)->Unit(benchmark::kMillisecond)->Iterations(200);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("5,000 ratings, the answer to the first painted frame", "ratings first frame",
                     "plain ratings first frame", kBenchLimit);
        benchVerdict("5,000 ratings, scrolling end to end", "ratings scroll", "plain ratings scroll", kBenchScrollLimit);
        // gPan is read when this callback runs, not when main starts; a side that was not measured
        // reads as 0.
        benchVerdict("3,000 heat map cells, a pan's frame", gPan["ours"], gPan["plain"], kBenchLimit);
    });
}
