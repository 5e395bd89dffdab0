/*
 * Supplies width-aware form widgets and small helpers for measuring text, wording notices and
 * showing menus. Width questions climb from a widget to its page, and the answer decides whether
 * parts stand in a row or a stack. The widget classes create their children once in the
 * constructor; later restyling, a new language or a resize adjusts those same children. The
 * segmented button and the title bar derive their geometry from their texts, so a new width sends
 * them through arrange or apply again.
 */
#include "ui/common/form_helpers.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "state/menu/recipe_approval_records.h"
#include "theme/tabro_style.h"
#include "theme/tabro_theme_data.h"
#include "ui/app_screen.h"
#include "ui/common/announcers.h"
#include "ui/common/bound_texts.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

// The style is merged over the base style and scaled by the context's text scale, so the result
// grows with enlarged text.
double textWidth(const QWidget* context, const QString& text, const TabroTextStyle& style) {
    const QFont font = TabroTextStyle::base().merged(style).font(tabroTextScale(context));
    return QFontMetricsF(font).horizontalAdvance(text);
}

// Below the medium limit a tile takes half the room if that half is wide enough, else all of it. A
// 400 wide page leaves 352 and halves of 172: at text scale 1 the tile gets 172, at 1.3 a half
// would need 195, so it gets 352.
double tileWidthFor(double pageWidth, double textScale, double width) {
    if (pageWidth >= kMediumWidthFrom * textScale)
        return width;
    const double room = pageWidth - 48;
    const double half = (room - 8) / 2;
    return half >= 150 * textScale ? half : room;
}

// The search starts at the widget itself, so a page passed in is its own answer. A page is either
// an AppScreen or a widget with a PageScope as direct child; the nearest one wins.
const QWidget* pageOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<const AppScreen*>(w) || w->findChild<PageScope*>(QString(), Qt::FindDirectChildrenOnly))
            return w;
    return nullptr;
}

// Outside a page the widget's own width is returned, so the widget must not be null.
int pageWidthOf(const QWidget* widget) {
    const QWidget* page = pageOf(widget);
    return (page ? page : widget)->width();
}

namespace {
// Fields side by side on a page of medium width and wider, stacked on a narrow one: the row
// spans its column, so the page's class reaches it with a resize.
class FieldRow : public QWidget {
public:
    FieldRow(const QWidget* context, const std::vector<QWidget*>& fields) {
        setObjectName(QStringLiteral("fieldRow"));
        _box = new QBoxLayout(QBoxLayout::TopToBottom, this);
        _box->setContentsMargins(0, 0, 0, 0);
        _box->setSpacing(12);
        for (QWidget* field : fields)
            _box->addWidget(field, 1);
        // The row has no parent yet, so its first direction comes from the context; each resize
        // then asks for the row itself.
        follow(AppScreen::widthClassFor(context));
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        follow(AppScreen::widthClassFor(this));
    }

private:
    // The box's direction is the only record of the current state, and an unchanged class returns
    // before touching the layout. The box starts top to bottom, so a narrow start needs no change.
    void follow(WidthClass now) {
        const bool beside = now != WidthClass::narrow;
        if (beside == (_box->direction() == QBoxLayout::LeftToRight))
            return;
        _box->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        // Side by side, fields of unequal height line up at their tops; stacked, the alignment is
        // cleared so they fill their cells again.
        for (int i = 0; i < _box->count(); ++i)
            if (QWidget* field = _box->itemAt(i)->widget())
                _box->setAlignment(field, beside ? Qt::AlignTop : Qt::Alignment());
    }
    QBoxLayout* _box;
};
} // namespace

double tileWidth(const QWidget* context, double width) {
    // Outside a page (a window of its own) the window is the room: a tile's own width would
    // decide the width it is given.
    const QWidget* page = pageOf(context);
    // Text scale comes from the context even when the width comes from its page or window.
    return tileWidthFor((page ? page : context->window())->width(), tabroTextScale(context), width);
}

