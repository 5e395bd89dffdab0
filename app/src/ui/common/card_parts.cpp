/*
 * Builds the parts of a card (header, scrolling body, sections, field grid, save bar, number
 * field) and the confirmation dialogs and input checks used with them. CardHeader, FieldGrid and
 * SaveBar have no Qt layout: place(width, apply) returns the height for a width and moves the
 * children only when apply is true, so measuring and laying out share one calculation.
 * WidthLaidOut runs it from sizeHint, resizeEvent and on a LayoutRequest. The other containers use
 * box layouts. Theme colours and fonts are set in restyle(), which runs again after construction
 * when the look changes.
 */
#include "ui/common/card_parts.h"

#include "ui/common/bound_texts.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_style.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/guard.h"
#include "widgets/overlay.h"
#include "widgets/workspace.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

// ---- WidthLaidOut -------------------------------------------------------------------------------

QSize WidthLaidOut::sizeHint() const {
    // Before a layout has given this widget a width, the parent's width is the best estimate, with
    // 320 as the least. The call to place only measures here, since a size hint must not move the
    // children.
    const int width = std::max(320, parentWidget() ? parentWidget()->width() : 320);
    return QSize(width, place(width, false));
}

// Zero lets a parent layout go below the 320 that sizeHint reports, so place has to cope with
// narrower widths.
QSize WidthLaidOut::minimumSizeHint() const {
    return QSize(0, 0);
}

void WidthLaidOut::resizeEvent(QResizeEvent* event) {
    place(width(), true);
    TabroControl::resizeEvent(event);
}

// With no layout installed, a child whose hint changes posts a LayoutRequest here. The children
// are placed again at the present width, and the parent is asked for another size only if the
// height they need differs from the present one; asking each time would start a new round of
// layout for nothing.
bool WidthLaidOut::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest && place(width(), true) != height())
        updateGeometry();
    return TabroControl::event(event);
}

namespace {
int hintHeight(const QWidget* w, int width) {
    // Within the widget's own bounds, as a layout would keep it.
    const int hint = w->hasHeightForWidth() ? w->heightForWidth(width) : w->sizeHint().height();
    // std::clamp needs its lower bound not to exceed the upper one, which the inner max
    // guarantees.
    return std::clamp(hint, w->minimumHeight(), std::max(w->minimumHeight(), w->maximumHeight()));
}

int hintWidth(const QWidget* w) {
    return std::max(w->sizeHint().width(), w->minimumSizeHint().width());
}

// Widgets in rows of the width, gap apart both ways, each row aligned to the end when asked;
// gives the height.
int wrapRow(const std::vector<QWidget*>& items, int left, int top, int width, int gap, int lineGap,
            bool toEnd, bool apply) {
    // Works in two passes: the first deals the widgets into lines, the second places each line
    // once its width and height are known. It starts with one empty line, so an empty list gives
    // height 0.
    std::vector<std::vector<QWidget*>> lines(1);
    int used = 0;
    for (QWidget* w : items) {
        const int wanted = std::min(hintWidth(w), width);
        // With width 300, gap 10 and three widgets of 120, the second ends at 250 and stays; the
        // third would end at 380 and starts a new line. A widget wider than the row is cut to the
        // row's width, and the check for an empty line keeps it from leaving a blank line above
        // itself.
        if (!lines.back().empty() && used + gap + wanted > width) {
            lines.emplace_back();
            used = 0;
        }
        used += (lines.back().empty() ? 0 : gap) + wanted;
        lines.back().push_back(w);
    }
    int y = top;
    for (const auto& line : lines) {
        int lineWidth = 0;
        int lineHeight = 0;
        for (QWidget* w : line) {
            lineWidth += (lineWidth ? gap : 0) + std::min(hintWidth(w), width);
            lineHeight = std::max(lineHeight, w->sizeHint().height());
        }
        int x = toEnd ? left + width - lineWidth : left;
        for (QWidget* w : line) {
            const int wWidth = std::min(hintWidth(w), width);
            // A widget lower than its line is centred in it: one of 20 in a line of 36 starts 8 px
            // down. When only measuring, x still advances but nothing is moved.
            if (apply)
                w->setGeometry(x, y + (lineHeight - w->sizeHint().height()) / 2, wWidth,
                               w->sizeHint().height());
            x += wWidth + gap;
        }
        // The gap goes between lines, not after the last one. The comparison by address works
        // because line is a reference to the element and not a copy.
        y += lineHeight + (&line == &lines.back() ? 0 : lineGap);
    }
    return y - top;
}

QLabel* styledLabel(QWidget* parent, const QString& text, const QString& key = {}) {
    QLabel* label = tabroMakeLabel(parent, text);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

} // namespace

// ---- CardHeader ---------------------------------------------------------------------------------

CardHeader::CardHeader(QString title, QString subtitle, std::vector<QWidget*> actions, QWidget* parent)
    : WidthLaidOut(parent), _title(styledLabel(this, title, QStringLiteral("cardTitle"))),
      _subtitle(styledLabel(this, subtitle, QStringLiteral("cardSubtitle"))), _actions(std::move(actions)) {
    // The actions become children of the header, so Qt deletes them with it, and their geometry is
    // relative to it as place expects.
    for (QWidget* action : _actions)
        action->setParent(this);
    _subtitle->setVisible(!subtitle.isEmpty());
    restyle();
}

void CardHeader::setTitle(const QString& title, const QString& subtitle) {
    _title->setText(title);
    _subtitle->setText(subtitle);
    _subtitle->setVisible(!subtitle.isEmpty());
    // New texts may need other heights while the header keeps its size, in which case no resize
    // event would come; so the labels are placed here at once, and updateGeometry then lets the
    // parent take up a changed height.
    place(width(), true);
    updateGeometry();
}

void CardHeader::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_title, 22, 700, t.neutrals.text);
    tabroStyleLabel(_subtitle, 14, 400, t.neutrals.muted);
    updateGeometry();
}

