/*
 * Shows the money one person holds from one till: a head with the amount, an optional correction
 * form and the ledger of entries. load() fills _entries and then _handovers, and _refreshEntries
 * turns both into rows that CustodyEntryRows makes on demand and paints itself. Opening or closing
 * the form rebuilds the sections, while the form and the ledger's widgets are carried over into
 * the new body. A new correction and a resent one both go through _send, which sets _saving to
 * lock the form. After a recorded change the card calls onChanged, which may replace it.
 */
#include "ui/finance/till/custody_card.h"

#include "api/api_exception.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/control/journal_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "theme/tabro_pressable.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_errors.h"
#include "ui/common/form_helpers.h"
#include "ui/common/kept_notice.h"
#include "ui/common/message_area.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/cash_accept_block.h"
#include "ui/finance/till/till_common.h"
#include "ui/finance/till/till_report_card.h"
#include "ui/journal/journal_common.h"
#include "widgets/components.h"
#include "widgets/date_time_pickers.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// The earliest day a correction may carry: the lower bound of both the date picker and setDate.
const QDate CustodyCard::firstDay(2026, 1, 1);

namespace {
const QString kLoad = u"load"_s;
const QString kSave = u"save"_s;
const QString kDate = u"date"_s;
const QString kShift = u"shift"_s;

// Space above and below the content of an entry. _layOut adds it at both ends, so it is part of
// the measured height.
constexpr int kPad = 10;
// From this many entries the card's scroll bar stays.
constexpr int kLongLedger = 40;
constexpr int kLineGap = 2;

// A plain label in the tone, re-coloured when the theme changes.
QLabel* styled(QWidget* parent, double size, int weight, const ThemeInk& tone, const QString& key = {}) {
    QLabel* label = tabroMakeLabel(parent, QString());
    if (!key.isEmpty())
        label->setObjectName(key);
    return followTheme(label, size, weight, tone);
}

// A fact of the head: a small muted label over a 15 px semibold value, both in the language
// shown now.
QWidget* fact(QWidget* parent, BoundTexts& texts, TextOf caption, TextOf value, const QString& key) {
    // The key names the value's label and not the box around it, so a search by the key finds the
    // text shown.
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    QLabel* top = texts.text(styled(box, 12, 400, mutedInk), std::move(caption));
    QLabel* shown = texts.text(styled(box, 15, 600, textInk, key), std::move(value));
    column->addWidget(top);
    column->addWidget(shown);
    return box;
}

// The entries' fonts and their one-line heights, made once: a long ledger measures thousands.
struct EntryFonts {
    QFont body = tabroKitFont(14);
    QFont bold = tabroKitFont(14, 600);
    QFont small = tabroKitFont(13);
    QFont smallBold = tabroKitFont(13, 600);
    QFont head = tabroKitFont(12, 600);
    QFont meta = tabroKitFont(12);
    // Keyed by the font's address and not its contents, so lineHeight may be given only the fonts
    // of this struct. The address of a temporary font could later belong to another one and return
    // the wrong height.
    QHash<const QFont*, int> lines; // by the fonts above
    // Declared after the fonts because members are initialised in the order of declaration, and
    // the metrics are built from them.
    QFontMetrics boldMetrics{bold};
    QFontMetrics smallBoldMetrics{smallBold};
};
// Made at the first call and not at program start, since Qt can measure fonts only once the
// application object exists.
EntryFonts& fonts() {
    static EntryFonts made;
    return made;
}

// Measures two letters that reach above and below the line, at a width far too large to wrap, and
// keeps the result for the font.
int lineHeight(const QFont& font) {
    QHash<const QFont*, int>& lines = fonts().lines;
    auto known = lines.constFind(&font);
    if (known == lines.cend())
        known = lines.insert(&font, tabroWrappedHeight(font, 10000, u"Xg"_s));
    return *known;
}

// A text's height at a width: one line without laying it out when it surely fits.
int heightOf(const QFont& font, int width, const QString& text) {
    // Empty text takes no height at all, not one line, so an absent value does not stretch its
    // entry.
    if (text.isEmpty())
        return 0;
    if (tabroFitsOneLine(font, width, text))
        return lineHeight(font);
    return tabroWrappedHeight(font, std::max(1, width), text);
}

const QFont& bodyFont() {
    return fonts().body;
}
const QFont& boldFont() {
    return fonts().bold;
}
const QFont& smallFont() {
    return fonts().small;
}
const QFont& smallBold() {
    return fonts().smallBold;
}
const QFont& headFont() {
    return fonts().head;
}
const QFont& metaFont() {
    return fonts().meta;
}
} // namespace

// The sign is written here and the amount formatted without one: "-1500.00" becomes the minus sign
// followed by the sum for 1500. Zero counts as not negative and gets a plus.
QString custodySigned(const QString& amount) {
    const Money value = Money::parse(amount);
    if (value.isNegative())
        return u"−"_s + tenge(Money(-value.tiyn()).toApi());
    return u"+"_s + tenge(value.toApi());
}

// ---- The entries

struct CustodyEntryRows::Box {
    QRect when;
    QRect kind;
    std::vector<QRect> lines;
    QRect history;
    QRect amount;
    QRect balance;
    QRect who;
    QRect meta;
    QRect chevron;
    int bottom = 0;
};

CustodyEntryRows::CustodyEntryRows(Heads heads, QWidget* parent) : TabroPaintedList(parent), _heads(std::move(heads)) {
    setObjectName(u"custodyEntryRows"_s);
}

// Row 0 of the painted list is the heads, so only that row is measured and painted anew. Entries
// start at row 1, which is why the methods below convert with index - 1 and i + 1.
void CustodyEntryRows::setHeads(Heads heads) {
    _heads = std::move(heads);
    rowChanged(0);
}

// Takes rows that are already made. Every slot is filled, so the maker of an earlier call is
// dropped and not needed again.
void CustodyEntryRows::setRows(std::vector<Row> rows) {
    _rows.clear();
    _rows.reserve(rows.size());
    for (Row& row : rows)
        _rows.push_back(std::make_unique<Row>(std::move(row)));
    _make = nullptr;
    _all.clear();
    rowsChanged();
}

// Takes a count and a maker. The slots start empty, and _row fills one when it is first asked for.
// The maker must therefore hold all it needs for as long as these rows stand. A negative count
// gives an empty list.
void CustodyEntryRows::setRows(int count, std::function<Row(int index)> make) {
    _make = std::move(make);
    _rows.clear();
    _rows.resize(size_t(std::max(0, count)));
    _all.clear();
    rowsChanged();
}

