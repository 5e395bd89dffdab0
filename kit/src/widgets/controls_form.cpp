// The form controls of the kit's controls file.
#include "widgets/controls.h"

#include "i18n/tabro_strings.h"
#include "theme/tabro_theme_data.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QVariantAnimation>

#include <algorithm>
#include <numeric>

// ---- TabroSelect -----------------------------------------------------------------------------

class TabroSelectCombo : public QComboBox {
public:
    using QComboBox::QComboBox;

    // A select its screen caps in width shows its longest option elided, and does not ask the
    // layout for more than the cap.
    QSize minimumSizeHint() const override {
        QSize least = QComboBox::minimumSizeHint();
        // The holder is the TabroSelect. QWIDGETSIZE_MAX is Qt's value for no limit, so a holder
        // left at it keeps the normal minimum; with a cap of 200, a combo that needs 300 asks for
        // 200.
        if (const QWidget* holder = parentWidget(); holder && holder->maximumWidth() < QWIDGETSIZE_MAX)
            least.setWidth(std::min(least.width(), holder->maximumWidth()));
        return least;
    }

protected:
    // Shortens the text in the style option alone. The item itself keeps its full text, so
    // currentText(), and with it TabroSelect::shownText(), is never elided.
    void initStyleOption(QStyleOptionComboBox* option) const override {
        QComboBox::initStyleOption(option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, option, QStyle::SC_ComboBoxEditField, this);
        // Before the field has any width there is nothing to fit into, and eliding to zero would
        // lose the text.
        if (field.width() > 0)
            option->currentText = fontMetrics().elidedText(option->currentText, Qt::ElideRight, field.width());
    }
    void paintEvent(QPaintEvent* event) override {
        QComboBox::paintEvent(event);
        const TabroTheme& t = TabroTheme::of(this);
        QPainter p(this);
        // Painted after the base class so that it lies on top. The icon is 20 wide and starts 32
        // from the right edge, which leaves 12 beside it.
        TabroIcon::named(u"arrow_drop_down").paint(p, QRectF(width() - 32, (height() - 20) / 2.0, 20, 20), isEnabled() ? t.neutrals.icon : t.neutrals.muted);
    }
};

// Stands where the combo would when the select is usable but has no options. It draws a field of
// its own with the same arrow, and TabroSelect::apply() gives it its tap.
class TabroSelectEmpty : public TabroPressable {
public:
    explicit TabroSelectEmpty(QWidget* parent) : TabroPressable(parent, 12, TabroPressable::Node::widget) {
        setObjectName(QStringLiteral("tabroSelectEmpty"));
        setMinimumHeight(40);
    }
    // Plain fields written by TabroSelect::apply(); setting them neither repaints nor lays
    // anything out.
    QString hint;
    bool dense = false;
    QSize sizeHint() const override {
        const QFontMetrics fm(tabroFont(dense ? 13 : 14, 600));
        // 24 is the padding of both sides and 36 the room for the arrow. The text is drawn from 12
        // to width - 36, so it ends 4 before the icon.
        return {fm.horizontalAdvance(hint) + 24 + 36, dense ? 32 : 40};
    }

protected:
    void paintSurface(QPainter& p) override {
        const TabroTheme& t = theme();
        const bool on = isEnabled();
        p.setPen(QPen(on ? t.neutrals.fieldBorder : t.neutrals.outline, 1));
        p.setBrush(on ? t.neutrals.surface : t.neutrals.background);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        p.setFont(tabroFont(dense ? 13 : 14, 600));
        p.setPen(t.neutrals.muted);
        p.drawText(QRectF(12, 0, width() - 48, height()), Qt::AlignVCenter | Qt::AlignLeft, hint);
        TabroIcon::named(u"arrow_drop_down").paint(p, QRectF(width() - 32, (height() - 20) / 2.0, 20, 20), on ? t.neutrals.icon : t.neutrals.muted);
    }
};

TabroSelect::TabroSelect(TabroSelectParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _combo = new TabroSelectCombo(this);
    _combo->setObjectName(QStringLiteral("tabroSelectField"));
    _combo->setProperty("kind", QStringLiteral("select"));  // the kit's style draws the heavier field
    // The size hint follows the longest option; TabroSelectCombo::minimumSizeHint() lets a capped
    // select go below that.
    _combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    _combo->setMinimumHeight(40);
    _combo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    _combo->setCursor(Qt::PointingHandCursor);
    layout->addWidget(_combo);
    _empty = new TabroSelectEmpty(this);
    layout->addWidget(_empty);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // activated comes from the user's picks, not from setCurrentIndex(), and also when the current
    // option is picked again. The handler is copied before the call because it may call
    // setParams() and replace the one in _params.
    connect(_combo, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < int(_params.options.size()) && _params.onChanged) {
            auto onChanged = _params.onChanged;
            onChanged(_params.options[size_t(index)].first);
        }
        apply(); // shows what the owner's value says, whether or not it took the pick
    });
    // apply() comes first since it fills the widgets; restyle() then runs in any case, because
    // apply() calls it just when the font differs.
    apply();
    restyle();
}

