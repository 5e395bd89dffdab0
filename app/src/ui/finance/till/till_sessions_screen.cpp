/*
 * Shows one till shift as a page: its counts, its report and the acceptance of its cash, with a
 * sheet that lists the operations behind a tapped figure. A read stores the shift and then
 * rebuilds the content from it, so the part builders expect a shift to be there. The cash block
 * and the history are carried over from one rebuild to the next, the rest is made anew. A change
 * made here is followed by a fresh shift on the page, an announcement to other pages and the
 * holder's callback, in that order. Labels keep functions of the texts instead of finished
 * strings, which lets a new language reword them without another request.
 */
#include "ui/finance/till/till_sessions_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/finance/finance_window_ref.h"
#include "ui/common/announcers.h"
#include "ui/common/area_registry.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/common/no_rights_page.h"
#include "ui/common/retext.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/cash_accept_block.h"
#include "ui/finance/till/shortage_decision_dialog.h"
#include "ui/finance/till/till_common.h"
#include "ui/finance/till/till_window_parts.h"
#include "ui/journal/journal_common.h"
#include "ui/reports/order_receipt.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Keys under which the calls below run. The change key is shared by telling the holder, cancelling
// a deduction and deciding a shortage; the sheet has its own for its single read.
const QString kLoad = u"load"_s;
const QString kChange = u"change"_s;
const QString kReceipts = u"receipts"_s;
const QString kOperations = u"operations"_s;

// Tells zero from non-zero on the text itself, without parsing: "0.00" and "-0" have no digit from
// 1 to 9 and count as zero, "-0.50" has one. The sign plays no part.
bool hasNonZeroDigit(const QString& text) {
    for (const QChar ch : text)
        if (ch >= u'1' && ch <= u'9')
            return true;
    return false;
}

// Words of a part in the language of the moment; the values they need are taken when the part is
// made, so a new language re-texts the part and reads nothing again.
using Words = std::function<QString(const FinanceTexts&)>;
using RowWords = std::function<std::pair<QString, QString>(const FinanceTexts&)>;

// For names that come with the data, such as a payment type's: they read the same in each language
// but still fit where words are expected.
Words fixed(const QString& text) {
    return [text](const FinanceTexts&) { return text; };
}

// The row counterpart: label and value are both settled when the row is made, so a new language
// leaves them as they are.
RowWords fixedRow(const QString& label, const QString& value) {
    return [label, value](const FinanceTexts&) { return std::pair{label, value}; };
}

// The words are asked for again through the closure, so they must own what they show. A captured
// reference to the shift would outlive the shift it points to once a reread replaces it.
QLabel* wordsLabel(Words words, int size, int weight, const QColor& color, const QString& key = {}) {
    return tillWordsLabel([words = std::move(words)] { return words(Strings::of().finance()); }, size, weight, color,
                          key);
}

// One line of a block: the label takes the free width, the value follows; a tappable line has a
// chevron and opens what stands behind it.
QWidget* reportRow(RowWords words, const TabroTheme& theme, bool strong = false,
                   std::optional<QColor> color = std::nullopt, const QString& key = {},
                   std::function<void()> onTap = {}) {
    // Worded once here for the first showing; the same function is kept further down for later
    // languages, so it may be moved only after this call.
    const std::pair<QString, QString> shown = words(Strings::of().finance());
    auto* inner = new QWidget;
    auto* line = new QHBoxLayout(inner);
    // A tappable row gets an inset for its pressed area, a plain one sits flush with the block's
    // title. The test has to come before the handler is moved into the pressable.
    line->setContentsMargins(onTap ? 8 : 0, 6, onTap ? 4 : 0, 6);
    line->setSpacing(8);
    const double size = strong ? 16 : 15;
    const int weight = strong ? 700 : 400;
    const QColor tone = color.value_or(theme.neutrals.text);
    QLabel* name = tabroPlainLabel(shown.first, size, weight, tone);
    QLabel* amount = tabroPlainLabel(shown.second, size, weight, tone);
    // The amount stays on one line and the name wraps instead, as the name is the one given the
    // stretch.
    amount->setWordWrap(false);
    // The value is named after its row, for example "tillSalesNet" gives "tillSalesNetValue"; a
    // row without a key leaves its value unnamed too.
    amount->setObjectName(key.isEmpty() ? QString() : key + u"Value"_s);
    line->addWidget(name, 1);
    line->addWidget(amount, 0, Qt::AlignRight | Qt::AlignTop);
    QWidget* row = inner;
    TabroPressable* pressable = nullptr;
    // The key goes to the outermost widget: the row itself when plain, the pressable around it
    // when it can be tapped.
    if (!onTap) {
        inner->setObjectName(key);
    } else {
        auto* chevron = new QLabel;
        chevron->setPixmap(TabroIcon::named(u"chevron_right").toIcon(theme.neutrals.muted).pixmap(18, 18));
        line->addWidget(chevron, 0, Qt::AlignVCenter);
        pressable = new TabroPressable(inner, std::move(onTap), 8);
        pressable->setObjectName(key);
        // Spoken as one phrase, label and value together, since the pressable is what takes the
        // focus and the two labels lie inside it.
        pressable->setAccessibleName(shown.first + u", "_s + shown.second);
        row = pressable;
    }
    // Tied to the inner widget, which exists in both forms of the row and holds both labels, so
    // the captured pointers are used while it lives. The accessible name has to follow the labels
    // or it would stay in the old language.
    retextOnLanguage(inner, [name, amount, pressable, words = std::move(words)] {
        const std::pair<QString, QString> now = words(Strings::of().finance());
        name->setText(now.first);
        amount->setText(now.second);
        if (pressable)
            pressable->setAccessibleName(now.first + u", "_s + now.second);
    });
    return row;
}

QWidget* divider() {
    return new TabroDivider;
}

// A titled card of rows, an optional note under the title.
QWidget* block(const QString& key, Words title, std::optional<Words> note, const QList<QWidget*>& rows,
               const TabroTheme& theme) {
    // The rows are handed over ready made and become children of the card through this column, so
    // a caller must not reuse them in a second block.
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(wordsLabel(std::move(title), 16, 700, theme.neutrals.text));
    if (note)
        column->addWidget(wordsLabel(std::move(*note), 13, 400, theme.neutrals.muted));
    // The extra gap parts the title from the rows and is left out when there are none.
    if (!rows.isEmpty())
        column->addSpacing(4);
    for (QWidget* row : rows)
        column->addWidget(row);
    auto* card = new TabroCard(TabroCardParams{.child = inner});
    card->setObjectName(key);
    return card;
}

// Stacks parts in one box that takes ownership of them. The stretch at the end gathers spare
// height below, so the parts stay at the top when the neighbouring column is taller.
QWidget* column(const QList<QWidget*>& parts, int spacing = 12) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* part : parts)
        layout->addWidget(part);
    layout->addStretch(1);
    return box;
}

// The strings are taken by value because a coroutine keeps its parameters in its own frame:
// references to a caller's strings could be gone after the first suspension. The controller is a
// bare pointer and has to outlive the request.
QCoro::Task<void> sendCancel(BusinessController* c, QString id, QString outcome, QString reason) {
    auto cancelCall = FinanceApi(*c).cancelDeduction(id, outcome, reason);
    co_await std::move(cancelCall);
}

