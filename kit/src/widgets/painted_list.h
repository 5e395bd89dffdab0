#pragma once
// The kit's painted list for long lists and report tables. A subclass holds its rows as plain
// values whose texts it made once per load; the list measures each row once per width and
// texts, paints only the rows in view, and does what every list does the same way: hover,
// press and tap (of a row or one of its cells), keys, the current row and its spoken name,
// group headings that stay at the top while their group scrolls. It sits in a page that
// scrolls (a QScrollArea above it) and is as tall as its rows.
//
// TabroRowSearch and tabroSortedRows keep search and sort off the paint path: folded texts
// and sort keys are made once per load, a keystroke only filters indexes.

#include "widgets/kit_control.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QFont;
class QPainter;

// How a row is painted now.
struct TabroRowState {
    bool hovered = false;
    bool pressed = false;
    bool current = false; // the keys' row, shown while the list has focus
    bool focused = false; // current and the list has focus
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

    // After the rows changed: measures anew (from the kept heights) and repaints.
    void rowsChanged();
    // After one row changed in place: only its height is asked again.
    void rowChanged(int row);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void _layOut(int width) const;
    // atWidth: the heights kept at the width, found on the first keyed row of a pass.
    int _heightOf(int row, int width, QHash<QString, int>** atWidth) const;
    int _step(int from, int by) const;
    void _showRow(int row);
    QRect _viewed() const;

    mutable int _laidWidth = -1;
    mutable std::vector<int> _tops;
    mutable std::vector<std::pair<int, std::vector<int>>> _laidBefore; // tops at earlier widths
    mutable QHash<int, QHash<QString, int>> _measured; // by width, then by measureKey
    mutable int _measuredCount = 0;
    int _hovered = -1;
    int _pressed = -1;
    int _pressedCell = -1;
    int _current = -1;
    bool _sticky = false;
    std::pair<int, int> _lastPainted{-1, -1};
};

// The height of a text wrapped at words in a width, as painted rows measure their texts.
int tabroWrappedHeight(const QFont& font, int width, const QString& text);
// Whether the text fits on one line of the width, told from the font's glyph advances without
// laying it out: a painted row elides only the texts that may not fit. False when unsure.
bool tabroFitsOneLine(const QFont& font, int width, const QString& text);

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
};

class TabroRowList : public TabroPaintedList {
    Q_OBJECT
public:
    explicit TabroRowList(std::vector<TabroRowValues> rows = {}, QWidget* parent = nullptr);
    void setRows(std::vector<TabroRowValues> rows);
    const std::vector<TabroRowValues>& rows() const { return _rows; }
    int indexOf(const QString& key) const;

protected:
    int rowCount() const override { return int(_rows.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int row, int cell) const override { return cell < 0 && bool(_rows[size_t(row)].onTap); }
    void pressRow(int row, int cell) override;

private:
    struct Parts;
    Parts _parts(const TabroRowValues& row, int width) const;
    std::vector<TabroRowValues> _rows;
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
