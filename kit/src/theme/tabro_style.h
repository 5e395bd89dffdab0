#pragma once
// The kit's one style: Fusion, with the Qt controls the kit and the screens use painted from the
// theme in force (TabroTheme::of): buttons of each kind, fields, selects, check marks, progress
// lines, menus, tool tips, cards and the boxes a screen asks for. A theme change only repaints;
// nothing is re-polished.
//
// A push button's look is its "kind" property: none (the filled main button), "secondary",
// "text", "danger", "segment" (checkable, one of a row), "quiet" (muted text, underlined under
// the pointer); tabroSetButtonLook gives one button a look of its own. A frame with kind "card" is a card; a line edit
// with the property "error" set is marked in the problem colour.

#include <QColor>
#include <QMargins>
#include <QMetaType>
#include <QProxyStyle>
#include <QSize>

#include <optional>

class QPushButton;
class QWidget;

class TabroStyle : public QProxyStyle {
    Q_OBJECT
public:
    TabroStyle();

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// A plain widget drawn as a box: a fill, a border on some or all edges and rounded corners.
// The style paints it behind the widget's children; set again on a theme change.
// A frame's (a label's) contents sit inside the border and the padding.
struct TabroBox {
    QColor fill = Qt::transparent;
    QColor border = Qt::transparent;
    double borderWidth = 0;
    double radius = 0;
    Qt::Edges edges = Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge;
    QMargins padding{};
    bool operator==(const TabroBox&) const = default;
};
Q_DECLARE_METATYPE(TabroBox)

void tabroSetBox(QWidget* widget, const TabroBox& box);
// A widget filled with one colour (a divider line).
void tabroSetFill(QWidget* widget, const QColor& color);

// A push button's own look over its kind's: what is given holds in every state (as a button's
// own sheet did), what is left out stays the kind's. The minimum is inside the padding.
struct TabroButtonLook {
    std::optional<QColor> ink{};
    std::optional<QColor> fill{};
    std::optional<QColor> border{};
    std::optional<double> borderWidth{};
    std::optional<Qt::Edges> edges{};
    std::optional<int> radius{};
    std::optional<QMargins> padding{};
    std::optional<QSize> minimum{};
    std::optional<QColor> checkedInk{};
    std::optional<QColor> checkedFill{};
    Qt::Alignment align = Qt::AlignHCenter;
    bool underlineOnHover = false;
    bool operator==(const TabroButtonLook&) const = default;

    // Its text (and icon) alone: no fill, no border.
    static TabroButtonLook textOnly(const QColor& ink, const QMargins& padding, Qt::Alignment align = Qt::AlignHCenter,
                                    bool underlineOnHover = false) {
        return {.ink = ink, .fill = QColor(Qt::transparent), .border = QColor(Qt::transparent), .borderWidth = 0,
                .padding = padding, .align = align, .underlineOnHover = underlineOnHover};
    }
};
Q_DECLARE_METATYPE(TabroButtonLook)
void tabroSetButtonLook(QPushButton* button, const TabroButtonLook& look);
// The kit button's font at another pixel size and weight (its tracking stays the kit's).
void tabroSetButtonFont(QPushButton* button, double pixelSize, int weight);

// A line edit with a frame of its own: border colours (with focus, disabled, marked in error),
// corners and padding. Its fill stays the theme's surface.
struct TabroFieldLook {
    QColor border;
    QColor focusBorder;
    double focusWidth = 1.5;
    QColor disabledBorder{};
    QColor errorBorder{};
    int radius = 12;
    QMargins padding{12, 8, 12, 8};
    QColor fill{};
    int minHeight = 0;
    bool operator==(const TabroFieldLook&) const = default;
};
Q_DECLARE_METATYPE(TabroFieldLook)
void tabroSetFieldLook(QWidget* field, const TabroFieldLook& look);
