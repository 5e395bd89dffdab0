// The dialogs of the document card's posting road: the duplicate invoice, the stock short, the
// confirmation of an opening balance and why one is closed.

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/stock/warehouse_records.h"
#include "ui/common/branch_clock.h"
#include "ui/common/card_parts.h"
#include "ui/stock/document_screen_parts.h"
#include "ui/stock/stock_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace docparts;

namespace docparts {

// Builds the questions asked on the way to posting and turns what the user presses into a value.
// openDialog lays out the given widgets over one or two buttons and returns the route; the first
// button pops false, the second true. shortageDialog and confirmOpeningDialog hand that route
// back, and answerOf can wait on it for a yes or no. openingClosedDialog only informs and waits
// for nothing. askDuplicateInvoice adds pressable rows that pop a document id, so it reads the
// route's result itself.
TabroRoute* openDialog(QWidget* context, const QString& key, const QString& title,
                       const std::vector<QWidget*>& content, const QString& noLabel, const QString& noKey,
                       std::optional<QString> yesLabel, const QString& yesKey, int maxWidth) {
    // The builder takes copies of its arguments, so it doesn't depend on how long the caller's
    // strings live. The content widgets are copied only as pointers: they can sit in one body, and
    // a second run would move them out of the first.
    return showTabroDialog(
        context,
        [=](TabroRoute* route) {
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(10);
            for (QWidget* w : content)
                column->addWidget(w);
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            // The stretch comes before the buttons and so pushes them to the right.
            row->addStretch(1);
            row->addWidget(new TabroButton(TabroButtonParams{.label = noLabel,
                                                             .action = [route] { route->pop(false); },
                                                             .kind = TabroButtonKind::text,
                                                             .compact = true,
                                                             .key = noKey}));
            // Without a yesLabel the dialog has a single button, and nothing built here can pop
            // true.
            if (yesLabel)
                row->addWidget(new TabroButton(TabroButtonParams{.label = *yesLabel,
                                                                 .action = [route] { route->pop(true); },
                                                                 .compact = true,
                                                                 .key = yesKey}));
            auto* frame = new TabroDialogFrame(
                TabroDialogFrameParams{.title = title, .content = body, .footer = footer});
            frame->setObjectName(key);
            return frame;
        },
        maxWidth);
}

// Gives true only for a yes. Leaving without an answer counts as no, the same as the first button.
// It doesn't suit the route of askDuplicateInvoice, where the answer may be an id that would also
// convert to true.
QCoro::Task<bool> answerOf(TabroRoute* route) {
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await std::move(answerCall);
    co_return answer && answer->toBool();
}

// The shortages are listed either way, but the button to post regardless is there only with
// mayGoNegative. Without it a note says why, and the answer can't be true.
TabroRoute* shortageDialog(QWidget* context, const QString& message, const QList<StockShortage>& shortages,
                           bool mayGoNegative) {
    const Strings& s = Strings::of(context);
    const StockTexts& st = s.stock();
    const GoodsTexts& g = s.goods();
    const TabroTheme& t = TabroTheme::of(context);
    std::vector<QWidget*> content{plainLabel(message, 14, 400, t.neutrals.text, u"shortageMessage"_s)};
    int n = 0;
    for (const StockShortage& entry : shortages) {
        QString amount = st.noValue();
        // Works on a copy, so the entry keeps its sign. The wording already speaks of a lack, so a
        // leading minus is dropped: "-3.5" is shown as 3.5 with its unit. An absent quantity
        // leaves the noValue text.
        if (std::optional<QString> shortQty = entry.shortQty) {
            if (shortQty->startsWith(u'-'))
                shortQty->remove(0, 1);
            amount = qtyText(st, shortQty, entry.baseUnit);
        }
        // The running number keeps the keys apart, shortLine-0, shortLine-1 and so on, even when
        // one item is short twice.
        content.push_back(plainLabel(g.shortLine(entry.itemName, amount), 14, 400, t.neutrals.text,
                                     u"shortLine-"_s + QString::number(n++)));
    }
    if (!mayGoNegative)
        content.push_back(plainLabel(g.noNegative(), 14, 400, t.neutrals.muted, u"noNegative"_s));
    return openDialog(context, u"shortage"_s, g.shortTitle(), content, TabroStrings::of(context).back(),
                      u"shortageBack"_s, mayGoNegative ? std::optional(g.postNegative()) : std::nullopt,
                      u"postNegative"_s);
}

TabroRoute* confirmOpeningDialog(QWidget* context, const Warehouse& warehouse, const StockDocument& d,
                                 const BranchClock& clock) {
    const StockTexts& st = Strings::of(context).stock();
    // Pairs of quantity and unit price as they were entered, absent ones included; pricedSum makes
    // the total from them.
    QList<std::pair<std::optional<QString>, std::optional<QString>>> priced;
    const QList<StockDocumentLine>& lines = d.lineList();
    for (const StockDocumentLine& line : lines)
        priced.append({line.inputQty, line.inputUnitPrice});
    auto* text = plainLabel(st.confirmOpeningText(), 14, 400, TabroTheme::of(context).neutrals.text,
                            u"confirmOpeningText"_s);
    // The day is what stands before the first space of the formatted moment, so this relies on the
    // clock's format putting the day first and a space before the time. The items figure counts
    // lines, so an item entered on two lines counts twice.
    const std::vector<QWidget*> content{
        new InfoLine(st.warehouse(), warehouse.name),
        new InfoLine(st.openingOfDayLabel(),
                     d.occurredAt ? clock.format(*d.occurredAt).section(u' ', 0, 0) : QString()),
        new InfoLine(st.itemsCount(), QString::number(lines.size())),
        new InfoLine(st.sum(), tenge(pricedSum(priced))), text};
    return openDialog(context, u"confirmOpening"_s, st.confirmOpeningTitle(), content,
                      TabroStrings::of(context).back(), u"confirmOpeningBack"_s, st.post(), u"confirmPost"_s);
}

// Shows the server's own message above the general explanation. The route is dropped because the
// single button carries no decision.
void openingClosedDialog(QWidget* context, const ApiException& error) {
    const StockTexts& st = Strings::of(context).stock();
    const TabroTheme& t = TabroTheme::of(context);
    const std::vector<QWidget*> content{
        plainLabel(error.message, 14, 400, t.neutrals.text, u"openingClosedMessage"_s),
        plainLabel(st.openingClosedText(), 14, 400, t.neutrals.text, u"openingClosedText"_s)};
    openDialog(context, u"openingClosed"_s, st.openingClosedTitle(), content, st.understood(),
               u"openingClosedRead"_s);
}

} // namespace docparts

