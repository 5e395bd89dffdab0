#include "ui/reports/report_orders.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/common/page_ref.h"
#include "state/reports/analytics_api.h"
#include "ui/common/error_message.h"
#include "ui/common/report_cells.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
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
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(owner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);
    return scroll;
}

// A fresh content for the column; the old one goes (a tap inside it may be running).
QVBoxLayout* freshContent(QScrollArea* scroll, QWidget*& content) {
    const int scrolled = scroll->verticalScrollBar() ? scroll->verticalScrollBar()->value() : 0;
    if (QWidget* old = scroll->takeWidget())
        tabroDropLater(old);
    content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 4, 20, 24);
    column->setSpacing(0);
    scroll->setWidget(content);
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

QWidget* problemNotice(const QString& title, const QString& text, const QString& key) {
    return new TabroNotice(
        TabroNoticeParams{.tone = TabroStatus::problem, .title = title, .text = text, .key = key});
}

QString dateOf(const QString& date) {
    return dmy(QVariant(date));
}

QCoro::Task<void> showSheet(QWidget* context, std::function<QWidget*()> make) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroSheet(
        context, [make](TabroRoute*) { return make(); }, 560);
    auto endedCall = routeEnded(route);
    co_await page.step(endedCall);
}

} // namespace

// ---- Orders ------------------------------------------------------------------------------------

QCoro::Task<void> showReportOrders(QWidget* context, BusinessController& c, ReportFilter filter,
                                   QString title, ReportOrdersOptions options) {
    return showSheet(
        context, [&c, filter, title, options] { return new ReportOrdersSheet(c, filter, title, options); });
}

ReportOrdersSheet::ReportOrdersSheet(BusinessController& c, ReportFilter filter, QString title,
                                     ReportOrdersOptions options, QWidget* parent)
    : TabroControl(parent), _c(c), _filter(std::move(filter)), _title(std::move(title)),
      _options(std::move(options)) {
    setObjectName(QStringLiteral("reportOrders"));
    _scroll = scrollingColumn(this);
    _more();
    rebuild();
}

void ReportOrdersSheet::restyle() {
    _styles.restyle(theme());
    styleBack();
    update();
}

void ReportOrdersSheet::styleBack() {
    if (_back.size() != 2 || !_back[0] || !_back[1])
        return;
    tabroStyleLabel(_back[0], 18, 600, theme().action());
    tabroStyleLabel(_back[1], 14, 600, theme().action());
}

