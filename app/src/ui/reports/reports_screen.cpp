/*
 * Turns the user's rights into the list of report tabs and keeps that list on screen in step with
 * them. reportsContents walks five groups, asks the rights table about each tab id and gives each
 * permitted one a label and, for most, a function that will make its page, without making it yet.
 * ReportsScreen hands the groups to a SectionContents and notes their ids in _ids. On each change
 * of the controller it collects the ids anew and rebuilds when the two lists differ, so a change
 * that leaves the rights alone costs no widget. The two small widgets serve single tabs: a pointer
 * to the finance section and a page replaced when its key changes.
 */
#include "ui/reports/reports_screen.h"

#include "i18n/reports/reports_texts.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/recent_places.h"
#include "state/reports/report_filter.h"
#include "state/common/rights_table.h"
#include "ui/common/bound_texts.h"
#include "ui/common/page.h"
#include "ui/common/no_rights_page.h"
#include "ui/common/view_bar.h"
#include "widgets/states.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Shows a notice with one button that asks the surrounding page scope to open "money/pnl". The
// scope is looked up at the tap, not here, because the widget may not yet have its place in the
// tree while it is being constructed.
ReportsPnlLink::ReportsPnlLink(QWidget* parent) : TabroControl(parent) {
    setObjectName(u"reportsPnlLink"_s);
    const ReportsTexts& t = Strings::of(this).reports();
    auto* column = new QVBoxLayout(this);
    // Kept in a variable because the bindings below need its title, text and button labels.
    TabroEmpty* empty;
    column->addWidget(empty = new TabroEmpty({.icon = TabroIcon::named(u"account_balance_wallet"),
                                      .title = t.pnlMoved(),
                                      .text = t.pnlMovedText(),
                                      .actionLabel = t.pnlOpen(),
                                      .onAction =
                                          [this] {
                                              // Outside a page scope there is nowhere to go.
                                              if (PageScope* scope = PageScope::maybeOf(this))
                                                  if (scope->data().open)
                                                      scope->data().open(u"money/pnl"_s);
                                          },
                                      .actionKey = u"reportsPnlOpen"_s}));
    column->addStretch(1);
    // The words above were read once, in the language of the moment; these bindings give the same
    // three labels their new words after a switch, so the widget need not be made again.
    BoundTexts& texts = boundTexts(this);
    texts.text(empty->titleLabel(), &ReportsTexts::pnlMoved);
    texts.text(empty->textLabel(), &ReportsTexts::pnlMovedText);
    texts.text(empty->action(), &ReportsTexts::pnlOpen);
}

// Both functions are kept for the life of the page: the key is asked for at each change of the
// controller and the maker is called at each new key. They must therefore hold by value whatever
// they use, or point at things that outlive this widget.
KeyedReportPage::KeyedReportPage(BusinessController& controller, std::function<QString()> key,
                                 std::function<QWidget*()> make, QWidget* parent)
    : QWidget(parent), _keyOf(std::move(key)), _make(std::move(make)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&controller, &BusinessController::changed, this, &KeyedReportPage::follow);
    follow();
}

// Compares the key with the one the present page was made for. Moving from branch 5 to branch 8
// turns "noRevenue-5" into "noRevenue-8" and replaces the page; a change that leaves the key alone
// returns early, and the page keeps its state.
void KeyedReportPage::follow() {
    const QString next = _keyOf();
    // The test for a page matters on the first call: a key function that returns an empty string
    // would match the still empty _key, and without it nothing would be made.
    if (_page && next == _key)
        return;
    _key = next;
    // The old page is hidden and taken out of the layout at once but deleted later, since the
    // change may have been signalled from code still running inside that page.
    if (_page) {
        _page->hide();
        _page->setParent(nullptr);
        _page->deleteLater();
    }
    _page = _make();
    // Leaves the key on the page itself, where it can be read without going through this holder.
    _page->setProperty("reportKey", _key);
    layout()->addWidget(_page);
}