void TabroSelect::setParams(TabroSelectParams params) {
    _params = std::move(params);
    apply();
}

QComboBox* TabroSelect::combo() const {
    return _combo;
}
QWidget* TabroSelect::emptyField() const {
    return _empty;
}

// The picked option or, with none picked, the placeholder. Once the options are empty and the
// combo is not visible, the hint is returned directly.
QString TabroSelect::shownText() const {
    if (_combo->isVisible() || !_params.options.empty())
        return _combo->currentIndex() >= 0 ? _combo->currentText() : _combo->placeholderText();
    return _params.hint.value_or(QString());
}

// Rebuilds both fields from _params, so it can be called at any time and drops whatever the combo
// was showing. Without onChanged the select is disabled.
void TabroSelect::apply() {
    const bool enabled = bool(_params.onChanged);
    const bool empty = _params.options.empty();
    setAccessibleName(_params.label);
    // clear(), addItem() and setCurrentIndex() would otherwise announce index changes the user
    // never made. The block lasts until the end of the method.
    const QSignalBlocker block(_combo);
    _combo->clear();
    int current = -1;
    for (size_t i = 0; i < _params.options.size(); ++i) {
        _combo->addItem(_params.options[i].second);
        // The first match wins: if two options share the value, the earlier one is shown. No
        // value, or one that is not among the options, leaves current at -1 and the placeholder
        // showing.
        if (_params.value && *_params.value == _params.options[i].first && current < 0)
            current = int(i);
    }
    _combo->setPlaceholderText(_params.hint.value_or(QString()));
    // Set even when it is -1, as QComboBox may make the first added item current by itself.
    _combo->setCurrentIndex(current);
    _combo->setEnabled(enabled);
    _combo->setAccessibleName(_params.label);
    const int height = _params.dense ? 32 : 40;
    _combo->setMinimumHeight(height);
    // Dense makes minimum and maximum both 32 and so pins the height; leaving dense has to lift
    // that limit again.
    _combo->setMaximumHeight(_params.dense ? 32 : QWIDGETSIZE_MAX);
    _empty->setMinimumHeight(height);
    _empty->dense = _params.dense;
    // The font depends on dense, so a change of it has to go through restyle(); skipping it
    // otherwise saves restyling on each update of the value.
    if (_combo->font() != tabroFont(_params.dense ? 13 : 14, 600))
        restyle();
    // An empty list never opens: the whole field tells the user there is nothing to choose.
    _combo->setVisible(!(empty && enabled));
    _empty->hint = _params.hint.value_or(QString());
    // Needs both conditions: an empty select without onChanged keeps the disabled combo, with the
    // hint as its placeholder.
    _empty->setVisible(empty && enabled);
    // The tap lives in a child: it never outlives the select.
    if (empty && enabled)
        _empty->setOnTap([this] { showTabroEmptyChoice(this, _params.emptyText); });
    else
        _empty->setOnTap(nullptr);
    updateGeometry();
}

// Sets what the widgets hold themselves, fonts and palette, and so must run again when the theme
// or dense changes.
void TabroSelect::restyle() {
    const TabroTheme& t = theme();
    const TabroNeutrals& n = t.neutrals;
    const int size = _params.dense ? 13 : 14;
    _combo->setFont(tabroFont(size, 600));
    // Disabled, the choice reads muted; the style draws the frame and fill.
    QPalette palette = _combo->palette();
    // Changes the disabled group alone; the colours of the enabled combo stay as they were.
    palette.setColor(QPalette::Disabled, QPalette::Text, n.muted);
    _combo->setPalette(palette);
    // The popup list is a widget of its own and gets a lighter weight than the field, at the same
    // size.
    _combo->view()->setFont(tabroFont(size, 500));
    _empty->update();
}

// ---- TabroButtonRow --------------------------------------------------------------------------

