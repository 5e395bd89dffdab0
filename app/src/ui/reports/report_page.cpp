/*
 * Lays out a report: a scrolling page with its content held to a readable width, and the heading,
 * tiles, buttons and table that stand in it. The table chooses its form from the number of rows
 * and the window's width class, then passes the rows to a wide table or to a painted list of
 * narrow rows. Both take rows by index when they need them, so a long report is not built at once.
 * The rows stay in the table's parameters and the forms read them there, so new parameters have to
 * be stored first and the form refilled right after. The page and the table work out their
 * measures again on show and on resize.
 */
#include "ui/reports/report_page.h"

#include "i18n/common/strings.h"
#include "theme/tabro_theme_data.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"
#include "ui/common/page.h"
#include "ui/common/sideways_scroll.h"
#include "ui/common/theme_inks.h"
#include "widgets/components.h"
#include "widgets/painted_text.h"
#include "widgets/kit_widget.h"
#include "widgets/table.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// More than a label: tableBox() finds the scrolling box by this name, and build() gives it to the
// box it makes.
const QString kSidewaysKey = QStringLiteral("reportTableScroll");

// The box a wide table stands in, or the table itself.
QWidget* tableBox(QWidget* table) {
    // Climbs from the table itself through its parents, since the scrolling box may hold it at
    // some depth.
    for (QWidget* w = table; w; w = w->parentWidget())
        if (w->objectName() == kSidewaysKey)
            return w;
    return table;
}

// The least width at which the table cuts no figure, by the table's own sharing of its width:
// each column needs its widest cell or caption word. Of made rows only the first screenful is
// measured: a long table makes only those it shows.
int leastTableWidth(const ReportTableParams& params, double textScale) {
    const QFontMetricsF cell(tabroKitFont(14 * textScale));
    const QFontMetricsF head(tabroKitFont(12 * textScale, 600));
    const size_t count = params.columns.size();
    std::vector<TabroTableColumn> columns;
    std::vector<double> need(count, 0);
    for (size_t i = 0; i < count; ++i) {
        const ReportColumn& c = params.columns[i];
        columns.push_back(TabroTableColumn{.caption = c.label, .share = c.flex, .numeric = c.numeric});
        // A caption counts by its longest word, not its full length: "Net sales" needs the wider
        // of "Net" and "sales", rounded up, plus 1.
        for (const QString& word : c.label.split(u' ', Qt::SkipEmptyParts))
            need[i] = std::max(need[i], std::ceil(head.horizontalAdvance(word)) + 1);
    }
    const auto fold = [&](const ReportRow& row) {
        // A row may have fewer cells than there are columns; cells beyond the last column are not
        // measured.
        for (size_t i = 0; i < count && i < row.cells.size(); ++i)
            need[i] = std::max(need[i], std::ceil(cell.horizontalAdvance(row.cells[i].text)) + 1);
    };
    // Kept rows are all measured up to 2000 of them. A longer kept list is not measured, and the
    // caption words alone then set the need.
    if (params.makeRow && params.rows.empty())
        for (int i = 0; i < std::min(params.rowCount, 20); ++i)
            fold(params.makeRow(i));
    else if (params.rows.size() <= 2000)
        for (const ReportRow& row : params.rows)
            fold(row);
    // Only numeric columns are tested, so a text column may end up narrower than its text. Half a
    // pixel is let pass: a need of 80 is met by 79.6.
    const auto figuresWhole = [&](int width) {
        const std::vector<double> out = TabroTable::fittedWidths(columns, width, params.gap, need);
        for (size_t i = 0; i < count; ++i)
            if (columns[i].numeric && out[i] + 0.5 < need[i])
                return false;
        return true;
    };
    constexpr int kInsets = 16;  // the table's own insets and frame
    int low = 0;
    int high = 8000;
    // If the figures do not fit even at 8000, no least width is given.
    if (!figuresWhole(high))
        return 0;
    // Halves the range until the smallest fitting width is left, which takes about 13 rounds from
    // 8000. It relies on a fitting width staying fitting when it grows. Without numeric columns
    // each width fits, the search ends at 0 and the result is the insets' 16.
    while (low < high) {
        const int mid = (low + high) / 2;
        if (figuresWhole(mid))
            high = mid;
        else
            low = mid + 1;
    }
    return high + kInsets;
}
} // namespace

// Without a widget to ask for there is no window to measure, and the answer is narrow.
bool reportWide(const QWidget* context) {
    return context && AppScreen::widthClassFor(context) == WidthClass::wide;
}

