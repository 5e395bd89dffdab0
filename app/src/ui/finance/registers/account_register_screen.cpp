/*
 * Shows one account's register for a period: a bar of filters, the totals, and the entries as a
 * painted table on a wide screen or as cards on a narrow one. A load fills _answer,
 * _rebuildLines() turns it into ready texts, _fillList() hands them to the list in use and apply()
 * sets labels and visibility from the state. A change of the period, the kinds or the search ends
 * in _load(). The lists know lines by index, and the screen maps an index back to the entry at the
 * same place in _answer.
 */
#include "ui/finance/registers/account_register_screen.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/common/text_map.h"
#include "i18n/finance/accountant_texts.h"
#include "i18n/reports/reports_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/purchase/purchase_api.h"
#include "theme/tabro_pressable.h"
#include "ui/common/bar_button.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"
#include "ui/common/error_message.h"
#include "ui/common/form_helpers.h"
#include "ui/common/list_card_page.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/report_export.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/accounts/bank_statements_screen.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/registers/account_register_open.h"
#include "ui/finance/registers/account_register_print.h"
#include "ui/finance/registers/register_line_actions.h"
#include "ui/finance/registers/register_quick_entry.h"
#include "widgets/charts.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"
#include "widgets/painted_text.h"
#include "widgets/tabro_spinner.h"

#include <QHash>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Keys under which the calls of the screen run. showFailure() receives the key of the call that
// failed, so these must differ from kLoadKey, or their failures would replace the register with an
// error text.
const QString kSides = u"sides"_s;
const QString kPick = u"pick"_s;
const QString kKinds = u"kinds"_s;
const QString kStatements = u"statements"_s;
// Every change of the search text restarts the wait, so a load starts 300 ms after the last
// keystroke.
constexpr int kSearchDelayMs = 300;

// Amounts are texts, so the sign is their first character; an absent amount counts as not
// negative.
bool negativeText(const std::optional<QString>& amount) {
    return amount && amount->startsWith(u'-');
}

// A source of the sides that failed gives none; the others still load.
template <typename Make, typename List = typename std::invoke_result_t<Make&>::value_type>
QCoro::Task<List> safe(Make make) {
    // make() is called inside the try, so a throw while the call is being made is caught like one
    // while it is awaited. The maker is a by-value parameter and therefore lives in the
    // coroutine's frame until the call ends.
    try {
        auto listCall = make();
        co_return co_await std::move(listCall);
    } catch (...) {
        co_return List();
    }
}

// ---- painting

enum class Tone { text, muted, problem };
// The values index the arrays in fontFor() and metricsFor(), so a new role needs an entry at the
// same place in both.
enum class Role { cell, strong, small, head, amount, bigAmount };

// Function statics are made at the first use, when a widget already exists, and the returned
// references stay valid from then on.
const QFont& fontFor(Role role) {
    static const QFont fonts[] = {tabroKitFont(13, 400), tabroKitFont(13, 600), tabroKitFont(12, 400),
                                  tabroKitFont(12, 600), tabroKitFont(14, 700), tabroKitFont(14, 600)};
    return fonts[int(role)];
}
// The metrics must belong to the font of the same role, since a card's amount is measured with
// them and painted with fontFor().
const QFontMetrics& metricsFor(Role role) {
    static const QFontMetrics all[] = {QFontMetrics(fontFor(Role::cell)),   QFontMetrics(fontFor(Role::strong)),
                                       QFontMetrics(fontFor(Role::small)),  QFontMetrics(fontFor(Role::head)),
                                       QFontMetrics(fontFor(Role::amount)), QFontMetrics(fontFor(Role::bigAmount))};
    return all[int(role)];
}

constexpr int kPad = 12;
constexpr int kGap = 10;
constexpr int kLine = 20;
constexpr int kSmallLine = 17;
// The gap is part of a card row's height: _pieces() adds it below the card, and paintRow() leaves
// it out of the outline and the tint.
constexpr int kCardGap = 8;
constexpr int kColumns = 7;
// Relative widths: the check column first, then the seven data columns in the order of the
// headings set in _fillList().
constexpr double kShares[kColumns + 1] = {0.45, 1.2, 1.3, 2.2, 2.2, 1.3, 1.3, 1.4};
constexpr int kCheckWidth = 40; // a card's check cell, kept empty for a line without a box
constexpr int kCheckBox = 20;

// The table's columns at a width: left edge and width of each; with checks the check column
// comes first.
std::vector<std::pair<int, int>> columnsAt(int width, bool checks) {
    // Without checks the pointer starts one entry later, so the data columns share the whole width
    // between them.
    const double* first = checks ? kShares : kShares + 1;
    const int count = checks ? kColumns + 1 : kColumns;
    double shares = 0;
    for (int i = 0; i < count; ++i)
        shares += first[i];
    // What is left after the padding and the gaps, never below zero on a very narrow widget.
    // Without checks a width of 1174 leaves 1174 - 24 - 60 = 1090; the shares add up to 10.9, so
    // the date column with 1.2 gets about 120 and the balance with 1.4 about 140.
    const double free = std::max(0, width - 2 * kPad - (count - 1) * kGap);
    std::vector<std::pair<int, int>> out;
    // The position is kept as a fraction and cut to whole pixels per column, so the rounding does
    // not add up along the row.
    double x = kPad;
    for (int i = 0; i < count; ++i) {
        const double w = free * first[i] / shares;
        out.emplace_back(int(x), int(w));
        x += w + kGap;
    }
    return out;
}

} // namespace

// ---- texts of entries

QString kindKeyLabel(const AccountantTexts& texts, const QString& key) {
    // A key may belong to either catalogue; the shift kinds are asked first, then the register
    // kinds. A key in neither is shown as it is rather than as an empty label.
    if (const std::optional<QString> shift = texts.shiftKinds().value(key))
        return *shift;
    return texts.kinds().value(key).value_or(key);
}

// A known shift kind takes the place of the entry's own kind, as the more exact of the two. An
// unknown or empty one falls back to the kind, and a kind without a text to its code. A cash
// operation type follows after a colon.
QString kindLabel(const AccountantTexts& texts, const AccountRegisterLine& entry) {
    QString label;
    const std::optional<QString> shift =
        entry.shiftKind.isEmpty() ? std::nullopt : texts.shiftKinds().value(entry.shiftKind);
    if (shift)
        label = *shift;
    else
        label = texts.kinds().value(entry.kind).value_or(entry.kind);
    if (entry.cashOperationType)
        label += u": "_s + *entry.cashOperationType;
    return label;
}