TabroButtonRow::TabroButtonRow(TabroButtonRowParams params, QWidget* parent)
    : QWidget(parent), _params(std::move(params)) {
    // The buttons become children of the row, which places them without a QLayout. They must not
    // be null. show() is needed because a change of parent hides a widget.
    for (QWidget* b : _params.buttons) {
        b->setParent(this);
        b->show();
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// The breakpoint grows with the text scale, as larger labels need stacking sooner. With a
// breakpoint of 400 and a factor of 1.5 the row stacks below 600; at exactly 600 it stays on one
// line.
bool TabroButtonRow::stackedAt(int w) const {
    return w < _params.breakpoint * TabroTextScale::factor();
}

// The size for one line, whatever the current width: three buttons 100 wide give 300 + 2 * 10 =
// 320. place() uses the same gap of 10 and relies on this width to align the buttons to the right.
QSize TabroButtonRow::sizeHint() const {
    int w = 0;
    int h = 0;
    for (QWidget* b : _params.buttons) {
        w += b->sizeHint().width();
        h = std::max(h, b->sizeHint().height());
    }
    w += 10 * std::max(0, int(_params.buttons.size()) - 1);
    return {w, h};
}

// As narrow as the widest button's minimum, with the height the row needs at that width. An empty
// row gives no width.
QSize TabroButtonRow::minimumSizeHint() const {
    int w = 0;
    for (QWidget* b : _params.buttons)
        w = std::max(w, b->minimumSizeHint().width());
    return {w, heightForWidth(w)};
}

// Must agree with place(), or the buttons would overflow the height the layout grants. Two stacked
// buttons 40 high need 40 + 40 + 8 = 88; on one line the tallest button decides.
int TabroButtonRow::heightForWidth(int width) const {
    if (!stackedAt(width))
        return sizeHint().height();
    int h = 0;
    for (QWidget* b : _params.buttons)
        h += b->hasHeightForWidth() ? b->heightForWidth(width) : b->sizeHint().height();
    return h + 8 * std::max(0, int(_params.buttons.size()) - 1);
}

void TabroButtonRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

bool TabroButtonRow::event(QEvent* event) {
    // Posted when a button's size hint changes. No QLayout handles it here, so the row passes the
    // news to its own parent and lays the buttons again, since its size may stay the same and
    // bring no resize.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}

// Three arrangements: stacked at full width below the breakpoint, shared out by flexes, or at
// natural widths against the right edge.
void TabroButtonRow::place() {
    const int W = width();
    const auto& buttons = _params.buttons;
    if (buttons.empty())
        return;
    if (stackedAt(W)) {
        int y = 0;
        // Stacked in reverse: the last button, rightmost on one line, comes out on top.
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
            QWidget* b = *it;
            const int h = b->hasHeightForWidth() ? b->heightForWidth(W) : b->sizeHint().height();
            b->setGeometry(0, y, W, h);
            y += h + 8;
        }
        return;
    }
    const int h = sizeHint().height();
    const int gaps = 10 * (int(buttons.size()) - 1);
    // Flexes count when there is one for each button; a list of any other length is ignored and
    // the natural widths apply.
    if (_params.flexes.size() == buttons.size()) {
        // At least 1, so flexes that are all zero do not divide by zero.
        const int total = std::max(1, std::accumulate(_params.flexes.begin(), _params.flexes.end(), 0));
        const int free = std::max(0, W - gaps);
        int x = 0;
        for (size_t i = 0; i < buttons.size(); ++i) {
            // The last button takes what is left, so rounding down leaves no gap at the right
            // edge. With W 300 and flexes 1 and 2, 290 is free: the first gets 96, the second
            // starts at 106 and gets 194.
            const int w = i + 1 == buttons.size() ? W - x : free * _params.flexes[i] / total;
            buttons[i]->setGeometry(x, 0, w, h);
            x += w + 10;
        }
        return;
    }
    // Starts where the total natural width ends exactly at the right edge.
    int x = W - sizeHint().width();
    for (QWidget* b : buttons) {
        const int w = b->sizeHint().width();
        b->setGeometry(x, 0, w, h);
        x += w + 10;
    }
}

// ---- TabroQuantityStepper ------------------------------------------------------------------

namespace {
// One of the two square buttons of the quantity stepper. It draws its own frame and shrinks with
// pressScale().
class StepButton : public TabroPressable {
public:
    StepButton(TabroIcon glyph, QWidget* parent)
        : TabroPressable(parent, 12, TabroPressable::Node::widget), _glyph(glyph) {}

protected:
    void paintSurface(QPainter& p) override {
        const TabroTheme& t = theme();
        const double s = pressScale();
        // Moves the centre to the origin, scales, and moves back, so the button shrinks towards
        // its middle. At 40 px and a scale of 0.9 the edges go from 0 and 40 to 2 and 38.
        p.translate(width() / 2.0, height() / 2.0);
        p.scale(s, s);
        p.translate(-width() / 2.0, -height() / 2.0);
        p.setPen(QPen(t.neutrals.outline, 1));
        p.setBrush(t.neutrals.surface);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        _glyph.paint(p, QRectF((width() - 20) / 2.0, (height() - 20) / 2.0, 20, 20), isEnabled() ? t.neutrals.text : t.neutrals.outline);
        // Puts the painter back to plain coordinates, so nothing drawn with it afterwards is
        // scaled.
        p.resetTransform();
    }

private:
    TabroIcon _glyph;
};
} // namespace

TabroQuantityStepper::TabroQuantityStepper(TabroQuantityStepperParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    _less = new StepButton(TabroIcon::named(u"remove"), this);
    _more = new StepButton(TabroIcon::named(u"add"), this);
    _value = new QLabel(this);
    _value->setAlignment(Qt::AlignCenter);
    // Room kept around short numbers, so that going from 9 to 10 does not push the plus button
    // aside.
    _value->setMinimumWidth(36);
    row->addWidget(_less);
    row->addWidget(_value);
    row->addWidget(_more);
    // Maximum lets the stepper shrink but not grow past its hint, so spare width never pulls the
    // two buttons apart.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    apply();
    restyle();
    retranslate();
}

void TabroQuantityStepper::setParams(TabroQuantityStepperParams params) {
    _params = std::move(params);
    apply();
}

// Shows _params and wires the buttons to it. A press does not change the number here: it hands the
// new value to onChanged, and the label follows when the owner calls setParams().
void TabroQuantityStepper::apply() {
    _less->setFixedSize(_params.buttonSize, _params.buttonSize);
    _more->setFixedSize(_params.buttonSize, _params.buttonSize);
    _less->setObjectName(_params.lessKey);
    _more->setObjectName(_params.moreKey);
    // Shown as given, without clamping to min.
    _value->setText(QString::number(_params.value));
    // The taps live in children: they never outlive the stepper.
    const bool can = bool(_params.onChanged);
    // Minus works while the value is above min: with min 1, a value of 2 can be lowered to 1, and
    // at 1 the tap is taken off.
    if (can && _params.value > _params.min)
        _less->setOnTap([this] { _params.onChanged(_params.value - 1); });
    else
        _less->setOnTap(nullptr);
    // Plus has no upper bound here; an owner that needs one must enforce it in onChanged.
    if (can)
        _more->setOnTap([this] { _params.onChanged(_params.value + 1); });
    else
        _more->setOnTap(nullptr);
}

void TabroQuantityStepper::restyle() {
    tabroStyleLabel(_value, 17, 700, theme().neutrals.text);
    // The buttons read the theme while painting, so a repaint is enough, whereas the label has to
    // be styled anew.
    _less->update();
    _more->update();
}

// The buttons show just an icon, so these texts are their words for the pointer and for a screen
// reader. They are fetched anew each time and must be set again when the language changes.
void TabroQuantityStepper::retranslate() {
    const TabroStrings& s = TabroStrings::of(this);
    _less->setToolTip(s.less());
    _less->setAccessibleName(s.less());
    _more->setToolTip(s.more());
    _more->setAccessibleName(s.more());
}

// ---- TabroSwitchRow --------------------------------------------------------------------------

namespace {
// Just the picture of a switch: it holds no callback, and TabroSwitchRow::apply() sets its state.
class SwitchMark : public QWidget {
public:
    explicit SwitchMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("tabroSwitch"));
        setFixedSize(40, 24);
        setAttribute(Qt::WA_TransparentForMouseEvents); // a tap anywhere on the row flips it
    }
    // A plain field, so whoever sets it must call update() as well.
    bool on = false;

protected:
    void paintEvent(QPaintEvent*) override {
        const TabroTheme& t = TabroTheme::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool enabled = isEnabled();
        QColor track = on ? t.action() : t.neutrals.divider;
        // Fades the track alone; the knob has its own colour for the disabled state.
        if (!enabled)
            track = tabroAlpha(track, 0.45);
        p.setPen(on ? Qt::NoPen : QPen(t.neutrals.outline, 1.5));
        p.setBrush(track);
        p.drawRoundedRect(QRectF(1, 1, 38, 22), 11, 11);
        p.setPen(Qt::NoPen);
        p.setBrush(on ? t.onAction() : (enabled ? t.neutrals.icon : t.neutrals.outline));
        // The knob is larger when on, 16 against 12, but its centre is 11 from its end of the
        // track either way: at 12 with the track starting at 1, and at 28 with it ending at 39.
        const double d = on ? 16 : 12;
        const double cx = on ? 28 : 12;
        p.drawEllipse(QPointF(cx, 12), d / 2, d / 2);
    }
};
} // namespace