QWidget* fieldRow(const QWidget* context, const std::vector<QWidget*>& fields) {
    return new FieldRow(context, fields);
}

// ---- FitSegmentedButton -------------------------------------------------------------------------

namespace {
TabroTextStyle segmentStyle() {
    return TabroTextStyle{.size = 14, .weight = 700, .lineHeight = 0, .letterSpacing = std::nullopt};
}
} // namespace

FitSegmentedButton::FitSegmentedButton(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("fitSegmented"));
    // A row of choices: the layout check tells one stacked while a row would hold it.
    setProperty("tabroOneRow", true);
    // Labels must be resolved before the loop below creates the buttons from them.
    for (FitSegment& segment : _params.segments)
        if (segment.labelOf)
            segment.label = segment.labelOf(Strings::of(parent));
    for (const FitSegment& segment : _params.segments) {
        auto* button = new QPushButton(segment.icon, segment.label, this);
        button->setObjectName(segment.key.isEmpty() ? QStringLiteral("segment-") + segment.value.toString()
                                                    : segment.key);
        button->setCheckable(true);
        button->setChecked(segment.value == _params.selected);
        button->setCursor(Qt::PointingHandCursor);
        // The click handler outlives this loop, so it holds its own copy of the value rather than
        // the segment reference.
        const QVariant value = segment.value;
        connect(button, &QPushButton::clicked, this, [this, value] {
            _params.selected = value;
            // A checkable button toggles itself on click, so pressing the selected segment would
            // uncheck it; setting every button from the value keeps the choice in place. The
            // callback runs on such a repeated press too.
            for (size_t i = 0; i < _buttons.size(); ++i)
                _buttons[i]->setChecked(_params.segments[i].value == value);
            if (_params.onChanged)
                _params.onChanged(value);
        });
        _buttons.push_back(button);
    }
    restyle();
    // Its own width is not given yet: the parent's, or (a window of its own) its own less margins.
    arrange(parentWidget() ? parentWidget()->width() : width() - 32);
}

void FitSegmentedButton::setLabels(const QStringList& labels) {
    // Labels are matched by position. Surplus ones are ignored, and buttons beyond the end of a
    // shorter list keep their text.
    for (size_t i = 0; i < _buttons.size() && i < size_t(labels.size()); ++i) {
        _params.segments[i].label = labels[qsizetype(i)];
        _buttons[i]->setText(labels[qsizetype(i)]);
    }
    // Longer names may no longer fit in one row.
    if (isVisible() || parentWidget())
        arrange(width() > 0 ? width() : (parentWidget() ? parentWidget()->width() : width() - 32));
}

void FitSegmentedButton::retranslate() {
    QStringList labels;
    bool followed = false;
    for (const FitSegment& segment : _params.segments) {
        // Segments with a fixed label contribute it unchanged, which keeps the list aligned with
        // the buttons. If no segment has labelOf, nothing is set at all.
        labels << (segment.labelOf ? segment.labelOf(Strings::of(this)) : segment.label);
        followed = followed || bool(segment.labelOf);
    }
    if (followed)
        setLabels(labels);
}

// A widest label of 60 gives 60 + 24 + 2 = 86, or 112 with the selected mark. The 24 and 2 equal
// the side paddings and borders that restyle sets, so a change there belongs here as well.
double FitSegmentedButton::segmentWidth(double widestLabel, bool showSelectedMark) {
    return widestLabel + 24 + (showSelectedMark ? 26 : 0) + 2;
}

// Every segment counts as wide as the widest: three of 112 need 336, so they stand in a row at 340
// and stack at 330.
bool FitSegmentedButton::horizontalIn(double segment, size_t count, double available) {
    return segment * double(count) <= available;
}