// The joint stands between the label and the number sign: with a space as joint, a label "Order"
// and the number 15 give "Order № 15". Without a number the label stays alone and the joint is not
// used.
QString kindWithNumber(const AccountantTexts& texts, const AccountRegisterLine& entry, const QString& joint) {
    QString label = kindLabel(texts, entry);
    if (entry.number)
        label += joint + u"№ "_s + *entry.number;
    return label;
}

// ---- the painted rows

struct RegisterList::Piece {
    QString name; // the part's name, for tests ("date", "changed", "reversed", ...)
    // Relative to the row's top left corner; paintRow() and partRect() move it by the row's box.
    QRect rect;
    QString text;
    Role role;
    Tone tone;
    Qt::Alignment align = Qt::AlignLeft;
    bool checked = false; // the check box ("check"), ticked
};

// The form, table or cards, is fixed for the life of the list. _lines starts as an empty vector
// and not as null, so the other methods dereference it without a check.
RegisterList::RegisterList(bool cards, std::function<void(int)> onTap, QWidget* parent)
    : TabroPaintedList(parent), _cards(cards), _onTap(std::move(onTap)),
      _lines(std::make_shared<const std::vector<RegisterLine>>()) {
    setObjectName(cards ? u"registerCards"_s : u"registerTable"_s);
    setMouseTracking(true);
    if (!cards)
        setStickyHeadings(true);
}

// A null pointer becomes an empty vector, which keeps _lines dereferenceable. rowsChanged() comes
// last because the row count, the heights and the pieces depend on all three values set before it.
void RegisterList::setLines(Lines lines, RegisterListTexts texts, bool checks) {
    _lines = lines ? std::move(lines) : std::make_shared<const std::vector<RegisterLine>>();
    _texts = std::move(texts);
    _checks = checks;
    rowsChanged();
}

const std::vector<RegisterLine>& RegisterList::lines() const {
    return *_lines;
}

// The table has its heading as row 0, but no heading alone over nothing: three lines make four
// rows in the table and three as cards, and no lines make no rows in either.
int RegisterList::rowCount() const {
    const int count = int(_lines->size());
    return _cards ? count : (count ? count + 1 : 0);
}

int RegisterList::_lineOf(int row) const {
    const int line = _cards ? row : row - 1;
    return line >= 0 && line < int(_lines->size()) ? line : -1;
}

// The reverse of _lineOf() for a line's key, with the heading counted in; -1 when no line has the
// key.
int RegisterList::rowOf(const QString& key) const {
    for (int i = 0; i < int(_lines->size()); ++i)
        if ((*_lines)[size_t(i)].key == key)
            return _cards ? i : i + 1;
    return -1;
}

bool RegisterList::headingRow(int row) const {
    return !_cards && row == 0;
}

// A negative cell means the row as a whole, which can be pressed wherever there is a line. Cell 0
// is the check box, and it exists only on a line that may be ticked while checks are on.
bool RegisterList::pressable(int row, int cell) const {
    const int line = _lineOf(row);
    if (line < 0)
        return false;
    return cell < 0 || (cell == 0 && _checks && (*_lines)[size_t(line)].checkable);
}

// Decides whether a press at x goes to the check box (0) or to the row (-1). A line without a box
// gives its whole width to the row.
int RegisterList::cellAt(int row, int x) const {
    const int line = _lineOf(row);
    if (line < 0 || !_checks || !(*_lines)[size_t(line)].checkable)
        return -1;
    // On a card the whole left strip counts, 12 + 40 = 52 pixels at any height, so the small box
    // is easy to hit.
    if (_cards)
        return x < kPad + kCheckWidth ? 0 : -1;
    // In the table the check column is widened by half a gap on each side: it starts at 12, so a
    // press counts from 7 on.
    const auto check = columnsAt(width(), true).front();
    return x >= check.first - kGap / 2 && x < check.first + check.second + kGap / 2 ? 0 : -1;
}

// Handles the menu key alone. A menu event from the mouse is ignored, which lets Qt pass it on to
// the parent widget, where the menu region around the list opens the menu at the pointer.
void RegisterList::contextMenuEvent(QContextMenuEvent* event) {
    const int row = current();
    if (event->reason() != QContextMenuEvent::Keyboard || _lineOf(row) < 0 || !_onMenuKey) {
        event->ignore();
        return;
    }
    event->accept();
    // There is no pointer position to go by, so the menu opens at the middle of the current row,
    // in global coordinates.
    _onMenuKey(mapToGlobal(rowRect(row).center()));
}

// The callbacks get a line index, not a row. Cell 0 ticks and a negative cell opens; a press on
// the heading does nothing.
void RegisterList::pressRow(int row, int cell) {
    const int line = _lineOf(row);
    if (line < 0)
        return;
    if (cell == 0 && _onCheck)
        _onCheck(line);
    else if (cell < 0 && _onTap)
        _onTap(line);
}

// Names what can change a row's height: which optional texts it has, not what they say, since each
// text takes one line of fixed height. An optional line added to _pieces() needs its flag here, or
// rows of different heights would share a key.
QString RegisterList::measureKey(int row) const {
    const int line = _lineOf(row);
    // The heading's key is a letter, which cannot clash with the binary digits of the others.
    if (line < 0)
        return u"h"_s;
    const RegisterLine& l = (*_lines)[size_t(line)];
    const bool flags[] = {!l.posted.isEmpty(),  l.reversed,        !l.side.isEmpty(), !l.changed.isEmpty(),
                          !l.comment.isEmpty(), !l.who.isEmpty(), l.selected};
    // One bit per flag: a line that is reversed and has nothing else gives 2 and the key "10". The
    // 7 here and the 1 << 7 below must grow with the array of flags.
    int mask = 0;
    for (int i = 0; i < 7; ++i)
        mask |= flags[i] ? 1 << i : 0;
    // Every row of a long register asks for its key on each layout: the keys are made once.
    static const std::vector<QString> keys = [] {
        std::vector<QString> made;
        for (int m = 0; m < 1 << 7; ++m)
            made.push_back(QString::number(m, 2));
        return made;
    }();
    return keys[size_t(mask)];
}

// The height comes from the same walk that lays out the pieces, so measuring and painting cannot
// drift apart.
int RegisterList::measureRow(int row, int width) const {
    int height = 0;
    _pieces(row, width, &height);
    return height;
}