// Called for the first build, for a rebuild, for a re-text and by shownIds just for the ids, so it
// has to stay cheap and free of side effects: it creates functions that make pages, not pages.
std::vector<ContentsGroup> reportsContents(QWidget* context, BusinessController& c,
                                           const ReportPages& pages) {
    const Strings& s = Strings::of(context);
    const ReportsTexts& t = s.reports();
    BusinessController* controller = &c;
    // The factory is copied into the returned function because pages is borrowed for this call
    // while the function runs later, when the tab is opened. An id with no factory gets
    // NoRightsPage in its place.
    const auto pageOf = [&pages, controller](const QString& id) -> std::function<QWidget*()> {
        const auto it = pages.constFind(id);
        if (it == pages.constEnd())
            return [] { return static_cast<QWidget*>(new NoRightsPage); };
        return [factory = it.value(), controller] { return factory(*controller); };
    };
    // Shown, the page tells the view bar it takes any place and the period.
    const auto viewed = [controller](std::function<QWidget*()> make) -> std::function<QWidget*()> {
        return [make = std::move(make), controller] {
            QWidget* page = make();
            new ViewUse(page, *controller, {u"NETWORK"_s, u"CITY"_s, u"RESTAURANT"_s}, true);
            return page;
        };
    };
    // The view flag decides whether the page is announced to the view bar. "guests", "all" and
    // "indicators" pass false and their pages come straight from the factory.
    const auto tab = [&](const QString& id, bool view) {
        const QString label = t.tab(id);
        return ContentsItem{
            .id = id, .label = label, .page = view ? viewed(pageOf(id)) : pageOf(id)};
    };
    // Each tab's rights stand in the one table of rights.
    const auto allowed = [&c](const QString& id) { return RightsTable::listsFor(c, u"reports"_s, id); };

    ContentsGroup sales{.heading = t.groupSales()};
    if (allowed(u"sales"_s))
        sales.items.push_back(tab(u"sales"_s, true));
    // Made by hand, not through tab(): this page needs no factory from pages and no controller,
    // and it has no use for the period or the place.
    if (allowed(u"pnl"_s))
        sales.items.push_back(ContentsItem{.id = u"pnl"_s, .label = t.tab(u"pnl"_s), .page = [] {
                                               return static_cast<QWidget*>(new ReportsPnlLink);
                                           }});
    if (allowed(u"cashiers"_s))
        sales.items.push_back(tab(u"cashiers"_s, true));
    if (allowed(u"noRevenue"_s)) {
        // Started afresh for every branch.
        const QString label = t.tab(u"noRevenue"_s);
        // Copied into the lambda below, which passes it on to KeyedReportPage to be called again
        // for each new branch. The wrapping by viewed goes around the keyed page, so the view bar
        // is told once and not at every change of branch.
        auto make = pageOf(u"noRevenue"_s);
        sales.items.push_back(ContentsItem{
            .id = u"noRevenue"_s, .label = label, .page = viewed([controller, make] {
                                                      return static_cast<QWidget*>(new KeyedReportPage(
                                                          *controller,
                                                          [controller]() -> QString {
                                                              // With no branch chosen the key is just
                                                              // "noRevenue-", which still differs from the key of
                                                              // a branch with an id, so choosing or leaving a
                                                              // branch also starts the page afresh.
                                                              const auto& branch =
                                                                  controller->currentBranch();
                                                              return u"noRevenue-"_s +
                                                                     (branch ? branch->id : QString());
                                                          },
                                                          make));
                                                  })});
    }
    if (allowed(u"cancellations"_s))
        sales.items.push_back(tab(u"cancellations"_s, true));

    ContentsGroup menu{.heading = t.groupMenu()};
    if (allowed(u"menu"_s))
        menu.items.push_back(tab(u"menu"_s, true));
    if (allowed(u"cost"_s))
        menu.items.push_back(tab(u"cost"_s, true));
    if (allowed(u"forecast"_s))
        menu.items.push_back(tab(u"forecast"_s, true));
    if (allowed(u"purchases"_s))
        menu.items.push_back(tab(u"purchases"_s, true));

    ContentsGroup stock{.heading = t.groupStock()};
    // Has no page here: the item is a link to the movement tab of the stock section, and its label
    // is taken from the stock texts so both places use one name.
    if (allowed(u"turnover"_s))
        stock.items.push_back(linkTo(u"turnover"_s, s.stock().tabTurnover(), u"stock/movement"_s));
    if (allowed(u"negatives"_s)) {
        // Its label too comes from the stock texts, which is why tab() is not used. The page is
        // not wrapped by viewed either.
        const QString label = s.stock().tabNegatives();
        stock.items.push_back(
            ContentsItem{.id = u"negatives"_s, .label = label, .page = pageOf(u"negatives"_s)});
    }

    ContentsGroup risk{.heading = t.groupRisk()};
    if (allowed(u"risk"_s))
        risk.items.push_back(tab(u"risk"_s, true));
    if (allowed(u"exceptions"_s))
        risk.items.push_back(tab(u"exceptions"_s, true));

    ContentsGroup other{.heading = t.groupOther()};
    if (allowed(u"delivery"_s))
        other.items.push_back(tab(u"delivery"_s, true));
    if (allowed(u"guests"_s))
        other.items.push_back(tab(u"guests"_s, false));
    if (allowed(u"pivot"_s))
        other.items.push_back(tab(u"pivot"_s, true));
    if (allowed(u"all"_s))
        other.items.push_back(tab(u"all"_s, false));
    if (allowed(u"indicators"_s))
        other.items.push_back(tab(u"indicators"_s, false));
    // A group with no permitted tab is still returned, without items, so the number and order of
    // the groups do not depend on the rights.
    return {std::move(sales), std::move(menu), std::move(stock), std::move(risk), std::move(other)};
}

