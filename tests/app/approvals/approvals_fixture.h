/*
 * Builds a ready approvals page for the tests: the user's rights and the sample answers go into
 * the fake server first, then the page opens and starts to load from them. A test may add its own
 * routes after the samples, and these take the place of the samples. Loading goes through the
 * event loop, so a test waits for it before it reads card keys and texts or presses a button. The
 * reason dialog has its own helper, which finds it by the object names of its parts.
 */
#pragma once
// The approvals over the fake server: a user of the sample network (three branches, Достык
// chosen) with the rights given and the payroll module on, one small answer per source, and
// readers of the cards the page draws.

#include "../finance_pages/pages_fixture.h"
#include "ui/finance/approvals_screen.h"
#include "widgets/components.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

using Obj = QJsonObject;
using Arr = QJsonArray;

// Every right a source asks for.
inline const QStringList kAllRights{
    u"payroll.view"_qs, u"payroll.manage"_qs, u"finance.transaction.create"_qs,
    u"dds.view"_qs,     u"recipe.approve"_qs, u"till.accept"_qs};

// QJsonObject::value() returns a copy, so each changed level has to be put back into its parent,
// innermost first: modules, features, me. Without the inserts the payroll flag would be lost. The
// rights replace the sample user's permissions, they do not add to them.
inline QJsonObject meWithPayroll(const QStringList& rights) {
    QJsonObject me = sampleMe();
    QJsonObject features = me.value("features").toObject();
    QJsonObject modules = features.value("modules").toObject();
    modules.insert("payroll", true);
    features.insert("modules", modules);
    me.insert("features", features);
    me.insert("permissions", QJsonArray::fromStringList(rights));
    return me;
}

// One item of each source, and one the source leaves out.
inline void approvalSamples(FakeServer& s) {
    s.on("GET", kApi + u"/payroll-periods"_qs,
         FakeResponse::json(items(Arr{Obj{{"id", "pp1"},
                                          {"status", "CALCULATED"},
                                          {"name", "Март"},
                                          {"startDate", "2026-03-01"},
                                          {"endDate", "2026-03-15"}},
                                      Obj{{"id", "pp2"}, {"status", "DRAFT"}, {"name", "Апрель"}}})));
    // The list gives a period's name and dates, this second answer its sum and warnings. Empty
    // warnings leave the approve button open.
    s.on("GET", kApi + u"/payroll-periods/pp1"_qs,
         FakeResponse::json(
             Obj{{"totals", Obj{{"payable", "504149.10"}, {"employees", 5}}}, {"warnings", Arr{}}}));
    s.on("GET", kApi + u"/financial-transactions"_qs,
         FakeResponse::json(items(Arr{Obj{{"id", "tx1"},
                                          {"amount", "12500.00"},
                                          {"documentRef", "№ 15"},
                                          {"categoryName", "Хозтовары"},
                                          {"restaurantName", "Абая"}}})));
    s.on("GET", kApi + u"/payment-obligations"_qs,
         FakeResponse::json(items(Arr{Obj{{"id", "po1"},
                                          {"title", "НДС"},
                                          {"amount", "250000.00"},
                                          {"kind", "TAX"},
                                          {"dueDate", "2026-03-25"}}})));
    s.on("GET", kApi + u"/recipes"_qs,
         FakeResponse::json(items(Arr{Obj{{"id", "rc1"}, {"productVariantId", "v1"}}})));
    // A recipe card takes a chain of answers: recipe rc1, its versions, then the cost and
    // comparison of rv2, the version on review. The card's key carries the version's id,
    // recipe-rv2, not the recipe's.
    s.on("GET", kApi + u"/recipes/rc1/versions"_qs,
         FakeResponse::json(items(Arr{Obj{{"id", "rv1"}, {"status", "ACTIVE"}, {"versionNo", 1}},
                                      Obj{{"id", "rv2"},
                                          {"status", "ON_REVIEW"},
                                          {"versionNo", 2},
                                          {"changeReason", "Больше мяса"}}})));
    s.on("GET", kApi + u"/recipe-versions/rv2/cost"_qs, FakeResponse::json(Obj{{"unitCost", "1449.80"}}));
    s.on("GET", kApi + u"/recipe-versions/rv2/compare"_qs, FakeResponse::json(Obj{{"costDeltaPct", "7.80"}}));
    s.on(
        "GET", kApi + u"/products"_qs,
        FakeResponse::json(items(Arr{Obj{
            {"id", "p1"}, {"name", "Плов"}, {"variants", Arr{Obj{{"id", "v1"}, {"sizeLabel", "300 г"}}}}}})));
    // The route names no query, so it answers alike for each of the three branches: cs1 comes back
    // three times and gives three cards with one key. The cash settlement cs2 gives none.
    s.on("GET", kApi + u"/courier-cash-settlements"_qs,
         FakeResponse::json(items(Arr{Obj{{"id", "cs1"},
                                          {"courierName", "Асет"},
                                          {"method", "KASPI_GOLD_TRANSFER"},
                                          {"amount", "4150.50"},
                                          {"createdAt", "2026-03-15T06:05:00Z"}},
                                      Obj{{"id", "cs2"},
                                          {"courierName", "Тимур"},
                                          {"method", "CASH_TO_TILL"},
                                          {"amount", "8600.00"},
                                          {"createdAt", "2026-03-15T06:00:00Z"}}})));
    s.on("GET", kApi + u"/till-sessions"_qs,
         FakeResponse::json(items(
             Arr{Obj{{"id", "ts1"},
                     {"status", "NEEDS_REVIEW"},
                     {"restaurantId", "r1"},
                     {"cashierName", "Ким"},
                     {"closingDifference", "-4500.00"}},
                 Obj{{"id", "ts2"}, {"status", "OPEN"}, {"restaurantId", "r1"}, {"cashierName", "Ли"}}})));
}

