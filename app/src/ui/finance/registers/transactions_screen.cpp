/*
 * Loads the money operations with their accounts and categories, shows them as a painted table or
 * as cards, and carries out the actions on each one. A load stores the three lists on the screen
 * and gives the list widget a function that turns a record into row values when that row is first
 * needed. The widget lays a row out as a vector of pieces, and measuring, painting, pressing and
 * tooltips all use that one layout. A press comes back as an action word, a dash and the record's
 * id; the screen finds the record and starts a call, and a change that went through ends in a new
 * load. The filters live in the screen's fields, and every setter stores its value and loads
 * again.
 */
#include "ui/finance/registers/transactions_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/branch_time.h"
#include "ui/common/code_words.h"
#include "ui/common/form_dialog.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/period_bar.h"
#include "ui/common/pick_field.h"
#include "ui/common/value_texts.h"
#include "ui/finance/registers/money_revisions.h"
#include "widgets/controls.h"
#include "widgets/tabro_spinner.h"

#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Every load of the page runs under this key, whichever filter, button or saved change asked for
// it.
const QString kLoad = u"load"_s;

// What one load brings: all three, or nothing.
struct Loaded {
    QList<MoneyTransaction> transactions;
    QList<MoneyAccount> accounts;
    QList<MoneyCategory> categories;
};
// The query is taken by value because a coroutine keeps its parameters in its frame; a reference
// could outlive the caller's object while the answers are awaited. The controller is only pointed
// to and has to stay alive until the end.
QCoro::Task<Loaded> loadAll(BusinessController* c, TransactionsQuery query) {
    // The three are asked at once: one after another, the short reads waited for the long one
    // and added two round trips to every load.
    auto transactionsCall = FinanceApi(*c).transactions(query);
    // The accounts follow the network switch but none of the other filters, and the categories
    // take no filter at all, so names can be found for any operation listed.
    auto accountsCall = FinanceApi(*c).accounts(query.network);
    auto categoriesCall = FinanceApi(*c).categories();
    Loaded out;
    // QCoro tasks start when they are called, so these awaits only collect answers already on
    // their way. If one of them throws, the function is left before co_return and no half-filled
    // result gets out.
    out.transactions = co_await std::move(transactionsCall);
    out.accounts = co_await std::move(accountsCall);
    out.categories = co_await std::move(categoriesCall);
    co_return out;
}

// ---- Painting ---------------------------------------------------------------------------------

constexpr int kPad = 12;
constexpr int kGap = 16;
// The empty strip under a card. It counts in the row's measured height but lies outside the card's
// border.
constexpr int kCardGap = 8;
constexpr int kLine = 20;
constexpr int kButtonHeight = 26;
// Shares of the free width by column. The first is 0 because the date has a fixed width. The rest
// add up to 10.7, so with 1070 free pixels the type column gets about 110 and the actions about
// 240.
constexpr double kShares[] = {0, 1.1, 1.1, 1.0, 1.2, 1.2, 1.1, 1.6, 2.4};
// The cells that _rowOf() fills have the indexes 0 to 7; the last column, index 8, is where the
// actions flow.
constexpr int kColumns = 9;

QFont fontOf(double px, int weight) {
    QFont f = QFont(QStringLiteral("Inter"));
    f.setPixelSize(int(px));
    f.setWeight(QFont::Weight(weight));
    return f;
}
// The order is part of the contract: a role cast to int indexes the font array and the metrics
// array below, so a new role needs an entry at the same place in both.
enum class Role { cell, head, title, amount, button, small };
const QFont& fontFor(Role role) {
    // The fonts are static, so the references handed out stay valid and keep their addresses.
    // metricsOf() recognises a font by that address.
    static const QFont fonts[] = {fontOf(13, 400), fontOf(12, 600), fontOf(14, 600),
                                  fontOf(14, 700), fontOf(13, 600), fontOf(12, 400)};
    return fonts[int(role)];
}
// The metrics of each role, made once: rows measure and paint many short texts.
const QFontMetrics& metricsOf(const QFont& font) {
    static const QFontMetrics all[] = {QFontMetrics(fontFor(Role::cell)),   QFontMetrics(fontFor(Role::head)),
                                       QFontMetrics(fontFor(Role::title)),  QFontMetrics(fontFor(Role::amount)),
                                       QFontMetrics(fontFor(Role::button)), QFontMetrics(fontFor(Role::small))};
    // The comparison is by address, not by value, so callers must pass the reference fontFor()
    // returned and not a copy of the font. The limit of 6 is the number of roles.
    for (int r = 0; r < 6; ++r)
        if (&fontFor(Role(r)) == &font)
            return all[r];
    static const QFontMetrics other(font);
    return other;
}
int textWidthOf(const QFont& font, const QString& text) {
    return metricsOf(font).horizontalAdvance(text);
}
} // namespace

// One thing drawn in a row. The rectangle is relative to the row's top left corner, not to the
// widget. The position of a piece in its vector serves as the cell number between cellUnder() and
// pressRow(), so the layout must give the same order for the same row and width.
struct TransactionList::Piece {
    enum class What { heading, cell, amount, title, subtitle, caption, button, more, process, status, empty, box };
    What what;
    QRect rect;
    QString text;
    // Set for actions and for the status of a deleted operation, always a word, a dash and the
    // record's id. Other pieces leave it empty and cannot be found by key.
    QString key{};
    // Shown as a tooltip, and only for process pieces.
    QString hint{};
};

