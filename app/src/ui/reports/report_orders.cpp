/*
 * Builds the two sheets behind a report figure, its orders and its goods receipt lines, and opens
 * a stock document in a window of its own. Each sheet keeps what it has read in members and never
 * patches what is on screen: when a call ends it stores the answer or the failure and rebuild()
 * draws a new content from the members. Tapping an order only changes the selection and rebuilds,
 * so the list comes back without a new request. Rows live shorter than the sheet, so their
 * handlers and word bindings hold copies of the values they need.
 */
#include "ui/reports/report_orders.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/common/page_ref.h"
#include "state/reports/analytics_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/error_message.h"
#include "ui/common/report_cells.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/reports/loaded_report.h"
#include "ui/reports/order_receipt.h"
#include "ui/reports/report_page.h"
#include "ui/stock/document_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The sheets' scrolling column: 20 at the sides, 4 at the top, 24 at the bottom.
QScrollArea* scrollingColumn(QWidget* owner) {
    // The side, top and bottom margins are set on the content by freshContent(); the layout here
    // only stretches the scroll area over the whole sheet.
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(owner);
    // The content takes the viewport's width, which is what lets the sideways bar be switched off
    // below.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);
    return scroll;
}

// A fresh content for the column; the old one goes (a tap inside it may be running).
QVBoxLayout* freshContent(QScrollArea* scroll, QWidget*& content) {
    // Read before the content is changed, because setWidget() puts the bars back to 0.
    const int scrolled = scroll->verticalScrollBar() ? scroll->verticalScrollBar()->value() : 0;
    // takeWidget() gives the old content back to us. Left in the scroll area, it would be deleted
    // at once by setWidget(), together with the row whose tap handler may have led here.
    if (QWidget* old = scroll->takeWidget())
        tabroDropLater(old);
    content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 4, 20, 24);
    column->setSpacing(0);
    scroll->setWidget(content);
    // The column is still empty here, so the bar has no range and a position of, say, 600 would be
    // clamped to 0. Queued, the call runs after the caller has filled the column. If the new
    // content is shorter, the bar clamps the position to its new end.
    QMetaObject::invokeMethod(
        scroll,
        [scroll = QPointer<QScrollArea>(scroll), scrolled] {
            if (scroll && scroll->verticalScrollBar())
                scroll->verticalScrollBar()->setValue(scrolled);
        },
        Qt::QueuedConnection);
    return column;
}

QWidget* spinnerBlock(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 24, 0, 24);
    auto* spinner = new TabroSpinner(28, box);
    spinner->setObjectName(QStringLiteral("sheetLoading"));
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    return box;
}

// Both callers cast the result back to TabroNotice with static_cast to re-word it later, so this
// must go on making a TabroNotice. It has no parent until the caller adds it to a layout.
QWidget* problemNotice(const QString& title, const QString& text, const QString& key) {
    return new TabroNotice(
        TabroNoticeParams{.tone = TabroStatus::problem, .title = title, .text = text, .key = key});
}

QString dateOf(const QString& date) {
    return dmy(QVariant(date));
}

// Shows the sheet at once and completes when its route has ended. The arguments are taken by
// value, so they live in the coroutine's frame, and the route's builder gets its own copy of the
// maker.
QCoro::Task<void> showSheet(QWidget* context, std::function<QWidget*()> make) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroSheet(
        context, [make](TabroRoute*) { return make(); }, 560);
    // Kept in a named local because step() is given the task itself, which has to live for as long
    // as it is awaited.
    auto endedCall = routeEnded(route);
    co_await page.step(endedCall);
}

} // namespace

// ---- Orders ------------------------------------------------------------------------------------

QCoro::Task<void> showReportOrders(QWidget* context, BusinessController& c, ReportFilter filter,
                                   QString title, ReportOrdersOptions options) {
    // No coroutine itself, it passes on showSheet()'s task. The maker copies the filter, the title
    // and the options, but holds the controller by reference, as the sheet does, so the controller
    // must outlive the sheet.
    return showSheet(
        context, [&c, filter, title, options] { return new ReportOrdersSheet(c, filter, title, options); });
}

