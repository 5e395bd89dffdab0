#pragma once
// The standard row, described instead of painted: a screen says what a row holds (a row shape)
// and the kit measures and paints it in the theme's look, the same in every list. Each text
// stands on one line of its own and is cut with an ellipsis where it does not fit, its whole
// text then in the row's tooltip; no text is drawn below the kit's smallest size. A row's
// height follows from its lines alone, so a list of thousands is measured without laying out
// a text. A list whose rows must show every word asks its texts to wrap instead, and its rows
// are measured by their texts.
//
// TabroShapedRows is a painted list over rows of the screen's own kind and a function from such a
// row to its shape: the screen keeps its rows (tests and callers read them) and only describes
// how one looks.

#include "theme/tabro_icon.h"
#include "widgets/painted_list.h"

#include <QStaticText>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

struct TabroRowChip {
    QString text;
    TabroStatus tone = TabroStatus::neutral;
};

struct TabroRowShape {
    // A group heading: its title and a muted note (subtitle) on one line, and a muted value (a
    // group's total) at the right; not pressable, skipped by the keys and kept in view while its
    // group scrolls.
    bool heading = false;
    QString title;
    // Muted lines under the title, one per "\n".
    QString subtitle{};
    std::optional<TabroStatus> subtitleTone{}; // none: muted
    // At the right, over the chips.
    QString value{};
    std::optional<TabroStatus> valueTone{}; // none: the text colour
    bool valueStruck = false;               // a cancelled amount, struck through
    // The trailing column's width where a list lines its values up; none: as wide as the value
    // or the chips.
    std::optional<int> trailing{};
    std::vector<TabroRowChip> chips{};
    // A row asking for attention, filled in its tone's background (unless selected).
    std::optional<TabroStatus> tone{};
    bool selected = false;
    TabroIcon icon{}; // before the texts; none: no room kept for it
    // Pressable parts before the value, in at most 40 % of the row's width.
    std::vector<TabroCellPart> parts{};
    std::function<void()> onTap{};
    // The title and the lines wrap at words instead of being cut.
    bool wrap = false;
    // The texts' scale: a list sets its own (tabroTextScale) on the shapes it makes.
    double textScale = 1.0;
};

namespace TabroRowShapes {
constexpr int headingHeight = 31;
constexpr int minimumHeight = 52;

// The row's texts cut to their room at a width and laid out once, with where its parts stand,
// for painting on every frame.
struct Laid {
    QStaticText title;
    std::vector<QStaticText> lines;
    bool titleCut = false;
    std::vector<bool> linesCut;
    QStringList lineTexts; // whole
    double titleHeight = 0;
    std::vector<double> lineHeights;
    bool cut = false;    // some text did not fit and was cut
    double left = 0;     // the texts' left, from the row's
    double room = 0;     // their width
    int trailing = 0;    // the value's and chips' width
    int trailingTall = 0;
    std::vector<QSize> chips;
    // Of a heading: the title and the note as they fit, and where the note starts.
    QString headingTitle;
    QString headingNote;
    double noteLeft = 0;
    double valueRoom = 0; // the value's, at the right
};

// What the height depends on besides the width: rows with equal keys share one measurement.
QString measureKey(const TabroRowShape& shape);
int height(const TabroRowShape& shape, int width);
Laid lay(const TabroRowShape& shape, int width);
void paint(QPainter& painter, const TabroRowShape& shape, const Laid& laid, const QRect& box,
           const TabroTheme& theme, const TabroRowState& state);
// Lays out and paints in one: for a row painted once.
void paint(QPainter& painter, const TabroRowShape& shape, const QRect& box, const TabroTheme& theme,
           const TabroRowState& state);
std::vector<TabroPlacedPart> parts(const TabroRowShape& shape, const QRect& box);
QString spoken(const TabroRowShape& shape);
// The row's whole texts when the width cuts one of them; empty when all fit.
QString tooltip(const TabroRowShape& shape, int width);
} // namespace TabroRowShapes

