/*
 * Holds the kit's push button, the round close button, the dialog frame and the functions that
 * open dialogs and sheets. TabroButton owns the parameters and the hint label, while its inner
 * TabroButtonFace reads those parameters back through its owner each time it measures or paints,
 * so a changed parameter shows only after apply() or an update. Clicks on the face end in
 * pressed(), which either reveals the hint or runs the action. TabroDialogFrame stacks a head, a
 * scrolling body and an optional footer. The show functions choose the route's kind and barrier
 * and pass the content builder on to TabroRoute::open.
 */
#include "widgets/controls.h"

#include "i18n/tabro_strings.h"
#include "theme/tabro_style.h"
#include "theme/tabro_theme_data.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyleOptionButton>

#include <algorithm>

namespace {
// Straight blend of each channel, alpha included: t = 0 gives a, t = 1 gives b, and 0.08 moves 8 %
// of the way. Keep t within 0 to 1, or a channel can leave the range fromRgbF accepts.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}
} // namespace

// ---- TabroButton -----------------------------------------------------------------------------

class TabroButtonFace : public QAbstractButton {
public:
    // The owner is also the Qt parent, so the face is destroyed with it and the plain _owner
    // pointer stays valid for the face's life.
    TabroButtonFace(TabroButton* owner) : QAbstractButton(owner), _owner(owner), _press(new TabroPressScale(this)) {
        // Asks for a repaint when the pointer enters or leaves; paintEvent reads underMouse() and
        // would otherwise show a stale hover colour.
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        // Each step of the press animation repaints the face, which reads the current scale while
        // painting.
        connect(_press, &TabroPressScale::scaleChanged, this, qOverload<>(&QWidget::update));
        connect(this, &QAbstractButton::pressed, this, [this] { _press->setPressed(true); });
        connect(this, &QAbstractButton::released, this, [this] { _press->setPressed(false); });
    }
    bool scaledDown() const { return _press->pressed(); }

    // A main button whose label is 100 wide, without an icon, gets 100 + 2 + 2 * 20 = 142 by 54.
    // With an inset, that value replaces the left padding and the right one stays.
    QSize sizeHint() const override {
        const TabroButtonParams& pr = _owner->params();
        const QFontMetrics fm(labelFont());
        const int pad = pr.compact ? 14 : 20;
        int w = contentWidth(fm, pr.label) + (pr.inset ? *pr.inset + pad : 2 * pad);
        int h;
        if (pr.kind == TabroButtonKind::text) {
            w = std::max(w, 48);
            h = pr.compact ? 40 : 44;
        } else if (pr.compact) {
            w = std::max(w, 48);
            h = 40;
        } else {
            w = std::max(w, 64);
            h = pr.kind == TabroButtonKind::main ? 54 : 48;
        }
        // Comes after the minimum widths and overrides them: a compact button with only a glyph is
        // 40 by 40, not 48 by 40.
        if (pr.label.isEmpty() && hasIcon())
            w = h; // a glyph alone stands in a square
        return {w, h};
    }
    // A square of the button's height, so a layout may narrow the button below its label;
    // paintEvent then elides the words.
    QSize minimumSizeHint() const override { return {sizeHint().height(), sizeHint().height()}; }

    bool hasIcon() const {
        const TabroButtonParams& pr = _owner->params();
        return pr.glyph || !pr.icon.isNull();
    }
    int iconSize() const { return _owner->params().compact ? 18 : 20; }
    // The glyph and the words, 8 apart when there are both.
    int contentWidth(const QFontMetrics& fm, const QString& label) const {
        // The 2 extra pixels leave the label a little more room than it measures, so that a button
        // at its hinted width does not elide it.
        const int words = label.isEmpty() ? 0 : fm.horizontalAdvance(label) + 2;
        return words + (hasIcon() ? iconSize() + (words > 0 ? 8 : 0) : 0);
    }

