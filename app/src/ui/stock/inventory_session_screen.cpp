/*
 * Shows one inventory count and takes it from status to status, with its positions in a single
 * painted list. An answer that holds the count replaces _session and goes through _rebuild, which
 * renews the frame only when its key has changed and then updates the head and the rows.
 * _updateLines joins the session's lines with the counts kept in the queue into row values, and
 * CountLines lays these out for measuring, painting and pressing alike. Presses come back to the
 * screen's coroutines, whose dialogs work on shared state because they may outlive the screen.
 */
#include "ui/stock/inventory_session_screen.h"

#include "api/api_exception.h"
#include "api/uuid.h"
#include "async/awaiters.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/stock/stock_api.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/retext.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/menu_screen.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/doc_print.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/form_choices.h"
#include "ui/stock/stock_common.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVarLengthArray>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The codes offered in the final choice form, in this order. They are sent as they stand;
// varianceReason gives their words.
const QStringList kVarianceCodes{
    u"UNPOSTED_RECEIPT"_s, u"UNPOSTED_WRITEOFF"_s, u"TRANSFER_MISMATCH"_s, u"UNIT_CONVERSION"_s,
    u"RECIPE_NORM"_s,      u"YIELD_VARIANCE"_s,    u"COUNT_ERROR"_s,       u"UNKNOWN"_s};
constexpr int kReasonLimit = 500;

// Looks for a digit from 1 to 9 in the text, so nothing is parsed or rounded: "-0.000" is zero and
// "0.050" is not. An empty text counts as zero.
bool nonZero(const QString& decimal) {
    for (const QChar ch : decimal)
        if (ch >= u'1' && ch <= u'9')
            return true;
    return false;
}

// Plain text keeps an item name or a comment with something like "<b>" in it from being read as
// markup, and shows it as typed.
QLabel* plainLabel(QWidget* parent, const QString& text = {}) {
    auto* label = tabroMakeLabel(parent, text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// The quantity texts of qtyParts, the second in brackets.
QString qtyWithSecond(const StockTexts& t, const std::optional<QString>& qty, const QString& unit) {
    return qtyText(t, qty, unit);
}

// What became of a count: sent, or kept on this machine instead (stored, or in memory while
// another copy of the program holds the queue).
enum class CountFate { sent, kept, keptInMemory };

// A count kept on this machine is an outcome here and not an error: PressKept becomes a fate, and
// the caller goes on and tells the user. Any other exception passes through to the caller.
QCoro::Task<CountFate> sendCount(BusinessController* c, QString countId, QString operationId, InventoryCount count) {
    CountFate fate = CountFate::sent;
    try {
        auto countCall = StockApi(*c).countInventoryLine(countId, operationId, std::move(count));
        co_await std::move(countCall);
    } catch (const PressKept& kept) {
        fate = kept.stored ? CountFate::kept : CountFate::keptInMemory;
    }
    co_return fate;
}

QString keptText(const StockTexts& texts, CountFate fate) {
    return fate == CountFate::keptInMemory ? texts.pressInMemory() : texts.pressKept();
}

// Shared by the form that writes the choice, the check that reads the reason and sendFinal, which
// sends it.
struct FinalChoice {
    QString attemptId;
    std::optional<QString> code;
    QString reason;
    // Filled in by sendFinal once the server has answered. _chooseFinal takes the new session from
    // here after the dialog closes.
    std::optional<InventorySession> answer;
};

QCoro::Task<void> sendFinal(BusinessController* c, QString countId, QString lineId,
                            std::shared_ptr<FinalChoice> state) {
    auto finalCall = StockApi(*c).chooseInventoryFinal(
        countId, lineId, {.attemptId = state->attemptId, .reason = state->reason.trimmed(), .reasonCode = state->code});
    // The submit callback gives no value back, so the answer travels through the shared state.
    state->answer = co_await std::move(finalCall);
}

struct CountEntry {
    // The text as typed. qtyOrNull reads it for the validity check and once more when it is sent.
    QString qty;
    QString reason;
    QString unit;
    // Set by sendEntry. It tells _count whether to load the session again or to say that the count
    // was kept.
    CountFate fate = CountFate::sent;
};

QCoro::Task<void> sendEntry(BusinessController* c, QString countId, QString operationId, QString itemId,
                            std::shared_ptr<CountEntry> state, bool recount) {
    // A reason goes out only with a recount and only when it is not blank. The empty fallback for
    // the quantity does not come up as long as the dialog submits valid forms only, since its
    // check asks qtyOrNull for a value too.
    const QString reason = state->reason.trimmed();
    auto countCall =
        sendCount(c, countId, operationId,
                  {.itemId = itemId,
                   .actualQty = qtyOrNull(state->qty, true).value_or(QString()),
                   .unit = state->unit,
                   .reason = recount && !reason.isEmpty() ? std::optional<QString>(reason) : std::nullopt});
    state->fate = co_await std::move(countCall);
}

// reviewStep sets one of the two: the count after a review that went through, or the positions the
// user must be asked about.
struct ReviewOutcome {
    std::optional<InventorySession> count;
    // The server's uncounted positions, when the review was held back for them.
    std::optional<QList<InventorySessionLine>> uncounted;
};

// Turns one refusal into a question. It must be the UNCOUNTED_LINES rule, its details must give
// the positions, and something must have been counted already. If one of these fails, the refusal
// is thrown on, so a count with nothing counted is not offered to be finished without its
// positions.
QCoro::Task<ReviewOutcome> reviewStep(BusinessController* c, QString countId, bool anyCounted) {
    std::optional<QList<InventorySessionLine>> uncounted;
    try {
        auto reviewCall = StockApi(*c).inventoryStep(countId, u"review"_s);
        InventorySession count = co_await std::move(reviewCall);
        co_return ReviewOutcome{.count = std::move(count)};
    } catch (const ApiException& refusal) {
        std::optional<QList<InventorySessionLine>> lines = InventorySession::uncountedOf(refusal.details);
        if (refusal.rule() != u"UNCOUNTED_LINES"_s || !lines || !anyCounted)
            throw;
        uncounted = std::move(lines);
    }
    co_return ReviewOutcome{.uncounted = std::move(uncounted)};
}

// A dialog's body under its key: the kit's dialog frame with the given parts.
QWidget* dialogBody(const QString& key, TabroDialogFrameParams params) {
    // The frame is a child of the body and goes with it. The body itself has no parent yet;
    // whoever opens the dialog takes it over.
    auto* body = new QWidget;
    body->setObjectName(key);
    auto* frame = new TabroDialogFrame(std::move(params), body);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    return body;
}

// A yes/no dialog: true only when confirmed.
QCoro::Task<bool> confirmStep(QWidget* context, QString title, QString text, QString confirmLabel) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroDialog(
        context,
        [&](TabroRoute* opened) -> QWidget* {
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->addWidget(plainLabel(content, text));
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            row->addWidget(new TabroButton({.label = TabroStrings::of(context).back(),
                                            .action = [opened] { opened->pop(false); },
                                            .kind = TabroButtonKind::text,
                                            .key = u"confirmBack"_s},
                                           footer));
            row->addWidget(new TabroButton(
                {.label = confirmLabel, .action = [opened] { opened->pop(true); }, .key = u"confirmStep"_s},
                footer));
            return dialogBody(u"confirmDialog"_s,
                              {.title = title, .content = content, .footer = footer, .onClose = [opened] {
                                   opened->pop(false);
                               }});
        },
        480);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    // The back button and closing the frame both answer false. A dialog that ends with no answer
    // at all counts as not confirmed too.
    co_return answer && answer->toBool();
}

} // namespace

// ---- The positions --------------------------------------------------------------------------

namespace {
// The parts of a row as its widgets stood: a column under an 8 px top margin with 4 px
// between the parts and a divider under them.
constexpr int kTop = 8;
constexpr int kGap = 4;
// The height of the buttons in a row. On a wide page it is also the height of the line in which
// the field is centred.
constexpr int kControlHeight = 48;
constexpr int kLinkHeight = 36; // the style's text button
constexpr int kFieldWidth = 220;

// This font and the ones below are made on the first call, when the application already exists,
// and then stay for good. That is why a Piece can keep a bare pointer to one of them.
const QFont& nameFont() {
    static const QFont font = tabroFont(15, QFont::DemiBold);
    return font;
}
const QFont& lineFont() {
    static const QFont font = tabroFont(13, 400);
    return font;
}
const QFont& badgeFont() {
    static const QFont font = tabroFont(13, 600);
    return font;
}
const QFont& buttonFont() {
    static const QFont font = tabroFont(15, 600);
    return font;
}
const QFont& fieldFont() {
    static const QFont font = tabroFont(14, 400);
    return font;
}

// A button's width by its label; the few labels are measured once.
int buttonWidth(const QString& label) {
    // The width is the text plus 42 px, but at least 64: a text of 100 px gives 142, and one of 15
    // px gives 64 instead of 57. Of these, 40 are the 20 px that paintRow leaves free on each side
    // of the label. The labels serve as keys, so another language just adds its own entries.
    static QHash<QString, int> known;
    auto width = known.constFind(label);
    if (width == known.cend())
        width = known.insert(label, std::max(64, QFontMetrics(buttonFont()).horizontalAdvance(label) + 2 + 40));
    return *width;
}

// The item a part's key names: the keys are "<part>-<item id>".
QString itemOfKey(const QString& key) {
    // Cuts at the first dash, so the id may hold dashes itself: "countInline-a-b" gives "a-b". A
    // key without a dash gives an empty id, and no row is found for that.
    const qsizetype dash = key.indexOf(u'-');
    return dash < 0 ? QString() : key.mid(dash + 1);
}
} // namespace

// A part of a row as _pieces lays it out. Painting, hit tests and the lookup by key all read the
// same list, so a button is pressed exactly where it is drawn.
struct CountLines::Piece {
    enum Kind { words, badge, field, button, link };
    // The value is an index into the colours of paintRow, which stand in this order. A new tone
    // needs its colour there.
    enum Tone { plain, muted, problem };
    Kind kind = words;
    Tone tone = plain;
    const QFont* font = nullptr;
    // A view owns no characters, so it has to point at a literal, as it does wherever pieces are
    // made.
    QStringView key; // the key's start: the item's id ends it
    QString text;
    QRect box; // from the row's top left
    bool pressable = false;
};

