/*
 * Lays out a list and its detail either next to each other or one in place of the other, and draws
 * the rows such lists are made of. Every change of size, detail or list width runs through
 * relayout, which derives one of three modes from the width and from whether a detail is set, and
 * refills the detail pane only when that mode changes. Rows come as widgets or as plain data
 * painted by a list; both measure and draw their texts through the same static functions, so a
 * height computed without a widget matches what is painted.
 */
#include "widgets/master_detail.h"

#include "theme/motion.h"
#include "theme/tabro_pressable.h"
#include "widgets/components.h"
#include "widgets/painted_list.h"
#include "widgets/screen_parts.h"

#include <QEvent>
#include <QHash>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The card that frames each pane: surface, corner radius 16, a border line, content clipped.
class Pane : public TabroControl {
public:
    explicit Pane(QWidget* parent) : TabroControl(parent) {
        auto* l = new QVBoxLayout(this);
        // The one-pixel margin keeps the child off the border line, which is painted on the
        // outermost pixels.
        l->setContentsMargins(1, 1, 1, 1);
    }
    // Makes child the only content; nullptr leaves the pane empty. Widgets that were here before
    // are hidden and left without a parent, not deleted, so whoever owns them must keep track of
    // them. Passing the child already held only puts it back into the layout.
    void hold(QWidget* child) {
        auto* l = layout();
        while (l->count() > 0) {
            QLayoutItem* item = l->takeAt(0);
            if (QWidget* w = item->widget(); w && w != child) {
                w->hide();
                w->setParent(nullptr);
            }
            // takeAt hands the layout item to the caller, so it is deleted here; the widget it
            // wrapped is not touched by that.
            delete item;
        }
        if (child) {
            l->addWidget(child);
            child->show();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(theme().neutrals.border, 1));
        p.setBrush(theme().neutrals.surface);
        // The half-pixel inset centres the one-pixel pen on whole pixels, so the straight edges
        // stay sharp and nothing falls outside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    }
    void resizeEvent(QResizeEvent* e) override {
        TabroControl::resizeEvent(e);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 16, 16);
        // Children paint over their parent, so the rounded brush alone would leave their square
        // corners visible; the mask cuts them off and has to be rebuilt for each size.
        setMask(QRegion(clip.toFillPolygon().toPolygon()));
    }
};

// The header knows the panes only as QWidget. The cast is unchecked: pass only _listPane or
// _detailPane, which the constructor creates as Pane.
Pane* pane(QWidget* w) { return static_cast<Pane*>(w); }
} // namespace

// ---- selected mark

TabroSelectedMark* TabroSelectedMark::attach(QWidget* target, bool selected) {
    if (!selected)
        return nullptr;
    return new TabroSelectedMark(target);
}

// The mark is a child of its target and dies with it. It lets the mouse through, so presses on the
// bar still reach the row, and raises itself over the siblings that exist by now; attach it after
// the row's other children. The explicit show is needed for a target that is already visible.
TabroSelectedMark::TabroSelectedMark(QWidget* target) : TabroControl(target) {
    setObjectName(QStringLiteral("tabroSelectedMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    target->installEventFilter(this);
    follow();
    show();
    raise();
}

// A target 52 high gets a bar from 6 to 46, so 40 high; one of 12 or less gets a bar of no height.
void TabroSelectedMark::follow() {
    const QWidget* t = parentWidget();
    setGeometry(0, 6, 4, std::max(0, t->height() - 12));
}

bool TabroSelectedMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        follow();
    // The event is only observed: returning true would keep the target from seeing its own resize.
    return false;
}

void TabroSelectedMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(theme().action());
    p.drawRoundedRect(QRectF(rect()), 2, 2);
}

void TabroSelectedMark::paintBeside(QPainter& p, const QRectF& row, const TabroTheme& theme) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(theme.action());
    // Must stay the same geometry as follow, so that painted rows and widget rows carry the same
    // bar.
    p.drawRoundedRect(QRectF(row.left(), row.top() + 6, 4, std::max(0.0, row.height() - 12)), 2, 2);
    p.restore();
}