    // Used for both measuring and painting; a different font in either place would make the width
    // wrong.
    QFont labelFont() const {
        const TabroButtonParams& pr = _owner->params();
        const int weight = pr.kind == TabroButtonKind::row ? 700 : 600;
        return tabroFont(pr.compact ? 14 : 15, weight);
    }

protected:
    // Colours are settled in two passes: first by kind, then changed for the disabled or hovered
    // state. Disabled comes before hover, since hover counts only on an enabled button. The shape,
    // the focus ring, the icon and the words are then drawn under the press scale.
    void paintEvent(QPaintEvent*) override {
        const TabroButtonParams& pr = _owner->params();
        const TabroTheme& t = TabroTheme::of(this);
        const TabroNeutrals& n = t.neutrals;
        const bool on = isEnabled();
        const bool hover = on && underMouse();
        // These starting values are the main kind's colours, which is why its case below is empty.
        QColor fill = t.action();
        QColor text = t.onAction();
        QColor border = Qt::transparent;
        double borderWidth = 0;
        switch (pr.kind) {
        case TabroButtonKind::main:
            break;
        case TabroButtonKind::secondary:
            fill = n.surface;
            text = n.text;
            border = n.outline;
            borderWidth = 1;
            break;
        case TabroButtonKind::danger:
            fill = QColor(0xB4, 0x23, 0x18);
            text = Qt::white;
            break;
        case TabroButtonKind::inverse:
            fill = n.text;
            text = n.surface;
            break;
        case TabroButtonKind::row:
            fill = t.isDark() ? t.palette.darkSoft : t.palette.soft;
            text = t.isDark() ? t.palette.darkAccent : t.palette.onSoft;
            border = t.action();
            borderWidth = 1.5;
            break;
        case TabroButtonKind::text:
            fill = Qt::transparent;
            // The ink setting matters for this kind alone. With the glyph ink the words keep the
            // plain text colour and only the glyph is tinted further down.
            text = pr.ink == TabroButtonInk::action    ? t.action()
                   : pr.ink == TabroButtonInk::problem ? t.problem.foreground
                                                       : n.text;
            break;
        case TabroButtonKind::tonal:
            fill = t.isDark() ? t.palette.darkSoft : t.palette.soft;
            text = t.isDark() ? t.palette.darkAccent : t.palette.onSoft;
            break;
        }
        if (pr.kind == TabroButtonKind::text) {
            // No fill of its own: the text colour at 6 % under the pointer.
            if (!on)
                text = n.muted;
            else if (hover)
                fill = tabroAlpha(n.text, 0.06);
        } else if (!on) {
            // Disabled drops the kind's own colours: a secondary button keeps its surface, the
            // other filled kinds turn grey, and a border is muted where the kind has one.
            fill = pr.kind == TabroButtonKind::secondary ? n.surface : (t.isDark() ? n.border : n.divider);
            text = n.muted;
            if (borderWidth > 0)
                border = n.divider;
        } else if (hover) {
            // Blending towards the button's own text colour gives a visible hover on light and on
            // dark fills alike.
            fill = mix(fill, text, 0.08);
        }
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = _press->scale();
        // Moves the origin to the centre, scales, and moves it back, so the face shrinks around
        // its middle and not towards the top left corner.
        p.translate(width() / 2.0, height() / 2.0);
        p.scale(s, s);
        p.translate(-width() / 2.0, -height() / 2.0);
        // Half the pen's width is pulled in, plus half a pixel, so the whole stroke stays inside
        // the widget: a border of 1.5 gives 0.75 + 0.5 = 1.25 on each side.
        const QRectF r = QRectF(rect()).adjusted(borderWidth / 2 + 0.5, borderWidth / 2 + 0.5, -borderWidth / 2 - 0.5,
                                                 -borderWidth / 2 - 0.5);
        const double radius = pr.compact ? 12 : 14;
        p.setPen(borderWidth > 0 ? QPen(border, borderWidth) : Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(r, radius, radius);
        // Drawn over the fill and the border. The pen is 2 wide and its path lies 1 px inside, so
        // the ring just reaches the widget's edge without being clipped.
        if (hasFocus() && on) {
            p.setPen(QPen(n.text, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius + 1, radius + 1);
        }
        const QFont f = labelFont();
        const QFontMetrics fm(f);
        const int icon = iconSize();
        const int pad = pr.compact ? 14 : 20;
        // An inset pins the content to that distance from the left; without one the content is
        // centred.
        const int start = pr.inset.value_or(pad);
        const QString label =
            fm.elidedText(pr.label, Qt::ElideRight, width() - start - pad - (hasIcon() ? icon + 8 : 0));
        // Measured from the elided label, so a shortened text is centred too. In a width of 200, a
        // label of 60 with an icon of 20 makes 88 and starts at 56.
        const int contentW = fm.horizontalAdvance(label) + (hasIcon() ? icon + (label.isEmpty() ? 0 : 8) : 0);
        double x = pr.inset ? double(*pr.inset) : (width() - contentW) / 2.0;
        if (hasIcon()) {
            const QRectF box(x, (height() - icon) / 2.0, icon, icon);
            // Tints the glyph apart from the words, and only while enabled; a disabled glyph
            // follows the muted text colour.
            const bool actionGlyph = pr.kind == TabroButtonKind::text && pr.ink == TabroButtonInk::glyph && on;
            if (pr.glyph)
                pr.glyph.paint(p, box, actionGlyph ? t.action() : text);
            else
                pr.icon.paint(&p, box.toRect());
            x += icon + 8;
        }
        p.setFont(f);
        p.setPen(text);
        p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, label);
    }

private:
    TabroButton* _owner;
    TabroPressScale* _press;
};

// The face and the hint label must both exist before apply() and restyle(), which use them without
// a check.
TabroButton::TabroButton(TabroButtonParams params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    _face = new TabroButtonFace(this);
    _face->setObjectName(QStringLiteral("tabroButton.face"));
    layout->addWidget(_face);
    _missing = tabroMakeLabel(this, QString());
    _missing->setObjectName(QStringLiteral("tabroButton.missing"));
    _missing->setAlignment(Qt::AlignHCenter);
    _missing->hide();
    layout->addWidget(_missing);
    // Focus given to the button lands on the face, which handles the keys and draws the ring.
    setFocusProxy(_face);
    connect(_face, &QAbstractButton::clicked, this, [this] { pressed(); });
    apply();
    restyle();
}

QAbstractButton* TabroButton::face() const { return _face; }

// A hint already on display stays, with the new text, as long as the new parameters still carry
// one; without one it is reset and needs another press to appear.
void TabroButton::setParams(TabroButtonParams params) {
    _params = std::move(params);
    if (!_params.missing)
        _showingMissing = false;
    apply();
}

// The width follows the label, so this goes through the full apply().
void TabroButton::setLabel(const QString& label) {
    _params.label = label;
    apply();
}

void TabroButton::setAction(std::function<void()> action) {
    // Only whether it can be pressed changes, never its size: nothing to lay out again (a page
    // of thousands of painted rows would repaint them all for a busy button).
    _params.action = std::move(action);
    _face->setEnabled(bool(_params.action));
    _face->update();
}

// Main and danger buttons with a missing text show that text in place of running the action. The
// action must be set all the same: without it the face is disabled and no click arrives.
void TabroButton::pressed() {
    const bool hintKind = _params.kind == TabroButtonKind::main || _params.kind == TabroButtonKind::danger;
    if (hintKind && _params.missing && _params.action) {
        _showingMissing = true;
        apply();
        // Sent after apply(), so the label already has its text and is shown when assistive tools
        // ask for it.
        QAccessibleEvent announce(_missing, QAccessible::Alert);
        QAccessible::updateAccessibility(&announce);
        // Copied for the same reason as the action below: the handler may replace this button's
        // parameters while it runs.
        if (auto onMissing = _params.onMissing)
            onMissing();
        return;
    }
    if (auto action = _params.action)  // a copy: the action may rebuild this button
        action();
}

// Brings the face, the hint and the size policies in line with _params. It may be run again at
// will, as it only sets state. An empty key leaves the earlier object name in place.
void TabroButton::apply() {
    if (!_params.key.isEmpty())
        setObjectName(_params.key);
    _face->setEnabled(bool(_params.action));
    _face->setText(_params.label);
    // A button with only a glyph has no words to read out, so its tooltip serves as the name.
    _face->setAccessibleName(_params.label.isEmpty() ? _params.tooltip : _params.label);
    _face->setToolTip(_params.tooltip);
    setSizePolicy(_params.fullWidth ? QSizePolicy::Expanding : QSizePolicy::Maximum, QSizePolicy::Fixed);
    _face->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The height depends on kind and compactness, so it is fixed anew from the hint; the hint
    // label below then adds to the button's height without stretching the face.
    _face->setFixedHeight(_face->sizeHint().height());
    // Both are needed: a press that asked for the hint, and a text to show.
    const bool show = _showingMissing && _params.missing;
    _missing->setText(_params.missing.value_or(QString()));
    _missing->setVisible(show);
    _face->updateGeometry();
    _face->update();
    updateGeometry();
}

void TabroButton::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_missing, 14, 400, t.problem.foreground);
    _face->update();
}