namespace {
// Whether a part is the one a key names: its key's start and the item's id.
bool named(const CountLines::Piece& piece, const QString& key, const QString& item) {
    // Compares the length, the start and then the id in place, without joining a string for each
    // part. A piece with an empty key, such as the item's name, is found by no key.
    return !piece.key.isEmpty() && key.size() == piece.key.size() + item.size() && key.startsWith(piece.key) &&
           QStringView(key).mid(piece.key.size()) == item;
}
} // namespace

CountLines::CountLines(InventorySessionScreen* screen) : TabroPaintedList(screen), _screen(screen) {
    // One real input serves the whole list. It is moved over the row being edited and named after
    // it; in the other rows the field is only painted, with the text typed there before.
    _field = new QLineEdit(this);
    _field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _field->hide();
    // Listens to textChanged and not textEdited, so text set by the program is filed as well. It
    // goes under the item in _editing, which must therefore be set before the text is. With no
    // item being edited nothing is filed.
    connect(_field, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!_editing.isEmpty())
            _typed.insert(_editing, text);
    });
    connect(_field, &QLineEdit::returnPressed, this, [this] {
        // The row is looked up by item on each press, since the rows may have been replaced since
        // the editing began. A row without a field or one already being saved ignores the key.
        const int row = _rowOfItem(_editing);
        if (row >= 0 && _at(row).field && !_at(row).saving)
            spawn(_screen->_countInline(_at(row).line), u"inline count"_s);
    });
}

// Hands the rows over and leaves the list empty. _shown holds indexes into _lines and would point
// past its end, so it is cleared first. _updateLines, which takes the rows, gives new ones back
// through setLines.
std::vector<CountLineValues> CountLines::takeLines() {
    _shown.clear();
    return std::exchange(_lines, {});
}

void CountLines::setLines(std::vector<CountLineValues> lines) {
    _lines = std::move(lines);
    std::vector<QString> names;
    names.reserve(_lines.size());
    // The search runs over the item names, which are the first text of a line. The names go in by
    // the order of _lines, so the indexes the search gives back fit that vector.
    for (const CountLineValues& line : _lines)
        names.push_back(line.texts[0]);
    _search.setTexts(std::move(names));
    const StockTexts& t = Strings::of(this).stock();
    // Set with each load of rows, because a language change comes through here as well and the
    // painted fields borrow this placeholder.
    _field->setPlaceholderText(t.countHere());
    _field->setAccessibleName(t.countHere());
    // The rows leave the field's own height for it; asked of the style once per load.
    _fieldHeight = _field->sizeHint().height();
    // Applies the present search to the new lines. Without it _shown would stay empty after
    // takeLines and no row would show.
    setQuery(_query);
}

// The order matters: _shown is made first, rowsChanged then works with the new rows, and the field
// is placed last, since its place is read from the rectangles of those rows.
void CountLines::setQuery(const QString& query) {
    _query = query;
    _shown = _search.matching(query);
    rowsChanged();
    _placeField();
}

// Gives the place among the shown rows and not in _lines. An empty id or an item that the search
// leaves out gives -1, which callers must check before using _at.
int CountLines::_rowOfItem(const QString& itemId) const {
    if (itemId.isEmpty())
        return -1;
    for (size_t i = 0; i < _shown.size(); ++i)
        if (_lines[size_t(_shown[i])].itemId == itemId)
            return int(i);
    return -1;
}

// Lays a row out from the top down, with y as the lower edge reached so far. It also reads the
// list itself, namely what was typed for the item and whether the page is narrow, so the same line
// can give other pieces at another time. The height is written only when it is asked for.
std::vector<CountLines::Piece> CountLines::_pieces(const CountLineValues& line, int width, int* height) const {
    std::vector<Piece> out;
    const QString& item = line.itemId;
    out.reserve(8);
    int y = kTop;
    // Adds one wrapped text at the present y and returns its height. It does not move y; the
    // caller does that, together with the gap it wants.
    const auto words = [&](const QString& shown, QStringView key, const QFont& font, Piece::Tone tone,
                          int x = 0) {
        const int h = tabroWrappedHeight(font, width - x, shown);
        out.push_back({.kind = Piece::words, .tone = tone, .font = &font, .key = key, .text = shown,
                       .box = QRect(x, y, std::max(1, width - x), h)});
        return h;
    };
    // Goes with line.texts by index: name, state, facts, difference, notes and the call for a
    // recount. The state text changes its key when the line was left uncounted, and the name has
    // none.
    const QStringView textKeys[CountLineValues::kTexts] = {
        QStringView(), line.notRecounted ? QStringView(u"notRecounted-") : QStringView(u"countState-"),
        u"countFacts-", u"countDiff-", u"countNotes-", u"needRecount-"};
    const Piece::Tone tones[CountLineValues::kTexts] = {
        Piece::plain, Piece::plain, Piece::muted, line.differenceRed ? Piece::problem : Piece::plain,
        Piece::muted, Piece::problem};
    // An empty text takes neither a line nor a gap. With a name 20 px high and a state 17 px high,
    // y goes from 8 to 32 and then to 53.
    for (int i = 0; i < CountLineValues::kTexts; ++i)
        if (!line.texts[i].isEmpty())
            y += words(line.texts[i], textKeys[i], i == 0 ? nameFont() : lineFont(), tones[i]) + kGap;

    if (!line.kept.empty()) {
        const StockTexts& t = Strings::of(this).stock();
        for (size_t k = 0; k < line.kept.size(); ++k) {
            const CountLineValues::Kept& kept = line.kept[k];
            // 6 px part two kept counts of the same item; the first one follows the texts with no
            // more than their gap.
            if (k)
                y += 6;
            if (kept.waiting) {
                const QString badge = t.waitsToSend();
                // The 20 px are the 10 that paintRow leaves free on each side of the badge's
                // words. The text beside it gets what is left of the width after 8 px of space.
                const int badgeWidth = QFontMetrics(badgeFont()).horizontalAdvance(badge) + 20;
                const int textHeight = tabroWrappedHeight(lineFont(), width - badgeWidth - 8, kept.text);
                const int badgeHeight = QFontMetrics(badgeFont()).height() + 8;
                // The line is as high as the taller of the two, and the other is centred in it: a
                // badge of 24 px beside a text of 34 px stands 5 px lower than the text's top.
                const int rowHeight = std::max(badgeHeight, textHeight);
                out.push_back({.kind = Piece::badge, .font = &badgeFont(), .key = u"countWaits-",
                               .text = badge,
                               .box = QRect(0, y + (rowHeight - badgeHeight) / 2, badgeWidth, badgeHeight)});
                out.push_back({.kind = Piece::words, .font = &lineFont(), .key = u"countWaitsText-",
                               .text = kept.text,
                               .box = QRect(badgeWidth + 8, y + (rowHeight - textHeight) / 2,
                                            std::max(1, width - badgeWidth - 8), textHeight)});
                y += rowHeight;
            } else {
                // A refused count shows its text and, 2 px below, a link to press once it is read.
                // The link dismisses the kept count, so it is the pressable part and the text is
                // not.
                y += words(kept.text, u"countRefused-", lineFont(), Piece::problem) + 2;
                const QString read = t.understood();
                out.push_back({.kind = Piece::link, .font = &buttonFont(), .key = u"countRefusedRead-",
                               .text = read,
                               .box = QRect(0, y, buttonWidth(read), kLinkHeight),
                               .pressable = true});
                y += kLinkHeight;
            }
        }
        y += kGap;
    }

    // The counting controls and the buttons stand in two slots of their own, each with its gap
    // when empty too.
    if (line.field) {
        const StockTexts& t = Strings::of(this).stock();
        // The fields stand in the row from a medium page; a narrow one stacks them.
        const bool wide = AppScreen::widthClassFor(this) != WidthClass::narrow;
        const int fieldHeight = _fieldHeight;
        // Adds a control at the present y without moving y. On a wide page a lower field is
        // centred against the buttons: one of 40 px stands 4 px down in the 48 px line. On a
        // narrow page nothing is centred, and the returned height is added by the caller.
        const auto add = [&](Piece::Kind kind, QStringView key, const QString& label, int x, int w, bool on) {
            const bool field = kind == Piece::field;
            const int h = field ? fieldHeight : kControlHeight;
            out.push_back({.kind = kind, .font = field ? &fieldFont() : &buttonFont(), .key = key, .text = label,
                           .box = QRect(x, y + (wide ? (kControlHeight - h) / 2 : 0), w, h), .pressable = on});
            return h;
        };
        QVarLengthArray<std::pair<QStringView, QString>, 2> buttons{{u"countSave-", t.record()}};
        if (line.otherUnit)
            buttons.append({u"countLine-", t.otherUnit()});
        if (wide) {
            add(Piece::field, u"countInline-", typed(item), 0, kFieldWidth, true);
            int x = kFieldWidth + 8;
            for (const auto& [key, label] : buttons) {
                // While the item's count is being sent, the save button is drawn muted and cannot
                // be pressed. The button for another unit stays pressable.
                add(Piece::button, key, label, x, buttonWidth(label), !(line.saving && key.startsWith(u"countSave")));
                x += buttonWidth(label) + 8;
            }
            y += kControlHeight;
        } else {
            // Stacked on a narrow page: the field and each button take the full width, with 8 px
            // above each button.
            y += add(Piece::field, u"countInline-", typed(item), 0, width, true);
            for (const auto& [key, label] : buttons)
                y += 8 + add(Piece::button, key, label, 0, width, !(line.saving && key.startsWith(u"countSave")));
        }
    }
    y += kGap;
    if (line.recount || line.finalChoice) {
        const StockTexts& t = Strings::of(this).stock();
        int x = 0;
        // Shares its key with the other-unit button above, as both open the count dialog. The two
        // do not meet in one row: make() sets otherUnit only together with the field and recount
        // only without it, so the key stays unique within the row.
        if (line.recount) {
            const QString label = t.recount();
            out.push_back({.kind = Piece::button, .font = &buttonFont(), .key = u"countLine-",
                           .text = label, .box = QRect(x, y, buttonWidth(label), kControlHeight),
                           .pressable = true});
            x += buttonWidth(label) + 8;
        }
        if (line.finalChoice) {
            const QString label = t.chooseFinal();
            out.push_back({.kind = Piece::button, .font = &buttonFont(), .key = u"finalLine-",
                           .text = label, .box = QRect(x, y, buttonWidth(label), kControlHeight),
                           .pressable = true});
        }
        y += kControlHeight;
    }
    y += kGap;
    if (height)
        *height = y + 1; // the divider
    return out;
}

