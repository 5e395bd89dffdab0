/*
 * Turns journal entries into tiles, table rows and dialogs, and reads the dictionary that gives
 * roles their labels. The dictionary is requested once per language and shared through a cache
 * that hangs on the controller. JournalTiles makes a row's texts, places and laid-out text on
 * demand and keeps them by row number, so whatever changes the tiles, the language or the width
 * must drop what was made from it. The history section and the list dialog load entries into
 * members and then rebuild their box from those members.
 */
#include "ui/journal/journal_common.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_language.h"
#include "state/common/business_controller.h"
#include "state/common/record_changes.h"
#include "state/control/journal_api.h"
#include "state/staff/roles_api.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "ui/common/error_message.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/role_label.h"
#include "ui/journal/journal_entry_card.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStaticText>
#include <QTextOption>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// ---- the dictionary ----------------------------------------------------------------------

namespace {

// The dictionaries of one controller by language, for the user they were read for. A child of
// the controller: it goes with it and never keeps it alive.
class JournalWordsCache : public QObject {
public:
    explicit JournalWordsCache(BusinessController& controller)
        : QObject(&controller), _controller(controller) {
        // journalWords finds the cache by this name, so the two must stay the same.
        setObjectName(u"journalWordsCache"_s);
        // Another session's areas and rights are not this one's.
        connect(&controller, &BusinessController::changed, this, [this] { _followUser(); });
        _user = _current();
    }

    // Gives the running or finished request for the language, so that callers at the same time
    // share one read. The language is just the key here and is not handed to the request. The user
    // is checked on each call as well as on the signal, so one user's words are not given to the
    // next.
    TabroSharedTask<JournalWords> words(const QString& language) {
        _followUser();
        if (const auto found = _requests.constFind(language); found != _requests.constEnd())
            return found->task;
        // Tells this request from a later one for the same language. If request 1 fails after the
        // user changed and request 2 took its place, _forget with serial 1 leaves request 2 alone.
        const int serial = ++_serial;
        // The coroutine gets this watch instead of a bare this, because the cache can be deleted
        // while the answer is awaited.
        const TabroOwnerWatch self(this);
        BusinessController* c = &_controller;
        TabroSharedTask<JournalWords> task =
            TabroSharedTask<JournalWords>::start([self, c, language, serial]() -> QCoro::Task<JournalWords> {
                // The controller is read before the first wait only.
                auto dictionaryCall = JournalApi(*c).journalDictionary();
                try {
                    // Its callers hear the answer or the failure whatever became of the cache.
                    co_return co_await self.through(dictionaryCall);
                } catch (...) {
                    // A failure is not kept: its entry goes, so the next caller reads anew, while
                    // those already waiting get the error from the rethrow.
                    if (self.lives())
                        self->_forget(language, serial);
                    throw;
                }
            });
        // A read that failed before start returned has already called _forget, when nothing was
        // stored yet. Storing it now would keep the failure for every later caller.
        if (!task.failed())
            _requests.insert(language, Request{.serial = serial, .task = task});
        return task;
    }

private:
    struct Request {
        int serial = 0;
        TabroSharedTask<JournalWords> task;
    };

    // Nobody signed in counts as a user too, the empty one, so signing out drops the requests just
    // as a change of user does.
    std::optional<QString> _current() const {
        return _controller.signedIn() ? _controller.userId() : std::nullopt;
    }
    void _followUser() {
        const std::optional<QString> user = _current();
        if (user == _user)
            return;
        _user = user;
        // Callers hold their own task objects, so those still waiting are not cut off by this.
        _requests.clear();
    }
    void _forget(const QString& language, int serial) {
        const auto found = _requests.constFind(language);
        if (found != _requests.constEnd() && found->serial == serial)
            _requests.erase(found);
    }

    BusinessController& _controller;
    std::optional<QString> _user;
    QHash<QString, Request> _requests;
    int _serial = 0;
};

} // namespace

TabroSharedTask<JournalWords> journalWords(BusinessController& controller, const QString& language) {
    // The class has no Q_OBJECT and so no type of its own to search by: the name alone decides,
    // and no other direct child of the controller may carry it.
    auto* cache =
        controller.findChild<JournalWordsCache*>(u"journalWordsCache"_s, Qt::FindDirectChildrenOnly);
    if (!cache)
        cache = new JournalWordsCache(controller);
    return cache->words(language);
}

// ---- the texts of one entry ----------------------------------------------------------------

namespace {

// Drops empty parts before joining, so no separator stands without a neighbour: A, an empty text
// and B give A and B with one dot between them.
QString joined(const QStringList& parts, const QString& separator) {
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty())
            kept << part;
    return kept.join(separator);
}

const QString kDot = u" · "_s;

} // namespace