// Makes the entry on first use and keeps it, so measuring, painting and hit tests share one copy.
// The reference lasts until the next setRows. The index counts entries, without the head.
const CustodyEntryRows::Row& CustodyEntryRows::_row(int index) const {
    std::unique_ptr<Row>& slot = _rows[size_t(index)];
    if (!slot)
        slot = std::make_unique<Row>(_make(index));
    return *slot;
}

// Makes every entry still missing and copies them all, so on a long ledger it costs far more than
// _row. The returned list is refilled by the next call.
const std::vector<CustodyEntryRows::Row>& CustodyEntryRows::rows() const {
    _all.clear();
    _all.reserve(_rows.size());
    for (int i = 0; i < int(_rows.size()); ++i)
        _all.push_back(_row(i));
    return _all;
}

QSize CustodyEntryRows::sizeHint() const {
    // At the width the list stands at: a hint at any other would measure every entry again.
    const int at = std::max(width(), 1);
    return {at, heightForWidth(at)};
}

// The threshold grows with the text scale, because larger text needs wider columns. measureRow
// applies the same rule to the width it is given, and the two must stay alike.
bool CustodyEntryRows::table() const {
    return width() >= tableFrom * TabroTextScale::factor();
}

// Returns the entry's index without the head, or -1. The search makes each entry it passes, so an
// unknown key makes them all.
int CustodyEntryRows::indexOf(const QString& key) const {
    for (int i = 0; i < int(_rows.size()); ++i)
        if (_row(i).key == key)
            return i;
    return -1;
}

QRect CustodyEntryRows::rowRect(const QString& key) const {
    // One is added to step over the head, which is row 0 of the painted list.
    const int at = indexOf(key);
    return at < 0 ? QRect() : rowRect(at + 1);
}

QRect CustodyEntryRows::historyRect(const QString& handoverId) const {
    for (int i = 0; i < int(_rows.size()); ++i) {
        if (_row(i).historyId != handoverId)
            continue;
        const QRect box = rowRect(i + 1);
        // Laid out by the same method as the painting, so the rectangle is where the link is
        // drawn. An entry without a handover cannot match, as its history id is absent.
        return _layOut(_row(i), box, table()).history;
    }
    return {};
}

namespace {
// The five columns across the width less the chevron: gaps of 12, and 20 before the last.
std::array<QRect, 5> columns(const QRect& box) {
    std::array<QRect, 5> out;
    // Three gaps of 12 and one of 20 make 56. The loop below must hand out the same gaps, or the
    // last column would run into the chevron.
    const int gaps = 3 * 12 + 20;
    const int room = std::max(0, box.width() - CustodyEntryRows::chevron - gaps);
    int sum = 0;
    for (const int share : CustodyEntryRows::shares)
        sum += share;
    int x = box.left();
    int given = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // Whole-number division rounds the first four columns down, so the last one takes what is
        // left. If they come to 397 of a room of 500, it gets 103, and no pixel is lost.
        const int w = i + 1 == out.size() ? room - given : room * CustodyEntryRows::shares[i] / sum;
        out[i] = QRect(x, box.top(), w, box.height());
        // The wider gap follows the balance, which is aligned right, while the name after it is
        // aligned left; at 12 the two would stand closest of all the columns.
        x += w + (i == 3 ? 20 : 12);
        given += w;
    }
    return out;
}
} // namespace

// The single source of an entry's geometry: measureRow takes its height from here, paintRow its
// places, and historyRect and cellUnder the link's rectangle. Changing a font or gap in paintRow
// alone would make the text overrun its measured box.
CustodyEntryRows::Box CustodyEntryRows::_layOut(const Row& row, const QRect& box, bool table) const {
    Box b;
    // The extra pixel leaves room for the divider that paintRow draws along the top edge of the
    // box.
    const int top = box.top() + kPad + 1;
    // QRect::right() is the last pixel inside the rectangle, so the edge is right() + 1. The same
    // holds for bottom() below, where + 1 gives the first free pixel.
    b.chevron = QRect(box.right() + 1 - chevron, box.top(), chevron, box.height());
    int y = top;
    int textLeft = box.left();
    int textWidth = box.width() - chevron;
    if (table) {
        const std::array<QRect, 5> cols = columns(box);
        const auto cell = [top](const QRect& col, const QFont& font, const QString& text) {
            return QRect(col.left(), top, col.width(), heightOf(font, col.width(), text));
        };
        b.when = cell(cols[0], bodyFont(), row.when);
        b.amount = cell(cols[2], boldFont(), row.amount);
        b.balance = cell(cols[3], bodyFont(), row.balance);
        b.who = cell(cols[4], bodyFont(), row.who);
        b.kind = cell(cols[1], bodyFont(), row.kind);
        // In the table the extra lines and the link stand under the kind, in its column, and not
        // across the whole entry.
        textLeft = cols[1].left();
        textWidth = cols[1].width();
        y = b.kind.bottom() + 1;
    } else {
        // The amount gets the width of its text plus 2, but at most half the row, and the kind
        // gets the rest less a gap of 12. With 300 to share and an amount 90 wide, the amount
        // takes 92 and the kind 196.
        const int amountWidth = std::min(textWidth / 2, fonts().boldMetrics.horizontalAdvance(row.amount) + 2);
        b.amount = QRect(textLeft + textWidth - amountWidth, top, amountWidth, lineHeight(boldFont()));
        const int kindWidth = std::max(1, textWidth - amountWidth - 12);
        b.kind = QRect(textLeft, top, kindWidth, heightOf(boldFont(), kindWidth, row.kind));
        // The kind may wrap to several lines while the amount has one, so the next line starts
        // under the lower of the two.
        y = std::max(b.kind.bottom(), b.amount.bottom()) + 1 + kLineGap;
        // paintRow joins the same three texts in the same way. A different order or separator
        // there could wrap otherwise and no longer fit this height.
        const QString meta = QStringList{row.when, row.balance, row.who}.join(u" · "_s);
        b.meta = QRect(textLeft, y, textWidth, heightOf(metaFont(), textWidth, meta));
        y = b.meta.bottom() + 1;
    }
    for (qsizetype i = 0; i < row.lines.size(); ++i) {
        // The first line of a handover is its heading and is measured bold. paintRow makes the
        // same choice.
        const QFont& font = row.handover && i == 0 ? smallBold() : smallFont();
        y += kLineGap;
        b.lines.emplace_back(textLeft, y, textWidth, heightOf(font, textWidth, row.lines[i]));
        y = b.lines.back().bottom() + 1;
    }
    if (row.historyId) {
        y += 4;
        // The link is as wide as its label plus 4, within the text's width, so a tap beside it
        // counts as a tap on the entry.
        const int w = std::min(textWidth, fonts().smallBoldMetrics.horizontalAdvance(row.historyLabel) + 4);
        b.history = QRect(textLeft, y, w, lineHeight(smallBold()) + 4);
        y = b.history.bottom() + 1;
    }
    // In the table a long name or date may reach lower than the lines under the kind, so the
    // lowest part sets the height. In the narrow form the unused rectangles are null and cannot
    // raise it.
    int bottom = y;
    for (const QRect& r : {b.when, b.amount, b.balance, b.who})
        bottom = std::max(bottom, r.bottom() + 1);
    b.bottom = bottom + kPad;
    return b;
}