// Uses the key that was made along with the row's values, which spares joining the texts again. It
// is made here only for a line that came without one.
QString CountLines::measureKey(int row) const {
    const CountLineValues& line = _at(row);
    return line.measured.isEmpty() ? measureKeyOf(line) : line.measured;
}

// Holds what the height of a row depends on in its values. Whatever else comes to change the
// height must be added here. The typed text and the saving state are left out because they move
// nothing: the field has a fixed height and a waiting button keeps its size.
QString CountLines::measureKeyOf(const CountLineValues& line) {
    QString key;
    // The separator keeps the borders of the texts in the key: without it "ab" and "c" would give
    // the same key as "a" and "bc".
    for (const QString& text : line.texts)
        key += text + u'\x1f';
    for (const CountLineValues::Kept& kept : line.kept)
        key += (kept.waiting ? u'w' : u'r') + kept.text + u'\x1f';
    // The four flags add up to one character. A row with a field and the other-unit button gives 1
    // + 2 and so "3"; one with the recount button alone gives "4".
    key += QChar(u'0' + (line.field ? 1 : 0) + (line.otherUnit ? 2 : 0) + (line.recount ? 4 : 0) +
                 (line.finalChoice ? 8 : 0));
    return key;
}

int CountLines::measureRow(int row, int width) const {
    int height = 0;
    _pieces(_at(row), width, &height);
    return height;
}

void CountLines::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const CountLineValues& line = _at(row);
    p.setRenderHint(QPainter::Antialiasing);
    const bool editing = _field->isVisible() && line.itemId == _editing;
    for (const Piece& piece : _pieces(line, box.width())) {
        const QRect at = piece.box.translated(box.topLeft());
        switch (piece.kind) {
        case Piece::words: {
            const QColor colours[] = {t.neutrals.text, t.neutrals.muted, t.problem.foreground};
            p.setFont(*piece.font);
            p.setPen(colours[piece.tone]);
            p.drawText(at, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, piece.text);
            break;
        }
        case Piece::badge: {
            const StatusColors colours = t.status(TabroStatus::attention);
            p.setPen(Qt::NoPen);
            p.setBrush(colours.background);
            // Half the height makes round ends, up to 14 px: a badge 24 px high gets 12, one of 40
            // px gets 14 and not 20.
            const double r = std::min(at.height() / 2.0, 14.0);
            p.drawRoundedRect(QRectF(at), r, r);
            p.setFont(*piece.font);
            p.setPen(colours.foreground);
            p.drawText(at.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter, piece.text);
            break;
        }
        case Piece::field: {
            if (editing)
                break; // the field itself stands over it
            // In the look the style gives the field itself.
            p.setPen(QPen(t.neutrals.fieldBorder, 1));
            p.setBrush(t.neutrals.surface);
            p.drawRoundedRect(QRectF(at).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
            p.setFont(*piece.font);
            // An empty field shows the placeholder in the colour the real input uses for it, so
            // the row looks the same before and after the input is placed over it.
            p.setPen(piece.text.isEmpty() ? _field->palette().color(QPalette::PlaceholderText) : t.neutrals.text);
            const QString shown = piece.text.isEmpty() ? _field->placeholderText() : piece.text;
            p.drawText(at.adjusted(15, 0, -15, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetrics(*piece.font).elidedText(shown, Qt::ElideRight, at.width() - 30));
            break;
        }
        case Piece::button: {
            const bool on = piece.pressable;
            p.setPen(QPen(on ? t.neutrals.outline : t.neutrals.divider, 1));
            p.setBrush(t.neutrals.surface);
            p.drawRoundedRect(QRectF(at).adjusted(1, 1, -1, -1), 14, 14);
            p.setFont(*piece.font);
            p.setPen(on ? t.neutrals.text : t.neutrals.muted);
            // The label keeps 20 px free on both sides, hence the 40 taken off the width for
            // shortening. On a narrow page a long label is cut here, as the button's width does
            // not follow its label there.
            p.drawText(at.adjusted(20, 0, -20, 0), Qt::AlignCenter,
                       QFontMetrics(*piece.font).elidedText(piece.text, Qt::ElideRight, at.width() - 40));
            break;
        }
        case Piece::link:
            p.setFont(*piece.font);
            p.setPen(t.neutrals.text);
            p.drawText(at, Qt::AlignCenter, piece.text);
            break;
        }
    }
    // The divider takes the last pixel line of the row, the one that _pieces adds to the height.
    p.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), t.neutrals.divider);
    // Painted last, so the tint lies over the whole row with its controls.
    if (state.focused)
        TabroPressable::paintTint(p, QRectF(box), 12, t, false, true);
}

// Joins the texts that are not empty. Kept counts and button labels are not part of it.
QString CountLines::spokenRow(int row) const {
    QStringList parts;
    for (const QString& text : _at(row).texts)
        if (!text.isEmpty())
            parts << text;
    return parts.join(u", "_s);
}

// A cell is the index of a piece in the list that _pieces makes for the present width. It holds
// only while the line and the width stay as they are, because pressable and pressRow make the list
// again and look the number up in it. Texts and waiting buttons are passed over, and -1 means the
// row itself.
int CountLines::cellUnder(int row, const QPoint& at) const {
    const QPoint inRow = at - rowRect(row).topLeft();
    const std::vector<Piece> pieces = _pieces(_at(row), width());
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].pressable && pieces[i].box.contains(inRow))
            return int(i);
    return -1;
}

bool CountLines::pressable(int row, int cell) const {
    if (cell < 0)
        return _at(row).field; // the row counts in its field
    // The number may come from an earlier layout with more pieces, so it is checked against the
    // new list before use.
    const std::vector<Piece> pieces = _pieces(_at(row), width());
    return size_t(cell) < pieces.size() && pieces[size_t(cell)].pressable;
}

void CountLines::pressRow(int row, int cell) {
    const CountLineValues& line = _at(row);
    // Copied before anything is started, since line refers into _lines and the calls below can
    // replace that vector.
    const InventorySessionLine json = line.line;
    const QString itemId = line.itemId;
    // A press on the row outside its controls, cell -1, works like a press in its field. edit()
    // ignores a row that has none.
    QString key = u"countInline-"_s;
    if (cell >= 0) {
        const std::vector<Piece> pieces = _pieces(line, width());
        key = pieces[size_t(cell)].key.toString();
    }
    // Each may replace the rows.
    if (key.startsWith(u"countInline-"_s)) {
        edit(itemId);
    } else if (key.startsWith(u"countSave-"_s)) {
        spawn(_screen->_countInline(json), u"inline count"_s);
    } else if (key.startsWith(u"countLine-"_s)) {
        spawn(_screen->_count(json), u"count dialog"_s);
    } else if (key.startsWith(u"finalLine-"_s)) {
        spawn(_screen->_chooseFinal(json), u"final choice"_s);
    } else if (key.startsWith(u"countRefusedRead-"_s)) {
        for (const CountLineValues::Kept& kept : line.kept)
            if (!kept.waiting) {
                BusinessController* c = &_screen->controller();
                // The loop must end right after this: a dismissal changes the queue, which can
                // replace the rows together with the kept counts being walked through here.
                spawn(c->stockQueue().dismiss(kept.pressId), u"dismiss kept count"_s);
                break;
            }
    }
}

// In the coordinates of the list. The answer is empty for an item that is not shown and for a part
// its row does not have, and _placeField takes that as the sign to hide the input.
QRect CountLines::partRect(const QString& key) const {
    const int row = _rowOfItem(itemOfKey(key));
    if (row < 0)
        return {};
    const QRect box = rowRect(row);
    for (const Piece& piece : _pieces(_at(row), box.width()))
        if (named(piece, key, _at(row).itemId))
            return piece.box.translated(box.topLeft());
    return {};
}

QString CountLines::partText(const QString& key) const {
    const int row = _rowOfItem(itemOfKey(key));
    if (row < 0)
        return {};
    for (const Piece& piece : _pieces(_at(row), width()))
        if (named(piece, key, _at(row).itemId))
            return piece.text;
    return {};
}

// Goes by the id of the line and not of the item, and through all lines, so a position hidden by
// the search answers too. The width is at least 1 for a list that has no size yet.
QStringList CountLines::rowTexts(const QString& lineId) const {
    QStringList out;
    for (const CountLineValues& line : _lines)
        if (line.line.id == lineId)
            for (const Piece& piece : _pieces(line, std::max(width(), 1)))
                if (piece.kind == Piece::words)
                    out << piece.text;
    return out;
}

void CountLines::edit(const QString& itemId) {
    const int row = _rowOfItem(itemId);
    if (row < 0 || !_at(row).field)
        return;
    // Set before the text, because setText fires textChanged and its handler files the text under
    // _editing. In the other order this item's text would be filed under the item edited before.
    _editing = itemId;
    _field->setObjectName(u"countInline-"_s + itemId);
    _field->setText(_typed.value(itemId));
    // Shown before it is placed, as _placeField returns at once for a hidden field.
    _field->show();
    _placeField();
    setCurrent(row);
    _field->setFocus(Qt::OtherFocusReason);
}

// Forgetting the stored text is not enough for the item being edited: the input over its row holds
// the text too and must be emptied. A row without the input is painted again to lose its old text.
void CountLines::clearTyped(const QString& itemId) {
    _typed.remove(itemId);
    if (_editing == itemId)
        _field->clear();
    const int row = _rowOfItem(itemId);
    if (row >= 0)
        update(rowRect(row));
}

void CountLines::_placeField() {
    // Called after the rows or the width have changed. With nothing being edited, or with the
    // input hidden, there is nothing to move.
    if (_editing.isEmpty() || !_field->isVisibleTo(this))
        return;
    const QRect at = partRect(u"countInline-"_s + _editing);
    if (at.isEmpty()) {
        // Counted meanwhile or searched away: what was typed stays for it.
        const bool hadFocus = _field->hasFocus();
        _field->hide();
        _field->setObjectName(QString());
        // Must be emptied along with hiding the input. Otherwise later text changes would still be
        // filed under this item.
        _editing.clear();
        // The list takes the focus over so that the keyboard stays in it. Whether the input had
        // the focus was asked before hide(), which takes it away.
        if (hadFocus)
            setFocus(Qt::OtherFocusReason);
        return;
    }
    _field->setGeometry(at);
}