// From 560 px up the actions stand to the right of the texts, each with 12 px before it; below
// that they wrap under the texts. At width 600 with two actions of 100 px, actionsWidth is 224 and
// the texts get 376. The measuring and applying branches must use the same numbers, or the header
// would be given a height its children do not fit.
int CardHeader::place(int width, bool apply) const {
    const bool row = !_actions.empty() && width >= 560;
    int actionsWidth = 0;
    if (row)
        for (QWidget* a : _actions)
            actionsWidth += 12 + hintWidth(a);
    const int textWidth = std::max(0, width - actionsWidth);
    const int titleHeight = _title->heightForWidth(textWidth);
    int blockHeight = titleHeight;
    // isHidden tells whether the subtitle itself was hidden. isVisible would also be false while
    // the card is not on screen yet, and a height measured then would leave the subtitle out.
    if (!_subtitle->isHidden())
        blockHeight += 4 + _subtitle->heightForWidth(textWidth);
    if (apply) {
        _title->setGeometry(0, 0, textWidth, titleHeight);
        if (!_subtitle->isHidden())
            _subtitle->setGeometry(0, titleHeight + 4, textWidth, _subtitle->heightForWidth(textWidth));
    }
    if (_actions.empty())
        return blockHeight;
    if (row) {
        // The actions start where the texts end: with the numbers above, at 376 + 12 = 388 and at
        // 388 + 100 + 12 = 500, so the last one ends at the right edge. They are centred on the
        // taller of the texts and the highest action.
        int x = textWidth;
        int height = blockHeight;
        for (QWidget* a : _actions)
            height = std::max(height, a->sizeHint().height());
        for (QWidget* a : _actions) {
            x += 12;
            if (apply)
                a->setGeometry(x, (height - a->sizeHint().height()) / 2, hintWidth(a),
                               a->sizeHint().height());
            x += hintWidth(a);
        }
        return height;
    }
    return blockHeight + 12 + wrapRow(_actions, 0, blockHeight + 12, width, 10, 10, false, apply);
}

// ---- CardBody -----------------------------------------------------------------------------------

