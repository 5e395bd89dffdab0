#pragma once
// The narrow supplier pages' cards, painted from their values: a supplier's operations, the
// reconciliation act's column and the payment check's findings. A card is a stack of lines (a
// text, a money line with its caption, a divider), some led by a pill, and may end in a row of
// painted buttons or carry a tick box on its left; only the cards in view are painted, each
// measured once per width. Tests find a card by its key, its buttons by theirs (`part`).

#include "state/purchase/supplier_debts_api.h"
#include "widgets/cell_parts.h"
#include "widgets/painted_list.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

struct SupplierCardLine {
    enum class Kind { text, sum, divider };
    Kind kind = Kind::text;
    // text: the line (wrapped at words); sum: the caption.
    QString text{};
    double size = 14;
    int weight = 400;
    bool muted = false;
    // sum: the value, as the money line shows it (whole tenge, below zero in the problem colour).
    SupplierMoney value{};
    bool bold = false;
    // text: a pill before it, and a muted text after it, the three on one line.
    std::optional<std::pair<QString, TabroStatus>> pill{};
    QString after{};
    int gapBefore = 0;
};

struct SupplierCard {
    QString key;
    std::vector<SupplierCardLine> lines{};
    std::function<void()> onTap{};
    // The second press (secondary click, long press) at a point of the screen.
    std::function<void(QPoint globalPos)> onMenu{};
    // The box on the left (in the list's tickRoom): none when onTick is none.
    bool ticked = false;
    std::function<void(bool ticked)> onTick{};
    // Buttons under the lines, wrapping; one without onPress is shown disabled.
    std::vector<TabroCellPart> buttons{};
};

class SupplierCards : public TabroPaintedList {
    Q_OBJECT
public:
    struct Look {
        bool framed = true; // a card on the surface; else plain rows of one column
        int padding = 16;
        int gap = 8;
        // Room on the left of every card for its tick box (or the blank of a card without one).
        int tickRoom = 0;
    };
    explicit SupplierCards(Look look, QWidget* parent = nullptr);
    // Every card shown.
    void setCards(std::vector<SupplierCard> cards);
    // Only the cards at these places among those set, in this order (a search): the cards stay
    // made and their heights known, a keystroke only picks them.
    void setShown(std::vector<int> places);
    // One card changed in place (a tick): only it is measured and painted again.
    void setCard(int index, SupplierCard card);
    // Every card set, shown or not.
    const std::vector<SupplierCard>& cards() const { return _cards; }
    // The card shown in a row.
    const SupplierCard& card(int row) const { return _cards[_placeOf(row)]; }
    // The row that shows the card of that key (-1: none).
    int indexOf(const QString& key) const;
    // Runs the menu of the card under a point of the screen; false when there is none.
    bool menuAt(const QPoint& globalPos);

protected:
    int rowCount() const override { return _showsAll ? int(_cards.size()) : int(_shown.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    int cellAt(int row, int x) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;
    std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const override;

private:
    // Lays the card's lines out in the box (painting them when a painter is given, placing its
    // buttons when `buttons` is given); its height.
    int _lay(const SupplierCard& card, bool last, const QRect& box, QPainter* painter,
             std::vector<TabroPlacedPart>* buttons = nullptr) const;
    size_t _placeOf(int row) const { return _showsAll ? size_t(row) : size_t(_shown[size_t(row)]); }
    std::vector<SupplierCard> _cards;
    bool _showsAll = true;
    std::vector<int> _shown;
    // Each card's texts for its measure key, made once per card.
    mutable std::vector<QString> _keys;
    Look _look;
};