namespace {
// A row of a mark (the switch, the check box) before a title over a note; a press anywhere on
// the row is the row's.
void layMarkedRow(QWidget* row, QWidget* mark, int spacing, QLabel*& title, QLabel*& note) {
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(8, 8, 8, 8);
    line->setSpacing(spacing);
    // Kept at the top, so the mark stays beside the title when the note makes the row taller.
    line->addWidget(mark, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title = tabroMakeLabel(row, QString());
    // The labels cover most of the row; without this a press on the text would reach the label
    // instead of the row.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    note = tabroMakeLabel(row, QString());
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(title);
    texts->addWidget(note);
    // The texts take all the spare width, which keeps the mark at its own size.
    line->addLayout(texts, 1);
}

// The check box: 18 px, radius 5; filled in the action colour with the mark when ticked.
class CheckMark : public QWidget {
public:
    explicit CheckMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("tabroCheck"));
        setFixedSize(24, 24);
        setAttribute(Qt::WA_TransparentForMouseEvents); // a press anywhere on the row flips it
    }
    bool on = false;

protected:
    void paintEvent(QPaintEvent*) override {
        const TabroTheme& t = TabroTheme::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The outline is stroked half outside this box: 16.5 plus 0.75 on both sides gives the
        // full 18, from 3 to 21.
        const QRectF box(3.75, 3.75, 16.5, 16.5);
        const bool enabled = isEnabled();
        if (on) {
            p.setPen(Qt::NoPen);
            p.setBrush(enabled ? t.action() : tabroAlpha(t.action(), 0.45));
            // No pen here, so the box is widened by the half pen instead, and ticking does not
            // change the outer size.
            p.drawRoundedRect(box.adjusted(-0.75, -0.75, 0.75, 0.75), 5, 5);
            TabroIcon::named(u"check").paint(p, box.adjusted(0.5, 0.5, -0.5, -0.5), t.onAction());
        } else {
            p.setPen(QPen(enabled ? t.neutrals.fieldBorder : t.neutrals.divider, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(box, 5, 5);
        }
    }
};

} // namespace

TabroSwitchRow::TabroSwitchRow(TabroSwitchRowParams params, QWidget* parent)
    : TabroPressable(parent, 12, TabroPressable::Node::widget), _params(std::move(params)) {
    // The mark is made first because layMarkedRow() puts it in the layout, and apply() then needs
    // the mark and both labels.
    _switch = new SwitchMark(this);
    layMarkedRow(this, _switch, 12, _title, _note);
    apply();
    restyle();
}

// The way a flipped switch comes back from the owner: the row keeps the old picture until the new
// value arrives here.
void TabroSwitchRow::setParams(TabroSwitchRowParams params) {
    _params = std::move(params);
    apply();
}

void TabroSwitchRow::apply() {
    _title->setText(_params.title);
    _note->setText(_params.note.value_or(QString()));
    // Hidden when there is no note, so the title does not carry an empty line below it. A note
    // that is present but empty still counts as one.
    _note->setVisible(_params.note.has_value());
    // The cast holds because the constructor puts nothing but a SwitchMark in _switch.
    static_cast<SwitchMark*>(_switch)->on = _params.value;
    _switch->update();
    setAccessibleName(_params.title);
    if (_params.onChanged)
        setOnTap([this] { _params.onChanged(!_params.value); });
    else
        setOnTap(nullptr);
    // The mark paints by its own enabled state, so a row without onChanged also shows a faded
    // switch.
    _switch->setEnabled(bool(_params.onChanged));
}

void TabroSwitchRow::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_title, 15, 500, t.neutrals.text);
    tabroStyleLabel(_note, 13, 400, t.neutrals.muted);
    update();
}