CardBody::CardBody(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("cardBody"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(_params.listKey.isEmpty() ? QStringLiteral("cardList") : _params.listKey);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it and the sections in it.
    auto* holder = new QWidget;
    _list = new QVBoxLayout(holder);
    _list->setSpacing(0);
    // In the form that is not compact, each section after the first has exactly three items before
    // it: space, divider, space. showCardSection finds them by counting back from the section, so
    // a change to this order has to be made there too.
    for (size_t i = 0; i < _params.sections.size(); ++i) {
        if (i > 0) {
            if (_params.compact) {
                _list->addSpacing(16);
            } else {
                _list->addSpacing(18);
                _list->addWidget(new TabroDivider(Qt::Horizontal, holder));
                _list->addSpacing(18);
            }
        }
        _list->addWidget(_params.sections[i]);
    }
    // Takes the spare height when the sections are shorter than the view, so that they stay
    // together at the top and are not spread out.
    _list->addStretch(1);
    _scroll->setWidget(holder);
    column->addWidget(_scroll, 1);
    // The bar is added beside the scroll area and not inside it, so it stays in sight while the
    // sections scroll. Without a bottomBar, _bar is not made, and pad and restyle test for that.
    if (_params.bottomBar) {
        _bar = new QWidget(this);
        _bar->setObjectName(QStringLiteral("cardBottomBar"));
        _bar->setAttribute(Qt::WA_StyledBackground);
        auto* barLayout = new QVBoxLayout(_bar);
        barLayout->addWidget(_params.bottomBar);
        column->addWidget(_bar);
    }
    pad();
    restyle();
}

void CardBody::pad() {
    // The side margin depends on the card's own width: 559 px gives 16 and 560 px gives 24. The
    // bar takes the same side margin as the list, so their contents line up.
    const int side = width() >= 560 ? 24 : 16;
    _list->setContentsMargins(side, side, side, side);
    if (_bar)
        _bar->layout()->setContentsMargins(side, 12, side, 12);
}

void CardBody::resizeEvent(QResizeEvent* event) {
    pad();
    TabroControl::resizeEvent(event);
}

void CardBody::restyle() {
    const TabroTheme& t = theme();
    // QScrollArea::setWidget turns the background fill of its widget on, so this has to run after
    // it; with the fill off, what lies behind the scroll area shows through.
    _scroll->viewport()->setAutoFillBackground(false);
    _scroll->widget()->setAutoFillBackground(false);
    if (_bar)
        tabroSetBox(_bar, {.fill = t.neutrals.surface,
                           .border = t.neutrals.divider,
                           .borderWidth = 1,
                           .edges = Qt::TopEdge});
}

// Hides or shows a section together with the divider and spaces before it; hiding the section
// alone would leave two dividers in a row. It relies on the order CardBody builds when it is not
// compact, where the sections sit at indexes 0, 4, 8 and so on.
void showCardSection(QWidget* section, bool shown) {
    section->setVisible(shown);
    auto* list = section->parentWidget() ? qobject_cast<QBoxLayout*>(section->parentWidget()->layout()) : nullptr;
    const int at = list ? list->indexOf(section) : -1;
    // Covers a section outside a box layout, where at is -1, and the first section at index 0,
    // which has nothing before it to hide.
    if (at < 3)
        return;
    for (int i = at - 3; i < at; ++i) {
        QLayoutItem* item = list->itemAt(i);
        if (QWidget* divider = item->widget())
            divider->setVisible(shown);
        else if (QSpacerItem* room = item->spacerItem())
            room->changeSize(0, shown ? 18 : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    // Changing the size of a spacer already in a layout does not tell the layout, which would go
    // on using its cached sizes without this.
    list->invalidate();
}

// ---- CardSection --------------------------------------------------------------------------------

CardSection::CardSection(Params params, QWidget* parent)
    : TabroControl(parent), _title(styledLabel(this, params.title, QStringLiteral("cardSectionTitle"))) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    // A wrapping label asks for a narrow width of its own: without badges beside it, the title
    // takes the row's room, so a long title wraps only when the card is narrow.
    head->addWidget(_title, params.badges.empty() ? 1 : 0);
    for (QWidget* badge : params.badges)
        head->addWidget(badge, 0, Qt::AlignVCenter);
    // The stretch takes the free room after the badges, which keeps them next to the title and
    // pushes the trailing widget to the far end. Without badges the title has the stretch factor
    // and does the same.
    if (!params.badges.empty())
        head->addStretch(1);
    if (params.trailing) {
        head->addSpacing(4);
        head->addWidget(params.trailing, 0, Qt::AlignVCenter);
    }
    column->addLayout(head);
    if (params.body) {
        column->addSpacing(12);
        column->addWidget(params.body);
    }
    if (params.note) {
        column->addSpacing(10);
        _note = styledLabel(this, *params.note, QStringLiteral("cardSectionNote"));
        tabroSetLineHeight(_note, 1.35);
        column->addWidget(_note);
    }
    restyle();
}

void CardSection::setTitle(const QString& title) {
    _title->setText(title);
}

QString CardSection::title() const {
    return _title->text();
}

// The note label is made only when the constructor was given a note; in a section without one this
// call has no effect.
void CardSection::setNote(const QString& note) {
    if (_note)
        _note->setText(note);
}

void CardSection::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_title, 17, 600, t.neutrals.text);
    if (_note)
        tabroStyleLabel(_note, 13, 400, t.neutrals.muted);
}

