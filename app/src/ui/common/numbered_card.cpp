/*
 * Lays out a numbered step inside a kit card: a head row with badge and title, then the text, a
 * stretch, and a foot that wraps its buttons. The constructor builds every part once; setTexts and
 * addButton fill them afterwards. Colours come from the theme, through restyle for the labels and
 * at paint time for the badge.
 */
#include "ui/common/numbered_card.h"

#include "ui/common/wrap_layout.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The round number. It reads the theme on each paint and stores no colours, so a repaint is enough
// to follow a theme change.
class NumberBadge : public TabroControl {
public:
    NumberBadge(int number, NumberedCardLook look, QWidget* parent)
        : TabroControl(parent), _number(number), _look(look) {
        setFixedSize(_look.badge, _look.badge);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const TabroTheme& t = theme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // With a tone, the circle and the digits take that status's background and foreground;
        // without one, the palette's soft colour and main colour.
        if (_look.tone) {
            p.setBrush(t.status(*_look.tone).background);
            p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        } else {
            p.setBrush(t.palette.soft);
            p.drawEllipse(QRectF(rect()));
        }
        p.setFont(tabroKitFont(_look.numberSize, 700));
        p.setPen(_look.tone ? t.status(*_look.tone).foreground : t.palette.color);
        p.drawText(rect(), Qt::AlignCenter, QString::number(_number));
    }

private:
    int _number;
    NumberedCardLook _look;
};

} // namespace

NumberedCard::NumberedCard(int number, const QString& key, NumberedCardLook look, QWidget* parent)
    : TabroControl(parent), _look(look) {
    setObjectName(key);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->setSpacing(10);
    _number = new NumberBadge(number, look, content);
    head->addWidget(_number, 0, Qt::AlignTop);
    _title = tabroMakeLabel(content, QString());
    head->addWidget(_title, 1);
    column->addLayout(head);
    _text = tabroMakeLabel(content, QString());
    column->addWidget(_text);
    // Wide, the cards of a row are as tall as the tallest: the buttons line up at the foot.
    column->addStretch(1);
    _foot = new QWidget(content);
    _buttons = new WrapLayout(_foot, 8);
    column->addWidget(_foot);
    auto* card = new TabroCard({.child = content}, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    // Last, because it styles the title and text labels and updates the badge, which must all
    // exist by now.
    restyle();
}

void NumberedCard::addButton(TabroButton* button) {
    button->setParent(_foot);
    _buttons->addWidget(button);
}

void NumberedCard::setTexts(const QString& title, const QString& text) {
    _title->setText(title);
    _text->setText(text);
    // A hidden label takes no room in the column, so a card without text has no empty row and no
    // extra 8 px spacing under its title.
    _text->setVisible(!text.isEmpty());
}

void NumberedCard::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_title, _look.titleSize, 700, t.neutrals.text);
    tabroStyleLabel(_text, 13, 400, t.neutrals.muted);
    _number->update();
}

#include "moc_numbered_card.cpp"