// ---- The duplicate invoice question ------------------------------------------------------------

QCoro::Task<std::optional<QString>> askDuplicateInvoice(QWidget* context, ApiException error,
                                                        BranchClock clock) {
    // Set on the context before the first wait, because the page may go away while the dialog is
    // open; the wait below goes through this watch.
    const TabroOwnerWatch<QWidget> page(context);
    const Strings& s = Strings::of(context);
    const StockTexts& st = s.stock();
    const TabroTheme& t = TabroTheme::of(context);
    std::vector<QWidget*> content{
        plainLabel(st.duplicateText(), 14, 400, t.neutrals.text, u"duplicateText"_s)};
    QList<QPushButton*> rows;
    // The candidates are read from the details of the error. If it lists none, the dialog shows
    // just the text and the close button.
    for (const StockDuplicateCandidate& candidate : StockDuplicateCandidate::listFromDetails(error.details)) {
        const QString& id = candidate.documentId;
        auto* row = new QPushButton;
        row->setObjectName(u"duplicate-"_s + id);
        // Kept on the button because the press can't be connected yet: it needs the route, which
        // exists only once the dialog has been opened with these rows in it.
        row->setProperty("documentId", id);
        row->setCursor(Qt::PointingHandCursor);
        row->setFlat(true);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 8, 8, 8);
        line->setSpacing(10);
        auto* icon = new QLabel;
        icon->setPixmap(TabroIcon::named(u"info").toIcon(t.neutrals.icon).pixmap(20, 20));
        line->addWidget(icon);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(plainLabel(st.duplicateRow(candidate.path == u"GOODS_RECEIPT", candidate.externalNo),
                                    14, 500, t.neutrals.text, u"duplicateRowTitle"_s));
        texts->addWidget(plainLabel(
            st.duplicateSubtitle(candidate.supplierName, candidate.warehouseName,
                                 candidate.occurredAt ? clock.format(*candidate.occurredAt) : QString()),
            12, 400, t.neutrals.muted, u"duplicateRowSubtitle"_s));
        line->addLayout(texts, 1);
        auto* arrow = new QLabel;
        arrow->setPixmap(TabroIcon::named(u"chevron_right").toIcon(t.neutrals.icon).pixmap(16, 16));
        line->addWidget(arrow);
        // Has to come after the texts were laid into the row, since only then are their labels
        // among its children. Letting the mouse through makes the whole row, icons included, act
        // as one button.
        for (QLabel* label : row->findChildren<QLabel*>()) {
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->setWordWrap(false);
        }
        // A push button takes its size hint from its own text and icon, and this one has neither,
        // so without a minimum height the two lines of text could be squeezed.
        row->setMinimumHeight(56);
        rows.append(row);
        content.push_back(row);
    }
    TabroRoute* route =
        openDialog(context, u"duplicateInvoice"_s, st.duplicateTitle(), content,
                   TabroStrings::of(context).close(), u"duplicateClose"_s, std::nullopt, {}, 560);
    // The route is the context object of each connection, so a row can't call into it once it is
    // gone. The id is popped as a string, which is how the check below tells a chosen row from the
    // close button.
    for (QPushButton* row : rows)
        QObject::connect(row, &QPushButton::clicked, route,
                         [route, id = row->property("documentId").toString()] { route->pop(id); });
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    // The close button pops a bool and leaving gives no answer; both mean no document was chosen.
    // The type has to be tested, because toString would turn that false into the text "false" and
    // pass it on as an id.
    if (!answer || answer->typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return answer->toString();
}