// A painted list whose rows are painted from their shapes; the shapes are made when a row is
// first measured or painted, and kept until the rows change.
class TabroShapeList : public TabroPaintedList {
    Q_OBJECT
public:
    explicit TabroShapeList(QWidget* parent = nullptr);
    const TabroRowShape& shape(int row) const;
    // A thin rule under every row but the last and the headings, as a list inside a card
    // separates its rows.
    void setDividers(bool dividers);

protected:
    virtual TabroRowShape makeShape(int row) const = 0;
    // After the rows changed: the shapes are made again.
    void shapesChanged();
    // After one row changed in place: its shape is made again and only its height asked again.
    void shapeChanged(int row);

    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool headingRow(int row) const override { return shape(row).heading; }
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;
    std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const override;
    bool event(QEvent* event) override;

private:
    // A row's shape once made, and its texts laid out at _laidWidth once painted; one pointer a
    // row, so that thousands of rows cost little until they are seen.
    struct Made {
        TabroRowShape shape;
        std::optional<TabroRowShapes::Laid> laid;
    };
    Made& _made(int row) const;
    mutable std::vector<std::unique_ptr<Made>> _rows;
    mutable double _textScale = 0; // none read yet
    int _laidWidth = -1;
    bool _dividers = false;
};

// Rows of the caller's kind with a text `key`, and the function that describes one.
template <class Row, class Rows = std::vector<Row>>
class TabroShapedRows : public TabroShapeList {
public:
    using Describe = std::function<TabroRowShape(const Row&)>;
    // A tap on any row but a heading, handed the row: one function for the list, where a
    // shape's own onTap is one a row.
    using Tap = std::function<void(const Row&)>;
    explicit TabroShapedRows(Describe describe, QWidget* parent = nullptr)
        : TabroShapeList(parent), _describe(std::move(describe)) {}
    TabroShapedRows(Describe describe, Tap onTap, QWidget* parent = nullptr)
        : TabroShapeList(parent), _describe(std::move(describe)), _onTap(std::move(onTap)) {}
    void setRows(Rows rows) {
        _rows = std::move(rows);
        shapesChanged();
    }
    const Rows& rows() const { return _rows; }
    // Changes one row in place (a part's press): only its shape is made again.
    void changeRow(int row, const std::function<void(Row&)>& change) {
        change(_rows[row]);
        shapeChanged(row);
    }
    // Selects in place the rows (of a kind with `selected` and `heading`) that `chosen` takes,
    // and no others: a selection moves without the other rows being made or measured again.
    void select(const std::function<bool(const Row&)>& chosen) {
        for (qsizetype i = 0; i < qsizetype(_rows.size()); ++i) {
            const Row& each = _rows[i];
            const bool now = !each.heading && chosen(each);
            if (each.selected != now)
                changeRow(int(i), [now](Row& row) { row.selected = now; });
        }
    }
    int indexOf(const QString& key) const {
        for (qsizetype i = 0; i < qsizetype(_rows.size()); ++i)
            if (_rows[i].key == key)
                return int(i);
        return -1;
    }
    const Row* row(const QString& key) const {
        const int at = indexOf(key);
        return at < 0 ? nullptr : &_rows[at];
    }
    using TabroPaintedList::rowRect;
    QRect rowRect(const QString& key) const {
        const int at = indexOf(key);
        return at < 0 ? QRect() : rowRect(at);
    }

protected:
    int rowCount() const override { return int(_rows.size()); }
    TabroRowShape makeShape(int row) const override { return _describe(_rows[row]); }
    bool pressable(int row, int cell) const override {
        if (!_onTap)
            return TabroShapeList::pressable(row, cell);
        return cell < 0 && !shape(row).heading;
    }
    void pressRow(int row, int cell) override {
        if (!_onTap) {
            TabroShapeList::pressRow(row, cell);
            return;
        }
        // Taken first: the tap may replace the rows.
        const Row tapped = _rows[row];
        _onTap(tapped);
    }

private:
    Describe _describe;
    Tap _onTap;
    Rows _rows;
};