QString CustodyEntryRows::measureKey(int index) const {
    // The head by its texts; each entry has its own time, so keying entries would only cost.
    return index == 0 ? u"head"_s + _heads.when + _heads.what + _heads.who : QString();
}

// Works from the width it is asked about and not from width(), since a height may be wanted for a
// width the list does not have yet.
int CustodyEntryRows::measureRow(int index, int width) const {
    const bool asTable = width >= tableFrom * TabroTextScale::factor();
    // Without the table the head keeps its place as row 0 with a height of 0, so the entries'
    // indexes do not shift. The 2 * 8 is the padding that paintRow takes off above and below.
    if (index == 0)
        return asTable ? lineHeight(headFont()) + 2 * 8 : 0;
    // Laid out from 0, so the bottom edge is the height itself. The box has no height yet, and
    // only the chevron and the column rectangles would use it.
    const Box b = _layOut(_row(index - 1), QRect(0, 0, width, 0), asTable);
    return b.bottom;
}

void CustodyEntryRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const bool asTable = table();
    if (index == 0) {
        if (!asTable)
            return;
        p.fillRect(box, t.neutrals.surface);
        const std::array<QRect, 5> cols = columns(box.adjusted(0, 8, 0, -8));
        p.setFont(headFont());
        p.setPen(t.neutrals.muted);
        const std::array<QString, 5> heads{_heads.when, _heads.what, _heads.sum, _heads.balance, _heads.who};
        // Columns 2 and 3, the sum and the balance, have their heads on the right, over figures
        // that are aligned right as well. A head too long for its column is cut with an ellipsis
        // and not wrapped, as its row is one line high.
        for (size_t i = 0; i < cols.size(); ++i)
            p.drawText(cols[i], int(Qt::AlignVCenter | ((i == 2 || i == 3) ? Qt::AlignRight : Qt::AlignLeft)),
                       QFontMetrics(headFont()).elidedText(heads[i], Qt::ElideRight, cols[i].width()));
        return;
    }
    const Row& row = _row(index - 1);
    // Before every entry under the head, else between entries.
    if (asTable || index > 1)
        p.fillRect(QRect(box.left(), box.top(), box.width(), 1), t.neutrals.divider);
    // Laid out again at each paint. Heights of single lines come from the cache in fonts(), which
    // keeps this cheap.
    const Box b = _layOut(row, box, asTable);
    const int wrap = int(Qt::TextWordWrap);
    p.setPen(t.neutrals.text);
    if (asTable) {
        p.setFont(bodyFont());
        p.drawText(b.when, wrap | Qt::AlignLeft, row.when);
        p.drawText(b.kind, wrap | Qt::AlignLeft, row.kind);
        p.drawText(b.balance, wrap | Qt::AlignRight, row.balance);
        p.drawText(b.who, wrap | Qt::AlignLeft, row.who);
        p.setFont(boldFont());
        p.drawText(b.amount, wrap | Qt::AlignRight, row.amount);
    } else {
        p.setFont(boldFont());
        p.drawText(b.kind, wrap | Qt::AlignLeft, row.kind);
        // Drawn without wrapping, because _layOut gave the amount exactly one line here.
        p.drawText(b.amount, int(Qt::AlignRight), row.amount);
        p.setFont(metaFont());
        p.setPen(t.neutrals.muted);
        p.drawText(b.meta, wrap | Qt::AlignLeft, QStringList{row.when, row.balance, row.who}.join(u" · "_s));
    }
    for (size_t i = 0; i < b.lines.size(); ++i) {
        const bool heading = row.handover && i == 0;
        p.setFont(heading ? smallBold() : smallFont());
        p.setPen(heading ? t.neutrals.text : t.neutrals.muted);
        p.drawText(b.lines[i], wrap | Qt::AlignLeft, row.lines[qsizetype(i)]);
    }
    if (row.historyId) {
        p.setFont(smallBold());
        p.setPen(t.action());
        p.drawText(b.history, int(Qt::AlignLeft | Qt::AlignVCenter), row.historyLabel);
    }
    // The chevron and the tint appear only on an entry that leads to a shift, so the others do not
    // look pressable.
    if (row.opens) {
        // Centres an icon 18 px high: its top is 9 above the middle of the entry.
        const QRect glyph(b.chevron.left(), b.chevron.center().y() - 9, 18, 18);
        TabroIcon::named(u"chevron_right").paint(p, QRectF(glyph), t.neutrals.icon);
    }
    if ((state.hovered || state.focused) && row.opens)
        TabroPressable::paintTint(p, QRectF(box), 8, t, state.hovered, state.focused);
}

QString CustodyEntryRows::spokenRow(int index) const {
    if (index == 0)
        return tabroSpokenRow({_heads.when, _heads.what, _heads.sum, _heads.balance, _heads.who});
    const Row& row = _row(index - 1);
    QStringList parts{row.when, row.kind, row.amount, row.balance, row.who};
    // The lines of reasons and comments are spoken too. The open label comes last and says in
    // words what the chevron shows.
    parts << row.lines;
    if (row.opens)
        parts << row.openLabel;
    return tabroSpokenRow(parts);
}

// Cell 0 is the history link, and -1 stands for the rest of the entry. pressable and pressRow read
// the number in the same way.
int CustodyEntryRows::cellUnder(int index, const QPoint& at) const {
    if (index == 0)
        return -1;
    const Row& row = _row(index - 1);
    if (!row.historyId)
        return -1;
    return _layOut(row, rowRect(index), table()).history.contains(at) ? 0 : -1;
}

bool CustodyEntryRows::pressable(int index, int cell) const {
    if (index == 0)
        return false;
    const Row& row = _row(index - 1);
    // Cell 0 answers for the history link, and any other value for the entry's own tap. A part
    // without an action cannot be pressed.
    return cell == 0 ? bool(row.onHistory) : bool(row.onTap);
}

void CustodyEntryRows::pressRow(int index, int cell) {
    if (index == 0)
        return;
    // The press may replace the rows.
    const Row& row = _row(index - 1);
    // Copied before it runs: if the action sets new rows, the row and the function stored in it
    // are destroyed while the call is still going on.
    const std::function<void()> action = cell == 0 ? row.onHistory : row.onTap;
    if (action)
        action();
}

// ---- The card

