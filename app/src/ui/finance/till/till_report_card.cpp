/*
 * Draws the acceptance card of one till shift and carries out what the user does on it: directing
 * the money of payment types to accounts, confirming the types singly or in bulk, and accepting
 * the shift. _report holds the server's latest answer and _drafts the choices not yet confirmed;
 * tillCardFlags derives from both what is allowed. _show rebuilds the body from this state, while
 * ordinary typing just refreshes the totals. Amount fields, the comment, the cash block and the
 * operations step outlive a build, so they are taken out of the old body before it goes.
 */
#include "ui/finance/till/till_report_card.h"

#include "api/api_exception.h"
#include "api/lost_answer.h"
#include "api/uuid.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_errors.h"
#include "ui/common/message_area.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/cash_accept_block.h"
#include "ui/finance/till/finance_windows.h"
#include "ui/finance/till/till_cash_ops_step.h"
#include "ui/finance/till/till_common.h"
#include "ui/finance/till/till_sessions_screen.h"
#include "widgets/components.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {
// Keys of the card's calls. kAccept and kBulk are also asked through busy to keep a second start
// out. Reading receipts and confirming use keys ending in the payment type's id instead, so work
// on one type is told apart from work on another.
const QString kLoad = u"load"_s;
const QString kAccept = u"accept"_s;
const QString kBulk = u"bulk"_s;
const QString kReport = u"report"_s;
const QString kChanged = u"changed"_s;
const QString kRecorded = u"recorded"_s;
constexpr int kCommentMost = 1000;
// From these widths (times the text scale) a split line and the footer stand in one row.
constexpr int kSplitLineRow = 480;
constexpr int kFooterRow = 460;

// A plain wrapping label in the ink, re-coloured when the theme changes.
QLabel* label(const QString& text, double size, int weight, const ThemeInk& ink, const QString& key = {}) {
    return themedLabel(text, size, weight, ink, key);
}

// Null parts are skipped, so a caller may leave a place empty. The layout makes the parts children
// of the new box, which is why kept inputs must be taken out again before a box is deleted.
QWidget* column(const QList<QWidget*>& parts, int spacing) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* part : parts)
        if (part)
            layout->addWidget(part);
    return box;
}

// A muted caption over a value, as the card's facts stand.
QWidget* fact(const QString& caption, const QString& value, bool strong = true, const QString& key = {}) {
    QWidget* box = column({label(caption, 13, 400, mutedInk),
                           label(value, 15, strong ? 600 : 400, textInk, key.isEmpty() ? QString() : key)},
                          2);
    return box;
}

// The statuses in which payment types can be confirmed and the shift accepted, given the rights.
// An open shift and an accepted one are outside this set and are shown without the steps and the
// footer.
bool reviewableStatus(const QString& status) {
    return status == u"CLOSED" || status == u"NEEDS_REVIEW" || status == u"CASH_ACCEPTED";
}

// A bordered box whose border takes the brand colour while it is chosen.
class TypeBox : public QWidget {
public:
    // The chosen state is fixed at construction; a change of selection reaches the border through
    // a rebuild of the card.
    TypeBox(QWidget* child, bool chosen) : _chosen(chosen) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(14, 12, 14, 12);
        layout->addWidget(child);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const TabroTheme& t = TabroTheme::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor border = _chosen ? (t.isDark() ? t.palette.darkAccent : t.palette.color) : t.neutrals.border;
        p.setPen(QPen(border, _chosen ? 2 : 1));
        p.setBrush(t.neutrals.surface);
        // A pen is centred on its path, so the 2 wide border reaches 1 beyond it. The inset of 1
        // on each side keeps that half inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 14, 14);
    }

private:
    bool _chosen;
};

// A box on a tone of its own: the bulk bar on the brand's soft colour, the receipts on the page's.
class ToneBox : public QWidget {
public:
    ToneBox(QWidget* child, std::function<QColor(const TabroTheme&)> tone, int radius, QMargins padding)
        : _tone(std::move(tone)), _radius(radius) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(padding);
        layout->addWidget(child);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The tone is asked for at each paint, so the box follows a change of theme without being
        // made anew.
        p.setBrush(_tone(TabroTheme::of(this)));
        p.drawRoundedRect(QRectF(rect()), _radius, _radius);
    }

private:
    std::function<QColor(const TabroTheme&)> _tone;
    int _radius;
};

// A drop-down of account names takes the width it is given, not its longest name's or hint's.
TabroSelect* narrowable(TabroSelect* select) {
    select->combo()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    select->combo()->setMinimumContentsLength(8);
    return select;
}

QString yesNo(bool on) {
    return on ? u"true"_s : u"false"_s;
}
} // namespace

// Decides two things: which accounts are offered as a target (_movable), and whether a type's
// money may be directed elsewhere, judged by the kind of its one account (movableType).
bool tillMovableKind(const QString& type) {
    return type == u"BANK" || type == u"ACQUIRING_CLEARING" || type == u"AGGREGATOR_CLEARING" ||
           type == u"MONEY_IN_TRANSIT";
}

namespace {
// Meant for amounts from the server, with a missing one read as an empty text. Typed amounts go
// through Money::tryInput instead, which can report that it could not read them.
Money moneyOf(const std::optional<QString>& amount) {
    return Money::parse(amount.value_or(QString()));
}
} // namespace

// Works from its arguments alone; rights and typed splits come in as callbacks. It compares the
// net of the types with what is laid out. With nets of 1000 and 500, the first confirmed at 1000
// and the second split with 300 typed so far, net is 1500, laid is 1300 and difference is -200,
// which blocks acceptance.
TillCardFlags tillCardFlags(const TillShift& record, const std::function<bool(const QString&)>& allows,
                            const std::function<std::optional<Money>(const QString& typeId)>& splitLaid,
                            bool accepting) {
    TillCardFlags f;
    const QString& status = record.status;
    f.reviewable = reviewableStatus(status);
    f.fullAcceptor = allows(u"till/acceptFull"_s);
    f.mayWorkTypes = f.fullAcceptor || allows(u"money/createOperation"_s);
    const bool cashRequired = record.cashRequired;
    // The cash is counted in the same step as the acceptance when a full acceptor opens a closed
    // shift whose required cash nobody has accepted yet. accept then takes the amount and comment
    // from the shared count.
    f.cashWithShift = f.fullAcceptor && (status == u"CLOSED" || status == u"NEEDS_REVIEW") && cashRequired &&
                      !record.cashAccepted;
    // Concerns users without the full right: the cash has to be accepted before the shift moves
    // on. For a full acceptor this is false, because cashWithShift covers that case.
    f.cashWaiting = !(f.fullAcceptor || status == u"CASH_ACCEPTED") && cashRequired;
    for (const TillTypeLine& type : record.types()) {
        const QString& id = type.paymentTypeId;
        const Money net = moneyOf(type.net);
        f.net = f.net + net;
        // A confirmed type counts with the amount the server recorded, whatever its draft still
        // holds, and skips the count of unconfirmed types.
        if (const std::optional<TillTypeCheck> check = record.checkOf(id)) {
            f.laid = f.laid + moneyOf(check->amount);
            continue;
        }
        ++f.unconfirmed;
        // A type that is not split has no laid amount of its own and counts with its whole net, so
        // it adds nothing to the difference. That leaves unfinished splits and recorded checks as
        // the sources of a gap.
        const std::optional<Money> split = splitLaid ? splitLaid(id) : std::nullopt;
        f.laid = f.laid + split.value_or(net);
    }
    f.difference = f.laid - f.net;
    f.stepped = f.reviewable && f.mayWorkTypes;
    // Acceptance needs the full right, no type left unconfirmed and a difference of exactly zero.
    // The accepting argument takes the button's action away while a request is under way.
    f.mayAccept = f.stepped && f.fullAcceptor && !f.cashWaiting && f.unconfirmed == 0 && f.difference.isZero() &&
                  !accepting;
    return f;
}

// ---- The receipts

namespace {
constexpr int kReceiptTime = 56;
constexpr int kReceiptAmount = 120;
constexpr int kReceiptGap = 10;
constexpr int kReceiptPad = 8;

// The table's columns across a width: time, operation, cashier, payer, amount.
std::array<QRect, 5> receiptColumns(int left, int width, int top, int height) {
    // The fixed columns and the four gaps take 56 + 120 + 40 = 216; the rest is shared by three
    // text columns, the last taking the remainder. At width 602 that is 386, split 128, 128 and
    // 130, with columns starting at 0, 66, 204, 342 and 482. Below 216 the text columns get width
    // 0 instead of a negative one.
    const int shared = std::max(0, width - kReceiptTime - kReceiptAmount - 4 * kReceiptGap);
    const int third = shared / 3;
    std::array<int, 5> widths{kReceiptTime, third, third, shared - 2 * third, kReceiptAmount};
    std::array<QRect, 5> out;
    int x = left;
    for (size_t i = 0; i < widths.size(); ++i) {
        out[i] = QRect(x, top, widths[i], height);
        x += widths[i] + kReceiptGap;
    }
    return out;
}
} // namespace

TillReceiptRows::TillReceiptRows(Heads heads, QWidget* parent) : TabroPaintedList(parent), _heads(std::move(heads)) {}

// The rows are replaced before rowsChanged is called, so whatever the base class asks next is
// answered from the new ones.
void TillReceiptRows::setRows(std::vector<Row> rows) {
    _rows = std::move(rows);
    rowsChanged();
}

// Row 0 is the heading, so receipts are found at row - 1 here and in the methods below. The
// separator between the texts keeps "a", "bc" apart from "ab", "c", which would otherwise give the
// same key.
QString TillReceiptRows::measureKey(int row) const {
    if (row == 0)
        return u"head"_s;
    const Row& r = _rows[size_t(row - 1)];
    return QStringList{r.time, r.title, r.cashier, r.payer, r.amount}.join(u'\x1f');
}

// Must use the fonts, widths and paddings of paintRow, or texts would be cut off or leave gaps.
// The heading takes no height in the narrow layout. A wide receipt is as tall as its tallest
// wrapping cell plus 17: two paddings of 8 and the divider of 1, so a cell of 20 gives 37.
int TillReceiptRows::measureRow(int row, int width) const {
    const bool wide = width >= tableFrom;
    if (row == 0)
        return wide ? QFontMetrics(tabroKitFont(12, 600)).height() + 2 * kReceiptPad : 0;
    const Row& r = _rows[size_t(row - 1)];
    if (wide) {
        const std::array<QRect, 5> columns = receiptColumns(0, width, 0, 0);
        const QFont font = tabroKitFont(14);
        int tallest = 0;
        for (const auto& [text, at] : {std::pair{r.title, 1}, std::pair{r.cashier, 2}, std::pair{r.payer, 3}})
            tallest = std::max(tallest, tabroWrappedHeight(font, columns[size_t(at)].width(), text));
        return tallest + 2 * kReceiptPad + 1;
    }
    // In the narrow layout the amount keeps its column at the right and the two text blocks wrap
    // in what is left, with 2 between them. The lower bound of 1 keeps the wrapping width positive
    // on a very narrow card.
    const int textWidth = std::max(1, width - kReceiptAmount - kReceiptGap);
    return tabroWrappedHeight(tabroKitFont(14), textWidth, r.time + u" · "_s + r.title) + 2 +
           tabroWrappedHeight(tabroKitFont(13), textWidth, _heads.payer + u": "_s + r.payer + u" · "_s + r.cashier) +
           2 * kReceiptPad + 1;
}

