#pragma once
// The kit's painted list for long lists and report tables. A subclass holds its rows as plain
// values whose texts it made once per load; the list measures each row once per width and
// texts, paints only the rows in view, and does what every list does the same way: hover,
// press and tap (of a row or one of its cells), keys, the current row and its spoken name,
// group headings that stay at the top while their group scrolls. It sits in a page that
// scrolls (a QScrollArea above it) and is as tall as its rows.
//
// TabroRowSpans, tabroRowKey and tabroSpokenRow are the part every list of rows shares, the
// kit's table and the menu list's row widgets too: where rows stand and which are in view, the
// heading held at the top, the keys over the current row and the name a reader hears.
//
// A row can hold pressable parts (links, small buttons, chart bars) with their own keys,
// tooltips and accessible names: the subclass places them (rowParts) and paints them
// (paintParts); the list finds them by key (`part(key)`), presses them by mouse and keys, names
// them for a reader and shows their tooltips as widgets/cell_parts.h says.
//
// TabroRowSearch and tabroSortedRows keep search and sort off the paint path: folded texts
// and sort keys are made once per load, a keystroke only filters indexes.

#include "widgets/cell_parts.h"
#include "widgets/kit_control.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

class QColor;
class QFont;
class QPainter;
class QTimer;
class QWidget;

// Where the rows of a list stand, one under another: their tops from their heights (or one
// pitch for all, keeping nothing per row), the row at a height, the rows in a band and the
// heading held at the top of a view. The painted list, the table and the menu list's row
// widgets are all placed by it, so they find and pin their rows the same way.
class TabroRowSpans {
public:
    template <typename HeightOf> void setHeights(int count, HeightOf&& heightOf) {
        _pitch = 0;
        _count = std::max(0, count);
        _tops.resize(size_t(_count) + 1);
        int y = 0;
        for (int i = 0; i < _count; ++i) {
            _tops[size_t(i)] = y;
            y += heightOf(i);
        }
        _tops[size_t(_count)] = y;
    }
    void setPitch(int count, int pitch);
    // One row's height changed: the rows below it move.
    void setHeight(int row, int height);
    int count() const { return _count; }
    // The row's top; of the row after the last: the bottom of them all.
    int top(int row) const;
    int height(int row) const { return top(row + 1) - top(row); }
    int total() const { return top(_count); }
    // The row at a height (-1: none).
    int rowAt(int y) const;
    // The first and last rows that meet the band from y up to (not with) end; {-1, -1}: none.
    std::pair<int, int> rowsIn(int y, int end) const;
    // The heading held at the top of a view while the rows of its group scroll under it, where
    // it stands (pushed up by the next heading); none while the top row's heading is in view
    // itself. headingOf: a row's heading (-1: none).
    struct Held {
        int row = -1;
        int top = 0;
    };
    std::optional<Held> heldHeading(int viewTop, const std::function<int(int row)>& headingOf,
                                    const std::function<bool(int row)>& isHeading) const;

private:
    int _count = 0;
    int _pitch = 0; // above 0: every row this tall, and no tops kept
    std::vector<int> _tops{0};
};

// The row the keys reach from a row by some rows (negative: up), past the rows skipped
// (headings), stopping at the first or last; the row itself when there is none.
int tabroStepRow(int from, int by, int count, const std::function<bool(int row)>& skipped);

// What the keys do in a list with a current row, one way for every list: the arrows, page
// keys, Home and End move it past the rows skipped (headings), Enter and Space press it. False
// for a key that is not the list's.
struct TabroRowKeys {
    std::function<bool(int row)> skipped;
    std::function<void(int row)> move;
    std::function<void(int row)> press;
};
// page: the rows in a view's height.
bool tabroRowKey(int key, int current, int count, int page, const TabroRowKeys& list);

// The part of a widget the page that scrolls it (a QScrollArea above it) shows; all of it
// without such a page.
QRect tabroSeenRect(const QWidget* widget);
// Scrolls the page above a widget by some pixels (negative: up).
void tabroScrollPageBy(QWidget* widget, int by);
// Scrolls the page above a widget so that a box of the widget stands in view.
void tabroShowInPage(QWidget* widget, const QRect& box);

// The name a screen reader hears for a row: its texts that are not empty, one after another.
QString tabroSpokenRow(const QStringList& parts);

// How a row is painted now.
struct TabroRowState {
    bool hovered = false;
    bool pressed = false;
    bool current = false; // the keys' row, shown while the list has focus
    bool focused = false; // current and the list has focus
    int hoveredPart = -1; // of rowParts
    int focusedPart = -1; // the part the keys reached, while the list has focus
};

class TabroPaintedList : public TabroControl {
    Q_OBJECT
public:
    explicit TabroPaintedList(QWidget* parent = nullptr);