CustodyCard::CustodyCard(BusinessController& controller, CustodyCardParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)), _listed(_params.row), _date(today()) {
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    // The correction form is made when first opened: most cards are only read.
    _buildEntries();
    // Loads the entries again when the language changes. The words already on the card are renewed
    // separately by retranslate and the bindings.
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(load(), u"custody entries"_s); });
    // Needs _entriesBody, so _buildEntries has to run first. The first load starts only after the
    // sections stand.
    _rebuild();
    retranslate();
    spawn(load(), u"custody entries"_s);
}

CustodyCard::~CustodyCard() = default;

QDate CustodyCard::today() {
    return financeNow().date();
}

std::optional<QString> CustodyCard::_zone() const {
    return tillZone(controller(), _listed.restaurantId);
}

// The change as it will be booked, with its sign, or none while there is no form or no positive
// amount in it. An input of 500 with "less" chosen gives minus 500. The user types no sign, so a
// negative input is refused like an empty one.
std::optional<Money> CustodyCard::delta() const {
    if (!_amount)
        return std::nullopt;
    const std::optional<Money> typed = Money::tryInput(_amount->text());
    if (!typed || !typed->isPositive())
        return std::nullopt;
    return _less ? Money(-typed->tiyn()) : *typed;
}

// Reads the entries, then each handover they name, then the accounts for the shift page. The
// ledger is shown after the first step and refreshed as handovers arrive, so a slow or failed
// later read does not hold it back.
QCoro::Task<void> CustodyCard::load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString accountId = _listed.accountId;
        const QString userId = _listed.userId;
        try {
            auto entriesCall = FinanceApi(*c).tillCustodyEntries(accountId, userId);
            const QList<TillCustodyEntry> entries = co_await ticket.step(entriesCall);
            _entries = entries;
            _failed = false;
            _refreshEntries();
            QStringList ids;
            // Several entries may name the same handover, so each id is kept once, in the order
            // met.
            for (const TillCustodyEntry& entry : entries)
                if (const std::optional<QString>& id = entry.handoverId; id && !ids.contains(*id))
                    ids << *id;
            for (const QString& id : ids) {
                // Handovers read by an earlier load are kept and not asked for again. One that
                // failed is not in the map, so the next load tries it once more.
                if (_handovers.contains(id))
                    continue;
                // Each handover has its own try, so one that cannot be read does not stop those
                // after it.
                try {
                    auto handoverCall = FinanceApi(*c).tillHandover(id);
                    const TillHandover handover = co_await ticket.step(handoverCall);
                    _handovers.insert(id, handover);
                    _refreshEntries();
                } catch (const TabroFlowEnded&) {
                    // Passed on ahead of the catch-all, here and in the other handlers. Swallowed
                    // there, it would let the flow carry on after it had ended.
                    throw;
                } catch (...) {
                    // The entry shows without its handover.
                }
            }
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // _entries is left as it was. After a failed reload the earlier ledger stays in view,
            // and the failure line with its retry button shows only if nothing has been read yet.
            _failed = true;
            _refreshEntries();
        }
        // The accounts serve the shift page alone, so they are read only for a user with the right
        // to create operations, and not again once some are held.
        if (RightsTable::allowsAction(*c, u"money/createOperation"_s) && _accounts.isEmpty()) {
            try {
                auto accountsCall = FinanceApi(*c).accounts(true);
                QList<TillAccount> accounts = co_await ticket.step(accountsCall);
                _accounts = std::move(accounts);
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
                // The shift card then offers no accounts.
            }
        }
        // Emitted after a failed read too, so a listener has to look at what the card holds and
        // not assume entries.
        Q_EMIT entriesLoaded();
    });
}