ReportsScreen::ReportsScreen(BusinessController& controller, ReportPages pages, QWidget* parent)
    : AppScreen(controller, parent), _pages(std::move(pages)) {
    setObjectName(u"reportsScreen"_s);
    // Read once: a screen already shown keeps its tab.
    _initial = takeReportTab(controller);
    // A tab asked for through the report filter comes first; the controller's own request is taken
    // when there is none. With neither, _initial stays empty and the choice is left to
    // SectionContents.
    if (!_initial)
        _initial = controller.takeTab();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Has to come before the visit is recorded below, because build fills _ids and a requested tab
    // the rights refuse must not be remembered.
    build();
    // The tab opened for a request is a visit as much as one the user picks.
    if (_initial && _ids.contains(*_initial))
        controller.recent().visit(u"reports"_s, *_initial);
    // New rights show at the next build; the open tab stays open.
    connect(&controller, &BusinessController::changed, this, [this] {
        // The controller signals many kinds of change; comparing ids, order included, keeps the
        // open report in place unless the set of tabs really differs.
        if (shownIds() != _ids)
            build();
    });
}

// Goes through reportsContents so that this list and the one build stores come from the same
// rules. The const_cast is needed because the context is taken as a plain pointer; it is used
// there to find the strings.
QStringList ReportsScreen::shownIds() const {
    QStringList ids;
    for (const ContentsGroup& g : reportsContents(const_cast<ReportsScreen*>(this), controller(), _pages))
        for (const ContentsItem& item : g.items)
            ids << item.id;
    return ids;
}

void ReportsScreen::retranslate() {
    // The list's names in the new language; the open report and what it holds stay.
    if (_contents)
        _contents->setTexts(reportsContents(this, controller(), _pages));
}

// Used for the first showing and for changed rights. At first there is no _contents and the
// requested tab is opened; later the tab now open is carried over to the new contents, so _initial
// no longer counts.
void ReportsScreen::build() {
    std::optional<QString> open = _initial;
    if (_contents) {
        open = _contents->openId();
        _contents->hide();
        _contents->setParent(nullptr);
        _contents->deleteLater();
    }
    // Read before the groups are moved away below; _ids has to be filled from them while they
    // still hold their items.
    std::vector<ContentsGroup> groups = reportsContents(this, controller(), _pages);
    _ids.clear();
    for (const ContentsGroup& g : groups)
        for (const ContentsItem& item : g.items)
            _ids << item.id;
    // The callback captures the controller and not the screen, as recording the visit needs
    // nothing else.
    BusinessController* c = &controller();
    _contents =
        new SectionContents({.groups = std::move(groups),
                             .onOpen = [c](const QString& id) { c->recent().visit(u"reports"_s, id); },
                             .initial = open,
                             .key = u"reportsContents"_s});
    layout()->addWidget(_contents);
}

#include "moc_reports_screen.cpp"