namespace {
using Piece = TransactionList::Piece;
using What = TransactionList::Piece::What;

// The actions flowing from the left of a band, wrapping; gives the height they took.
int flowActions(const TransactionRowValues& row, int left, int top, int width, std::vector<Piece>& out) {
    int x = left;
    int y = top;
    int used = 0;
    for (const TransactionRowValues::Action& a : row.actions) {
        const bool more = a.kind == TransactionRowValues::Kind::more;
        const bool process = a.kind == TransactionRowValues::Kind::process;
        // Text buttons and the process label keep 8 pixels each side, so their texts line up.
        const int w = more ? kButtonHeight + 4
                           : textWidthOf(process ? fontFor(Role::small) : fontFor(Role::button), a.label) + 16;
        // The test of x against left keeps the first action of a line from wrapping, so one that
        // is too wide does not leave an empty line behind. With width 200, actions 90, 90 and 60
        // wide start at 0 and 96, and the third, which would end at 252, moves 30 pixels down.
        if (x > left && x + w > left + width) {
            x = left;
            y += kButtonHeight + 4;
        }
        // An action wider than the whole band is cut to it, and its text is then shortened when
        // painted.
        out.push_back(Piece{.what = more ? What::more : process ? What::process : What::button,
                            .rect = QRect(x, y, std::min(w, width), kButtonHeight),
                            .text = a.label,
                            .key = a.key,
                            .hint = a.hint});
        // Measured to the bottom of the latest action: 26 for one line, 56 for two. It stays 0
        // when the row has no actions.
        used = y + kButtonHeight - top;
        x += w + 6;
    }
    return used;
}
} // namespace

TransactionList::TransactionList(std::function<void(const QString&, const QRect&)> press, QWidget* parent)
    : TabroPaintedList(parent), _press(std::move(press)) {
    setObjectName(u"transactionList"_s);
    // Without mouse tracking Qt reports moves only while a button is held, and a row could not
    // light up under the pointer.
    setMouseTracking(true);
}

// Takes rows that are already made. The other overload takes a count and a function and makes each
// row on first use.
void TransactionList::setRows(std::vector<TransactionRowValues> rows, QStringList headings, QString empty) {
    _rows = std::move(rows);
    // An empty flag vector is what tells _row() that the rows are ready and that there is no
    // function to call.
    _madeRows.clear();
    _make = nullptr;
    _headings = std::move(headings);
    _empty = std::move(empty);
    rowsChanged();
}

// Fills the list with blank rows and remembers how to make the real ones, so the cost of a long
// list is spread over the rows that are actually asked for.
void TransactionList::setRows(int count, std::function<TransactionRowValues(int index)> make,
                              QStringList headings, QString empty) {
    // A negative count is treated as zero. The vector gets its full size now, so rowCount() is
    // right before a single row exists.
    _rows.assign(size_t(std::max(count, 0)), TransactionRowValues());
    _madeRows.assign(_rows.size(), false);
    _make = std::move(make);
    _headings = std::move(headings);
    _empty = std::move(empty);
    rowsChanged();
}

// Makes the row on first use and keeps it, so the function runs at most once per row until
// setRows() is called again. The index must lie within the list; callers get it from _dataRow()
// and test it for -1.
const TransactionRowValues& TransactionList::_row(int index) const {
    if (!_madeRows.empty() && !_madeRows[size_t(index)]) {
        _rows[size_t(index)] = _make(index);
        _madeRows[size_t(index)] = true;
    }
    return _rows[size_t(index)];
}

// Forces every row to be made, which on a long list gives up the saving of the lazy overload. For
// ready rows the flag vector is empty and the loop does nothing.
const std::vector<TransactionRowValues>& TransactionList::rows() const {
    for (int i = 0; i < int(_madeRows.size()); ++i)
        _row(i);
    return _rows;
}

// Row 0 is the headings, in every layout: cards give it no height, so the rows keep their
// indexes whatever width they are measured at.
int TransactionList::rowCount() const {
    // An empty list still has two rows, the headings and one line for the empty text. Three
    // records give four rows.
    return _rows.empty() ? 2 : int(_rows.size()) + 1;
}

bool TransactionList::headingRow(int row) const {
    return row == 0;
}

// Turns a list row into an index of the data: row 1 is record 0. The headings give -1, and so does
// row 1 of an empty list, which is how the line with the empty text is told apart.
int TransactionList::_dataRow(int row) const {
    const int index = row - 1;
    return index >= 0 && index < int(_rows.size()) ? index : -1;
}

// Describes what a row's height depends on, so rows that get the same key at the same width must
// measure the same. Anything new that changes a height in _pieces() has to be added here.
QString TransactionList::measureKey(int row) const {
    const int index = _dataRow(row);
    if (index < 0)
        return u"h"_s + QString::number(row);
    const TransactionRowValues& r = _row(index);
    // Heights depend on which cells are filled (cards) and on the actions (both layouts).
    QString key = u"r"_s;
    // Only filled or empty matters, because each text keeps to one line of fixed height. A row
    // with its first four cells filled and one action labelled Post gives r1111, a 0 for each
    // remaining cell, then |Post.
    for (int c = 0; c < TransactionRowValues::kCells; ++c)
        key += r.cells[c].isEmpty() ? u'0' : u'1';
    // The labels themselves go in, not just their number, since their widths decide where the
    // actions wrap.
    for (const auto& a : r.actions)
        key += u'|' + a.label;
    return key;
}

// A narrow but empty list keeps the table layout, because the card layout gives no height to a row
// without data and the empty text would vanish.
bool TransactionList::cards() const {
    return AppScreen::widthClassFor(this) == WidthClass::narrow && !_rows.empty();
}

// Runs the same layout as painting and keeps only the height, so the two cannot drift apart.
int TransactionList::measureRow(int row, int width) const {
    int height = 0;
    _pieces(row, width, &height);
    return height;
}