// ---- master-detail

TabroMasterDetail::TabroMasterDetail(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _placeholder(_params.placeholder) {
    setObjectName(QStringLiteral("tabroMasterDetail"));
    // Lets the widget take the keyboard focus by click or tab, so that the back keys handled in
    // keyPressEvent can arrive.
    setFocusPolicy(Qt::StrongFocus);
    _listPane = new Pane(this);
    _listPane->setObjectName(QStringLiteral("masterList"));
    _page = new QWidget(this);
    auto* col = new QVBoxLayout(_page);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(10);
    _backRow = new QWidget(_page);
    auto* row = new QHBoxLayout(_backRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // The button gets its own copy of the callback; without an onClose it gets an empty function.
    auto onClose = _params.onClose;
    _back = new TabroRoundButton(TabroRoundButton::Glyph::back, _params.backLabel,
                                 onClose ? std::function<void()>([onClose] { onClose(); }) : std::function<void()>(), true,
                                 _backRow);
    _back->setObjectName(QStringLiteral("masterBack"));
    _caption = new QLabel(_backRow);
    _caption->setObjectName(QStringLiteral("masterCaption"));
    // Captions are shown literally, even when they contain something that looks like markup.
    _caption->setTextFormat(Qt::PlainText);
    _caption->setWordWrap(true);
    _caption->setFont(tabroKitFont(14));
    tabroSetTextColor(_caption, theme().neutrals.muted);
    row->addWidget(_back);
    row->addWidget(_caption, 1);
    col->addWidget(_backRow);
    _detailPane = new Pane(_page);
    _detailPane->setObjectName(QStringLiteral("masterDetail"));
    col->addWidget(_detailPane, 1);
    pane(_listPane)->hold(_params.master);
    // _mode is still -1 here, so this first pass counts as a change and puts the initial detail or
    // placeholder into its pane.
    relayout(false);
}

TabroMasterDetail::~TabroMasterDetail() {
    // Out of the tree it is nobody's child; in a pane it goes with the pane.
    if (_placeholder && !_placeholder->parentWidget())
        delete _placeholder.data();
}

// Larger text needs more room, so the breakpoint grows with it: 1000 at a text scale of 1.5 asks
// for a width of 1500.
bool TabroMasterDetail::sideBySide(const QWidget* context, double width, int breakpoint) {
    return width >= breakpoint * tabroTextScale(context);
}

bool TabroMasterDetail::isSideBySide() const { return sideBySide(this, width(), _params.breakpoint); }

void TabroMasterDetail::setBackLabel(const QString& label) {
    _params.backLabel = label;
    _back->setToolTip(label);
    _back->setAccessibleName(label);
}

void TabroMasterDetail::setDetailCaption(const QString& caption) {
    // Kept in the parameters too, because relayout writes the caption again from there at each
    // change of mode.
    _params.detailCaption = caption;
    _caption->setText(caption);
    _caption->setVisible(!caption.isEmpty());
}

void TabroMasterDetail::setDetail(QWidget* detail, const QString& detailCaption) {
    if (_params.detail && _params.detail != detail) {
        _params.detail->hide();
        _params.detail->setParent(nullptr);
    }
    _params.detail = detail;
    _params.detailCaption = detailCaption;
    // No mode is -1, so relayout sees a change and swaps the pane's content even if the mode comes
    // out the same, as when one detail follows another (2 and again 2) or a detail replaces the
    // placeholder on a wide frame (0 and again 0).
    _mode = -1;
    relayout(true);
}

void TabroMasterDetail::setMasterWidth(int width) {
    if (_params.masterWidth == width)
        return;
    _params.masterWidth = width;
    relayout(false);
}

// Modes: 0 is list and detail side by side, 1 the list alone, 2 the detail page alone. The mode is
// chosen from the full width, while the geometry uses what the insets leave. Content is swapped
// only on a change of mode; positions are set on each call, so plain resizing never takes the
// detail out of its pane.
void TabroMasterDetail::relayout(bool animate) {
    const QRect inner = rect().marginsRemoved(_params.insets);
    const bool wide = isSideBySide();
    const int mode = wide ? 0 : (_params.detail ? 2 : 1);
    const bool changed = mode != _mode;
    if (changed) {
        // The placeholder appears only on a wide frame without a detail; in mode 1 this is nullptr
        // and the pane is emptied.
        QWidget* shown = wide ? (_params.detail ? _params.detail : _params.placeholder) : _params.detail;
        if (!wide && _params.placeholder && _params.placeholder->parentWidget() == _detailPane) {
            _params.placeholder->hide();
            _params.placeholder->setParent(nullptr);
        }
        pane(_detailPane)->hold(shown);
        _caption->setText(_params.detailCaption);
        _caption->setVisible(!_params.detailCaption.isEmpty());
        _backRow->setVisible(mode == 2);
        // The page carries its name only while it stands in for the list, so a lookup by that name
        // finds nothing in the other modes.
        _page->setObjectName(mode == 2 ? QStringLiteral("masterDetailPage") : QString());
    }
    if (mode == 0) {
        _listPane->setGeometry(inner.left(), inner.top(), std::min(_params.masterWidth, inner.width()), inner.height());
        const int x = inner.left() + _params.masterWidth + _params.gap;
        // QRect::right() is the last pixel inside, hence the + 1. With no insets, a width of 1200,
        // a list of 320 and a gap of 16, the page starts at 336 and is 864 wide. A list wider than
        // the frame leaves the page a width of 0.
        _page->setGeometry(x, inner.top(), std::max(0, inner.right() + 1 - x), inner.height());
        _listPane->show();
        _page->show();
    } else if (mode == 1) {
        _listPane->setGeometry(inner);
        _listPane->show();
        _page->hide();
    } else {
        _page->setGeometry(inner);
        _listPane->hide();
        _page->show();
    }
    // On narrow windows list and detail page cross-fade.
    if (changed && animate && _mode != -1 && mode != 0 && _mode != 0)
        tabroPageTransition(mode == 2 ? _page : _listPane);
    _mode = mode;
}

void TabroMasterDetail::resizeEvent(QResizeEvent*) { relayout(false); }

// The caption's colour was set on the label and must be set again for a new theme; the painted
// parts read the theme each time they paint.
void TabroMasterDetail::restyle() {
    tabroSetTextColor(_caption, theme().neutrals.muted);
    update();
}

// Answers true when the back request was used up. Side by side, without a detail or without a
// callback there is nothing to go back from, and the callers pass the event on to the base class.
// It changes no layout itself: that happens when the screen answers with setDetail.
bool TabroMasterDetail::interceptBack() {
    if (isSideBySide() || !_params.detail || !_params.onClose)
        return false;
    // The local copy keeps the callback alive while it runs, even if it leads to this widget being
    // deleted; nothing after the call touches a member.
    auto onClose = _params.onClose;
    onClose();
    return true;
}

void TabroMasterDetail::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) && interceptBack()) {
        event->accept();
        return;
    }
    TabroControl::keyPressEvent(event);
}