void ReportOrdersSheet::_more() {
    if (_loading)
        return;
    _loading = true;
    _calls.run(QStringLiteral("more"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::optional<AnalyticsOrdersPage> answer;
        std::optional<QString> failure;
        try {
            auto pageCall = AnalyticsApi::analyticsOrders(_c, {.filter = _filter,
                                                               .filters = _options.filters,
                                                               .offset = int(_orders.size()),
                                                               .staffSales = _options.staffSales});
            answer = co_await ticket.step(pageCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            failure = errorMessage(std::current_exception(), Strings::of(this));
        }
        _loading = false;
        if (answer) {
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

void ReportOrdersSheet::select(std::optional<QString> id, std::optional<QString> channel) {
    _selectedId = std::move(id);
    _selectedChannel = std::move(channel);
    rebuild();
}

void ReportOrdersSheet::retranslate() {
    // The words only: the rows, the scroll and an open receipt stay (the receipt re-texts
    // itself and is not read again).
    if (!_parts.retext([this] { _draw(nullptr); }))
        rebuild();
}

void ReportOrdersSheet::rebuild() {
    _styles = TabroLabelStyles();
    _back.clear();
    QVBoxLayout* column = freshContent(_scroll, _content);
    _parts.draw([this, column] { _draw(column); });
    column->addStretch(1);
}

void ReportOrdersSheet::_draw(QVBoxLayout* column) {
    const ReportsTexts& texts = Strings::of(this).reports();
    if (column) {
        QLabel* heading =
            _styles.make(_content, 18, 700, TabroLabelStyles::Tone::text, QStringLiteral("ordersTitle"));
        heading->setText(_title);
        column->addWidget(heading);
        column->addSpacing(4);
    }
    if (_page) {
        const qint64 count = _page->count;
        QLabel* total = _parts.part<QLabel>(
            [&] { return _styles.make(_content, 13, 400, TabroLabelStyles::Tone::muted, QStringLiteral("ordersTotal")); },
            [](QLabel*) {});
        total->setText(texts.ordersTotal(grouped(count), count, moneyWhole(_page->totalRevenue),
                                         moneyWhole(_page->totalCost)));
        if (column)
            column->addWidget(total);
    }
    if (_options.action && column) {
        column->addSpacing(10);
        auto* button = new ReportBarButton(ReportBarButtonParams{.label = _options.action->label,
                                                                 .onTap = _options.action->onTap,
                                                                 .key = QStringLiteral("ordersAction")},
                                           _content);
        column->addWidget(button, 0, Qt::AlignLeft);
    }
    if (column)
        column->addSpacing(12);
    if (_error) {
        auto* failed = _parts.part<TabroNotice>(
            [&] { return static_cast<TabroNotice*>(problemNotice(texts.ordersFailed(), *_error, QStringLiteral("ordersFailed"))); },
            [&](TabroNotice* kept) { kept->setTexts(texts.ordersFailed(), *_error); });
        if (column)
            column->addWidget(failed);
    } else if (!_page) {
        if (column)
            column->addWidget(spinnerBlock(_content));
    } else if (!_selectedId) {
        QWidget* shown = list();
        if (column)
            column->addWidget(shown);
    } else {
        QWidget* shown = receipt();
        if (column)
            column->addWidget(shown);
    }
}

QWidget* ReportOrdersSheet::list() {
    const ReportsTexts& texts = Strings::of(this).reports();
    QWidget* body = _parts.retexting() ? nullptr : new QWidget;
    auto* rows = body ? new QVBoxLayout(body) : nullptr;
    if (rows) {
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
    }
    const qint64 count = _page->count;
    const bool items = _page->itemsBasis();
    const bool all = _orders.size() >= count;
    for (qsizetype i = 0; i < _orders.size(); ++i) {
        const AnalyticsOrder& order = _orders[i];
        const QString number = order.orderNo.value_or(QString());
        const bool staff = order.staffSale;
        const QString& channel = order.channel;
        QStringList pieces{order.restaurantName + QStringLiteral(" · ") + dateOf(order.businessDate) +
                           QStringLiteral(" · ") + (channel.isEmpty() ? QString() : texts.channel(channel))};
        pieces.append(texts.costOf(moneyWhole(order.cost)));
        if (items && !staff)
            pieces.append(texts.wholeOrder(moneyWhole(order.total)));
        const std::optional<QString>& id = order.id;
        const QString title = staff ? texts.orderNoStaffSale(number) : texts.orderNo(number);
        const QString subtitle = pieces.join(QStringLiteral(" · "));
        auto* row = _parts.part<TabroListRow>(
            [&] {
                auto* made = new TabroListRow(TabroListRowParams{
                    .title = title,
                    .subtitle = subtitle,
                    .value = moneyWhole(order.revenue),
                    .onTap = [this, id,
                              channel = channel.isEmpty()
                                            ? std::nullopt
                                            : std::optional<QString>(channel)] { select(id, channel); },
                    .last = i == _orders.size() - 1 && all});
                made->setObjectName(QStringLiteral("order-") + id.value_or(QString()));
                return made;
            },
            [&](TabroListRow* kept) { kept->setTexts(title, subtitle); });
        if (rows)
            rows->addWidget(row);
    }
    if (!all) {
        const QString title = texts.showMore();
        const QString subtitle = texts.shownOf(QString::number(_orders.size()), grouped(count));
        auto* more = _parts.part<TabroListRow>(
            [&] {
                auto* made = new TabroListRow(
                    TabroListRowParams{.title = title, .subtitle = subtitle, .onTap = [this] { _more(); }, .last = true});
                made->setObjectName(QStringLiteral("ordersMore"));
                return made;
            },
            [&](TabroListRow* kept) { kept->setTexts(title, subtitle); });
        if (rows)
            rows->addWidget(more);
    }
    return body ? new TabroCard(TabroCardParams{.child = body, .padding = QMargins()}) : nullptr;
}

QWidget* ReportOrdersSheet::receipt() {
    if (_parts.retexting()) {
        if (_back.size() == 2 && _back[1])
            _back[1]->setText(Strings::of(this).reports().allOrders());
        return nullptr;
    }
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // A text button: the back arrow and the words, in the action colour.
    auto* face = new QWidget;
    auto* words = new QHBoxLayout(face);
    words->setContentsMargins(4, 6, 8, 6);
    words->setSpacing(6);
    _back = {tabroMakeLabel(face, QStringLiteral("\u2190"), false),
             tabroMakeLabel(face, Strings::of(this).reports().allOrders(), false)};
    styleBack();
    for (QLabel* part : _back)
        words->addWidget(part);
    auto* back = new TabroPressable(
        face, [this] { select(std::nullopt, std::nullopt); }, 8);
    back->setObjectName(QStringLiteral("ordersBack"));
    column->addWidget(back, 0, Qt::AlignLeft);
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
                   if (answer)
                       _answer = std::move(answer);
                   else
                       _error = failure;
                   rebuild();
               });
    rebuild();
}

void ReceiptLinesSheet::restyle() {
    _styles.restyle(theme());
    update();
}

void ReceiptLinesSheet::retranslate() {
    // The words only: the rows and the scroll stay.
    if (!_parts.retext([this] { _draw(nullptr); }))
        rebuild();
}

void ReceiptLinesSheet::rebuild() {
    _styles = TabroLabelStyles();
    QVBoxLayout* column = freshContent(_scroll, _content);
    _parts.draw([this, column] { _draw(column); });
    column->addStretch(1);
}

void ReceiptLinesSheet::_draw(QVBoxLayout* column) {
    const ReportsTexts& texts = Strings::of(this).reports();
    const auto add = [column](QWidget* part) {
        if (column && part)
            column->addWidget(part);
    };
    const auto label = [&](int size, int weight, TabroLabelStyles::Tone tone, const QString& key) {
        return _parts.part<QLabel>([&] { return _styles.make(_content, size, weight, tone, key); }, [](QLabel*) {});
    };
    if (column) {
        QLabel* heading =
            _styles.make(_content, 18, 700, TabroLabelStyles::Tone::text, QStringLiteral("receiptsTitle"));
        heading->setText(_title);
        column->addWidget(heading);
        column->addSpacing(4);
    }
    QLabel* note = label(13, 400, TabroLabelStyles::Tone::muted, QString());
    note->setText(texts.receiptsNewest());
    add(note);
    if (column)
        column->addSpacing(12);
    if (_error) {
        add(_parts.part<TabroNotice>(
            [&] {
                return static_cast<TabroNotice*>(
                    problemNotice(texts.receiptsFailed(), *_error, QStringLiteral("receiptsFailed")));
            },
            [&](TabroNotice* kept) { kept->setTexts(texts.receiptsFailed(), *_error); }));
    } else if (!_answer) {
        if (column)
            column->addWidget(spinnerBlock(_content));
    } else if (_answer->isEmpty()) {
        QLabel* empty = label(14, 400, TabroLabelStyles::Tone::muted, QStringLiteral("noReceipts"));
        empty->setText(texts.noReceipts());
        add(empty);
    } else {
        QWidget* body = column ? new QWidget : nullptr;
        auto* rows = body ? new QVBoxLayout(body) : nullptr;
        if (rows) {
            rows->setContentsMargins(0, 0, 0, 0);
            rows->setSpacing(0);
        }
        // Lines of one receipt share its id; the later ones are told apart by a number.
        QHash<QString, int> seen;
        for (qsizetype i = 0; i < _answer->size(); ++i) {
            const PurchaseLine& line = _answer->at(i);
            const QString& receiptId = line.receiptId;
            const int n = ++seen[receiptId];
            QString key = QStringLiteral("receipt-") + receiptId;
            if (n > 1)
                key += u'-' + QString::number(n);
            const std::optional<QString>& quantity = line.quantity;
            const std::optional<QString>& document = line.stockDocumentId;
            std::function<void()> open;
            if (document && !document->isEmpty())
                open = [this, id = *document] {
                    spawn(openStockDocument(this, _c, id), QStringLiteral("stock document"));
                };
            const QString title = dateOf(line.occurredAt) + QStringLiteral(" · ") + line.supplierName;
            const QString subtitle =
                texts.receiptLine(line.itemName, decimalText(quantity.value_or(QStringLiteral("0"))),
                                  texts.unit(line.unit), moneyWhole(line.price), line.restaurantName);
            auto* row = _parts.part<TabroListRow>(
                [&] {
                    auto* made = new TabroListRow(TabroListRowParams{.title = title,
                                                                     .subtitle = subtitle,
                                                                     .value = moneyWhole(line.amount),
                                                                     .onTap = open,
                                                                     .last = i == _answer->size() - 1});
                    made->setObjectName(key);
                    return made;
                },
                [&](TabroListRow* kept) { kept->setTexts(title, subtitle); });
            if (rows)
                rows->addWidget(row);
        }
        if (column)
            column->addWidget(new TabroCard(TabroCardParams{.child = body, .padding = QMargins()}));
    }
}

// ---- Stock documents --------------------------------------------------------------------------

QCoro::Task<void> openStockDocument(QWidget* context, BusinessController& c, QString documentId) {
    const TabroOwnerWatch<QWidget> watched(context);
    BusinessController* controller = &c;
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