namespace {
// Works together with Qt::WA_StaticContents, under which a resize repaints just the newly exposed
// part. The filter adds the repaints that this leaves out: the whole box when the width changes,
// and the strip around a border at the foot when only the height does.
class KeptOnGrowth : public QObject {
public:
    KeptOnGrowth(QWidget* box, int edge) : QObject(box), _edge(edge) {}

    // Returns false in each case, so the box still gets its resize event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Resize)
            return false;
        auto* box = static_cast<QWidget*>(watched);
        const auto* resize = static_cast<QResizeEvent*>(event);
        const QSize was = resize->oldSize();
        const QSize now = resize->size();
        if (was.width() != now.width()) {
            // Another width moves and wraps the contents, so nothing painted before can stay.
            box->update();
        } else if (_edge > 0 && was.height() != now.height()) {
            // The border at the foot stood higher (or lower) and is drawn where it stands now.
            const int top = std::min(was.height(), now.height()) - _edge;
            // With an edge of 1 and a growth from 200 to 260, the strip starts at 199 and is 61
            // high: it wipes the old border and draws the new one. Shrinking from 260 to 200 gives
            // the same strip.
            box->update(QRect(0, top, now.width(), std::max(was.height(), now.height()) - top));
        }
        return false;
    }

private:
    int _edge;
};
} // namespace

// An edge of 0 means that the box has no border at its foot to redraw. The filter is a child of
// the box and goes with it.
void reportKeepPaintedOnGrowth(QWidget* box, int edge) {
    box->setAttribute(Qt::WA_StaticContents);
    box->installEventFilter(new KeptOnGrowth(box, edge));
}

// ---- Page ------------------------------------------------------------------------------------