// ---- FieldGrid ----------------------------------------------------------------------------------

FieldGrid::FieldGrid(std::vector<QWidget*> fields, int minFieldWidth, QWidget* parent)
    : WidthLaidOut(parent), _fields(std::move(fields)), _min(minFieldWidth) {
    setObjectName(QStringLiteral("fieldGrid"));
    for (QWidget* f : _fields)
        f->setParent(this);
}

int FieldGrid::place(int width, bool apply) const {
    const bool two = twoColumns(width, _min);
    // The 14 px between the columns come off before halving: a width of 500 gives two columns of
    // 243, the second at x = 257. An odd pixel left by the division stays free at the right.
    const int columnWidth = two ? (width - 14) / 2 : width;
    std::vector<QWidget*> shown;
    for (QWidget* field : _fields)
        if (!field->isHidden())
            shown.push_back(field);
    int y = 0;
    // Only fields that are not hidden are counted, so those after a hidden field move up into its
    // place. In two columns the step is 2, and a last field without a partner keeps the width of
    // one column.
    for (size_t i = 0; i < shown.size(); i += two ? 2 : 1) {
        int rowHeight = hintHeight(shown[i], columnWidth);
        if (two && i + 1 < shown.size())
            rowHeight = std::max(rowHeight, hintHeight(shown[i + 1], columnWidth));
        if (apply) {
            // Each field gets its own height and starts at the top of the row; the row is as high
            // as the higher of the two.
            shown[i]->setGeometry(0, y, columnWidth, hintHeight(shown[i], columnWidth));
            if (two && i + 1 < shown.size())
                shown[i + 1]->setGeometry(columnWidth + 14, y, columnWidth, hintHeight(shown[i + 1], columnWidth));
        }
        y += rowHeight + 14;
    }
    // Every row added 14 px after itself, so the last one is taken off again. Rows of 40 and 60
    // give y = 128 and a height of 114. With no field shown there is no gap to take off, hence the
    // separate 0.
    return shown.empty() ? 0 : y - 14;
}

// ---- Captioned, CardPlaceholder, RemoveButton -----------------------------------------------------

Captioned::Captioned(QString caption, QWidget* value, QWidget* parent)
    : TabroControl(parent), _caption(styledLabel(this, caption, QStringLiteral("caption"))) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(_caption);
    column->addWidget(value, 0, Qt::AlignLeft);
    restyle();
}

void Captioned::restyle() {
    tabroStyleLabel(_caption, 12, 400, theme().neutrals.muted);
}

CardPlaceholder::CardPlaceholder(TabroIcon icon, QString title, std::optional<QString> text, QWidget* parent)
    : TabroControl(parent), _glyph(icon), _icon(new QLabel(this)),
      _title(styledLabel(this, title, QStringLiteral("placeholderTitle"))) {
    setMaximumWidth(360);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    column->addWidget(_icon, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    _title->setAlignment(Qt::AlignHCenter);
    column->addWidget(_title);
    // The label for the text exists only if a text was given here; setTexts later changes it but
    // does not create it.
    if (text) {
        column->addSpacing(6);
        _text = styledLabel(this, *text, QStringLiteral("placeholderText"));
        _text->setAlignment(Qt::AlignHCenter);
        column->addWidget(_text);
    }
    restyle();
}

void CardPlaceholder::setTexts(const QString& title, const QString& text) {
    _title->setText(title);
    if (_text)
        _text->setText(text);
}

void CardPlaceholder::restyle() {
    const TabroTheme& t = theme();
    // The glyph's colour is drawn into the pixmap, so a change of theme needs a new pixmap, not
    // just a new palette.
    _icon->setPixmap(_glyph.toIcon(t.neutrals.muted).pixmap(40, 40));
    tabroStyleLabel(_title, 17, 600, t.neutrals.text);
    if (_text)
        tabroStyleLabel(_text, 14, 400, t.neutrals.muted);
}

namespace {
QIcon eyeOffIcon(const QColor& color) {
    return TabroIcon::named(u"visibility_off").toIcon(color);
}
} // namespace

RemoveButton::RemoveButton(QString key, QString label, std::function<void()> onPress, QWidget* parent)
    : QPushButton(label, parent) {
    setObjectName(key);
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(18, 18));
    // Without a handler the button is still shown, but disabled. The button itself is the context
    // of the connection, so the connection ends with it.
    if (onPress)
        connect(this, &QPushButton::clicked, this, std::move(onPress));
    else
        setEnabled(false);
    restyle();
}