// ---- TabroCheckRow ----------------------------------------------------------------------------

TabroCheckRow::TabroCheckRow(TabroCheckRowParams params, QWidget* parent)
    : TabroPressable(parent, 12, TabroPressable::Node::button), _params(std::move(params)) {
    // Same order as in the switch row: the mark, then the layout that creates the labels, then
    // apply() and restyle(), which use them.
    _box = new CheckMark(this);
    layMarkedRow(this, _box, 10, _title, _note);
    apply();
    restyle();
}

void TabroCheckRow::setParams(TabroCheckRowParams params) {
    _params = std::move(params);
    apply();
}

// Brings labels, box, accessibility texts and tap in line with _params. As with the chip, an empty
// key keeps the earlier object name.
void TabroCheckRow::apply() {
    if (!_params.key.isEmpty())
        setObjectName(_params.key);
    _title->setText(_params.title);
    _note->setText(_params.note.value_or(QString()));
    _note->setVisible(_params.note.has_value());
    static_cast<CheckMark*>(_box)->on = _params.value;
    _box->setEnabled(bool(_params.onChanged));
    _box->update();
    setAccessibleName(_params.title);
    setAccessibleDescription(_params.note.value_or(QString()));
    // A dynamic property, so the ticked state can be read from outside without knowing the class.
    setProperty("toggled", _params.value);
    if (_params.onChanged)
        setOnTap([this] {
            auto onChanged = _params.onChanged; // a copy: it may set new parameters
            onChanged(!_params.value);
        });
    else
        setOnTap(nullptr);
    restyle(); // the title reads muted while disabled
}