// ---- Close button ----------------------------------------------------------------------------

TabroCloseButton::TabroCloseButton(std::function<void()> onPressed, QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("tabroClose"));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(48, 48);
    setToolTip(TabroStrings::of(this).close());
    setAccessibleName(TabroStrings::of(this).close());
    // The handler is copied first, so it may call setOnPressed or lead to this button's removal
    // while it runs.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (auto f = _onPressed)
            f();
    });
    // This class derives straight from QAbstractButton and not from TabroControl, so it follows
    // theme changes itself here, and language changes in changeEvent.
    connect(TabroThemeNotifier::instance(), &TabroThemeNotifier::changed, this, qOverload<>(&QWidget::update));
    setOnPressed(std::move(onPressed));
}

// Without a handler the button is disabled and drawn in the muted ink.
void TabroCloseButton::setOnPressed(std::function<void()> onPressed) {
    _onPressed = std::move(onPressed);
    setEnabled(bool(_onPressed));
}

void TabroCloseButton::paintEvent(QPaintEvent*) {
    const TabroTheme& t = TabroTheme::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = t.neutrals.background;
    if (_hover && isEnabled())
        fill = mix(fill, t.neutrals.text, 0.06);
    p.setPen(hasFocus() ? QPen(t.neutrals.text, 2) : Qt::NoPen);
    p.setBrush(fill);
    // Pulled in by 1 so that the focus ring, 2 px wide, stays within the 48 px square.
    p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    const QColor ink = isEnabled() ? t.neutrals.text : t.neutrals.muted;
    TabroIcon::named(u"close").paint(p, QRectF((width() - 22) / 2.0, (height() - 22) / 2.0, 22, 22), ink);
}