// Makes the form and its save bar together, once, and leaves both hidden. Elsewhere a test of
// _form therefore stands for _saveBar, _kept and the inputs as well.
void CustodyCard::_buildForm() {
    _form = new QWidget(this);
    _form->setObjectName(u"custodyFormBody"_s);
    auto* column = new QVBoxLayout(_form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    CoreApi* api = &controller().api();
    _kept = new KeptNotice({.api = api,
                            .subject = FinanceApi::custodySubject(_listed.accountId, _listed.userId),
                            .check = _params.onChanged,
                            .resend =
                                [this, api](QList<KeptOperation> operations) {
                                    // A resend is ignored while another save runs. It goes through
                                    // _send like a new correction, so its success and failure are
                                    // handled in the same way.
                                    if (!_saving)
                                        _send([api, operations] { return resendKept(api, operations); });
                                }},
                           _form);
    column->addWidget(_kept);
    _sign = new TabroSegmented(TabroSegmented::Params{}, _form);
    _sign->setObjectName(u"custodyFixSign"_s);
    column->addWidget(_sign);

    const auto under = [](QWidget* parent, const QString& key, bool error) {
        QLabel* l = styled(parent, 12, 400, error ? statusInk(TabroStatus::problem) : ThemeInk(mutedInk), key);
        l->setWordWrap(true);
        return l;
    };
    BoundTexts& texts = boundTexts(this);
    // Stacks a caption, the control, a hint and an error line in one box, and hands the two lower
    // labels back through the pointers. It holds references to locals, so it must not outlive this
    // function.
    const auto field = [&](QWidget* control, TextOf captionText, QLabel** hint, QLabel** error,
                           const QString& key) {
        auto* box = new QWidget(_form);
        auto* lines = new QVBoxLayout(box);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(4);
        QLabel* caption = texts.text(styled(box, 12, 400, mutedInk), std::move(captionText));
        lines->addWidget(caption);
        control->setParent(box);
        lines->addWidget(control);
        *hint = under(box, key + u"Hint"_s, false);
        *error = under(box, key + u"Error"_s, true);
        lines->addWidget(*hint);
        lines->addWidget(*error);
        return box;
    };

    _amount = new QLineEdit;
    _amount->setObjectName(u"custodyFixAmount"_s);
    // The validator belongs to the input and is deleted with it.
    _amount->setValidator(new AmountInputFormatter(_amount));
    _amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    QWidget* amountBox =
        field(_amount, &FinanceTexts::cuFixAmount, &_amountHint, &_amountError, u"custodyFixAmount"_s);
    _dateField = new TabroButton(TabroButtonParams{.label = dmyDate(_date),
                                                   .action = [this] { spawn(pickDate(), u"custody date"_s); },
                                                   .glyph = TabroIcon::named(u"calendar_today"),
                                                   .kind = TabroButtonKind::secondary,
                                                   .fullWidth = true,
                                                   .key = u"custodyFixDate"_s});
    QLabel* dateHint = nullptr;
    QWidget* dateBox =
        field(_dateField, &FinanceTexts::cuFixDate, &dateHint, &_dateError, u"custodyFixDate"_s);
    texts.text(dateHint, &FinanceTexts::cuFixDateHint);
    column->addWidget(new FieldGrid({amountBox, dateBox}, 260, _form));

    _reason = new QPlainTextEdit;
    _reason->setObjectName(u"custodyFixReason"_s);
    tillCommentField(_reason, 500, 1, 3);
    QLabel* reasonHint = nullptr;
    column->addWidget(
        field(_reason, &FinanceTexts::cuFixReason, &reasonHint, &_reasonError, u"custodyFixReason"_s));
    texts.text(reasonHint, &FinanceTexts::cuFixReasonHint);
    _comment = new QPlainTextEdit;
    _comment->setObjectName(u"custodyFixComment"_s);
    tillCommentField(_comment, 1000, 1, 4);
    QLabel* commentHint = nullptr;
    column->addWidget(
        field(_comment, &FinanceTexts::cuFixComment, &commentHint, &_commentError, u"custodyFixComment"_s));
    texts.text(commentHint, &FinanceTexts::cuFixCommentHint);

    // Each keystroke in a field leads to _edited, which drops old errors and works out the
    // resulting amount again.
    connect(_amount, &QLineEdit::textChanged, this, [this] { _edited(); });
    connect(_reason, &QPlainTextEdit::textChanged, this, [this] { _edited(); });
    connect(_comment, &QPlainTextEdit::textChanged, this, [this] { _edited(); });

    // A child of the card and not of the form, because _rebuild places it as the bottom bar
    // outside the scrolled sections. It must therefore be shown and hidden on its own.
    _saveBar = new SaveBar(SaveBar::Params{.saveText = [](const Strings& s) { return s.finance().cuFixSave(); },
                                           .onSave = [this] { save(); },
                                           .saveKey = u"custodySave"_s,
                                           .onCancel = [this] { closeForm(); },
                                           .hint = Strings::of(this).finance().cuFixPending()},
                           this);
    texts.bind(_saveBar, [bar = _saveBar](const Strings& s) { bar->setHint(s.finance().cuFixPending()); });
    _form->hide();
    _saveBar->hide();
}

// Makes the parts for every state of the ledger at once: a text line, the retry button, a busy bar
// and the painted rows. _refreshEntries decides which of them show.
void CustodyCard::_buildEntries() {
    _entriesBody = new QWidget(this);
    _entriesBody->setObjectName(u"custodyEntriesBody"_s);
    auto* column = new QVBoxLayout(_entriesBody);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The failure to read the entries in the problem colour, their absence muted.
    _entriesLine = styled(
        _entriesBody, 14, 400,
        [this](const TabroTheme& th) { return _entries ? th.neutrals.muted : th.problem.foreground; },
        u"custodyEntriesLine"_s);
    column->addWidget(_entriesLine);
    BoundTexts& texts = boundTexts(this);
    _retry = texts.text(
        new TabroButton(TabroButtonParams{.action = [this] { spawn(load(), u"custody entries"_s); },
                                          .kind = TabroButtonKind::secondary,
                                          .compact = true,
                                          .key = u"custodyEntriesRetry"_s},
                        _entriesBody),
        &TabroStrings::retry);
    column->addWidget(_retry, 0, Qt::AlignLeft);
    _entriesLoading = new QProgressBar(_entriesBody);
    _entriesLoading->setObjectName(u"custodyEntriesLoading"_s);
    // A range from 0 to 0 makes Qt show a busy bar without a percentage.
    _entriesLoading->setRange(0, 0);
    _entriesLoading->setTextVisible(false);
    _entriesLoading->setFixedHeight(4);
    column->addWidget(_entriesLoading);
    _entryRows = new CustodyEntryRows({}, _entriesBody);
    // Only the column heads are bound here. The entries are worded by _refreshEntries, which
    // retranslate calls.
    texts.bind(_entryRows, [rows = _entryRows](const Strings& s) {
        const FinanceTexts& t = s.finance();
        rows->setHeads({.when = t.cuColWhen(),
                        .what = t.what(),
                        .sum = t.cuColSum(),
                        .balance = t.cuColBalance(),
                        .who = t.cuColWho()});
    });
    column->addWidget(_entryRows);
    _entriesBody->hide();
}

// Made anew by each _rebuild from the listed row and not from the entries, so the amount shown is
// the one the card was opened with.
QWidget* CustodyCard::_head() {
    const FinanceTexts& t = Strings::of(this).finance();
    BoundTexts& texts = boundTexts(this);
    const TillCustodyRow& row = _listed;
    const bool responsible = row.responsible;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(texts.text(styled(body, 13, 400, mutedInk), &FinanceTexts::cuOnCashier));
    column->addWidget(texts.text(styled(body, 24, 700, textInk, u"custodyAmount"_s),
                                 [amount = row.amount](const Strings& s) { return money(amount, &s.finance()); }));
    column->addSpacing(8);
    // Wraps a value from the server as a text source that ignores the language, so facts made of
    // data and facts made of words go through the same helper.
    const auto data = [](const std::optional<QString>& value) {
        return [value](const Strings&) { return value.value_or(QString()); };
    };
    std::vector<QWidget*> facts{fact(body, texts, &FinanceTexts::cuTill, data(row.accountName), u"custodyFactTill"_s),
                                fact(body, texts, &FinanceTexts::branch, data(row.restaurantName), u"custodyFactBranch"_s)};
    if (responsible)
        facts.push_back(fact(body, texts, &FinanceTexts::cuSince,
                             [since = dayTime(row.since, _zone())](const Strings&) { return since; },
                             u"custodyFactSince"_s));
    else
        facts.push_back(
            fact(body, texts, &FinanceTexts::cuResponsibleLabel, &FinanceTexts::cuNotNow, u"custodyFactSince"_s));
    column->addWidget(new FieldGrid(std::move(facts), 150, body));

    std::vector<QWidget*> badges;
    if (responsible) {
        auto* chip = new TabroChip(t.cuResponsible(), TabroStatus::info);
        chip->setObjectName(u"custodyResponsible"_s);
        badges.push_back(texts.text(chip, &FinanceTexts::cuResponsible));
    }
    QWidget* fix = nullptr;
    // The button is missing while the form is open, and for a user without the right. That is why
    // opening and closing the form has to rebuild the head.
    if (RightsTable::allowsAction(controller(), u"custody/adjust"_s) && !_fixing)
        fix = texts.text(new TabroButton(TabroButtonParams{.label = t.cuFix(),
                                                           .action = [this] { openForm(); },
                                                           .glyph = TabroIcon::named(u"edit"),
                                                           .kind = TabroButtonKind::secondary,
                                                           .compact = true,
                                                           .key = u"custodyFix"_s}),
                         &FinanceTexts::cuFix);
    auto* section = new CardSection(CardSection::Params{.title = row.name.value_or(QString()),
                                                        .badges = std::move(badges),
                                                        .trailing = fix,
                                                        .body = body,
                                                        .note = t.cuAmountNote()});
    section->setObjectName(u"custodyHead"_s);
    texts.bind(section, [section](const Strings& s) { section->setNote(s.finance().cuAmountNote()); });
    return section;
}

// Replaces the sections around the form and the ledger. The order matters: first the kept widgets
// are taken out, then the old body is dropped, then the new one is built around them.
void CustodyCard::_rebuild() {
    const FinanceTexts& t = Strings::of(this).finance();
    // The inputs and the entries outlive the sections around them.
    for (QWidget* kept : {_form, _entriesBody, static_cast<QWidget*>(_saveBar)}) {
        if (!kept)
            continue;
        kept->hide();
        // Moved back to the card before the old body goes, because Qt deletes children together
        // with their parent.
        kept->setParent(this);
    }
    if (_body) {
        _root->removeWidget(_body);
        // The button that opens the form sits in this body, and its press may still be running
        // here, so the body is handed over for later and not deleted on the spot.
        tabroDropLater(_body);
    }
    std::vector<QWidget*> sections{_head()};
    // The form is placed in a section only while it is open. Otherwise it stays a hidden child of
    // the card and keeps its widgets for the next time.
    if (_fixing) {
        auto* form = new CardSection(CardSection::Params{.title = t.cuFixTitle(), .body = _form, .note = t.cuFixNote()});
        form->setObjectName(u"custodyForm"_s);
        boundTexts(this).bind(form, [form](const Strings& s) {
            form->setTitle(s.finance().cuFixTitle());
            form->setNote(s.finance().cuFixNote());
        });
        sections.push_back(form);
    }
    auto* entries = new CardSection(CardSection::Params{.title = t.cuEntries(), .body = _entriesBody});
    entries->setObjectName(u"custodyEntries"_s);
    boundTexts(this).text(entries, &FinanceTexts::cuEntries);
    sections.push_back(entries);
    _body = new CardBody(CardBody::Params{.sections = std::move(sections),
                                          .listKey = u"custodyCardList"_s,
                                          .bottomBar = _fixing ? _saveBar : nullptr},
                         this);
    _body->setObjectName(u"custodyCard"_s);
    _root->addWidget(_body);
    if (_form) {
        _form->setVisible(_fixing);
        _saveBar->setVisible(_fixing);
    }
    _entriesBody->show();
    _keepScrollBar();
    _body->show();
}

void CustodyCard::_keepScrollBar() {
    // A long ledger keeps the card's scroll bar: its coming would narrow the entries and measure
    // every one of them again.
    if (_body)
        _body->scroll()->setVerticalScrollBarPolicy(_entries && _entries->size() > kLongLedger ? Qt::ScrollBarAlwaysOn
                                                                                                 : Qt::ScrollBarAsNeeded);
}

void CustodyCard::retranslate() {
    // The fixed words are bound where they are made; the entries and the form's state are worded
    // from what the card holds. The sections stay, and the scroll of the card.
    if (!_entryRows)
        return;
    _refreshEntries();
    apply();
}

// Brings the form in line with the card's fields: sign, date, errors and the lock while saving. It
// can run after any change, as it sets every part anew, and it does nothing before the form
// exists.
void CustodyCard::apply() {
    if (!_form)
        return;
    const FinanceTexts& t = Strings::of(this).finance();
    _sign->setParams(TabroSegmented::Params{
        .segments = {TabroSegment{.value = false, .label = t.cuFixMore(), .key = u"custodyFixSign-more"_s},
                     TabroSegment{.value = true, .label = t.cuFixLess(), .key = u"custodyFixSign-less"_s}},
        .selected = _less,
        .onChanged = [this](const QVariant& value) { setLess(value.toBool()); },
        .expand = true});
    _sign->setEnabled(!_saving);
    const std::optional<Money> change = delta();
    // Shows what the person will hold afterwards: with 10000 listed and 500 typed as "less", the
    // hint gives 9500. Without a usable amount it falls back to the general hint.
    _amountHint->setText(
        change ? t.cuFixAfter(tenge((Money::parse(_listed.amount.value_or(QString())) + *change).toApi()))
               : t.cuFixAmountHint());
    // The keys are the field names used in _fieldErrors, by save() for its own checks and by the
    // server's answer, so both kinds of error land under the same input. A line without a message
    // is hidden and takes no room.
    const auto showError = [this](QLabel* label, const QString& key) {
        const QString message = _fieldErrors.value(key);
        label->setText(message);
        label->setVisible(!message.isEmpty());
    };
    showError(_amountError, u"amount"_s);
    showError(_dateError, u"occurredAt"_s);
    showError(_reasonError, u"reason"_s);
    showError(_commentError, u"comment"_s);
    TabroButtonParams dateParams = _dateField->params();
    dateParams.label = dmyDate(_date);
    // An empty action takes the press away while a save runs, and the normal one is put back by
    // the next apply().
    dateParams.action = _saving ? std::function<void()>() : [this] { spawn(pickDate(), u"custody date"_s); };
    _dateField->setParams(dateParams);
    for (QWidget* input : {static_cast<QWidget*>(_amount), static_cast<QWidget*>(_reason),
                           static_cast<QWidget*>(_comment)})
        input->setEnabled(!_saving);
    _saveBar->setError(_formError);
    _saveBar->setOnSave(_saving ? std::function<void()>() : [this] { save(); });
    // Hidden while saving, in step with closeForm, which refuses to close at that time.
    if (auto* cancel = _saveBar->cancelButton())
        cancel->setVisible(!_saving);
}

// Any edit drops all errors, also those of other fields, since they describe the attempt before
// it. apply() runs in both cases because the hint under the amount depends on the text.
void CustodyCard::_edited() {
    if (!_formError && _fieldErrors.isEmpty()) {
        apply();
        return;
    }
    _formError.reset();
    _fieldErrors.clear();
    apply();
}

void CustodyCard::_refreshEntries() {
    const FinanceTexts& t = Strings::of(this).finance();
    const TabroTheme& th = theme();
    // Four states follow: nothing read yet shows the busy bar, a failed first read the line and
    // the retry button, an empty ledger the line alone, and a filled one the rows.
    const bool absent = !_entries.has_value();
    _entriesLoading->setVisible(absent && !_failed);
    _retry->setVisible(absent && _failed);
    const bool none = !absent && _entries->isEmpty();
    _entriesLine->setVisible((absent && _failed) || none);
    _entriesLine->setText(absent ? t.cuEntriesFailed() : t.cuNoEntries());
    tabroStyleLabel(_entriesLine, 14, 400, absent ? th.problem.foreground : th.neutrals.muted);
    std::function<CustodyEntryRows::Row(int)> make;
    if (_entries) {
        // Newest first: the reverse of the answer.
        const QList<TillCustodyEntry> entries = *_entries;
        const bool history = JournalHistorySection::shown(controller(), u"till_handover"_s);
        const QString historyLabel = Strings::of(this).journal().history();
        const QHash<QString, TillHandover> handovers = _handovers;
        // A clock a zone, made once: a long ledger is not a zone look-up an entry.
        struct Clocks {
            std::optional<BranchClock> chosen;
            QHash<QString, BranchClock> byZone;
        };
        // Shared by pointer, so the copies of the maker use one set of clocks and do not start
        // from an empty one each.
        auto clocks = std::make_shared<Clocks>();
        BusinessController* c = &controller();
        const auto when = [c, clocks](const TillCustodyEntry& entry) {
            const std::optional<QString> zone = tillZone(*c, entry.restaurantId);
            const BranchClock* clock = nullptr;
            // An entry of a till with a zone is shown in that zone, and one without in the chosen
            // branch's. The pointer into the hash is used at once, before another insert could
            // move the clock.
            if (zone) {
                auto known = clocks->byZone.find(*zone);
                if (known == clocks->byZone.end())
                    known = clocks->byZone.insert(*zone, BranchClock(zone));
                clock = &*known;
            } else {
                if (!clocks->chosen)
                    clocks->chosen = chosenBranchClock();
                clock = &*clocks->chosen;
            }
            // An entry without a time, or with one that yields no branch time, gets an empty text.
            const std::optional<QDateTime> at =
                entry.occurredAt ? branchTime(QVariant(*entry.occurredAt), *clock) : std::nullopt;
            return at ? at->toString(u"dd.MM, HH:mm"_s) : QString();
        };
        make = [this, c, &t, entries, handovers, history, historyLabel, when](int index) {
            // Counts from the end: of five entries, index 0 is entries[4] and index 4 is
            // entries[0].
            const TillCustodyEntry& entry = entries[entries.size() - 1 - index];
            const std::optional<QString>& handoverId = entry.handoverId;
            // Absent while the handover is still being read or when its read failed. The entry
            // then shows without the handover's lines.
            const std::optional<TillHandover> handover = handoverId && handovers.contains(*handoverId)
                                                             ? std::optional(handovers.value(*handoverId))
                                                             : std::nullopt;
            CustodyEntryRows::Row row;
            row.key = u"custodyEntry-"_s + entry.id;
            row.when = when(entry);
            // Asks whether the entry names a handover, not whether it has been read, so the title
            // does not change when the details arrive.
            row.kind = t.cuKind(entry.kind, handoverId.has_value());
            if (const std::optional<QString>& number = entry.tillSessionNumber)
                row.kind += u", "_s + t.trShiftNo(*number).toLower();
            row.amount = custodySigned(entry.amount.value_or(QString()));
            row.balance = money(entry.balanceAfter, &t);
            const std::optional<QString>& by = entry.createdByName;
            row.who = by ? personShort(by) : t.cuSystem();
            const std::optional<QString>& reason = entry.reason;
            std::optional<QString> handoverReason;
            if (handover) {
                // The flag makes the first line bold, so the handover's title has to be the first
                // one added.
                row.handover = true;
                row.lines << t.cuHandover()
                          << t.cuHandoverWho(personShort(handover->fromName), personShort(handover->toName));
                // A handover with no difference gets no line for it; "0.00" is read as zero and
                // left out.
                if (const std::optional<QString>& difference = handover->difference;
                    difference && !Money::parse(*difference).isZero())
                    row.lines << t.cuHandoverDiff(custodySigned(*difference));
                handoverReason = handover->reason;
                if (handoverReason)
                    row.lines << t.cuReason(*handoverReason);
                if (history) {
                    // The id is copied into the action, which runs long after this function has
                    // returned.
                    const QString objectId = *handoverId;
                    row.historyId = objectId;
                    row.historyLabel = historyLabel;
                    row.onHistory = [this, c, objectId] { showObjectHistory(this, *c, u"till_handover"_s, objectId); };
                }
            }
            // The entry may repeat the handover's reason, so it is added only when it differs.
            // Without a loaded handover the comparison is with none, and the entry's reason is
            // shown.
            if (reason && reason != handoverReason)
                row.lines << t.cuReason(*reason);
            if (const std::optional<QString>& comment = entry.comment)
                row.lines << t.cuComment(*comment);
            row.opens = entry.tillSessionId.has_value();
            row.openLabel = t.tsOpenShift();
            // The action holds its own copy of the entry, so it does not depend on the list it was
            // made from.
            if (row.opens)
                row.onTap = [this, entry] { spawn(openShift(entry), u"custody shift"_s); };
            return row;
        };
    }
    // Settled before the rows are set: a scroll bar that came afterwards would change the width
    // and have the new rows measured twice.
    _keepScrollBar();
    _entryRows->setVisible(_entries.has_value() && !_entries->isEmpty());
    _entryRows->setRows(_entries ? int(_entries->size()) : 0, std::move(make));
}

void CustodyCard::openForm() {
    if (!_form)
        _buildForm();
    // A correction sent here before and never answered is offered again.
    _kept->reread();
    _fixing = true;
    _rebuild();
    apply();
    _amount->setFocus();
}

void CustodyCard::setLess(bool less) {
    // A value already held changes nothing, and during a save the sign must stay as it was sent.
    if (_saving || _less == less)
        return;
    _less = less;
    apply();
}

void CustodyCard::setDate(const QDate& day) {
    // The day is fitted between firstDay and today, so a call from elsewhere is held to the same
    // bounds as the picker.
    _date = TabroDatePicker::within(day, firstDay, today());
    _formError.reset();
    _fieldErrors.clear();
    apply();
}

QCoro::Task<void> CustodyCard::pickDate() {
    return calls().runAwaited(kDate, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = showTabroDatePicker(
            this, TabroDateParams{.title = Strings::of(this).finance().cuFixDate(),
                                  .first = firstDay,
                                  .last = today(),
                                  .initial = _date});
        const std::optional<QDate> picked = co_await ticket.step(pickCall);
        // Closing the picker without a choice keeps the date as it was.
        if (picked)
            setDate(*picked);
    });
}