// Draws the heading, a wide table row or a narrow two-block row. The choice between wide and
// narrow uses the same limit as measureRow, so a row is drawn in the shape it was measured for.
void TillReceiptRows::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState&) {
    const TabroTheme& t = theme();
    const bool wide = box.width() >= tableFrom;
    if (row == 0) {
        if (!wide)
            return;
        p.setFont(tabroKitFont(12, 600));
        p.setPen(t.neutrals.muted);
        const std::array<QRect, 5> columns =
            receiptColumns(box.left(), box.width(), box.top() + kReceiptPad, box.height() - 2 * kReceiptPad);
        const std::array<QString, 5> heads{_heads.time, _heads.operation, _heads.cashier, _heads.payer, _heads.amount};
        for (size_t i = 0; i < heads.size(); ++i)
            p.drawText(columns[i], int(Qt::AlignTop | (i == 4 ? Qt::AlignRight : Qt::AlignLeft)), heads[i]);
        return;
    }
    const Row& r = _rows[size_t(row - 1)];
    // Each receipt under a divider.
    p.fillRect(QRect(box.left(), box.top(), box.width(), 1), t.neutrals.divider);
    // The top moves down by the divider and a padding, the bottom up by a padding: together the 17
    // that measureRow added to the text height.
    const QRect inner = box.adjusted(0, kReceiptPad + 1, 0, -kReceiptPad);
    if (wide) {
        const std::array<QRect, 5> columns = receiptColumns(inner.left(), inner.width(), inner.top(), inner.height());
        const std::array<QString, 5> cells{r.time, r.title, r.cashier, r.payer, r.amount};
        for (size_t i = 0; i < cells.size(); ++i) {
            p.setFont(tabroKitFont(14, i == 4 ? 600 : 400));
            p.setPen(t.neutrals.text);
            p.drawText(columns[i], int(Qt::AlignTop | Qt::TextWordWrap | (i == 4 ? Qt::AlignRight : Qt::AlignLeft)),
                       cells[i]);
        }
        return;
    }
    const QRect text(inner.left(), inner.top(), std::max(1, inner.width() - kReceiptAmount - kReceiptGap), inner.height());
    const QString first = r.time + u" · "_s + r.title;
    // The first block's height is measured again because the second block starts 2 below it,
    // wherever its wrapping ended.
    const int firstHeight = tabroWrappedHeight(tabroKitFont(14), text.width(), first);
    p.setFont(tabroKitFont(14));
    p.setPen(t.neutrals.text);
    p.drawText(QRect(text.left(), text.top(), text.width(), firstHeight), int(Qt::AlignTop | Qt::TextWordWrap), first);
    p.setFont(tabroKitFont(13));
    p.setPen(t.neutrals.muted);
    p.drawText(QRect(text.left(), text.top() + firstHeight + 2, text.width(), text.height() - firstHeight - 2),
               int(Qt::AlignTop | Qt::TextWordWrap), _heads.payer + u": "_s + r.payer + u" · "_s + r.cashier);
    p.setFont(tabroKitFont(14, 600));
    p.setPen(t.neutrals.text);
    // QRect::right() is left + width - 1, hence the 1 added back. With left 0 and width 300 it
    // gives 299, so the amount column starts at 180 and ends flush with the row.
    p.drawText(QRect(inner.right() + 1 - kReceiptAmount, inner.top(), kReceiptAmount, inner.height()),
               int(Qt::AlignTop | Qt::AlignRight), r.amount);
}

// Gives the texts in one order for both layouts, including the heading row that the narrow layout
// does not draw.
QString TillReceiptRows::spokenRow(int row) const {
    if (row == 0)
        return tabroSpokenRow({_heads.time, _heads.operation, _heads.cashier, _heads.payer, _heads.amount});
    const Row& r = _rows[size_t(row - 1)];
    return tabroSpokenRow({r.time, r.title, r.cashier, r.payer, r.amount});
}

// ---- The card

TillReportCard::TillReportCard(BusinessController& controller, TillReportCardParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)) {
    setObjectName(u"tr-"_s + _params.sessionId);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    _spinner = new QWidget(this);
    auto* centre = new QVBoxLayout(_spinner);
    centre->addStretch(1);
    centre->addWidget(new TabroSpinner(36), 0, Qt::AlignHCenter);
    centre->addStretch(1);
    _root->addWidget(_spinner, 1);

    // The comment field is made once and stays a hidden child of the card until _commentSection
    // places it, so typed text survives rebuilds.
    _comment = new QPlainTextEdit(this);
    _comment->setObjectName(u"trComment"_s);
    _comment->setTabChangesFocus(true);
    _comment->hide();
    tillCommentField(_comment, kCommentMost, 2, 5);
    // The accept button follows the acceptance's call.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { _refreshTotals(); });
    new ReloadOnLanguage(this, controller.language(), [this] { reloadInLanguage(); });
    // The shift changed in another page or window (its report, the shift table's window).
    RecordChanges::listen(
        this, controller, {RecordKind::tillShift},
        [this](const RecordChange& change) { return change.id == _params.sessionId; }, [this] { _reread(); });
    spawn(load(), u"till shift acceptance"_s);
}

TillReportCard::~TillReportCard() {
    // A cash block hands the shared count's fields back as it goes: before the count goes.
    const QList<CashAcceptBlock*> blocks = findChildren<CashAcceptBlock*>();
    // Members are destroyed before the QWidget base deletes its children. Left to the base, the
    // blocks would go after _cashCount, so they are deleted here by hand.
    for (CashAcceptBlock* block : blocks)
        delete block;
    // The drafts hold the amount fields through guarded pointers. One whose field is already gone
    // yields null, and deleting null does nothing.
    for (const std::shared_ptr<TypeDraft>& draft : std::as_const(_drafts))
        for (const SplitLine& line : draft->lines)
            delete line.amount.data();
}

QCoro::Task<void> TillReportCard::load() {
    return _read(false);
}

// Reads the shift and redraws the card. Quiet applies to rereads caused by changes elsewhere: a
// failure then leaves the card as it is. A failure without a report to fall back on is stored in
// _loadError even when quiet, for _show to present.
QCoro::Task<void> TillReportCard::_read(bool quiet) {
    return calls().runAwaited(kLoad, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto shiftCall = FinanceApi(controller()).tillSession(_params.sessionId);
            TillShift shift = co_await ticket.step(shiftCall);
            _loadError.reset();
            // A comment the user typed stays.
            if (_comment->toPlainText().isEmpty() && shift.acceptComment)
                _comment->setPlainText(*shift.acceptComment);
            // The shift is moved from here, so its comment has to be read before this line.
            _report = std::move(shift);
        } catch (const TabroFlowEnded&) {
            // The end of the flow is passed on; the handler below would otherwise turn it into an
            // error message.
            throw;
        } catch (...) {
            // A reread after a change elsewhere keeps the card shown and says nothing.
            if (quiet && _report)
                co_return;
            _loadError = errorMessage(std::current_exception(), Strings::of(this));
        }
        // Reached after an answer and after a failure that is to be told, so loaded means that the
        // read has finished and not that it succeeded. The quiet exit above skips both lines.
        _show();
        Q_EMIT loaded();
    });
}

void TillReportCard::_reread() {
    // Before the first answer the card is still loading, or says its failure itself.
    if (_report)
        spawn(_read(true), u"till shift acceptance"_s);
}

// A hidden card reads nothing here; retranslate marks its words as stale instead. Receipts held by
// the drafts are dropped: a closed list is read again when it is next opened, an open one at once,
// under the same key toggleReceipts uses.
void TillReportCard::reloadInLanguage() {
    if (!isVisible())
        return;
    spawn(load(), u"till shift acceptance"_s);
    for (auto it = _drafts.begin(); it != _drafts.end(); ++it) {
        it.value()->receipts.reset();
        it.value()->receiptsFailed = false;
        if (!it.value()->receiptsOpen)
            continue;
        const QString id = it.key();
        calls().run(u"receipts-"_s + id, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto receiptsCall = _loadReceipts(ticket, id);
            co_await ticket.step(receiptsCall);
        });
    }
}

bool TillReportCard::accepting() const {
    return calls().busy(kAccept);
}

// Without a report the flags are default ones, which lets accept and the builders ask without a
// test of their own.
TillCardFlags TillReportCard::flags() const {
    if (!_report)
        return {};
    return tillCardFlags(
        *_report, [this](const QString& action) { return RightsTable::allowsAction(controller(), action); },
        [this](const QString& id) { return _splitLaid(id); }, accepting());
}

QList<TillTypeLine> TillReportCard::_types() const {
    return _report ? _report->types() : QList<TillTypeLine>{};
}

std::optional<TillTypeLine> TillReportCard::_type(const QString& typeId) const {
    std::optional<TillTypeLine> found;
    for (const TillTypeLine& each : _types())
        if (each.paymentTypeId == typeId)
            found = each;
    return found;
}

// Makes the draft on first use. A type with exactly one account starts with it as both default and
// chosen account; otherwise both stay unset. The key for the confirmation request is made at the
// same time. The hash holds shared pointers, so the returned reference stays good when further
// drafts are inserted.
TillReportCard::TypeDraft& TillReportCard::_draft(const TillTypeLine& type) {
    const QString& id = type.paymentTypeId;
    if (const auto made = _drafts.constFind(id); made != _drafts.cend())
        return **made;
    auto draft = std::make_shared<TypeDraft>();
    if (type.accounts.size() == 1)
        draft->accountId = type.accounts.first().accountId;
    draft->account = draft->accountId;
    draft->confirmKey = uuidV7();
    _drafts.insert(id, draft);
    return *draft;
}

const TillReportCard::TypeDraft* TillReportCard::draft(const QString& typeId) const {
    const auto found = _drafts.constFind(typeId);
    return found == _drafts.cend() ? nullptr : found->get();
}

