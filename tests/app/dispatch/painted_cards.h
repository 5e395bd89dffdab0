#pragma once
// Screens whose cards are painted (the kit's card column): a card, or a text, chip or button of
// one, is found, read and pressed by its key as a control is by its object name.

#include "screen_harness.h"
#include "ui/delivery/dispatch_couriers.h"
#include "widgets/card_column.h"
#include "widgets/painted_list.h"

#include <QTest>

#include <optional>

class CardsHarness : public ScreenHarness {
public:
    using ScreenHarness::ScreenHarness;

    struct Painted : TabroFoundCardItem {
        TabroPaintedList* list = nullptr;
        TabroCardColumn* column = nullptr; // none in a strip of courier cards
        bool isCard = false;
    };
    // In the card columns and courier strips shown; in the card of that key when given.
    std::optional<Painted> painted(const QString& key, const QString& inCard = {}) const {
        for (TabroCardColumn* column : root()->findChildren<TabroCardColumn*>()) {
            if (!column->isVisibleTo(root()))
                continue;
            if (const auto found = column->item(key, inCard))
                return Painted{*found, column, column, column->indexOf(key) >= 0};
        }
        if (inCard.isEmpty())
            for (CourierStrip* strip : root()->findChildren<CourierStrip*>()) {
                if (!strip->isVisibleTo(root()))
                    continue;
                if (const auto found = strip->item(key))
                    return Painted{*found, strip, nullptr, strip->indexOf(key) >= 0};
            }
        return std::nullopt;
    }
    // What a control or a painted text shows.
    QString text(const QString& key) const {
        if (const auto found = painted(key))
            return found->text;
        return ScreenHarness::text(key);
    }
    bool shows(const QString& key) const { return painted(key) || ScreenHarness::shows(key); }
    // A painted card or button pressed as the user does, scrolled into view first.
    void press(const QString& key) const {
        const auto found = painted(key);
        if (!found)
            return ScreenHarness::press(key);
        tabroShowInPage(found->list, found->box);
        // A card in its top margin, clear of its parts; a part at its middle.
        QTest::mouseClick(found->list, Qt::LeftButton, {},
                          found->isCard ? found->box.topLeft() + QPoint(found->box.width() / 2, 4)
                                        : found->box.center());
    }
    // The texts of a painted card's lines, in order.
    QStringList cardTexts(const QString& key) const {
        QStringList out;
        if (const auto found = painted(key); found && found->column)
            for (const TabroCardLine& line : found->column->cards()[size_t(found->card)].lines)
                for (const TabroCardText& text : line.texts)
                    out << text.text;
        return out;
    }
    // The keys of the cards of every column shown, sorted.
    QStringList cardKeys() const {
        QStringList out;
        for (const TabroCardColumn* column : root()->findChildren<TabroCardColumn*>())
            if (column->isVisibleTo(root()))
                out << column->keys();
        out.sort();
        return out;
    }
};