// Trimmed because an empty date or time would leave a space at one end. With both empty the result
// is empty, and the tile then has no moment at all.
QString journalWhen(const JournalEntry& entry) {
    return QString(entry.date + u' ' + entry.time).trimmed();
}

// Codes other than these two count as neutral, unknown ones included, and a neutral tile shows no
// result chip.
TabroStatus journalStatus(const JournalEntry& entry) {
    if (entry.result.code == u"REJECTED")
        return TabroStatus::attention;
    if (entry.result.code == u"ERROR")
        return TabroStatus::problem;
    return TabroStatus::neutral;
}

QString journalDevice(const JournalEntry& entry) {
    if (!entry.device)
        return {};
    const JournalDevice& d = *entry.device;
    return joined({d.name.value_or(QString()), d.station.value_or(QString()), d.address.value_or(QString())},
                  kDot);
}

QString journalObject(const JournalEntry& entry, const JournalTexts& t) {
    const JournalObjectRef& object = entry.object;
    return object.number.isEmpty() ? object.name : t.objectNo(object.name, object.number);
}

// Only an absent name becomes the whole network. An empty one stays empty and is left out by
// joined.
QString journalPlace(const JournalEntry& entry, const JournalTexts& t) {
    return entry.restaurantName.value_or(t.wholeNetwork());
}

// Looks up each role name among both names of the dictionary's roles and shows the label for the
// given strings. Without the dictionary, or for a name it does not have, the raw name is shown.
// Two names that lead to one label appear once.
QString journalRoles(const JournalEntry& entry, const std::optional<JournalWords>& words,
                     const Strings& strings) {
    if (entry.roles.isEmpty())
        return {};
    QStringList labels;
    for (const QString& name : entry.roles) {
        if (name.isEmpty())
            continue;
        QString label = name;
        if (words)
            for (const RoleRecord& role : words->roles)
                if (role.name == name || role.nameKk == name) {
                    label = roleLabel(role, strings);
                    break;
                }
        if (!label.isEmpty() && !labels.contains(label))
            labels << label;
    }
    return labels.join(u", "_s);
}

// ---- rows --------------------------------------------------------------------------------

JournalTileTexts journalTileTexts(const JournalTile& tile, const Strings& strings) {
    const JournalTexts& t = strings.journal();
    const JournalEntry& e = tile.record();
    JournalTileTexts out;
    const QString& id = e.id;
    out.key = u"journalEntry-"_s + id;
    out.when = journalWhen(e);
    out.resultTone = journalStatus(e);
    // Left empty for a neutral entry. Further on an empty text means no place, no painting and no
    // height.
    if (out.resultTone != TabroStatus::neutral)
        out.result = e.result.name;
    // The importance is read without a check of its own, on the strength of high().
    if (e.high())
        out.high = t.importanceChip(e.importance->name);
    out.text = e.description;
    out.highPart = {.key = u"journalHigh-"_s + id, .kind = TabroPartKind::badge, .text = out.high,
                    .tone = TabroStatus::attention};
    out.textPart = {.key = u"journalText-"_s + id, .kind = TabroPartKind::text, .text = out.text};
    if (!e.reason.isEmpty())
        out.reason = t.reason() + u": "_s + e.reason;
    out.actor = joined({e.actor.name, journalRoles(e, tile.words, strings)}, kDot);
    // A compact tile, as in the history of one object, leaves out the section, the object and the
    // device.
    out.context = tile.compact ? joined({journalPlace(e, t), e.origin.name}, kDot)
                               : joined({journalPlace(e, t), e.section.name, journalObject(e, t), e.origin.name,
                                         journalDevice(e)},
                                        kDot);
    return out;
}

namespace {

// These fonts are made on first use and then kept. _place and paintRow must use the same one for
// the same text, or it would not fit the place measured for it.
const QFont& whenFont() {
    static const QFont font = tabroFont(13, 600);
    return font;
}
const QFont& textFont() {
    static const QFont font = tabroFont(15, 600);
    return font;
}
const QFont& reasonFont() {
    static const QFont font = tabroFont(13, 400);
    return font;
}
const QFont& lineFont() {
    static const QFont font = tabroFont(12, 400);
    return font;
}

// kPad is the margin inside a tile and kGap the space between its lines and blocks. A tile 300
// wide leaves 276 for its texts.
constexpr int kPad = 12;
constexpr int kGap = 4;

} // namespace

// Places are relative to the tile's own top left corner, so they stay valid when the row scrolls
// or moves.
struct JournalTiles::Parts {
    QRect when;
    QRect result; // empty: none
    QRect high;
    QRect text;
    QRect reason;
    QRect actor;
    QRect context;
    int height = 0;
};

struct JournalTiles::Laid {
    QStaticText when, text, reason, actor, context;
};