void CountLines::resizeEvent(QResizeEvent* event) {
    // The base class deals with the new width first; the input is then placed by the rows as they
    // stand after that.
    TabroPaintedList::resizeEvent(event);
    _placeField();
}

// ---- A position's values ---------------------------------------------------------------------

namespace {

// A position's row values, made from its line, the kept counts of its item and what the screen
// allows now.
class CountRowMaker {
public:
    // Several members are references to what the screen holds or to locals of _updateLines, so a
    // maker may live no longer than the call that creates it.
    struct Params {
        const InventorySession& count;
        const BranchClock& clock;
        // Counting is open and the user may count.
        bool open = false;
        // The count is in review and the user may choose the final attempts.
        bool finalChoices = false;
        // The units per base unit.
        const QHash<QString, int>& offered;
        // Items whose count from the list is on its way to the server. Their save button is held
        // back.
        const QSet<QString>& saving;
        std::function<bool(const InventorySessionLine&)> counted;
    };
    explicit CountRowMaker(Params params) : _p(std::move(params)) {}

    CountLineValues make(const InventorySessionLine& line, const QList<StockPress>& kept) const;

private:
    QString _moment(const std::optional<QDateTime>& moment) const {
        return moment ? _p.clock.format(*moment) : QString();
    }

    Params _p;
};

CountLineValues CountRowMaker::make(const InventorySessionLine& line, const QList<StockPress>& kept) const {
    const StockTexts& t = Strings::of().stock();
    const InventorySession& count = _p.count;
    CountLineValues v;
    v.line = line;
    v.itemId = line.itemId;
    const QString& itemId = v.itemId;
    const QString& unit = line.baseUnit;
    const QList<InventoryAttempt>& attempts = line.attempts;
    const bool notCounted = line.notCounted;
    const bool counted = _p.counted(line);
    const InventoryAttempt* chosen = line.chosenAttempt();

    v.texts[0] = line.itemName;
    v.notRecounted = notCounted;
    // The first case that fits wins. A line marked as left uncounted says so whatever else it has.
    // One that counts as counted but has no chosen attempt, such as one with a count waiting on
    // this machine, gets no state text; the waiting count is shown further down in the row.
    if (notCounted)
        v.texts[1] = t.notRecounted();
    else if (!chosen && !counted)
        v.texts[1] = t.notCounted();
    else if (chosen)
        v.texts[1] = t.countedLine(qtyWithSecond(t, chosen->actualQty, unit), _moment(chosen->countedAt),
                                   int(attempts.size()));

    QStringList facts;
    // Listed from two attempts on, since a single one is already told by the state text.
    if (attempts.size() >= 2) {
        QStringList all;
        for (const InventoryAttempt& attempt : attempts)
            all << qtyWithSecond(t, attempt.actualQty, unit);
        facts << t.attempts(all.join(u"; "_s));
    }
    if (chosen) {
        // The system quantity fixed on the line goes first. The provisional one, taken when the
        // chosen attempt was made, serves only as long as the line has none.
        const std::optional<QString>& system = line.finalSystemQty ? line.finalSystemQty : chosen->provisionalSystemQty;
        facts << t.systemAtCount(qtyWithSecond(t, system, unit));
    } else if (!count.blind) {
        // Before there is a chosen attempt, the listed system quantity appears only when the count
        // is not blind. In a blind count it must stay hidden, or the person counting would know
        // what to expect.
        if (const auto& listed = line.provisionalSystemQty)
            facts << t.systemAtList(qtyWithSecond(t, listed, unit));
    }
    v.texts[2] = facts.join(u'\n');

    if (const auto& variance = line.varianceQty) {
        // A difference of "0.000" shows the words for no value, without colour, percentage or
        // money. One of "-1.500" is signed and red, and the percentage and the value follow it
        // where the line has them.
        const bool red = nonZero(*variance);
        QStringList parts{t.difference(red ? qtyText(t, variance, unit, true) : t.noValue())};
        if (red) {
            if (const auto& pct = line.variancePct)
                parts << numberText(*pct, true) + u" %"_s;
            if (const auto& value = line.varianceValue)
                parts << signedMoney(*value);
        }
        v.texts[3] = parts.join(u" · "_s);
        v.differenceRed = red;
    }

    QStringList notes;
    if (const auto& code = line.reasonCode)
        notes << t.whyLine(t.varianceReason(*code).value_or(t.otherLower()));
    if (const auto& reason = line.finalReason)
        notes << t.finalChosen(*reason);
    for (const InventoryLineChange& change : line.changes)
        notes << t.lateChange(change.quantity ? qtyText(t, change.quantity, unit, true) : t.noValue(),
                              change.documentType, change.externalNo, _moment(change.occurredAt),
                              _moment(change.postedAt));
    v.texts[4] = notes.join(u'\n');
    if (line.recountRequired)
        v.texts[5] = t.needRecount();

    // Kept counts follow the order in which the queue gives them. Each ends either as waiting,
    // with its quantity, or as refused, with the reason.
    for (const StockPress& press : kept) {
        if (press.waiting()) {
            // The unit in which the count was entered, which may differ from the line's. If the
            // press names none, the base unit of the line is shown.
            const QString keptUnit = press.viewUnit();
            v.kept.push_back({.pressId = press.id,
                              .waiting = true,
                              .text = t.countWaits(qtyText(t, press.viewQty(), keptUnit.isEmpty() ? unit : keptUnit))});
        } else {
            // A press that no longer waits is taken to carry a refusal, and its text is read
            // without a check.
            v.kept.push_back({.pressId = press.id, .waiting = false, .text = t.notSent(*press.refusal)});
        }
    }

    // Counting in the list, and the count dialog.
    const bool open = _p.open;
    // For an open line not yet counted, one unit on offer gives the field alone, and two give the
    // field with the other-unit button. Once it is counted, the field goes and the recount button
    // comes. A line marked as left uncounted gets none of these, nor does any line while counting
    // is closed.
    const bool inlineApplies = open && !counted && !notCounted;
    const int units = _p.offered.value(unit);
    const bool countButton = open && !notCounted && !(inlineApplies && units < 2);
    v.field = inlineApplies;
    v.otherUnit = inlineApplies && units >= 2;
    v.recount = countButton && !inlineApplies;
    // There must be at least two attempts to choose between. The status and the right are already
    // part of finalChoices.
    v.finalChoice = _p.finalChoices && attempts.size() >= 2;
    v.saving = _p.saving.contains(itemId);
    // Comes last, because the key is made of the texts, the kept counts and the flags set above.
    v.measured = CountLines::measureKeyOf(v);
    return v;
}

// The dialog that finishes a count without its uncounted positions: their names, the reason
// and the two ways out. It answers the reason, trimmed, or nothing to go back to counting.
class FinishWithoutDialog {
public:
    struct Params {
        QList<InventorySessionLine> uncounted;
        bool required = false;
        // Whether a typed reason will do; none once the screen is gone.
        std::function<std::optional<bool>(const QString&)> passes;
    };
    explicit FinishWithoutDialog(Params params) : _p(std::move(params)) {}

    QWidget* body(TabroRoute* opened) const;

private:
    Params _p;
};

QWidget* FinishWithoutDialog::body(TabroRoute* opened) const {
    const Strings& s = Strings::of();
    const StockTexts& t = s.stock();
    const int n = int(_p.uncounted.size());
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(plainLabel(content, t.skipUncountedNote(n)));
    auto* scroll = new QScrollArea(content);
    scroll->setObjectName(u"uncountedLines"_s);
    scroll->setWidgetResizable(true);
    // A long list scrolls inside this height, so the reason and the buttons stay in view.
    scroll->setMaximumHeight(220);
    auto* names = new QWidget;
    auto* namesLayout = new QVBoxLayout(names);
    for (const InventorySessionLine& line : _p.uncounted) {
        auto* name = plainLabel(names, line.itemName);
        name->setObjectName(u"uncounted-"_s + line.itemId);
        namesLayout->addWidget(name);
    }
    namesLayout->addStretch(1);
    scroll->setWidget(names);
    column->addWidget(scroll);
    column->addWidget(
        plainLabel(content, _p.required ? t.whyNotCounted() : s.optionalLabel(t.whyNotCounted())));
    auto* reason = new QLineEdit(content);
    reason->setObjectName(u"finishWithoutReason"_s);
    reason->setMaxLength(kReasonLimit);
    column->addWidget(reason);
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    // Going back and closing the dialog answer an invalid QVariant, while finishing answers a
    // string that may be empty. _askFinishWithout tells the two apart by that, so the back answer
    // must not become an empty string.
    row->addWidget(new TabroButton({.label = t.backToCounting(),
                                    .action = [opened] { opened->pop(QVariant()); },
                                    .kind = TabroButtonKind::secondary,
                                    .key = u"backToCounting"_s},
                                   footer));
    auto* finish = new TabroButton({}, footer);
    const QPointer<QLineEdit> field(reason);
    // Gives the button new params as a whole, since whether a reason is missing is one of them.
    // Nothing is changed once the field is gone or once passes gives no answer because the screen
    // is gone. A press with the reason missing moves the focus to the field.
    const auto apply = [passes = _p.passes, finish, field, opened, t = &t, n] {
        if (!field)
            return;
        const std::optional<bool> passing = passes(field->text());
        if (!passing)
            return;
        finish->setParams(
            {.label = t->finishWithout(n),
             .action =
                 [field, opened] {
                     if (field)
                         opened->pop(QVariant(field->text().trimmed()));
                 },
             .kind = TabroButtonKind::danger,
             .missing = *passing ? std::nullopt : std::optional<QString>(t->writeWhyNotCounted()),
             .onMissing =
                 [field] {
                     if (field)
                         field->setFocus(Qt::OtherFocusReason);
                 },
             .key = u"finishWithout"_s});
    };
    // Run once by hand for the still empty field, as textChanged fires only from the first change
    // on. Until then the button has no label and no action.
    apply();
    QObject::connect(reason, &QLineEdit::textChanged, finish, [apply] { apply(); });
    row->addWidget(finish);
    return dialogBody(u"finishWithoutDialog"_s, {.title = t.skipUncountedTitle(n),
                                                 .content = content,
                                                 .footer = footer,
                                                 .onClose = [opened] { opened->pop(QVariant()); }});
}

// The form of a position's final attempt: the attempts to choose from, the reason code and the
// reason; what is chosen goes into the shared state the save sends.
class FinalChoiceForm {
public:
    struct Params {
        std::shared_ptr<FinalChoice> state;
        // Attempt ids with their texts.
        QList<QPair<QString, QString>> choices;
        bool required = false;
    };
    explicit FinalChoiceForm(Params params) : _p(std::move(params)) {}

