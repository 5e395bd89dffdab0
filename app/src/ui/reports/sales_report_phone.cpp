/*
 * Builds the narrow sales page once, in its constructor, from the state held by SalesReport: head
 * lines, crumbs, a summary card and one list. The drill-down choice in that state picks the level,
 * so no branch gives the branch list, a branch alone gives its days, and a branch with a day gives
 * its orders. Presses are handed back to the report, which owns the state; the page keeps none of
 * its own and has no refresh method, so a changed state shows only in a newly built page. Language
 * changes are the exception: handlers registered through retextOnLanguage rewrite the words in
 * place from values they copied.
 */
#include "ui/reports/sales_report_phone.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/reports/reports_texts.h"
#include "state/common/money.h"
#include "theme/tabro_theme.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/reports/order_receipt.h"
#include "ui/reports/sales_report.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A missing amount is formatted as "0", so the big figure and the branch rows have text even
// without a net value.
QString wholeOf(const std::optional<QString>& value) {
    return tengeWholeOrAsIs(value.value_or(u"0"_s));
}

} // namespace

SalesReportPhone::SalesReportPhone(SalesReport& report, BusinessController& controller,
                                   const std::vector<QWidget*>& head, QWidget* parent)
    : QWidget(parent), _report(report), _c(controller) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    for (QWidget* line : head)
        column->addWidget(line);
    crumbs(column);
    const SalesReportState& s = _report.state();
    // An id that no longer matches a branch row gives nullopt, and the page falls back to the
    // branch list even if phoneDay is still set.
    const std::optional<SalesBranchRow> b = s.phoneBranch ? _report.branchRow(*s.phoneBranch) : std::nullopt;
    if (!b)
        branches(column);
    else if (!s.phoneDay)
        days(column, *b);
    else
        orders(column, *b, *s.phoneDay);
}

// Looked up afresh on each call, so a retext handler that calls this gets the catalogue of the
// current language; a reference kept from build time would not serve that purpose.
const ReportsTexts& SalesReportPhone::texts() const {
    return Strings::of(this).reports();
}

// The number comes from the stored text, with "0" when absent, while the form of the word is
// chosen by count().
QString SalesReportPhone::ordersText(const SalesFigures& figures) const {
    return figures.orders.value_or(u"0"_s) + u' ' + texts().ordersWord(figures.count());
}

QWidget* SalesReportPhone::section(std::function<QString()> text) {
    auto* label = new TabroSectionLabel(text(), this);
    // The handler keeps its own copy of the text function, because the parameter is gone once this
    // method returns.
    retextOnLanguage(label, [label, text] { label->setText(text()); });
    return label;
}