ReportPage::ReportPage(ReportPageParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _scroll(new QScrollArea(this)), _content(new QWidget),
      _column(new QVBoxLayout(_content)) {
    setObjectName(QStringLiteral("reportPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_scroll);
    _scroll->setObjectName(_params.listKey.isEmpty() ? QStringLiteral("reportList") : _params.listKey);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidget(_content);
    _column->setSpacing(0);
    // Adding a child to the column puts it into the content widget, so from here on the page owns
    // it.
    for (QWidget* child : _params.children)
        _column->addWidget(child);
    _column->addStretch(1);
    // Rows taken at the foot of a long page leave the part in view as it was painted.
    reportKeepPaintedOnGrowth(_content);
    if (_params.onRefresh) {
        auto* refresh = new QShortcut(QKeySequence::Refresh, this);
        // The refresh key works only while the focus is in this page or a child of it, so another
        // open page does not load along with it.
        refresh->setContext(Qt::WidgetWithChildrenShortcut);
        connect(refresh, &QShortcut::activated, this, [this] { _params.onRefresh(); });
    }
    place();
}

// Keeps the content at 1280 at most and centres it. With a page padding of 20, a width of 1600
// gives 160 on each side; a width of 1300 would give 10, so the 20 holds.
int ReportPage::sidePadding(int availableWidth, const QMargins& pagePadding) {
    return std::max(pagePadding.left(), (availableWidth - 1280) / 2);
}

QMargins ReportPage::contentPadding() const {
    const QMargins pad = pagePadding(this);
    // The viewport is measured and not the page, so the room taken by a vertical scroll bar is not
    // counted.
    const int side = sidePadding(_scroll->viewport()->width(), pad);
    return {side, pad.top() + 8, side, pad.bottom()};
}

void ReportPage::place() {
    const QMargins padding = contentPadding();
    // Set only when they differ, so a resize that leaves the padding as it was asks for no new
    // layout.
    if (_column->contentsMargins() != padding)
        _column->setContentsMargins(padding);
}

void ReportPage::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    place();
}

// The page may have been built before it stood in its window, so the padding is worked out again
// when it is shown.
void ReportPage::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    place();
}

// ---- Narrow rows -----------------------------------------------------------------------------

namespace {
constexpr int kRowPad = 8;
constexpr int kSide = 12;

double scaleOf(const QWidget* w) {
    return tabroTextScale(w);
}
} // namespace

// Keeps the address of the rows, not a copy, so the vector must outlive the list or be replaced
// through reset(). _measures() comes before rowsChanged(), because the row keys and heights are
// built from what it sets.
ReportRowList::ReportRowList(const std::vector<ReportRow>& rows, bool roomy, QWidget* parent)
    : TabroPaintedList(parent), _rows(&rows), _roomy(roomy) {
    setObjectName(QStringLiteral("reportRows"));
    _measures();
    rowsChanged();
}

// Makes no row here. -1 marks a row whose shape is not known yet, and a negative count is taken as
// 0.
ReportRowList::ReportRowList(int count, std::function<ReportRow(int)> makeRow, bool roomy, QWidget* parent)
    : TabroPaintedList(parent), _count(std::max(0, count)), _make(std::move(makeRow)), _roomy(roomy) {
    setObjectName(QStringLiteral("reportRows"));
    _shapes.assign(size_t(_count), -1);
    _measures();
    rowsChanged();
}

// Takes over from either kind of source. The maker, the rows made and their shapes belong to the
// old rows and have to go, since the same index now means another row.
void ReportRowList::reset(const std::vector<ReportRow>& rows, bool roomy) {
    _rows = &rows;
    _count = 0;
    _make = {};
    _made.clear();
    _shapes.clear();
    _roomy = roomy;
    _measures();
    rowsChanged();
    update();
}

// Dropping _rows is what switches row() and _shapeOf() over to the maker.
void ReportRowList::reset(int count, std::function<ReportRow(int)> makeRow, bool roomy) {
    _rows = nullptr;
    _count = std::max(0, count);
    _make = std::move(makeRow);
    _made.clear();
    _shapes.assign(size_t(_count), -1);
    _roomy = roomy;
    _measures();
    rowsChanged();
    update();
}

void ReportRowList::_measures() {
    const double s = scaleOf(this);
    // A line is 1.3 times its font size, rounded up. At a text scale of 1 the title takes 21, the
    // subtitle 17 and the value 20.
    _titleHeight = int(std::ceil(16 * s * 1.3));
    _subHeight = int(std::ceil(13 * s * 1.3));
    _valueHeight = int(std::ceil(15 * s * 1.3));
    // One letter is enough to learn a chip's height, which is taken to be the same for each text.
    _chipHeight = TabroChip::chipSize(QStringLiteral("X")).height();
    // The heights kept by key outlive a reset: the key says what they were measured with.
    for (int shape = 0; shape < 8; ++shape)
        _keys[shape] = QStringLiteral("%1 %2 %3 %4 %5 %6")
                           .arg(shape)
                           .arg(int(_roomy))
                           .arg(_titleHeight)
                           .arg(_subHeight)
                           .arg(_valueHeight)
                           .arg(_chipHeight);
}

// The reference to a made row is for use at once: when 512 rows are kept, the next one that has to
// be made empties the store first.
const ReportRow& ReportRowList::row(int index) const {
    if (_rows)
        return (*_rows)[size_t(index)];
    auto made = _made.find(index);
    if (made == _made.end()) {
        // A few pages' worth are kept; the maker makes a row again when it comes back into view.
        if (_made.size() >= 512)
            _made.clear();
        made = _made.emplace(index, _make(index)).first;
    }
    return made->second;
}

// Packs what decides a row's height into three bits: 1 for a subtitle, 2 for a value, 4 for a
// badge, so a subtitle with a badge gives 5. A made row's shape is remembered in one byte. An
// unknown one is read from a row made for the moment and not stored, so measuring a long list does
// not push the rows in view out of the store.
int ReportRowList::_shapeOf(int index) const {
    const auto shapeOf = [](const ReportRow& r) {
        return (r.subtitle ? 1 : 0) | (r.value ? 2 : 0) | (r.badge ? 4 : 0);
    };
    if (_rows)
        return shapeOf((*_rows)[size_t(index)]);
    qint8& known = _shapes[size_t(index)];
    if (known < 0) {
        const auto made = _made.find(index);
        known = qint8(made != _made.end() ? shapeOf(made->second) : shapeOf(_make(index)));
    }
    return known;
}

// Rows with the same key have the same height, so a list needs at most eight heights, however long
// it is.
QString ReportRowList::measureKey(int row) const {
    return _keys[_shapeOf(row)];
}

// The width is ignored, as each text stays on one line. At a text scale of 1 a roomy row with a
// subtitle gets 21 + 2 + 17 + 16 = 56, while a title alone would get 37 and is raised to 52.
int ReportRowList::measureRow(int row, int) const {
    const int shape = _shapeOf(row);
    // Cramped lines always have a subtitle and nothing trailing.
    const bool hasValue = _roomy && (shape & 2);
    const bool hasBadge = _roomy && (shape & 4);
    const int left = _titleHeight + (!_roomy || (shape & 1) ? 2 + _subHeight : 0);
    const int right =
        (hasValue ? _valueHeight : 0) + (hasValue && hasBadge ? 4 : 0) + (hasBadge ? _chipHeight : 0);
    return std::max(52, std::max(left, right) + 2 * kRowPad);
}

void ReportRowList::paintRow(QPainter& p, int i, const QRect& row, const TabroRowState& state) {
    p.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& t = theme();
    const double s = scaleOf(this);
    const QFont titleFont = tabroKitFont(16 * s, 600);
    const QFont plainSub = tabroKitFont(13 * s, 400);
    const QFont tonedSub = tabroKitFont(13 * s, 600);
    const QFont valueFont = tabroKitFont(15 * s, 700);
    const QFontMetricsF titleM(titleFont), plainM(plainSub), tonedM(tonedSub), valueM(valueFont);
    // Neither the figure nor the badge may take more than 40% of the row, so that the title keeps
    // its room: 120 in a row of 300.
    const double rightMax = row.width() * 0.4;
    const Line l = line(i);
    const QRect box = row.adjusted(l.indent, 0, 0, 0);
    if (state.hovered && l.onTap) {
        QColor tint = t.neutrals.text;
        tint.setAlphaF(0.04);
        QPainterPath path;
        path.addRoundedRect(QRectF(box), 12, 12);
        p.fillPath(path, tint);
    }
    // Filled, not stroked: stroking a line costs more than the row's texts.
    if (!l.last)
        tabroPaintRule(p, box.left() + kSide, box.right() - kSide, box.bottom(), t.neutrals.divider);
    // The arrow is 20 wide and starts 32 from the edge, so it ends at the usual side margin of 12.
    // The 36 kept free leaves a gap of 4 before it.
    const int rightEdge = box.right() - (l.onTap ? 36 : kSide);
    if (l.onTap)
        TabroIcon::named(u"chevron_right")
            .paint(p, QRectF(box.right() - 32, box.center().y() - 10, 20, 20), t.neutrals.muted);
    // The trailing column: the figure over the badge.
    double rightWidth = 0;
    if (l.value)
        rightWidth = std::min(rightMax, valueM.horizontalAdvance(*l.value));
    if (l.badge)
        rightWidth =
            std::max(rightWidth, std::min(rightMax, double(TabroChip::chipSize(l.badge->text).width())));
    const double valueH = l.value ? valueM.height() : 0;
    const double chipH = l.badge ? TabroChip::chipSize(l.badge->text).height() : 0;
    // The figure and the badge are centred as one block, with a gap of 4 counted only when both
    // are there.
    const double rightH = valueH + chipH + (l.value && l.badge ? 4 : 0);
    double ry = box.center().y() - rightH / 2;
    // A line's own texts are shaped where they stand: each row has its own, and keeping them
    // laid out costs more than shaping them once more when the row comes back into view.
    if (l.value) {
        p.setPen(t.neutrals.text);
        const QRectF band(rightEdge - rightWidth, ry, rightWidth, valueH);
        // A figure that is too wide is cut at its front and keeps its end.
        if (rightWidth < valueM.horizontalAdvance(*l.value)) {
            tabroPaintLine(p, band, valueFont, *l.value, Qt::AlignRight, Qt::ElideLeft);
        } else {
            p.setFont(valueFont);
            tabroDrawLine(p, band, Qt::AlignRight, *l.value, valueFont, valueM);
        }
        ry += valueH + 4;
    }
    if (l.badge) {
        const QSize chip = TabroChip::chipSize(l.badge->text);
        const double w = std::min(rightWidth, double(chip.width()));
        TabroChip::paintChip(p, QRectF(rightEdge - w, ry, w, chip.height()), l.badge->text,
                             t.status(l.badge->tone));
    }
    // The title and the subtitle get what the trailing column leaves, less a gap of 12. Below, the
    // width is held at 0 or more, since a deep indent in a narrow row could make it negative.
    const double textRight = rightEdge - (rightWidth > 0 ? rightWidth + 12 : 0);
    const double textLeft = box.left() + kSide;
    const double textW = std::max(0.0, textRight - textLeft);
    // lineOf() sets a tone only on a cramped line that has a badge. The subtitle then carries the
    // badge's words, so it is drawn heavier and in the badge's colour.
    const QFontMetricsF& subM = l.tone ? tonedM : plainM;
    const double blockH = titleM.height() + (l.subtitle ? 2 + subM.height() : 0);
    double y = box.center().y() - blockH / 2;
    p.setPen(t.neutrals.text);
    p.setFont(titleFont);
    tabroDrawLine(p, QRectF(textLeft, y, textW, titleM.height()), Qt::AlignLeft, l.title, titleFont, titleM);
    if (l.subtitle) {
        y += titleM.height() + 2;
        p.setPen(l.tone ? t.status(*l.tone).foreground : t.neutrals.muted);
        const QFont& subFont = l.tone ? tonedSub : plainSub;
        p.setFont(subFont);
        tabroDrawLine(p, QRectF(textLeft, y, textW, subM.height()), Qt::AlignLeft, *l.subtitle, subFont, subM);
    }
    // Painted last, so the focus mark lies over the row's texts.
    if (state.focused)
        TabroPressable::paintTint(p, QRectF(box), 12, t, false, true);
}

// Speaks the line as it is painted. A roomy row gives, for example, "Drinks, 12 orders, 340"; in a
// cramped one the value and the badge are already part of the subtitle and are not said twice.
QString ReportRowList::spokenRow(int i) const {
    const Line l = line(i);
    QStringList parts{l.title};
    for (const std::optional<QString>& part : {l.subtitle, l.value})
        if (part && !part->isEmpty())
            parts << *part;
    if (l.badge)
        parts << l.badge->text;
    return parts.join(QStringLiteral(", "));
}

void ReportRowList::pressRow(int i, int) {
    // The handler is copied out of the row first: if it replaces the rows, the function it is
    // running from would be destroyed with them.
    const auto onTap = row(i).onTap;
    onTap(); // may replace this list
}

void ReportRowList::changeEvent(QEvent* event) {
    TabroPaintedList::changeEvent(event);
    // The colours are looked up while painting, so a repaint is enough.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        update();
}

// ---- Table -----------------------------------------------------------------------------------

ReportTable::ReportTable(ReportTableParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("reportTable"));
    _layout->setContentsMargins(0, 0, 0, 0);
    // The form follows the window, so it is made once the table stands in it.
}