// The scroll area has to exist before _more(), since the call started there ends in rebuild(),
// which fills it. The rebuild() after it draws the first state: a spinner, as long as no page has
// come.
ReportOrdersSheet::ReportOrdersSheet(BusinessController& c, ReportFilter filter, QString title,
                                     ReportOrdersOptions options, QWidget* parent)
    : TabroControl(parent), _c(c), _filter(std::move(filter)), _title(std::move(title)),
      _options(std::move(options)) {
    setObjectName(QStringLiteral("reportOrders"));
    _scroll = scrollingColumn(this);
    _more();
    rebuild();
}

// _styles knows the labels made since the last rebuild(), so new theme colours reach them without
// the rows being built again.
void ReportOrdersSheet::restyle() {
    _styles.restyle(theme());
    update();
}

void ReportOrdersSheet::_more() {
    if (_loading)
        return;
    // Set before the call starts. The offset is the number of orders held, so two calls under way
    // together would ask for the same page and its orders would be appended twice.
    _loading = true;
    _calls.run(QStringLiteral("more"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::optional<AnalyticsOrdersPage> answer;
        std::optional<QString> failure;
        try {
            // The offset grows with the list. With 250 orders in pages of 100 the calls go out
            // with 0, 100 and 200; after the third the list holds all 250 and the row for more is
            // no longer drawn.
            auto pageCall = AnalyticsApi::analyticsOrders(_c, {.filter = _filter,
                                                               .filters = _options.filters,
                                                               .offset = int(_orders.size()),
                                                               .staffSales = _options.staffSales});
            answer = co_await ticket.step(pageCall);
        } catch (const TabroFlowEnded&) {
            // Caught ahead of the catch-all, since the end of the flow is no failure to show.
            // Rethrown here, it also skips everything below, so no member is touched and nothing
            // is rebuilt.
            throw;
        } catch (...) {
            failure = errorMessage(std::current_exception(), Strings::of(this));
        }
        _loading = false;
        if (answer) {
            // The newest page replaces the one before, and with it the count and the totals shown
            // in the sheet's head, while its orders join those already read.
            _page = std::move(answer);
            _orders.append(_page->items);
            // The page's orders are kept once, in the list of all.
            _page->items.clear();
        } else {
            _error = failure;
        }
        rebuild();
    });
}

// An id opens that order's receipt, no id shows the list. It runs inside the tap of a row or of
// the back button, which rebuild() takes off the screen; the arguments are values of its own, so
// they do not depend on that widget.
void ReportOrdersSheet::select(std::optional<QString> id, std::optional<QString> channel) {
    _selectedId = std::move(id);
    _selectedChannel = std::move(channel);
    rebuild();
}

void ReportOrdersSheet::rebuild() {
    // The collection is replaced before new labels are made, so restyle() does not go on to labels
    // of the content that is being dropped.
    _styles = TabroLabelStyles();
    QVBoxLayout* column = freshContent(_scroll, _content);
    _draw(column);
    // Takes up the spare height, so a short content stays at the top of the sheet.
    column->addStretch(1);
}