namespace {
// A block of a tile laid out as drawText(box, TextWordWrap | AlignLeft) lays it out, once.
const QStaticText& laidOut(QStaticText& laid, const QFont& font, int width, const QString& text) {
    // Later calls return the first layout and ignore the width and text they are given. The owner
    // must therefore drop the Laid whenever either of them changes.
    if (laid.text().isEmpty() && !text.isEmpty()) {
        laid.setText(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setTextWidth(width);
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WordWrap);
        laid.setTextOption(option);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        // The font must be the one the painter has when drawing, otherwise Qt lays the text out
        // again.
        laid.prepare(QTransform(), font);
    }
    return laid;
}
} // namespace

JournalTiles::JournalTiles(QWidget* parent) : TabroPaintedList(parent) {
    setObjectName(u"journalTiles"_s);
}

// Takes the place of all former tiles. The per-row caches go with them, since row 5 may now be
// another entry.
void JournalTiles::setTiles(std::vector<JournalTile> tiles) {
    _tiles = std::move(tiles);
    _makeTexts();
}

void JournalTiles::appendTiles(std::vector<JournalTile> tiles) {
    const int from = int(_tiles.size());
    // The row that was last is no longer so; with 20 tiles before the call that is row 19. Its
    // text and layout are dropped, while the other rows keep theirs.
    if (!_tiles.empty()) {
        _tiles.back().last = false;
        _texts.back().reset();
        _laid.erase(int(_tiles.size()) - 1);
    }
    for (JournalTile& tile : tiles)
        _tiles.push_back(std::move(tile));
    // New rows start without texts and get them when first asked for.
    _texts.resize(_tiles.size());
    // Kept as long as _texts, because _parts takes a different size as a sign to drop the places
    // of all rows.
    if (_placedWidth >= 0)
        _placed.resize(_texts.size());
    // Comes after the vectors have grown, since measuring the new rows reads _tiles and _texts.
    rowsAppended(from);
    if (from > 0)
        update(rowRect(from - 1)); // its divider now shows
}

// Makes no text itself: it empties the caches and reports the rows as changed, and texts() then
// makes each one when needed. A new language takes this way too.
void JournalTiles::_makeTexts() {
    _placed.clear();
    _laid.clear();
    _texts.assign(_tiles.size(), std::nullopt);
    rowsChanged();
}

// The reference points into _texts, so it must not be kept past a change of tiles or language.
// Making a text is also the moment when the tile's record() is called.
const JournalTileTexts& JournalTiles::texts(int row) const {
    std::optional<JournalTileTexts>& made = _texts[size_t(row)];
    if (!made)
        made = journalTileTexts(_tiles[size_t(row)], Strings::of(this));
    return *made;
}

void JournalTiles::retranslate() {
    _makeTexts();
}

// Compares with the key already made, or builds the key alone, so a search does not make the texts
// of thousands of rows. The prefix must match the one in journalTileTexts. Gives -1 when no tile
// has the key.
int JournalTiles::indexOf(const QString& key) const {
    for (size_t i = 0; i < _tiles.size(); ++i)
        if ((_texts[i] ? _texts[i]->key : u"journalEntry-"_s + _tiles[i].record().id) == key)
            return int(i);
    return -1;
}

// Keeps the places of painted rows for one width at a time. Another width also drops the laid-out
// texts, which were wrapped to the old one; another number of rows alone drops just the places.
const JournalTiles::Parts& JournalTiles::_parts(int row, int width) const {
    if (width != _placedWidth || _placed.size() != _texts.size()) {
        if (width != _placedWidth)
            _laid.clear();
        _placedWidth = width;
        _placed.assign(_texts.size(), nullptr);
    }
    std::shared_ptr<const Parts>& placed = _placed[size_t(row)];
    if (!placed)
        placed = std::make_shared<const Parts>(_place(row, width, true));
    return *placed;
}