// No value means that the type is not split, and callers then fall back to its net. In a split, an
// empty or unreadable amount counts as zero: "300" and an empty field give 300.
std::optional<Money> TillReportCard::_splitLaid(const QString& typeId) const {
    const TypeDraft* d = draft(typeId);
    if (!d || !d->split)
        return std::nullopt;
    Money sum;
    for (const SplitLine& line : d->lines)
        sum = sum + Money::tryInput(line.amount ? line.amount->text() : QString()).value_or(Money());
    return sum;
}

// The recorded check comes first, then the typed split, then the whole net, which is the same
// order tillCardFlags follows. The split remainders and the totals thus agree.
Money TillReportCard::_laid(const TillTypeLine& type) const {
    if (_report)
        if (const std::optional<TillTypeCheck> check = _report->checkOf(type.paymentTypeId))
            return moneyOf(check->amount);
    return _splitLaid(type.paymentTypeId).value_or(moneyOf(type.net));
}

QList<TillAccount> TillReportCard::_movable() const {
    QList<TillAccount> out;
    for (const TillAccount& account : _params.accounts)
        if (tillMovableKind(account.type) && account.status == u"ACTIVE")
            out.append(account);
    return out;
}

namespace {
bool movableType(const TillTypeLine& type) {
    return type.accounts.size() == 1 && tillMovableKind(type.accounts.first().accountType);
}
} // namespace

// Made on first use from the shift as it is then, and kept by the card. The cash block gets a
// plain pointer to it, so the object must outlive the block.
CashCount& TillReportCard::_count() {
    if (!_cashCount)
        _cashCount = std::make_unique<CashCount>(_report.value_or(TillShift()));
    return *_cashCount;
}

// An absent result means that the type is unknown or a split line is incomplete, and nothing may
// be sent. An empty list means that the money stays where it is. Otherwise the list names accounts
// with amounts: the split lines, or the one chosen account with the whole net.
std::optional<QList<TillAllocation>> TillReportCard::allocations(const QString& typeId) {
    const std::optional<TillTypeLine> type = _type(typeId);
    if (!type)
        return std::nullopt;
    const TypeDraft& d = _draft(*type);
    QList<TillAllocation> out;
    if (d.split) {
        for (const SplitLine& line : d.lines) {
            const std::optional<Money> amount = Money::tryInput(line.amount ? line.amount->text() : QString());
            // One bad line refuses the whole split: an account must be chosen and the amount must
            // be readable and above zero.
            if (!line.account || !amount || !amount->isPositive())
                return std::nullopt;
            out.append(TillAllocation{.accountId = *line.account, .amount = *amount});
        }
        return out;
    }
    // Having no choice, or the default account as the choice, is no move, so the empty list is
    // returned.
    if (!d.account || d.account == d.accountId)
        return out;
    out.append(TillAllocation{.accountId = *d.account, .amount = moneyOf(type->net)});
    return out;
}

// ---- Actions

void TillReportCard::setAccounts(const QList<TillAccount>& accounts) {
    // An unchanged list ends here, which spares the card a rebuild.
    if (accounts == _params.accounts)
        return;
    _params.accounts = accounts;
    if (_report)
        _show();
}

// Values outside the three steps are brought to the nearest one. The step is kept even while the
// shift is not stepped, when _show draws the first step regardless.
void TillReportCard::setStep(int step) {
    _step = std::clamp(step, 0, 2);
    _show();
}

void TillReportCard::setHideChecked(bool on) {
    _hideChecked = on;
    // The operations step is kept across rebuilds and was given the setting when it was made, so
    // it has to be told of the change.
    if (_ops)
        _ops->setHideChecked(on);
    _show();
}

void TillReportCard::setSelected(const QString& typeId, bool on) {
    if (const std::optional<TillTypeLine> type = _type(typeId))
        _draft(*type).selected = on;
    _show();
}

void TillReportCard::setAccount(const QString& typeId, std::optional<QString> accountId) {
    if (const std::optional<TillTypeLine> type = _type(typeId)) {
        TypeDraft& d = _draft(*type);
        // A message from an earlier try spoke of the former choice, so it goes when the choice
        // changes.
        d.account = std::move(accountId);
        d.error.reset();
    }
    _show();
}

void TillReportCard::setBulkAccount(std::optional<QString> accountId) {
    _bulkAccount = std::move(accountId);
    _show();
}

// Touches selected types that are unconfirmed and whose money can be moved; other selected types
// keep their account. Switching the split off leaves the typed lines in the draft, and they come
// back when the type is split again.
void TillReportCard::applyBulk() {
    if (!_bulkAccount || !_report)
        return;
    for (const TillTypeLine& type : _types()) {
        TypeDraft& d = _draft(type);
        if (d.selected && !_report->checkOf(type.paymentTypeId) && movableType(type)) {
            d.split = false;
            d.account = _bulkAccount;
        }
    }
    _show();
}

namespace {
// The field starts hidden and without a place in a layout. _choice lays it out and _show reveals
// it after the new body is in place.
QLineEdit* amountField() {
    auto* field = new QLineEdit;
    field->setValidator(new AmountInputFormatter(field));
    field->setMaxLength(18);
    field->setAlignment(Qt::AlignRight);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->setFixedWidth(130);
    field->hide();
    return field;
}
} // namespace

void TillReportCard::addLine(const QString& typeId) {
    for (const TillTypeLine& type : _types()) {
        if (type.paymentTypeId != typeId)
            continue;
        TypeDraft& d = _draft(type);
        // At the limit nothing changes, not even the view; the add button has no action then
        // either.
        if (int(d.lines.size()) >= maxSplitLines)
            return;
        // The field belongs to the card, not to the body being shown, so it keeps its text and
        // cursor between builds. Its handler holds the type's id and looks the draft up again
        // instead of keeping a reference.
        QLineEdit* field = amountField();
        field->setParent(this);
        connect(field, &QLineEdit::textEdited, this, [this, typeId] {
            // Typing normally refreshes the totals alone. A rebuild is needed when an error line
            // has to disappear, since that line is part of the body. textEdited fires for the
            // user's typing and not for setText.
            if (auto found = _drafts.find(typeId); found != _drafts.end() && (*found)->error) {
                (*found)->error.reset();
                _show();
            }
            _refreshTotals();
        });
        d.lines.push_back(SplitLine{.account = std::nullopt, .amount = field});
    }
    _show();
}

// A split keeps at least two lines, so removal needs three or more. The lines after the removed
// one move up, and the rebuild gives their controls the new indexes.
void TillReportCard::removeLine(const QString& typeId, int index) {
    const auto found = _drafts.find(typeId);
    if (found == _drafts.end() || (*found)->lines.size() < 3 || index < 0 || index >= int((*found)->lines.size()))
        return;
    TypeDraft& d = **found;
    if (QLineEdit* field = d.lines[size_t(index)].amount)
        tabroDropLater(field);
    d.lines.erase(d.lines.begin() + index);
    d.error.reset();
    _show();
}

void TillReportCard::setLineAccount(const QString& typeId, int index, std::optional<QString> accountId) {
    const auto found = _drafts.find(typeId);
    // The index was fixed when the drop-down was built, so it is checked against the lines as they
    // are now.
    if (found == _drafts.end() || index < 0 || index >= int((*found)->lines.size()))
        return;
    (*found)->lines[size_t(index)].account = std::move(accountId);
    (*found)->error.reset();
    _show();
}

void TillReportCard::toggleSplit(const QString& typeId) {
    for (const TillTypeLine& type : _types()) {
        if (type.paymentTypeId != typeId)
            continue;
        TypeDraft& d = _draft(type);
        d.split = !d.split;
        d.error.reset();
        // The first split makes two lines: the first takes the chosen account and the whole net,
        // the second is empty. A net of 1000 thus starts as 1000 and nothing, with no remainder,
        // and the user shifts the amounts from there. On later splits the lines already exist and
        // are shown again.
        if (d.split && d.lines.empty()) {
            addLine(typeId);
            addLine(typeId);
            d.lines[0].account = d.account;
            d.lines[0].amount->setText(amountInputText(type.net.value_or(QString())));
        }
    }
    _show();
}

void TillReportCard::toggleReceipts(const QString& typeId) {
    for (const TillTypeLine& type : _types()) {
        if (type.paymentTypeId != typeId)
            continue;
        TypeDraft& d = _draft(type);
        d.receiptsOpen = !d.receiptsOpen;
        // Receipts already read are kept when the list is closed, so opening it again sends no
        // request. After a failure there are none, so reopening tries again.
        if (d.receiptsOpen && !d.receipts) {
            d.receiptsFailed = false;
            calls().run(u"receipts-"_s + typeId, [this, typeId](TabroCallTicket& ticket) -> QCoro::Task<void> {
                auto receiptsCall = _loadReceipts(ticket, typeId);
                co_await ticket.step(receiptsCall);
            });
        }
    }
    _show();
}

QCoro::Task<void> TillReportCard::_loadReceipts(TabroCallTicket& ticket, QString typeId) {
    // The shared pointer keeps the draft alive during the wait. The draft must exist before this
    // is called; both callers see to that, one by making it and the other by going through the
    // existing ones.
    const std::shared_ptr<TypeDraft> d = _drafts.value(typeId);
    try {
        auto receiptsCall =
            FinanceApi(controller()).tillOperations(_params.sessionId, ApiQuery{{u"paymentTypeId"_s, typeId}});
        QList<TillOperation> receipts = co_await ticket.step(receiptsCall);
        d->receipts = std::move(receipts);
        d->receiptsFailed = false;
    } catch (const TabroFlowEnded&) {
        throw;
    } catch (...) {
        // A failure is kept with the type, so it shows in the place of its list and leaves the
        // rest of the card usable.
        d->receiptsFailed = true;
    }
    _show();
}

void TillReportCard::confirm(const QString& typeId) {
    const auto found = _drafts.constFind(typeId);
    // A second press while the type's request is under way is ignored. The flag is set in _confirm
    // before the request is sent.
    if (found != _drafts.cend() && (*found)->confirming)
        return;
    calls().run(u"confirm-"_s + typeId, [this, typeId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto confirmCall = _confirm(ticket, typeId, true);
        co_await ticket.step(confirmCall);
    });
}

// Other listeners are told of the changed shift first, then the owner's callback is awaited if one
// was given. Callers run this after _report is up to date.
QCoro::Task<void> TillReportCard::_changed(TabroCallTicket& ticket) {
    RecordChanges::of(controller()).announce(RecordKind::tillShift, _params.sessionId, this);
    if (!_params.onChanged)
        co_return;
    auto changedCall = _params.onChanged();
    co_await ticket.step(changedCall);
}

// Starts _changed as a call of its own, for code that is not itself a coroutine, such as the
// callback of the cash block.
void TillReportCard::_tellChanged() {
    calls().run(kChanged, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto changedCall = _changed(ticket);
        co_await ticket.step(changedCall);
    });
}