void TabroCheckRow::restyle() {
    const TabroTheme& t = theme();
    // The enabled state is read now and fixed in the label's style, not looked up while painting,
    // so a change of it shows after the next restyle().
    tabroStyleLabel(_title, 15, 500, isEnabled() ? t.neutrals.text : t.neutrals.muted);
    tabroStyleLabel(_note, 13, 400, t.neutrals.muted);
    update();
}

// ---- TabroOptionCard -------------------------------------------------------------------------

TabroOptionCard::TabroOptionCard(TabroOptionCardParams params, QWidget* parent)
    : TabroPressable(parent, 14, TabroPressable::Node::widget), _params(std::move(params)) {
    setMinimumHeight(64);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Runs from 0 (not selected) to 1 (selected) and drives the outline. Starting at the target
    // keeps a new card from animating into its first state.
    _selection = _params.selected ? 1 : 0;
    _selectionAnimation = new QVariantAnimation(this);
    connect(_selectionAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        _selection = v.toDouble();
        update();
    });
    // The parameter is taken by value, so this passes a copy and the move back into _params is not
    // a move onto itself.
    setParams(_params);
}

// Takes the new state at once, while the outline moves towards it if the card is visible and
// motion is allowed a duration.
void TabroOptionCard::setParams(TabroOptionCardParams params) {
    _params = std::move(params);
    const double target = _params.selected ? 1 : 0;
    const int duration = TabroMotion::of(this, 100);
    // Stopped before _selection is touched, or a running animation would go on overwriting it. The
    // new one starts from the present value: a card deselected at 0.4 goes from 0.4 to 0, without
    // a jump.
    _selectionAnimation->stop();
    if (duration <= 0 || !isVisible()) {
        _selection = target;
    } else if (target != _selection) {
        _selectionAnimation->setDuration(duration);
        _selectionAnimation->setStartValue(_selection);
        _selectionAnimation->setEndValue(target);
        _selectionAnimation->start();
    }
    setAccessibleName(_params.title);
    setAccessibleDescription(_params.subtitle);
    if (_params.onTap)
        setOnTap([this] { _params.onTap(); });
    else
        setOnTap(nullptr);
    update();
}

QMargins TabroOptionCard::padding() const {
    // One pixel less inside the thicker outline, so the content never moves.
    return _params.selected ? QMargins(15, 11, 15, 11) : QMargins(16, 12, 16, 12);
}

// Where the texts start, past the 24 px radio mark and a gap of 12. Outline plus padding is 1 + 16
// or 2 + 15 across and 1 + 12 or 2 + 11 down, so the origin is (53, 13) in both states.
QPoint TabroOptionCard::titleOrigin() const {
    const int outline = _params.selected ? 2 : 1;
    return QPoint(outline + padding().left() + 24 + 12, outline + padding().top());
}

QSize TabroOptionCard::sizeHint() const {
    const QFontMetrics title(tabroFont(16, 600));
    const QFontMetrics sub(tabroFont(13, 400));
    // Two outlines of 1, two paddings of 12 and both text lines, but no less than 64. The
    // subtitle's line is counted even when it is empty, so cards in a list come out equally high.
    const int h = std::max(64, 2 + 24 + title.height() + sub.height());
    return {360, h};
}