void TabroMasterDetail::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::BackButton && interceptBack()) {
        event->accept();
        return;
    }
    TabroControl::mouseReleaseEvent(event);
}

// ---- master rows

TabroMasterSection::TabroMasterSection(Params params, QWidget* parent) : TabroPressable(parent), _params(std::move(params)) {
    setOnTap(_params.onTap);
    setRadius(10);
    setAccessibleName(_params.title);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, _params.trailing ? 1 : 7, 6, _params.trailing ? 1 : 7);
    // The layout holds only the trailing widget, pushed to the right by the stretch; title and
    // note are painted in paintEvent.
    row->addStretch(1);
    if (_params.trailing)
        row->addWidget(_params.trailing);
    TabroSelectedMark::attach(this, _params.selected);
}

QSize TabroMasterSection::sizeHint() const {
    // The 2 and 14 are the top and bottom margins from the constructor, 1 or 7 twice. Without a
    // trailing widget the height is 17 + 14 = 31; with one, it is that widget's hint plus 2, but
    // at least 19.
    const int h = int(std::ceil(13 * 1.3)) + (_params.trailing ? 2 : 14);
    return {200, std::max(h, _params.trailing ? _params.trailing->sizeHint().height() + 2 : 0)};
}

void TabroMasterSection::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& t = theme();
    if (_params.selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(t.palette.soft);
        p.drawRoundedRect(QRectF(rect()), 10, 10);
    }
    // The text ends 6 px before the trailing widget, or before the right edge: a width of 200
    // without a trailing widget leaves a box of 184 from x = 10.
    const double right = _params.trailing ? _params.trailing->geometry().left() - 6 : width() - 6;
    const QRectF box(10, 0, std::max(0.0, right - 10), height());
    const QFont tf = tabroKitFont(13, 600);
    p.setFont(tf);
    p.setPen(_params.selected ? t.palette.onSoft : t.neutrals.icon);
    const QString title = QFontMetricsF(tf).elidedText(_params.title, Qt::ElideRight, box.width());
    p.drawText(box, Qt::AlignVCenter | Qt::AlignLeft, title);
    if (!_params.note.isEmpty()) {
        // The title is elided first and takes what it needs; the note starts two spaces after it
        // and is elided into whatever is left, never less than 0.
        const double tw = QFontMetricsF(tf).horizontalAdvance(title + QStringLiteral("  "));
        const QFont nf = tabroKitFont(13, 400);
        p.setFont(nf);
        p.setPen(t.neutrals.muted);
        p.drawText(box.adjusted(tw, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetricsF(nf).elidedText(_params.note, Qt::ElideRight, std::max(0.0, box.width() - tw)));
    }
    paintOverlay(p);
}