// The single source of a row's geometry. It returns the pieces in drawing order and, if asked, the
// height of the row. It is computed anew on each call and depends on the width, the layout in
// force and the row's values.
std::vector<TransactionList::Piece> TransactionList::_pieces(int row, int width, int* height) const {
    std::vector<Piece> out;
    const bool asCards = cards();
    const int index = _dataRow(row);
    if (!asCards) {
        // The date keeps its whole width; the other columns share what is left.
        const int dateWidth = textWidthOf(fontFor(Role::cell), u"00.00.0000"_s) + 4;
        double shares = 0;
        for (int c = 1; c < kColumns; ++c)
            shares += kShares[c];
        // What is left after both side paddings, eight gaps and the date. A width of 1000 with a
        // date column of 80 leaves 1000 - 24 - 128 - 80 = 768. A widget narrower than the fixed
        // parts gives 0, not negative widths.
        const double free = std::max(0, width - 2 * kPad - (kColumns - 1) * kGap - dateWidth);
        int x = kPad;
        std::vector<std::pair<int, int>> columns;
        for (int c = 0; c < kColumns; ++c) {
            // Rounding down keeps the columns together within the width, at the price of a few
            // unused pixels on the right. Of 768 free pixels the type column gets 78 and the
            // actions 172.
            const int w = c == 0 ? dateWidth : int(free * kShares[c] / shares);
            columns.emplace_back(x, w);
            x += w + kGap;
        }
        if (row == 0) {
            // The second bound allows for a list that was given fewer headings than there are
            // columns.
            for (int c = 0; c < kColumns && c < _headings.size(); ++c)
                out.push_back(Piece{.what = What::heading,
                                    .rect = QRect(columns[size_t(c)].first, 8, columns[size_t(c)].second, kLine),
                                    .text = _headings[c]});
            if (height)
                *height = 8 + kLine + 6;
            return out;
        }
        // Row 0 has been dealt with above, so this can only be the line that carries the empty
        // text.
        if (index < 0) {
            out.push_back(Piece{.what = What::empty, .rect = QRect(kPad, 10, width - 2 * kPad, kLine), .text = _empty});
            if (height)
                *height = 10 + kLine + 10;
            return out;
        }
        const TransactionRowValues& r = _row(index);
        for (int c = 0; c < TransactionRowValues::kCells; ++c) {
            const QRect box(columns[size_t(c)].first, 10, columns[size_t(c)].second, kLine);
            // The status of a deleted operation becomes a piece of its own kind, which gives it
            // the problem colour and a key by which partRect() and partText() can find it.
            if (c == 2 && r.deleted)
                out.push_back(Piece{.what = What::status, .rect = box, .text = r.cells[c], .key = u"deleted-"_s + r.id});
            else
                out.push_back(Piece{.what = c == 3 ? What::amount : What::cell, .rect = box, .text = r.cells[c]});
        }
        // A 26 pixel button placed at 7 is centred on the 20 pixel text line placed at 10, as both
        // middles are at 20.
        const int actions = flowActions(r, columns[8].first, 7, columns[8].second, out);
        // One line of actions gives 7 + 26 + 7 = 40, the same as the plain text row. Two lines
        // give 7 + 56 + 7 = 70, and the row grows.
        if (height)
            *height = std::max(10 + kLine + 10, 7 + actions + 7);
        return out;
    }
    // In the card layout this is the heading row, which stays in the numbering but takes no space.
    if (index < 0) {
        if (height)
            *height = 0;
        return out;
    }
    // A card: the type and the amount, the date under them, the other filled columns by their
    // headings, the actions at the foot.
    const TransactionRowValues& r = _row(index);
    const int inner = width - 2 * kPad;
    int y = 10;
    // The amount gets the width of its text but never more than half the card, so a long figure
    // cannot push the title out. In a card 360 wide the inner width is 336; an amount of 72 leaves
    // the title 336 - 72 - 8 = 256.
    const int amountWidth = std::min(inner / 2, textWidthOf(fontFor(Role::amount), r.cells[3]) + 2);
    // The frame must be the first piece so that it is painted beneath the texts. Its rectangle is
    // filled in at the end, when the height is known.
    out.push_back(Piece{.what = What::box, .rect = QRect()});
    out.push_back(Piece{.what = What::title, .rect = QRect(kPad, y, inner - amountWidth - 8, kLine), .text = r.cells[1]});
    out.push_back(
        Piece{.what = What::amount, .rect = QRect(width - kPad - amountWidth, y, amountWidth, kLine), .text = r.cells[3]});
    y += kLine;
    out.push_back(Piece{.what = What::subtitle, .rect = QRect(kPad, y, inner, 18), .text = r.cells[0]});
    y += 18 + 4;
    for (int c = 0; c < TransactionRowValues::kCells; ++c) {
        // Date, type and amount already stand at the top of the card. Empty cells are skipped,
        // which is why the height of a card depends on which cells are filled.
        if (c == 0 || c == 1 || c == 3 || r.cells[c].isEmpty())
            continue;
        const QString caption = c < _headings.size() && !_headings[c].isEmpty() ? _headings[c] + u": "_s : QString();
        // A caption takes at most half of the inner width, so its value keeps the other half.
        const int cw = std::min(inner / 2, textWidthOf(fontFor(Role::small), caption) + 6);
        out.push_back(Piece{.what = What::caption, .rect = QRect(kPad, y, cw, kLine), .text = caption});
        const QRect value(kPad + cw, y, inner - cw, kLine);
        if (c == 2 && r.deleted)
            out.push_back(Piece{.what = What::status, .rect = value, .text = r.cells[c], .key = u"deleted-"_s + r.id});
        else
            out.push_back(Piece{.what = What::cell, .rect = value, .text = r.cells[c]});
        y += kLine;
    }
    // The actions start 8 pixels to the left of the texts and get 8 more in width. The padding
    // inside a text button makes up for that, so its label begins in line with the texts above.
    if (!r.actions.empty())
        y += 4 + flowActions(r, kPad - 8, y + 4, inner + 8, out);
    y += 10;
    // The frame ends at y and the gap comes after it. A card with just its status under the date,
    // and no actions, has y = 10 + 20 + 22 + 20 + 10 = 82 and a row height of 90.
    out.front().rect = QRect(0, 0, width, y);
    if (height)
        *height = y + kCardGap;
    return out;
}