// Lays out one row as pieces with their place, text and look. Painting, measuring and partRect()
// all go through here, so a part moved here moves for all of them. The height is optional and is
// set on every way out when asked for.
std::vector<RegisterList::Piece> RegisterList::_pieces(int row, int width, int* height) const {
    std::vector<Piece> out;
    const int line = _lineOf(row);
    if (!_cards) {
        const auto all = columnsAt(width, _checks);
        // The check column stands before the seven the cells name.
        const std::vector<std::pair<int, int>> columns(all.begin() + (_checks ? 1 : 0), all.end());
        if (line < 0) {
            for (int c = 0; c < kColumns && c < _texts.headings.size(); ++c)
                out.push_back({.name = u"head"_s,
                               .rect = QRect(columns[size_t(c)].first, 8, columns[size_t(c)].second, 18),
                               .text = _texts.headings[c],
                               .role = Role::head,
                               .tone = Tone::muted,
                               .align = c >= 4 ? Qt::AlignRight : Qt::AlignLeft});
            // 8 above, 18 of text and 8 below.
            if (height)
                *height = 34;
            return out;
        }
        const RegisterLine& l = (*_lines)[size_t(line)];
        const int top = 8;
        const int second = top + kLine;
        // An empty text adds no piece, so nothing is painted for it and partRect() finds no such
        // part.
        auto cell = [&](int c, const QString& name, const QString& text, Role role, Tone tone, int y, int h,
                        Qt::Alignment align = Qt::AlignLeft) {
            if (text.isEmpty())
                return;
            out.push_back({.name = name,
                           .rect = QRect(columns[size_t(c)].first, y, columns[size_t(c)].second, h),
                           .text = text,
                           .role = role,
                           .tone = tone,
                           .align = align});
        };
        // The box is placed by the full column list, as the one used for the cells has lost its
        // check column.
        if (_checks && l.checkable)
            out.push_back({.name = u"check"_s,
                           .rect = QRect(all.front().first, top, kCheckBox, kCheckBox),
                           .text = {},
                           .role = Role::cell,
                           .tone = Tone::text,
                           .checked = l.selected});
        cell(0, u"date"_s, l.date, Role::cell, Tone::text, top, kLine);
        cell(0, u"posted"_s, l.posted, Role::small, Tone::muted, second, kSmallLine);
        cell(1, u"kind"_s, l.kind, Role::strong, Tone::text, top, kLine);
        if (l.reversed)
            cell(1, u"reversed"_s, _texts.reversed, Role::small, Tone::problem, second, kSmallLine);
        cell(2, u"side"_s, l.side, Role::cell, Tone::text, top, kLine);
        cell(2, u"changed"_s, l.changed, Role::small, Tone::muted, second, kSmallLine);
        cell(3, u"comment"_s, l.comment, Role::cell, Tone::text, top, kLine);
        // The poster stands under the comment, or moves up to the first line when there is no
        // comment.
        cell(3, u"who"_s, l.who, Role::small, Tone::muted, l.comment.isEmpty() ? top : second, kSmallLine);
        cell(4, u"in"_s, l.in, Role::cell, Tone::text, top, kLine, Qt::AlignRight);
        cell(5, u"out"_s, l.out, Role::cell, Tone::text, top, kLine, Qt::AlignRight);
        cell(6, u"balance"_s, l.balance, Role::strong, l.balanceNegative ? Tone::problem : Tone::text, top, kLine,
             Qt::AlignRight);
        // The second line exists when one of its small texts does. The poster needs it only below
        // a comment, the same condition that places it above. A row is 8 + 20 + 8 = 36 high, or 53
        // with the second line's 17.
        const bool twoLines = !l.posted.isEmpty() || l.reversed || !l.changed.isEmpty() ||
                              (!l.comment.isEmpty() && !l.who.isEmpty());
        if (height)
            *height = top + kLine + (twoLines ? kSmallLine : 0) + 8;
        return out;
    }
    // Cards have no heading row, so a row without a line is out of range and takes no height.
    if (line < 0) {
        if (height)
            *height = 0;
        return out;
    }
    // A card: lines one under another inside its padding, the amount beside the kind.
    const RegisterLine& l = (*_lines)[size_t(line)];
    // While checks are on, every card is indented, with or without a box, so the texts of all
    // cards line up. At a width of 360 the texts start at 52 and have 360 - 12 - 52 = 296 pixels.
    const int left = kPad + (_checks ? kCheckWidth : 0);
    const int inner = std::max(0, width - kPad - left);
    // The running top edge; both lambdas below read it by reference, so the order of the calls is
    // the order on the card.
    int y = kPad;
    if (_checks && l.checkable)
        out.push_back({.name = u"check"_s,
                       .rect = QRect(kPad, y, kCheckBox, kCheckBox),
                       .text = {},
                       .role = Role::cell,
                       .tone = Tone::text,
                       .checked = l.selected});
    // Places a text at the current height without moving on, so something else can still go beside
    // it. A negative width means the whole inner width.
    auto add = [&](const QString& name, const QString& text, Role role, Tone tone, int h, int w = -1,
                   Qt::Alignment align = Qt::AlignLeft) {
        out.push_back({.name = name,
                       .rect = QRect(left, y, w < 0 ? inner : w, h),
                       .text = text,
                       .role = role,
                       .tone = tone,
                       .align = align});
    };
    // The amount is measured first and the kind gets what is left, so a long kind is cut and not
    // the money. With 296 pixels inside and an amount 86 wide, the amount takes 90 and the kind
    // 296 - 90 - 8 = 198.
    const int amountWidth = metricsFor(Role::amount).horizontalAdvance(l.signedAmount) + 4;
    add(u"kind"_s, l.kind, Role::strong, Tone::text, kLine, std::max(0, inner - amountWidth - 8));
    out.push_back({.name = u"amount"_s,
                   .rect = QRect(left + inner - amountWidth, y, amountWidth, kLine),
                   .text = l.signedAmount,
                   .role = Role::amount,
                   .tone = l.negative ? Tone::problem : Tone::text,
                   .align = Qt::AlignRight});
    y += kLine + 2;
    // A line of its own under the last, when it has a text.
    auto below = [&](const QString& name, const QString& text, Role role, Tone tone) {
        if (text.isEmpty())
            return;
        const int h = role == Role::small ? kSmallLine : kLine;
        add(name, text, role, tone, h);
        y += h + 2;
    };
    below(u"reversed"_s, l.reversed ? _texts.reversed : QString(), Role::small, Tone::problem);
    below(u"date"_s, l.date, Role::cell, Tone::text);
    below(u"posted"_s, l.posted, Role::small, Tone::muted);
    below(u"side"_s, l.side, Role::cell, Tone::text);
    // On a card the change is shown only under a side; an entry without one leaves it out.
    below(u"changed"_s, l.side.isEmpty() ? QString() : l.changed, Role::small, Tone::muted);
    below(u"comment"_s, l.comment, Role::cell, Tone::text);
    below(u"who"_s, l.who, Role::small, Tone::muted);
    // Caption and balance share a line, half each. The balance takes inner - inner / 2, so an odd
    // pixel is not lost: 297 is split into 148 and 149.
    add(u"balanceCaption"_s, _texts.balance, Role::small, Tone::muted, kLine, inner / 2);
    out.push_back({.name = u"balance"_s,
                   .rect = QRect(left + inner / 2, y, inner - inner / 2, kLine),
                   .text = l.balance,
                   .role = Role::cell,
                   .tone = l.balanceNegative ? Tone::problem : Tone::text,
                   .align = Qt::AlignRight});
    y += kLine + kPad;
    // The gap below belongs to the row but not to the card. With only a date set, a card is 12 +
    // 22 + 22 + 20 + 12 = 88 high and its row 96.
    if (height)
        *height = y + kCardGap;
    return out;
}