// The error colour is drawn into the icon and passed to the button's look as a value, so neither
// follows a new palette or style until restyle runs again.
void RemoveButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        restyle();
    QPushButton::changeEvent(event);
}

void RemoveButton::restyle() {
    const QColor error = TabroTheme::of(this).problem.foreground;
    setIcon(eyeOffIcon(error));
    tabroSetButtonLook(this, TabroButtonLook::textOnly(error, QMargins(8, 8, 8, 8), Qt::AlignLeft));
}

// ---- SaveBar ------------------------------------------------------------------------------------

SaveBar::SaveBar(Params params, QWidget* parent)
    : WidthLaidOut(parent), _params(std::move(params)),
      _error(styledLabel(this, {}, QStringLiteral("saveError"))),
      _hint(styledLabel(this, {}, QStringLiteral("saveHint"))) {
    setObjectName(QStringLiteral("saveBar"));
    if (_params.onCancel) {
        // The action captures the bar and looks onCancel up when pressed. The button is a child of
        // the bar, so it cannot outlive what it captures.
        _cancel = new TabroButton({.label = TabroStrings::of(this).cancel(),
                                   .action =
                                       [this] {
                                           if (_params.onCancel)
                                               _params.onCancel();
                                       },
                                   .kind = TabroButtonKind::text,
                                   .compact = true,
                                   .key = QStringLiteral("cancelChanges")},
                                  this);
    }
    if (_params.extra)
        _params.extra->setParent(this);
    // The button gets its label straight away, from saveText if there is one and from the fixed
    // saveLabel otherwise. Only saveText is bound below, so a fixed label stays as it is on a
    // change of language. The button keeps its own copy of onSave, which matters to setOnSave.
    _save = new TabroButton(TabroButtonParams{.label = _params.saveText ? _params.saveText(Strings::of(this))
                                                                        : _params.saveLabel,
                                              .action = _params.onSave,
                                              .kind = TabroButtonKind::main,
                                              .compact = true,
                                              .key = _params.saveKey},
                            this);
    BoundTexts& texts = boundTexts(this);
    if (_params.saveText)
        texts.text(_save, _params.saveText);
    if (_cancel)
        texts.text(_cancel, &TabroStrings::cancel);
    // setHint sets the texts again.
    texts.text(_hint, [this](const Strings& s) { return _params.hint.value_or(s.unsavedTitle()); });
    restyle();
    // Comes last because it runs place, which reads _save and _cancel. It also shows or hides the
    // error label to match the initial state.
    setError(_params.error);
}

void SaveBar::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_error, 14, 400, t.problem.foreground);
    tabroStyleLabel(_hint, 14, 400, t.neutrals.muted);
}

// The stored value is set first because place reads _params.error, not the label, to choose
// between error and hint. An error with an empty text still counts as one; only nullopt brings the
// hint back.
void SaveBar::setError(std::optional<QString> error) {
    _params.error = std::move(error);
    _error->setText(_params.error.value_or(QString()));
    _error->setVisible(_params.error.has_value());
    updateGeometry();
    place(width(), true);
}

void SaveBar::setHint(std::optional<QString> hint) {
    _params.hint = std::move(hint);
    // The binding made in the constructor reads _params.hint each time it runs, so the new value
    // must be stored before this call. With nullopt the label goes back to unsavedTitle. The call
    // also sets the bound button labels again.
    boundTexts(this).applyAll();
    updateGeometry();
    place(width(), true);
}

// The callback is held twice, in _params and in the save button's parameters, and both are
// replaced. Changing only _params would leave the button calling the old one.
void SaveBar::setOnSave(std::function<void()> onSave) {
    _params.onSave = onSave;
    TabroButtonParams p = _save->params();
    p.action = std::move(onSave);
    _save->setParams(p);
}