// Pieces are relative to the row, so the painter is moved to the row's corner once and put back at
// the end.
void TransactionList::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const std::vector<Piece> pieces = _pieces(row, box.width());
    p.save();
    p.translate(box.topLeft());
    const bool asCards = cards();
    // The line is drawn at the top of every row but the headings. The fill under the pointer
    // starts one pixel lower and stays one pixel clear of the sides, and the line with the empty
    // text is never highlighted.
    if (!asCards && row > 0) {
        p.setPen(t.neutrals.divider);
        p.drawLine(kPad, 0, box.width() - kPad, 0);
        if (state.hovered && _dataRow(row) >= 0)
            p.fillRect(QRect(1, 1, box.width() - 2, box.height() - 1), t.palette.soft);
    }
    // The index is tested first because _row() must not be asked about the headings or the empty
    // line.
    const bool negative = _dataRow(row) >= 0 && _row(_dataRow(row)).negative;
    for (const Piece& piece : pieces) {
        QColor color = t.neutrals.text;
        const QFont* font = &fontFor(Role::cell);
        int align = Qt::AlignLeft | Qt::AlignVCenter;
        switch (piece.what) {
        case What::box: {
            // Only the border is drawn (and the fill of the card under the pointer): filling
            // every card's rounded box costs more than all its texts when scrolling.
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(t.neutrals.border, 1));
            p.setBrush(state.hovered ? QBrush(t.palette.soft) : QBrush(Qt::NoBrush));
            // The half pixel inset puts the middle of a one pixel pen on the middle of a pixel, so
            // the border is drawn sharp and stays inside the card.
            p.drawRoundedRect(QRectF(piece.rect).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
            p.setBrush(Qt::NoBrush);
            p.setRenderHint(QPainter::Antialiasing, false);
            continue;
        }
        case What::heading:
            font = &fontFor(Role::head);
            color = t.neutrals.muted;
            break;
        case What::empty:
        case What::subtitle:
        case What::caption:
            color = t.neutrals.muted;
            font = piece.what == What::caption ? &fontFor(Role::small) : &fontFor(Role::cell);
            break;
        case What::title:
            font = &fontFor(Role::title);
            break;
        case What::amount:
            font = asCards ? &fontFor(Role::amount) : &fontFor(Role::cell);
            color = negative ? t.problem.foreground : t.neutrals.text;
            // In a card the amount's rectangle ends at the right padding, so the figure is set
            // against that edge. In the table it lines up on the left with its heading.
            align = (asCards ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            break;
        case What::status:
            color = t.problem.foreground;
            break;
        case What::process:
            font = &fontFor(Role::small);
            color = t.neutrals.muted;
            align = Qt::AlignCenter;
            break;
        case What::button:
            font = &fontFor(Role::button);
            color = t.action();
            align = Qt::AlignCenter;
            break;
        case What::more:
            // The insets turn the 30 by 26 button into a 20 by 20 square for the icon. The piece
            // has no text, so the drawing below is skipped.
            TabroIcon::named(u"more_horiz").paint(p, QRectF(piece.rect).adjusted(5, 3, -5, -3), t.neutrals.icon);
            continue;
        default:
            break;
        }
        p.setFont(*font);
        p.setPen(color);
        // Only a text that may not fit is laid out to be cut.
        const bool fits = tabroFitsOneLine(*font, piece.rect.width(), piece.text);
        // The font here came from fontFor(), as metricsOf() needs. A shortened text ends in an
        // ellipsis, and the full text stays in the piece for partText().
        p.drawText(piece.rect, align,
                   fits ? piece.text : metricsOf(*font).elidedText(piece.text, Qt::ElideRight, piece.rect.width()));
    }
    p.restore();
}

// The table stands in a bordered box, as the finance pages' other tables; cards carry their own.
void TransactionList::paintEvent(QPaintEvent* event) {
    // The rows are painted first and the border goes over them, so the fill of a highlighted row
    // cannot cover it.
    TabroPaintedList::paintEvent(event);
    if (cards())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme().neutrals.border, 1));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

// Reads out the cells only, in column order, whichever layout is on screen; the labels of the
// actions are not part of it.
QString TransactionList::spokenRow(int row) const {
    const int index = _dataRow(row);
    if (index < 0)
        return row == 0 ? _headings.join(u", "_s) : _empty;
    const TransactionRowValues& r = _row(index);
    QStringList parts(std::begin(r.cells), std::end(r.cells));
    return tabroSpokenRow(parts);
}

// Gives the index of the piece in the vector _pieces() returns. Only buttons and the more icon
// count. The process label has a key but cannot be pressed, and a point on anything else gives -1.
int TransactionList::cellUnder(int row, const QPoint& at) const {
    const QRect box = rowRect(row);
    const std::vector<Piece> pieces = _pieces(row, width());
    const QPoint local = at - box.topLeft();
    for (size_t i = 0; i < pieces.size(); ++i)
        if ((pieces[i].what == What::button || pieces[i].what == What::more) && pieces[i].rect.contains(local))
            return int(i);
    return -1;
}

// A press on the row beside its buttons arrives with cell -1 and is refused, so only an action can
// be pressed.
bool TransactionList::pressable(int row, int cell) const {
    return cell >= 0 && _dataRow(row) >= 0;
}

// Lays the row out again to turn the cell number back into a key. The bounds are checked because
// the rows or the width may have changed since the number was found.
void TransactionList::pressRow(int row, int cell) {
    const std::vector<Piece> pieces = _pieces(row, width());
    if (cell < 0 || cell >= int(pieces.size()))
        return;
    // From the row to the widget, then to the screen, because the receiver places a menu by this
    // rectangle.
    const QRect box = pieces[size_t(cell)].rect.translated(rowRect(row).topLeft());
    const QRect global(mapToGlobal(box.topLeft()), box.size());
    if (_press)
        _press(pieces[size_t(cell)].key, global);
}

// Answers every tooltip request itself: a process label shows its hint, and a request anywhere
// else takes down a tooltip that is still showing.
bool TransactionList::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int row = rowAt(help->pos());
        if (row >= 0) {
            // Brought into the row's own coordinates, in which the pieces are laid out.
            const QPoint local = help->pos() - rowRect(row).topLeft();
            for (const Piece& piece : _pieces(row, width()))
                if (piece.what == What::process && piece.rect.contains(local)) {
                    QToolTip::showText(help->globalPos(), piece.hint, this);
                    return true;
                }
        }
        QToolTip::hideText();
        return true;
    }
    return TabroPaintedList::event(e);
}

// Finds a piece by its key and returns its place in the widget, or a null rectangle. Only the
// current layout is searched, so the answer changes with the width.
QRect TransactionList::partRect(const QString& key) const {
    for (int row = 0; row < rowCount(); ++row) {
        const int index = _dataRow(row);
        // The keys end in the record's id, so this cheap test spares laying out most rows. It may
        // let a wrong row through, as post-11 also ends in the id 1, but the comparison of whole
        // keys below settles it.
        if (index < 0 || !key.endsWith(_row(index).id))
            continue;
        for (const Piece& piece : _pieces(row, width()))
            if (piece.key == key)
                return piece.rect.translated(rowRect(row).topLeft());
    }
    return {};
}