TabroMasterRow::TabroMasterRow(Params params, QWidget* parent) : TabroPressable(parent), _params(std::move(params)) {
    setOnTap(_params.onTap);
    setTexts(_params.title, _params.subtitle);
    setProperty("selected", _params.selected);
    setMinimumHeight(52);
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Makes layouts ask heightForWidth, since wrapped texts make the row taller as it gets
    // narrower.
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    // The trailing widget is in no layout: resizeEvent places it. It is adopted before the mark is
    // attached, so the mark lies on top.
    if (_params.trailing)
        _params.trailing->setParent(this);
    TabroSelectedMark::attach(this, _params.selected);
}

namespace {
// Takes off 10 px at each side and, with a trailing part, its width and a gap of 8: a row of 280
// with a trailing part of 60 leaves 192. At least 1, so that wrapping never gets an empty or
// negative width.
double rowTextWidth(int width, int trailingWidth) {
    return std::max(1, width - 20 - (trailingWidth > 0 ? trailingWidth + 8 : 0));
}

// A text wrapped at words in the width: a text that fits one line is that font's line, told
// without laying it out, so that lists of thousands of rows measure fast.
double wrappedTextHeight(const QFont& font, double width, const QString& text) {
    const QFontMetricsF metrics(font);
    const QRectF room(0, 0, width, 1e6);
    // Rounding the width down keeps the short cut from claiming a fit that the real width does not
    // give. Empty texts take the full measurement below.
    if (!text.isEmpty() && tabroFitsOneLine(font, int(std::floor(width)), text)) {
        // One line height per font, kept for the life of the program. The table has no lock, so
        // calls must stay on one thread.
        static QHash<QString, double> lines;
        const QString key = font.key();
        const auto known = lines.constFind(key);
        if (known != lines.cend())
            return *known;
        return lines[key] = metrics.boundingRect(room, Qt::TextWordWrap, QStringLiteral("X")).height();
    }
    return metrics.boundingRect(room, Qt::TextWordWrap, text).height();
}
} // namespace