    int count() const { return rowCount(); }
    // Where the row stands in this widget; empty for none.
    QRect rowRect(int row) const;
    // The row under a point of this widget (-1: none).
    int rowAt(const QPoint& pos) const;
    // The rows the last paint drew: the virtualisation, visible to tests.
    std::pair<int, int> lastPainted() const { return _lastPainted; }
    // The keys' row (-1: none); setting it scrolls it into view and names it for a reader.
    int current() const { return _current; }
    void setCurrent(int row);
    // Headings stay at the top of the page's view while their group scrolls under them.
    void setStickyHeadings(bool on);
    // The pressable part of that key, where it stands in this widget (widgets/cell_parts.h).
    std::optional<TabroFoundPart> part(const QString& key) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    virtual int rowCount() const = 0;
    // The row's height at a width. Asked once per width and measureKey.
    virtual int measureRow(int row, int width) const = 0;
    // What the row's height depends on besides the width (its texts); rows with equal keys
    // share one measurement. Empty: measured every time the width changes.
    virtual QString measureKey(int row) const {
        Q_UNUSED(row);
        return {};
    }
    virtual void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) = 0;
    // The name a screen reader hears for the row.
    virtual QString spokenRow(int row) const = 0;
    // A group heading: not pressable, skipped by the keys, kept in view when sticky.
    virtual bool headingRow(int row) const {
        Q_UNUSED(row);
        return false;
    }
    // The pressable cell under x in the row (-1: the row as a whole).
    virtual int cellAt(int row, int x) const {
        Q_UNUSED(row);
        Q_UNUSED(x);
        return -1;
    }
    // The same for rows whose cells stand on lines of their own: the point is in this widget.
    virtual int cellUnder(int row, const QPoint& at) const { return cellAt(row, at.x()); }
    // Whether a press of the row (cell -1) or one of its cells does anything.
    virtual bool pressable(int row, int cell) const = 0;
    // The press of a row or cell, by mouse or key (cell -1). May replace this list's rows.
    virtual void pressRow(int row, int cell) = 0;
    // The row's pressable parts where they stand when the row stands at box; pressed through
    // their own onPress, not pressRow.
    virtual std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const {
        Q_UNUSED(row);
        Q_UNUSED(box);
        return {};
    }
    // Paints the parts rowParts placed, in their states; size: their text size.
    void paintParts(QPainter& painter, const std::vector<TabroPlacedPart>& parts, const TabroRowState& state,
                    double size) const;

    // After the rows changed: measures anew (from the kept heights) and repaints.
    void rowsChanged();
    // After one row changed in place: only its height is asked again.
    void rowChanged(int row);
    // After rows were added at the end, from `from` on: only they are measured, the rows
    // before keep their heights and the page its place.
    void rowsAppended(int from);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void _layOut(int width) const;
    std::vector<TabroPlacedPart> _partsOf(int row) const;
    void _layOutLazily(int width) const;
    // Measures the guessed rows among first..last, at most `most` of them. Where it stopped
    // (the row after the last looked at), negated less one when no height changed. idle: rows
    // measured while the program idles, whose new height may wait (_payHeight).
    int _measureRows(int first, int last, int most = std::numeric_limits<int>::max(), bool idle = false) const;
    void _payScroll();
    void _payHeight() const;
    void _measureInView(int top, int bottom) const;
    void _measureLater() const;
    void _measureSome();
    bool _laidAt(int width) const;
    int _estimatedHeight(int width) const;
    // Rows spread over the list, measured at a width: what the rest are told from.
    struct Sample {
        std::vector<std::pair<int, int>> rows; // row, height
        qint64 sum = 0;
        int mean = 0;
        qint64 total = 0; // the list's height told from them
    };
    const Sample& _sampleAt(int width) const;
    void _settleTold();
    // atWidth: the heights kept at the width, found on the first keyed row of a pass.
    int _heightOf(int row, int width, QHash<QString, int>** atWidth) const;
    int _headingOf(int row) const;
    void _showRow(int row);
    QRect _viewed() const;

    mutable int _laidWidth = -1;
    mutable TabroRowSpans _spans;
    mutable std::vector<std::pair<int, TabroRowSpans>> _laidBefore; // the rows at earlier widths
    mutable QHash<int, QHash<QString, int>> _measured; // by width, then by measureKey
    mutable int _measuredCount = 0;
    // A long list at its width: which rows are measured, every row's height so far.
    mutable bool _lazy = false;
    mutable std::vector<bool> _known;
    mutable std::vector<int> _heights;
    mutable int _unknown = 0;
    mutable int _nextUnknown = 0;
    mutable QTimer* _measureTimer = nullptr;
    int _scrollOwed = 0; // rows above the view grew or shrank by this while measured
    // Rows far below the view measured while idling: the list's new height waits for the last
    // of them, or for the view to come near the end, so that each step does not lay out and
    // repaint the whole page around the list.
    mutable bool _heightOwed = false;
    mutable QHash<int, int> _estimated; // total heights told for widths not measured row by row
    mutable QHash<int, Sample> _samples; // by width
    int _hovered = -1;
    int _pressed = -1;
    int _pressedCell = -1;
    int _current = -1;
    TabroPartFocus _parts;
    bool _sticky = false;
    std::pair<int, int> _lastPainted{-1, -1};
};