// Where a named part of a line stands, in the list's own coordinates. An unknown key, or a part
// the line does not have at the moment, gives an empty rectangle.
QRect RegisterList::partRect(const QString& key, const QString& part) const {
    const int row = rowOf(key);
    if (row < 0)
        return {};
    const QRect box = rowRect(row);
    for (const Piece& piece : _pieces(row, width(), nullptr))
        if (piece.name == part)
            return piece.rect.translated(box.topLeft());
    return {};
}

// Paints from the back to the front: the card or the row's ground, then the pieces, then the tint
// for hover and focus over everything.
void RegisterList::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const int line = _lineOf(row);
    if (_cards) {
        // Half a pixel inwards puts a one-pixel outline on whole pixels; the bottom also leaves
        // out the gap to the next card.
        const QRectF card = QRectF(box).adjusted(0.5, 0.5, -0.5, -kCardGap - 0.5);
        if (line >= 0 && (*_lines)[size_t(line)].selected) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(t.neutrals.border);
            p.setBrush(tabroAlpha(t.action(), 0.08));
            p.drawRoundedRect(card, 12, 12);
            // Switched off again so that the smoothing set for this outline does not carry over to
            // what is painted next.
            p.setRenderHint(QPainter::Antialiasing, false);
        } else {
            // From a kept picture: stroking a rounded outline per card and frame is much of a scroll.
            tabroPaintOutlined(p, card, 12, t.neutrals.border, t.neutrals.surface);
        }
    } else if (line < 0) {
        // The heading is filled because it stays in view over the scrolled rows, which would
        // otherwise show through it.
        p.fillRect(box, t.neutrals.surface);
        p.setPen(t.neutrals.divider);
        p.drawLine(box.bottomLeft(), box.bottomRight());
    } else {
        if ((*_lines)[size_t(line)].selected)
            p.fillRect(box, tabroAlpha(t.action(), 0.08));
        p.setPen(t.neutrals.divider);
        p.drawLine(box.left() + kPad, box.bottom(), box.right() - kPad, box.bottom());
    }
    for (const Piece& piece : _pieces(row, box.width(), nullptr)) {
        // The check box is an icon, not a text, so it is painted here and skips the font and
        // colour steps below.
        if (piece.name == u"check") {
            static const TabroIcon on = TabroIcon::named(u"check_box");
            static const TabroIcon off = TabroIcon::named(u"check_box_outline_blank");
            (piece.checked ? on : off)
                .paint(p, QRectF(piece.rect.translated(box.topLeft())), piece.checked ? t.action() : t.neutrals.icon);
            continue;
        }
        const QFont& font = fontFor(piece.role);
        p.setFont(font);
        p.setPen(piece.tone == Tone::problem ? t.problem.foreground
                 : piece.tone == Tone::muted ? t.neutrals.muted
                                             : t.neutrals.text);
        // Laid out once where it fits on its line, else cut with an ellipsis.
        tabroPaintLine(p, QRectF(piece.rect.translated(box.topLeft())), font, piece.text, piece.align);
    }
    // The heading gets no tint, as nothing happens when it is pressed.
    if (line >= 0 && (state.hovered || state.focused)) {
        const QRectF tint = _cards ? QRectF(box).adjusted(0, 0, 0, -kCardGap) : QRectF(box);
        TabroPressable::paintTint(p, tint, _cards ? 12 : 0, t, state.hovered, state.focused);
    }
}

// What a screen reader is given for the row. The signed amount stands in for the separate in and
// out columns, so the direction is heard too; the small lines for the posting day, the change and
// the poster are left out.
QString RegisterList::spokenRow(int row) const {
    const int line = _lineOf(row);
    if (line < 0)
        return tabroSpokenRow(_texts.headings);
    const RegisterLine& l = (*_lines)[size_t(line)];
    return tabroSpokenRow({l.date, l.kind, l.reversed ? _texts.reversed : QString(), l.side, l.comment, l.signedAmount,
                           l.balance});
}

// ---- the screen