// An operation's facts, for one without an order.
QWidget* operationFacts(const TillOperation& operation, const FinanceTexts& t, const TabroTheme& theme,
                        const std::optional<QString>& zone) {
    // These three facts are always listed, even when their value is blank; the ones added below
    // appear only when there is something to say.
    QList<QPair<QString, QString>> pairs{{t.operationName(), operation.title},
                                         {Strings::of().cashDesk().sum(), tillSignedMoney(operation.amount)},
                                         {t.when(), dayTime(operation.at, zone)}};
    // Adds a pair only for a value that is present and not empty, so no label stands over nothing.
    const auto optional = [&](const QString& label, const std::optional<QString>& value) {
        if (value && !value->isEmpty())
            pairs.append({label, *value});
    };
    optional(t.categoryAndCounterparty(), operation.detail);
    optional(t.whoPosted(), operation.byName);
    optional(t.comment(), operation.comment);
    QList<QWidget*> rows;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        auto* pair = new QWidget;
        auto* layout = new QVBoxLayout(pair);
        layout->setContentsMargins(0, 8, 0, 8);
        layout->setSpacing(2);
        layout->addWidget(tabroPlainLabel(pairs[i].first, 12, 400, theme.neutrals.muted));
        layout->addWidget(tabroPlainLabel(pairs[i].second, 14, 500, theme.neutrals.text));
        rows.append(pair);
        // A divider goes between pairs, not after the last: three pairs give two dividers.
        if (i + 1 < pairs.size())
            rows.append(divider());
    }
    auto* card = new TabroCard(TabroCardParams{.child = column(rows, 0)});
    card->setObjectName(u"tillOperationFacts"_s);
    return card;
}
} // namespace

// Puts the sign in front of the formatted amount, so it stands before the whole sum. "-1500" loses
// its hyphen and gets a typographic minus, "1500" gets a plus, and "0.00" or a missing value is
// shown with no sign.
QString tillSignedMoney(const std::optional<QString>& value) {
    const QString text = value.value_or(u"0"_s);
    if (text.startsWith(u'-'))
        return u"−"_s + tenge(text.mid(1));
    if (hasNonZeroDigit(text))
        return u"+"_s + tenge(text);
    return tenge(text);
}

// A missing value counts as zero, so callers can use this alone to decide whether a difference or
// a refund deserves a line. A negative amount is non-zero like a positive one.
bool tillNonZero(const std::optional<QString>& value) {
    return value && hasNonZeroDigit(*value);
}

// Returns null when the shift carries no undistributed figure, so the caller must test before
// adding the chip. Otherwise an amount above zero gives the attention chip with the sum left, and
// anything else the success chip.
TabroChip* laidOutBadge(const QWidget* context, const TillShift& shift, const QString& key) {
    const std::optional<QString>& undistributed = shift.undistributed;
    if (!undistributed)
        return nullptr;
    const Money amount(tiynOf(*undistributed));
    const bool left = amount.isPositive();
    const QString money = tenge(amount.toApi());
    // Copies the sum and the outcome, not the shift, as the chip calls this again at a language
    // change when the shift may have been replaced.
    const auto words = [left, money](const AccountantTexts& t) {
        return left ? t.shiftNotLaidOut(money) : t.shiftLaidOut();
    };
    auto* chip = new TabroChip(words(Strings::of(context).accountant()),
                               left ? TabroStatus::attention : TabroStatus::success);
    chip->setObjectName(key);
    retextOnLanguage(chip, [chip, words] { chip->setText(words(Strings::of(chip).accountant())); });
    return chip;
}

// ---- The page

TillSessionPage::TillSessionPage(BusinessController& controller, TillSessionParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)) {
    // Named after the shift, so pages of different shifts can be told apart: shift 17 gives
    // "ts-17".
    setObjectName(u"ts-"_s + _params.sessionId);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    // An embedded page leaves the bar, the way back and the window title to whatever holds it; the
    // same flag is tested again for the title and the keys.
    if (!_params.embedded) {
        auto* back = new TabroButton(TabroButtonParams{.action = [this] { _leave(); },
                                                       .glyph = TabroIcon::named(u"arrow_back"),
                                                       .kind = TabroButtonKind::row,
                                                       .compact = true,
                                                       .key = u"tillSessionBack"_s});
        back->setAccessibleName(TabroStrings::of(this).back());
        auto* bar = new TitledBar(Strings::of(this).finance().tillShift(), {}, back);
        bar->setObjectName(u"tillSessionBar"_s);
        // The bar's title and the arrow's spoken name are set outside the rebuilds of the content,
        // so they need their own rewording.
        retextOnLanguage(bar, [bar, back] {
            bar->title()->setText(Strings::of(bar).finance().tillShift());
            back->setAccessibleName(TabroStrings::of(bar).back());
        });
        _root->addWidget(bar);
    }
    // Fills the page until the first shift arrives. It is hidden then and not shown again, so
    // later reads leave the report in view.
    _spinner = new QWidget(this);
    auto* centre = new QVBoxLayout(_spinner);
    centre->addStretch(1);
    centre->addWidget(new TabroSpinner(36), 0, Qt::AlignHCenter);
    centre->addStretch(1);
    _root->addWidget(_spinner, 1);
    // The shift or one of its cash operations changed in another page or window.
    RecordChanges::listen(
        this, controller, {RecordKind::tillShift, RecordKind::cashOperation},
        [this](const RecordChange& change) {
            // The two kinds name the shift in different places: a shift change carries it as its
            // own id, a cash operation as its owner. Comparing the id for both would miss the
            // operations.
            return (change.kind == RecordKind::tillShift ? change.id : change.owner) == _params.sessionId;
        },
        [this] { _reread(); });
    // Started last, once the layout and the spinner it will hide exist.
    spawn(load(), u"till shift report"_s);
}

TillSessionPage::~TillSessionPage() = default;

// The read whose failure may be told to the user: the first one, and the one after a change made
// on this page. Rereads prompted from elsewhere go the quiet way.
QCoro::Task<void> TillSessionPage::load() {
    return _read(false);
}

// Shared by both kinds of read. The stored shift is replaced only by a successful answer, so a
// failed read leaves the former one and the content built from it untouched.
QCoro::Task<void> TillSessionPage::_read(bool quiet) {
    return calls().runAwaited(kLoad, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Copied out before the request, so the call does not reach back into the page for it.
        const QString id = _params.sessionId;
        // quiet: a reread after a change elsewhere; a failure keeps the report shown.
        auto shiftCall = loadGuarded(this, [c, id] { return FinanceApi(*c).tillSession(id); }, quiet);
        std::optional<TillShift> shift = co_await ticket.step(shiftCall);
        // No shift means the read failed and was dealt with by the guard; nothing is redrawn and
        // the loaded signal is not sent.
        if (!shift)
            co_return;
        // Stored before the rebuild, which reads it, and the signal follows the rebuild so that
        // listeners find the finished page.
        _shift = std::move(shift);
        _show();
        Q_EMIT loaded();
    });
}

void TillSessionPage::_reread() {
    // Before the first answer the page is still loading, or says its failure itself.
    if (_shift)
        spawn(_read(true), u"till shift report"_s);
}

// Announces this shift as changed, with the page itself as the source. Callers first bring their
// own view up to date, then call this.
void TillSessionPage::_raise() {
    RecordChanges::of(controller()).announce(RecordKind::tillShift, _params.sessionId, this);
}

// Prefers the name the opener passed in. Without one it looks the shift's restaurant up in the
// user's branches, which needs the shift loaded; before that, or for a branch not in the list, the
// result is empty and the place is left out.
QString TillSessionPage::_branchName() const {
    if (!_params.branchName.isEmpty() || !_shift)
        return _params.branchName;
    const QString branch = _shift->restaurantId.value_or(QString());
    for (const Branch& each : controller().branches())
        if (each.id == branch)
            return each.name;
    return {};
}