// The shift is read again before others are told, so the card already holds the new state when the
// owner's callback runs.
QCoro::Task<void> TillReportCard::_reloadAndTell() {
    return calls().runAwaited(kRecorded, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
        auto changedCall = _changed(ticket);
        co_await ticket.step(changedCall);
    });
}

// One type's confirmation. Its key stays while the server may have taken the request (no answer,
// a 5xx, 401, 408, 429); any other refusal ends that request, and a corrected one goes under a new key.
QCoro::Task<bool> TillReportCard::_confirm(TabroCallTicket& ticket, QString typeId, bool announce) {
    const std::optional<TillTypeLine> type = _type(typeId);
    // An unknown type, a missing report or an already confirmed type ends here without an error
    // text; there is nothing to send.
    if (!type || !_report || _report->checkOf(typeId))
        co_return false;
    // Makes sure that a draft exists, since the lookup on the next line would give null for a type
    // nobody has touched. The shared pointer then carries it across the waits.
    _draft(*type);
    const std::shared_ptr<TypeDraft> d = _drafts.value(typeId);
    const FinanceTexts& t = Strings::of(this).finance();
    const std::optional<QList<TillAllocation>> allocated = allocations(typeId);
    if (!allocated) {
        d->error = t.trAmountWrong();
        _show();
        co_return false;
    }
    if (d->split) {
        // An unbalanced split would leave a difference that no later step can clear.
        const Money left = moneyOf(type->net) - _splitLaid(typeId).value_or(Money());
        if (!left.isZero()) {
            // With a net of 1000, lines of 600 and 300 leave 100 still to lay out; 600 and 500
            // give -100, told as 100 too much with the sign turned.
            d->error = left.isPositive() ? t.trLeft(tenge(left.toApi())) : t.trOver(tenge(Money(-left.tiyn()).toApi()));
            _show();
            co_return false;
        }
    }
    const QList<TillAllocation> sent = *allocated;
    // Set and drawn before the request goes out: the rebuilt button has no action, and both
    // confirm and checkSelected skip the type until the flag is cleared.
    d->confirming = true;
    d->error.reset();
    _show();
    const QString name = type->title();
    std::exception_ptr failure;
    try {
        auto confirmCall = FinanceApi(controller()).confirmTillType(_params.sessionId, typeId, sent, d->confirmKey);
        TillShift answer = co_await ticket.step(confirmCall);
        // The answer is the whole shift and replaces the report. The card is redrawn from it
        // before others are told, so they find it in its new state.
        _report = std::move(answer);
        d->confirming = false;
        d->selected = false;
        if (announce)
            showInfo(this, Strings::of(this).finance().trCheckedInfo(name));
        _show();
        auto changedCall = _changed(ticket);
        co_await ticket.step(changedCall);
        co_return true;
    } catch (const TabroFlowEnded&) {
        throw;
    } catch (...) {
        // The failure is kept and dealt with after the handler, because C++ does not allow
        // co_await inside a catch block and the reload below needs it.
        failure = std::current_exception();
    }
    d->confirming = false;
    bool reused = false;
    bool renew = false;
    try {
        // Thrown again just to learn its type. A failure that is not an ApiException leaves renew
        // false, so the next try goes out under the same key.
        std::rethrow_exception(failure);
    } catch (const ApiException& refusal) {
        reused = refusal.code == u"IDEMPOTENCY_KEY_REUSED";
        renew = reused || definiteRefusal(refusal);
    } catch (...) {
    }
    if (renew)
        d->confirmKey = uuidV7();
    if (reused) {
        // The server has a confirmation under that key: the card shows what it holds.
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
        // If the fresh shift shows the type as confirmed, no error is set. If not, the refusal is
        // shown on the type like other failures.
        if (_report && _report->checkOf(typeId)) {
            if (announce)
                showInfo(this, Strings::of(this).finance().trCheckedInfo(name));
            co_return false;
        }
    }
    d->error = errorMessage(failure, Strings::of(this));
    _show();
    co_return false;
}

// Confirms the selected types in turn within one call. The ids are gathered at the start, and each
// type is looked at again just before its request, because the report is replaced with each answer
// and a type may have been confirmed in the meantime.
void TillReportCard::checkSelected() {
    if (!_report || calls().busy(kBulk))
        return;
    calls().run(kBulk, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        QStringList ids;
        for (const TillTypeLine& type : _types())
            if (_draft(type).selected && !_report->checkOf(type.paymentTypeId))
                ids << type.paymentTypeId;
        int confirmed = 0;
        QString last;
        for (const QString& id : std::as_const(ids)) {
            const std::shared_ptr<TypeDraft> d = _drafts.value(id);
            if (!d || d->confirming || !_report || _report->checkOf(id))
                continue;
            // Sent without an announcement, since one message at the end covers the run. A type
            // that fails keeps its error on its own group, and the loop goes on to the next.
            auto confirmCall = _confirm(ticket, id, false);
            const bool done = co_await ticket.step(confirmCall);
            if (!done)
                continue;
            ++confirmed;
            if (const std::optional<TillTypeLine> type = _type(id))
                last = type->title();
        }
        // The words are fetched after the waits, so they are in the language then in use. One
        // confirmation is told by name, several by number, and none brings no message here.
        const FinanceTexts& t = Strings::of(this).finance();
        if (confirmed == 1)
            showInfo(this, t.trCheckedInfo(last));
        else if (confirmed > 1)
            showInfo(this, t.trCheckedMany(confirmed));
    });
    _show();
}

// Marks the unconfirmed types as selected and lets checkSelected do the work, so types that fail
// stay selected for another try.
void TillReportCard::checkAll() {
    if (!_report)
        return;
    for (const TillTypeLine& type : _types())
        if (!_report->checkOf(type.paymentTypeId))
            _draft(type).selected = true;
    _show();
    checkSelected();
}

void TillReportCard::accept() {
    // The flags are asked again because the report or the amounts may have changed since the
    // button was given its action.
    if (!_report || accepting() || !flags().mayAccept)
        return;
    const TillShift record = *_report;
    const FinanceTexts& t = Strings::of(this).finance();
    // Set when the cash is counted together with the acceptance; the null in the other case
    // decides below where the comment comes from and whether an amount is sent.
    CashCount* count = flags().cashWithShift ? &_count() : nullptr;
    if (count) {
        // The count is checked before anything is sent. A refusal is put both into the count, for
        // the cash block, and into the footer's error line.
        if (const std::optional<QString> refused = count->check(record, t)) {
            count->error = refused;
            _acceptError = refused;
            _show();
            return;
        }
        count->error.reset();
        count->fieldMessages.clear();
    }
    _acceptError.reset();
    // The amount is sent when there is a count. The comment comes from the count if there is one
    // and from the card's own field otherwise. The shortage is deducted if the user ticked it and
    // the shift still has a shortage that otherShortage accepts.
    const TillAcceptance acceptance{
        .countedAmount = count ? Money::tryInput(count->amountText()) : std::nullopt,
        .comment = (count ? count->commentText() : _comment->toPlainText()).trimmed(),
        .deductShortage = count && count->deduct && CashCount::otherShortage(record)};
    // The call keeps this flag and not the pointer, and tests _cashCount again after the wait.
    const bool withCount = count != nullptr;
    calls().run(kAccept, [this, acceptance, withCount](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::exception_ptr failure;
        try {
            auto acceptCall = FinanceApi(controller()).acceptTillSession(_params.sessionId, acceptance);
            TillShift answer = co_await ticket.step(acceptCall);
            _report = std::move(answer);
            showInfo(this, Strings::of(this).finance().trAcceptedInfo());
            _show();
            auto changedCall = _changed(ticket);
            co_await ticket.step(changedCall);
            co_return;
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        if (const std::optional<OperationRecorded> recorded = page_frame_detail::recordedOf(failure)) {
            // Accepted already: its notice, and the shift as the server has it now.
            _show();
            auto recordedCall = page_frame_detail::afterRecorded(
                QPointer<QWidget>(this), *recorded, [card = QPointer(this)]() -> QCoro::Task<void> {
                    // The notice may outlast the card, so the card is held through a guarded
                    // pointer; once it is gone, the step becomes a finished task.
                    return card ? card->_reloadAndTell() : doneTask();
                });
            co_await ticket.step(recordedCall);
            co_return;
        }
        // Messages for the amount and the comment go to the count's own fields. The footer shows
        // the first field message, or the general one if the failure names no field.
        const FieldErrorList fields = fieldErrors(failure);
        if (withCount && _cashCount) {
            _cashCount->fieldMessages.clear();
            for (const auto& [field, message] : fields)
                if (field == u"countedAmount" || field == u"comment")
                    _cashCount->fieldMessages.insert(field, message);
        }
        _acceptError = fields.isEmpty() ? errorMessage(failure, Strings::of(this)) : fields.first().second;
        _show();
    });
    _show();
}

void TillReportCard::fullReport() {
    if (!_report)
        return;
    const QString branch =
        _params.branchName ? _params.branchName(_report->restaurantId.value_or(QString())) : QString();
    WindowSpec made = tillSessionWindow(controller(), _params.sessionId, branch);
    calls().run(kReport, [this, made](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall = openWindow(this, made);
        // The call waits for the window. The shift may have been changed there, so it is read
        // again afterwards, and then the others are told.
        co_await ticket.step(windowCall);
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
        auto changedCall = _changed(ticket);
        co_await ticket.step(changedCall);
    });
}

void TillReportCard::retranslate() {
    // Shown, the card reads the shift again in the new language and is drawn with the answer
    // (reloadInLanguage); hidden, it reads nothing and is drawn in its new words once shown, so
    // the switch itself makes no part anew.
    if (!isVisible() && (_report || _loadError))
        _wordsStale = true;
}

// A card that was hidden during a language change is drawn in its new words here; _show clears the
// mark.
void TillReportCard::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    if (_wordsStale)
        _show();
}

void TillReportCard::restyle() {
    // The parts re-colour themselves; what the totals colour by their state is coloured again.
    _refreshTotals();
}

// ---- The sections made apart from the card's state