bool SaveBar::wide(int width) const {
    // The limit grows with the text scale, since larger text needs more room beside the buttons:
    // at a scale of 1.5 the bar turns wide at 690 px.
    return width >= 460 * tabroTextScale(this);
}

// The wide form puts one text, the error or else the hint, to the left of the buttons. The narrow
// form drops the hint, puts an error on top and wraps the buttons below it. The order cancel,
// extra, save holds in both, so the save button comes last.
int SaveBar::place(int width, bool apply) const {
    std::vector<QWidget*> buttons;
    if (_cancel)
        buttons.push_back(_cancel);
    if (_params.extra)
        buttons.push_back(_params.extra);
    buttons.push_back(_save);
    const bool hasError = _params.error.has_value();
    if (wide(width)) {
        int buttonsWidth = 0;
        int height = 0;
        for (QWidget* b : buttons) {
            buttonsWidth += (buttonsWidth ? 8 : 0) + hintWidth(b);
            height = std::max(height, b->sizeHint().height());
        }
        QLabel* text = hasError ? _error : _hint;
        // At width 600 with buttons of 100 and 120, buttonsWidth is 100 + 8 + 120 = 228 and the
        // text gets 600 - 228 - 12 = 360. The buttons then start at 372 and the last one ends at
        // 600.
        const int textWidth = std::max(0, width - buttonsWidth - 12);
        height = std::max(height, text->heightForWidth(textWidth));
        // Labels are shown and hidden only when applying. place also runs from sizeHint with other
        // widths, and a mere measurement must not switch what is on screen.
        if (apply) {
            (hasError ? _hint : _error)->hide();
            text->show();
            text->setGeometry(0, (height - text->heightForWidth(textWidth)) / 2, textWidth,
                              text->heightForWidth(textWidth));
            int x = width - buttonsWidth;
            for (QWidget* b : buttons) {
                b->setGeometry(x, (height - b->sizeHint().height()) / 2, hintWidth(b),
                               b->sizeHint().height());
                x += hintWidth(b) + 8;
            }
        }
        return height;
    }
    int top = 0;
    if (apply)
        _hint->hide();
    if (hasError) {
        const int errorHeight = _error->heightForWidth(width);
        if (apply) {
            _error->show();
            _error->setGeometry(0, 0, width, errorHeight);
        }
        top = errorHeight + 8;
    } else if (apply) {
        _error->hide();
    }
    // wrapRow returns the height of the button rows alone, so the room used by the error and the 8
    // px under it is added. Without an error top is 0 and the buttons start at the upper edge.
    return top + wrapRow(buttons, 0, top, width, 8, 6, true, apply);
}

// ---- NumField -----------------------------------------------------------------------------------

NumField::NumField(Params params, QWidget* parent)
    : QLineEdit(params.text, parent), _params(std::move(params)), _committed(_params.text) {
    // The base class is initialised before the members, so params.text is read for the line edit
    // before params is moved into _params.
    setObjectName(QStringLiteral("numField"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFixedWidth(_params.width);
    setEnabled(_params.enabled);
    setAccessibleName(_params.label);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    if (_params.amount)
        setValidator(new AmountInputFormatter(this));
    else
        setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9., ]*")), this));
    // textEdited is sent for the user's edits but not for setText, so a value set from code does
    // not come back through onChange. This validator setup limits which characters get in and does
    // not promise a number: without amount, "1,,2" is accepted.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (_params.onChange)
            _params.onChange(text);
    });
    setError(_params.error);
    restyle();
}

void NumField::setError(bool error) {
    _params.error = error;
    setProperty("error", error);
    restyle();
}

void NumField::setTexts(std::optional<QString> hint, const QString& label) {
    _params.hint = std::move(hint);
    _params.label = label;
    setAccessibleName(label);
    setPlaceholderText(shownHint());
}

void NumField::setUnit(std::optional<QString> unit) {
    if (unit == _params.unit)
        return;
    _params.unit = std::move(unit);
    setPlaceholderText(shownHint());
    update();
}