AccountRegisterScreen::AccountRegisterScreen(BusinessController& controller, MoneyAccount account,
                                             std::optional<QDate> from, std::optional<QDate> to,
                                             QWidget* parent)
    : AppScreen(controller, parent), _account(std::move(account)),
      _opener(new RegisterEntryOpener(*this, controller, calls())) {
    setObjectName(u"accountRegisterScreen"_s);
    const QDate today = financeNow().date();
    // An absent or invalid bound falls back to the current month so far: opened on the 17th, the
    // register runs from the 1st to the 17th.
    _period.from = from && from->isValid() ? *from : QDate(today.year(), today.month(), 1);
    _period.to = to && to->isValid() ? *to : today;

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(new TitledBar(Strings::of(this).accountant().register_(), {}, nullptr, {}, this));

    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"accountRegister"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    _column = column;
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(12);

    _accountName = tabroMakeLabel(body, QString());
    _accountName->setObjectName(u"registerAccount"_s);
    column->addWidget(_accountName);

    auto* bar = new QWidget(body);
    auto* barRow = new WrapLayout(bar, 8);
    // The period and kinds buttons start without a label; apply() words them from the current
    // filters.
    _fromButton = barButton(u"registerFrom"_s, {}, TabroIcon::named(u"calendar_today"), [this] { _pick(true); }, bar);
    _toButton = barButton(u"registerTo"_s, {}, TabroIcon::named(u"calendar_today"), [this] { _pick(false); }, bar);
    _kindsButton = barButton(u"registerKinds"_s, {}, TabroIcon::named(u"filter_list"), [this] { _chooseKinds(); }, bar);
    // Made without an action, like the print button: apply() gives both one while there is an
    // answer to export.
    _excelButton = barButton(u"registerExcel"_s, {}, TabroIcon::named(u"download"), {}, bar);
    TabroButton* statementsButton =
        barButton(u"registerStatements"_s, {}, TabroIcon::named(u"receipt_long"), [this] { _statements(); }, bar);
    _printButton = barButton(u"registerPrint"_s, {}, TabroIcon::named(u"print"), {}, bar);
    for (QWidget* button : {static_cast<QWidget*>(_fromButton), static_cast<QWidget*>(_toButton),
                            static_cast<QWidget*>(_kindsButton), static_cast<QWidget*>(_excelButton),
                            static_cast<QWidget*>(statementsButton), static_cast<QWidget*>(_printButton)})
        barRow->addWidget(button);
    // Only a bank account has statements to show.
    statementsButton->setVisible(_account.type == u"BANK");
    column->addWidget(bar);
    BoundTexts& texts = boundTexts(this);
    texts.text(_excelButton, &AccountantTexts::excel);
    texts.text(statementsButton, &AccountantTexts::statements);
    texts.text(_printButton, &FinanceTexts::print);

    _search = new QLineEdit(body);
    _search->setObjectName(u"registerSearch"_s);
    _search->setClearButtonEnabled(true);
    _search->addAction(TabroIcon::named(u"search").toIcon(theme().neutrals.muted), QLineEdit::LeadingPosition);
    texts.placeholder(_search, &AccountantTexts::searchHint);
    texts.toolTip(_search, &AccountantTexts::searchHint);
    column->addWidget(_search);
    _searchTimer = new QTimer(this);
    // Single shot, so a pause in typing gives one load and not a series of them.
    _searchTimer->setSingleShot(true);
    _searchTimer->setInterval(kSearchDelayMs);
    connect(_searchTimer, &QTimer::timeout, this, [this] { _load(); });
    connect(_search, &QLineEdit::textChanged, this, [this] { _searchTimer->start(); });

    _errorText = tabroMakeLabel(body, QString());
    _errorText->setObjectName(u"registerError"_s);
    column->addWidget(_errorText);
    _spinner = new TabroSpinner(28, body);
    _spinner->setObjectName(u"registerLoading"_s);
    column->addWidget(_spinner, 0, Qt::AlignHCenter);

    _totals = new QWidget(body);
    _totals->setObjectName(u"registerTotals"_s);
    auto* figures = new WrapLayout(_totals, 12);
    // The order matters: _applyTotals() fills _figures by index, 0 for the opening balance up to 4
    // for the closing one.
    const std::pair<QString, TextOf> figureCaptions[] = {{u"registerOpening"_s, &AccountantTexts::opening},
                                                         {u"registerIn"_s, &AccountantTexts::colIn},
                                                         {u"registerOut"_s, &FinanceTexts::expense},
                                                         {u"registerChange"_s, &ReportsTexts::colChange},
                                                         {u"registerClosing"_s, &FinanceTexts::closingBalance}};
    for (const auto& [key, captionText] : figureCaptions) {
        auto* figure = new QWidget(_totals);
        figure->setMinimumWidth(150);
        auto* stack = new QVBoxLayout(figure);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(2);
        QLabel* caption = texts.text(tabroMakeLabel(figure, QString(), false), captionText);
        QLabel* amount = tabroMakeLabel(figure, QString(), false);
        amount->setObjectName(key);
        stack->addWidget(caption);
        stack->addWidget(amount);
        figures->addWidget(figure);
        _figures.append(qMakePair(caption, amount));
    }
    column->addWidget(_totals);

    // The selection bar, while lines are selected.
    _selectionPlace =
        new RegisterSelectionBar([this] { _classifySelected(); }, [this] { _clearSelection(); }, body);
    _selectionPlace->setObjectName(u"registerSelectionPlace"_s);
    _selectionPlace->hide();
    column->addWidget(_selectionPlace);

    _shownNote = tabroMakeLabel(body, QString());
    _shownNote->setObjectName(u"registerShown"_s);
    column->addWidget(_shownNote);
    _emptyNote = tabroMakeLabel(body, QString());
    _emptyNote->setObjectName(u"registerEmpty"_s);
    column->addWidget(_emptyNote);

    // A line's index is the index of its entry in _answer, as _rebuildLines() makes one line per
    // entry in the same order. Without an answer, or with an index beyond it, a press does
    // nothing.
    const auto onTap = [this](int line) {
        if (_answer && line >= 0 && line < _answer->lines.size())
            spawn(_open(_answer->lines[line]), u"register entry"_s);
    };
    const auto onCheck = [this](int line) {
        if (_answer && line >= 0 && line < _answer->lines.size())
            _check(_answer->lines[line]);
    };
    // Both lists exist all the time; _fillList() gives the rows to one of them and apply() shows
    // that one.
    _table = new RegisterList(false, onTap);
    _table->setOnCheck(onCheck);
    _table->setOnMenuKey([this](const QPoint& at) { _onMenuAt(_table, at); });
    // A secondary click or a long press on a line opens its menu at the pointer.
    auto* tableRegion = new TabroMenuRegion(_table, [this](const QPoint& at) { _onMenuAt(_table, at); });
    _tablePanel = new TabroPanel({.title = {}, .child = tableRegion, .padding = QMargins(0, 4, 0, 4)}, body);
    column->addWidget(_tablePanel);
    _cardList = new RegisterList(true, onTap);
    _cardList->setOnCheck(onCheck);
    _cardList->setOnMenuKey([this](const QPoint& at) { _onMenuAt(_cardList, at); });
    column->addWidget(new TabroMenuRegion(_cardList, [this](const QPoint& at) { _onMenuAt(_cardList, at); }, body));

    // The quick entry, under the register.
    _quickPlace = new RegisterQuickEntry(*this, controller, calls(), _wide, body);
    _quickPlace->setObjectName(u"registerQuickPlace"_s);
    _quickPlace->hide();
    column->addWidget(_quickPlace);
    column->addStretch(1);
    _scroll->setWidget(body);
    root->addWidget(_scroll, 1);

    // Pulling the page down, on a desktop the refresh key.
    addRefreshKey(this, [this] { _load(); });
    // The lines hold catalogue words such as the kind and the posting note, so they are worded
    // again from the answer already there, before apply() words the rest.
    new ReloadOnLanguage(this, controller.language(), [this] {
        _rebuildLines();
        apply();
    });

    // These need every widget above to exist: restyle() and apply() reach into the figures, the
    // selection bar and the quick entry. They run before the load so that the screen starts
    // styled, with the spinner showing.
    _fillList();
    restyle();
    apply();
    _load();
    // Runs beside the register's load, so the entries appear without waiting for the accounts,
    // categories and suppliers.
    _loadSides();
}

// The timer is a child and lives until the base classes are destroyed, so it is stopped while the
// screen is still whole.
AccountRegisterScreen::~AccountRegisterScreen() {
    _searchTimer->stop();
}