// Repeats the constructor's branch lookup so that the trail and the list below it agree on the
// level. With a branch and no day there are two chips: the place, which can be tapped, and the
// branch, which is last and has no action.
void SalesReportPhone::crumbs(QVBoxLayout* column) {
    const SalesReportState& s = _report.state();
    const std::optional<SalesBranchRow> b = s.phoneBranch ? _report.branchRow(*s.phoneBranch) : std::nullopt;
    const QString branchId = b ? b->restaurantId : QString();
    // A day counts only under a branch that was found; otherwise the trail would name a day above
    // a list of branches.
    const std::optional<QString> day = b ? s.phoneDay : std::nullopt;
    const QString bName = b ? b->name.value_or(QString()) : QString();
    SalesReport* report = &_report;
    struct Crumb {
        std::function<QString()> label;
        std::function<void()> onTap;
    };
    // The place chip clears both branch and day. It gets an empty function when it is the last
    // chip, since the page is already at that level.
    std::vector<Crumb> crumbs{{[report] { return report->_levelName(); }, b ? std::function<void()>([report] {
                                   report->setPhone(std::nullopt, std::nullopt);
                               })
                                                                            : std::function<void()>()}};
    // Tapping the branch chip keeps the branch and clears only the day, which leads back to the
    // list of days.
    if (b)
        crumbs.push_back({[bName] { return bName; }, day ? std::function<void()>([report, branchId] {
                              report->setPhone(branchId, std::nullopt);
                          })
                                                         : std::function<void()>()});
    if (day)
        crumbs.push_back({[report, shownDay = *day] { return report->_dayName(shownDay); }, {}});
    auto* crumbBox = new QWidget(this);
    auto* crumbRow = new WrapLayout(crumbBox, 8, true);
    crumbRow->setLineGap(8);
    crumbRow->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < crumbs.size(); ++i) {
        const bool last = i + 1 == crumbs.size();
        // Copied out of the vector, which is destroyed when this method ends while the buttons
        // live on.
        const std::function<void()> tap = crumbs[i].onTap;
        // Every chip presses; one without an action does nothing.
        auto* crumb = new TabroButton(
            TabroButtonParams{.label = crumbs[i].label(),
                              .action =
                                  [tap] {
                                      // Calling an empty std::function throws, so the last chip
                                      // depends on this check.
                                      if (tap)
                                          tap();
                                  },
                              .kind = last ? TabroButtonKind::main : TabroButtonKind::secondary,
                              .compact = true,
                              .key = u"salesCrumb-"_s + QString::number(i)},
            crumbBox);
        retextOnLanguage(crumb, [crumb, label = crumbs[i].label] { crumb->setLabel(label()); });
        crumbRow->addWidget(crumb);
    }
    column->addWidget(crumbBox);
}

// Both pnl and branches must hold a value by the time this level is built, as they are
// dereferenced directly.
void SalesReportPhone::branches(QVBoxLayout* column) {
    const SalesReportState& s = _report.state();
    SalesReport* report = &_report;
    column->addWidget(summary([report] { return report->_levelName(); }, s.pnl->figures));
    column->addWidget(section([this] { return texts().branchesLabel(); }));
    std::vector<ListRow> rows;
    for (const SalesBranchRow& branch : *s.branches) {
        // The id and figures are copied because the row's handlers run long after the loop
        // variable is gone.
        const QString id = branch.restaurantId;
        const SalesFigures orders = branch.figures;
        rows.push_back({.key = u"sales-branch-"_s + id,
                        .title = branch.name.value_or(QString()),
                        .subtitle = ordersText(orders),
                        .value = wholeOf(orders.net),
                        .onTap = [report, id] { report->openBranchPage(id); },
                        .retext = [this, orders](ListRow& r) { r.subtitle = ordersText(orders); }});
    }
    column->addWidget(card(rows));
}

void SalesReportPhone::days(QVBoxLayout* column, const SalesBranchRow& b) {
    const SalesReportState& s = _report.state();
    SalesReport* report = &_report;
    const QString branchId = b.restaurantId;
    const QString bName = b.name.value_or(QString());
    column->addWidget(summary([bName] { return bName; }, b.figures));
    column->addWidget(section([this] { return texts().daysSection(); }));
    // An absent entry and an empty list mean different things: absent is still loading or failed,
    // while an empty list is a finished load and ends in the card's no-sales line.
    const auto days = s.days.constFind(branchId);
    if (days == s.days.cend()) {
        // The failed set holds branch ids here and day keys on the orders level. An empty function
        // asks waiting for the spinner.
        waiting(column, s.failed.contains(branchId)
                            ? std::function<QString()>([this] { return texts().salesFailed(); })
                            : std::function<QString()>());
        return;
    }
    std::vector<ListRow> rows;
    for (const SalesDayRow& d : *days) {
        const QString key = d.key;
        const SalesFigures orders = d.figures;
        rows.push_back({.key = u"sales-day-"_s + SalesReport::dayKey(branchId, key),
                        .title = _report._dayName(key),
                        .subtitle = ordersText(orders),
                        .value = moneyWhole(orders.net),
                        .onTap = [report, branchId, key] { report->openDayPage(branchId, key); },
                        .retext =
                            [this, report, key, orders](ListRow& r) {
                                r.title = report->_dayName(key);
                                r.subtitle = ordersText(orders);
                            }});
    }
    column->addWidget(card(rows));
}