QString TransactionList::partText(const QString& key) const {
    for (int row = 0; row < rowCount(); ++row) {
        const int index = _dataRow(row);
        if (index < 0 || !key.endsWith(_row(index).id))
            continue;
        for (const Piece& piece : _pieces(row, width()))
            if (piece.key == key)
                return piece.text;
    }
    return {};
}

// Goes through rows() and so makes every row. The cells come first, then the action labels, and an
// unknown id gives an empty list.
QStringList TransactionList::rowTexts(const QString& id) const {
    for (const TransactionRowValues& r : rows())
        if (r.id == id) {
            QStringList out(std::begin(r.cells), std::end(r.cells));
            for (const auto& a : r.actions)
                out << a.label;
            return out;
        }
    return {};
}

// ---- The screen -------------------------------------------------------------------------------

TransactionsScreen::TransactionsScreen(BusinessController& controller, bool transfersOnly, QWidget* parent)
    : AppScreen(controller, parent), _transfersOnly(transfersOnly) {
    setObjectName(transfersOnly ? u"transfersScreen"_s : u"transactionsScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"transactionsScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content is resized to the width of the view, and the list chooses its layout by the
    // width class, so there is nothing to scroll sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    _column = new QVBoxLayout(content);
    _column->setContentsMargins(16, 8, 16, 16);
    _column->setSpacing(12);
    _spinner = new TabroSpinner(36, content);
    _list = new TransactionList([this](const QString& key, const QRect& global) { _press(key, global); }, content);
    // The list stays hidden behind the spinner until _refresh() has the first answer; otherwise it
    // would claim that there are no operations while they are still loading.
    _list->hide();
    _column->addWidget(_spinner, 0, Qt::AlignHCenter);
    _column->addWidget(_list);
    _column->addStretch(1);
    scroll->setWidget(content);
    root->addWidget(scroll);
    // The bar is inserted at the top of _column, so the column has to exist by now. The spinner
    // and the list move down to make room.
    _rebuildBar();
    _load();
}

// Reading the filter can change it: the first call settles the starting type for good. The bar and
// the query both go through here, so they show and ask for the same type.
std::optional<QString> TransactionsScreen::_typeFilter() {
    // The transfers page starts at transfers once; after that the user's choice stands.
    if (!_typeTaken) {
        _typeTaken = true;
        if (_transfersOnly)
            _type = u"INTERNAL_TRANSFER"_s;
    }
    return _type;
}

// Needs no new load. The rows are made again from the records already held, in the new language.
void TransactionsScreen::retranslate() {
    _retextBar();
    _refresh();
}

// The bar's controls stay (a filter in use keeps its focus); their texts follow the language.
void TransactionsScreen::_retextBar() {
    const Strings& s = Strings::of(this);
    const FinanceTexts& f = s.finance();
    // Fills one select with its options and its current value. The labels are a generic parameter,
    // so types and statuses can come in containers of different kinds, as long as they yield pairs
    // of code and label.
    const auto retextSelect = [this](const QString& key, const QString& all, const std::optional<QString>& value,
                                     const auto& labels, std::function<void(std::optional<QString>)> set) {
        auto* select = _bar->findChild<TabroSelect*>(key);
        if (!select)
            return;
        // The option for everything has the empty string as its value. onChanged turns it back
        // into an absent filter, so an empty code never reaches the query.
        std::vector<std::pair<QVariant, QString>> options{{QString(), all}};
        for (const auto& [code, label] : labels)
            options.emplace_back(code, label);
        select->setParams(TabroSelectParams{.value = value.value_or(QString()),
                                            .options = std::move(options),
                                            .onChanged =
                                                [set](const QVariant& v) {
                                                    const QString code = v.toString();
                                                    set(code.isEmpty() ? std::nullopt : std::optional(code));
                                                },
                                            .hint = all});
    };
    retextSelect(u"typeFilter"_s, f.allTypes(), _typeFilter(), f.transactionTypes(),
                 [this](std::optional<QString> type) { setType(std::move(type)); });
    retextSelect(u"statusFilter"_s, f.allStatuses(), _status, f.transactionStatuses(),
                 [this](std::optional<QString> status) { setStatus(std::move(status)); });
    // Starts from the button's current parameters and changes only the label, so the action and
    // the check mark stay as they were.
    const auto retextButton = [this](const QString& key, const QString& label) {
        if (auto* button = _bar->findChild<TabroButton*>(key)) {
            TabroButtonParams params = button->params();
            params.label = label;
            button->setParams(std::move(params));
        }
    };
    retextButton(u"unclassified"_s, f.unclassified());
    retextButton(u"showDeleted"_s, s.docs().showDeleted());
    // The note exists only on the transfers page and the button only with the right to create
    // operations, so either may be null.
    if (_note)
        _note->setText(f.transfersNote());
    if (_newButton)
        _newButton->setLabel(_transfersOnly ? f.newTransfer() : f.newOperation());
}

// Makes the bar, the note and the button anew. It is used when the network switch or one of the
// two chips changes, since those states are given to the widgets when they are built.
void TransactionsScreen::_rebuildBar() {
    FinanceApi api(controller());
    delete _bar;
    delete _note;
    delete _newButton;
    // These two are made only under a condition below, so the pointers must be cleared here or
    // they would go on pointing at deleted widgets. _bar is always assigned again.
    _note = nullptr;
    _newButton = nullptr;
    // Texts and options come from _retextBar().
    auto* type = new TabroSelect(TabroSelectParams{});
    type->setObjectName(u"typeFilter"_s);
    auto* status = new TabroSelect(TabroSelectParams{});
    status->setObjectName(u"statusFilter"_s);
    // A chip shows that it is on by a check mark. Its label is left empty here and set by
    // _retextBar().
    const auto chip = [](bool on, const QString& key, std::function<void()> toggle) {
        return new TabroButton(TabroButtonParams{.action = std::move(toggle),
                                                 .glyph = on ? TabroIcon::named(u"check") : TabroIcon(),
                                                 .kind = TabroButtonKind::secondary,
                                                 .compact = true,
                                                 .key = key});
    };
    // The field is read when the chip is pressed, so the press reverses the state of that moment.
    auto* unclassified = chip(_unclassified, u"unclassified"_s, [this] { setUnclassified(!_unclassified); });
    auto* deleted = chip(_showDeleted, u"showDeleted"_s, [this] { setShowDeleted(!_showDeleted); });
    const std::optional<Branch>& branch = controller().currentBranch();
    _bar = new ScopeBar(ScopeBarParams{.network = _network,
                                       .onNetwork = [this](bool on) { setNetwork(on); },
                                       .onRefresh = [this] { _load(); },
                                       .branchLabel = branch ? std::optional(branch->name) : std::nullopt,
                                       .extra = {type, status, unclassified, deleted}});
    // Counts the places used so far, so the button comes directly after the bar when there is no
    // note and after the note when there is one.
    int at = 0;
    _column->insertWidget(at++, _bar);
    if (_transfersOnly) {
        _note = moneyNote(QString());
        _note->setObjectName(u"transfersNote"_s);
        _column->insertWidget(at++, _note);
    }
    // The transfers page goes straight to the transfer form; the full page opens the chooser
    // first.
    if (RightsTable::allowsAction(controller(), u"money/createOperation"_s)) {
        _newButton = _transfersOnly ? new TabroButton(TabroButtonParams{.action = [this] { _transfer(); },
                                                                        .glyph = TabroIcon::named(u"swap_horiz"),
                                                                        .key = u"newTransfer"_s})
                                    : new TabroButton(TabroButtonParams{.action = [this] { _newOperation(); },
                                                                        .glyph = TabroIcon::named(u"add"),
                                                                        .key = u"newOperation"_s});
        _column->insertWidget(at++, _newButton, 0, Qt::AlignLeft);
    }
    // Has to come last, as it finds the selects and chips by name inside the finished bar.
    _retextBar();
}

void TransactionsScreen::setNetwork(bool network) {
    _network = network;
    _rebuildBar();
    _load();
}
void TransactionsScreen::setType(std::optional<QString> type) {
    // Marks the starting type as settled, so that _typeFilter() cannot put the transfers page's
    // default over a choice made through this setter.
    _typeTaken = true;
    _type = std::move(type);
    _load();
}
// Like setType(), this does not rebuild the bar, so the select the user has just worked with stays
// in place.
void TransactionsScreen::setStatus(std::optional<QString> status) {
    _status = std::move(status);
    _load();
}
void TransactionsScreen::setUnclassified(bool on) {
    _unclassified = on;
    // The check mark on the chip is set when the chip is built, hence the rebuild before the load.
    _rebuildBar();
    _load();
}
void TransactionsScreen::setShowDeleted(bool on) {
    _showDeleted = on;
    _rebuildBar();
    _load();
}

// Starts a load without waiting for it. Callers that need to know when it has ended use the task
// of _reload() instead.
void TransactionsScreen::_load() {
    spawn(_reload(), u"transactions"_s);
}

QCoro::Task<void> TransactionsScreen::_reload() {
    // The filters are copied into the query before the call starts, so a filter changed while an
    // answer is on its way does not alter the request being made.
    const TransactionsQuery query{.type = _typeFilter(),
                                  .status = _status,
                                  .unclassified = _unclassified,
                                  .deleted = _showDeleted,
                                  .network = _network};
    return calls().runAwaited(kLoad, [this, query](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto loadCall = guard(this, [c, query] { return loadAll(c, query); });
        const std::optional<Loaded> loaded = co_await ticket.step(loadCall);
        // Without a result the lists held so far are left alone, and the page goes on showing the
        // previous rows.
        if (!loaded)
            co_return;
        // The three lists are replaced together, with no await in between, so a row never looks up
        // its names in the accounts or categories of an earlier load.
        _transactions = loaded->transactions;
        _accounts = loaded->accounts;
        _categories = loaded->categories;
        _refresh();
        // Sent after the list has its new rows, so whoever listens already finds them there.
        Q_EMIT this->loaded();
    });
}

// Gives forms and guarded calls a way to reload the page. They may still hold it when the page is
// gone, so it keeps a QPointer, which turns null on deletion, and then returns a finished task.
PageRefresh TransactionsScreen::_refresher() {
    QPointer<TransactionsScreen> screen(this);
    return [screen]() -> QCoro::Task<void> {
        if (!screen)
            return doneTask();
        return screen->_reload();
    };
}

// Works by exclusion: an active category of a kind not named here is offered. The expense form and
// _classify() both use this list.
QList<MoneyCategory> TransactionsScreen::_expenseCategories() const {
    QList<MoneyCategory> out;
    for (const MoneyCategory& c : _categories) {
        const QString& kind = c.kind;
        if (!c.active || kind == u"REVENUE" || kind == u"CONTRA_REVENUE" || kind == u"REFUND" ||
            kind == u"COGS")
            continue;
        out.append(c);
    }
    return out;
}

QString TransactionsScreen::_account(const QString& id) const {
    for (const MoneyAccount& a : _accounts)
        if (!id.isEmpty() && a.id == id)
            return a.name;
    return {};
}

// What every row reads alike, made once per refresh: the zone and the rights are looked up by
// name, which over thousands of rows cost more than the rows themselves.
struct TransactionsScreen::RowContext {
    // Borrowed, not owned. The list reads it later, whenever it makes a row, so the strings must
    // outlive the context.
    const Strings* strings;
    BranchClock clock;
    QHash<QString, QString> accounts;
    // An operation's answer may carry only the id of its category.
    QHash<QString, QString> categories;
    // Without a right the actions that depend on it are left out of the row altogether, not shown
    // as disabled.
    bool creates = false;
    bool adjusts = false;
};

// Empty ids are left out of both maps. A record without an account or category is looked up by the
// empty string and so finds nothing, which gives an empty cell.
TransactionsScreen::RowContext TransactionsScreen::_rowContext() const {
    RowContext context{.strings = &Strings::of(this), .clock = chosenBranchClock(), .accounts = {}};
    for (const MoneyAccount& a : _accounts)
        if (!a.id.isEmpty() && !context.accounts.contains(a.id))
            context.accounts.insert(a.id, a.name);
    for (const MoneyCategory& c : _categories)
        if (!c.id.isEmpty())
            context.categories.insert(c.id, c.name);
    context.creates = RightsTable::allowsAction(controller(), u"money/createOperation"_s);
    context.adjusts = RightsTable::allowsAction(controller(), u"money/adjust"_s);
    return context;
}

// Builds a whole context for one row. That is fine for a single menu title, but a loop should make
// the context once and call _rowOf().
TransactionRowValues TransactionsScreen::rowOf(const MoneyTransaction& t) const {
    return _rowOf(t, _rowContext());
}

// Works from the record and the context alone and touches no field of the screen, so the function
// kept by the list does not have to hold the screen.
TransactionRowValues TransactionsScreen::_rowOf(const MoneyTransaction& record, const RowContext& context) {
    const Strings& s = *context.strings;
    const FinanceTexts& f = s.finance();
    const MoneyRevisionFacts facts = moneyRevisionFacts(record, context.adjusts);
    const QString& id = facts.id;
    const QString& type = facts.type;
    const QString& status = facts.status;
    const bool deleted = facts.deleted;
    const std::optional<bool>& reversible = record.reversible;
    const std::optional<QString>& amount = record.amount;
    const std::optional<QString>& categoryId = record.categoryId;
    TransactionRowValues row;
    row.id = id;
    row.deleted = deleted;
    // A missing time is passed on as an invalid QVariant. The clock is that of the chosen branch,
    // so the day shown is the branch's day.
    row.cells[0] = dmy(record.occurredAt ? QVariant(*record.occurredAt) : QVariant(), context.clock);
    row.cells[1] = codeWords::transactionTypes.of(f, type);
    row.cells[2] = deleted ? f.mrDeleted() : codeWords::transactionStatuses.of(f, status);
    row.cells[3] = amount ? tengeWholeOrAsIs(*amount) : f.none();
    // Only a text with a minus can be below zero; reading the amount twice costs a list dearly.
    row.negative = amount && amount->trimmed().startsWith(u'-') && moneySign(*amount) < 0;
    row.cells[4] = context.accounts.value(record.fromAccountId.value_or(QString()));
    row.cells[5] = context.accounts.value(record.toAccountId.value_or(QString()));
    // The name sent with the record goes first; the map is used only when the record has no name,
    // and an unknown id gives an empty cell.
    row.cells[6] = record.categoryName.value_or(context.categories.value(categoryId.value_or(QString())));
    // Joins the texts that are present and not empty, in this order. Counterparty A and reason B
    // without a document become A · B, with no separator left over for what is missing.
    QString about;
    for (const std::optional<QString>* v :
         {&record.cashOperationTypeName, &record.counterparty, &record.documentRef, &record.reason})
        if (*v && !(*v)->isEmpty())
            about += (about.isEmpty() ? QString() : u" · "_s) + **v;
    row.cells[7] = about;
    using Kind = TransactionRowValues::Kind;
    const bool creates = context.creates;
    // Posting and cancelling are offered only while the operation is pending and only with the
    // right to create operations.
    if (status == u"PENDING" && creates) {
        row.actions.push_back({.key = u"post-"_s + id, .label = f.post()});
        row.actions.push_back({.key = u"cancel-"_s + id, .label = f.cancel()});
    }
    // Offered to expenses and adjustments that have no category id, unless they are cancelled or
    // deleted.
    if (!categoryId && (type == u"EXPENSE" || type == u"ADJUSTMENT") && status != u"CANCELLED" && !deleted && creates)
        row.actions.push_back({.key = u"classify-"_s + id, .label = f.category()});
    // A deleted operation's reversal is posted already: reversing it again would undo the money twice.
    if (status == u"POSTED" && reversible == true && !deleted && context.adjusts)
        row.actions.push_back({.key = u"reverse-"_s + id, .label = f.cancelOperation()});
    // A draft made by a revision can be edited even when canReviseMoney() says no, so the two
    // conditions are joined here; the menu below asks about canReviseMoney() and three more
    // conditions of its own.
    const bool revises = canReviseMoney(facts);
    if (revises || _isRevisedDraft(facts))
        row.actions.push_back({.key = u"edit-"_s + id, .label = s.docs().edit()});
    if (revises || _canUnpost(facts) || _canRestore(facts) || hasMoneyVersions(facts))
        row.actions.push_back({.key = u"more-"_s + id, .label = f.more(), .kind = Kind::more});
    // An absent flag equals neither true nor false, so such a record gets neither the reverse
    // action nor this label. The label is no button: it names the process the operation came from,
    // and its hint appears as a tooltip.
    if (status == u"POSTED" && reversible == false && type != u"REVERSAL") {
        const QString source = record.sourceType.value_or(QString());
        row.actions.push_back({.key = u"process-"_s + id,
                               .label = f.processLabel(source),
                               .kind = Kind::process,
                               .hint = f.processHint(source)});
    }
    return row;
}

void TransactionsScreen::_refresh() {
    // Before the first answer there are no records. A change of language at that time leaves the
    // spinner in place and shows no empty list.
    if (!_transactions)
        return;
    const FinanceTexts& f = Strings::of(this).finance();
    // Rows are made as the list asks for them: a long list paints its first frame after making
    // the few it shows.
    auto context = std::make_shared<const RowContext>(_rowContext());
    // The list may make a row long after this method has returned, so the function holds its own
    // copy of the records. QList shares the data, and a later load that replaces _transactions
    // does not disturb it.
    const QList<MoneyTransaction> records = *_transactions;
    // Nine headings for nine columns; the last is empty because it stands above the actions. Their
    // order must match the cell numbers in _rowOf().
    _list->setRows(
        int(records.size()), [records, context](int i) { return _rowOf(records[i], *context); },
        {f.date(), f.type(), f.status(), f.amount(), f.from(), f.where(), f.category(),
         f.counterpartyOrDocument(), QString()},
        f.noOperations());
    _spinner->hide();
    _list->show();
}

std::optional<MoneyTransaction> transactionById(const QList<MoneyTransaction>& list, const QString& id);
// Returns a copy, which stays valid when a reload replaces the list it was found in.
std::optional<MoneyTransaction> transactionById(const QList<MoneyTransaction>& list, const QString& id) {
    for (const MoneyTransaction& t : list)
        if (t.id == id)
            return t;
    return std::nullopt;
}

void TransactionsScreen::_press(const QString& key, const QRect& global) {
    if (!_transactions)
        return;
    // Only the first dash divides the key, so an id may contain dashes itself: post-3f-2a gives
    // the word post and the id 3f-2a.
    const qsizetype dash = key.indexOf(u'-');
    if (dash < 0)
        return;
    const QString what = key.left(dash);
    const QString id = key.mid(dash + 1);
    const std::optional<MoneyTransaction> found = transactionById(*_transactions, id);
    // The rows may be older than the records, so an operation that is no longer in the list is
    // ignored.
    if (!found)
        return;
    const MoneyTransaction& t = *found;
    BusinessController* c = &controller();
    const FinanceTexts& f = Strings::of(this).finance();
    // The whole key names the call, so actions on different operations, or two different actions
    // on one, run under different keys.
    if (what == u"post")
        _act(key, [c, id] { return FinanceApi(*c).postTransaction(id); });
    else if (what == u"cancel")
        _withReason(key, f.cancelOperation(), [c, id](QString reason) { return FinanceApi(*c).cancelTransaction(id, reason); });
    else if (what == u"reverse")
        _withReason(key, f.cancelOperation(),
                    [c, id](QString reason) { return FinanceApi(*c).reverseTransaction(id, reason); });
    else if (what == u"classify")
        _classify(t);
    else if (what == u"edit") {
        // The edit goes on after this method has returned, so it gets a guarded pointer to the
        // screen and its own copy of the record, although t is only a reference to a local here.
        QPointer<TransactionsScreen> screen(this);
        const PageRefresh refresh = _refresher();
        _changed(key, [screen, c, t, refresh]() -> QCoro::Task<std::optional<MoneyTransaction>> {
            return editMoney(screen, *c, t, refresh);
        });
    } else if (what == u"more") {
        // The row is made just for its texts: type and amount form the menu's title, written as
        // they are in the list. The menu opens at the lower right corner of the pressed button.
        const TransactionRowValues row = rowOf(t);
        const PageRefresh refresh = _refresher();
        const std::vector<TabroMenuItem> items = moneyRevisionItems(this, *c, t, refresh);
        openMoneyMenu(this, items, global.bottomRight(), row.cells[1] + u", "_s + row.cells[3]);
    }
}

// Runs one request without asking anything first. The result's type is left open, as only its
// presence matters: with a result the page is loaded again, without one nothing happens here.
template <typename Make> void TransactionsScreen::_act(const QString& key, Make make) {
    calls().run(key, [this, make](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto actCall = guard(this, make, _refresher());
        const auto done = co_await ticket.step(actCall);
        if (done)
            _load();
    });
}

// Asks for a reason first and sends the request only when one was given. Cancelling and reversing
// both come through here, with the request itself passed in as a function.
void TransactionsScreen::_withReason(const QString& key, QString title,
                                     std::function<QCoro::Task<MoneyTransaction>(QString)> action) {
    calls().run(key, [this, title, action](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto reasonCall = askReason(this, ReasonAsk{.title = title, .hint = Strings::of(this).finance().reason()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        // The question was dismissed, so nothing has been sent and there is nothing to reload.
        if (!reason)
            co_return;
        // The reason is copied into the function, which therefore does not depend on the optional
        // above.
        auto actCall = guard(this, [action, r = *reason] { return action(r); }, _refresher());
        const auto done = co_await ticket.step(actCall);
        if (done)
            _load();
    });
}

// For changes that bring their own dialog. The action is awaited without guard(), and an empty
// result means that nothing was changed, so the page is not loaded again.
void TransactionsScreen::_changed(const QString& key,
                                  std::function<QCoro::Task<std::optional<MoneyTransaction>>()> action) {
    calls().run(key, [this, action](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto changeCall = action();
        const std::optional<MoneyTransaction> changed = co_await ticket.step(changeCall);
        if (changed)
            _load();
    });
}

void TransactionsScreen::_classify(MoneyTransaction t) {
    const QString id = t.id;
    // The same key as the button's, so the call is tied to this one operation. Only the id is
    // carried into the coroutine, not the record.
    calls().run(u"classify-"_s + id, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Nothing is preselected, so the form cannot be sent until the user picks a category. The
        // optional sits behind a shared pointer because the pick, the check and the submit step
        // all use it.
        auto chosen = std::make_shared<std::optional<QString>>();
        auto errors = std::make_shared<FormErrors>();
        const QList<MoneyCategory> categories = _expenseCategories();
        auto dialogCall = formDialog(
            this, FormDialogParams{.actionKey = u"saveCategory"_s,
                                   .body = [=](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                                       return {labeledPick(PickFieldParams{
                                                   .labelOf = [](const Strings& s) { return s.finance().category(); },
                                                   .selected = *chosen,
                                                   .onChanged =
                                                       [chosen, edit](const QString& v) { edit([&] { *chosen = v; }); },
                                                   .key = u"classifyCategory"_s,
                                                   .entries = categoryNames(categories)}),
                                               new FormFieldError(errors, u"categoryId"_s)};
                                   },
                                   .valid =
                                       [chosen] { return chosen->has_value() && !chosen->value().isEmpty(); },
                                   .errors = errors,
                                   .refresh = _refresher(),
                                   .submit = [c, id, chosen]() -> QCoro::Task<void> {
                                       // The first star goes through the shared pointer and the
                                       // second through the optional, which relies on the check
                                       // above having found a value.
                                       auto classifyCall = FinanceApi(*c).classifyTransaction(id, **chosen);
                                       co_await std::move(classifyCall);
                                   },
                                   .texts =
                                       [](const Strings& s) {
                                           const FinanceTexts& f = s.finance();
                                           return FormDialogTexts{.title = f.classifyTitle(),
                                                                  .actionLabel = f.classifyAction()};
                                       }});
        const bool saved = co_await ticket.step(dialogCall);
        if (saved)
            _load();
    });
}

#include "moc_transactions_screen.cpp"