// The entry is taken by value: a reload may replace _answer while the opened page is still up.
QCoro::Task<void> AccountRegisterScreen::_open(AccountRegisterLine entry) {
    return _opener->open(std::move(entry));
}

QString AccountRegisterScreen::_id() const {
    return _account.id;
}

QString AccountRegisterScreen::_name() const {
    return _account.title();
}

// For callers that do not wait; _reload() is the form that can be awaited.
void AccountRegisterScreen::_load() {
    spawn(_reload(), u"account register"_s);
}

QCoro::Task<void> AccountRegisterScreen::_reload() {
    // The search text is read below, so a search still waiting for its delay is covered by this
    // load and must not start a second one.
    _searchTimer->stop();
    return calls().runAwaited(kLoadKey, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        RegisterQuery query{.from = _period.from, .to = _period.to, .kinds = _kinds, .search = _search->text()};
        auto registerCall = FinanceApi(*c).accountRegister(_id(), std::move(query));
        AccountRegister answer = co_await ticket.step(registerCall);
        // Replaced only once the call has succeeded, so the previous entries stay on view while a
        // reload of the same period runs.
        _answer = std::move(answer);
        // Cleared with the answer and not when the load starts, so the error text stays up during
        // a retry.
        _error.reset();
        // Drops selected transactions that the new answer no longer lists: T1 and T2 selected
        // against T2 and T3 listed leaves T2. This must come before _rebuildLines(), which reads
        // the selection for the ticks.
        if (!_selection.isEmpty()) {
            QSet<QString> listed;
            for (const AccountRegisterLine& entry : _answer->lines)
                listed.insert(entry.transactionId);
            _selection.intersect(listed);
        }
        _rebuildLines();
        apply();
        Q_EMIT loaded();
    });
}

// A failed load is shown inside the page in place of the register; the failure of any other call
// is left to the base class.
void AccountRegisterScreen::showFailure(const QString& key) {
    if (key != kLoadKey) {
        AppScreen::showFailure(key);
        return;
    }
    _error = errorMessage(calls().failure(key), Strings::of(this));
    apply();
    // Sent after a failure as well as after a success, so whoever waits for the load is not left
    // waiting.
    Q_EMIT loaded();
}

// Reads the three sources of the sides one after another. Each goes through safe(), so one that
// fails counts as an empty list, and the members are set together after the last has come.
void AccountRegisterScreen::_loadSides() {
    calls().run(kSides, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto accountsCall = safe([c] { return FinanceApi(*c).accounts(true); });
        const QList<MoneyAccount> accounts = co_await ticket.step(accountsCall);
        auto categoriesCall = safe([c] { return FinanceApi(*c).categories(); });
        const QList<MoneyCategory> categories = co_await ticket.step(categoriesCall);
        auto suppliersCall = safe([c] { return PurchaseApi::suppliers(*c); });
        const QList<SupplierRecord> suppliers = co_await ticket.step(suppliersCall);
        _accounts = accounts;
        _categories = quickCategories(categories);
        _sides = registerSides(_accounts, _categories, suppliers, _id());
        Q_EMIT sidesLoaded();
    });
}

// Gives no side until _loadSides() has finished, since _sides is empty before that.
std::optional<RegisterSide> AccountRegisterScreen::_sideOf(const AccountRegisterLine& entry) const {
    return _sides ? sideOfEntry(*_sides, entry) : std::nullopt;
}

// Keeps the start from passing the end by moving the end along: with a period from the 1st to the
// 10th, a start on the 15th gives the 15th to the 15th.
void AccountRegisterScreen::setFrom(const QDate& day) {
    _period.from = day;
    if (_period.to < day)
        _period.to = day;
    // The old figures must not stand under the new dates, so the answer and its lines go at once
    // and apply() shows the spinner.
    _answer.reset();
    _rebuildLines();
    apply();
    _load();
}

// The mirror of setFrom(): an end before the start pulls the start back to the same day.
void AccountRegisterScreen::setTo(const QDate& day) {
    _period.to = day;
    if (_period.from > day)
        _period.from = day;
    _answer.reset();
    _rebuildLines();
    apply();
    _load();
}

// Unlike a new period, this keeps the old entries on view until the new answer comes; apply()
// words the button right away. An empty list stands for all kinds.
void AccountRegisterScreen::setKinds(QStringList kinds) {
    _kinds = std::move(kinds);
    apply();
    _load();
}

// Serves both ends of the period. The days on offer run from 1 January five years back up to
// today, so in 2030 they start in 2025. A picker closed without a day changes nothing.
void AccountRegisterScreen::_pick(bool start) {
    calls().run(kPick, [this, start](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDate today = financeNow().date();
        auto pickCall = showTabroDatePicker(this, TabroDateParams{.first = QDate(today.year() - 5, 1, 1),
                                                                  .last = today,
                                                                  .initial = start ? _period.from : _period.to});
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        if (!day)
            co_return;
        if (start)
            setFrom(*day);
        else
            setTo(*day);
    });
}