// The parts bind their words as they are made: a change of language keeps the rows, the scroll
// and an open receipt (which re-words itself and is not read again).
void ReportOrdersSheet::_draw(QVBoxLayout* column) {
    const ReportsTexts& texts = Strings::of(this).reports();
    BoundTexts& bound = boundTexts(this);
    QLabel* heading = _styles.make(_content, 18, 700, TabroLabelStyles::Tone::text, QStringLiteral("ordersTitle"));
    heading->setText(_title);
    column->addWidget(heading);
    column->addSpacing(4);
    if (_page) {
        QLabel* total = _styles.make(_content, 13, 400, TabroLabelStyles::Tone::muted, QStringLiteral("ordersTotal"));
        // The three figures are copied into the binding: it runs again on a change of language,
        // and _page may hold another page by then.
        bound.text(total, [count = _page->count, revenue = _page->totalRevenue,
                           cost = _page->totalCost](const Strings& s) {
            return s.reports().ordersTotal(grouped(count), count, moneyWhole(revenue), moneyWhole(cost));
        });
        column->addWidget(total);
    }
    // Drawn before the body is chosen, so the action is there while loading, after a failure and
    // above an open receipt as well.
    if (_options.action) {
        column->addSpacing(10);
        auto* button = new ReportBarButton(ReportBarButtonParams{.label = _options.action->label,
                                                                 .onTap = _options.action->onTap,
                                                                 .key = QStringLiteral("ordersAction")},
                                           _content);
        column->addWidget(button, 0, Qt::AlignLeft);
    }
    column->addSpacing(12);
    // The order of these tests carries rules: list() reads _page and receipt() reads _selectedId
    // without checking them, and both are reached only once the value is known to be there.
    if (_error) {
        auto* failed =
            static_cast<TabroNotice*>(problemNotice(texts.ordersFailed(), *_error, QStringLiteral("ordersFailed")));
        // Only the title follows a change of language. The failure's own text was worded when the
        // call failed and is kept as it was.
        bound.bind(failed, [failed, error = *_error](const Strings& s) { failed->setTexts(s.reports().ordersFailed(), error); });
        column->addWidget(failed);
    } else if (!_page) {
        column->addWidget(spinnerBlock(_content));
    } else if (!_selectedId) {
        column->addWidget(list());
    } else {
        column->addWidget(receipt());
    }
}

QWidget* ReportOrdersSheet::list() {
    BoundTexts& bound = boundTexts(this);
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const qint64 count = _page->count;
    const bool items = _page->itemsBasis();
    // Decides how the card ends. With 200 of 250 orders read this is false: order 200 is not
    // marked as last, because the row for more follows it and carries that mark instead.
    const bool all = _orders.size() >= count;
    for (qsizetype i = 0; i < _orders.size(); ++i) {
        const AnalyticsOrder& order = _orders[i];
        const std::optional<QString>& id = order.id;
        const QString& channel = order.channel;
        // The title and the subtitle start empty and are filled by the binding below, so that the
        // words are put together in one place, for the first time and for each change of language.
        auto* row = new TabroListRow(TabroListRowParams{
            .title = QString(),
            .subtitle = QString(),
            .value = moneyWhole(order.revenue),
            .onTap = [this, id,
                      channel = channel.isEmpty() ? std::nullopt : std::optional<QString>(channel)] {
                select(id, channel);
            },
            .last = i == _orders.size() - 1 && all});
        row->setObjectName(QStringLiteral("order-") + id.value_or(QString()));
        // The order is copied, since the reference points into _orders, whose storage may move
        // when the next page is appended.
        bound.bind(row, [row, order, items](const Strings& s) {
            const ReportsTexts& texts = s.reports();
            const QString number = order.orderNo.value_or(QString());
            const bool staff = order.staffSale;
            QStringList pieces{order.restaurantName + QStringLiteral(" · ") + dateOf(order.businessDate) +
                               QStringLiteral(" · ") + (order.channel.isEmpty() ? QString() : texts.channel(order.channel))};
            pieces.append(texts.costOf(moneyWhole(order.cost)));
            if (items && !staff)
                pieces.append(texts.wholeOrder(moneyWhole(order.total)));
            row->setTexts(staff ? texts.orderNoStaffSale(number) : texts.orderNo(number), pieces.join(QStringLiteral(" · ")));
        });
        rows->addWidget(row);
    }
    if (!all) {
        // Tapping again while the page is under way changes nothing: _more() returns on _loading,
        // and this row stays until the answer rebuilds the list.
        auto* more = new TabroListRow(
            TabroListRowParams{.title = QString(), .subtitle = QString(), .onTap = [this] { _more(); }, .last = true});
        more->setObjectName(QStringLiteral("ordersMore"));
        bound.bind(more, [more, shown = _orders.size(), count](const Strings& s) {
            more->setTexts(s.reports().showMore(), s.reports().shownOf(QString::number(shown), grouped(count)));
        });
        rows->addWidget(more);
    }
    return new TabroCard(TabroCardParams{.child = body, .padding = QMargins()});
}