void TabroCloseButton::changeEvent(QEvent* event) {
    // The tooltip and the accessible name were set as fixed text in the constructor, so they are
    // fetched again for the new language.
    if (event->type() == QEvent::LanguageChange) {
        setToolTip(TabroStrings::of(this).close());
        setAccessibleName(TabroStrings::of(this).close());
    }
    QAbstractButton::changeEvent(event);
}

void TabroCloseButton::enterEvent(QEnterEvent* event) {
    // paintEvent reads this flag for the hover fill, so each change needs the update that follows.
    _hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TabroCloseButton::leaveEvent(QEvent* event) {
    _hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// ---- Dialog frame ----------------------------------------------------------------------------

namespace {
// A scroll area that asks for its content's whole height and shrinks when the page is short.
class FittingScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        QWidget* w = widget();
        if (!w)
            return QScrollArea::sizeHint();
        // Until the viewport has a width, the content's own preferred width stands in for it.
        const int width = viewport()->width() > 0 ? viewport()->width() : w->sizeHint().width();
        // Wrapped content is measured at that width, so the hint changes when the width does.
        const int h = w->hasHeightForWidth() ? w->heightForWidth(width) : w->sizeHint().height();
        return {w->sizeHint().width(), h};
    }
    // At most 48: content 30 high asks for 30, content 500 high for 48. Below its full height the
    // area scrolls.
    QSize minimumSizeHint() const override { return {0, std::min(sizeHint().height(), 48)}; }
    bool hasHeightForWidth() const override { return widget() && widget()->hasHeightForWidth(); }
    int heightForWidth(int width) const override {
        QWidget* w = widget();
        return w->hasHeightForWidth() ? w->heightForWidth(width) : w->sizeHint().height();
    }

protected:
    // The first hint is taken before the viewport has its width, where wrapped content reads taller;
    // once the width is known the hint must be asked again, or the dialog keeps that height.
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        if (event->size().width() != event->oldSize().width())
            updateGeometry();
    }
};
} // namespace