void AccountRegisterScreen::_chooseKinds() {
    calls().run(kKinds, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The dialog edits a copy, and a separate flag tells whether it was saved. Both are shared
        // because the dialog's callbacks and this coroutine hold them at the same time.
        auto working = std::make_shared<QStringList>(_kinds);
        auto saved = std::make_shared<bool>(false);
        TabroRoute* route = showTabroDialog(
            this,
            [working, saved](TabroRoute* opened) -> QWidget* {
                const Strings& s = Strings::of(opened);
                const AccountantTexts& a = s.accountant();
                auto* content = new QWidget;
                content->setObjectName(u"registerKindsDialog"_s);
                auto* column = new QVBoxLayout(content);
                column->setContentsMargins(0, 0, 0, 0);
                column->setSpacing(4);
                // Guarded pointers, as the button below keeps the list and must pass over a box
                // that is already gone.
                auto boxes = std::make_shared<QList<QPair<QString, QPointer<QCheckBox>>>>();
                auto addRow = [&](const QString& prefix, const QString& key, const QString& label) {
                    auto* box = new QCheckBox(label, content);
                    box->setObjectName(prefix + key);
                    box->setChecked(working->contains(key));
                    // Removing the key before adding it keeps it in the list once at most. The
                    // keys stay in the order of ticking, which is also their order in the button's
                    // label.
                    QObject::connect(box, &QCheckBox::toggled, box, [working, key](bool on) {
                        working->removeAll(key);
                        if (on)
                            working->append(key);
                    });
                    column->addWidget(box);
                    boxes->append({key, box});
                };
                for (const QString& key : a.kinds().codes())
                    addRow(u"kind-"_s, key, a.kinds().value(key).value_or(key));
                // The shift kinds go into the same list as the kinds above; the heading separates
                // them for the eye alone.
                QLabel* heading = tabroPlainLabel(a.shiftKindsTitle(), 13, QFont::DemiBold,
                                                  TabroTheme::of(opened).neutrals.muted);
                heading->setContentsMargins(0, 10, 0, 2);
                column->addWidget(heading);
                for (const QString& key : a.shiftKinds().codes())
                    addRow(u"shiftKind-"_s, key, a.shiftKinds().value(key).value_or(key));

                auto* footer = new QWidget;
                auto* actions = new QHBoxLayout(footer);
                actions->setContentsMargins(0, 0, 0, 0);
                auto* all = new TabroButton({.label = a.allKinds(),
                                             .action =
                                                 [working, boxes] {
                                                     // The list is cleared directly and the boxes are
                                                     // unticked with their signals blocked, so the toggle
                                                     // handlers do not run on top of it. Nothing reaches
                                                     // the screen until the dialog is saved.
                                                     working->clear();
                                                     for (const auto& [key, box] : *boxes)
                                                         if (box) {
                                                             const QSignalBlocker quiet(box);
                                                             box->setChecked(false);
                                                         }
                                                 },
                                             .kind = TabroButtonKind::secondary,
                                             .key = u"kindsAll"_s},
                                            footer);
                // The button sits in the route's own dialog: it never outlives the route.
                auto* apply = new TabroButton({.label = s.common().save(),
                                               .action =
                                                   [opened, saved] {
                                                       *saved = true;
                                                       // The flag is set before the route is popped,
                                                       // because the coroutine waiting for the route reads
                                                       // it as soon as it goes on.
                                                       opened->pop(true);
                                                   },
                                               .key = u"kindsApply"_s},
                                              footer);
                actions->addWidget(all);
                actions->addStretch(1);
                actions->addWidget(apply);
                return new TabroDialogFrame({.title = a.colKind(),
                                             .content = content,
                                             .footer = footer,
                                             .onClose = [opened] { opened->dismiss(); }});
            },
            360);
        // Completes however the dialog ends; only the flag separates saving from closing, so a
        // dismissed dialog leaves the filter as it was.
        auto endedCall = TabroRoute::result(route);
        co_await ticket.step(endedCall);
        if (*saved)
            setKinds(*working);
    });
}

void AccountRegisterScreen::_statements() {
    BusinessController* c = &controller();
    // A copy, so the function that builds the page depends on neither the screen nor its members.
    const MoneyAccount account = _account;
    calls().run(kStatements, [this, c, account](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = _opener->push(u"statements"_s, [c, account](QWidget* holder) -> QWidget* {
            return new StatementsScreen(*c, account, holder);
        });
        co_await ticket.step(pageCall);
        // Comes after the page has closed, so the register shows what was changed there.
        auto reloadCall = _reload();
        co_await ticket.step(reloadCall);
    });
}

// Prints the answer on hand without loading again, with the period and filters it was loaded for.
void AccountRegisterScreen::_print() {
    if (!_answer)
        return;
    const Strings& s = Strings::of(this);
    spawn(printHtmlPage(this, controller(), s.accountant().registerOf(_name()), registerPrintHtml(s, _name(), *_answer)),
          u"register print"_s);
}

// The same answer as a spreadsheet; the name given here is the catalogue's file name, not the page
// title.
void AccountRegisterScreen::_excel() {
    if (!_answer)
        return;
    const Strings& s = Strings::of(this);
    spawn(exportExcel(this, controller(), s.accountant().registerFile(_name()), registerExcelHeader(s),
                      registerExcelRows(s, *_answer)),
          u"register spreadsheet"_s);
}

void AccountRegisterScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    // The page padding depends on the width, so it is read again on every resize.
    _column->setContentsMargins(pagePadding(this));
}

void AccountRegisterScreen::widthChanged(WidthClass) {
    const bool wide = wideWidth();
    // Several width classes may count as wide; moving between them needs no other list.
    if (wide != _wide) {
        // Set before the calls below, as _fillList() and apply() read it to choose between the
        // table and the cards.
        _wide = wide;
        _fillList();
        _quickPlace->setWide(_wide);
        apply();
    }
}

// The rows' texts, made once per answer.
void AccountRegisterScreen::_rebuildLines() {
    // A new vector is filled and then put in place of the old one. The lists share ownership of
    // the vector they were given, so one still being shown is not changed under them.
    auto lines = std::make_shared<std::vector<RegisterLine>>();
    if (_answer) {
        const AccountantTexts& a = Strings::of(this).accountant();
        // Taken once, so all the days of an answer are worked out by the same clock.
        const BranchClock clock = chosenBranchClock();
        // Entries share their days: each text is turned into a date once per answer.
        QHash<QString, QString> days;
        const auto dayOf = [&](const QString& text) -> QString {
            if (text.isEmpty())
                return {};
            auto known = days.constFind(text);
            if (known == days.constEnd())
                known = days.insert(text, dmy(QVariant(text), clock));
            return *known;
        };
        lines->reserve(size_t(_answer->lines.size()));
        for (const AccountRegisterLine& e : _answer->lines) {
            RegisterLine l;
            l.id = e.entryId;
            // The prefix and the entry's id make the key by which rowOf() and partRect() find the
            // line.
            l.key = u"line-"_s + l.id;
            l.date = dayOf(e.occurredAt);
            const QString posted = dayOf(e.postedAt);
            // The days are compared as shown, so an entry posted later on its own day gets no
            // note; one of the 3rd posted on the 5th does.
            if (!posted.isEmpty() && posted != l.date)
                l.posted = a.postedOn(posted);
            l.kind = kindWithNumber(a, e);
            l.reversed = e.reversed();
            l.side = sideName(e);
            if (const std::optional<RegisterChange>& changed = e.changed)
                l.changed =
                    a.changed(changed->byName, dayOf(changed->at), changed->before.value_or(QString()),
                              changed->after.value_or(QString()));
            l.comment = e.comment.value_or(QString());
            l.who = e.postedByName;
            const std::optional<QString>& amount = e.amount;
            // The sign chooses the column, and the signed form serves the cards and the spoken
            // row: "-1500" fills out with the tenge form of 1500 and puts a minus before it for
            // the signed text. An absent amount leaves all three texts empty.
            l.negative = negativeText(amount);
            if (amount) {
                // The tenge form puts the minus before the unsigned form.
                if (l.negative) {
                    l.out = tenge(amount->mid(1));
                    l.signedAmount = u'-' + l.out;
                } else {
                    l.in = tenge(*amount);
                    l.signedAmount = l.in;
                }
            }
            const std::optional<QString>& balance = e.balanceAfter;
            if (balance) {
                l.balance = tenge(*balance);
                l.balanceNegative = negativeText(balance);
            }
            // The selection holds transactions and not entries, so all lines of a selected
            // transaction are ticked together.
            l.selected = !_selection.isEmpty() && _selection.contains(e.transactionId);
            l.checkable = _classifiable(e);
            lines->push_back(std::move(l));
        }
    }
    _lines = std::move(lines);
    // The lists still hold the old lines until this call. What is visible is left to apply(),
    // which the callers run next.
    _fillList();
}