// Deletes the scrolling box and, with it, the table inside. The pointers are set to null because
// build() and restyle() take a pointer that is set for the form on show.
void ReportTable::clear() {
    delete _empty;
    delete (_table ? tableBox(_table) : nullptr);
    delete _list;
    _empty = nullptr;
    _table = nullptr;
    _list = nullptr;
}

void ReportTable::setParams(ReportTableParams params) {
    // The form shown takes the new rows in place (the list reads them where they are kept).
    _params = std::move(params);
    // A hidden table without a form waits for showEvent(). Otherwise the build is forced, as the
    // form may be the same while the rows are new.
    if (isVisible() || _form != Form::none)
        build(true);
}

// Large text in a narrow list leaves no room for a trailing column. At a scale of 1.3 a width of
// 400 is cramped and 420 is roomy; up to 1.15 each width is roomy.
bool ReportTable::roomy(double textScale, int width) {
    return textScale <= 1.15 || width >= 420;
}

ReportRowList::Line ReportRowList::lineOf(const ReportRow& r, bool roomy, bool last) {
    Line l{.key = QStringLiteral("row-") + r.id,
           .title = r.title,
           .subtitle = std::nullopt,
           .tone = std::nullopt,
           .value = std::nullopt,
           .badge = std::nullopt,
           .onTap = r.onTap,
           .indent = r.indent,
           .last = last};
    if (roomy) {
        l.subtitle = r.subtitle;
        l.value = r.value;
        l.badge = r.badge;
        return l;
    }
    // A cramped line folds everything into the subtitle, the badge first: "Late", "120" and "3
    // orders" become "Late · 120 · 3 orders". The subtitle is set even when all three are missing,
    // which agrees with measureRow(), where a cramped line always counts one.
    QStringList parts;
    if (r.badge)
        parts.append(r.badge->text);
    if (r.value)
        parts.append(*r.value);
    if (r.subtitle)
        parts.append(*r.subtitle);
    l.subtitle = parts.join(QStringLiteral(" \u00B7 "));
    if (r.badge)
        l.tone = r.badge->tone;
    return l;
}