namespace {
// The payment types of the shift: the sales total, the check-all button and the bulk bar over
// the selected types, then each type's group (its account choice or split, its receipts, its
// confirmation). Made anew on each build from what the card gives; its controls act through
// the card.
class TillTypesSection {
public:
    // The record and the flags are references to what _show holds, so a section must be used up
    // within that build. The controls it makes outlive it, which is why their handlers capture the
    // card and an id and not the section.
    struct Inputs {
        const TillShift& record;
        const TillCardFlags& flags;
        // The accounts a type's money may be directed to.
        QList<TillAccount> movable;
        std::optional<QString> bulkAccount;
        bool hideChecked = false;
        bool bulkBusy = false;
        // The user may create money operations.
        bool creates = false;
        std::optional<QString> zone;
        std::function<TillReportCard::TypeDraft&(const TillTypeLine&)> draft;
        std::function<Money(const TillTypeLine&)> laid;
        // Where the split remainders made go, by type id, for the card to set again as amounts are typed.
        QHash<QString, QPointer<QLabel>>* splitLeft;
    };
    TillTypesSection(TillReportCard& card, Inputs inputs) : _card(card), _in(std::move(inputs)) {}
    QWidget* make(const FinanceTexts& t) const;

private:
    QWidget* _group(const FinanceTexts& t, const TillTypeLine& type) const;
    QWidget* _choice(const FinanceTexts& t, const TillTypeLine& type, TillReportCard::TypeDraft& d) const;
    QWidget* _receiptList(const FinanceTexts& t, const TillTypeLine& type,
                          const TillReportCard::TypeDraft& d) const;
    QWidget* _bulkBar(const FinanceTexts& t, int count) const;

    TillReportCard& _card;
    Inputs _in;
};

// The steps of a stepped acceptance: the bar of the steps with the switch that hides what is
// checked, and the back and next buttons under a step. They act through the card.
class TillCardSteps {
public:
    explicit TillCardSteps(TillReportCard& card) : _card(card) {}
    QWidget* bar(const FinanceTexts& t) const;
    QWidget* nav(const FinanceTexts& t) const;

private:
    TillReportCard& _card;
};

// The shift's facts: its header (number, status, branch, times, cashier, revenue) and the cash
// handovers that opened or closed it.
class TillShiftFacts {
public:
    // The record is held by reference into the card's report, so this object too serves a single
    // build.
    TillShiftFacts(const TillShift& record, std::optional<QString> zone)
        : _record(record), _zone(std::move(zone)) {}
    QWidget* header(const FinanceTexts& t, const QString& branch, std::function<void()> fullReport) const;
    QWidget* handover(const FinanceTexts& t, const TillHandover& handover, bool opened) const;

private:
    const TillShift& _record;
    std::optional<QString> _zone;
};

// What is left to lay out of a split type, or laid over its net.
QString splitLeftText(const FinanceTexts& t, const TillTypeLine& type, const Money& laid) {
    // The difference is taken as net minus laid: a net of 1000 with 1200 laid gives -200, which is
    // worded as 200 over. An even split shows the hint instead.
    const Money left = moneyOf(type.net) - laid;
    if (left.isZero())
        return t.trSplitHint();
    if (left.isNegative())
        return t.trOver(tenge(Money(-left.tiyn()).toApi()));
    return t.trLeft(tenge(left.toApi()));
}
} // namespace

QWidget* TillShiftFacts::header(const FinanceTexts& t, const QString& branch,
                                std::function<void()> fullReport) const {
    const TillShift& record = _record;
    const std::optional<QString>& zone = _zone;
    const QString& status = record.status;
    auto* chip = new TabroChip(tillStatusText(t, status), tillStatusTone(status));
    chip->setObjectName(u"trStatus"_s);
    auto* full = new TabroButton(TabroButtonParams{.label = t.trFullReport(),
                                                   .action = std::move(fullReport),
                                                   .glyph = TabroIcon::named(u"description"),
                                                   .kind = TabroButtonKind::row,
                                                   .compact = true,
                                                   .key = u"trFullReport"_s});
    const std::optional<QString> salesNet = record.report ? record.report->salesNet : std::nullopt;
    auto* grid = new FieldGrid(
        {fact(t.branch(), branch), fact(t.date(), dmy(record.businessDate)),
         fact(t.trOpened(), dayTime(record.openedAt, zone)),
         fact(t.trClosed(), record.closedAt ? dayTime(record.closedAt, zone) : t.trStillOpen(), true,
              u"trClosedAt"_s),
         fact(t.trCashier(), personShort(record.cashierName)),
         fact(t.trRevenue(), salesNet ? money(salesNet, &t) : t.none(), true, u"trRevenue"_s)},
        150);
    // An accepted shift with a known acceptor names that person and the time. Otherwise the status
    // hint is used, and an empty hint leaves the section without a note.
    std::optional<QString> note;
    if (status == u"ACCEPTED" && record.acceptedByName)
        note = t.trAcceptedBy(*record.acceptedByName, dayTime(record.acceptedAt, zone));
    else if (const QString hint = t.trStatusHint(status); !hint.isEmpty())
        note = hint;
    auto* section =
        new CardSection(CardSection::Params{.title = t.trShiftNo(record.number.value_or(QString())),
                                            .badges = {chip},
                                            .trailing = full,
                                            .body = grid,
                                            .note = note});
    section->setObjectName(u"trHeader"_s);
    return section;
}

QWidget* TillShiftFacts::handover(const FinanceTexts& t, const TillHandover& handover, bool opened) const {
    const std::optional<QString>& zone = _zone;
    const QString time = dayTime(handover.at(), zone);
    const std::optional<QString>& difference = handover.difference;
    const QString id = handover.id.value_or(QString());
    // Reason and comment are added when present. For the difference, a sum that tillNonZero does
    // not count as non-zero is replaced by words.
    std::vector<QWidget*> facts{
        fact(t.trHandoverFrom(), personShort(handover.fromName)),
        fact(t.trHandoverTo(), personShort(handover.toName)),
        fact(t.trHandoverFromCounted(), money(handover.fromCounted, &t)),
        fact(t.trHandoverToCounted(), money(handover.toCounted, &t)),
        fact(t.trHandoverDifference(),
             tillNonZero(difference) ? tillSignedMoney(difference) : t.trHandoverNoDifference(), true,
             u"trHandoverDiff-"_s + id)};
    if (handover.reason)
        facts.push_back(fact(t.trHandoverReason(), *handover.reason, false));
    if (handover.fromComment)
        facts.push_back(fact(t.trHandoverComment(), *handover.fromComment, false));
    QWidget* body = column({label(opened ? t.trHandoverOpened(time) : t.trHandoverClosed(time), 13, 400, mutedInk),
                            new FieldGrid(facts, 150)},
                           10);
    auto* section = new CardSection(CardSection::Params{.title = t.cuHandover(), .body = body});
    section->setObjectName(opened ? u"trHandoverOpened"_s : u"trHandoverClosed"_s);
    return section;
}

QWidget* TillCardSteps::bar(const FinanceTexts& t) const {
    std::vector<TabroSegment> segments;
    const QStringList steps = t.trSteps();
    // The value of a segment is the step counted from 0, as setStep takes it, while the label
    // counts from 1.
    for (int i = 0; i < steps.size(); ++i)
        segments.push_back(TabroSegment{.value = i,
                                        .label = QString::number(i + 1) + u". "_s + steps[i],
                                        .key = u"trStep-"_s + QString::number(i)});
    auto* bar = new TabroSegmented(TabroSegmented::Params{
        .segments = segments, .selected = _card.step(), .onChanged = [card = &_card](const QVariant& value) {
            card->setStep(value.toInt());
        }});
    bar->setObjectName(u"trSteps"_s);
    auto* hide = new TabroSwitchRow(TabroSwitchRowParams{
        .title = t.trHideChecked(), .value = _card.hideChecked(), .onChanged = [card = &_card](bool on) {
            card->setHideChecked(on);
        }});
    hide->setObjectName(u"trHideChecked"_s);
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(bar);
    layout->addWidget(hide, 0, Qt::AlignLeft);
    return box;
}

// The first step has no back button and the last no next button. The stretch between them keeps
// each on its own side. The step is read again at the press, so the move starts from the card's
// current step.
QWidget* TillCardSteps::nav(const FinanceTexts& t) const {
    auto* box = new QWidget;
    box->setObjectName(u"trStepNav"_s);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    const int step = _card.step();
    if (step > 0)
        row->addWidget(
            new TabroButton(TabroButtonParams{.label = t.trBack(),
                                              .action = [card = &_card] { card->setStep(card->step() - 1); },
                                              .glyph = TabroIcon::named(u"arrow_back"),
                                              .kind = TabroButtonKind::secondary,
                                              .compact = true,
                                              .key = u"trBack"_s}));
    row->addStretch(1);
    if (step < int(t.trSteps().size()) - 1)
        row->addWidget(
            new TabroButton(TabroButtonParams{.label = t.trNext(),
                                              .action = [card = &_card] { card->setStep(card->step() + 1); },
                                              .glyph = TabroIcon::named(u"arrow_forward"),
                                              .kind = TabroButtonKind::secondary,
                                              .compact = true,
                                              .key = u"trNext"_s}));
    return box;
}

QWidget* TillTypesSection::make(const FinanceTexts& t) const {
    const TillShift& record = _in.record;
    const TillCardFlags& f = _in.flags;
    const QString& status = record.status;
    const QList<TillTypeLine> types = record.types();
    const bool creates = _in.creates;
    QList<QWidget*> parts;
    if (const std::optional<QString> salesNet = record.report ? record.report->salesNet : std::nullopt) {
        // The payments are added up in 64 bits and narrowed once, for the text.
        qint64 payments = 0;
        for (const TillTypeLine& type : types)
            payments += type.payments.value_or(0);
        parts << label(t.trTotal(money(salesNet, &t), int(payments)), 14, 400, mutedInk, u"trTotal"_s);
    }
    if (types.isEmpty())
        parts << label(t.trNoSales(), 14, 400, mutedInk, u"trNoSales"_s);
    // With a single unconfirmed type its own button is enough, so this one appears from two on.
    // While a bulk run is under way it is built with an empty action.
    if (f.reviewable && creates && f.unconfirmed > 1) {
        auto* all = new TabroButton(TabroButtonParams{
            .label = t.trCheckAll(),
            .action = _in.bulkBusy ? std::function<void()>()
                                   : std::function<void()>([card = &_card] { card->checkAll(); }),
            .glyph = TabroIcon::named(u"done_all"),
            .kind = TabroButtonKind::secondary,
            .compact = true,
            .key = u"trCheckAll"_s});
        parts << all;
    }
    int selected = 0;
    // A draft can still be marked as selected after its type was confirmed elsewhere, so confirmed
    // types are left out of the number. The bulk bar appears from one selected type on.
    for (const TillTypeLine& type : types)
        if (_in.draft(type).selected && !record.checkOf(type.paymentTypeId))
            ++selected;
    if (selected > 0 && f.reviewable && creates)
        parts << _bulkBar(t, selected);
    for (const TillTypeLine& type : types) {
        if (_in.hideChecked && record.checkOf(type.paymentTypeId))
            continue;
        parts << _group(t, type);
    }
    QWidget* body = column(parts, 12);
    // A vertical layout would stretch the check-all button over the full width. The alignment can
    // be set only now, as column is what puts the button into a layout.
    for (QWidget* part : parts)
        if (qobject_cast<TabroButton*>(part))
            static_cast<QVBoxLayout*>(body->layout())->setAlignment(part, Qt::AlignLeft);
    // An open shift gets the note on that; a shift that could be reviewed by someone with more
    // rights is marked as view only.
    std::optional<QString> note;
    if (status == u"OPEN")
        note = t.trOpenNote();
    else if (f.reviewable && !f.mayWorkTypes)
        note = t.trViewOnly();
    auto* section = new CardSection(CardSection::Params{.title = t.pgPaymentTypes(), .body = body, .note = note});
    section->setObjectName(u"trTypes"_s);
    return section;
}