    QList<QWidget*> body(const FormEdit& edit) const;

private:
    Params _p;
};

QList<QWidget*> FinalChoiceForm::body(const FormEdit& edit) const {
    const Strings& s = Strings::of();
    const StockTexts& t = s.stock();
    const std::shared_ptr<FinalChoice>& state = _p.state;
    // The list's callbacks are written before the list exists, so they share a holder that is
    // filled right after. A plain copy of the pointer would stay null in them. It is a QPointer
    // because the list may be gone before the last callback.
    auto holder = std::make_shared<QPointer<RedrawnChoice>>();
    auto* list = new RedrawnChoice(
        [state, choices = _p.choices, texts = &t, edit, holder] {
            return ChoiceList::Params{.title = texts->whichRight(),
                                      .choices = choices,
                                      .current = state->attemptId,
                                      .onChoose = [state, edit, holder](const QString& value) {
                                          // The state is changed before the redraw, as the
                                          // function that makes the list reads the chosen attempt
                                          // from it.
                                          edit([&] { state->attemptId = value; });
                                          if (*holder)
                                              (*holder)->redraw();
                                      }};
        },
        u"finalAttempts"_s);
    *holder = list;
    // An empty string stands for no code, so "not specified" can be an option like the others.
    // Picking it turns the code back into nullopt.
    std::vector<std::pair<QVariant, QString>> options{{QVariant(QString()), t.notSpecifiedCap()}};
    // A code without words in this language is offered under the code itself.
    for (const QString& code : kVarianceCodes)
        options.push_back({QVariant(code), t.varianceReason(code).value_or(code)});
    auto* why = followingSelect({.value = QVariant(state->code.value_or(QString())),
                                 .options = options,
                                 .onChanged =
                                     [state, edit](const QVariant& value) {
                                         edit([&] {
                                             const QString code = value.toString();
                                             state->code =
                                                 code.isEmpty() ? std::nullopt : std::optional<QString>(code);
                                         });
                                     },
                                 .label = t.whyDiff()},
                                u"varianceReason"_s);
    const bool required = _p.required;
    auto* reasonLabel = plainLabel(nullptr, required ? t.whyThis() : s.optionalLabel(t.whyThis()));
    // Whether a reason is required is fixed when the form opens. A new language changes the words
    // but keeps the note that the reason is optional.
    retextOnLanguage(reasonLabel, [reasonLabel, required] {
        const Strings& now = Strings::of(reasonLabel);
        const QString why = now.stock().whyThis();
        reasonLabel->setText(required ? why : now.optionalLabel(why));
    });
    auto* reason = new QLineEdit;
    reason->setObjectName(u"finalReason"_s);
    reason->setMaxLength(kReasonLimit);
    QObject::connect(reason, &QLineEdit::textEdited, reason,
                     [state, edit](const QString& text) { edit([&] { state->reason = text; }); });
    return {list, why, reasonLabel, reason};
}

} // namespace

// ---- The screen -----------------------------------------------------------------------------

InventorySessionScreen::InventorySessionScreen(BusinessController& controller, QString countId, bool,
                                               bool history, QWidget* parent)
    : AppScreen(controller, parent), _countId(std::move(countId)), _focusHistory(history) {
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(24, 16, 24, 0);
    BoundTexts& texts = boundTexts(this);
    _loadingNote = emptyNote(QString(), u"loadingCount"_s, this);
    if (auto* note = _loadingNote->findChild<QLabel*>())
        texts.text(note, &StockTexts::loadingCount);
    _layout->addWidget(_loadingNote);

    // The head, the notes, the search and the list are made once and live as long as the screen.
    // _rebuildFrame lends them to each new frame as its blocks, so their state outlives any one
    // frame.
    _head = new QWidget(this);
    _head->setObjectName(u"countHead"_s);
    _headLayout = new QVBoxLayout(_head);
    _headLayout->setContentsMargins(16, 12, 16, 12);
    _headLayout->setSpacing(6);
    _notes = new QWidget(this);
    auto* notes = new QVBoxLayout(_notes);
    notes->setContentsMargins(0, 0, 0, 0);
    notes->setSpacing(8);
    _hint = plainLabel(_notes);
    _hint->setObjectName(u"countHint"_s);
    notes->addWidget(_hint);
    _whoApproves = texts.text(plainLabel(_notes), &StockTexts::whoApproves);
    _whoApproves->setObjectName(u"whoApproves"_s);
    notes->addWidget(_whoApproves);
    auto* search = new SearchField([this](const QString& query) {
        if (_query == query)
            return;
        // The last query is kept to ignore a repeated report of the same text, which would measure
        // all rows again.
        _query = query;
        _list->setQuery(query);
    });
    search->setParent(this);
    search->field()->setObjectName(u"countSearch"_s);
    _search = search;
    _list = new CountLines(this);
    _list->setObjectName(u"countLinesBox"_s);
    for (QWidget* w : {_head, _notes, _search, static_cast<QWidget*>(_list)})
        w->hide();
    restyle();

    // The waiting number is taken before listening, so the first change compares with it.
    _waiting = _waitingNow();
    connect(&controller.stockQueue(), &StockQueue::changed, this, &InventorySessionScreen::_queueChanged);
    spawn(_load(), u"inventory count"_s);
}

InventorySessionScreen::~InventorySessionScreen() = default;

// A new language: the frame, its controls and the blocks stay (with the focus and the scroll);
// the frame's words, the head and the rows are set again.
void InventorySessionScreen::retranslate() {
    // The row values hold finished texts in the old language. Emptying _made makes _updateLines
    // find no row to reuse and make them all again. It happens before the check, so it holds for a
    // screen without a session too.
    _made.clear();
    if (!_session || !_frame)
        return;
    _rebuildFrame(true);
    _updateHead();
    _updateLines();
}

// Made on first use from the time zone of the current branch and kept from then on, so all moments
// on the screen are told by one clock. With no current branch it gets no zone.
const BranchClock& InventorySessionScreen::_clock() {
    if (!_branchClock) {
        const auto& branch = controller().currentBranch();
        _branchClock.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_branchClock;
}

QString InventorySessionScreen::momentText(const std::optional<QDateTime>& moment) {
    return moment ? _clock().format(*moment) : QString();
}

bool InventorySessionScreen::_canRun() const {
    return RightsTable::allowsAction(controller(), u"inventory/post"_s);
}

// Whoever may post a count may also count. Anyone else must be among the counters of this session,
// so until it is loaded the answer is no.
bool InventorySessionScreen::_canCount() const {
    if (_canRun())
        return true;
    const std::optional<QString>& me = controller().userId();
    if (!me || !_session)
        return false;
    return _session->counterIds.contains(*me);
}

QString InventorySessionScreen::_status() const {
    return _session ? _session->status : QString();
}

// A recount is counting as well: in both statuses the rows offer their controls.
bool InventorySessionScreen::_counting() const {
    const QString status = _status();
    return status == u"COUNTING"_s || status == u"RECOUNT_REQUIRED"_s;
}

// Judges the trimmed text: three characters or more pass, and a blank one passes where the
// business requires no reason. One or two characters fail in either case, so "ok" is refused even
// where the reason is optional.
bool InventorySessionScreen::_reasonPasses(const QString& reason) const {
    const QString trimmed = reason.trimmed();
    return trimmed.size() >= 3 || (trimmed.isEmpty() && !controller().stockReasonRequired());
}

// Turns the status into the hint, the next step and the right to cancel. The hint is for
// everybody; the step, its label and cancelling are filled in only for a user who may run the
// count.
CountStepPlan InventorySessionScreen::_step0(const InventorySession& count) const {
    const StockTexts& t = Strings::of(this).stock();
    const QString& status = count.status;
    struct Row {
        const char* status;
        QString hint;
        std::optional<QString> step;
        QString label;
        bool cancel;
    };
    // The last value says whether the count can still be cancelled, which is so up to REVIEW and
    // no longer from APPROVED on. The step is the one offered on the button; a row without one
    // ends the way.
    const Row table[] = {
        {"DRAFT", t.listNotReady(), u"prepare"_s, t.makeList(), true},
        {"PREPARED", t.listReady(), u"start"_s, t.startCounting(), true},
        {"COUNTING", t.countingHint(), u"review"_s, t.checkResult(), true},
        {"RECOUNT_REQUIRED", t.recountHint(), u"review"_s, t.checkResult(), true},
        {"REVIEW", t.reviewHint(), u"approve"_s, t.approveCount(), true},
        {"APPROVED", t.approvedHint(), u"post"_s, t.postResult(), false},
        {"POSTED", t.postedHint(), u"close"_s, t.closeCount(), false},
        {"CLOSED", t.countClosed(), std::nullopt, QString(), false},
        {"CANCELLED", t.countCancelled(), std::nullopt, QString(), false},
    };
    const bool runs = _canRun();
    for (const Row& row : table) {
        if (status != QLatin1String(row.status))
            continue;
        CountStepPlan plan{.hint = row.hint, .cancel = runs && row.cancel};
        if (runs && row.step) {
            plan.step = row.step;
            plan.label = row.label;
        }
        return plan;
    }
    // A status this program does not know: no hint and nothing to press.
    return {};
}

QCoro::Task<void> InventorySessionScreen::_load() {
    return calls().runAwaited(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _countId;
        auto countCall = guard(this, [c, id] { return StockApi(*c).inventorySession(id); });
        const std::optional<InventorySession> count = co_await ticket.step(countCall);
        // Shown before the units are asked for, so the count does not wait for them. If this
        // request gave nothing, the session already on the screen stays.
        if (count)
            _publish(*count);
        try {
            auto unitsCall = StockApi(*c).measureUnits();
            const QList<MeasureUnit> units = co_await ticket.step(unitsCall);
            _units = units;
            // A second rebuild, since the number of units per base unit decides which rows get the
            // other-unit button.
            _rebuild();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // The units only add the other-unit choice; the count shows without them.
        }
    });
}