// Needs a loaded shift, which it reads without a check: it is called from the rebuild and from the
// binding that it makes itself on its first run.
void TillSessionPage::_sayTitle() {
    if (_params.embedded)
        return;
    const QString title =
        Strings::of(this).finance().tillShift() + u" · "_s + _shift->cashierName.value_or(QString());
    // With no branch name the second line is absent altogether, not an empty string.
    const QString place = _branchName();
    const std::optional<QString> second = place.isEmpty() ? std::nullopt : std::optional(place);
    // One title object serves the life of the page. Later rebuilds only set its texts, so the
    // language binding made below is made once.
    if (_windowTitle) {
        _windowTitle->set(title, second);
        return;
    }
    _windowTitle = new SayWindowTitle(this, title, second);
    // Said again in a new language, of the shift shown then.
    boundTexts(this).bind(_windowTitle, [this](const Strings&) { _sayTitle(); });
}

// Rebuilds only when the change crosses between one and two columns. The flag compared here is the
// one stored by the last rebuild, so other width changes cost no new widgets.
void TillSessionPage::widthChanged(WidthClass) {
    if (_shift && wideWidth() != _wide)
        _show();
}

// Escape and the system's back key close the page only when it stands in a window of its own.
// Embedded, they pass on, so the holder can act on them.
void TillSessionPage::keyPressEvent(QKeyEvent* event) {
    if (!_params.embedded && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back)) {
        _leave();
        return;
    }
    AppScreen::keyPressEvent(event);
}

// Closes with the changed flag as the result, which tells the opener whether anything was altered
// here.
void TillSessionPage::_leave() {
    closeWindowOf(this, QVariant(_changed));
}

// Rebuilds the content from the stored shift, which must be present. The parts that live on are
// taken out of the old content first, the new content is then built around them, and the old one
// is dropped at the very end.
void TillSessionPage::_show() {
    const FinanceTexts& t = Strings::of(this).finance();
    const TillShift& shift = *_shift;
    // Remembered so that a width change can be compared with the layout actually shown.
    _wide = wideWidth();
    _sayTitle();
    _spinner->hide();

    // The cash block lives on while the status stays: what was typed in it stays too.
    const QString cashKey = u"cash-"_s + shift.status;
    // An example: after a reread of a shift still under review the key is the same and the block
    // is kept; once the status turns to accepted the keys differ and a new block is made for it.
    if (_cash && _cashKey == cashKey) {
        // Detached from the old content, or it would be destroyed along with it. Until the accept
        // block takes it in again further down it has no parent.
        _cash->setParent(nullptr);
        _cash->setShift(shift);
    } else {
        // Removed here, before the builders run, because the accept block makes a new one only
        // when it finds none.
        delete _cash.data();
        _cash = nullptr;
    }
    _cashKey = cashKey;

    // The history outlives the page's rebuilds: it loads once and follows a language itself.
    if (_history)
        parkPart(_history, this);
    // The parts are built before they are placed, since the order on the page differs between the
    // two layouts while the making of them does not.
    QWidget* header = _header(t);
    const QList<QWidget*> counts = _counts(t);
    const QList<QWidget*> report = _report();
    const QList<QWidget*> cash = _acceptBlock();
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 12, 16, 24);
    layout->setSpacing(12);
    layout->addWidget(header);
    // On a wide page the counts and the acceptance share the left column beside the report. On a
    // narrow one the report comes between them, so the acceptance is reached after reading it.
    if (_wide) {
        auto* columns = new QHBoxLayout;
        columns->setSpacing(16);
        columns->addWidget(column(counts + cash), 1, Qt::AlignTop);
        columns->addWidget(column(report), 1, Qt::AlignTop);
        layout->addLayout(columns);
    } else {
        for (QWidget* part : counts + report + cash)
            layout->addWidget(part);
        // The history belongs to the narrow layout and to users for whom it is shown. It is made
        // at its first need; when the page turns wide it stays with the page, out of the layout,
        // ready for the way back.
        if (JournalHistorySection::shown(controller(), u"till_session"_s)) {
            if (!_history)
                _history = new JournalHistorySection(controller(), u"till_session"_s, _params.sessionId);
            layout->addWidget(_history);
        }
    }
    layout->addStretch(1);

    auto* limited = new TabroFormWidth(content, _wide ? 1200 : 960);
    // The scroll area is made with the first shift and kept; later rebuilds swap its content only,
    // which is what makes keeping the position possible.
    if (!_scroll) {
        _scroll = new QScrollArea(this);
        _scroll->setObjectName(u"tillSessionPage"_s);
        _scroll->setWidgetResizable(true);
        _scroll->setFrameShape(QFrame::NoFrame);
        _root->addWidget(_scroll, 1);
    }
    // Read before the swap, as a new content widget starts the scroll range afresh.
    const int at = _scroll->verticalScrollBar() ? _scroll->verticalScrollBar()->value() : 0;
    // Setting a new widget would delete the one in place on the spot. Taking it out first hands
    // its ownership back to the page, which therefore has to drop it itself below.
    QWidget* old = _scroll->takeWidget();
    _scroll->setWidget(limited);
    // A widget put into a scroll area that is already visible has to be shown explicitly, or a
    // rebuilt page would be blank.
    limited->show();
    if (old)
        tabroDropLater(old);
    // Puts the reader back where they were, so a reread prompted by another window does not jump
    // to the top.
    _scroll->verticalScrollBar()->setValue(at);
}

QWidget* TillSessionPage::_header(const FinanceTexts& t) {
    const TabroTheme& theme = this->theme();
    const TillShift& shift = *_shift;
    // Times are shown in the zone of the shift's restaurant, which need not be the zone of the
    // device.
    const std::optional<QString> zone = tillZone(controller(), shift.restaurantId);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* line = new QHBoxLayout;
    line->setSpacing(10);
    line->addWidget(tabroPlainLabel(shift.cashierName.value_or(QString()), 20, 700, theme.neutrals.text,
                                    u"tillSessionCashier"_s));
    const QString status = shift.status;
    auto* badge = new StatusBadge(tillBadgeTone(status), tillBadgeText(t, status));
    badge->setObjectName(u"tillSessionStatus"_s);
    // The new word may be longer or shorter, so the badge has to announce its new size as well, or
    // the line would keep the old width.
    retextOnLanguage(badge, [badge, status] {
        badge->label()->setText(tillBadgeText(Strings::of(badge).finance(), status));
        badge->updateGeometry();
    });
    line->addWidget(badge, 0, Qt::AlignVCenter);
    // The chip is absent when the shift has no such figure, and the line then simply closes up.
    if (TabroChip* laidOut = laidOutBadge(this, shift, u"tillSessionLaidOut"_s))
        line->addWidget(laidOut, 0, Qt::AlignVCenter);
    // A blind shift offers no way to its receipts from here.
    if (!shift.blind) {
        auto* receipts = new TabroButton(TabroButtonParams{.label = t.rcButton(),
                                                           .action = [this] { _openReceipts(); },
                                                           .glyph = TabroIcon::named(u"receipt_long"),
                                                           .kind = TabroButtonKind::row,
                                                           .compact = true,
                                                           .key = u"tillReceipts"_s});
        retextOnLanguage(receipts, [receipts] { receipts->setLabel(Strings::of(receipts).finance().rcButton()); });
        line->addWidget(receipts, 0, Qt::AlignVCenter);
    }
    line->addStretch(1);
    column->addLayout(line);
    const QString place = _branchName();
    const QString opened = dayTime(shift.openedAt, zone);
    // Formatted once, outside the words: the times are settled by the zone, and only the phrases
    // around them follow the language.
    const std::optional<QString> closed =
        shift.closedAt ? std::optional(dayTime(shift.closedAt, zone)) : std::nullopt;
    // The parts present are joined by a dot: a known branch and a closed shift give place, opening
    // and closing, while an open shift without a known branch gives the opening alone.
    const Words words = [place, opened, closed](const FinanceTexts& t) {
        QStringList parts;
        if (!place.isEmpty())
            parts << place;
        parts << t.openedAt(opened);
        if (closed)
            parts << t.closedAt(*closed);
        return parts.join(u" · "_s);
    };
    column->addWidget(wordsLabel(words, 14, 400, theme.neutrals.muted, u"tillSessionLine"_s));
    return box;
}