// Builds one type from its line, its check and its draft. editable means that it can still be
// confirmed by this user; choosable means that its money may be directed to another account, which
// needs a movable single account and the right to create operations.
QWidget* TillTypesSection::_group(const FinanceTexts& t, const TillTypeLine& type) const {
    const TabroTheme& theme = TabroTheme::of(&_card);
    const TillShift& record = _in.record;
    const TillCardFlags& f = _in.flags;
    const QString& id = type.paymentTypeId;
    TillReportCard::TypeDraft& d = _in.draft(type);
    const std::optional<TillTypeCheck> check = record.checkOf(id);
    const bool creates = _in.creates;
    const bool editable = f.reviewable && !check && f.mayWorkTypes;
    const bool choosable = movableType(type) && creates;
    const QList<TillTypeAccount>& accounts = type.accounts;
    const std::optional<QString>& zone = _in.zone;

    QList<QWidget*> parts;
    auto* top = new QWidget;
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSpacing(10);
    if (editable && creates) {
        auto* box = new QCheckBox;
        box->setObjectName(u"trSelect-"_s + id);
        box->setAccessibleName(t.trSelectGroup());
        box->setChecked(d.selected);
        QObject::connect(box, &QCheckBox::toggled, &_card,
                         [card = &_card, id](bool on) { card->setSelected(id, on); });
        topRow->addWidget(box, 0, Qt::AlignTop);
    }
    topRow->addWidget(label(type.title(), 16, 600, textInk, u"trTypeName-"_s + id), 1,
                      Qt::AlignTop);
    QList<QWidget*> right{label(money(type.net, &t), 16, 700, textInk, u"trNet-"_s + id)};
    if (check) {
        auto* chip = new TabroChip(t.trChecked(), TabroStatus::success);
        chip->setObjectName(u"trVerified-"_s + id);
        right << chip;
    }
    QWidget* rightColumn = column(right, 4);
    // The sum stays on one line and against the right edge. The casts hold because right starts
    // with a label made just above.
    static_cast<QLabel*>(right.first())->setWordWrap(false);
    static_cast<QLabel*>(right.first())->setAlignment(Qt::AlignRight);
    if (right.size() > 1)
        static_cast<QVBoxLayout*>(rightColumn->layout())->setAlignment(right.last(), Qt::AlignRight);
    topRow->addWidget(rightColumn, 0, Qt::AlignTop);
    parts << top;

    QString counts = t.trReceiptsCount(clampedInt(type.payments.value_or(0)));
    if (const std::optional<QString>& refunds = type.refunds; tillNonZero(refunds)) {
        // The words around the sum already say that it is a refund, so a leading minus is cut:
        // "-250.00" becomes "250.00".
        QString shown = *refunds;
        if (shown.startsWith(u'-'))
            shown = shown.mid(1);
        counts += u" · "_s + t.refunds(money(shown, &t));
    }
    parts << label(counts, 13, 400, mutedInk, u"trCounts-"_s + id);
    // The default account is named while the type awaits its check; afterwards the recorded
    // allocations show where the money went.
    if (accounts.size() == 1 && !check)
        parts << label(t.trDefaultAccount(accounts.first().accountName), 13, 400, mutedInk,
                       u"trDefault-"_s + id);
    if (check) {
        parts << label(t.trCheckedBy(personShort(check->confirmedByName), dayTime(check->confirmedAt, zone)),
                       13, 400, mutedInk, u"trCheckedBy-"_s + id);
        int n = 0;
        for (const TillCheckAllocation& allocation : check->allocations) {
            auto* row = new QWidget;
            // The running number keeps the names of the rows apart when one type has several
            // allocations.
            row->setObjectName(u"trAllocation-"_s + id + u'-' + QString::number(n++));
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(8);
            auto* icon = new QLabel;
            // An allocation that carries a transaction gets the arrows of a move, one without it
            // the account icon.
            const TabroIcon glyph =
                allocation.transactionId ? TabroIcon::named(u"swap_horiz") : TabroIcon::named(u"account_balance");
            icon->setPixmap(glyph.toIcon(theme.neutrals.icon).pixmap(18, 18));
            // The icon is a picture already drawn in one colour, so it is drawn again when the
            // theme changes.
            restyleOnTheme(icon, [icon, glyph](const TabroTheme& th) {
                icon->setPixmap(glyph.toIcon(th.neutrals.icon).pixmap(18, 18));
            });
            line->addWidget(icon);
            line->addWidget(label(allocation.accountName, 14, 400, textInk), 1);
            const std::optional<QString>& amount = allocation.amount;
            QLabel* value = label(amount ? tenge(*amount) : t.none(), 14, 600, textInk);
            value->setWordWrap(false);
            line->addWidget(value);
            parts << row;
        }
    }
    // A type that can be confirmed but not directed gets a line on where its money stays, in the
    // place where the account choice would stand.
    if (editable && !choosable) {
        QString note;
        if (type.kind == u"CASH")
            note = t.trCashStays();
        else if (accounts.size() == 1)
            note = t.trStaysOn(accounts.first().accountName);
        parts << label(note, 13, 400, mutedInk, u"trStays-"_s + id);
    }
    if (editable && choosable)
        parts << _choice(t, type, d);
    if (d.error)
        parts << label(*d.error, 13, 400, statusInk(TabroStatus::problem), u"trError-"_s + id);

    auto* actions = new QWidget;
    auto* wrap = new WrapLayout(actions, 8, true);
    const qint64 payments = type.payments.value_or(0);
    // A type with refunds and no payments still has something to list, so its button keeps an
    // action.
    const bool anyReceipts = payments != 0 || !type.refundIds.isEmpty();
    auto* receipts = new TabroButton(TabroButtonParams{
        .label = d.receiptsOpen ? t.trHideReceipts() : t.trShowReceipts(clampedInt(payments)),
        .action = anyReceipts ? std::function<void()>([card = &_card, id] { card->toggleReceipts(id); })
                              : std::function<void()>(),
        .glyph = d.receiptsOpen ? TabroIcon::named(u"expand_less") : TabroIcon::named(u"expand_more"),
        .kind = TabroButtonKind::row,
        .compact = true,
        .key = u"trReceipts-"_s + id});
    wrap->addWidget(receipts);
    if (editable) {
        // While the type's request is under way the button is built without an action; the rebuild
        // after the answer or the failure gives it back.
        auto* confirmButton = new TabroButton(TabroButtonParams{
            .label = t.trMarkChecked(),
            .action = d.confirming ? std::function<void()>()
                                   : std::function<void()>([card = &_card, id] { card->confirm(id); }),
            .glyph = TabroIcon::named(u"check"),
            .kind = TabroButtonKind::secondary,
            .compact = true,
            .key = u"trConfirm-"_s + id});
        wrap->addWidget(confirmButton);
    }
    parts << actions;
    if (d.receiptsOpen)
        parts << _receiptList(t, type, d);

    // The mark in the draft alone is not enough for the coloured border, since it can remain on a
    // type that can no longer be confirmed.
    auto* box = new TypeBox(column(parts, 6), d.selected && editable);
    box->setObjectName(u"trType-"_s + id);
    return box;
}

