// The roles page with 2,000 roles, loaded from the in-process fake server, against a plain
// QListView over a QSortFilterProxyModel of the same rows' texts read from the same server: the
// first painted frame of the page with its list, and scrolling the list end to end one page per
// repainted frame. Prints the figures and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "plain_view.h"
#include "state/staff/roles_api.h"
#include "ui/roles/roles_screen.h"

#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int kRoles = 2000;
const QString kBase = BenchSignedIn::base;
// Narrow, so that the list has the whole width and no card opens beside it.
const QSize kSize(900, 800);

QString nameOf(int i) {
    return QStringLiteral("Роль сети %1").arg((i * 7919) % kRoles);
}

QJsonObject roles() {
    QJsonArray out;
    for (int i = 0; i < kRoles; ++i)
        out.append(QJsonObject{{"id", QStringLiteral("r%1").arg(i)},
                               {"code", QStringLiteral("R%1").arg(i)},
                               {"name", nameOf(i)},
                               {"isSystem", false},
                               {"active", i % 11 != 0},
                               {"peopleCount", i % 40 + 5}});
    return {{"items", out}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"role.manage"}, [](FakeServer& server) {
        // The roles are read only by a user who manages them at network level.
        server.on("GET", kBase + "/me",
                  FakeResponse::json(QJsonObject{{"language", "ru"},
                                                 {"user", QJsonObject{{"id", "u1"}, {"displayName", "Бенч"}}},
                                                 {"permissions", QJsonArray{"role.manage"}},
                                                 {"networkPermissions", QJsonArray{"role.manage"}}}));
        server.on("GET", kBase + "/roles", FakeResponse::json(roles()));
        server.on("GET", kBase + "/permissions", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    });
    return *made;
}

struct ShownPage {
    QWidget window;
    RolesScreen* page;
    QScrollArea* list;
    ShownPage() {
        window.resize(kSize);
        page = new RolesScreen(signedIn().controller(), &window);
        page->resize(kSize);
        window.show();
        while (!page->loaded() || page->loading())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        list = page->findChild<QScrollArea*>(QStringLiteral("roles"));
        while (list->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        benchPaintFrame(list);
    }
};

// The same rows in the plain list, read from the same server and worded as the page words them:
// the role's name with its "switched off" chip, over its people and kind, wrapped.
struct Plain {
    BenchPlainView plain{{.wrap = true, .size = kSize}};
    Plain() {
        static QNetworkAccessManager* net = new QNetworkAccessManager;
        const Strings& s = appStrings();
        std::vector<QStringList> rows;
        for (const QJsonValue& value :
             benchPlainFetch(*net, QUrl(signedIn().server.url(kBase + "/roles"))).object().value(u"items").toArray()) {
            const RoleListRow row = roleListRow(RoleRecord::fromJson(value.toObject()), s, false);
            rows.push_back({row.chip.isEmpty() ? row.title : row.title + QStringLiteral("  ") + row.chip,
                            row.subtitle});
        }
        plain.setRows(rows);
        plain.paint();
    }
};

void BM_RolesFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownPage, Plain>(state, "roles first frame", "plain first frame");
}

void BM_Scrolls(benchmark::State& state) {
    ShownPage shown;
    Plain plain;
    benchScrollsInTurn(state, {"roles scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
                       {"plain scroll", plain.plain.scrollBar(), plain.plain.painted()});
}
} // namespace

BENCHMARK(BM_RolesFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolls)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("2,000 roles, the first frame", "roles first frame", "plain first frame", kBenchLimit);
        benchVerdict("2,000 roles, scrolling end to end", "roles scroll", "plain scroll", kBenchScrollLimit);
    });
}