void InventorySessionScreen::_publish(InventorySession count) {
    _session = std::move(count);
    _rebuild();
}

void InventorySessionScreen::_rebuild() {
    if (!_session)
        return;
    if (_loadingNote) {
        delete _loadingNote;
        _loadingNote = nullptr;
    }
    // Renewed before the head and the rows are updated, because _counted reads this set in both.
    _waitingItems.clear();
    for (const StockPress& press : _keptCounts())
        if (press.waiting() && press.itemId)
            _waitingItems.insert(*press.itemId);
    const CountStepPlan plan = _step0(*_session);
    // What the frame is made of: a change makes it anew.
    const auto momentKey = [](const std::optional<QDateTime>& at) {
        return at ? QString::number(at->toMSecsSinceEpoch()) : u"-"_s;
    };
    // The plus sign before a cancel reason keeps it apart from no reason at all: the reason "-"
    // gives "+-" and a missing one gives "-". The null character between the parts keeps their
    // borders.
    const QString key = QStringList{_status(),
                                    _session->kind,
                                    _focusHistory ? u"h"_s : u"-"_s,
                                    momentKey(_session->startedAt),
                                    momentKey(_session->approvedAt),
                                    momentKey(_session->postedAt),
                                    _session->cancelReason ? u'+' + *_session->cancelReason : u"-"_s,
                                    plan.step.value_or(QString()),
                                    plan.cancel ? u"c"_s : u"-"_s}
                            .join(QChar(0));
    // With the same key, as after counting one more position, the frame is left standing, and with
    // it the scroll and the focus.
    if (key != _frameKey) {
        _frameKey = key;
        _rebuildFrame();
    }
    _updateHead();
    _updateLines();
}

// Needs a session. With retext the buttons and blocks stay and only the words are set; without it
// the frame is taken down and built from the session and its plan.
void InventorySessionScreen::_rebuildFrame(bool retext) {
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    const DocsTexts& d = s.docs();
    const InventorySession& count = *_session;
    const CountStepPlan plan = _step0(count);
    std::vector<QWidget*> actions;
    if (!retext) {
        // The kept blocks leave the old frame before it goes.
        for (QWidget* w : {_head, _notes, _search, static_cast<QWidget*>(_list)})
            w->setParent(this);
        delete _frame;
        _frame = nullptr;

        if (plan.cancel) {
            auto* cancel = new TabroButton({.label = t.cancelCount(),
                                            .action = [this] { spawn(_cancel(), u"cancel count"_s); },
                                            .kind = TabroButtonKind::secondary,
                                            .compact = true,
                                            .key = u"cancelCount"_s});
            retextOnLanguage(cancel, [this, cancel] { cancel->setLabel(Strings::of(this).stock().cancelCount()); });
            actions.push_back(cancel);
        }
        if (plan.step) {
            // A copy for the handler, since plan ends with this function.
            const QString step = *plan.step;
            actions.push_back(new TabroButton(
                {.label = plan.label.value_or(QString()),
                 .action =
                     [this, step] {
                         // Review, approval and posting may ask the user something first and have
                         // methods of their own. The other steps go straight to the server, and
                         // closing adds a message for its success.
                         if (step == u"review"_s)
                             spawn(_review(), u"count review"_s);
                         else if (step == u"approve"_s)
                             spawn(_approve(), u"count approval"_s);
                         else if (step == u"post"_s)
                             spawn(_post(), u"count posting"_s);
                         else if (step == u"close"_s)
                             spawn(_step(step, Strings::of(this).stock().countClosed()), u"count step"_s);
                         else
                             spawn(_step(step), u"count step"_s);
                     },
                 .compact = true,
                 .key = u"step-"_s + step}));
            auto* button = static_cast<TabroButton*>(actions.back());
            // The plan is asked again for its label in the new language. The button still fits it,
            // because another status or step changes the frame's key and brings new buttons.
            retextOnLanguage(button, [this, button] {
                if (_session)
                    button->setLabel(_step0(*_session).label.value_or(QString()));
            });
        }
    }
    // Holds what the session has a moment for, in the order of the steps. A cancel reason comes
    // last and has no moment.
    QList<DocHistoryEntry> history;
    if (count.startedAt)
        history.append({momentText(count.startedAt), t.countStarted()});
    if (count.approvedAt)
        history.append({momentText(count.approvedAt), d.countApproved()});
    if (count.postedAt)
        history.append({momentText(count.postedAt), t.resultPostedAt()});
    if (count.cancelReason)
        history.append({QString(), t.countCancelledWhy(*count.cancelReason)});

    const QString title = d.kind(u"INVENTORY"_s).value_or(t.count());
    const QString kindText = count.kind == u"CYCLE"_s ? t.cycleCount() : t.fullCount();
    // The flag is part of the frame's key, so setting it makes _rebuild put up a new frame with
    // the history first. A second press changes nothing in the key.
    const auto onAct = [this](const QString& id) {
        if (id == u"history"_s) {
            _focusHistory = true;
            _rebuild();
        }
    };
    // The lines are read from _session at the moment of printing, so the print has the latest
    // counts even when the frame is older. The title and the kind are those of the frame's last
    // words.
    const auto onPrint = [this, title, kindText] {
        if (!_session)
            return;
        const StockTexts& t = Strings::of(this).stock();
        QList<DocRowLine> lines;
        // A position without a counted quantity is printed with an empty one, not with a zero.
        for (const InventorySessionLine& line : _session->lines)
            lines.append({line.itemName, line.countedQty ? qtyText(t, line.countedQty, line.baseUnit) : QString(),
                          std::nullopt});
        DocRow row{.id = _countId,
                   .type = u"INVENTORY"_s,
                   .date = momentText(_session->startedAt),
                   .subtitle = kindText,
                   .state = countStateOf(_session->status),
                   .lines = lines};
        spawn(printDocs(this, controller(), title, {row}, false), u"count print"_s);
    };
    if (retext) {
        // The same menu is made again, because its entries hold words of the old language.
        _frame->setWords(title, kindText, history, docMenu(this, DocActs{{u"history"_s, std::nullopt}}, onAct, onPrint, false));
        return;
    }
    _frame = new DocFrame(DocFrameParams{.title = title,
                                         .state = countStateOf(count.status),
                                         .subtitle = kindText,
                                         .actions = actions,
                                         .moreItems = docMenu(this, DocActs{{u"history"_s, std::nullopt}},
                                                              onAct, onPrint, false),
                                         .blocks = {_head, _notes, _search, _list},
                                         .history = history,
                                         .listKey = u"countLines"_s,
                                         .historyFirst = _focusHistory},
                          this);
    _frame->setObjectName(_focusHistory ? u"frame-true"_s : u"frame-false"_s);
    _layout->addWidget(_frame);
}