QWidget* TillTypesSection::_choice(const FinanceTexts& t, const TillTypeLine& type,
                                   TillReportCard::TypeDraft& d) const {
    const QString& id = type.paymentTypeId;
    std::vector<std::pair<QVariant, QString>> options;
    bool listed = false;
    for (const TillAccount& account : _in.movable) {
        const QString& accountId = account.id;
        options.emplace_back(accountId, account.title());
        listed = listed || (d.accountId && *d.accountId == accountId);
    }
    // The type's default account may be missing from the offered list. It is then added at the
    // end, because the drop-down could not show the current choice otherwise.
    if (d.accountId && !listed)
        options.emplace_back(*d.accountId, type.accounts.value(0).accountName);
    // Finds the option for a stored account id. An account that is no longer offered gives no
    // value, so the drop-down stands without a choice.
    const auto offered = [&options](const std::optional<QString>& value) -> std::optional<QVariant> {
        if (!value)
            return std::nullopt;
        for (const auto& option : options)
            if (option.first.toString() == *value)
                return option.first;
        return std::nullopt;
    };
    // An invalid or empty value from the drop-down becomes an absent account, which allocations
    // treats as no choice made.
    const auto chosen = [](const QVariant& value) {
        return value.isValid() && !value.toString().isEmpty() ? std::optional(value.toString()) : std::nullopt;
    };
    QList<QWidget*> parts;
    if (!d.split) {
        auto* select = new TabroSelect(TabroSelectParams{
            .value = offered(d.account),
            .options = options,
            .onChanged = [card = &_card, id,
                          chosen](const QVariant& value) { card->setAccount(id, chosen(value)); },
            .label = t.trToAccount()});
        select->setObjectName(u"trAccount-"_s + id);
        narrowable(select);
        parts << label(t.trToAccount(), 13, 500, textInk) << select;
        QLabel* hint = label(t.trToAccountHint(), 12, 400, mutedInk, u"trAccountHint-"_s + id);
        // Caps the hint at the height of five lines of its font, with 2 to spare.
        hint->setMaximumHeight(hint->fontMetrics().lineSpacing() * 5 + 2);
        parts << hint;
        auto* split =
            new TabroButton(TabroButtonParams{.label = t.trSplit(),
                                              .action = [card = &_card, id] { card->toggleSplit(id); },
                                              .glyph = TabroIcon::named(u"call_split"),
                                              .kind = TabroButtonKind::row,
                                              .compact = true,
                                              .key = u"trSplit-"_s + id});
        parts << split;
        QWidget* box = column(parts, 6);
        static_cast<QVBoxLayout*>(box->layout())->setAlignment(split, Qt::AlignLeft);
        return box;
    }
    const int lines = int(d.lines.size());
    for (int i = 0; i < lines; ++i) {
        const QString suffix = id + u'-' + QString::number(i);
        auto* select = new TabroSelect(TabroSelectParams{
            .value = offered(d.lines[size_t(i)].account),
            .options = options,
            .onChanged = [card = &_card, id, i,
                          chosen](const QVariant& value) { card->setLineAccount(id, i, chosen(value)); },
            .label = t.account()});
        select->setObjectName(u"trSplitAccount-"_s + suffix);
        narrowable(select);
        // This is the draft's own field, not a new one. Putting it into the layout moves it out of
        // the card, by which _show later knows that it has to be revealed.
        QLineEdit* field = d.lines[size_t(i)].amount;
        field->setObjectName(u"trSplitAmount-"_s + suffix);
        field->setPlaceholderText(t.amountTenge());
        // The action is given from three lines on, matching the limit in removeLine. The button
        // itself stays, so the lines keep their shape.
        auto* remove = new TabroButton(TabroButtonParams{
            .action = lines >= 3 ? std::function<void()>([card = &_card, id, i] { card->removeLine(id, i); })
                                 : std::function<void()>(),
            .glyph = TabroIcon::named(u"close"),
            .kind = TabroButtonKind::row,
            .compact = true,
            .key = u"trSplitRemove-"_s + suffix});
        remove->setToolTip(t.removeLine());
        remove->setAccessibleName(t.removeLine());
        auto* amountRow = new QWidget;
        auto* amountLine = new QHBoxLayout(amountRow);
        amountLine->setContentsMargins(0, 0, 0, 0);
        amountLine->setSpacing(8);
        amountLine->addWidget(field);
        amountLine->addWidget(remove);
        // The limit grows with the text: at a text scale of 1.5 the account and the amount stand
        // in one row from 720 instead of 480.
        auto* line = new WidthFlip(WidthFlip::Params{
            .first = select,
            .second = amountRow,
            .wide = [](const QWidget* self, int width) { return width >= kSplitLineRow * tabroTextScale(self); },
            .wideGap = 8,
            .narrowGap = 8,
            .narrowAlign = Qt::AlignRight});
        line->setObjectName(u"trSplitLine-"_s + suffix);
        parts << line;
    }
    // Coloured by what is left to lay out, again on a change of theme (the card's totals).
    QLabel* left = tabroPlainLabel(splitLeftText(t, type, _in.laid(type)), 13, 400, TabroTheme::of().neutrals.muted,
                                   u"trSplitLeft-"_s + id);
    // Registered so that _refreshTotals can change the text and colour while the user types,
    // without a rebuild. _show clears the register before the sections are made.
    _in.splitLeft->insert(id, left);
    parts << left;
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new TabroButton(
        TabroButtonParams{.label = t.trAddAccount(),
                          .action = lines < TillReportCard::maxSplitLines
                                        ? std::function<void()>([card = &_card, id] { card->addLine(id); })
                                        : std::function<void()>(),
                          .glyph = TabroIcon::named(u"add"),
                          .kind = TabroButtonKind::row,
                          .compact = true,
                          .key = u"trAddLine-"_s + id}));
    row->addWidget(new TabroButton(TabroButtonParams{.label = t.trUnsplit(),
                                                     .action = [card = &_card, id] { card->toggleSplit(id); },
                                                     .glyph = TabroIcon::named(u"call_merge"),
                                                     .kind = TabroButtonKind::row,
                                                     .compact = true,
                                                     .key = u"trUnsplit-"_s + id}));
    row->addStretch(1);
    parts << buttons;
    return column(parts, 10);
}

// Three states in turn: a failed read shows its message, a read under way a bar, a finished one
// the list. An empty answer counts as finished and gives a list with its heading alone.
QWidget* TillTypesSection::_receiptList(const FinanceTexts& t, const TillTypeLine& type,
                                        const TillReportCard::TypeDraft& d) const {
    const QString& id = type.paymentTypeId;
    if (d.receiptsFailed)
        return label(t.trReceiptsFailed(), 13, 400, statusInk(TabroStatus::problem), u"trReceiptsFailed-"_s + id);
    if (!d.receipts) {
        auto* bar = new QProgressBar;
        bar->setObjectName(u"trReceiptsLoading-"_s + id);
        // A range from 0 to 0 makes Qt show the bar as busy, without a share of work done.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(4);
        return bar;
    }
    QList<TillOperation> receipts = *d.receipts;
    // Sorts a copy by the time as text, leaving the draft's list in the server's order. The stable
    // sort keeps that order for receipts with equal times.
    std::stable_sort(receipts.begin(), receipts.end(),
                     [](const TillOperation& a, const TillOperation& b) { return a.atText < b.atText; });
    const std::optional<QString>& zone = _in.zone;
    std::vector<TillReceiptRows::Row> rows;
    for (const TillOperation& receipt : receipts) {
        const std::optional<QString>& amount = receipt.amount;
        // A receipt without a payer is shown as a guest's. Refunds go through tillSignedMoney,
        // other kinds through the plain money text.
        rows.push_back(TillReceiptRows::Row{.key = u"receipt-"_s + receipt.id,
                                            .time = hm(receipt.at, zone),
                                            .title = receipt.title,
                                            .cashier = personShort(receipt.byName),
                                            .payer = receipt.payer ? *receipt.payer : t.guest(),
                                            .amount = receipt.kind == u"REFUND" ? tillSignedMoney(amount)
                                                                                : money(amount, &t)});
    }
    auto* list = new TillReceiptRows(TillReceiptRows::Heads{.time = t.trTime(),
                                                            .operation = t.operation(),
                                                            .cashier = t.trCashier(),
                                                            .payer = t.trPayer(),
                                                            .amount = Strings::of(&_card).cashDesk().sum()});
    list->setObjectName(u"trReceiptList-"_s + id);
    list->setRows(std::move(rows));
    auto* box = new ToneBox(list, [](const TabroTheme& theme) { return theme.neutrals.background; }, 10,
                            QMargins(10, 6, 10, 6));
    box->setObjectName(u"trReceiptsBox-"_s + id);
    return box;
}

// Holds the number of selected types, one account for them and two separate actions: setting the
// account changes the drafts alone, checking sends the confirmations. The first has no action
// until an account is chosen, the second none while a bulk run is under way.
QWidget* TillTypesSection::_bulkBar(const FinanceTexts& t, int count) const {
    auto* inner = new QWidget;
    auto* wrap = new WrapLayout(inner, 10, true);
    QLabel* selected = label(t.trSelected(count), 14, 600, [](const TabroTheme& th) { return th.palette.onSoft; }, u"trBulkCount"_s);
    selected->setWordWrap(false);
    wrap->addWidget(selected);
    std::vector<std::pair<QVariant, QString>> options;
    for (const TillAccount& account : _in.movable)
        options.emplace_back(account.id, account.title());
    std::optional<QVariant> value;
    if (_in.bulkAccount)
        value = *_in.bulkAccount;
    auto* select = new TabroSelect(TabroSelectParams{
        .value = value,
        .options = options,
        .onChanged =
            [card = &_card](const QVariant& chosen) {
                card->setBulkAccount(chosen.toString().isEmpty() ? std::nullopt
                                                                 : std::optional(chosen.toString()));
            },
        .label = t.trToAccount()});
    select->setObjectName(u"trBulkAccount"_s);
    narrowable(select);
    select->setMinimumWidth(200);
    select->setMaximumWidth(280);
    wrap->addWidget(select);
    wrap->addWidget(new TabroButton(TabroButtonParams{
        .label = t.trSetForSelected(),
        .action = _in.bulkAccount ? std::function<void()>([card = &_card] { card->applyBulk(); })
                                  : std::function<void()>(),
        .kind = TabroButtonKind::secondary,
        .compact = true,
        .key = u"trBulkApply"_s}));
    wrap->addWidget(new TabroButton(TabroButtonParams{
        .label = t.trCheckSelected(),
        .action = _in.bulkBusy ? std::function<void()>()
                               : std::function<void()>([card = &_card] { card->checkSelected(); }),
        .glyph = TabroIcon::named(u"check"),
        .kind = TabroButtonKind::secondary,
        .compact = true,
        .key = u"trBulkCheck"_s}));
    auto* bar = new ToneBox(inner, [](const TabroTheme& theme) { return theme.palette.soft; }, 12,
                            QMargins(12, 10, 12, 10));
    bar->setObjectName(u"trBulk"_s);
    return bar;
}

// ---- Building

// The inputs and the keyed parts outlive a build: out of the old body before it goes.
void TillReportCard::_detachKept() {
    // Collects the comment, the cash block, the operations step and the amount fields of all
    // drafts, including those of types that are not split now.
    QList<QWidget*> kept{_comment};
    if (_cash)
        kept << _cash;
    if (_ops)
        kept << _ops;
    for (const std::shared_ptr<TypeDraft>& d : std::as_const(_drafts))
        for (const SplitLine& line : d->lines)
            if (line.amount)
                kept << line.amount;
    // As children of the card they are out of reach of the old body's deletion. They stay hidden
    // until _show finds them placed in the new body.
    for (QWidget* widget : kept) {
        widget->hide();
        widget->setParent(this);
    }
}