void TabroOptionCard::paintSurface(QPainter& p) {
    const TabroTheme& t = theme();
    const bool on = isEnabled();
    const bool sel = _params.selected;
    const double s = _selection;
    // The outline and its colour follow the animation from 1 to 2, while the radio mark and the
    // padding switch at once with selected.
    const double outline = 1 + s;
    // A straight mix per channel: the border colour at 0, the action colour at 1.
    const QColor edge =
        QColor::fromRgbF(t.neutrals.border.redF() + (t.action().redF() - t.neutrals.border.redF()) * s,
                         t.neutrals.border.greenF() + (t.action().greenF() - t.neutrals.border.greenF()) * s,
                         t.neutrals.border.blueF() + (t.action().blueF() - t.neutrals.border.blueF()) * s);
    p.setPen(QPen(edge, outline));
    p.setBrush(on ? t.neutrals.surface : t.neutrals.background);
    // The pen is centred on the path, so moving in by half its width keeps the outer edge in place
    // while the outline thickens.
    const double half = outline / 2;
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), _radius, _radius);
    const QPoint origin = titleOrigin();
    // 13 in both states. A card 64 high leaves 38 for the content, and the 24 px mark starts at 13
    // + 7 = 20, which centres it.
    const int inner = (sel ? 2 : 1) + padding().top();
    const int contentH = height() - 2 * inner;
    // Radio mark.
    const QRectF mark(origin.x() - 36, inner + (contentH - 24) / 2.0, 24, 24);
    if (sel) {
        p.setPen(QPen(t.action(), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(mark.adjusted(1, 1, -1, -1));
        p.setPen(Qt::NoPen);
        p.setBrush(t.action());
        p.drawEllipse(mark.center(), 6, 6);
    } else {
        p.setPen(QPen(t.neutrals.fieldBorder, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(mark.adjusted(0.75, 0.75, -0.75, -0.75));
    }
    const QFont trailingFont = tabroFont(16, 700);
    // Includes the gap of 12 that parts it from the title, and is 0 without a trailing text so the
    // title gets that room.
    const int trailingW =
        _params.trailing ? QFontMetrics(trailingFont).horizontalAdvance(*_params.trailing) + 12 : 0;
    // In a card 360 wide with a trailing text of 60: 360 - 53 - 17 - 72 = 218 for title and
    // subtitle, which are elided to it.
    const int textW = width() - origin.x() - (sel ? 2 : 1) - padding().right() - trailingW;
    const QFont titleFont = tabroFont(16, 600);
    const QFont subFont = tabroFont(13, 400);
    const QFontMetrics tf(titleFont);
    const QFontMetrics sf(subFont);
    const int block = tf.height() + (_params.subtitle.isEmpty() ? 0 : sf.height());
    // Centres the one or two lines. Text taller than the content starts at its top edge and does
    // not climb over the padding.
    const int top = inner + std::max(0, (contentH - block) / 2);
    p.setFont(titleFont);
    p.setPen(on ? t.neutrals.text : t.neutrals.muted);
    p.drawText(QRect(origin.x(), top, textW, tf.height()), Qt::AlignLeft | Qt::AlignVCenter,
               tf.elidedText(_params.title, Qt::ElideRight, textW));
    if (!_params.subtitle.isEmpty()) {
        p.setFont(subFont);
        // The tone colours the subtitle of an enabled card; a disabled one is muted whatever its
        // tone.
        p.setPen(!on || !_params.subtitleTone ? t.neutrals.muted : t.status(*_params.subtitleTone).foreground);
        p.drawText(QRect(origin.x(), top + tf.height(), textW, sf.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   sf.elidedText(_params.subtitle, Qt::ElideRight, textW));
    }
    if (_params.trailing) {
        p.setFont(trailingFont);
        p.setPen(t.neutrals.text);
        // The box holds the gap too, and aligning to the right leaves that gap empty on the left.
        p.drawText(QRect(width() - (sel ? 2 : 1) - padding().right() - trailingW, 0, trailingW, height()),
                   Qt::AlignRight | Qt::AlignVCenter, *_params.trailing);
    }
}

// ---- Form section, field group, width, section label, count --------------------------------

TabroFormSection::TabroFormSection(TabroFormSectionParams params, QWidget* parent) : TabroControl(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 20);
    // No automatic spacing: the gaps are added by hand with the parts they belong to, so a missing
    // note or an empty list of fields leaves no hole.
    column->setSpacing(0);
    auto* head = new QHBoxLayout;
    _title = tabroMakeLabel(this, params.title);
    head->addWidget(_title, 1);
    // Adding to the layout makes the trailing widget, and further down the fields, children of the
    // section, which then owns them.
    if (params.trailing)
        head->addWidget(params.trailing, 0, Qt::AlignTop);
    column->addLayout(head);
    // The label exists just when a note is given here; setNote() cannot add one later.
    if (params.note) {
        _note = tabroMakeLabel(this, *params.note);
        tabroSetLineHeight(_note, 1.4);
        column->addSpacing(4);
        column->addWidget(_note);
    }
    if (!params.fields.empty()) {
        column->addSpacing(18);
        for (size_t i = 0; i < params.fields.size(); ++i) {
            // Gaps go between fields: three fields get two of 16, and the first follows the 18
            // above.
            if (i > 0)
                column->addSpacing(16);
            column->addWidget(params.fields[i]);
        }
    }
    restyle();
}

void TabroFormSection::setTitle(const QString& title) {
    _title->setText(title);
}

// Does nothing on a section built without a note.
void TabroFormSection::setNote(const QString& note) {
    if (_note)
        _note->setText(note);
}

void TabroFormSection::paintEvent(QPaintEvent*) {
    const TabroTheme& t = theme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(t.neutrals.border, 1));
    p.setBrush(t.neutrals.surface);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
}

// Runs at the end of the constructor, once the labels exist; _note may be null.
void TabroFormSection::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_title, 16, 600, t.neutrals.text);
    if (_note)
        tabroStyleLabel(_note, 14, 400, t.neutrals.muted);
    update();
}