// Makes each row of the report at once when there is a maker, so its cost grows with the whole
// report and not with what is in view.
std::vector<ReportRow> ReportTable::madeRows() const {
    if (!_params.makeRow)
        return _params.rows;
    std::vector<ReportRow> out;
    out.reserve(size_t(std::max(0, _params.rowCount)));
    for (int i = 0; i < _params.rowCount; ++i)
        out.push_back(_params.makeRow(i));
    return out;
}

// The cells and their styles are parallel lists, so exactly one entry goes into each for every
// cell. A link or a cell with badges leaves its plain text empty, because its words come as parts
// of the style.
TabroTableRow reportTableRow(const ReportRow& r) {
    TabroTableRow row{.onTap = r.onTap, .highlighted = r.highlighted, .key = QStringLiteral("row-") + r.id};
    row.cells.reserve(qsizetype(r.cells.size()));
    for (const report::ReportCell& cell : r.cells) {
        const bool link = !cell.pressKey.isEmpty();
        row.cells.append(link || !cell.badges.empty() ? QString() : cell.text);
        row.styles.push_back({.weight = cell.weight,
                              .color = cell.color,
                              .detail = cell.detail,
                              .detailBadge = cell.detailBadge,
                              .badge = cell.badge,
                              .indent = cell.indent,
                              .mark = cell.mark});
        for (const auto& [text, tone] : cell.badges)
            row.styles.back().parts.push_back({.kind = TabroPartKind::badge, .text = text, .tone = tone});
        if (cell.trailingMark)
            row.styles.back().parts.push_back(
                {.kind = TabroPartKind::badge, .icon = *cell.trailingMark, .tone = TabroStatus::neutral});
        // Assigned, not appended: a link takes the place of any parts gathered above. Without a
        // colour of its own it takes the theme's text colour at the time the row is made.
        if (link)
            row.styles.back().parts = {{.key = cell.pressKey,
                                        .text = cell.text,
                                        .onPress = cell.onPress,
                                        .color = cell.color.value_or(TabroTheme::of().neutrals.text),
                                        .weight = cell.weight}};
    }
    return row;
}