// Measures with segmentStyle, whose size and weight must stay equal to the font restyle puts on
// the buttons, or the row test would judge text of another width.
double FitSegmentedButton::widestLabel() const {
    double widest = 0;
    for (const FitSegment& segment : _params.segments)
        widest = std::max(widest,
                          textWidth(this, segment.label, segmentStyle()) + (segment.icon.isNull() ? 0 : 26));
    return widest;
}

// Describes the row form even while the buttons are stacked, so a parent with enough room can
// bring the row back. A button whose own hint exceeds the computed segment width counts with its
// hint.
QSize FitSegmentedButton::sizeHint() const {
    const int segment = int(std::ceil(segmentWidth(widestLabel(), _params.showSelectedMark)));
    int width = 0;
    int height = 0;
    for (const QAbstractButton* b : _buttons) {
        width += std::max(segment, b->sizeHint().width());
        height = std::max(height, b->sizeHint().height());
    }
    return {width, height};
}

QSize FitSegmentedButton::minimumSizeHint() const {
    // As narrow as one segment, as low as one row: the height at a width is heightForWidth's.
    int width = 0;
    int height = 0;
    for (const QAbstractButton* b : _buttons) {
        width = std::max(width, b->minimumSizeHint().width());
        height = std::max(height, b->sizeHint().height());
    }
    return {width, height};
}

// Uses the same row test as arrange, so the height promised for a width fits the form taken at
// that width. Three buttons 36 high give 36 in a row and 108 stacked.
int FitSegmentedButton::heightForWidth(int width) const {
    const bool row = horizontalIn(segmentWidth(widestLabel(), _params.showSelectedMark), _params.segments.size(), width);
    int height = 0;
    for (const QAbstractButton* b : _buttons)
        height = row ? std::max(height, b->sizeHint().height()) : height + b->sizeHint().height();
    return height;
}

void FitSegmentedButton::resizeEvent(QResizeEvent* event) {
    arrange(width());
    TabroControl::resizeEvent(event);
}

void FitSegmentedButton::arrange(int width) {
    const bool horizontal =
        horizontalIn(segmentWidth(widestLabel(), _params.showSelectedMark), _params.segments.size(), width);
    // The first call has no layout and therefore builds one whatever the direction; later calls
    // rebuild only when the direction flips.
    if (layout() && horizontal == _horizontal)
        return;
    _horizontal = horizontal;
    // A widget holds one layout at a time, so the old one must go before the new one is created.
    // Deleting it leaves the buttons alive, as they are children of this widget.
    delete layout();
    QBoxLayout* box = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this))
                                 : static_cast<QBoxLayout*>(new QVBoxLayout(this));
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    for (QAbstractButton* b : _buttons)
        box->addWidget(b);
    // The corner radius depends on the direction just stored, so the look is applied again after a
    // flip.
    restyle();
}

void FitSegmentedButton::restyle() {
    const TabroTheme& t = theme();
    const int radius = _horizontal ? 20 : 12;
    const TabroButtonLook look{.ink = t.neutrals.text,
                               .fill = t.neutrals.surface,
                               .border = t.neutrals.outline,
                               .borderWidth = 1,
                               .radius = radius,
                               .padding = QMargins(12, 8, 12, 8),
                               .checkedInk = t.palette.onSoft,
                               .checkedFill = t.palette.soft};
    for (QAbstractButton* b : _buttons) {
        if (auto* push = qobject_cast<QPushButton*>(b))
            tabroSetButtonLook(push, look);
        b->setFont(tabroFont(14, 700));
    }
}

// ---- LabeledField --------------------------------------------------------------------------------

LabeledField::LabeledField(QString label, QWidget* field, QWidget* parent)
    : TabroControl(parent), _label(tabroMakeLabel(this, label)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(_label);
    column->addWidget(field);
    inkLabel(_label, 12, 400, LabelInk::muted);
}

