#pragma once
// A card of one numbered step: its number in a round badge, its title and text, and its buttons
// at the card's foot, which line up across a row of cards as tall as the tallest.

#include "theme/tabro_theme.h"
#include "widgets/kit_control.h"

#include <QString>

#include <optional>

class QLabel;
class TabroButton;
class WrapLayout;

struct NumberedCardLook {
    int badge = 26;
    int numberSize = 12;
    // The badge in this tone; none: the brand's soft colour.
    std::optional<TabroStatus> tone{};
    int titleSize = 16;
};

class NumberedCard : public TabroControl {
    Q_OBJECT
public:
    NumberedCard(int number, const QString& key, NumberedCardLook look = {}, QWidget* parent = nullptr);
    void addButton(TabroButton* button);
    // The text shows only when there is one.
    void setTexts(const QString& title, const QString& text);

protected:
    void restyle() override;

private:
    NumberedCardLook _look;
    QWidget* _number;
    QLabel* _title;
    QLabel* _text;
    QWidget* _foot;
    WrapLayout* _buttons;
};