// The unit joins the hint only while the field has no focus and the hint starts with a digit: hint
// "0" with unit "kg" shows "0 kg". On focus it becomes "0", because paintEvent then draws the unit
// itself and it would appear twice. A hint in words is shown without the unit.
QString NumField::shownHint() const {
    if (!_params.hint)
        return QString();
    const QString& hint = *_params.hint;
    if (_params.unit && !hasFocus() && !hint.isEmpty() && hint.front().isDigit())
        return hint + u' ' + *_params.unit;
    return hint;
}

void NumField::restyle() {
    const TabroTheme& t = TabroTheme::of(this);
    const QColor focus = t.isDark() ? t.palette.darkAccent : t.palette.color;
    // Room kept free at the right for the unit that paintEvent draws: a unit 20 px wide gives 28,
    // and with the 10 px of plain padding the value ends 38 px from the edge, 8 px before the
    // unit. The font here must stay the one paintEvent uses.
    const int unitWidth =
        _params.unit ? QFontMetrics(tabroFont(14, 400)).horizontalAdvance(*_params.unit) + 8 : 0;
    setFont(tabroFont(15, 600));
    setPlaceholderText(shownHint());
    tabroSetFieldLook(this, {.border = _params.error ? t.problem.foreground : t.neutrals.fieldBorder,
                             .focusBorder = focus,
                             .disabledBorder = t.neutrals.divider,
                             .errorBorder = t.problem.foreground,
                             .radius = 10,
                             .padding = QMargins(10, 6, 10 + unitWidth, 6)});
}

void NumField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        restyle();
    QLineEdit::changeEvent(event);
}

void NumField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // The unit follows a value; an empty unfocused field carries it in its hint instead.
    if (!_params.unit || (text().isEmpty() && !hasFocus()))
        return;
    // Drawn after the base class, on top of the finished field. The 10 px at the right match the
    // plain padding in restyle, so the unit fills the room reserved for it.
    QPainter p(this);
    p.setFont(tabroFont(14, 400));
    p.setPen(TabroTheme::of(this).neutrals.muted);
    p.drawText(rect().adjusted(0, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter, *_params.unit);
}

void NumField::focusInEvent(QFocusEvent* event) {
    // What the field holds on entry becomes the value to compare with, so leaving without a change
    // does not call onCommit, even if code set the text in the meantime.
    _committed = text();
    QLineEdit::focusInEvent(event);
    setPlaceholderText(shownHint());
}

void NumField::focusOutEvent(QFocusEvent* event) {
    // The commit comes before the base class handles the event, so onCommit runs before QLineEdit
    // sends editingFinished. The hint is set last, once the focus is gone, and can carry the unit
    // again.
    commit();
    QLineEdit::focusOutEvent(event);
    setPlaceholderText(shownHint());
}

void NumField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The commit may close what holds the field.
        const QPointer<NumField> field(this);
        commit();
        // onNext may move the focus away, which calls commit again from focusOutEvent; the text
        // then equals _committed, so the value is not sent twice. The key is not passed to
        // QLineEdit, which therefore does not send returnPressed for it.
        if (field && _params.onNext)
            _params.onNext();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumField::commit() {
    if (text() == _committed)
        return;
    // Stored before the callback runs: if onCommit takes the focus from the field, the nested
    // commit finds nothing new and returns.
    _committed = text();
    if (_params.onCommit)
        _params.onCommit(_committed);
}

// ---- Dialogs ------------------------------------------------------------------------------------

namespace {
// A dialog with a title, a text 420 px wide, a text button and a filled one; each closes it
// with its own answer.
TabroRoute* openTwoButtons(QWidget* context, const QString& key, const QString& title, const QString& text,
                           const QString& noLabel, const QString& noKey, const QString& yesLabel,
                           const QString& yesKey, bool textAnswer = false) {
    // The builder captures by value, so it holds its own copies of the strings, which came in as
    // references, and does not depend on the caller's still being there when it runs.
    return showTabroDialog(
        context,
        [=](TabroRoute* route) {
            auto* body = tabroMakeLabel(nullptr, text);
            body->setObjectName(key + QStringLiteral(".text"));
            body->setFixedWidth(420);
            tabroStyleLabel(body, 14, 400, TabroTheme::of().neutrals.text);
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            row->addStretch(1);
            // The text button answers textAnswer and the filled one the opposite. By default that
            // is false for the text button and true for the filled one; confirmDiscard passes true
            // to swap them.
            row->addWidget(new TabroButton(TabroButtonParams{.label = noLabel,
                                                             .action = [route, textAnswer] { route->pop(textAnswer); },
                                                             .kind = TabroButtonKind::text,
                                                             .compact = true,
                                                             .key = noKey}));
            auto* yes =
                new TabroButton(TabroButtonParams{.label = yesLabel,
                                                  .action = [route, textAnswer] { route->pop(!textAnswer); },
                                                  .compact = true,
                                                  .key = yesKey});
            row->addWidget(yes);
            auto* frame = new TabroDialogFrame(
                TabroDialogFrameParams{.title = title, .content = body, .footer = footer});
            frame->setObjectName(key);
            return frame;
        },
        480);
}

// Waits for the route's result and reduces it to a bool. A route that ends without an answer
// counts as false, so closing the dialog by other means neither confirms an action nor discards
// changes.
QCoro::Task<bool> answerOf(TabroRoute* route) {
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await std::move(answerCall);
    co_return answer && answer->toBool();
}
} // namespace