// Works out where the parts of a tile go and how high it is. exact is set for painting: when only
// measuring, the moment gets a width of 1, because its true width is never needed for the height.
JournalTiles::Parts JournalTiles::_place(int row, int width, bool exact) const {
    const JournalTileTexts& x = texts(row);
    Parts parts;
    // At least 1, so that a list narrower than its margins still gives the wrapping a positive
    // width.
    const int inner = std::max(1, width - 2 * kPad);
    // The first line flows: the moment, then the chips, wrapping when they do not fit.
    int x0 = kPad;
    int y = kPad;
    int lineHeight = 0;
    // Puts a box on the current line or starts a new one. In a tile 300 wide the edge is at 288: a
    // box of 80 at 200 ends at 280 and stays, at 220 it would end at 300 and wraps. The first box
    // of a line stays whatever its size and is cut to the inner width.
    const auto place = [&](QSize size, std::optional<bool> wraps = std::nullopt) {
        if (x0 > kPad && wraps.value_or(x0 + size.width() > kPad + inner)) {
            x0 = kPad;
            y += lineHeight + kGap;
            lineHeight = 0;
        }
        const QRect box(x0, y, std::min(size.width(), inner), size.height());
        x0 += box.width() + 8;
        lineHeight = std::max(lineHeight, size.height());
        return box;
    };
    // Whether a chip stays beside the moment is told from the glyphs' advances, the same for a
    // measured row and a painted one: measuring thousands of rows lays out none of their moments.
    bool besideWhen = !x.when.isEmpty();
    int after = 0; // the chips beside the moment, with their gaps
    // Asks whether the moment fits in what the chips leave. With 276 inside and a chip of 60 the
    // moment has 276 - 0 - 8 - 60 = 208; a second chip of 70 leaves 276 - 68 - 8 - 70 = 130. After
    // the first chip that does not fit, later ones follow the plain rule of place.
    const auto chip = [&](QSize size) {
        if (!besideWhen)
            return place(size);
        besideWhen = tabroFitsOneLine(whenFont(), inner - after - 8 - size.width(), x.when);
        after += 8 + size.width();
        // The verdict is passed on so that place does not judge by its own position, which differs
        // between a measured row and a painted one.
        return place(size, !besideWhen);
    };
    if (!x.when.isEmpty()) {
        const QFontMetrics metrics(whenFont());
        // One pixel more than the advance, because the moment is later laid out with word wrap in
        // this very width and could otherwise break at its space.
        parts.when = place(QSize(exact ? metrics.horizontalAdvance(x.when) + 1 : 1, metrics.height()));
    }
    if (!x.result.isEmpty())
        parts.result = chip(TabroChip::chipSize(x.result));
    if (!x.high.isEmpty())
        parts.high = chip(TabroChip::chipSize(x.high));
    // Centre the moment on the chips' line.
    if (!parts.when.isEmpty() && parts.when.top() == y)
        parts.when.moveTop(y + (lineHeight - parts.when.height()) / 2);
    // The test above is true only while no chip has wrapped, since each wrap moves y down. A
    // moment left on an upper line stays where it was put.
    y += lineHeight;
    // Stacks a text under what is already there. An empty text takes neither height nor gap, and
    // the first block has no gap above it when the tile has neither moment nor chips.
    const auto block = [&](QRect& into, const QFont& font, const QString& text) {
        if (text.isEmpty())
            return;
        if (y > kPad)
            y += kGap;
        const int h = tabroWrappedHeight(font, inner, text);
        into = QRect(kPad, y, inner, h);
        y += h;
    };
    block(parts.text, textFont(), x.text);
    block(parts.reason, reasonFont(), x.reason);
    block(parts.actor, lineFont(), x.actor);
    block(parts.context, lineFont(), x.context);
    parts.height = y + kPad;
    return parts;
}

// Holds every text that _place uses, so rows with equal keys have equal heights at one width; a
// text added there belongs here too. The separator keeps neighbours apart: without it ab, c and a,
// bc would give the same key.
QString JournalTiles::measureKey(int row) const {
    const JournalTileTexts& x = texts(row);
    return x.when + u'\x1f' + x.result + u'\x1f' + x.high + u'\x1f' + x.text + u'\x1f' + x.reason + u'\x1f' +
           x.actor + u'\x1f' + x.context;
}

int JournalTiles::measureRow(int row, int width) const {
    // Measuring tries many widths and thousands of rows: only painted rows keep their places.
    return _place(row, width, false).height;
}

void JournalTiles::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const JournalTileTexts& x = texts(row);
    const Parts& parts = _parts(row, box.width());
    // Bounded: a scroll end to end paints every row once.
    if (_laid.size() > 256 && !_laid.count(row))
        _laid.clear();
    // A row that is already held does not set off the clearing above, so repainting the rows in
    // view keeps their layouts. With 257 held, the next new row starts the map afresh.
    std::shared_ptr<Laid>& laid = _laid[row];
    if (!laid)
        laid = std::make_shared<Laid>();
    p.setRenderHint(QPainter::Antialiasing);
    // Draws one block at its place inside the row. A part that was not placed has an empty
    // rectangle and is passed over.
    const auto text = [&](QStaticText& kept, const QRect& at, const QFont& font, const QColor& color,
                          const QString& value) {
        if (at.isEmpty())
            return;
        p.setFont(font);
        p.setPen(color);
        p.drawStaticText(at.translated(box.topLeft()).topLeft(), laidOut(kept, font, at.width(), value));
    };
    text(laid->when, parts.when, whenFont(), t.neutrals.text, x.when);
    if (!parts.result.isEmpty())
        TabroChip::paintChip(p, QRectF(parts.result.translated(box.topLeft())), x.result,
                             t.status(x.resultTone));
    if (!parts.high.isEmpty())
        TabroChip::paintChip(p, QRectF(parts.high.translated(box.topLeft())), x.high,
                             t.status(TabroStatus::attention));
    text(laid->text, parts.text, textFont(), t.neutrals.text, x.text);
    text(laid->reason, parts.reason, reasonFont(), t.neutrals.text, x.reason);
    text(laid->actor, parts.actor, lineFont(), t.neutrals.muted, x.actor);
    text(laid->context, parts.context, lineFont(), t.neutrals.muted, x.context);
    // Filled, not stroked: a stroked line costs a whole row's text again.
    if (!_tiles[size_t(row)].last)
        tabroPaintRule(p, box.left() + kPad, box.right() + 1 - kPad, box.bottom(), t.neutrals.divider);
    // Comes last, so the tint lies over the texts and chips of the row.
    if (state.hovered || state.focused)
        TabroPressable::paintTint(p, QRectF(box), 12, t, state.hovered, state.focused);
}