void followPlaceholder(QLineEdit* field, CatalogueText text) {
    // The text is called here before the next line moves it into the callback.
    field->setPlaceholderText(text(Strings::of(field)));
    retextOnLanguage(field, [field, text = std::move(text)] { field->setPlaceholderText(text(Strings::of(field))); });
}

// Delegates with an empty label, then binds the real text, so the label is worded by the catalogue
// in the current language.
LabeledField::LabeledField(CatalogueText label, QWidget* field, QWidget* parent)
    : LabeledField(QString(), field, parent) {
    boundTexts(this).text(_label, std::move(label));
}

void LabeledField::setLabel(const QString& label) {
    _label->setText(label);
}

// ---- IntercomStatusLine -------------------------------------------------------------------------

IntercomStatusLine::IntercomStatusLine(QString code, QWidget* parent)
    : TabroControl(parent), _code(std::move(code)), _icon(new QLabel(this)),
      _text(tabroMakeLabel(this, {}, false)) {
    setObjectName(QStringLiteral("intercomStatus"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(_icon);
    row->addWidget(_text, 1);
    // The code is captured by value, so the wording does not depend on this widget's member.
    boundTexts(this).text(_text, [code = _code](const Strings& s) { return s.delivery().intercomStatus(code); });
    restyle();
}

void IntercomStatusLine::restyle() {
    const TabroTheme& t = theme();
    // The one code that changes the look: it shows the warning mark and makes the text heavier and
    // attention coloured. Any other code gets the plain look.
    const bool broken = _code == u"BROKEN";
    _icon->setVisible(broken);
    if (broken) {
        // 36 pixels at ratio 2 give a drawing space of 18 by 18, which the coordinates below use.
        // The ink is painted into the pixmap, so a theme change needs a new drawing.
        QPixmap mark(36, 36);
        mark.setDevicePixelRatio(2);
        mark.fill(Qt::transparent);
        QPainter p(&mark);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink = t.attention.foreground;
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(QPolygonF({QPointF(9, 2), QPointF(16.5, 15.5), QPointF(1.5, 15.5)}));
        p.drawLine(QPointF(9, 7), QPointF(9, 11));
        p.drawPoint(QPointF(9, 13.4));
        _icon->setPixmap(mark);
    }
    tabroStyleLabel(_text, 15, broken ? 700 : 600, broken ? t.attention.foreground : t.neutrals.icon);
}

// ---- TitledBar ----------------------------------------------------------------------------------

TitledBar::TitledBar(QString title, std::vector<QWidget*> actions, QWidget* leading, QString titleKey,
                     QWidget* parent)
    : TabroControl(parent), _title(tabroMakeLabel(this, title)), _actions(std::move(actions)),
      _leading(leading) {
    setObjectName(QStringLiteral("titledBar"));
    if (!titleKey.isEmpty())
        _title->setObjectName(titleKey);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 8, 8);
    row->setSpacing(8);
    if (_leading)
        row->addWidget(_leading);
    row->addWidget(_title, 1);
    for (QWidget* a : _actions)
        row->addWidget(a);
    apply();
}

// Inside a window scope the title is hidden, so the bar is 44 high for its actions, or 0 without
// any.
int TitledBar::barHeight() const {
    if (WindowScope::maybeOf(this))
        return _actions.empty() ? 0 : 44;
    // The title wraps in what the bar leaves it beside the leading part and the actions.
    int room = width() - 24;
    // The 24 above is the row's left and right margins, and each neighbour also costs a spacing of
    // 8. At width 400, a leading part of 40 and two actions of 40 leave 376 - 48 - 96 = 232 for
    // the title.
    if (_leading)
        room -= _leading->sizeHint().width() + 8;
    for (const QWidget* action : _actions)
        room -= action->sizeHint().width() + 8;
    // The 16 is the top and bottom margins. The title is measured at 40 or wider even if its
    // neighbours use up the bar, and the bar never gets lower than 56.
    return std::max(56, _title->heightForWidth(std::max(40, room)) + 16);
}

void TitledBar::resizeEvent(QResizeEvent* event) {
    // Fixing the height can cause another resize, but barHeight reads the width and not the
    // height, so the second pass arrives at the same value and settles.
    apply();
    TabroControl::resizeEvent(event);
}

bool TitledBar::event(QEvent* event) {
    // A new parent can move the bar into or out of a window scope, which changes the title's
    // visibility and the height.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        apply();
    return TabroControl::event(event);
}

void TitledBar::apply() {
    const bool inWindow = WindowScope::maybeOf(this);
    _title->setVisible(!inWindow);
    const bool narrow = AppScreen::widthClassFor(this) == WidthClass::narrow;
    // Inter's figures are proportional by default (Qt 6.4 sets no font features).
    _title->setFont(tabroFont(narrow ? 16 : 22, narrow ? 500 : 400));
    tabroSetTextColor(_title, theme().neutrals.text);
    // Comes last because the title's wrapped height depends on the font set above.
    setFixedHeight(barHeight());
}

// ---- Others -------------------------------------------------------------------------------------

bool periodPickerFramed(const QWidget* context) {
    // The whole window's width decides, not that of the context or its page; exactly 600 already
    // counts as framed.
    return context->window()->width() >= 600;
}

TabroNotice* approveReportNotice(const QWidget* context, const RecipeApprovalReport& report) {
    Q_UNUSED(context);
    const bool allPassed = report.failed.isEmpty();
    // Tone and the presence of a text are settled here from the report; the words come from the
    // binding below. No parent is passed, so the caller has to place the notice.
    auto* notice = new TabroNotice(
        TabroNoticeParams{.tone = allPassed ? TabroStatus::success : TabroStatus::attention,
                          .title = QString(),
                          .text = allPassed ? std::nullopt : std::optional<QString>(QString()),
                          .icon = {},
                          .trailing = nullptr,
                          .key = QStringLiteral("approveReport")});
    // Worded by itself, so a new language keeps the notice.
    boundTexts(notice).bind(notice, [notice, report](const Strings& s) {
        QStringList lines;
        for (const RecipeApprovalFailure& failure : report.failed)
            lines.append(s.control().approveFailed(failure.name, failure.reason));
        // Each failure gets its own line under the title, which states the approved and failed
        // counts. The report is captured by value, so the notice can be worded again after the
        // caller's report is gone.
        notice->setTexts(s.control().approveReport(report.approved, int(report.failed.size())),
                         report.failed.isEmpty() ? std::nullopt : std::optional<QString>(lines.join(u'\n')));
    });
    return notice;
}

QCoro::Task<std::optional<QVariant>> showMenuAt(QWidget* context, QPoint globalPosition,
                                                std::vector<MenuEntry> entries) {
    const TabroOwnerWatch<QWidget> page(context);
    // Shared between this coroutine and the item actions, so the slot exists as long as either may
    // use it. It stays empty if the menu closes without a choice.
    auto chosen = std::make_shared<std::optional<QVariant>>();
    std::vector<TabroMenuItem> items;
    for (const MenuEntry& entry : entries)
        items.push_back(TabroMenuItem{.id = entry.key,
                                      .label = entry.label,
                                      .action = [chosen, value = entry.value] { *chosen = value; }});
    TabroRoute* route = showTabroMenu(context, items, globalPosition);
    auto closedCall = TabroRoute::result(route);
    co_await page.step(closedCall);
    // The choice comes from the slot an action filled, not from the route's result. A chosen entry
    // with an invalid QVariant still returns a filled optional, so callers can tell it from a
    // dismissed menu.
    co_return *chosen;
}

// Takes the pointer by reference so that the caller's own variable is emptied too and cannot be
// used for the dropped widget afterwards.
void dropLater(QWidget*& widget) {
    tabroDropLater(widget);
    widget = nullptr;
}

#include "moc_form_helpers.cpp"