void SalesReportPhone::orders(QVBoxLayout* column, const SalesBranchRow& b, const QString& day) {
    const SalesReportState& s = _report.state();
    const QString branchId = b.restaurantId;
    const QString bName = b.name.value_or(QString());
    SalesReport* report = &_report;
    const ReportsTexts& t = texts();
    // Orders, shown counts and failures are all stored under this joined key: branch "b7" and day
    // "x" give "b7|x". The day rows themselves are found by branch id and then by the bare day.
    const QString d = SalesReport::dayKey(branchId, day);
    // Stays empty when the branch's days are not loaded or hold no such day; the summary then uses
    // default-constructed figures.
    std::optional<SalesDayRow> dayRow;
    for (const SalesDayRow& row : s.days.value(branchId))
        if (row.key == day) {
            dayRow = row;
            break;
        }
    column->addWidget(
        summary([report, bName, day]() -> QString { return bName + u" · "_s + report->_dayName(day); },
                dayRow ? dayRow->figures : SalesFigures{}));
    column->addWidget(section([this] { return texts().ordersNewest(); }));
    if (!s.orders.contains(d)) {
        waiting(column, s.failed.contains(d)
                            ? std::function<QString()>([this] { return texts().ordersFailed(); })
                            : std::function<QString()>());
        return;
    }
    const SalesDayOrders& dayOrders = *s.orders.constFind(d);
    const QList<SalesOrderItem>& items = dayOrders.items;
    // Five rows are shown until the report stores another count. With 12 orders held, the first
    // page lists 5 and offers 7 more; a tap stores 25, and the next build lists all 12.
    const int k = s.shown.value(d, 5);
    std::vector<ListRow> rows;
    for (qsizetype i = 0; i < std::min<qsizetype>(k, items.size()); ++i) {
        const SalesOrderItem& item = items[i];
        const QString orderId = item.id;
        const std::optional<QString> channel = item.channel;
        rows.push_back({.key = u"sales-order-"_s + orderId,
                        .title = item.label,
                        .value = moneyWhole(item.figures.net),
                        .onTap = [this, orderId, channel] {
                            // The sheet is opened on the report and its builder captures the
                            // controller pointer instead of this page, so filling it does not
                            // depend on the page.
                            BusinessController* c = &_c;
                            showTabroSheet(&_report, [c, orderId, channel](TabroRoute*) -> QWidget* {
                                auto* scroll = new QScrollArea;
                                scroll->setWidgetResizable(true);
                                scroll->setFrameShape(QFrame::NoFrame);
                                scroll->setWidget(new OrderReceipt(*c, orderId, channel));
                                return scroll;
                            });
                        }});
    }
    // Orders already held are revealed first; the report is asked for further ones only when all
    // held orders are listed and the list was cut. The two rows share a key, which is fine as only
    // one can appear.
    if (k < items.size()) {
        rows.push_back({.key = u"more-"_s + d,
                        .title = t.moreOrders(items.size() - k),
                        .subtitle = t.show(),
                        .onTap = [report, d, k] { report->showOrders(d, k + 20); },
                        .retext =
                            [this, more = items.size() - k](ListRow& r) {
                                r.title = texts().moreOrders(more);
                                r.subtitle = texts().show();
                            }});
    } else if (dayOrders.truncated) {
        rows.push_back({.key = u"more-"_s + d,
                        .title = t.firstShown(int(items.size())),
                        .subtitle = t.showMore(),
                        .onTap = [report, branchId, day] { report->_moreOrders(branchId, day); },
                        .retext =
                            [this, shown = int(items.size())](ListRow& r) {
                                r.title = texts().firstShown(shown);
                                r.subtitle = texts().showMore();
                            }});
    }
    column->addWidget(card(rows));
}