// The parts point into the cached texts instead of copying them, so they hold until the tiles or
// the language change. Their places come from _parts, as in paintRow, so they match what is on the
// screen.
std::vector<TabroPlacedPart> JournalTiles::rowParts(int row, const QRect& box) const {
    const JournalTileTexts& x = texts(row);
    const Parts& parts = _parts(row, box.width());
    std::vector<TabroPlacedPart> placed;
    if (!parts.high.isEmpty())
        placed.push_back({&x.highPart, QRectF(parts.high.translated(box.topLeft()))});
    if (!parts.text.isEmpty())
        placed.push_back({&x.textPart, QRectF(parts.text.translated(box.topLeft()))});
    return placed;
}

QString JournalTiles::spokenRow(int row) const {
    const JournalTileTexts& x = texts(row);
    return tabroSpokenRow({x.when, x.result, x.high, x.text, x.reason, x.actor, x.context});
}

void JournalTiles::pressRow(int row, int) {
    // Copied out of the tile first: if the call replaces the tiles, the function stored there is
    // destroyed while it would still be running.
    const auto tap = _tiles[size_t(row)].onTap;
    tap(); // may replace the tiles
}

// A cell, its style and its column in journalColumns belong together by index, 0 for the time up
// to 6 for the result. A column added or moved in one must be changed in all three.
TabroTableRow journalTableRow(QWidget* context, const JournalEntry& entry,
                              const std::optional<JournalWords>& words, std::function<void()> onTap) {
    const Strings& s = Strings::of(context);
    const JournalTexts& t = s.journal();
    const QString& id = entry.id;
    const TabroStatus tone = journalStatus(entry);
    const QString& reason = entry.reason;
    QStringList resultLines;
    if (entry.high())
        resultLines << t.importanceChip(entry.importance->name);
    resultLines << entry.origin.name;
    // A device without a name adds an empty text, which joined leaves out below.
    if (entry.device)
        resultLines << entry.device->name.value_or(QString());
    std::vector<TabroTableCellStyle> styles(7);
    styles[0] = {.weight = 600, .detail = entry.date};
    styles[1] = {.weight = 600, .detail = journalRoles(entry, words, s)};
    styles[4] = {.weight = 600, .detail = reason.isEmpty() ? QString() : t.reason() + u": "_s + reason};
    styles[6] = {.detail = joined(resultLines, kDot)};
    if (tone != TabroStatus::neutral)
        styles[6].badge = tone;
    return TabroTableRow{.cells = {entry.time, entry.actor.name, journalPlace(entry, t), entry.section.name,
                                   entry.description, journalObject(entry, t), entry.result.name},
                         .onTap = std::move(onTap),
                         .highlighted = false,
                         .selected = false,
                         .key = u"journalRow-"_s + id,
                         .styles = std::move(styles)};
}

std::vector<TabroTableColumn> journalColumns(const JournalTexts& t) {
    return {{.caption = t.colTime(), .share = 0.8},         {.caption = t.colWhoRole(), .share = 1.4},
            {.caption = t.colPlace(), .share = 1.0},        {.caption = t.section(), .share = 1.05},
            {.caption = t.colEvent(), .share = 2.4},        {.caption = t.colObject(), .share = 1.1},
            {.caption = t.colResultOrigin(), .share = 1.15}};
}

// ---- histories and lists -----------------------------------------------------------------

QWidget* journalSpinner(const QString& key) {
    // Made without a parent: the caller's layout takes it over. The equal stretches on both sides
    // keep the spinner in the middle.
    auto* holder = new QWidget;
    holder->setObjectName(key);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 16, 0, 16);
    row->addStretch(1);
    row->addWidget(new TabroSpinner(28, holder));
    row->addStretch(1);
    return holder;
}

// The role labels are an extra, so a failed dictionary gives an empty answer instead of an error,
// and the rows then show the raw role names.
QCoro::Task<std::optional<JournalWords>> journalWordsOrNone(BusinessController& controller) {
    const TabroSharedTask<JournalWords> words = journalWords(controller, controller.language().value());
    try {
        co_return co_await words;
    } catch (...) {
        co_return std::nullopt;
    }
}