// Shows the rows in the form that suits their number and the window. The first build and a change
// of form make a new widget; otherwise the present one is refilled. Without force it returns early
// when nothing that decides the look has changed.
void ReportTable::build(bool force) {
    Form form = Form::empty;
    const int count = _params.makeRow ? _params.rowCount : int(_params.rows.size());
    if (count > 0)
        form = reportWide(this) ? Form::wide : Form::narrow;
    const bool isRoomy = roomy(tabroTextScale(this), width());
    // Roominess counts for the narrow form only. At a text scale of 1.3, a narrow list shrinking
    // from 500 to 410 passes this test and is refilled, while a wide table stays as it is.
    if (!force && form == _form && (form != Form::narrow || isRoomy == _builtRoomy))
        return;
    if (form == _form) {
        // The same form: its widget takes the new rows, keeping its place and the page's scroll.
        _builtRoomy = isRoomy;
        if (_empty)
            _empty->setText(_params.emptyText.value_or(Strings::of(this).reports().emptyPeriod()));
        else if (_table) {
            _fillWide();
            // New rows may bring longer figures, so the least width is measured again.
            _table->setMinimumWidth(leastTableWidth(_params, tabroTextScale(this)));
        }
        else if (_list)
            _fillNarrow(isRoomy);
        restyle();
        return;
    }
    clear();
    _form = form;
    _builtRoomy = isRoomy;
    if (form == Form::empty) {
        _empty = tabroMakeLabel(this, QString());
        // Reads the parameters each time it runs, so a change of language uses the newest empty
        // text.
        boundTexts(this).text(_empty, [this](const Strings& s) { return _params.emptyText.value_or(s.reports().emptyPeriod()); });
        _empty->setObjectName(QStringLiteral("reportEmpty"));
        _empty->setContentsMargins(0, 12, 0, 12);
        _layout->addWidget(_empty);
    } else if (form == Form::wide) {
        // Made empty and filled by _fillWide(), so the first fill and each later one take the same
        // path.
        _table = new TabroTable({});
        _fillWide();
        // A table wider than its room scrolls sideways: its figures stay whole rather than cut.
        auto* box = new SidewaysScroll(_table, leastTableWidth(_params, tabroTextScale(this)), this);
        box->setObjectName(kSidewaysKey);
        _layout->addWidget(box);
    } else {
        if (_params.makeRow && _params.rows.empty())
            _list = new ReportRowList(count, _params.makeRow, isRoomy, this);
        else
            _list = new ReportRowList(_params.rows, isRoomy, this);
        _layout->addWidget(_list);
    }
    restyle();
}

