#pragma once
// One dish of the menu list, painted by the list on its own surface (the host): pick box,
// picture, name, sizes and marks, the price cell, the channel switches and the stop button. The
// row is no widget: a list of thousands of dishes paints only those in view, and a press on a
// price puts the real price cell in its place on the host, with its editor. The row can be
// filled again with another dish, which is how the list reuses the rows that scrolled away.
//
// The row's parts are named as the controls they stand for ("pick-p:ID", "rowPrice-SIZE",
// "priceOpen-ID", "ownPrice-ID", "channel-ID-CODE", "stop-ID"); Left and Right move the keyboard
// focus among them, Space and Enter press the one in focus or open the dish. Places (part
// rectangles, the name) are in the row's own coordinates, from its top left on the host.

#include "async/screen_calls.h"
#include "ui/menu/menu_rows.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QStaticText>

#include <functional>
#include <optional>
#include <vector>

class MenuDishRow : public QObject {
    Q_OBJECT
public:
    struct Params {
        QString id;
        QString name;
        // The muted line: the sizes, and the recipe gap note.
        QString sizes;
        bool noPhoto = false;
        std::optional<QString> chip;
        TabroStatus chipTone = TabroStatus::neutral;
        std::optional<QString> photo;
        bool wide = true;
        bool current = false;
        // None: no pick box; else whether it is ticked.
        std::optional<bool> box;
        // None: no price cell. Its key names the cell once opened.
        std::optional<MenuPriceCell::Params> price;
        QString priceKey;
        // The channel switches and the stop button, when the availability summary is loaded.
        bool availability = false;
        std::optional<MenuSummaryEntry> summary;
        int branches = 0;
        int off = 0;
        std::function<void(const QString&, bool)> onChannel{}; // none: cannot be pressed
        std::function<void()> onStop{};                        // none: disabled
        std::function<void()> onTap{};
        std::function<void()> onBox{};
    };

    MenuDishRow(Params params, QWidget* host);
    ~MenuDishRow() override;
    // Shows another dish (or the same one anew) in this row; an opened price cell goes.
    void setParams(Params params);
    const Params& params() const { return _params; }

    // The parts in focus order, and where each is; an empty rectangle for a part not shown.
    QStringList parts() const;
    QRect partRect(const QString& key) const;
    // Where the dish name is: a press there is the row's own tap.
    QRect nameRect() const;
    // The price cell once a press opened it.
    MenuPriceCell* priceCell() const { return _cell; }

    int heightForWidth(int width) const;
    // Where the row stands on its host; the opened price cell follows it.
    QRect rect() const { return _rect; }
    void setRect(const QRect& rect);
    // What a screen reader hears of the row: the dish, and the part in focus when there is one.
    QString accessibleName() const { return _params.name; }
    QString accessibleDescription() const { return _description; }
    // Whether the keys are on this row (its focus ring and part focus are painted).
    void setFocused(bool focused);
    bool focused() const { return _focused; }
    // The texts or the width changed: measured anew on the next ask.
    void forget();
    // Out of view: the opened cell and a picture on its way go.
    void clear();
    // The language changed.
    void retranslate();

    // The painter stands at the row's top left.
    void paint(QPainter& painter) const;
    // Presses, moves, tooltips and keys, at points of the row.
    void press(const QPoint& at);
    void release(const QPoint& at);
    void hover(const QPoint& at);
    QString tipAt(const QPoint& at) const;
    // False for a key that is not the row's.
    bool key(int key);

    // The row asks its host to repaint it, or to measure it again.
    std::function<void()> onRepaint;
    std::function<void()> onResized;
    // What a reader hears changed.
    std::function<void()> onDescribed;

private:
    enum class Kind { box, price, channel, stop };
    struct Part {
        QString key;
        Kind kind;
        QRect rect;
        QString code;
        bool enabled = true;
    };
    struct Piece {
        QRect rect;
        int what; // 0 sizes, 1 no-photo mark, 2 chip
    };
    struct PriceLine {
        QString key;
        QString price;
        QRect priceRect;
    };
    struct Geometry {
        int width = -1;
        int height = 0;
        QRect photo;
        QRect name;
        // Texts laid out once per fill and width, drawn as they are on every paint.
        QStaticText nameText;
        std::vector<Piece> pieces;
        QRect priceArea;
        std::vector<PriceLine> lines;
        QRect summaryRect;
        QRect ownRect;
        // The lowest price of several sizes, and the note of own prices.
        QString summary;
        QString own;
        std::vector<Part> parts;
    };

    const Geometry& geometry() const { return geometryFor(_rect.width()); }
    const Geometry& geometryFor(int width) const;
    Geometry measure(int width) const;
    QSize priceSize(Geometry& g) const;
    int partAt(const QPoint& pos) const;
    void activate(const Part& part);
    void openPrice(const QString& key);
    void placeCell();
    void dropCell();
    void loadPhoto();
    void describe();
    void repaint() const;

    QWidget* _host;
    Params _params;
    QRect _rect;
    QString _description;
    bool _focused = false;
    mutable Geometry _geometry;
    std::optional<QImage> _image;
    QPointer<MenuPriceCell> _cell;
    int _pressed = -1;
    int _focusIndex = -1; // -1: the row itself
    TabroScreenCalls _calls;
};