bool journalForbidden(const std::exception_ptr& error) {
    return refusedForRights(error);
}

namespace {

const QString kLoad = u"load"_s;

// Rows that open the entry card, the last marked when asked.
std::vector<JournalTile> tilesOf(QWidget* context, BusinessController& controller,
                                 const QList<JournalEntry>& entries, const std::optional<JournalWords>& words,
                                 bool compact, bool lastMarked) {
    std::vector<JournalTile> tiles;
    tiles.reserve(size_t(entries.size()));
    BusinessController* c = &controller;
    // A press can come after the widget has gone. The pointer is null by then and the press does
    // nothing, so the controller is touched only while the widget lives.
    QPointer<QWidget> from(context);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const JournalEntry& entry = entries[i];
        tiles.push_back(JournalTile{.entry = entry,
                                    .words = words,
                                    .onTap =
                                        [from, c, source = entry.source, id = entry.id] {
                                            if (from)
                                                showJournalEntry(from, *c, source, id);
                                        },
                                    .last = lastMarked && i + 1 == entries.size(),
                                    .compact = compact});
    }
    return tiles;
}

// The same for a history whose entries are read as their rows are first shown.
std::vector<JournalTile> tilesOf(QWidget* context, BusinessController& controller, const JournalEntries& entries,
                                 const std::optional<JournalWords>& words, bool compact, bool lastMarked) {
    std::vector<JournalTile> tiles;
    tiles.reserve(size_t(entries.size()));
    BusinessController* c = &controller;
    QPointer<QWidget> from(context);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // No entry is read in this loop. The tile holds the history and an index into it, and the
        // press looks up the entry by the same index.
        tiles.push_back(JournalTile{.words = words,
                                    .onTap =
                                        [from, c, entries, i] {
                                            if (!from)
                                                return;
                                            const JournalEntry& entry = entries.at(i);
                                            showJournalEntry(from, *c, entry.source, entry.id);
                                        },
                                    .last = lastMarked && i + 1 == entries.size(),
                                    .compact = compact,
                                    .from = entries,
                                    .at = i});
    }
    return tiles;
}

} // namespace

// Shows the history of one object, given by its type and id. It loads when first shown; until then
// changes of language or of the record are passed by, as the first load reads the present state
// anyway.
JournalHistorySection::JournalHistorySection(BusinessController& controller, QString objectType,
                                             QString objectId, QWidget* parent)
    : AppScreen(controller, parent), _type(std::move(objectType)), _id(std::move(objectId)) {
    setObjectName(u"journalHistory-"_s + _type);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    BoundTexts& texts = boundTexts(this);
    column->addWidget(texts.text(_styles.make(this, 16, 700, TabroLabelStyles::Tone::text, u"journalHistoryTitle"_s),
                                 &JournalTexts::history));
    column->addWidget(texts.text(_styles.make(this, 13, 400, TabroLabelStyles::Tone::muted), &JournalTexts::historyNote));
    _box = new QVBoxLayout;
    _box->setContentsMargins(0, 4, 0, 0);
    column->addLayout(_box);
    column->addStretch(1);
    new ReloadOnLanguage(this, controller.language(), [this] {
        if (firstShown())
            _load();
    });
    // A till shift or cash operation changed anywhere has a new entry in its history.
    const QString kind = _type == u"till_session"     ? RecordKind::tillShift
                         : _type == u"cash_operation" ? RecordKind::cashOperation
                                                      : QString();
    // Other object types have no kind to listen for, so here their rows are read again only on a
    // change of language. A change of the right kind counts when its id is this object's.
    if (!kind.isEmpty())
        RecordChanges::listen(
            this, controller, {kind}, [this](const RecordChange& change) { return change.id == _id; },
            [this] { _reload(); });
    retranslate();
    restyle();
}

// Asks for a quiet load: if a reread that the user did not start fails, it should not put an error
// in place of good rows.
void JournalHistorySection::_reload() {
    // Not shown yet: it reads the history when it is.
    if (firstShown())
        _load(true);
}

// Any type not in the set, an unknown one too, counts as FINANCE. A new till type must be added
// here, or shown() asks about the rights to the wrong area.
QString JournalHistorySection::areaOf(const QString& objectType) {
    static const QSet<QString> till{u"till_session"_s, u"cash_operation"_s, u"financial_transaction"_s,
                                    u"till_handover"_s, u"till_custody_entry"_s};
    return till.contains(objectType) ? u"TILL"_s : u"FINANCE"_s;
}

bool JournalHistorySection::shown(const BusinessController& controller, const QString& objectType) {
    return JournalApi::readsJournalArea(controller, areaOf(objectType));
}