// Only the list shown holds the rows.
void AccountRegisterScreen::_fillList() {
    const Strings& s = Strings::of(this);
    const AccountantTexts& a = s.accountant();
    const FinanceTexts& f = s.finance();
    RegisterListTexts texts{
        .headings = {f.date(), a.colKind(), a.colSide(), a.colComment(), a.colIn(), f.expense(), f.cuColBalance()},
        .reversed = a.reversed(),
        .balance = f.cuColBalance()};
    // The hidden list gets no lines, so it has no rows to measure or paint.
    const RegisterList::Lines none = std::make_shared<const std::vector<RegisterLine>>();
    // Asked over all lines, because the check column belongs to the table as a whole and not to
    // single rows.
    bool anyCheckable = false;
    if (_lines)
        for (const RegisterLine& line : *_lines)
            anyCheckable = anyCheckable || line.checkable;
    // The table keeps a check column while any line can be classified; the cards show their
    // boxes only while something is selected.
    _table->setLines(_wide ? _lines : none, texts, anyCheckable);
    _cardList->setLines(_wide ? none : _lines, texts, !_selection.isEmpty());
}

void AccountRegisterScreen::retranslate() {
    // The lines and the quick entry are worded from what was read; apply() words the bar, the
    // notes and the selection's count.
    _fillList();
    _quickPlace->retext();
    apply();
}

void AccountRegisterScreen::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_accountName, 22, QFont::Bold, t.neutrals.text);
    tabroStyleLabel(_errorText, 14, QFont::Normal, t.problem.foreground);
    for (QLabel* note : {_shownNote, _emptyNote})
        tabroStyleLabel(note, 13, QFont::Normal, t.neutrals.muted);
    for (const auto& [caption, amount] : _figures)
        tabroStyleLabel(caption, 12, QFont::Normal, t.neutrals.muted);
    // The colours of the figures depend on their amounts, so they are styled where the amounts are
    // set and not in the loop above.
    _applyTotals();
    _quickPlace->retext();
    _selectionPlace->setCount(int(_selection.size()));
    AppScreen::restyle();
}

void AccountRegisterScreen::_applyTotals() {
    const TabroTheme& t = theme();
    const std::optional<QString> none;
    // Pointers, so the amounts are not copied; without an answer they all point to an empty value
    // and the figures are blank. The order is that of figureCaptions in the constructor.
    const std::optional<QString>* figures[] = {&none, &none, &none, &none, &none};
    if (_answer) {
        figures[0] = &_answer->opening;
        figures[1] = &_answer->totalIn;
        figures[2] = &_answer->totalOut;
        figures[3] = &_answer->change;
        figures[4] = &_answer->closing;
    }
    for (int i = 0; i < _figures.size(); ++i) {
        const std::optional<QString>& amount = *figures[i];
        QLabel* label = _figures[i].second;
        label->setText(amount ? tenge(*amount) : QString());
        // The first and the last figure, the opening and closing balance, stand out from the
        // movements between them.
        const bool large = i == 0 || i == 4;
        tabroStyleLabel(label, large ? 20 : 15, large ? QFont::Bold : QFont::DemiBold,
                        negativeText(amount) ? t.problem.foreground : t.neutrals.text);
    }
}

// Both must hold: the right to create an operation and an account that is not archived.
bool AccountRegisterScreen::quickAllowed() const {
    return RightsTable::allowsAction(controller(), u"money/createOperation"_s) &&
           _account.status != u"ARCHIVED";
}

// Brings the labels and the visibility in line with the present state. It reads the members and
// loads nothing, so it can be called after any change, as often as needed.
void AccountRegisterScreen::apply() {
    const Strings& s = Strings::of(this);
    const AccountantTexts& a = s.accountant();
    _accountName->setText(_name());
    _fromButton->setLabel(a.periodFrom() + u' ' + dmyDate(_period.from));
    _toButton->setLabel(a.periodTo() + u' ' + dmyDate(_period.to));
    QStringList chosen;
    for (const QString& key : _kinds)
        chosen << kindKeyLabel(a, key);
    _kindsButton->setLabel(chosen.isEmpty() ? a.allKinds() : chosen.join(u", "_s));
    // An empty function takes the action away, so there is nothing to export while no answer is
    // held.
    _excelButton->setAction(_answer ? std::function<void()>([this] { _excel(); }) : std::function<void()>());
    _printButton->setAction(_answer ? std::function<void()>([this] { _print(); }) : std::function<void()>());

    // The page shows one of three things: the error, the spinner while there is no answer yet, or
    // the register. A failure hides an older answer, though the answer is kept.
    const bool failed = _error.has_value();
    const bool shown = !failed && _answer.has_value();
    _errorText->setVisible(failed);
    if (failed)
        _errorText->setText(*_error);
    _spinner->setVisible(!failed && !_answer);
    _totals->setVisible(shown);
    _applyTotals();
    // n is how many entries are listed and m the count the answer reports; 50 of 120 gives the
    // "shown" note. No entries with a count of 8 means that nothing was found, none with a count
    // of 0 that the register has no lines, and equal numbers above zero need no note.
    const int n = _answer ? int(_answer->lines.size()) : 0;
    const int m = _answer ? _answer->count.value_or(0) : 0;
    QString note;
    QString empty;
    if (n != m)
        (n > 0 ? note : empty) = n > 0 ? a.shown(n, m) : a.nothingFound();
    else if (n == 0)
        empty = a.noLines();
    _shownNote->setText(note);
    _shownNote->setVisible(shown && !note.isEmpty());
    _emptyNote->setText(empty);
    _emptyNote->setVisible(shown && !empty.isEmpty());
    // Table and cards exclude each other through _wide, and both hide when there is nothing to
    // list, leaving the note alone.
    _tablePanel->setVisible(shown && n > 0 && _wide);
    _cardList->setVisible(shown && n > 0 && !_wide);
    _selectionPlace->setCount(int(_selection.size()));
    // The selection survives a failed load, but its bar hides with the register it refers to.
    _selectionPlace->setVisible(shown && !_selection.isEmpty());
    // Whatever the load's state.
    _quickPlace->setVisible(quickAllowed());
}

#include "moc_account_register_screen.cpp"