// Not a coroutine itself: the dialog is opened and the labels are read from the context before the
// task is returned. The strings are therefore needed only during this call, and the context is not
// used here while the task waits.
QCoro::Task<bool> confirmAction(QWidget* context, QString confirmLabel, QString confirmKey, QString text,
                                QString title) {
    return answerOf(openTwoButtons(context, QStringLiteral("confirmAction"), title, text,
                                   TabroStrings::of(context).cancel(), QStringLiteral("cancelAction"),
                                   confirmLabel, confirmKey));
}

QCoro::Task<bool> confirmKeyed(QWidget* context, QString key, QString title, QString text, QString cancelLabel,
                               QString confirmLabel, QString confirmKey) {
    // The caller chooses the keys of the dialog and of the confirming button, while the cancelling
    // button keeps the same key as in confirmAction.
    return answerOf(openTwoButtons(context, key, title, text, cancelLabel, QStringLiteral("cancelAction"),
                                   confirmLabel, confirmKey));
}

// True means the changes are to be discarded. Discarding is on the text button and staying on the
// filled one, so textAnswer is true here; closing the dialog without a choice gives false and
// keeps the changes.
QCoro::Task<bool> confirmDiscard(QWidget* context) {
    const Strings& s = Strings::of(context);
    return answerOf(openTwoButtons(context, QStringLiteral("unsavedChanges"), s.unsavedTitle(),
                                   s.unsavedText(), s.discardChanges(), QStringLiteral("discardChanges"),
                                   s.stayOnCard(), QStringLiteral("stayOnCard"), true));
}

// ---- Input checks -------------------------------------------------------------------------------

std::optional<QString> positiveDecimal(const QString& text, int scale) {
    // Spaces, including the two no-break ones, are dropped and a comma becomes a point, so "1
    // 234,50" with scale 2 gives "1234.50". The result stays a text, which keeps the digits
    // exactly as typed, leading and trailing zeros included.
    QString clean;
    for (QChar c : text)
        if (!c.isSpace() && c != QChar(0x00A0) && c != QChar(0x202F))
            clean.append(c == u',' ? QChar(u'.') : c);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9]+(\\.[0-9]{1,%1})?").arg(std::max(1, scale))));
    // A point needs digits on both sides, so "5." and ".5" are refused, as are an empty text and a
    // sign. The std::max above keeps the repeat range {1,n} valid when scale is below 1.
    if (!pattern.match(clean).hasMatch())
        return std::nullopt;
    static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
    // The pattern lets "0" and "0.00" through; requiring one digit other than zero leaves only
    // values above zero.
    if (!clean.contains(nonZero))
        return std::nullopt;
    return clean;
}

// Accepts a whole number from 1 to 999999999 after dropping spaces: "12 000" gives 12000, while
// "0", "012" and "1,5" give none. Unlike positiveDecimal it leaves a comma in place, so the
// pattern refuses it. Nine digits at most fit easily into qint64, so the conversion cannot
// overflow and needs no check of its own.
std::optional<qint64> wholeTenge(const QString& text) {
    QString clean;
    for (QChar c : text)
        if (!c.isSpace() && c != QChar(0x00A0) && c != QChar(0x202F))
            clean.append(c);
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[1-9][0-9]{0,8}")));
    if (!pattern.match(clean).hasMatch())
        return std::nullopt;
    return clean.toLongLong();
}

#include "moc_card_parts.cpp"