void TabroMasterRow::setTexts(const QString& title, const QString& subtitle) {
    _params.title = title;
    _params.subtitle = subtitle;
    setAccessibleName(subtitle.isEmpty() ? title : title + QStringLiteral(", ") + subtitle);
    // New texts may wrap to another number of lines, so the layout has to ask for the height
    // again.
    updateGeometry();
    update();
}

int TabroMasterRow::trailingWidth() const {
    return _params.trailing ? _params.trailing->sizeHint().width() : 0;
}

// Title, a gap of 2 and the subtitle if there is one, plus 16 of padding, at least 52. A title of
// two lines, 36 high, over a subtitle of 16 gives 36 + 2 + 16 + 16 = 70. Fonts and gaps must match
// paintRow, or texts would be cut off or sit unevenly.
int TabroMasterRow::rowHeight(int width, const QString& title, const QString& subtitle, int trailingWidth) {
    const double w = rowTextWidth(width, trailingWidth);
    double h = wrappedTextHeight(tabroKitFont(15, 600), w, title);
    if (!subtitle.isEmpty())
        h += 2 + wrappedTextHeight(tabroKitFont(13), w, subtitle);
    return std::max(52, int(std::ceil(h)) + 16);
}

int TabroMasterRow::heightForWidth(int width) const {
    return rowHeight(width, _params.title, _params.subtitle, trailingWidth());
}

QSize TabroMasterRow::sizeHint() const { return {280, heightForWidth(280)}; }

void TabroMasterRow::resizeEvent(QResizeEvent* e) {
    TabroPressable::resizeEvent(e);
    if (_params.trailing) {
        const QSize s = _params.trailing->sizeHint();
        // In a row of 280 by 52, a hint of 60 by 24 lands at x = 210, y = 14; the texts end at
        // 202, which leaves the gap of 8 from rowTextWidth.
        _params.trailing->setGeometry(width() - 10 - s.width(), (height() - s.height()) / 2, s.width(), s.height());
    }
}

void TabroMasterRow::paintRow(QPainter& p, const QRect& box, const TabroTheme& t, const QString& title,
                              const QString& subtitle, bool selected, int trailingWidth) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(t.palette.soft);
        p.drawRoundedRect(QRectF(box), 12, 12);
    }
    const double w = rowTextWidth(box.width(), trailingWidth);
    const QFont tf = tabroKitFont(15, 600);
    const double th = wrappedTextHeight(tf, w, title);
    double sh = 0;
    const QFont sf = tabroKitFont(13);
    if (!subtitle.isEmpty())
        sh = 2 + wrappedTextHeight(sf, w, subtitle);
    // sh already includes the gap of 2, so the block is centred as a whole: in a box 52 high with
    // texts of 18 and 16, the title starts at 8 and the subtitle at 28.
    double y = box.top() + (box.height() - th - sh) / 2;
    p.setFont(tf);
    p.setPen(selected ? t.palette.onSoft : t.neutrals.text);
    p.drawText(QRectF(box.left() + 10, y, w, th), Qt::TextWordWrap, title);
    if (!subtitle.isEmpty()) {
        y += th + 2;
        p.setFont(sf);
        p.setPen(t.neutrals.muted);
        p.drawText(QRectF(box.left() + 10, y, w, sh), Qt::TextWordWrap, subtitle);
    }
    p.restore();
}

// ---- TabroStandardRow -------------------------------------------------------------------------

QFont TabroStandardRow::amountFont() const {
    QFont font = tabroKitFont(amountSize, 600);
    font.setStrikeOut(amountStruck);
    return font;
}