QWidget* ReportOrdersSheet::receipt() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // Going back clears both the id and the channel, and the list is drawn from the orders in
    // memory. The label is given as a pointer to the text's method, not as finished words.
    column->addWidget(sheetBackButton(&ReportsTexts::allOrders, QStringLiteral("ordersBack"),
                                      [this] { select(std::nullopt, std::nullopt); }),
                      0, Qt::AlignLeft);
    auto* receipt = new OrderReceipt(_c, *_selectedId, _selectedChannel, box);
    receipt->setObjectName(QStringLiteral("orderReceipt"));
    receipt->setProperty("receiptKey", *_selectedId);
    column->addWidget(receipt);
    return box;
}

// ---- Receipt lines ----------------------------------------------------------------------------

QCoro::Task<void> showReceiptLines(QWidget* context, BusinessController& c, ReportFilter filter,
                                   QString title, ReceiptLinesOptions options) {
    return showSheet(
        context, [&c, filter, title, options] { return new ReceiptLinesSheet(c, filter, title, options); });
}

// A single request serves the sheet, so the filter and the options move into the call and no
// member keeps them.
ReceiptLinesSheet::ReceiptLinesSheet(BusinessController& c, ReportFilter filter, QString title,
                                     ReceiptLinesOptions options, QWidget* parent)
    : TabroControl(parent), _c(c), _title(std::move(title)) {
    setObjectName(QStringLiteral("receiptLines"));
    _scroll = scrollingColumn(this);
    _calls.run(QStringLiteral("lines"),
               [this, filter = std::move(filter),
                options = std::move(options)](TabroCallTicket& ticket) -> QCoro::Task<void> {
                   std::optional<QList<PurchaseLine>> answer;
                   std::optional<QString> failure;
                   try {
                       auto linesCall = AnalyticsApi::purchaseLines(_c, {.filter = filter,
                                                             .itemId = options.itemId,
                                                             .supplierId = options.supplierId,
                                                             .supplierProductId = options.supplierProductId});
                       answer = co_await ticket.step(linesCall);
                   } catch (const TabroFlowEnded&) {
                       throw;
                   } catch (...) {
                       failure = errorMessage(std::current_exception(), Strings::of(this));
                   }
                   // From here on either _answer or _error is set, which is what loaded() tests;
                   // until then neither is, and _draw() shows the spinner. An empty answer counts
                   // as loaded and gets its own words.
                   if (answer)
                       _answer = std::move(answer);
                   else
                       _error = failure;
                   rebuild();
               });
    // Draws the waiting state. Had the call ended already, it would only draw the same result once
    // more.
    rebuild();
}

void ReceiptLinesSheet::restyle() {
    _styles.restyle(theme());
    update();
}

void ReceiptLinesSheet::rebuild() {
    _styles = TabroLabelStyles();
    QVBoxLayout* column = freshContent(_scroll, _content);
    _draw(column);
    column->addStretch(1);
}