// Lets the title grow with the text scale up to 30 px, or not at all if it is already larger. At
// size 20 the limit is 1.5, so scale 1.2 gives 24 and scale 2 gives 30; at size 34 the limit is 1
// and the title stays at 34. The size must not be zero.
double TabroDialogFrame::titlePixelSize(double titleSize, double textScale) {
    const double limit = std::max(30.0 / titleSize, 1.0);
    return titleSize * std::min(textScale, limit);
}

TabroDialogFrame::TabroDialogFrame(TabroDialogFrameParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("tabroDialogFrame"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* head = new QHBoxLayout;
    // The right margin is narrower when the close button stands there.
    head->setContentsMargins(24, 20, _params.onClose ? 16 : 24, 12);
    head->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    if (_params.eyebrow) {
        _eyebrow = tabroMakeLabel(this, *_params.eyebrow);
        texts->addWidget(_eyebrow);
    }
    _title = tabroMakeLabel(this, _params.title);
    _title->setObjectName(QStringLiteral("tabroDialogTitle"));
    texts->addWidget(_title);
    if (_params.subtitle) {
        _subtitle = tabroMakeLabel(this, *_params.subtitle);
        texts->addWidget(_subtitle);
    }
    // The stretch gives the texts all the spare width and keeps the close button at the right
    // edge.
    head->addLayout(texts, 1);
    if (_params.onClose) {
        auto* close = new TabroCloseButton(_params.onClose, this);
        tabroMarkOwnClose(close);
        head->addWidget(close, 0, Qt::AlignTop);
    }
    column->addLayout(head);

    _scroll = new FittingScroll(this);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setFocusPolicy(Qt::NoFocus);  // focus goes to the content's controls
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->viewport()->setAutoFillBackground(false);
    // Carries the margins around the content, so they scroll along with it. It has no parent here
    // because setWidget takes ownership.
    auto* holder = new QWidget;
    holder->setAutoFillBackground(false);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(24, 4, 24, 20);
    if (_params.content)
        holderLayout->addWidget(_params.content);
    _scroll->setWidget(holder);
    // Repeated on purpose: setWidget has just switched the fill on, and it would cover the surface
    // behind the frame.
    holder->setAutoFillBackground(false);
    _scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The only part with a stretch, so it takes the height left by the head and the footer and
    // gives way first when the page is short.
    column->addWidget(_scroll, 1);

    // The footer sits outside the scroll area and stays in view while the content moves. The
    // divider exists only together with it.
    if (_params.footer) {
        auto* divider = new QWidget(this);
        divider->setFixedHeight(1);
        _divider = divider;
        column->addWidget(divider);
        auto* foot = new QVBoxLayout;
        foot->setContentsMargins(24, 16, 24, 16);
        foot->addWidget(_params.footer);
        column->addLayout(foot);
    }
    restyle();
}

// The eyebrow, the subtitle and the divider are null when their parameter was left out at
// construction, hence the checks; the title is made in every case.
void TabroDialogFrame::restyle() {
    const TabroTheme& t = theme();
    if (_eyebrow)
        tabroStyleLabel(_eyebrow, 13, 400, t.neutrals.muted);
    tabroStyleLabel(_title, titlePixelSize(_params.titleSize, TabroTextScale::factor()), 700, t.neutrals.text);
    if (_subtitle)
        tabroStyleLabel(_subtitle, 14, 400, t.neutrals.icon);
    if (_divider)
        tabroSetFill(_divider, t.neutrals.divider);
}

// ---- Opening dialogs and sheets ----------------------------------------------------------

TabroRoute* showTabroDialog(QWidget* context, const TabroBuilder& builder, int maxWidth) {
    // The builder is not called here but handed on to the route together with the width limit.
    TabroRoute::Params params;
    params.kind = TabroRoute::Kind::dialog;
    params.maxWidth = maxWidth;
    params.barrier = TabroTheme::of().scrim();
    params.barrierLabel = TabroStrings::of(context).close();
    return TabroRoute::open(context, params, builder);
}

TabroRoute* showTabroSheet(QWidget* context, const TabroBuilder& builder, std::optional<int> maxWidth, bool sidePanel) {
    TabroRoute::Params params;
    params.barrierLabel = TabroStrings::of(context).close();
    // A missing context counts as width 0 and so leads to the bottom sheet.
    const int width = context ? context->window()->width() : 0;
    // Needs both the request and the room: at 1023 the same call opens a bottom sheet.
    if (sidePanel && width >= 1024) {
        params.kind = TabroRoute::Kind::sidePanel;
        // Black at 32 %: 255 * 0.32 = 81.6, rounded to 82.
        params.barrier = QColor(0, 0, 0, qRound(255 * 0.32));
    } else {
        params.kind = TabroRoute::Kind::bottomSheet;
        // The width limit is used for the bottom sheet only; a side panel ignores it. No limit is
        // passed on as 0.
        params.maxWidth = maxWidth.value_or(0);
        params.barrier = TabroTheme::of().scrim();
    }
    return TabroRoute::open(context, params, builder);
}

TabroRoute* showTabroEmptyChoice(QWidget* context, std::optional<QString> text) {
    const TabroStrings& s = TabroStrings::of(context);
    TabroRoute::Params params;
    params.kind = TabroRoute::Kind::alert;
    params.barrier = QColor(0, 0, 0, 0x8A);
    params.barrierLabel = s.close();
    // The texts are taken out as copies for the builder to capture, so it does not depend on the
    // strings object or on the caller's optional.
    const QString title = s.nothingToChoose();
    // The standard sentence replaces a text that was not given; an empty text counts as given.
    const QString sentence = text.value_or(s.nothingToChooseText());
    const QString done = s.done();
    return TabroRoute::open(context, params, [title, sentence, done](TabroRoute* route) {
        const TabroTheme& t = TabroTheme::of();
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("emptyChoice"));
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(24, 24, 24, 12);
        column->setSpacing(16);
        auto* heading = tabroMakeLabel(box, title);
        heading->setObjectName(QStringLiteral("emptyChoice.title"));
        tabroStyleLabel(heading, 20, 600, t.neutrals.text);
        auto* body = tabroMakeLabel(box, sentence);
        body->setObjectName(QStringLiteral("emptyChoice.text"));
        // 400 px wide, or what a narrow window leaves beside its margins.
        const int room = route->context() ? route->context()->window()->width() - 32 - 48 : 400;
        // The 48 is the box's own left and right margin of 24 each. A window 360 wide leaves 360 -
        // 32 - 48 = 280, one of 1000 is held to 400, and one of 200 would leave 120 and is raised
        // to 160.
        body->setFixedWidth(std::clamp(room, 160, 400));
        tabroStyleLabel(body, 14, 400, t.neutrals.icon);
        auto* ok = new QPushButton(done, box);
        ok->setObjectName(QStringLiteral("emptyChoice.done"));
        ok->setProperty("kind", QStringLiteral("text"));
        ok->setCursor(Qt::PointingHandCursor);
        // With the route as the receiver, the connection ends when the route is destroyed, so the
        // captured pointer is not used after that.
        QObject::connect(ok, &QPushButton::clicked, route, [route] { route->pop(QVariant()); });
        column->addWidget(heading);
        column->addWidget(body);
        column->addWidget(ok, 0, Qt::AlignRight);
        return box;
    });
}

#include "moc_controls.cpp"
