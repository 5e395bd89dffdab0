// The whole navigation for the stand-in's three users, signed in over its sample data: the
// sections the shell lists, the pages each section's contents offer, every page of the table of
// rights opened by id, and ids no table lists. A place refused opens the no-rights page and asks
// nothing of the server.
#include "app_start.h"
#include "await_task.h"
#include "business_app.h"
#include "connect/phone_sign_in.h"
#include "dev_server.h"
#include "fake_server.h"
#include "held_updates.h"
#include "native/memory_secure_storage.h"
#include "policy_accept.h"
#include "screen_harness.h"
#include "state/business_controller.h"
#include "state/rights_table.h"
#include "store/settings_store.h"
#include "test_main.h"
#include "ui/common/contents.h"
#include "ui/common/no_rights_page.h"
#include "ui/common/place_rules.h"
#include "ui/shell/home_screen.h"
#include "ui/shell/workplace.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kApi = u"/api/v1"_s;

// The program signed in to the stand-in as one of its users.
class Signed {
public:
    Signed() : _dev(tabroSourceDir() + u"/tools/devserver/data"_s) {
        _server.setFallback([this](const FakeRequest& r) { return _dev.answer(r); });
    }
    ~Signed() { settle(); }

    bool start(const QString& login, const QString& password) {
        if (!_server.listen())
            return false;
        awaitTask(_store->write(u"coreUrl"_s, _server.url(kApi)));
        BusinessStartOptions options{_store, &_secure, u"ru"_s, heldUpdateOptions(_updates, _checkArmed),
                                     std::nullopt};
        _root = std::make_unique<BusinessRoot>(std::move(options));
        awaitTask(_root->start());
        (void)QTest::qWaitFor([this] { return *_checkArmed >= 0; }, kTabroTestWaitMs);
        _root->resize(1280, 720);
        _root->show();
        (void)QTest::qWaitForWindowExposed(_root.get());
        const TabroPhoneStep step =
            awaitTask(controller().phoneSignIn().signIn(login, password, std::nullopt, _server.url(kApi)));
        if (!std::holds_alternative<TabroPhoneSigned>(step))
            return false;
        awaitTask(controller().openSignedIn(std::get<TabroPhoneSigned>(step)));
        acceptDataPolicyIn(_root.get());
        if (!QTest::qWaitFor([this] { return home() != nullptr; }, kTabroTestWaitMs))
            return false;
        settle();
        return true;
    }

    BusinessController& controller() const { return *_root->controller(); }
    HomeScreen* home() const { return _root->findChild<HomeScreen*>(); }

    // Until no request is under way for a few turns of the event loop.
    void settle() const {
        if (!_root || !_root->controller())
            return;
        int quiet = 0;
        (void)QTest::qWaitFor(
            [&] {
                quiet = controller().api().client()->inFlight() == 0 ? quiet + 1 : 0;
                return quiet >= 4;
            },
            kTabroTestWaitMs);
    }

    // Opens the place by id and gives the requests it sent, the rights re-read left out.
    QStringList open(const QString& place) {
        settle();
        _server.clearLog();
        awaitTask(home()->open(place));
        settle();
        QStringList sent;
        for (const FakeRequest& r : _server.requests()) {
            const QString path = r.path.mid(kApi.size());
            if (r.method == "GET" && (path == u"/me" || path == u"/restaurants" || path == u"/cities"))
                continue;
            sent.append(QString::fromLatin1(r.method) + u' ' + r.path);
        }
        return sent;
    }

    // The no-rights page is what the shown tab holds.
    bool refusedShown() const {
        QWidget* page = home()->tabPage(home()->shownId());
        if (!page)
            return false;
        const auto* refused = page->findChild<NoRightsPage*>();
        return refused && refused->isVisible();
    }

private:
    const DevServer _dev;
    FakeServer _server;
    std::shared_ptr<SettingsStore> _store = std::make_shared<MemoryStore>();
    TabroMemorySecureStorage _secure;
    QTemporaryDir _updates;
    std::shared_ptr<int> _checkArmed = std::make_shared<int>(-1);
    std::unique_ptr<BusinessRoot> _root;
};

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

} // namespace

class RightsTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void navigationFollowsTheTable_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        // The sections the user finds in the side tree, as the user's rights give them.
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("owner") << u"+77010000001"_s << u"demo1234"_s
                               << QStringList{"today",     "till-approvals", "approvals", "overview", "problems",
                                              "orders",    "preorders",      "delivery",  "couriers", "menu",
                                              "stock",     "purchase",       "staff",     "payroll",  "customers",
                                              "messages",  "ratings",        "promo",     "banners",  "money",
                                              "reports",   "branch",         "settings",  "journal",  "integrations"};
        // A branch manager: the branch's work, no money and no network settings.
        QTest::newRow("manager") << u"+77010000002"_s << u"manager1234"_s
                                 << QStringList{"today",    "till-approvals", "overview", "problems", "orders",
                                                "preorders", "delivery",      "couriers", "menu",     "stock",
                                                "purchase", "staff",          "customers", "messages", "ratings",
                                                "promo",    "banners",        "reports",  "branch",   "journal"};
        // A read-only accountant: sees, changes nothing.
        QTest::newRow("accountant") << u"+77010000003"_s << u"accountant1234"_s
                                    << QStringList{"today",    "overview", "problems", "preorders", "delivery",
                                                   "couriers", "menu",     "stock",    "staff",     "payroll",
                                                   "customers", "money",   "reports",  "branch",    "journal"};
    }
    void navigationFollowsTheTable() {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QStringList, sections);
        Signed app;
        QVERIFY(app.start(login, password));
        BusinessController& c = app.controller();

        QStringList shown;
        for (const BusinessSection& section : businessSections(c))
            shown.append(section.id);
        QVERIFY2(sorted(shown) == sorted(sections), qPrintable(shown.join(u", ")));

        // A section's contents offer exactly the pages the table allows there.
        for (const QString& section : {u"settings"_s, u"reports"_s, u"money"_s, u"stock"_s}) {
            if (!shown.contains(section))
                continue;
            (void)app.open(section);
            QWidget* page = app.home()->tabPage(section);
            QVERIFY2(page, qPrintable(section));
            auto* contents = page->findChild<SectionContents*>();
            QVERIFY2(contents, qPrintable(section));
            QStringList allowed;
            for (const QString& id : RightsTable::pagesOf(section))
                if (RightsTable::allows(c, section, id))
                    allowed.append(id);
            QCOMPARE(sorted(contents->ids()), sorted(allowed));
        }

        // Every place of the table opened by id: the page itself, or the no-rights page with
        // nothing asked of the server.
        for (const QString& section : RightsTable::sections()) {
            QStringList places{section};
            for (const QString& page : RightsTable::pagesOf(section))
                places.append(section + u'/' + page);
            for (const QString& place : places) {
                const qsizetype slash = place.indexOf(u'/');
                const std::optional<QString> page =
                    slash < 0 ? std::nullopt : std::optional<QString>(place.mid(slash + 1));
                // An old place opens where it lives now ("reports/pnl" in the money section).
                const MovedPlace moved = movedPlace(section, page);
                const bool allowed = RightsTable::allows(c, moved.section, moved.page);
                const QStringList sent = app.open(place);
                QVERIFY2(app.refusedShown() == !allowed, qPrintable(place));
                if (!allowed) {
                    QVERIFY2(sent.isEmpty(), qPrintable(place + u": "_s + sent.join(u", ")));
                    continue;
                }
                QCOMPARE(app.home()->shownId(), moved.section);
                // A page of a section's contents opens at once.
                if (QWidget* tab = app.home()->tabPage(moved.section); moved.page && tab)
                    if (auto* contents = tab->findChild<SectionContents*>();
                        contents && contents->ids().contains(*moved.page))
                        QVERIFY2(contents->openId() == moved.page, qPrintable(place));
            }
        }

        // Ids no table lists: a problem's screen code, a page under the wrong section, pages
        // that never were.
        for (const QString& place : {u"GUEST_LOGIN_CHANNELS"_s, u"settings/GUEST_LOGIN_CHANNELS"_s, u"delivery/board"_s,
                                     u"reports/nope"_s, u"money/../settings"_s, u"stock/"_s, u"menu/recipes"_s,
                                     u"today/waiting"_s, u"noRights"_s, u"customers/tasks"_s}) {
            const QStringList sent = app.open(place);
            QVERIFY2(app.refusedShown(), qPrintable(place));
            QVERIFY2(sent.isEmpty(), qPrintable(place + u": "_s + sent.join(u", ")));
        }
    }
};

TABRO_TEST(RightsTableTest)
#include "rights_table_test.moc"
