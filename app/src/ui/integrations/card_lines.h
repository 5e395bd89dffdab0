#pragma once
// A connection card's plain lines of text as one painted part, each wrapped at words, some with
// a number at the right edge. A card of a dozen lines as a dozen labels is measured label by
// label at every width a layout pass tries, which was most of the tab's first frame.

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

struct CardLine {
    QString text;
    QString value{}; // at the right edge, on the first line; empty: none
    double size = 13;
    int weight = 400;
    QColor color{};
    QColor valueColor{};
    QString key{};
};

class Strings;
class TabroTheme;

class CardLines : public QWidget {
    Q_OBJECT
public:
    CardLines(std::vector<CardLine> lines, int spacing, QWidget* parent = nullptr);
    // Other words or inks for the same lines (a change of language or theme): measured anew.
    void setLines(std::vector<CardLine> lines);
    // The line of that key; none when the card has none.
    const CardLine* line(const QString& key) const;
    const std::vector<CardLine>& lines() const { return _lines; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Laid {
        int width = -1;
        std::vector<int> heights;
        int total = 0;
    };
    const Laid& _laid(int width) const;
    int _valueWidth(const CardLine& line) const;
    std::vector<CardLine> _lines;
    int _spacing;
    // A layout pass asks at a few widths, each more than once.
    mutable Laid _kept[4];
    mutable int _next = 0;
    // The lines do not change: their hints are worked out once.
    mutable std::optional<QSize> _hint, _least;
};

// The lines in the language and theme of the moment, worded and coloured again in place on every
// change of either while the part lives.
using CardLinesOf = std::function<std::vector<CardLine>(const Strings&, const TabroTheme&)>;
CardLines* wordedLines(QWidget* owner, CardLinesOf lines, int spacing);