void JournalHistorySection::firstShow() {
    _load();
}

void JournalHistorySection::restyle() {
    _styles.restyle(theme());
}

void JournalHistorySection::_load(bool quiet) {
    calls().run(kLoad, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Rows already shown stay until the new ones come.
        if (_error) {
            // Cleared before the new read, so the old failure gives way to the earlier rows or the
            // spinner while the answer is awaited.
            _error = nullptr;
            _show();
        }
        BusinessController* c = &controller();
        // The read gets copies of the type and the id and does not capture this, so it does not
        // depend on the section's members while it runs.
        auto historyCall = journalReadWithWords<JournalEntries>(
            *c, [c, type = _type, id = _id] { return JournalApi(*c).journalObject(type, id); });
        try {
            const JournalRead<JournalEntries> history = co_await ticket.step(historyCall);
            _entries = history.value;
            _words = history.words;
        } catch (const TabroFlowEnded&) {
            // The end of the flow is not a failed read. It is passed on ahead of the general
            // catch, so it is neither stored in _error nor shown.
            throw;
        } catch (...) {
            // A reread after a change elsewhere keeps the rows it shows.
            if (quiet && _entries)
                co_return;
            // Reached by a load that is not quiet, or by a quiet one with no rows to keep. Earlier
            // entries stay in _entries, but _show puts the error first.
            _error = std::current_exception();
        }
        _show();
    });
}

// Builds the box anew from the members. A failure goes before the rows, no entries yet means still
// loading, and an empty history gets its own text.
void JournalHistorySection::_show() {
    tabroEmptyLayout(_box);
    // The old tiles went with the emptied layout, so the pointer must not keep their address. It
    // is set again only when there are rows.
    _tiles = nullptr;
    BoundTexts& texts = boundTexts(this);
    if (_error) {
        // The text function keeps the error itself, not its wording, so that the message can be
        // made again in another language.
        _box->addWidget(texts.text(themedLabel(QString(), 13, 400, mutedInk, u"journalHistoryFailed"_s),
                                   [error = _error](const Strings& s) {
                                       return journalForbidden(error) ? s.journal().historyForbidden()
                                                                      : errorMessage(error, s);
                                   }));
    } else if (!_entries) {
        _box->addWidget(journalSpinner(u"journalHistoryLoading"_s));
    } else if (_entries->isEmpty()) {
        _box->addWidget(texts.text(themedLabel(QString(), 13, 400, mutedInk, u"journalHistoryEmpty"_s),
                                   &JournalTexts::historyEmpty));
    } else {
        _tiles = new JournalTiles;
        // The whole history is here at once, so the last tile is marked and draws no divider.
        _tiles->setTiles(tilesOf(this, controller(), *_entries, _words, true, true));
        _box->addWidget(_tiles);
    }
}

// ---- the list dialog -----------------------------------------------------------------------

namespace {

// The dialog's pages of entries, accumulated in the order received.
class JournalListScreen : public AppScreen {
public:
    JournalListScreen(BusinessController& controller, QString title, std::optional<QString> note,
                      JournalPageLoader loader, TabroRoute* route)
        : AppScreen(controller), _loader(std::move(loader)) {
        setObjectName(u"journalList"_s);
        _box = new QVBoxLayout;
        _box->setContentsMargins(0, 0, 0, 0);
        _box->setSpacing(8);
        auto* content = new QWidget;
        content->setLayout(_box);
        // The route may be gone by the time the close button is pressed, and the QPointer is then
        // null.
        QPointer<TabroRoute> closing(route);
        auto* frame = new TabroDialogFrame({.title = title,
                                            .subtitle = note,
                                            .titleSize = 20,
                                            .content = content,
                                            .onClose =
                                                [closing] {
                                                    if (closing)
                                                        closing->dismiss();
                                                }},
                                           this);
        frame->titleLabel()->setObjectName(u"journalListTitle"_s);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(frame);
        // The words and the first page are read side by side and may come in either order. Tiles
        // that come first show the raw role names until the words arrive and _show makes them
        // again.
        _readWords();
        _more();
    }

private:
    void _readWords() {
        calls().run(u"words"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto wordsCall = journalWordsOrNone(controller());
            const std::optional<JournalWords> words = co_await ticket.step(wordsCall);
            if (words) {
                _words = words;
                _show();
            }
        });
    }