// A label, an optional note 2 below it and the child 8 below that. The child may be null, which
// leaves the texts alone, and otherwise becomes a child of the group.
TabroFieldGroup::TabroFieldGroup(TabroFieldGroupParams params, QWidget* parent) : TabroControl(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _label = tabroMakeLabel(this, params.label);
    column->addWidget(_label);
    if (params.note) {
        _note = tabroMakeLabel(this, *params.note);
        column->addSpacing(2);
        column->addWidget(_note);
    }
    column->addSpacing(8);
    if (params.child)
        column->addWidget(params.child);
    restyle();
}

// The label is always replaced, but the note is ignored in a group that was built without one.
void TabroFieldGroup::setTexts(const QString& label, const QString& note) {
    _label->setText(label);
    if (_note)
        _note->setText(note);
}

void TabroFieldGroup::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_label, 14, 600, t.neutrals.text);
    if (_note)
        tabroStyleLabel(_note, 13, 400, t.neutrals.muted);
}

TabroFormWidth::TabroFormWidth(QWidget* child, int maxWidth, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The child must not be null. With a limit of 600 in a row 1000 wide it takes 600 at the
    // start, and the stretch behind it fills the other 400.
    child->setMaximumWidth(maxWidth);
    layout->addWidget(child, 1, Qt::AlignTop); // as wide as allowed, up to the limit
    layout->addStretch(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

TabroSectionLabel::TabroSectionLabel(const QString& text, QWidget* parent) : TabroControl(parent) {
    auto* layout = new QVBoxLayout(this);
    // The 8 px below the text are part of the label, so a column that holds it need not add a gap
    // before the content.
    layout->setContentsMargins(0, 0, 0, 8);
    _label = tabroMakeLabel(this, text);
    layout->addWidget(_label);
    restyle();
}

void TabroSectionLabel::setText(const QString& text) {
    _label->setText(text);
}

QString TabroSectionLabel::text() const {
    return _label->text();
}

void TabroSectionLabel::restyle() {
    tabroStyleLabel(_label, 14, 400, theme().neutrals.icon);
}

TabroCount::TabroCount(int count, QWidget* parent) : TabroControl(parent), _count(count) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// A number with more digits may need a wider pill, so the layout is asked again as well as the
// repaint.
void TabroCount::setCount(int count) {
    _count = count;
    updateGeometry();
    update();
}

QSize TabroCount::sizeHint() const {
    const QFontMetrics fm(tabroFont(13, 500));
    // 8 on both sides of the number, but at least 28 wide. If a digit is 7 wide, "5" would need 23
    // and gets 28, while "1234" gets 28 + 16 = 44.
    return {std::max(28, fm.horizontalAdvance(QString::number(_count)) + 16), 22};
}

void TabroCount::paintEvent(QPaintEvent*) {
    const StatusColors tone = theme().status(TabroStatus::neutral);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(tone.background);
    // A radius of half the height rounds the ends fully.
    p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    p.setFont(tabroFont(13, 500));
    p.setPen(tone.foreground);
    p.drawText(rect(), Qt::AlignCenter, QString::number(_count));
}