// The label comes as a function so that it can be worded again later; the figures are captured by
// value in the orders line for the same reason.
QWidget* SalesReportPhone::summary(std::function<QString()> label, const SalesFigures& figures) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QLabel* name = inkedLabel(nullptr, label(), 13, 400, LabelInk::muted, u"salesSummaryLabel"_s);
    column->addWidget(name);
    auto* amount = inkedLabel(nullptr, wholeOf(figures.net), 30, 700, LabelInk::text, u"salesSummaryNet"_s);
    QFont font = amount->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.6);
    amount->setFont(font);
    // Keeps the large amount on a single line.
    amount->setWordWrap(false);
    column->addWidget(amount);
    const auto ordersLine = [this, figures]() -> QString {
        return figures.orders.value_or(u"0"_s) + u' ' + texts().ordersWord(figures.count()) + u" · "_s +
               texts().avgCheckOf(SalesReport::_avg(figures));
    };
    QLabel* count = inkedLabel(nullptr, ordersLine(), 13, 400, LabelInk::muted, u"salesSummaryOrders"_s);
    column->addWidget(count);
    // One handler on the box serves both labels, which are its children through the layout.
    retextOnLanguage(box, [name, count, label, ordersLine] {
        name->setText(label());
        count->setText(ordersLine());
    });
    auto* summaryCard = new TabroCard({.child = box}, this);
    summaryCard->setObjectName(u"salesSummary"_s);
    return summaryCard;
}

// Turns the row descriptions into widgets. The vector belongs to the caller and may go right after
// the call, so whatever is needed later is copied. An empty vector gives a card with the no-sales
// line alone.
QWidget* SalesReportPhone::card(const std::vector<ListRow>& rows) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (rows.empty()) {
        auto* empty =
            inkedLabel(nullptr, texts().noSales(), 14, 400, LabelInk::muted, u"salesEmpty"_s);
        empty->setContentsMargins(16, 14, 16, 14);
        retextOnLanguage(empty, [this, empty] { empty->setText(texts().noSales()); });
        column->addWidget(empty);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const ListRow& r = rows[i];
        auto* line =
            new TabroListRow({.title = r.title,
                              .subtitle = r.subtitle.isEmpty() ? std::nullopt : std::optional(r.subtitle),
                              .value = r.value.isEmpty() ? std::nullopt : std::optional(r.value),
                              .onTap = r.onTap,
                              .last = i + 1 == rows.size()});
        line->setObjectName(r.key);
        // The handler owns a mutable copy of the row. retext changes only the fields that depend
        // on language, and setTexts then receives all three texts, so an untouched value keeps
        // what it had. Order rows have no retext and are left as built.
        if (r.retext)
            retextOnLanguage(line, [line, row = ListRow(r)]() mutable {
                row.retext(row);
                line->setTexts(row.title, row.subtitle.isEmpty() ? std::nullopt : std::optional(row.subtitle),
                               row.value.isEmpty() ? std::nullopt : std::optional(row.value));
            });
        column->addWidget(line);
    }
    // Zero margins let the rows reach the card's edges; the empty line brings its own.
    return new TabroCard({.child = box, .padding = QMargins()}, this);
}

// The function's presence is the switch: a set one gives the failure line, reworded on a language
// change, and an empty one gives the spinner.
void SalesReportPhone::waiting(QVBoxLayout* column, const std::function<QString()>& failure) {
    if (failure) {
        QLabel* line =
            inkedLabel(nullptr, failure(), 13, 400, LabelInk::muted, u"salesFailedLine"_s);
        column->addWidget(line);
        retextOnLanguage(line, [line, failure] { line->setText(failure()); });
        return;
    }
    auto* spinner = new TabroSpinner(28);
    spinner->setObjectName(u"salesLoading"_s);
    column->addWidget(spinner, 0, Qt::AlignCenter);
}
