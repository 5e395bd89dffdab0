// The opening debts over the stand-in server's sample data: every document reads, the cancelled
// one is never listed and the deleted one only with the switch, a new draft is saved, posted and
// revised and each write shows in the next read, the history of a revised document; then
// screenshots of the list and of the page in each state, light and dark
// (build/<preset>/screenshots/opening_*.png).
#include "../purchase/purchase_fixture.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "stand_in_routes.h"
#include "test_main.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/common/message_area.h"
#include "ui/suppliers/opening_debts_page.h"
#include "ui/suppliers/opening_debts_screen.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

struct StandIn {
    DevServer dev{standInData()};
    std::unique_ptr<ControllerFixture> f;

    explicit StandIn(const QString& language = u"ru"_s) : f(std::make_unique<ControllerFixture>(language)) {
        QJsonObject me = sampleMe();
        me.insert("permissions",
                  QJsonArray{"supplier.opening_debt.manage", "supplier.debt.view", "po.create"});
        f->server.on("GET", kBase + "/me", FakeResponse::json(me));
        f->server.setFallback([this](const FakeRequest& request) { return dev.answer(request); });
        // The writes go to the stand-in too, not to the fixture's blanket answer.
        for (const char* method : {"POST", "PUT"})
            for (const QString& route :
                 QStringList{kBase + "/supplier-opening-debts", kBase + "/supplier-opening-debts/**"})
                f->server.on(method, route,
                             [this](const FakeRequest& request) { return dev.answer(request); });
        awaitTask(f->signIn());
    }
    BusinessController& c() { return *f->controller; }
};

QStringList idsOf(const QList<OpeningDebt>& items) {
    QStringList out;
    for (const OpeningDebt& item : items)
        out << item.id;
    return out;
}

// A screen in a window of the size, the window's message area beside it.
struct Framed {
    QWidget window;
    explicit Framed(QWidget* screen, QSize size = QSize(1024, 640)) {
        window.resize(size);
        MessageArea::host(&window);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        screen->setParent(&window);
        column->addWidget(screen);
        window.show();
    }
};

} // namespace

class OpeningDebtsStandInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    void theSampleDocumentsAndTheirWrites() {
        StandIn s;
        const SupplierDebtsApi api(s.c());
        const QList<OpeningDebt> listed = awaitTask(api.openingDebts());
        QCOMPARE(idsOf(listed), (QStringList{"sod-1", "sod-1-v1", "sod-2", "sod-3", "sod-4", "sod-6"}));
        QVERIFY(idsOf(awaitTask(api.openingDebts(true))).contains(u"sod-5"_s));
        for (const OpeningDebt& item : awaitTask(api.openingDebts(true)))
            (void)awaitTask(api.openingDebt(item.id));
        QCOMPARE(awaitTask(api.openingDebtRevisions(u"sod-1"_s)).size(), 2);