void InventorySessionScreen::_updateHead() {
    const StockTexts& t = Strings::of(this).stock();
    const InventorySession& count = *_session;
    const QList<InventorySessionLine>& lines = count.lines;
    // Two separate numbers: counted takes in the counts waiting on this machine, left the
    // positions marked as uncounted. Of 10 lines, 6 with attempts and 1 other waiting give 7
    // counted.
    int counted = 0;
    int left = 0;
    for (const InventorySessionLine& line : lines) {
        if (_counted(line))
            ++counted;
        if (line.notCounted)
            ++left;
    }
    // The head's lines, each its label and value, in the order shown.
    std::vector<std::pair<QString, QString>> infos{
        {t.counted(), t.countedShort(counted, int(lines.size()))},
        {t.blindTitle(), count.blind ? t.blindHidden() : t.visible()}};
    // Names which lines the head has and not what they say: "cbm|" is a head with a comment and no
    // adjustment document. Whatever adds a line must add its letter. The id of the document is
    // part of it because the button's handler holds that id.
    QString shape = u"cb"_s;
    if (const auto& comment = count.comment) {
        infos.emplace_back(t.commentField(), *comment);
        shape += u'm';
    }
    if (const auto& reason = count.cancelReason) {
        infos.emplace_back(t.cancelReason(), *reason);
        shape += u'x';
    }
    if (const auto& reason = count.notCountedReason) {
        infos.emplace_back(t.notRecounted(), t.notRecountedLine(left));
        infos.emplace_back(t.notRecountedWhy(), *reason);
        shape += u'n';
    }
    const std::optional<QString>& document = count.adjustmentDocumentId;
    shape += u'|' + document.value_or(QString());
    const QString status = t.inventoryStatus(_status()).value_or(t.count());
    // The same lines (a new language, a count or a load that changed none of them): their words
    // are set again in place.
    if (shape == _headShape && _headLayout->count() == int(infos.size()) + 1 + (document ? 1 : 0)) {
        // The casts below rest on the equal shape: the status label is first, one InfoLine for
        // each info follows, and the document's button is last. Three infos and a document make
        // five items.
        static_cast<QLabel*>(_headLayout->itemAt(0)->widget())->setText(status);
        for (int i = 0; i < int(infos.size()); ++i)
            static_cast<InfoLine*>(_headLayout->itemAt(i + 1)->widget())->setTexts(infos[size_t(i)].first,
                                                                                infos[size_t(i)].second);
        if (document)
            static_cast<TabroButton*>(_headLayout->itemAt(int(infos.size()) + 1)->widget())
                ->setLabel(t.adjustmentDocument());
    } else {
        _headShape = shape;
        // takeAt gives the item to the caller, and the item does not own its widget, so both are
        // deleted here.
        while (QLayoutItem* item = _headLayout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        auto* step = plainLabel(_head, status);
        step->setObjectName(u"countStep"_s);
        tabroStyleLabel(step, 15, QFont::Bold, theme().neutrals.text);
        _headLayout->addWidget(step);
        for (const auto& [label, value] : infos) {
            auto* info = new InfoLine(label, value, _head);
            // The layout holds just the status label at this point, so this names the first info
            // line, the one with the number of counted positions.
            if (_headLayout->count() == 1)
                info->setObjectName(u"countedNumber"_s);
            _headLayout->addWidget(info);
        }
        if (document) {
            const QString id = *document;
            auto* open = new TabroButton({.label = t.adjustmentDocument(),
                                          .action =
                                              [this, id] {
                                                  BusinessController* c = &controller();
                                                  spawn(openFullPage(this, u"stockDocument"_s,
                                                                     [c, id](QWidget*) {
                                                                         return static_cast<QWidget*>(
                                                                             new DocumentScreen(*c, id));
                                                                     }),
                                                        u"adjustment document"_s);
                                              },
                                          .kind = TabroButtonKind::secondary,
                                          .compact = true,
                                          .key = u"adjustment"_s},
                                         _head);
            _headLayout->addWidget(open, 0, Qt::AlignLeft);
        }
    }
    const CountStepPlan plan = _step0(count);
    _hint->setText(plan.hint.value_or(QString()));
    _hint->setVisible(plan.hint.has_value());
    // The statuses in which the note on who approves is of use. It is shown to those who cannot
    // run the count themselves, and not for a closed or cancelled one.
    static const QStringList open{u"DRAFT"_s,  u"PREPARED"_s, u"COUNTING"_s, u"RECOUNT_REQUIRED"_s,
                                  u"REVIEW"_s, u"APPROVED"_s, u"POSTED"_s};
    _whoApproves->setVisible(!_canRun() && open.contains(_status()));
    _search->show();
    _list->show();
    _head->show();
}

QList<StockPress> InventorySessionScreen::_keptCounts() const {
    return controller().stockQueue().counts(_countId);
}

// Refused counts stay in the queue until they are read, but they wait for nothing and are left
// out.
int InventorySessionScreen::_waitingNow() const {
    int n = 0;
    for (const StockPress& press : _keptCounts())
        if (press.waiting())
            ++n;
    return n;
}

// A count still waiting on this machine is enough, so the field closes at once and does not ask
// for the same position again. The waiting items are those of the last _rebuild.
bool InventorySessionScreen::_counted(const InventorySessionLine& line) const {
    return !line.attempts.isEmpty() || _waitingItems.contains(line.itemId);
}

void InventorySessionScreen::_updateLines() {
    if (!_session)
        return;
    const QList<InventorySessionLine>& lines = _session->lines;
    // Grouped by item once, so that a long list does not go through the whole queue for each line.
    QHash<QString, QList<StockPress>> keptByItem;
    for (const StockPress& press : _keptCounts())
        if (press.itemId)
            keptByItem[*press.itemId].append(press);
    // The number of units on each base unit. Two units with the same base code give 2, which is
    // what the other-unit button needs.
    QHash<QString, int> offered;
    for (const MeasureUnit& u : _units)
        ++offered[u.baseCode];
    // What every row depends on besides its own line: a change makes them all anew.
    const QString madeFor = _status() + u'|' + QString::number(int(_canCount())) + QString::number(int(_canRun())) +
                            QString::number(int(_session->blind)) + u'|' +
                            QString::number(_units.size());
    if (madeFor != _madeFor) {
        // Forgetting which rows were made is enough: with no entry found below, each line goes to
        // the maker.
        _made.clear();
        _madeFor = madeFor;
    }
    // The rows kept are moved out of the list's last values, not copied: a long count's values
    // are megabytes, made anew on every load.
    std::vector<CountLineValues> before = _list->takeLines();
    // Marks the old rows that have been moved from. Their values are gone, so no row may be taken
    // a second time.
    std::vector<bool> moved(before.size());
    QHash<QString, MadeLine> made;
    made.reserve(lines.size());
    std::vector<CountLineValues> values;
    values.reserve(size_t(lines.size()));
    const CountRowMaker maker({.count = *_session,
                               .clock = _clock(),
                               .open = _counting() && _canCount(),
                               .finalChoices = _status() == u"REVIEW"_s && _canRun(),
                               .offered = offered,
                               .saving = _saving,
                               .counted = [this](const InventorySessionLine& line) { return _counted(line); }});
    for (const InventorySessionLine& line : lines) {
        const QString& lineId = line.id;
        const QString& itemId = line.itemId;
        const QList<StockPress> kept = keptByItem.value(itemId);
        // The kept counts, the waiting mark and the saving state, as the row shows them.
        QString keptKey = _saving.contains(itemId) ? u"s"_s : u"-"_s;
        if (_waitingItems.contains(itemId))
            keptKey += u'w';
        // The refusal, the quantity and the unit are in the key, so a count that turns from
        // waiting into refused brings a new row even though its id stays.
        for (const StockPress& press : kept)
            keptKey += press.id + u'|' + press.refusal.value_or(QString()) + (press.refusal ? u'r' : u'w') +
                       press.viewQty().value_or(QString()) + press.viewUnit() + u';';
        // A row is used again only if its kept counts and its line are both as before. The index
        // points into the list's previous rows, so it is also checked against their number and
        // against the marks.
        const auto known = _made.constFind(lineId);
        if (known != _made.cend() && known->kept == keptKey && known->at < before.size() &&
            !moved[known->at] && before[known->at].line == line) {
            values.push_back(std::move(before[known->at]));
            moved[known->at] = true;
        } else {
            values.push_back(maker.make(line, kept));
        }
        // The index of the row just added. The next call finds the row by it in what takeLines
        // hands back, so the values must reach the list in this order.
        made.insert(lineId, MadeLine{std::move(keptKey), values.size() - 1});
    }
    _made = std::move(made);
    _list->setLines(std::move(values));
}

void InventorySessionScreen::_queueChanged() {
    const int now = _waitingNow();
    const int before = _waiting;
    // Stored before the rebuild and the load, so that a further change of the queue compares with
    // the newest number.
    _waiting = now;
    _rebuild();
    // Fewer waiting counts mean that some have left the waiting state, and the server may know
    // more than this session. Going from 3 to 2 loads again; from 2 to 3 the rebuild alone shows
    // the new one.
    if (now < before)
        spawn(_load(), u"inventory count"_s);
}

// Goes through the shown rows in their order and takes the first one with a field below the given
// item. It does not start over at the top: when none follows, or the item is not shown, the focus
// stays where it is.
void InventorySessionScreen::_moveFocusAfter(const QString& itemId) {
    const std::vector<CountLineValues>& lines = _list->lines();
    bool after = false;
    std::optional<QString> next;
    for (const int at : _list->shown()) {
        const CountLineValues& line = lines[size_t(at)];
        if (after && line.field) {
            next = line.itemId;
            break;
        }
        if (line.itemId == itemId)
            after = true;
    }
    if (!next)
        return;
    const QString target = *next;
    // Keeps the item and not the row number, since rows can change before the timer fires, and
    // edit() looks the row up again. The screen is the context, so nothing happens after its end.
    QTimer::singleShot(0, this, [this, target] { _list->edit(target); });
}

// The answer already holds the count in its new status, so no load follows a success. The message,
// if there is one, comes after the rebuild and only when the step went through.
QCoro::Task<void> InventorySessionScreen::_step(QString step, std::optional<QString> done) {
    return calls().runAwaited(u"step"_s, [this, step, done](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _countId;
        auto stepCall = guard(
            this, [c, id, step] { return StockApi(*c).inventoryStep(id, step); }, [this] { return _load(); });
        const std::optional<InventorySession> answer = co_await ticket.step(stepCall);
        if (!answer)
            co_return;
        _session = *answer;
        _rebuild();
        if (done)
            showInfo(this, *done);
    });
}

QCoro::Task<void> InventorySessionScreen::_post() {
    return calls().runAwaited(u"post"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StockTexts& t = Strings::of(this).stock();
        auto askCall = confirmStep(this, t.postResultTitle(), t.postResultText(), t.post());
        const bool confirmed = co_await ticket.step(askCall);
        if (!confirmed)
            co_return;
        // The texts are asked for again, because the language may have changed while the question
        // stood open.
        auto stepCall = _step(u"post"_s, Strings::of(this).stock().resultPosted());
        co_await ticket.step(stepCall);
    });
}

QCoro::Task<void> InventorySessionScreen::_approve() {
    return calls().runAwaited(u"approve"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StockTexts& t = Strings::of(this).stock();
        auto askCall = confirmStep(this, t.approveTitle(), t.approveText(), t.approveCount());
        const bool confirmed = co_await ticket.step(askCall);
        if (!confirmed || !_session)
            co_return;
        BusinessController* c = &controller();
        // The session as it stands after the answer and not as it was when the question opened.
        // The whole count is handed on, copied because _session can be replaced while the request
        // is under way.
        const InventorySession count = *_session;
        auto approveCall = guard(
            this, [c, count] { return StockApi(*c).approveInventory(count); }, [this] { return _load(); });
        const std::optional<InventorySession> answer = co_await ticket.step(approveCall);
        if (!answer)
            co_return;
        _session = *answer;
        _rebuild();
    });
}

QCoro::Task<void> InventorySessionScreen::_review() {
    return calls().runAwaited(u"review"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _countId;
        // Looks at the attempts the server knows and not at counts waiting here, unlike _counted.
        // reviewStep needs it to decide whether a refusal may become a question.
        bool anyCounted = false;
        if (_session)
            for (const InventorySessionLine& line : _session->lines)
                if (!line.attempts.isEmpty())
                    anyCounted = true;
        auto reviewCall = guard(
            this, [c, id, anyCounted] { return reviewStep(c, id, anyCounted); }, [this] { return _load(); });
        const std::optional<ReviewOutcome> outcome = co_await ticket.step(reviewCall);
        if (!outcome)
            co_return;
        // The review went through and there is nothing to ask.
        if (outcome->count) {
            _session = *outcome->count;
            _rebuild();
            co_return;
        }
        if (!outcome->uncounted)
            co_return;
        // The second way: the user sees the uncounted positions and either gives a reason, with
        // which another request finishes the review without them, or goes back to counting and
        // nothing is sent.
        auto askCall = _askFinishWithout(ticket, *outcome->uncounted);
        const std::optional<QString> reason = co_await ticket.step(askCall);
        if (!reason)
            co_return;
        const QString why = *reason;
        auto skipCall = guard(
            this, [c, id, why] { return StockApi(*c).reviewInventoryWithoutUncounted(id, why); },
            [this] { return _load(); });
        const std::optional<InventorySession> answer = co_await ticket.step(skipCall);
        if (!answer)
            co_return;
        _session = *answer;
        _rebuild();
    });
}