// The height of a text wrapped at words in a width, as painted rows measure their texts.
int tabroWrappedHeight(const QFont& font, int width, const QString& text);
// Whether the text fits on one line of the width, told from the font's glyph advances without
// laying it out: a painted row elides only the texts that may not fit. False when unsure.
bool tabroFitsOneLine(const QFont& font, int width, const QString& text);
// A one-pixel rule along the pixel row y from x1 to x2, covering what a pen of width 1 with
// square caps would, as a filled rectangle: rows paint one each, and stroking is many times slower.
void tabroPaintRule(QPainter& p, double x1, double x2, int y, const QColor& color);

// A row in the look of the kit's list row (TabroListRow): a title over a muted subtitle, a
// value or a status badge on the right, a chevron when it can be tapped.
struct TabroRowValues {
    QString key;
    QString title;
    QString subtitle{}; // empty: none
    std::optional<TabroStatus> tone{}; // the subtitle's tone; none: muted
    QString value{};
    QString badge{}; // empty: none
    TabroStatus badgeTone = TabroStatus::neutral;
    std::function<void()> onTap{};
    // Pressable parts before the value, in at most 40 % of the row's width.
    std::vector<TabroCellPart> parts{};
};

class TabroRowList : public TabroPaintedList {
    Q_OBJECT
public:
    explicit TabroRowList(std::vector<TabroRowValues> rows = {}, QWidget* parent = nullptr);
    void setRows(std::vector<TabroRowValues> rows);
    // Rows made when first measured, painted or read, and kept: of thousands, the first frame
    // makes only those in view and the few the list's height is told from.
    void setRows(int count, std::function<TabroRowValues(int index)> make);
    // One row replaced in place: only it is measured and repainted.
    void setRow(int index, TabroRowValues row);
    const TabroRowValues& row(int index) const;
    // Every row, those not made yet made now.
    const std::vector<TabroRowValues>& rows() const;
    int indexOf(const QString& key) const;

protected:
    int rowCount() const override { return int(_rows.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int index, int cell) const override { return cell < 0 && bool(row(index).onTap); }
    void pressRow(int row, int cell) override;
    std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const override;

private:
    struct Parts;
    // Where the row's parts stand in a row of that box, and the width they take.
    double _layParts(const TabroRowValues& row, const QRect& box, std::vector<TabroPlacedPart>& out) const;
    Parts _parts(const TabroRowValues& row, int width) const;
    mutable std::vector<TabroRowValues> _rows;
    mutable std::vector<bool> _madeRows; // with a maker; empty: every row is made
    std::function<TabroRowValues(int)> _make;
};

// Texts of rows case-folded once per load, so that a keystroke only compares: a match is what
// QString::contains with Qt::CaseInsensitive finds.
class TabroRowSearch {
public:
    static QString fold(const QString& text);
    void setTexts(std::vector<QString> texts);
    int size() const { return int(_folded.size()); }
    // The rows among the given (all when none given) whose text holds the query, in order.
    std::vector<int> matching(const QString& query, const std::vector<int>* among = nullptr) const;

private:
    std::vector<QString> _folded;
};

// The indexes 0..count-1 in the order of a comparison of keys made beforehand; equal keys keep
// their order.
std::vector<int> tabroSortedRows(int count, const std::function<bool(int a, int b)>& less);

// A painted list over rows of the caller's own kind, each with a text `key` that tests and
// callers find it by and an `id` that a tap hands to the caller.
template <class Row, class Rows = QList<Row>>
class TabroKeyedRows : public TabroPaintedList {
public:
    explicit TabroKeyedRows(std::function<void(const QString&)> onTap, QWidget* parent = nullptr)
        : TabroPaintedList(parent), _onTap(std::move(onTap)) {}
    void setRows(Rows rows) {
        _rows = std::move(rows);
        rowsChanged();
    }
    const Rows& rows() const { return _rows; }
    const Row* row(const QString& key) const {
        for (const Row& each : _rows)
            if (each.key == key)
                return &each;
        return nullptr;
    }
    using TabroPaintedList::rowRect;
    QRect rowRect(const QString& key) const {
        for (int i = 0; i < int(_rows.size()); ++i)
            if (_rows[i].key == key)
                return rowRect(i);
        return {};
    }

protected:
    int rowCount() const override { return int(_rows.size()); }
    void pressRow(int row, int) override {
        // Taken first: the tap may set new rows.
        const QString id = _rows[row].id;
        _onTap(id);
    }

    std::function<void(const QString&)> _onTap;
    Rows _rows;
};