// Returns the form to its first state, so the next opening does not start from an abandoned
// correction. It is refused while a save runs, whose answer still needs the form.
void CustodyCard::closeForm() {
    if (_saving)
        return;
    _fixing = false;
    _less = false;
    if (_form) {
        // Clearing the inputs would otherwise call _edited, and with it apply(), three times on a
        // half-reset form. The blockers end with this block, before the single apply() below.
        const QSignalBlocker quietAmount(_amount);
        const QSignalBlocker quietReason(_reason);
        const QSignalBlocker quietComment(_comment);
        _amount->clear();
        _reason->clear();
        _comment->clear();
    }
    _date = today();
    _fieldErrors.clear();
    _formError.reset();
    _rebuild();
    apply();
}

// Checks the input, builds the correction and passes it to _send. The checks are gathered first,
// so a wrong amount and a short reason are both shown after one press.
void CustodyCard::save() {
    if (_saving || !_form)
        return;
    const FinanceTexts& t = Strings::of(this).finance();
    const std::optional<Money> change = delta();
    const QString reason = _reason->toPlainText().trimmed();
    QMap<QString, QString> refused;
    if (!change)
        refused.insert(u"amount"_s, t.cuFixAmountWrong());
    // Counted after trimming: "  ab " has two characters left and is refused.
    if (reason.size() < 3)
        refused.insert(u"reason"_s, t.cuFixReasonShort());
    if (!refused.isEmpty()) {
        _fieldErrors = refused;
        apply();
        return;
    }
    // Stays empty when the day is today, and the correction then carries no time of its own.
    std::optional<QDateTime> booked;
    if (_date != today()) {
        // The picked day at the hour and minute of now, on the local clock.
        QDateTime at = financeNow();
        // Drops the seconds: at 14:37:52 on 10 March a correction for 3 March gets 3 March
        // 14:37:00, which is then converted to UTC.
        at.setTime(QTime(at.time().hour(), at.time().minute()));
        at.setDate(_date);
        booked = at.toUTC();
    }
    const QString comment = _comment->toPlainText().trimmed();
    // The amount can be read without a check here, because a missing one has ended the function
    // above. An empty comment is sent as absent and not as empty text.
    const CustodyCorrection correction{.accountId = _listed.accountId,
                                       .userId = _listed.userId,
                                       .amount = *change,
                                       .occurredAt = booked,
                                       .reason = reason,
                                       .comment = comment.isEmpty() ? std::nullopt : std::optional(comment)};
    BusinessController* c = &controller();
    // The correction is copied into the function, since the sending goes on after save() has
    // returned.
    _send([c, correction] { return FinanceApi(*c).correctTillCustody(correction); });
}

