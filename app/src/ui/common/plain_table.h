#pragma once
// The finance pages' plain table: headings over rows of controls in a bordered box that
// scrolls sideways; with a card layout it shows each row as a card on a narrow page.

#include "widgets/kit_control.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QGridLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// Which columns make a card's title, subtitle, amount and footer.
struct PhoneCard {
    int title = 0;
    int subtitle = 1;
    int amount = 2;
    int footer = 3;
};

struct PlainTableParams {
    QStringList headings;
    // One control per column; the table takes them over.
    QList<QList<QWidget*>> rows{};
    // Shown in the first cell of the one row of an empty table; none: "Пока пусто".
    std::optional<QString> empty{};
    QString key{};
    std::optional<PhoneCard> phone{};
};

class PlainTable : public TabroControl {
    Q_OBJECT
public:
    explicit PlainTable(PlainTableParams params, QWidget* parent = nullptr);
    bool showsCards() const { return _cards; }
    // Headings and the empty text in another language: the cells stay.
    void setWords(const QStringList& headings, std::optional<QString> empty);
    QScrollArea* scroller() const { return _scroll; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void restyle() override;

private:
    void arrange(bool cards);
    void fitHeight();
    QWidget* card(const QList<QWidget*>& row);

    PlainTableParams _params;
    QVBoxLayout* _layout;
    QScrollArea* _scroll;
    QWidget* _grid;
    QWidget* _cardList = nullptr;
    QList<QLabel*> _headings;
    bool _cards = false;
    QList<QWidget*> _restyled;
};

QWidget* plainTable(PlainTableParams params);