// Gathers the cards about counted money, in reading order: opening, closing, mix-up hints,
// deduction and the shortage decision. The opening is always there; each of the others depends on
// the shift.
QList<QWidget*> TillSessionPage::_counts(const FinanceTexts& t) {
    const TabroTheme& theme = this->theme();
    const TillShift& shift = *_shift;
    const QColor problem = theme.problem.foreground;
    QList<QWidget*> out;

    using Row = std::pair<QString, QString>;
    // Takes the label as a pointer to a text's method, so one helper serves many rows and the
    // label is looked up again in each language. The amount is held by value.
    const auto money = [](QString (FinanceTexts::*label)() const, std::optional<QString> value) -> RowWords {
        return [label, value](const FinanceTexts& t) { return Row{(t.*label)(), tillMoney(value, &t)}; };
    };
    // The same for differences, where the sign tells a surplus from a shortage.
    const auto signedMoney = [](QString (FinanceTexts::*label)() const, std::optional<QString> value) -> RowWords {
        return [label, value](const FinanceTexts& t) { return Row{(t.*label)(), tillSignedMoney(value)}; };
    };
    // The reason is held as its code and turned into words at each showing.
    const auto reasonLabel = [&theme](const QString& reason) {
        return wordsLabel([reason](const FinanceTexts& t) { return t.reasonOf(reason); }, 14, 400,
                          theme.neutrals.text);
    };
    QList<QWidget*> opening{reportRow(money(&FinanceTexts::bySystem, shift.openingExpected), theme),
                            reportRow(money(&FinanceTexts::counted, shift.openingCounted), theme)};
    // At opening the difference gets a row only when there is one, and then always in the problem
    // colour. The closing below treats this differently.
    if (tillNonZero(shift.openingDifference))
        opening << reportRow(signedMoney(&FinanceTexts::discrepancy, shift.openingDifference), theme, true,
                             problem, u"tillOpeningDiff"_s);
    if (shift.openingReason)
        opening << reasonLabel(*shift.openingReason);
    out << block(u"tillOpening"_s, &FinanceTexts::openingCount, std::nullopt, opening, theme);

    const bool closed = shift.closedAt.has_value();
    if (closed) {
        // At closing the discrepancy row is present even at zero, so a count that matches is
        // confirmed in so many words; only its colour depends on the amount.
        const bool off = tillNonZero(shift.closingDifference);
        QList<QWidget*> closing{reportRow(money(&FinanceTexts::shouldBeInTill, shift.closingExpected), theme),
                                reportRow(money(&FinanceTexts::counted, shift.closingCounted), theme),
                                reportRow(signedMoney(&FinanceTexts::discrepancy, shift.closingDifference),
                                          theme, true, off ? std::optional(problem) : std::nullopt,
                                          u"tillClosingDiff"_s)};
        if (shift.closingReason)
            closing << reasonLabel(*shift.closingReason);
        // Shown whether or not the count was off, so the difference above can be judged against
        // the variance the shift allowed.
        closing << wordsLabel(
            [threshold = shift.threshold](const FinanceTexts& t) {
                return t.allowedVariance(tillMoney(threshold, &t));
            },
            12, 400, theme.neutrals.muted);
        out << block(u"tillClosing"_s, &FinanceTexts::closingCount, std::nullopt, closing, theme);
    }

    const QList<TillMixupHint>& hints = shift.mixupHints;
    if (!hints.isEmpty()) {
        // Holds what a hint's line needs, with the time already in the restaurant's zone. The
        // notice rewords itself from these copies and does not look at the shift again.
        struct Hint {
            std::optional<QString> surplus, amount;
            QString type, order, at, by;
        };
        QList<Hint> kept;
        const std::optional<QString> zone = tillZone(controller(), shift.restaurantId);
        for (const TillMixupHint& hint : hints)
            kept.append({hint.surplus, hint.amount, hint.paymentTypeName, hint.orderNo.value_or(QString()),
                         hm(hint.at, zone), hint.byName});
        // One line a hint, then a closing line for the whole notice, so two hints give three
        // lines.
        const auto lines = [kept](const FinanceTexts& t) {
            QStringList out;
            for (const Hint& hint : kept)
                out << t.mixupLine(tillMoney(hint.surplus, &t), hint.type, tillMoney(hint.amount, &t), hint.order,
                                   hint.at, hint.by);
            out << t.mixupOnlyHint();
            return out.join(u'\n');
        };
        auto* notice = new TabroNotice(TabroNoticeParams{.tone = TabroStatus::attention,
                                                         .title = t.mixupTitle(),
                                                         .text = lines(t),
                                                         .icon = TabroIcon::named(u"swap_horiz"),
                                                         .key = u"tillMixupHints"_s});
        retextOnLanguage(notice, [notice, lines] {
            const FinanceTexts& now = Strings::of(notice).finance();
            notice->setTexts(now.mixupTitle(), lines(now));
        });
        out << notice;
    }

    // The deduction's id is what decides whether the card exists. A cancelled deduction keeps its
    // card, with the reason in place of the sum and a neutral badge.
    if (shift.deductionId) {
        const bool cancelled = shift.deductionStatus == u"CANCELLED";
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        Words what;
        if (cancelled) {
            what = [reason = shift.deductionCancelReason.value_or(QString())](const FinanceTexts& t) {
                return t.cancelledWith(reason);
            };
        } else {
            // The deducted sum is the closing difference without its sign, as the sentence already
            // says it is taken from the cashier: "-2500" is worded with "2500".
            QString amount = shift.closingDifference.value_or(QString());
            if (const qsizetype minus = amount.indexOf(u'-'); minus >= 0)
                amount.remove(minus, 1);
            what = [money = tenge(amount)](const FinanceTexts& t) { return t.deductedFromCashier(money); };
        }
        line->addWidget(wordsLabel(what, 14, 400, theme.neutrals.text, u"tillDeduction"_s), 1);
        // Picks the method, not its text, so the badge can ask the same one again in another
        // language.
        const auto badgeWords = cancelled ? &FinanceTexts::cancelledLower : &FinanceTexts::beingWithheld;
        auto* badge = new StatusBadge(cancelled ? TabroStatus::neutral : TabroStatus::attention, (t.*badgeWords)());
        retextOnLanguage(badge, [badge, badgeWords] {
            badge->label()->setText((Strings::of(badge).finance().*badgeWords)());
            badge->updateGeometry();
        });
        line->addWidget(badge, 0, Qt::AlignVCenter);
        QList<QWidget*> rows{row};
        // A deduction can be cancelled once: the button goes away when it is, and it needs the
        // right to adjust money.
        if (!cancelled && RightsTable::allowsAction(controller(), u"money/adjust"_s)) {
            auto* cancel = new TabroButton(TabroButtonParams{.label = t.cancelDeduction(),
                                                             .action = [this] { _cancelDeduction(); },
                                                             .kind = TabroButtonKind::secondary,
                                                             .compact = true,
                                                             .key = u"cancelDeduction"_s});
            retextOnLanguage(cancel, [cancel] { cancel->setLabel(Strings::of(cancel).finance().cancelDeduction()); });
            auto* holder = new QWidget;
            auto* left = new QHBoxLayout(holder);
            left->setContentsMargins(0, 8, 0, 0);
            left->addWidget(cancel);
            left->addStretch(1);
            rows << holder;
        }
        out << block(u"tillDeductionBlock"_s, &FinanceTexts::shortageDeduction, std::nullopt, rows, theme);
    }

    // Three conditions together: the shift is closed, the count was below what was due, and the
    // user may manage employee debts. A difference of "-300" passes the second, "0" and "300" do
    // not.
    if (closed && tiynOf(shift.closingDifference.value_or(QString())) < 0 &&
        RightsTable::allowsAction(controller(), u"employeeDebt/manage"_s)) {
        auto* decide = new TabroButton(TabroButtonParams{.label = Strings::of(this).employeeDebts().shortage(),
                                                         .action = [this] { _decideShortage(); },
                                                         .kind = TabroButtonKind::secondary,
                                                         .compact = true,
                                                         .key = u"shortageDecision"_s});
        retextOnLanguage(decide, [decide] { decide->setLabel(Strings::of(decide).employeeDebts().shortage()); });
        auto* holder = new QWidget;
        auto* left = new QHBoxLayout(holder);
        left->setContentsMargins(0, 0, 0, 0);
        left->addWidget(decide);
        left->addStretch(1);
        out << holder;
    }
    return out;
}