// Runs a new or a resent correction and settles its three outcomes: saved, recorded earlier, or
// failed. _saving is raised before the call starts, so a second press finds the form locked.
void CustodyCard::_send(std::function<QCoro::Task<void>()> send) {
    _saving = true;
    _formError.reset();
    _fieldErrors.clear();
    _kept->setBusy(true);
    apply();
    calls().run(kSave, [this, send](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The failure is kept and dealt with after the handlers, because C++ does not allow
        // co_await inside a catch block and the recorded case still has to wait for the page.
        std::exception_ptr failure;
        try {
            auto saveCall = send();
            co_await ticket.step(saveCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        // Unlocked before the outcomes are told apart, so the apply() in each of them already
        // shows the form open for input.
        _saving = false;
        _kept->setBusy(false);
        // Taken as a copy while the card is certainly there; it is called at the end, when the
        // page may replace the card.
        const PageRefresh changed = _params.onChanged;
        const std::optional<OperationRecorded> recorded =
            failure ? page_frame_detail::recordedOf(failure) : std::nullopt;
        if (recorded) {
            // Booked before: said so, and the page reads the ledger again; never "try again".
            apply();
            page_frame_detail::showRecorded(this, *recorded);
        } else if (failure) {
            const FieldErrorList fields = ::fieldErrors(failure);
            for (const auto& [key, message] : fields)
                _fieldErrors.insert(key, message);
            // Thrown again only to look at its type and code. A closed period gets its own
            // wording, and any other failure passes through to the general message below.
            try {
                std::rethrow_exception(failure);
            } catch (const ApiException& api) {
                if (api.code == u"PERIOD_CLOSED")
                    _formError = Strings::of(this).finance().cuMonthClosed();
            } catch (...) {
            }
            // The general message is used only when nothing more exact is known. With errors at
            // the fields, the form as a whole gets none.
            if (!_formError && fields.isEmpty())
                _formError = errorMessage(failure, Strings::of(this));
            // Reads the kept operations again, so a correction left without an answer can be
            // offered for resending. The flow ends here without a page refresh, and the user's
            // input stays in the form.
            _kept->reread();
            apply();
            co_return;
        } else {
            apply();
            showInfo(this, Strings::of(this).finance().cuFixSaved());
        }
        if (!changed)
            co_return;
        // The page replaces this card meanwhile: nothing of it is touched after this.
        auto changedCall = changed();
        co_await ticket.step(changedCall);
    });
}

QCoro::Task<void> CustodyCard::openShift(const TillCustodyEntry& entry) {
    // The entry is captured by value, as the caller's reference may be gone by the time the flow
    // runs on.
    return calls().runAwaited(kShift, [this, entry](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const std::optional<QString> sessionId = entry.tillSessionId;
        if (!sessionId)
            co_return;
        BusinessController* c = &controller();
        const QString title =
            Strings::of(this).finance().trShiftNo(entry.tillSessionNumber.value_or(QString()));
        // Copied for the page. The list is empty when the user may not create operations or the
        // accounts could not be read, and the shift then offers none.
        const QList<TillAccount> accounts = _accounts;
        const QString id = *sessionId;
        // The builder holds copies and the controller but not this card, so the page does not
        // reach back into it.
        auto pageCall = openFullPage(this, u"custodyShift"_s, [c, title, accounts, id](QWidget* holder) -> QWidget* {
            auto* page = new QWidget(holder);
            auto* lines = new QVBoxLayout(page);
            lines->setContentsMargins(0, 0, 0, 0);
            lines->setSpacing(0);
            lines->addWidget(new TitledBar(title));
            // The branch names are looked up later, while the page is open, so the controller is
            // watched. Once it is gone, or for an unknown branch, the name is empty.
            const QPointer<BusinessController> central(c);
            lines->addWidget(new TillReportCard(*c, TillReportCardParams{.sessionId = id,
                                                                         .accounts = accounts,
                                                                         .branchName =
                                                                             [central](const QString& branchId) {
                                                                                 if (central)
                                                                                     for (const Branch& branch :
                                                                                          central->branches())
                                                                                         if (branch.id == branchId)
                                                                                             return branch.name;
                                                                                 return QString();
                                                                             },
                                                                         .onChanged = [] { return doneTask(); }}),
                             1);
            return page;
        });
        co_await ticket.step(pageCall);
        if (!_params.onChanged)
            co_return;
        // The shift may have changed: the page reads the rows again and makes a fresh card.
        auto changedCall = _params.onChanged();
        co_await ticket.step(changedCall);
    });
}

#include "moc_custody_card.cpp"
