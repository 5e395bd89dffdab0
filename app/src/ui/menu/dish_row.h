#pragma once
// One dish of the menu list, drawn as a single widget: pick box, picture, name, sizes and marks,
// the price cell, the channel switches and the stop button. A list of thousands of dishes makes
// and moves these often, so the row holds no child widgets until its price is opened: a press on
// a price puts the real price cell in its place, with its editor. The row can be filled again
// with another dish, which is how the list reuses the rows that scrolled away.
//
// The row's parts are named as the controls they stand for ("pick-p:ID", "rowPrice-SIZE",
// "priceOpen-ID", "ownPrice-ID", "channel-ID-CODE", "stop-ID"); Left and Right move the keyboard
// focus among them, Space and Enter press the one in focus or open the dish.

#include "async/screen_calls.h"
#include "ui/menu/menu_rows.h"
#include "widgets/kit_control.h"

#include <QImage>
#include <QJsonObject>
#include <QPointer>
#include <QStaticText>

#include <functional>
#include <optional>
#include <vector>

class MenuDishRow : public TabroControl {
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
        std::optional<QJsonObject> summary;
        int branches = 0;
        int off = 0;
        std::function<void(const QString&, bool)> onChannel{}; // none: cannot be pressed
        std::function<void()> onStop{};                        // none: disabled
        std::function<void()> onTap{};
        std::function<void()> onBox{};
    };

    explicit MenuDishRow(Params params, QWidget* parent = nullptr);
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

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void retranslate() override;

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
        std::vector<Part> parts;
    };

    const Geometry& geometry() const { return geometryFor(width()); }
    const Geometry& geometryFor(int width) const;
    Geometry measure(int width) const;
    QSize priceSize(Geometry& g) const;
    int partAt(const QPoint& pos) const;
    void activate(const Part& part);
    void openPrice(const QString& key);
    void placeCell();
    void loadPhoto();
    void describe();
    void forget();

    Params _params;
    mutable Geometry _geometry;
    std::optional<QImage> _image;
    QPointer<MenuPriceCell> _cell;
    int _pressed = -1;
    int _focusIndex = -1; // -1: the row itself
    TabroScreenCalls _calls;
};