// Turns the report into cards, one after another. A shift that came without a report yields an
// empty list, and the page then shows its other parts alone.
QList<QWidget*> TillSessionPage::_report() {
    const TabroTheme& theme = this->theme();
    if (!_shift->report)
        return {};
    const TillShiftReport& report = *_shift->report;
    const QColor muted = theme.neutrals.muted;
    using Row = std::pair<QString, QString>;
    // The sheet's title in the language of the tap.
    const auto opens = [this](Words title, ApiQuery filter) {
        // Makes the tap of a row: it opens the operations sheet narrowed by the given query. The
        // title is kept as words and settled at the tap, after any change of language.
        return [this, title, filter] { _operations(title(Strings::of(this).finance()), filter); };
    };
    const auto named = [](const QString& name, std::optional<QString> value) -> RowWords {
        return [name, value](const FinanceTexts& t) { return Row{name, tillMoney(value, &t)}; };
    };
    QList<QWidget*> out;

    QList<QWidget*> byType;
    // Each payment type adds two widgets, the tappable net amount and a small note below it. The
    // id goes both into the row's key and into the query, so the sheet lists that type's
    // operations.
    for (const TillTypeLine& line : report.byType) {
        const QString& id = line.paymentTypeId;
        const QString& name = line.name;
        byType << reportRow(named(name, line.net), theme, false, std::nullopt, u"tillType-"_s + id,
                            opens(fixed(name), {{u"paymentTypeId"_s, id}}));
        // The count of payments is always given; refunds and money taken at the door join it only
        // when not zero. Twelve payments with refunds of "0.00" therefore read as the count alone.
        const auto sub = [payments = QString::number(line.payments.value_or(0)), refunds = line.refunds,
                          atDoor = line.atDoor](const FinanceTexts& t) {
            QStringList parts{t.paymentsCount(payments)};
            if (tillNonZero(refunds))
                parts << t.refunds(tillMoney(refunds, &t));
            if (tillNonZero(atDoor))
                parts << t.atDoor(tillMoney(atDoor, &t));
            return parts.join(u" · "_s);
        };
        QLabel* note = wordsLabel(sub, 12, 400, muted, u"tillTypeNote-"_s + id);
        // Indented by the same 8 as a tappable row, so the note lines up with the name above it.
        note->setContentsMargins(8, 0, 0, 4);
        byType << note;
    }
    // Transfers are shown with a minus, put in front here. The check covers a missing value too,
    // which makes reading the amount in the row valid.
    if (tillNonZero(report.kaspiTransfers))
        byType << reportRow(
            [money = QString(u"−"_s + tenge(*report.kaspiTransfers))](const FinanceTexts& t) {
                return Row{t.kaspiTransfers(), money};
            },
            theme, false, std::nullopt, u"tillKaspiTransfers"_s,
            opens(&FinanceTexts::kaspiTransfers, {{u"kaspiTransfers"_s, u"true"_s}}));
    // Needs both a positive number of such orders and a known cost; with either missing the row is
    // left out.
    if (report.noRevenueOrders.value_or(0) > 0 && report.noRevenueCost)
        byType << reportRow(
            [cost = report.noRevenueCost](const FinanceTexts& t) {
                return Row{t.noRevenueAtCost(), tillMoney(cost, &t)};
            },
            theme, false, std::nullopt, u"tillNoRevenue"_s,
            opens(&FinanceTexts::noRevenueTitle, {{u"noRevenue"_s, u"true"_s}}));
    // The total closes the card below a divider and has no tap, unlike the lines above it.
    byType << divider()
           << reportRow(
                  [net = report.salesNet](const FinanceTexts& t) {
                      return Row{t.shiftTotal(), tillMoney(net, &t)};
                  },
                  theme, true, std::nullopt, u"tillSalesNet"_s);
    // The card's title depends on whether the report's kind is "Z", so that test is kept with the
    // words.
    out << block(
        u"tillByType"_s, [z = report.kind == u"Z"](const FinanceTexts& t) { return t.byPaymentMethods(z); },
        &FinanceTexts::tapRow, byType, theme);

    QList<QWidget*> byCategory;
    for (const TillCategoryLine& line : report.byCategory) {
        // A category with no amount at all is skipped. One whose amount is zero still has a value
        // and keeps its row.
        if (!line.amount)
            continue;
        const QString id = line.categoryId.value_or(QString());
        const QString& name = line.name;
        const QString quantity = line.quantity.value_or(QString());
        byCategory << reportRow(
            [name, quantity, amount = line.amount](const FinanceTexts& t) {
                return Row{name + u", "_s + Strings::of().reports().pcs(quantity), tillMoney(amount, &t)};
            },
            theme, false, std::nullopt, u"tillCategory-"_s + id, opens(fixed(name), {{u"categoryId"_s, id}}));
    }
    // The card appears only if at least one category was kept, which may be none even when the
    // report lists some.
    if (!byCategory.isEmpty())
        out << block(u"tillByCategory"_s, &FinanceTexts::rcByCategory, &FinanceTexts::tapRow, byCategory, theme);

    QList<QWidget*> cashLines;
    for (const TillCashLine& line : report.cashLines) {
        const QString& code = line.code;
        const QString& name = line.name;
        // The opening balance is money already there: it is shown without a sign and leads
        // nowhere. The other lines are movements, signed, and open the operations of their code.
        if (code == u"OPENING")
            cashLines << reportRow(named(name, line.amount), theme, false, std::nullopt,
                                   u"tillLine-"_s + code);
        else
            cashLines << reportRow(fixedRow(name, tillSignedMoney(line.amount)), theme, false, std::nullopt,
                                   u"tillLine-"_s + code, opens(fixed(name), {{u"line"_s, code}}));
    }
    // The amount that should be in the till stands under the lines, even when there are no lines.
    cashLines << divider()
              << reportRow(
                     [expected = report.cashExpected](const FinanceTexts& t) {
                         return Row{t.shouldBeInTill(), tillMoney(expected, &t)};
                     },
                     theme, true, std::nullopt, u"tillExpected"_s);
    out << block(u"tillCashLines"_s, &FinanceTexts::cashInTill, std::nullopt, cashLines, theme);

    const QList<TillPaymentCorrection>& corrections = report.paymentCorrections;
    if (!corrections.isEmpty()) {
        QList<QWidget*> rows;
        // Words a list of payments as name and amount pairs, for instance "Cash 500, Card 300". It
        // captures nothing, so the note below can carry a copy of it.
        const auto ways = [](const QList<TillPaymentWay>& list, const FinanceTexts& t) {
            QStringList parts;
            for (const TillPaymentWay& way : list)
                parts << way.name + u' ' + tillMoney(way.amount, &t);
            return parts.join(u", "_s);
        };
        for (const TillPaymentCorrection& correction : corrections) {
            const QString number = correction.number.value_or(QString());
            // A reference is enough within the loop; the row's words copy the value when they are
            // made.
            const std::optional<QString>& cashAmount = correction.cash;
            rows << reportRow(
                [number, order = correction.orderNo.value_or(QString()), cashAmount](const FinanceTexts& t) {
                    // Three cases: no cash figure leaves the value blank, a non-zero one is shown
                    // signed, and a zero one is spelled out as words saying the cash was not
                    // touched.
                    const QString value = !cashAmount               ? QString()
                                          : tillNonZero(cashAmount) ? tillSignedMoney(cashAmount)
                                                                    : t.tillCorrectionNoCash();
                    return Row{t.tillCorrectionRow(number, order), value};
                },
                theme, false, std::nullopt, u"tillCorrection-"_s + number);
            // The second line of a correction: how it was paid before, how after, and the reason
            // given.
            rows << wordsLabel(
                [ways, before = correction.before, after = correction.after,
                 reason = correction.reason.value_or(QString())](const FinanceTexts& t) -> QString {
                    return t.tillCorrectionWays(ways(before, t), ways(after, t)) + u" · "_s + reason;
                },
                12, 400, muted);
        }
        out << block(u"tillCorrections"_s, &FinanceTexts::tillCorrections, &FinanceTexts::tillCorrectionsNote, rows,
                     theme);
    }

    const QList<TillCashOperationGroup>& operations = report.cashOperations;
    if (!operations.isEmpty()) {
        QList<QWidget*> rows;
        for (const TillCashOperationGroup& type : operations) {
            const QString id = type.typeId.value_or(QString());
            const QString& name = type.name;
            // The sign comes from the group's direction, not from the amount: "OUT" gives a minus,
            // anything else a plus.
            const QString sign = type.direction == u"OUT" ? u"−"_s : u"+"_s;
            // The number of operations stands in brackets after the name, so a group of three
            // reads as the name and "(3)"; a missing number reads as 0.
            rows << reportRow(
                [label = QString(name + u" ("_s + QString::number(type.operations.value_or(0)) + u')'), sign,
                 amount = type.amount](const FinanceTexts& t) {
                    return Row{label, sign + tillMoney(amount, &t)};
                },
                theme, false, std::nullopt, u"tillCashType-"_s + id,
                opens(fixed(name), {{u"cashTypeId"_s, id}}));
        }
        out << block(u"tillCashOps"_s, &FinanceTexts::cashInOut, std::nullopt, rows, theme);
    }
    return out;
}