struct ApprovalsPage {
    PageFixture x;
    ApprovalsScreen* screen = nullptr;

    explicit ApprovalsPage(const QStringList& rights = kAllRights,
                           const std::function<void(FakeServer&)>& routes = {}, int width = 1280)
        : x(rights, [&](FakeServer& s) {
              // The order matters: the test's routes come last, so they can replace both /me and
              // the samples. The lambda holds the constructor's arguments by reference and must
              // not be kept for later.
              s.on("GET", kApi + u"/me"_qs, FakeResponse::json(meWithPayroll(rights)));
              approvalSamples(s);
              if (routes)
                  routes(s);
          }) {
        screen = x.open<ApprovalsScreen>(width);
    }
    void loaded() { QTRY_VERIFY(screen->items().has_value()); }
    // Keys in the page's order, repeats included. Before the first load there are no items, and
    // the result is an empty list.
    QStringList keys() const {
        QStringList out;
        for (const Approval& item : screen->items().value_or(QList<Approval>()))
            out << item.key;
        return out;
    }
    // A missing card or label gives "-", which a test can tell from a label that is there but
    // empty.
    QString text(const QString& cardKey, const QString& part) const {
        QWidget* card = x.find(u"approval-"_qs + cardKey);
        const auto* label = card ? card->findChild<QLabel*>(part) : nullptr;
        return label ? label->text() : u"-"_qs;
    }
    int posts(const QString& path) const { return x.f->server.count("POST", kApi + path); }
};

// Answers the reason dialog open now (none: goes back).
inline void answerReason(const PageFixture& x, const std::optional<QString>& reason) {
    // An empty optional goes back, while an empty string is a reason like another: it is typed in
    // and confirmed if the button allows it.
    QTRY_VERIFY(x.find<QLineEdit>(u"reason"_qs));
    if (!reason) {
        pressControl(x.find(u"reasonBack"_qs));
    } else {
        x.find<QLineEdit>(u"reason"_qs)->setText(*reason);
        QAbstractButton* confirm = x.button(u"confirmReason"_qs);
        // A click on a disabled button does nothing, so without this check the wait below would
        // run to its timeout.
        if (confirm->isEnabled())
            confirm->click();
        else
            return; // stays open: the caller checks
    }
    // Waits until the field is gone, so that a later search cannot find this dialog again.
    QTRY_VERIFY(!x.find<QLineEdit>(u"reason"_qs));
}