// The parts bind their words as they are made: a change of language keeps the rows and the scroll.
void ReceiptLinesSheet::_draw(QVBoxLayout* column) {
    const ReportsTexts& texts = Strings::of(this).reports();
    BoundTexts& bound = boundTexts(this);
    QLabel* heading = _styles.make(_content, 18, 700, TabroLabelStyles::Tone::text, QStringLiteral("receiptsTitle"));
    heading->setText(_title);
    column->addWidget(heading);
    column->addSpacing(4);
    column->addWidget(
        bound.text(_styles.make(_content, 13, 400, TabroLabelStyles::Tone::muted), &ReportsTexts::receiptsNewest));
    column->addSpacing(12);
    if (_error) {
        auto* failed = static_cast<TabroNotice*>(
            problemNotice(texts.receiptsFailed(), *_error, QStringLiteral("receiptsFailed")));
        bound.bind(failed, [failed, error = *_error](const Strings& s) { failed->setTexts(s.reports().receiptsFailed(), error); });
        column->addWidget(failed);
    } else if (!_answer) {
        column->addWidget(spinnerBlock(_content));
    } else if (_answer->isEmpty()) {
        column->addWidget(bound.text(_styles.make(_content, 14, 400, TabroLabelStyles::Tone::muted, QStringLiteral("noReceipts")),
                                     &ReportsTexts::noReceipts));
    } else {
        auto* body = new QWidget;
        auto* rows = new QVBoxLayout(body);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        // Lines of one receipt share its id; the later ones are told apart by a number.
        QHash<QString, int> seen;
        for (qsizetype i = 0; i < _answer->size(); ++i) {
            const PurchaseLine& line = _answer->at(i);
            const QString& receiptId = line.receiptId;
            // A new id starts at 0 in the hash, so its first line gets 1. Three lines of receipt
            // R7 are named receipt-R7, receipt-R7-2 and receipt-R7-3, which keeps the row names
            // apart.
            const int n = ++seen[receiptId];
            QString key = QStringLiteral("receipt-") + receiptId;
            if (n > 1)
                key += u'-' + QString::number(n);
            const std::optional<QString>& document = line.stockDocumentId;
            // Stays empty for a line without a stock document, and the row is then made with no
            // tap handler.
            std::function<void()> open;
            if (document && !document->isEmpty())
                open = [this, id = *document] {
                    // A tap handler cannot await the window, so the task is handed to spawn()
                    // under a name.
                    spawn(openStockDocument(this, _c, id), QStringLiteral("stock document"));
                };
            auto* row = new TabroListRow(TabroListRowParams{.title = dateOf(line.occurredAt) + QStringLiteral(" · ") + line.supplierName,
                                                            .subtitle = QString(),
                                                            .value = moneyWhole(line.amount),
                                                            .onTap = open,
                                                            .last = i == _answer->size() - 1});
            row->setObjectName(key);
            // The line is copied for later re-wording. A missing quantity is shown as 0.
            bound.bind(row, [row, line](const Strings& s) {
                const ReportsTexts& texts = s.reports();
                row->setTexts(dateOf(line.occurredAt) + QStringLiteral(" · ") + line.supplierName,
                              texts.receiptLine(line.itemName, decimalText(line.quantity.value_or(QStringLiteral("0"))),
                                                texts.unit(line.unit), moneyWhole(line.price), line.restaurantName));
            });
            rows->addWidget(row);
        }
        column->addWidget(new TabroCard(TabroCardParams{.child = body, .padding = QMargins()}));
    }
}

// ---- Stock documents --------------------------------------------------------------------------

QCoro::Task<void> openStockDocument(QWidget* context, BusinessController& c, QString documentId) {
    // The id is taken by value, since the coroutine may go on after the row that was tapped is
    // gone. The page maker gets a copied pointer and a copied id, so it does not lean on this
    // coroutine's frame.
    const TabroOwnerWatch<QWidget> watched(context);
    BusinessController* controller = &c;
    // The id serves as the title too, as nothing of the document has been read at this point.
    auto windowCall =
        openWindow(context, WindowSpec{.kind = QStringLiteral("stockDocument"),
                                       .ref = PageRef{.id = documentId},
                                       .title = documentId,
                                       .page = [controller, documentId](QWidget* window) -> QWidget* {
                                           return new DocumentScreen(*controller, documentId, window);
                                       }});
    co_await watched.step(windowCall);
}

#include "moc_report_orders.cpp"