QCoro::Task<std::optional<QString>> InventorySessionScreen::_askFinishWithout(TabroCallTicket& ticket,
                                                                              QList<InventorySessionLine> uncounted) {
    // The dialog is the window's: it may outlive the screen.
    const QPointer<InventorySessionScreen> screen(this);
    // The reason is judged by the screen's own rule while the screen exists. After that the check
    // gives no answer, and the dialog leaves its button as it is.
    const FinishWithoutDialog dialog({.uncounted = std::move(uncounted),
                                      .required = controller().stockReasonRequired(),
                                      .passes = [screen](const QString& reason) -> std::optional<bool> {
                                          if (!screen)
                                              return std::nullopt;
                                          return screen->_reasonPasses(reason);
                                      }});
    TabroRoute* route = showTabroDialog(
        this, [&dialog](TabroRoute* opened) -> QWidget* { return dialog.body(opened); }, 520);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await ticket.step(answerCall);
    // An invalid value is the way back to counting. An empty string is a real answer, possible
    // where no reason is required, and must not be taken for going back.
    if (!answer || !answer->isValid() || answer->typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return answer->toString();
}

QCoro::Task<void> InventorySessionScreen::_cancel() {
    return calls().runAwaited(u"cancel"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StockTexts& t = Strings::of(this).stock();
        auto askCall = askReason(
            this, ReasonAsk{.title = t.cancelCount(), .optional = !controller().stockReasonRequired()});
        const std::optional<QString> reason = co_await ticket.step(askCall);
        // No value ends it here and the count stays. Any string, even an empty one, goes on to the
        // server as the reason.
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        const QString id = _countId;
        const QString why = *reason;
        auto cancelCall = guard(this, [c, id, why] { return StockApi(*c).cancelInventory(id, why); });
        const std::optional<InventorySession> answer = co_await ticket.step(cancelCall);
        if (!answer)
            co_return;
        _session = *answer;
        _rebuild();
    });
}

QCoro::Task<void> InventorySessionScreen::_chooseFinal(InventorySessionLine line) {
    return calls().runAwaited(u"final"_s, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The dialog is the window's: it may outlive the screen.
        const QPointer<InventorySessionScreen> screen(this);
        const Strings& s = Strings::of(this);
        const StockTexts& t = s.stock();
        const InventoryAttempt* chosen = line.chosenAttempt();
        // Without a chosen attempt there is nothing to start the form from, so no dialog opens.
        if (!chosen)
            co_return;
        auto state = std::make_shared<FinalChoice>();
        // The form opens on the present choice and its reason code, so the user changes only what
        // is wrong. The typed reason starts empty.
        state->attemptId = chosen->id;
        state->code = line.reasonCode;
        const QString& unit = line.baseUnit;
        QList<QPair<QString, QString>> choices;
        for (const InventoryAttempt& attempt : line.attempts)
            choices.append({attempt.id, t.attempt(QString::number(attempt.attemptNo.value_or(0)),
                                                  qtyText(t, attempt.actualQty, unit), momentText(attempt.countedAt))});
        const bool required = controller().stockReasonRequired();
        BusinessController* c = &controller();
        const QString countId = _countId;
        const QString lineId = line.id;
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"saveFinal"_s,
                .body = [form = FinalChoiceForm({.state = state, .choices = choices, .required = required})](
                            QWidget*, const FormEdit& edit) { return form.body(edit); },
                .valid = [screen, state] { return screen && screen->_reasonPasses(state->reason); },
                .submit = [c, countId, lineId, state]() -> QCoro::Task<void> {
                    return sendFinal(c, countId, lineId, state);
                },
                .texts =
                    [line](const Strings& s) {
                        const StockTexts& t = s.stock();
                        return FormDialogTexts{.title = t.finalTitle(line.itemName),
                                               .actionLabel = t.choose()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        // Both are needed: saved tells that the dialog ended with a save, and the answer is the
        // session to show from now on.
        if (!saved || !state->answer)
            co_return;
        _session = *state->answer;
        _rebuild();
    });
}

// Not a coroutine itself: the checks, the saving mark and the operation id are done at the call,
// before anything is awaited. A second press of Enter therefore finds the mark already set.
QCoro::Task<void> InventorySessionScreen::_countInline(InventorySessionLine line) {
    const QString itemId = line.itemId;
    const std::optional<QString> qty = qtyOrNull(_list->typed(itemId), true);
    // Nothing is sent for a text that gives no quantity or while a count of this item is still on
    // its way.
    if (!qty || _saving.contains(itemId))
        return doneTask();
    _saving.insert(itemId);
    _rebuild();
    // The id stays in _attemptKeys until a count has gone through or was kept. Pressing again
    // after a failure sends the same id, so the repeat can be known as the same operation.
    QString operationId = _attemptKeys.value(itemId);
    if (operationId.isEmpty()) {
        operationId = uuidV7();
        _attemptKeys.insert(itemId, operationId);
    }
    // A key per line: counts of other lines go on while this one is sent.
    return calls().runAwaited(
        u"inline-"_s + itemId,
        [this, line, itemId, operationId, amount = *qty](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &controller();
            const QString countId = _countId;
            const QString unit = line.baseUnit;
            auto countCall = guard(this, [c, countId, operationId, itemId, amount, unit] {
                return sendCount(c, countId, operationId, {.itemId = itemId, .actualQty = amount, .unit = unit});
            });
            const std::optional<CountFate> fate = co_await ticket.step(countCall);
            // Taken off before the outcome is looked at, so a failed count frees its button again
            // as well.
            _saving.remove(itemId);
            _rebuild();
            if (!fate)
                co_return;
            // This operation is over, sent or kept. The next count of the item gets a new id.
            _attemptKeys.remove(itemId);
            if (*fate != CountFate::sent) {
                // A kept count is shown in the row from the queue, so its typed text has done its
                // work. No load is needed, as the server has received nothing new.
                _list->clearTyped(itemId);
                showInfo(this, keptText(Strings::of(this).stock(), *fate));
            } else {
                auto loadCall = _load();
                co_await ticket.step(loadCall);
            }
            // Comes after the load, when the rows are those of the new session and the counted one
            // has given up its field.
            _moveFocusAfter(itemId);
        });
}

QCoro::Task<void> InventorySessionScreen::_count(InventorySessionLine line) {
    return calls().runAwaited(u"count"_s, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The dialog is the window's: it may outlive the screen.
        const QPointer<InventorySessionScreen> screen(this);
        const Strings& s = Strings::of(this);
        const StockTexts& t = s.stock();
        const StockTexts* texts = &t;
        const QString itemId = line.itemId;
        const QString baseUnit = line.baseUnit;
        auto state = std::make_shared<CountEntry>();
        state->unit = baseUnit;
        // Settled when the dialog opens: attempts on the server or a count waiting here make this
        // a recount, with its own note and a field for the reason.
        const bool recount = _counted(line);
        const bool required = controller().stockReasonRequired();
        std::vector<std::pair<QVariant, QString>> offered;
        // Only units on the same base as the item are offered, as others could not be turned into
        // its base unit.
        for (const MeasureUnit& u : _units)
            if (u.baseCode == baseUnit)
                offered.push_back({u.code, t.unit(u.code)});
        // Made once per dialog, so a second save after a lost answer carries the same id. A newly
        // opened dialog is a new operation.
        const QString operationId = uuidV7();
        BusinessController* c = &controller();
        const QString countId = _countId;
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"saveCount"_s,
                .body = [state, texts, recount, required, offered,
                         s = &s](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    QList<QWidget*> out;
                    out << plainLabel(nullptr, recount ? texts->recountNote() : texts->howMuchThere());
                    out << plainLabel(nullptr, texts->colQty());
                    auto* qty = new QLineEdit;
                    qty->setObjectName(u"countQty"_s);
                    qty->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                    QObject::connect(qty, &QLineEdit::textEdited, qty, [state, edit](const QString& text) {
                        edit([&] { state->qty = text; });
                    });
                    // Put off until the dialog has taken the field in; a focus asked for now would
                    // be set on a field that is not yet in any window.
                    QTimer::singleShot(0, qty, [qty] { qty->setFocus(Qt::OtherFocusReason); });
                    out << qty;
                    auto* help = plainLabel(nullptr, texts->zeroHelp());
                    tabroStyleLabel(help, 12, 400, TabroTheme::of(qty).neutrals.muted);
                    out << help;
                    // With a single unit there is nothing to choose, and the state keeps the base
                    // unit it was given at the start.
                    if (offered.size() >= 2) {
                        auto* unit = followingSelect({.value = QVariant(state->unit),
                                                      .options = offered,
                                                      .onChanged =
                                                          [state, edit](const QVariant& value) {
                                                              edit([&] { state->unit = value.toString(); });
                                                          },
                                                      .label = texts->unitField()},
                                                     u"countUnit"_s);
                        out << unit;
                    }
                    if (recount) {
                        QLabel* why = plainLabel(nullptr, required ? texts->whyRecount()
                                                                   : s->optionalLabel(texts->whyRecount()));
                        retextOnLanguage(why, [why, required] {
                            const Strings& now = Strings::of(why);
                            const QString text = now.stock().whyRecount();
                            why->setText(required ? text : now.optionalLabel(text));
                        });
                        out << why;
                        auto* reason = new QLineEdit;
                        reason->setObjectName(u"countReason"_s);
                        reason->setMaxLength(kReasonLimit);
                        QObject::connect(
                            reason, &QLineEdit::textEdited, reason,
                            [state, edit](const QString& text) { edit([&] { state->reason = text; }); });
                        out << reason;
                    }
                    return out;
                },
                .valid =
                    [screen, state, recount] {
                        // A screen that is gone makes the form invalid, since the rule for reasons
                        // is asked of it. The reason matters for a recount alone; a first count
                        // needs just a quantity.
                        return screen && qtyOrNull(state->qty, true) &&
                               (!recount || screen->_reasonPasses(state->reason));
                    },
                .submit = [c, countId, operationId, itemId, state, recount]() -> QCoro::Task<void> {
                    return sendEntry(c, countId, operationId, itemId, state, recount);
                },
                .texts =
                    [line](const Strings& s) {
                        const StockTexts& t = s.stock();
                        return FormDialogTexts{.title = line.itemName,
                                               .actionLabel = t.record()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        // The count waits on this machine, so the server has nothing new to load. The rebuild
        // shows it from the queue, and the message says how it was kept.
        if (state->fate != CountFate::sent) {
            _rebuild();
            showInfo(this, keptText(Strings::of(this).stock(), state->fate));
            co_return;
        }
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

#include "moc_inventory_session_screen.cpp"