void ReportTable::_fillWide() {
    // A row's line is made when it first comes into view: a report may hold tens of thousands.
    const std::vector<ReportRow>& rows = _params.rows;
    const std::function<ReportRow(int)> make = _params.makeRow;
    // The table keeps this function and calls it later. The rows are reached through the member,
    // which lives as long as this widget, and the maker is a copy.
    const auto line = [&rows, make](int index) {
        std::optional<ReportRow> made;
        if (make)
            made = make(index);
        return reportTableRow(made ? *made : rows[size_t(index)]);
    };
    // Made rows cannot be searched for a second line without making them all, so there the
    // parameters have to say it. Kept rows are searched until a cell with a detail is found.
    const bool twoLines =
        make ? _params.twoLines : std::any_of(rows.begin(), rows.end(), [](const ReportRow& r) {
            return std::any_of(r.cells.begin(), r.cells.end(),
                               [](const report::ReportCell& cell) { return !cell.detail.isEmpty(); });
        });
    TabroTable::Params table{.columns = {},
                             .rows = {},
                             .spacing = _params.gap,
                             .fitRows = true,
                             .rowCount = make ? _params.rowCount : int(rows.size()),
                             .makeRow = line,
                             .twoLines = twoLines};
    for (const ReportColumn& c : _params.columns)
        table.columns.push_back(TabroTableColumn{.caption = c.label, .share = c.flex, .numeric = c.numeric});
    _table->setParams(std::move(table));
}

void ReportTable::_fillNarrow(bool isRoomy) {
    if (_params.makeRow && _params.rows.empty())
        _list->reset(_params.rowCount, _params.makeRow, isRoomy);
    else
        _list->reset(_params.rows, isRoomy);
}

void ReportTable::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    // A width that changes neither the form nor the roominess of a narrow list ends in build()'s
    // early return.
    build(false);
}

void ReportTable::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    build(false);
}

void ReportTable::restyle() {
    if (_empty)
        tabroStyleLabel(_empty, 14, 400, theme().neutrals.muted);
    update();
}

// ---- Heading ---------------------------------------------------------------------------------