    void _more() {
        // One page at a time: "Показать ещё" is disabled meanwhile, a second press does nothing.
        if (_loading)
            return;
        calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // _show reads this to choose the spinner or the disabled button. It is cleared after a
            // page and after a failure alike, because while it is set _more returns at once.
            _loading = true;
            _error = nullptr;
            _show();
            // _next is empty for the first page and afterwards holds the mark that came with the
            // page before.
            auto pageCall = _loader(_next);
            try {
                const JournalPage page = co_await ticket.step(pageCall);
                // The entries and the mark change only once a page has arrived. An empty mark
                // means the end, and _show then leaves out the button.
                _entries += page.entries;
                _next = page.next;
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
                _error = std::current_exception();
            }
            _loading = false;
            _show();
        });
    }

    // A failure is shown first, even in place of pages already read. The spinner is for the wait
    // for the first entries; while a further page loads, the rows stay and just the button
    // changes.
    void _show() {
        if (!_box)
            return;
        tabroEmptyLayout(_box);
        const Strings& s = Strings::of(this);
        BoundTexts& texts = boundTexts(this);
        if (_error) {
            // Made for the failure; its words follow the language, the tiles paint theirs.
            const bool forbidden = journalForbidden(_error);
            auto* failed = new TabroNotice(
                {.tone = TabroStatus::problem,
                 .title = forbidden ? s.journal().historyForbidden() : s.journal().failed(),
                 .text = forbidden ? std::nullopt : std::optional<QString>(errorMessage(_error, s)),
                 .icon = TabroIcon::named(u"error_outline"),
                 .key = u"journalListFailed"_s});
            texts.bind(failed, [failed, forbidden, error = _error](const Strings& now) {
                if (forbidden)
                    failed->setTexts(now.journal().historyForbidden());
                else
                    failed->setTexts(now.journal().failed(), errorMessage(error, now));
            });
            _box->addWidget(failed);
        } else if (_entries.isEmpty() && _loading) {
            _box->addWidget(journalSpinner(u"journalListLoading"_s));
        } else if (_entries.isEmpty()) {
            _box->addWidget(texts.text(themedLabel(QString(), 14, 400, mutedInk, u"journalListEmpty"_s),
                                       &JournalTexts::historyEmpty));
        } else {
            auto* tiles = new JournalTiles;
            // The last tile loses its divider only when no page is left to come.
            tiles->setTiles(tilesOf(this, controller(), _entries, _words, false, !_next));
            _box->addWidget(tiles);
            if (_next) {
                // While a page loads the action is an empty function, which is how the button is
                // told to be disabled.
                auto* more =
                    new TabroButton({.action = _loading ? std::function<void()>() : [this] { _more(); },
                                     .kind = TabroButtonKind::secondary,
                                     .compact = true,
                                     .key = u"journalListMore"_s});
                more->setObjectName(u"journalListMore"_s);
                texts.text(more, &JournalTexts::more);
                _box->addWidget(more, 0, Qt::AlignLeft);
            }
        }
    }

    JournalPageLoader _loader;
    QVBoxLayout* _box = nullptr;
    QList<JournalEntry> _entries;
    std::optional<QString> _next;
    std::optional<JournalWords> _words;
    std::exception_ptr _error;
    bool _loading = false;
};

} // namespace

TabroRoute* showJournalList(QWidget* context, BusinessController& controller, JournalPageLoader loader,
                            QString title, std::optional<QString> note) {
    BusinessController* c = &controller;
    TabroRoute* route = showTabroDialog(
        context,
        [c, loader = std::move(loader), title = std::move(title), note = std::move(note)](TabroRoute* opened)
            -> QWidget* { return new JournalListScreen(*c, title, note, loader, opened); },
        720);
    // There may be no route, and the caller then gets null as well.
    if (route)
        route->setObjectName(u"journalListDialog"_s);
    return route;
}

void showObjectHistory(QWidget* context, BusinessController& controller, const QString& objectType,
                       const QString& objectId) {
    const JournalTexts& t = Strings::of(context).journal();
    BusinessController* c = &controller;
    // The history comes in one answer, so the loader ignores the page mark and leaves next unset.
    // The dialog then offers no further page.
    JournalPageLoader loader = [c, objectType, objectId](std::optional<QString>) -> QCoro::Task<JournalPage> {
        auto historyCall = JournalApi(*c).journalObject(objectType, objectId);
        // Takes all entries out at once as a list, the form the dialog gathers, where the history
        // section leaves them to be read row by row.
        QList<JournalEntry> entries = (co_await std::move(historyCall)).toList();
        co_return JournalPage{.entries = std::move(entries)};
    };
    showJournalList(context, controller, std::move(loader), t.history(), t.historyNote());
}

// Makes the content a scrolling form in a TabroFormWidth of 720. The screen must have no layout
// yet, since it gets one here. The stretch keeps a short form at the top.
void journalFormPage(QWidget* screen, QWidget* content, const QString& key) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(key);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* padded = new QVBoxLayout(inner);
    padded->setContentsMargins(pagePadding(screen));
    padded->addWidget(new TabroFormWidth(content, 720));
    padded->addStretch(1);
    scroll->setWidget(inner);
    auto* outer = new QVBoxLayout(screen);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

#include "moc_journal_common.cpp"