// Builds the cash acceptance card and, once the shift is accepted, a card saying by whom and when.
// An open shift has neither, as there is nothing to accept yet.
QList<QWidget*> TillSessionPage::_acceptBlock() {
    const TabroTheme& theme = this->theme();
    const TillShift& shift = *_shift;
    const QString& status = shift.status;
    if (status == u"OPEN")
        return {};
    QList<QWidget*> rows;
    // The note is for someone who can act on it: the shift awaits review, its cash is not
    // accepted, and the user has the right to accept.
    if (status == u"NEEDS_REVIEW" && !shift.cashAccepted &&
        RightsTable::allowsAction(controller(), u"till/accept"_s))
        rows << wordsLabel(&FinanceTexts::reviewNote, 14, 400, theme.neutrals.text, u"tillReviewNote"_s);
    // Empty on the first showing and after a change of status; otherwise the rebuild has kept the
    // block and given it the new shift, and what was typed in it is carried on.
    if (!_cash) {
        _cash = new CashAcceptBlock(
            controller(),
            CashAcceptParams{.shift = shift,
                             .onAccepted =
                                 [this](const TillShift& answer) {
                                     // Recorded at once, so leaving the page before the deferred
                                     // rebuild still reports the change.
                                     _changed = true;
                                     // The answer is itself the new shift, so acceptance needs no
                                     // further read before the page is redrawn.
                                     _shift = answer;
                                     // The block that tells this goes with the rebuild: after its call.
                                     QTimer::singleShot(0, this, [this] {
                                         // The page shows the accepted shift first and tells the
                                         // others afterwards. Being tied to the page, the deferred
                                         // call falls away if the page is gone by then.
                                         _show();
                                         _tell();
                                     });
                                 },
                             .primary = true,
                             .showCashierCount = false,
                             .refresh = [page = QPointer(this)]() -> QCoro::Task<void> {
                                 // The block may ask for this after the page has been destroyed,
                                 // hence the guarded pointer: without a page the task is already
                                 // done.
                                 return page ? page->_reloadAndTell() : doneTask();
                             }});
        // The name carries the status, so a block made for another status is recognisable as a
        // different one.
        _cash->setObjectName(_cashKey);
    }
    rows << _cash;
    // Stays until acceptance, when the card below takes its place.
    if (status != u"ACCEPTED")
        rows << wordsLabel(&FinanceTexts::trFinalByAccountant, 12, 400, theme.neutrals.muted, u"tillFinalNote"_s);
    QList<QWidget*> out{block(u"tillAcceptBlock"_s, &FinanceTexts::trCashTitle, std::nullopt, rows, theme)};
    if (status == u"ACCEPTED") {
        QList<QWidget*> accepted{
            tabroPlainLabel(shift.acceptedByName.value_or(QString()) + u" · "_s +
                                dayTime(shift.acceptedAt, tillZone(controller(), shift.restaurantId)),
                            15, 400, theme.neutrals.text, u"tillAcceptedBy"_s)};
        if (const std::optional<QString>& comment = shift.acceptComment)
            accepted << tabroPlainLabel(*comment, 14, 400, theme.neutrals.muted);
        out << block(u"tillAccepted"_s, &FinanceTexts::accepted, std::nullopt, accepted, theme);
    }
    return out;
}

// For a change whose new shift is already on the page: it announces and informs the holder without
// reading again.
void TillSessionPage::_tell() {
    _raise();
    if (!_params.onChanged)
        return;
    calls().run(kChange, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto changedCall = _params.onChanged();
        co_await ticket.step(changedCall);
    });
}

// After a change of the page's own: the shift again, then whoever holds the page.
QCoro::Task<void> TillSessionPage::_afterChange(TabroCallTicket& ticket) {
    // Set before the first wait, so a page closed during the reload still reports the change.
    _changed = true;
    auto reloadCall = load();
    // The reload is awaited before the announcement, so the page is up to date by the time others
    // react. A failed reload does not stop the rest, since the change itself did happen.
    co_await ticket.step(reloadCall);
    _raise();
    if (_params.onChanged) {
        auto changedCall = _params.onChanged();
        co_await ticket.step(changedCall);
    }
}