// A width set by the list wins, which lines up the amounts of several rows. Otherwise the wider of
// chip and amount counts, the amount with 4 px to spare; 0 when the row has neither.
int TabroStandardRow::trailingWidth() const {
    if (trailing)
        return *trailing;
    const int chipWidth = chip.isEmpty() ? 0 : TabroChip::chipSize(chip).width();
    const int amountWidth = amount.isEmpty() ? 0 : QFontMetrics(amountFont()).horizontalAdvance(amount) + 4;
    return std::max(chipWidth, amountWidth);
}

QString TabroStandardRow::measureKey() const {
    // The separator character keeps different splits apart: title "ab" with subtitle "c" gives
    // another key than "a" with "bc".
    return title + u'\x1f' + subtitle + u'\x1f' + QString::number(trailingWidth());
}

int TabroStandardRow::height(int width) const {
    const int base = TabroMasterRow::rowHeight(width, title, subtitle, trailingWidth());
    if (amount.isEmpty() || chip.isEmpty())
        return base;
    // The amount over the chip needs its own room.
    const int stack = QFontMetrics(amountFont()).height() + 4 + TabroChip::chipSize(chip).height();
    // An amount 18 high over a chip of 24 makes a stack of 46 and, with the same padding of 16 as
    // the texts, a row of at least 62.
    return std::max(base, stack + 16);
}

void TabroStandardRow::paint(QPainter& p, const QRect& box, const TabroTheme& t, const TabroRowState& state) const {
    // Paints from back to front: tint, row texts, amount, chip, mark, then hover and focus. A
    // selected row skips the tint because paintRow fills the same area with the selection colour.
    if (tint && !selected) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(t.status(*tint).background);
        p.drawRoundedRect(QRectF(box), 12, 12);
        p.restore();
    }
    const int trailing = trailingWidth();
    TabroMasterRow::paintRow(p, box, t, title, subtitle, selected, trailing);
    const int right = box.right() + 1 - 10;
    const QSize chipSize = chip.isEmpty() ? QSize() : TabroChip::chipSize(chip);
    // The local variable hides the method of the same name, hence the this->.
    const QFont amountFont = this->amountFont();
    const QFontMetrics amountMetrics(amountFont);
    const int stack = (amount.isEmpty() ? 0 : amountMetrics.height()) + (chip.isEmpty() ? 0 : chipSize.height()) +
                      (amount.isEmpty() || chip.isEmpty() ? 0 : 4);
    // Amount and chip are centred as one stack: in a row 62 high with a stack of 46 the amount
    // starts at 8, and the chip at 8 + 18 + 4 = 30.
    int top = box.top() + (box.height() - stack) / 2;
    if (!amount.isEmpty()) {
        p.save();
        p.setFont(amountFont);
        // A tone set for the amount wins over the selected colour, so it stays readable as a
        // status in a chosen row.
        p.setPen(amountTone ? t.status(*amountTone).foreground : selected ? t.palette.onSoft : t.neutrals.text);
        p.drawText(QRect(right - trailing, top, trailing, amountMetrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, amount);
        p.restore();
        top += amountMetrics.height() + 4;
    }
    if (!chip.isEmpty())
        TabroChip::paintChip(p, QRectF(right - chipSize.width(), top, chipSize.width(), chipSize.height()), chip,
                             t.status(chipTone));
    if (selected)
        TabroSelectedMark::paintBeside(p, QRectF(box), t);
    if (state.hovered || state.focused)
        TabroPressable::paintTint(p, QRectF(box), 12, t, state.hovered, state.focused);
}

QString TabroStandardRow::spoken() const {
    return tabroSpokenRow({title, subtitle, amount, chip});
}

void TabroMasterRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Paints no mark here: the child widget attached in the constructor does that, while
    // TabroStandardRow, having no widget, calls paintBeside.
    paintRow(p, rect(), theme(), _params.title, _params.subtitle, _params.selected, trailingWidth());
    paintOverlay(p);
}

#include "moc_master_detail.cpp"