        // Written, posted and revised on the page: each shows in the next read.
        auto* page = new OpeningDebtPage(s.c(), std::nullopt, false);
        Framed framed(page);
        const OpeningDebtDraft draft{.asOf = QDate(2026, 1, 1),
                                     .lines = {{.supplierId = u"sup-sut"_s, .amount = u"1500.50"_s}}};
        const OpeningDebt made = awaitTask(api.createOpeningDebt(draft, u"k-1"_s));
        QCOMPARE(made.status, u"DRAFT"_s);
        QVERIFY(made.number > 6);
        OpeningDebtDraft later = draft;
        later.asOf = QDate(2026, 1, 2);
        const OpeningDebt saved = awaitTask(api.saveOpeningDebt(made, later));
        QCOMPARE(saved.asOf, u"2026-01-02"_s);
        awaitTask(page->load(made.id));
        QCOMPARE(page->document()->asOf, u"2026-01-02"_s);
        QCOMPARE(page->lines().size(), size_t(1));
        QCOMPARE(page->lines()[0].amount, u"1500.50"_s);
        QCOMPARE(awaitTask(api.postOpeningDebt(made.id)).status, u"POSTED"_s);
        later.asOf = QDate(2026, 1, 3);
        const OpeningDebt revised = awaitTask(api.reviseOpeningDebt(made.id, later));
        QCOMPARE(revised.revisionNo, 2);
        QCOMPARE(awaitTask(api.openingDebt(made.id)).asOf, u"2026-01-03"_s);
        QCOMPARE(awaitTask(api.deleteOpeningDebt(made.id, u"дубль"_s)).deleted, true);
        QVERIFY(!idsOf(awaitTask(api.openingDebts())).contains(made.id));
        QCOMPARE(awaitTask(api.restoreOpeningDebt(made.id)).deleted, false);
        QCOMPARE(awaitTask(api.cancelOpeningDebt(u"sod-2"_s, u"лишний"_s)).status, u"CANCELLED"_s);
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        StandIn s;
        {
            auto* list = new OpeningDebtsScreen(s.c());
            Framed framed(list);
            QTRY_VERIFY(list->documents().has_value());
            QVERIFY(allAnswered(*s.c().api().client()));
            QVERIFY(gallery.shoot(&framed.window, u"opening_list"_s));
            list->setShowDeleted(true);
            QTRY_VERIFY(list->documents()->size() == 6);
            framed.window.resize(700, 640);
            QVERIFY(allAnswered(*s.c().api().client()));
            QVERIFY(gallery.shoot(&framed.window, u"opening_list_cards"_s));
        }
        const std::pair<std::optional<QString>, QString> pages[] = {
            {std::nullopt, u"new"_s},    {u"sod-2"_s, u"draft"_s},    {u"sod-1"_s, u"posted_history"_s},
            {u"sod-1-v1"_s, u"older"_s}, {u"sod-3"_s, u"reversed"_s}, {u"sod-4"_s, u"reversal"_s},
            {u"sod-5"_s, u"deleted"_s}};
        for (const auto& [id, name] : pages) {
            auto* page = new OpeningDebtPage(s.c(), id, false);
            Framed framed(page, QSize(1024, 900));
            if (id)
                QTRY_VERIFY(page->document().has_value());
            QVERIFY(allAnswered(*s.c().api().client()));
            QVERIFY(gallery.shoot(&framed.window, u"opening_page_"_s + name));
        }
        auto* revising = new OpeningDebtPage(s.c(), u"sod-1"_s, true);
        Framed framed(revising, QSize(1024, 900));
        QTRY_VERIFY(revising->document().has_value());
        QVERIFY(allAnswered(*s.c().api().client()));
        QVERIFY(gallery.shoot(&framed.window, u"opening_page_revising"_s));
    }

    // The page in Kazakh, narrow, at the text scale of 1.5.
    void galleryKazakh() {
        Gallery gallery(false, QColor("#1F6FEB"));
        StandIn s;
        setAppStrings(stringsFor(u"kk"_s));
        TabroTextScale::setFactor(1.5);
        auto* list = new OpeningDebtsScreen(s.c());
        Framed framed(list, QSize(1139, 640));
        QTRY_VERIFY(list->documents().has_value());
        QVERIFY(allAnswered(*s.c().api().client()));
        QVERIFY(!list->wide());
        QVERIFY(gallery.shoot(&framed.window, u"opening_list_kk_scale"_s));
        auto* page = new OpeningDebtPage(s.c(), u"sod-1"_s, false);
        Framed pageFrame(page, QSize(1024, 900));
        QTRY_VERIFY(page->document().has_value());
        QVERIFY(allAnswered(*s.c().api().client()));
        QVERIFY(gallery.shoot(&pageFrame.window, u"opening_page_kk_scale"_s));
        TabroTextScale::setFactor(1.0);
        setAppStrings(stringsFor(u"ru"_s));
    }
};

TABRO_TEST(OpeningDebtsStandInTest)
#include "opening_debts_stand_in_test.moc"