// The refresh handed to the cash block and to the dialog. It runs under a key of its own because
// the dialog's call, under the change key, is still open while the dialog is awaited.
QCoro::Task<void> TillSessionPage::_reloadAndTell() {
    return calls().runAwaited(u"recorded"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
        _raise();
        if (_params.onChanged) {
            auto changedCall = _params.onChanged();
            co_await ticket.step(changedCall);
        }
    });
}

// Asks for an outcome and a reason in a dialog, sends the cancellation from it, and on success
// says so and brings the page and its holder up to date.
void TillSessionPage::_cancelDeduction() {
    if (!_shift)
        return;
    // Taken now, because a reread may replace the shift while the dialog is open; the deduction
    // cancelled is the one the user saw.
    const QString deductionId = _shift->deductionId.value_or(QString());
    calls().run(kChange, [this, deductionId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The form's state is shared by the closures that draw, check and send it, which live in
        // the dialog. Each holds its share, so none depends on the frame of this function.
        auto errors = std::make_shared<FormErrors>();
        // One outcome is chosen from the start, so the user can send the form without touching the
        // switch; the reason has to be typed.
        auto outcome = std::make_shared<QString>(u"FOUND"_s);
        auto reason = std::make_shared<QString>();
        BusinessController* c = &controller();
        FormDialogParams dialog{
            .actionKey = u"saveDeductionCancel"_s,
            .body = [errors, outcome, reason](QWidget* context, const FormEdit& edit) -> QList<QWidget*> {
                const FinanceTexts& texts = Strings::of(context).finance();
                const TabroTheme& theme = TabroTheme::of(context);
                // Made before the switch, whose handler rewrites it, though it is placed beneath
                // the switch.
                QLabel* note = tabroPlainLabel(*outcome == u"FOUND" ? texts.foundNote() : texts.writeOffNote(), 13, 400,
                                          theme.neutrals.muted, u"deductionOutcomeNote"_s);
                auto* choice = new TabroSegmented(TabroSegmented::Params{
                    .segments = {TabroSegment{.value = u"FOUND"_s,
                                              .label = texts.moneyFound(),
                                              .key = u"deductionOutcome-FOUND"_s},
                                 TabroSegment{.value = u"WRITE_OFF"_s,
                                              .label = texts.notCashiersFault(),
                                              .key = u"deductionOutcome-WRITE_OFF"_s}},
                    .selected = *outcome,
                    .onChanged =
                        [edit, outcome, note, context](const QVariant& value) {
                            // The choice goes through the dialog's edit, so the form learns of it;
                            // the note is then reworded directly from the new value.
                            edit([&] { *outcome = value.toString(); });
                            const FinanceTexts& now = Strings::of(context).finance();
                            note->setText(*outcome == u"FOUND" ? now.foundNote() : now.writeOffNote());
                        },
                    .expand = true});
                choice->setObjectName(u"deductionOutcome"_s);
                auto* field = new QLineEdit;
                field->setObjectName(u"deductionCancelReason"_s);
                field->setMaxLength(500);
                // Filled from the stored reason before the signal is connected, so setting it does
                // not count as an edit by the user.
                field->setText(*reason);
                QObject::connect(field, &QLineEdit::textChanged, field,
                                 [edit, reason](const QString& text) { edit([&] { *reason = text; }); });
                // The field error shows what is reported under "reason". The dialog accepts a
                // reason of at least 3 characters after trimming: "  ab " has only 2 and is not
                // enough, and the text is sent trimmed as well.
                return {choice, note, new LabeledField([](const Strings& s) { return s.finance().reasonRequired(); }, field),
                        new FormFieldError(errors, u"reason"_s)};
            },
            .valid = [reason] { return reason->trimmed().size() >= 3; },
            .errors = errors,
            .refresh = [page = QPointer(this)]() -> QCoro::Task<void> {
                return page ? page->_reloadAndTell() : doneTask();
            },
            .submit = [c, deductionId, outcome,
                       reason] { return sendCancel(c, deductionId, *outcome, reason->trimmed()); },
            .texts =
                [](const Strings& s) {
                    const FinanceTexts& t = s.finance();
                    return FormDialogTexts{.title = t.cancelDeduction(), .actionLabel = t.cancelDeduction()};
                }};
        auto dialogCall = formDialog(this, std::move(dialog));
        // False means the dialog ended without a saved cancellation; then nothing has changed and
        // nobody is told.
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        showInfo(this, Strings::of(this).finance().deductionCancelled());
        auto changeCall = _afterChange(ticket);
        co_await ticket.step(changeCall);
    });
}

// Hands the shortage to its own dialog, and follows up only if a decision was made there.
void TillSessionPage::_decideShortage() {
    if (!_shift)
        return;
    // The dialog gets the size of the shortage without its sign: "-2500" becomes "2500". It is
    // worked out before the call starts, so a reread meanwhile does not alter it.
    QString amount = _shift->closingDifference.value_or(QString());
    if (const qsizetype minus = amount.indexOf(u'-'); minus >= 0)
        amount.remove(minus, 1);
    calls().run(kChange, [this, amount](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto decisionCall = shortageDecisionDialog(this, controller(), _params.sessionId, amount);
        const bool decided = co_await ticket.step(decisionCall);
        if (!decided)
            co_return;
        auto changeCall = _afterChange(ticket);
        co_await ticket.step(changeCall);
    });
}

// Opens the receipts of this shift in a window, built by the factory registered for that kind.
void TillSessionPage::_openReceipts() {
    // Kept in a local, as the iterator found below points into it.
    const WindowKinds kinds = windowKinds(controller());
    WindowSpec made;
    if (const auto kind = kinds.constFind(u"TILL_RECEIPTS"_s); kind != kinds.cend()) {
        // The factory gets a reference made from the shift's id, the same one used in the
        // fallback, so both ways name the window alike.
        made = (*kind)(FinanceWindowRef::ofId(_params.sessionId));
    } else {
        // The kinds this user may open do not hold it: the window says so.
        made = WindowSpec{.kind = u"TILL_RECEIPTS"_s,
                          .ref = FinanceWindowRef::ofId(_params.sessionId),
                          .title = Strings::of(this).finance().rcButton(),
                          .page = [](QWidget* window) -> QWidget* { return new NoRightsPage(window); }};
    }
    calls().run(kReceipts, [this, made](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall = openWindow(this, made);
        co_await ticket.step(windowCall);
    });
}

// Opens the sheet over the page. What the sheet needs is copied into its builder, so it does not
// lean on the page's shift, which a reread may replace.
void TillSessionPage::_operations(const QString& title, ApiQuery filter) {
    BusinessController* c = &controller();
    const QString id = _params.sessionId;
    const std::optional<QString> zone = _shift ? tillZone(controller(), _shift->restaurantId) : std::nullopt;
    showTabroSheet(
        this,
        [c, id, title, filter, zone](TabroRoute*) -> QWidget* {
            return new TillOperationsSheet(*c, id, title, filter, zone);
        },
        560, false);
}

// ---- The operations sheet