ReportHeading::ReportHeading(const QString& title, const std::optional<QString>& subtitle, QWidget* parent)
    : TabroControl(parent) {
    setObjectName(QStringLiteral("reportHeading"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 20, 0, 10);
    column->setSpacing(4);
    _title = tabroMakeLabel(this, title);
    inkLabel(_title, 16, 700, LabelInk::text);
    column->addWidget(_title);
    if (subtitle) {
        _subtitle = tabroMakeLabel(this, *subtitle);
        tabroSetLineHeight(_subtitle, 1.35);
        inkLabel(_subtitle, 13, 400, LabelInk::muted);
        column->addWidget(_subtitle);
    }
}

// A heading made without a subtitle has no label for one, and the new subtitle is then ignored.
void ReportHeading::setTexts(const QString& title, const QString& subtitle) {
    _title->setText(title);
    if (_subtitle)
        _subtitle->setText(subtitle);
}

// ---- Tiles -----------------------------------------------------------------------------------

ReportTiles::ReportTiles(QList<QWidget*> tiles, QWidget* parent) : QWidget(parent), _tiles(std::move(tiles)) {
    setObjectName(QStringLiteral("reportTiles"));
    // The tiles are placed by hand in layoutTiles(), with no layout to adopt them, so they are
    // made children here.
    for (QWidget* tile : _tiles)
        tile->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Lets the surrounding layout ask heightForWidth(), as the height depends on how many tiles
    // fit in a row.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// From 900 up there are as many as there are tiles, four at most. Below that there are two if each
// gets 150 at the current text scale: a width of 400 gives 194 each, enough at a scale of 1, but
// at 1.3 it takes 195 and they stand one to a row.
int ReportTiles::perRow(int count, double width, double textScale) {
    if (width >= 900)
        return std::clamp(count, 1, 4);
    return (width - 12) / 2 >= 150 * textScale ? 2 : 1;
}

double ReportTiles::tileWidth(int perRow, double width) {
    return (width - 12.0 * (perRow - 1)) / perRow;
}

// Measures and places with the same steps, so the height promised by heightForWidth() is the one
// used on resize; only with move are the tiles touched. No tiles give 0, before the last gap is
// taken off below.
int ReportTiles::layoutTiles(int width, bool move) const {
    if (_tiles.isEmpty())
        return 0;
    const int n = perRow(int(_tiles.size()), width, tabroTextScale(this));
    const double w = tileWidth(n, width);
    int y = 0;
    for (qsizetype start = 0; start < _tiles.size(); start += n) {
        int rowHeight = 0;
        for (qsizetype i = start; i < std::min(_tiles.size(), start + n); ++i) {
            QWidget* tile = _tiles[i];
            const int h =
                tile->hasHeightForWidth() ? tile->heightForWidth(int(w)) : tile->sizeHint().height();
            // A row is as high as its tallest tile, and each tile in it is stretched to that.
            rowHeight = std::max({rowHeight, h, tile->minimumHeight()});
        }
        if (move)
            for (qsizetype i = start; i < std::min(_tiles.size(), start + n); ++i) {
                const double x = double(i - start) * (w + 12);
                // Both edges are rounded, not the width, so fractions do not add up. Three tiles
                // in 1000 are 325.33 wide each and become 325, 326 and 325, with gaps of 12 and
                // the last edge at exactly 1000.
                _tiles[i]->setGeometry(
                    QRect(int(std::round(x)), y, int(std::round(x + w)) - int(std::round(x)), rowHeight));
            }
        y += rowHeight + 12;
    }
    return y - 12;
}

int ReportTiles::heightForWidth(int width) const {
    return layoutTiles(width, false);
}

QSize ReportTiles::sizeHint() const {
    // Before it has a real width it answers for 320, so the hint is not worked out for a sliver.
    const int w = std::max(width(), 320);
    return {w, heightForWidth(w)};
}

QSize ReportTiles::minimumSizeHint() const {
    return {0, 0};
}

void ReportTiles::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutTiles(width(), true);
}

// ---- Bar button ------------------------------------------------------------------------------

ReportBarButton::ReportBarButton(ReportBarButtonParams params, QWidget* parent)
    : TabroPressable(parent, 12, TabroPressable::Node::button), _params(std::move(params)) {
    if (!_params.key.isEmpty())
        setObjectName(_params.key);
    // The label is painted and not a child widget, so a screen reader needs it as the name.
    setAccessibleName(_params.label);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setOnTap(_params.onTap);
}

void ReportBarButton::setLabel(const QString& label) {
    _params.label = label;
    setAccessibleName(label);
    // The width hint follows the label, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void ReportBarButton::setOnTap(std::function<void()> onTap) {
    _params.onTap = onTap;
    TabroPressable::setOnTap(std::move(onTap));
    // Tested on the stored copy, since the argument has been moved away. A button without a
    // handler is disabled and painted in the muted ink.
    setEnabled(bool(_params.onTap));
}

QSize ReportBarButton::sizeHint() const {
    const double s = tabroTextScale(this);
    const QFontMetricsF fm(tabroKitFont(14 * s, 500));
    const bool icon = _params.glyph || !_params.icon.isNull();
    // An icon adds its 18 and a gap of 8. A label 60.2 wide with an icon gives 14 + 26 + 61 + 14 =
    // 115.
    const int w = 14 + (icon ? 18 + 8 : 0) + int(std::ceil(fm.horizontalAdvance(_params.label))) + 14;
    return {w, std::max(40, int(std::ceil(fm.height())) + 12)};
}

QSize ReportBarButton::minimumSizeHint() const {
    // May shrink to 94, which leaves 40 for the label beside an icon; a button that is smaller
    // anyway keeps its own width.
    return {std::min(sizeHint().width(), 14 + 18 + 8 + 40 + 14), sizeHint().height()};
}

void ReportBarButton::paintSurface(QPainter& p) {
    const TabroTheme& t = theme();
    // Moved in by half a pixel, so the outline, 1 wide, falls on whole pixels and inside the
    // widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, 12, 12);
    p.fillPath(path, t.neutrals.surface);
    p.setPen(QPen(t.neutrals.outline, 1));
    p.drawPath(path);
    const double s = tabroTextScale(this);
    QFont font = tabroKitFont(14 * s, 500);
    const QColor ink = isEnabled() ? t.neutrals.text : tabroAlpha(t.neutrals.muted, 0.75);
    double x = 14;
    const bool icon = _params.glyph || !_params.icon.isNull();
    if (icon) {
        const QRectF iconBox(x, (height() - 18) / 2.0, 18, 18);
        if (_params.glyph)
            _params.glyph.paint(p, iconBox, t.neutrals.muted);
        else
            _params.icon.paint(&p, iconBox.toRect());
        x += 18 + 8;
    }
    const double room = width() - x - 14;
    QFontMetricsF fm(font);
    const double need = fm.horizontalAdvance(_params.label);
    // The size shrinks in proportion down to 11. At a text scale of 1, a label needing 100 in a
    // room of 80 is drawn at 11.2; in a room of 60 it would be 8.4, so it stays at 11 and the end
    // is elided.
    if (need > room && room > 0) {
        // The label shrinks a little before it is cut.
        font = tabroKitFont(std::max(11.0, 14 * s * room / need), 500);
        // Measured again, because the eliding below has to use the smaller font.
        fm = QFontMetricsF(font);
    }
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(x, 0, std::max(0.0, room), height()), Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(_params.label, Qt::ElideRight, std::max(0.0, room)));
}

#include "moc_report_page.cpp"