// Builds the body anew from the report, the drafts and the step. The order matters: kept widgets
// are detached first, sections made next, the old body replaced after that, and the kept widgets
// shown last. Without a report it shows the spinner or the failure and stops.
void TillReportCard::_show() {
    _wordsStale = false;
    _detachKept();
    _splitLeft.clear();
    if (!_report) {
        _spinner->setVisible(!_loadError);
        if (_loadError) {
            // An earlier failure's placeholder is removed first, or two would stand in the layout
            // after a second failed read.
            delete _placeholder.data();
            _placeholder = new CardPlaceholder(TabroIcon::named(u"cloud_off"), *_loadError);
            _placeholder->setObjectName(u"trLoadFailed"_s);
            _root->addWidget(_placeholder, 1, Qt::AlignCenter);
        }
        return;
    }
    _spinner->hide();
    delete _placeholder.data();
    const FinanceTexts& t = Strings::of(this).finance();
    const TillCardFlags f = flags();
    const TillShift& record = *_report;
    // A shift that can't be stepped through is drawn as the first step, whatever step was chosen
    // before.
    const int shownStep = f.stepped ? _step : 0;
    const QString& status = record.status;

    const TillShiftFacts facts(record, tillZone(controller(), record.restaurantId));
    const QString branch =
        _params.branchName ? _params.branchName(record.restaurantId.value_or(QString())) : QString();
    const TillCardSteps steps(*this);
    std::vector<QWidget*> sections{facts.header(t, branch, [this] { fullReport(); })};
    if (f.stepped)
        sections.push_back(steps.bar(t));
    if (shownStep > 0) {
        // The key holds the step, so a rebuild within one step keeps the operations block and what
        // it shows. Going from step 1 to step 2 makes a new one, as the first lists outgoing and
        // the second incoming operations.
        const QString key = u"ops-"_s + _params.sessionId + u'-' + QString::number(shownStep);
        if (!_ops || _opsKey != key) {
            delete _ops.data();
            _ops = new TillCashOpsStep(controller(),
                                       TillCashOpsParams{.sessionId = _params.sessionId,
                                                         .direction = shownStep == 1 ? u"OUT"_s : u"IN"_s,
                                                         .hideChecked = _hideChecked});
            _ops->setProperty("key", key);
            _opsKey = key;
        }
        sections.push_back(_ops);
        sections.push_back(steps.nav(t));
    } else {
        // A step shown again is made anew.
        delete _ops.data();
        _opsKey.clear();
        if (record.openedByHandover)
            sections.push_back(facts.handover(t, *record.openedByHandover, true));
        if (record.closedByHandover)
            sections.push_back(facts.handover(t, *record.closedByHandover, false));
        // An open shift has no cash section. If a block is left over from another status, it is
        // deleted together with its key, so that a later build starts with a new one.
        if (status != u"OPEN") {
            sections.push_back(_cashSection(t, f));
        } else if (_cash) {
            delete _cash.data();
            _cashKey.clear();
        }
        const TillTypesSection types(
            *this, {.record = record,
                    .flags = f,
                    .movable = _movable(),
                    .bulkAccount = _bulkAccount,
                    .hideChecked = _hideChecked,
                    .bulkBusy = calls().busy(kBulk),
                    .creates = RightsTable::allowsAction(controller(), u"money/createOperation"_s),
                    .zone = tillZone(controller(), record.restaurantId),
                    .draft = [this](const TillTypeLine& type) -> TypeDraft& { return _draft(type); },
                    .laid = [this](const TillTypeLine& type) { return _laid(type); },
                    .splitLeft = &_splitLeft});
        sections.push_back(types.make(t));
        // A full acceptor writes the comment here unless the cash block collects it with the
        // count, which is the same split accept makes. A comment already recorded is shown in
        // other cases too.
        if ((f.reviewable && f.fullAcceptor && !f.cashWithShift) || record.acceptComment)
            sections.push_back(_commentSection(t, f));
        if (f.stepped)
            sections.push_back(steps.nav(t));
    }
    QWidget* footer = f.stepped ? _footer(t, f) : nullptr;

    // The scroll position is read from the old body before it goes and set on the new one, so a
    // change low on the card does not throw the user back to the top.
    const int at = _body ? _body->scroll()->verticalScrollBar()->value() : 0;
    if (_body) {
        // The old body is hidden now and deleted later, because _show is often reached from the
        // handler of a control inside it, which must be able to return first.
        _root->removeWidget(_body);
        _body->hide();
        tabroDropLater(_body);
    }
    _body = new CardBody(CardBody::Params{.sections = sections, .compact = true, .bottomBar = footer}, this);
    _body->setObjectName(u"trCard"_s);
    _root->addWidget(_body, 1);
    // A kept widget whose parent is no longer the card was placed by one of the sections. The
    // others, such as the fields of a type that is not split, stay hidden.
    for (QWidget* kept : std::initializer_list<QWidget*>{_comment, _cash, _ops})
        if (kept && kept->parent() != this)
            kept->show();
    for (const std::shared_ptr<TypeDraft>& d : std::as_const(_drafts))
        for (const SplitLine& line : d->lines)
            if (line.amount && line.amount->parent() != this)
                line.amount->show();
    _body->show();
    _body->scroll()->verticalScrollBar()->setValue(at);
    // The footer was built with empty labels and a button without an action; this fills them and
    // colours the split remainders.
    _refreshTotals();
}

QWidget* TillReportCard::_cashSection(const FinanceTexts& t, const TillCardFlags& f) {
    const TillShift& record = *_report;
    // The key holds what shapes the block: the status and whether its count goes with the
    // acceptance. While it stays the same the block is kept and is just given the fresh shift, so
    // its own state is not lost on a rebuild.
    const QString key = u"cash-"_s + record.status + u'-' + yesNo(f.cashWithShift);
    if (_cash && _cashKey == key) {
        _cash->setShift(record);
    } else {
        // The old block goes before the new one is made, since both may work on the same shared
        // count and the old one hands the fields back as it is destroyed.
        delete _cash.data();
        _cash =
            new CashAcceptBlock(controller(),
                                CashAcceptParams{.shift = record,
                                                 .onAccepted =
                                                     [this](const TillShift& answer) {
                                                         _report = answer;
                                                         // The block that tells this goes with the build:
                                                         // after its call.
                                                         QTimer::singleShot(0, this, [this] {
                                                             _show();
                                                             _tellChanged();
                                                         });
                                                     },
                                                 .primary = !f.mayWorkTypes,
                                                 .showCashierCount = true,
                                                 .count = f.cashWithShift ? &_count() : nullptr,
                                                 .onEdited =
                                                     [this] {
                                                         // Editing the count makes the last refusal out of
                                                         // date. The test keeps further typing from
                                                         // refreshing the totals when there is no error to
                                                         // clear.
                                                         if (_acceptError) {
                                                             _acceptError.reset();
                                                             _refreshTotals();
                                                         }
                                                     },
                                                 .refresh = [card = QPointer(this)]() -> QCoro::Task<void> {
                                                     return card ? card->_reloadAndTell() : doneTask();
                                                 }},
                                this);
        _cash->setObjectName(key);
        _cash->hide();
        _cashKey = key;
    }
    auto* section = new CardSection(CardSection::Params{.title = t.trCashTitle(), .body = _cash});
    section->setObjectName(u"trCash"_s);
    return section;
}

QWidget* TillReportCard::_commentSection(const FinanceTexts& t, const TillCardFlags& f) {
    _comment->setPlaceholderText(t.comment());
    // The section can also appear just to show a recorded comment; the field is then disabled and
    // read-only.
    const bool enabled = f.reviewable && f.fullAcceptor;
    _comment->setReadOnly(!enabled);
    _comment->setEnabled(enabled);
    QLabel* hint = label(t.trShiftCommentHint(), 12, 400, mutedInk);
    hint->setMaximumHeight(hint->fontMetrics().lineSpacing() * 5 + 2);
    QWidget* body = column({label(t.comment(), 13, 500, textInk), _comment, hint}, 4);
    auto* section = new CardSection(CardSection::Params{.title = t.trShiftComment(), .body = body});
    section->setObjectName(u"trCommentSection"_s);
    return section;
}

// Makes the footer's parts and stores them in members for _refreshTotals to fill. The members
// point to the newest build, and the button is set to null for a user without the full right, so
// an older one is not addressed.
QWidget* TillReportCard::_footer(const FinanceTexts& t, const TillCardFlags& f) {
    _allocated = label(QString(), 14, 600, textInk, u"trAllocated"_s);
    _difference = label(QString(), 13, 400, mutedInk, u"trDifference"_s);
    // The difference is coloured by a span inside its text, so the label must read rich text;
    // _refreshTotals escapes the words it puts in.
    _difference->setTextFormat(Qt::RichText);
    _acceptErrorLine = label(QString(), 13, 400, statusInk(TabroStatus::problem), u"trAcceptError"_s);
    QList<QWidget*> texts{_allocated.data(), _difference.data(), _acceptErrorLine.data()};
    QWidget* textColumn = column(texts, 4);
    QWidget* footer = textColumn;
    _acceptButton = nullptr;
    if (f.fullAcceptor) {
        _acceptButton = new TabroButton(TabroButtonParams{.label = t.acceptShift(),
                                                          .glyph = TabroIcon::named(u"done_all"),
                                                          .kind = TabroButtonKind::main,
                                                          .key = u"trAccept"_s});
        footer = new WidthFlip(WidthFlip::Params{
            .first = textColumn,
            .second = _acceptButton,
            .wide = [](const QWidget* self, int width) { return width >= kFooterRow * tabroTextScale(self); },
            .wideGap = 12,
            .narrowGap = 10,
            .narrowAlign = Qt::AlignRight});
    }
    auto* box = new QWidget;
    box->setObjectName(u"trFooter"_s);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->addWidget(footer);
    return box;
}

// What typing and the acceptance's call change: the totals, the split remainders and the button.
void TillReportCard::_refreshTotals() {
    // Runs on typing, on a change in the card's calls, on a change of theme and at the end of
    // _show. The footer's parts are tested one by one, as a shift that is not stepped has no
    // footer.
    if (!_report)
        return;
    const FinanceTexts& t = Strings::of(this).finance();
    const TabroTheme& theme = this->theme();
    const TillCardFlags f = flags();
    if (_allocated)
        _allocated->setText(t.trAllocated(tenge(f.laid.toApi()), tenge(f.net.toApi())));
    if (_difference) {
        const QColor tone = f.difference.isZero() ? theme.status(TabroStatus::success).foreground : theme.problem.foreground;
        // The words are escaped because they are set as rich text, where a "<" or "&" would be
        // read as markup. The colour comes in as a plain name from the theme.
        QString html = u"<span style=\"font-weight:600;color:%1\">%2</span>"_s.arg(
            tone.name(), t.trDifference(tillMoney(f.difference.toApi(), &t)).toHtmlEscaped());
        if (f.unconfirmed > 0)
            html += u" · "_s + t.trNotChecked(f.unconfirmed).toHtmlEscaped();
        if (f.cashWaiting)
            html += u" · "_s + t.trCashWaiting().toHtmlEscaped();
        _difference->setText(html);
    }
    if (_acceptErrorLine) {
        _acceptErrorLine->setText(_acceptError.value_or(QString()));
        _acceptErrorLine->setVisible(_acceptError.has_value());
    }
    // Giving or taking the action is what switches the button, so it follows the typed amounts:
    // with a difference of 200 it has none, and it gets one when the last gap closes and the other
    // conditions hold.
    if (_acceptButton)
        _acceptButton->setAction(f.mayAccept ? std::function<void()>([this] { accept(); }) : std::function<void()>());
    // Goes through the remainder labels of the current build and skips those already destroyed. An
    // even split is muted; a remainder or an excess takes the problem colour.
    for (auto it = _splitLeft.begin(); it != _splitLeft.end(); ++it) {
        if (!it.value())
            continue;
        for (const TillTypeLine& type : _types())
            if (type.paymentTypeId == it.key()) {
                const Money left = moneyOf(type.net) - _laid(type);
                it.value()->setText(splitLeftText(t, type, _laid(type)));
                tabroStyleLabel(it.value(), 13, 400, left.isZero() ? theme.neutrals.muted : theme.problem.foreground);
            }
    }
}

#include "moc_till_report_card.cpp"