TillOperationsSheet::TillOperationsSheet(BusinessController& controller, QString sessionId, QString title,
                                         ApiQuery filter, std::optional<QString> zone, QWidget* parent)
    : AppScreen(controller, parent), _sessionId(std::move(sessionId)), _title(std::move(title)),
      _filter(std::move(filter)), _zone(std::move(zone)) {
    // The frame of the sheet is made once; each showing afterwards replaces only the body inside
    // this column.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"tillOperations"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    _column = new QVBoxLayout(inner);
    _column->setContentsMargins(16, 16, 16, 16);
    _column->setSpacing(10);
    scroll->setWidget(inner);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // Shown before the read begins, so the sheet opens with its title and a spinner instead of
    // empty.
    _show();
    _load();
}

// Reads the operations once for the life of the sheet. Success and failure both end in the same
// redraw and the same signal, so a listener is told either way.
void TillOperationsSheet::_load() {
    calls().run(kOperations, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto operationsCall = FinanceApi(controller()).tillOperations(_sessionId, _filter);
            QList<TillOperation> operations = co_await ticket.step(operationsCall);
            _operations = std::move(operations);
        } catch (const TabroFlowEnded&) {
            // The end of the flow is not a failed request: it is passed on, so it is not shown as
            // an error and the redraw below does not run.
            throw;
        } catch (...) {
            // Turned into text here, where the exception is at hand, and kept as a string for the
            // redraws.
            _error = errorMessage(std::current_exception(), Strings::of(this));
        }
        _show();
        Q_EMIT loaded();
    });
}

// Shows one operation, or with none goes back to the list. The operations already read are kept,
// so going back asks for nothing.
void TillOperationsSheet::select(std::optional<TillOperation> operation) {
    _selected = std::move(operation);
    _show();
}

// Draws one of four states, tested in this order: a failure, still reading, the list, one chosen
// operation. The title stands over each of them.
void TillOperationsSheet::_show() {
    const FinanceTexts& t = Strings::of(this).finance();
    const TabroTheme& theme = this->theme();
    if (_body)
        tabroDropLater(_body);
    _body = new QWidget;
    auto* lines = new QVBoxLayout(_body);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(10);
    lines->addWidget(tabroPlainLabel(_title, 18, 700, theme.neutrals.text, u"tillOperationsTitle"_s));
    // Each part takes the words of a new language itself: an open receipt is not read again.
    if (_operations) {
        // Keeps the number alone, so the line can be reworded without the list. Zero has wording
        // of its own instead of a count.
        const auto countText = [this, n = int(_operations->size())] {
            const FinanceTexts& now = Strings::of(this).finance();
            return n == 0 ? now.noOperations() : now.operationsCount(n);
        };
        QLabel* count = tabroPlainLabel(countText(), 13, 400, theme.neutrals.muted, u"tillOperationsCount"_s);
        retextOnLanguage(count, [count, countText] { count->setText(countText()); });
        lines->addWidget(count);
    }
    const std::optional<QString>& zone = _zone;
    // The failure's text stays as it was first worded; only the title above it follows the
    // language.
    if (_error) {
        auto* notice = new TabroNotice(TabroNoticeParams{.tone = TabroStatus::problem,
                                                         .title = t.operationsFailed(),
                                                         .text = *_error,
                                                         .icon = TabroIcon::named(u"report_problem"),
                                                         .key = u"tillOperationsFailed"_s});
        retextOnLanguage(notice,
                         [this, notice] { notice->setTexts(Strings::of(this).finance().operationsFailed(), _error); });
        lines->addWidget(notice);
    } else if (!_operations) {
        lines->addWidget(new TabroSpinner(28), 0, Qt::AlignHCenter);
    } else if (!_selected) {
        // With no operations there is no card at all; the count line above already says so.
        if (!_operations->isEmpty()) {
            QList<QWidget*> rows;
            for (qsizetype i = 0; i < _operations->size(); ++i) {
                // A copy, because the row's tap handler keeps it and hands it on after this loop
                // is over.
                const TillOperation operation = _operations->at(i);
                QStringList sub;
                if (const QString at = dayTime(operation.at, zone); !at.isEmpty())
                    sub << at;
                // The time, detail, name and comment that are present are joined by dots; an
                // operation with a time and a comment alone gives two parts and one dot.
                for (const std::optional<QString>& part :
                     {operation.detail, operation.byName, operation.comment})
                    if (part && !part->isEmpty())
                        sub << *part;
                const std::optional<QString>& amount = operation.amount;
                // An order's amount is shown plain, other operations signed, as for them the
                // direction is the point.
                const bool order = operation.kind == u"ORDER";
                auto* row = new TabroListRow(TabroListRowParams{
                    .title = operation.title,
                    .subtitle = sub.isEmpty() ? std::nullopt : std::optional(sub.join(u" · "_s)),
                    .value = order ? tillMoney(amount, &t) : tillSignedMoney(amount),
                    .onTap = [this, operation] { select(operation); },
                    .last = i + 1 == _operations->size()});
                row->setObjectName(u"tillOperation-"_s + operation.id);
                // Built once more for the rewording, which sets title, subtitle and value
                // together. Title and subtitle are data and stay; the amount is formatted again in
                // the new language.
                const std::optional<QString> subtitle =
                    sub.isEmpty() ? std::nullopt : std::optional(sub.join(u" · "_s));
                retextOnLanguage(row, [this, row, title = operation.title, order, amount, subtitle] {
                    const FinanceTexts& now = Strings::of(this).finance();
                    row->setTexts(title, subtitle, order ? tillMoney(amount, &now) : tillSignedMoney(amount));
                });
                rows << row;
            }
            auto* card = new TabroCard(TabroCardParams{.child = column(rows, 0), .padding = QMargins(0, 4, 0, 4)});
            card->setObjectName(u"tillOperationsList"_s);
            lines->addWidget(card);
        }
    } else {
        auto* back = new TabroButton(TabroButtonParams{.label = t.tsAllOperations(),
                                                       .action = [this] { select(std::nullopt); },
                                                       .glyph = TabroIcon::named(u"arrow_back"),
                                                       .kind = TabroButtonKind::row,
                                                       .compact = true,
                                                       .key = u"tillOperationsBack"_s});
        retextOnLanguage(back, [this, back] { back->setLabel(Strings::of(this).finance().tsAllOperations()); });
        lines->addWidget(back, 0, Qt::AlignLeft);
        // A reference into the selected operation, valid here because the selection changes only
        // through a new showing.
        const std::optional<QString>& orderId = _selected->orderId;
        // An operation that belongs to an order shows the order's receipt, read by that widget
        // itself. One without an order, or with a blank id, shows its own facts.
        if (orderId && !orderId->isEmpty()) {
            auto* receipt = new OrderReceipt(controller(), *orderId);
            receipt->setObjectName(u"order-"_s + *orderId);
            lines->addWidget(receipt);
        } else {
            // The facts hold words only: made again in the new language, in the same place.
            auto* facts = new QWidget;
            // The holder stays in the layout while its content is swapped, so the facts keep their
            // place between the back button and the stretch.
            auto* holder = new QVBoxLayout(facts);
            holder->setContentsMargins(0, 0, 0, 0);
            holder->addWidget(operationFacts(*_selected, t, theme, zone));
            // Captures the chosen operation by value, so the rewording does not depend on what is
            // selected by then.
            retextOnLanguage(facts, [this, holder, selected = *_selected, zone] {
                tabroEmptyLayout(holder);
                holder->addWidget(operationFacts(selected, Strings::of(this).finance(), this->theme(), zone));
            });
            lines->addWidget(facts);
        }
    }
    // Keeps a short body at the top of the sheet.
    lines->addStretch(1);
    _column->addWidget(_body);
    // Shown explicitly, since a child added to a parent already on screen does not become visible
    // at once.
    _body->show();
}

#include "moc_till_sessions_screen.cpp"
