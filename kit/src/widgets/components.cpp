/*
 * Implements a set of themed building blocks that either host child labels and widgets in a layout
 * or paint themselves directly. The label-based ones build their children in the constructor and
 * then call restyle(), which gives the labels font and colour from the current theme; the painted
 * ones read the theme at paint time. Setters change words or state in place, followed by
 * updateGeometry() where the size hint depends on them. The radio tile draws its chip through
 * TabroChip's static functions, without a widget. The scroll strip and its overlay share two fade
 * flags that measure() updates.
 */
#include "widgets/components.h"
#include "theme/kept_by_key.h"

#include "i18n/tabro_strings.h"
#include "theme/tabro_theme_data.h"
#include "widgets/painted_list.h"
#include "widgets/painted_text.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// ---- TabroCard -------------------------------------------------------------------------------

TabroCard::TabroCard(TabroCardParams params, QWidget* parent) : TabroPressable(parent, 20, TabroPressable::Node::widget) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(params.padding);
    if (params.child)
        layout->addWidget(params.child);
    // The tap goes in before setEnabled() below, so the card ends up enabled whatever state an
    // empty tap leaves it in.
    setOnTap(std::move(params.onTap));
    // A card without a tap still hosts working controls.
    setEnabled(true);
}

void TabroCard::paintSurface(QPainter& p) {
    const TabroTheme& t = theme();
    // Copied from kept pieces: a card's antialiased outline costs many times its copy.
    tabroPaintOutlined(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, t.neutrals.border, t.neutrals.surface);
}

// ---- StatusBadge -----------------------------------------------------------------------------

StatusBadge::StatusBadge(TabroStatus tone, const QString& label, TabroIcon icon, QWidget* parent)
    : TabroControl(parent), _tone(tone), _glyph(icon) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(6);
    if (icon) {
        _icon = new QLabel(this);
        _icon->setFixedSize(16, 16);
        row->addWidget(_icon);
    }
    _label = tabroMakeLabel(this, label);
    row->addWidget(_label);
    // Maximum keeps a layout from stretching the badge past its size hint, so the coloured
    // background stays close to the label.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    restyle();
}

void StatusBadge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(theme().status(_tone).background);
    // Half the height gives fully round ends until the cap applies: a badge 24 high gets radius
    // 12, one 40 high gets 14 and not 20.
    const double r = std::min(height() / 2.0, 14.0);
    p.drawRoundedRect(QRectF(rect()), r, r);
}

// The icon's colour is baked into its pixmap, so a new theme needs the pixmap rendered again and
// not just a repaint. The constructor calls this last because it needs _label, and _icon where
// there is one, to exist.
void StatusBadge::restyle() {
    const StatusColors c = theme().status(_tone);
    tabroStyleLabel(_label, 13, 600, c.foreground);
    if (_icon)
        _icon->setPixmap(_glyph.toIcon(c.foreground).pixmap(16, 16));
    update();
}

// ---- TabroNotice -----------------------------------------------------------------------------

TabroNotice::TabroNotice(TabroNoticeParams params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    if (!_params.key.isEmpty())
        setObjectName(_params.key);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(10);
    if (_params.icon) {
        _icon = new QLabel(this);
        _icon->setFixedSize(20, 20);
        row->addWidget(_icon, 0, Qt::AlignTop);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    _title = tabroMakeLabel(this, _params.title);
    texts->addWidget(_title);
    // The text's line is always made, hidden while it is empty: a text set later shows in it.
    _text = tabroMakeLabel(this, _params.text.value_or(QString()));
    tabroSetLineHeight(_text, 1.35);
    _text->setVisible(!_text->text().isEmpty());
    texts->addWidget(_text);
    row->addLayout(texts, 1);
    if (_params.trailing)
        row->addWidget(_params.trailing, 0, Qt::AlignTop);
    restyle();
}

// A missing text leaves the second line as it is, while an empty one clears and hides it. The
// title is replaced on every call.
void TabroNotice::setTexts(const QString& title, const std::optional<QString>& text) {
    _params.title = title;
    _title->setText(title);
    if (text) {
        _params.text = text;
        _text->setText(*text);
        _text->setVisible(!text->isEmpty());
    }
}

void TabroNotice::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(theme().status(_params.tone).background);
    p.drawRoundedRect(QRectF(rect()), 14, 14);
}

void TabroNotice::restyle() {
    const StatusColors c = theme().status(_params.tone);
    tabroStyleLabel(_title, 15, 600, c.foreground);
    tabroStyleLabel(_text, 13, 400, c.foreground);
    if (_icon)
        _icon->setPixmap(_params.icon.toIcon(c.foreground).pixmap(20, 20));
    update();
}

// ---- TabroStepProgress -----------------------------------------------------------------------

double TabroStepProgress::fractionOf(int step, int total) {
    // A total of zero or less counts as no progress, which also avoids the division. Otherwise 3
    // of 4 gives 0.75, and 5 of 4 is held at 1.
    if (total <= 0)
        return 0;
    return std::clamp(double(step) / double(total), 0.0, 1.0);
}

// _drawn starts at the true fraction, so a new bar shows its first step without animating. From
// then on it holds what is on screen, which can lag behind _step while the animation runs.
TabroStepProgress::TabroStepProgress(int step, int total, QWidget* parent)
    : TabroControl(parent), _step(step), _total(total), _drawn(fractionOf(step, total)),
      _animation(new QVariantAnimation(this)) {
    setFixedHeight(6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        _drawn = v.toDouble();
        update();
    });
    retranslate();
}

// Moves the bar from whatever is drawn now to the new fraction, so a call in the middle of a run
// carries on from the visible position without a jump. The accessible name takes the new step at
// once and does not wait for the animation.
void TabroStepProgress::setStep(int step, int total) {
    const double target = fractionOf(step, total);
    _step = step;
    _total = total;
    retranslate();
    // A run still in progress would keep writing _drawn through valueChanged, and would overwrite
    // the value set directly in the branch below.
    _animation->stop();
    const int duration = TabroMotion::of(this, 300);
    // With no motion allowed, or a target already reached, the value is set directly. The
    // tolerance is there because _drawn comes from interpolated doubles.
    if (duration <= 0 || std::abs(target - _drawn) < 1e-9) {
        _drawn = target;
        update();
        return;
    }
    _animation->setDuration(duration);
    _animation->setStartValue(_drawn);
    _animation->setEndValue(target);
    _animation->start();
}

void TabroStepProgress::paintEvent(QPaintEvent*) {
    const TabroTheme& t = theme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(t.neutrals.divider);
    p.drawRoundedRect(QRectF(rect()), 3, 3);
    if (_drawn > 0) {
        p.setBrush(t.isDark() ? t.palette.darkAccent : t.palette.color);
        p.drawRoundedRect(QRectF(0, 0, width() * _drawn, height()), 3, 3);
    }
}

void TabroStepProgress::retranslate() { setAccessibleName(TabroStrings::of(this).stepOf(_step, _total)); }

// ---- NetworkLogo -----------------------------------------------------------------------------

namespace {
// Returns a null image for empty bytes, an oversized picture or data the reader can't decode;
// NetworkLogo then falls back to drawing the name.
QImage decodeLogo(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked for before the pixels are decoded, so the limit below applies before
    // memory is taken for them. A format that reports no size gives an invalid one and goes on to
    // read().
    const QSize size = reader.size();
    // A logo is small; a picture that claims a huge size is not decoded at all.
    if (size.isValid() && qint64(size.width()) * size.height() > 4096LL * 4096LL)
        return {};
    return reader.read();
}
} // namespace

NetworkLogo::NetworkLogo(const QByteArray& bytes, const QString& name, int height, QWidget* parent)
    : TabroControl(parent), _height(height) {
    setObjectName(QStringLiteral("networkLogo"));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setFixedHeight(height);
    setLogo(bytes, name);
}

void NetworkLogo::setLogo(const QByteArray& bytes, const QString& name) {
    _name = name;
    const QImage decoded = decodeLogo(bytes);
    // A failed decode shows the name; the previous image is replaced only by a decoded one.
    _image = decoded;
    setAccessibleName(name);
    setToolTip(name);
    // The size hint depends on both the picture and the name, so the layout is told only after
    // both have been assigned.
    updateGeometry();
    update();
}

// Scales the picture's width to the fixed height and rounds up: 200 by 50 at height 24 gives 96.
// Without a picture the hint is the name's width plus 2, at most 240; paintEvent() elides a longer
// name, and the tooltip has it in full.
QSize NetworkLogo::sizeHint() const {
    if (!_image.isNull() && _image.height() > 0)
        return {int(std::ceil(_image.width() * double(_height) / _image.height())), _height};
    return {std::min(QFontMetrics(tabroFont(16, 700)).horizontalAdvance(_name) + 2, 240), _height};
}

void NetworkLogo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!_image.isNull()) {
        // A widget narrower than the hint shrinks the whole picture and doesn't crop it. A 200 by
        // 50 logo in an 80 by 24 widget becomes 80 by 20 and is drawn at the left edge, 2 pixels
        // down.
        const QSize fitted = _image.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect box(QPoint(0, (height() - fitted.height()) / 2), fitted);
        p.drawImage(box, _image);
        return;
    }
    const QFont f = tabroFont(16, 700);
    p.setFont(f);
    p.setPen(theme().neutrals.text);
    p.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(f).elidedText(_name, Qt::ElideRight, width()));
}

// ---- TabroListRow ----------------------------------------------------------------------------

void TabroListRow::setTexts(const QString& title, const std::optional<QString>& subtitle,
                            const std::optional<QString>& value) {
    _params.title = title;
    _title->setText(title);
    setAccessibleName(title);
    if (_subtitle && subtitle) {
        _params.subtitle = subtitle;
        _subtitle->setText(*subtitle);
    }
    if (_value && value) {
        _params.value = value;
        _value->setText(*value);
    }
}

TabroListRow::TabroListRow(TabroListRowParams params, QWidget* parent)
    : TabroPressable(parent, 12, TabroPressable::Node::widget), _params(std::move(params)) {
    setMinimumHeight(52);
    auto* row = new QHBoxLayout(this);
    const int inset = _params.inNavGroup ? 16 : 12;
    // A row with a tap keeps 24 extra pixels on the right for the chevron that paintSurface()
    // draws. With inset 12 the content ends 36 from the edge and the 20 wide chevron starts at 32,
    // which leaves a gap of 4. The insets here and there have to change together.
    row->setContentsMargins(inset, 8, _params.onTap ? inset + 24 : inset, 8);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    _title = tabroMakeLabel(this, _params.title);
    // The labels let the mouse through, so a press on the words reaches the row itself.
    _title->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(_title);
    if (_params.subtitle) {
        _subtitle = tabroMakeLabel(this, *_params.subtitle);
        _subtitle->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(_subtitle);
    }
    row->addLayout(texts, 1);
    // The value and the trailing widget share one column, value on top, and the column exists only
    // when at least one of them is given.
    if (_params.value || _params.trailing) {
        _right = new QWidget(this);
        _right->setObjectName(QStringLiteral("tabroListRow.right"));
        auto* column = new QVBoxLayout(_right);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        if (_params.value) {
            _value = tabroMakeLabel(_right, *_params.value, false);
            _value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            _value->setAttribute(Qt::WA_TransparentForMouseEvents);
            column->addWidget(_value, 0, Qt::AlignRight);
        }
        if (_params.trailing)
            column->addWidget(_params.trailing, 0, Qt::AlignRight);
        row->addWidget(_right, 0, Qt::AlignVCenter);
    }
    setAccessibleName(_params.title);
    TabroPressable::setOnTap(_params.onTap);
    setEnabled(true);  // trailing controls keep working on a row without a tap
    restyle();
}

// The trailing widget may take up to 40 percent of the window's width, not the row's: 400 in a
// window 1000 wide. The limit is worked out again on each resize of the row.
void TabroListRow::resizeEvent(QResizeEvent* event) {
    TabroPressable::resizeEvent(event);
    if (_params.trailing) {
        QWidget* screen = window();
        _params.trailing->setMaximumWidth(int(screen->width() * 0.4));
    }
}

void TabroListRow::paintSurface(QPainter& p) {
    const TabroTheme& t = theme();
    if (!_params.last && !_params.inNavGroup) {
        p.setPen(QPen(t.neutrals.divider, 1));
        // Centred half a pixel above the bottom edge, a pen of width 1 covers exactly the last
        // pixel row; drawn at height() it would be half cut off.
        p.drawLine(QPointF(12, height() - 0.5), QPointF(width() - 12, height() - 0.5));
    }
    if (_params.onTap) {
        const double right = _params.inNavGroup ? 16 : 12;
        TabroIcon::named(u"chevron_right")
            .paint(p, QRectF(width() - right - 20, (height() - 20) / 2.0, 20, 20), t.neutrals.muted);
    }
}

void TabroListRow::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_title, 16, _params.inNavGroup ? 500 : 600, t.neutrals.text);
    if (_subtitle) {
        // A tone makes the subtitle both coloured and heavier; without one it is plain muted text.
        if (_params.tone)
            tabroStyleLabel(_subtitle, 13, 600, t.status(*_params.tone).foreground);
        else
            tabroStyleLabel(_subtitle, 13, 400, t.neutrals.muted);
    }
    if (_value)
        tabroStyleLabel(_value, 15, 700, t.neutrals.text);
    update();
}

// ---- TabroChip -------------------------------------------------------------------------------

TabroChip::TabroChip(const QString& text, TabroStatus tone, QWidget* parent) : TabroControl(parent), _text(text), _tone(tone) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

// Returns the text width plus 20 and a height of at least 24: a text 30 wide and 15 high gives 50
// by 24, one 18 high gives 26. The text alone serves as the key because font size and weight are
// constant here, so anything else that came to affect the size would have to join the key.
QSize TabroChip::chipSize(const QString& text) {
    // Rows measure their chips on every paint; chips carry a handful of texts.
    return tabroKeptByKey<QString, QSize>(text, [&text] {
        const QFontMetrics fm(tabroFont(12, 600));
        return QSize(fm.horizontalAdvance(text) + 20, std::max(24, fm.height() + 8));
    });
}

QSize TabroChip::sizeHint() const { return chipSize(_text); }

void TabroChip::setText(const QString& text) {
    if (text == _text)
        return;
    _text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

// Needs no widget, so any painter can draw a chip with it, as the radio tile does. The painter
// belongs to the caller, hence the save and restore around the changes to pen, brush, font and
// hints.
void TabroChip::paintChip(QPainter& p, const QRectF& box, const QString& text, const StatusColors& tone) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(tone.background);
    p.drawRoundedRect(box, 12, 12);
    const QFont font = tabroFont(12, 600);
    p.setFont(font);
    p.setPen(tone.foreground);
    // Lists paint many chips on every frame: a label that fits is laid out once.
    if (tabroFitsOneLine(font, int(box.width()), text)) {
        // Static text is placed by its top left corner and has no alignment flag, so the centring
        // is done by hand: a text 30 wide in a box of 50 starts 10 in.
        const QStaticText& laid = tabroStaticText(font, text);
        const QSizeF size = laid.size();
        p.drawStaticText(QPointF(box.left() + (box.width() - size.width()) / 2, box.top() + (box.height() - size.height()) / 2),
                         laid);
    } else {
        p.drawText(box, Qt::AlignCenter, text);
    }
    p.restore();
}

void TabroChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintChip(p, QRectF(rect()), _text, theme().status(_tone));
}

// ---- TabroSkeleton ---------------------------------------------------------------------------

TabroSkeleton::TabroSkeleton(int width, int height, double radius, QWidget* parent)
    : TabroControl(parent), _size(width, height), _radius(radius) {
    setFixedSize(_size);
    retranslate();
}

void TabroSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(theme().neutrals.divider);
    p.drawRoundedRect(QRectF(rect()), _radius, _radius);
}

void TabroSkeleton::retranslate() { setAccessibleName(TabroStrings::of(this).loading()); }

// ---- TabroRadioTile --------------------------------------------------------------------------

TabroRadioTile::TabroRadioTile(TabroRadioTileParams params, QWidget* parent) : TabroPressable(parent, 12, TabroPressable::Node::widget) {
    setMinimumHeight(52);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setParams(std::move(params));
}

// Replaces the whole content, so a field left at its default clears what was there. The tile's
// words, chip and selection are painted from _params, which makes a repaint enough to show them.
void TabroRadioTile::setParams(TabroRadioTileParams params) {
    _params = std::move(params);
    setAccessibleName(_params.title);
    // The installed callback looks up _params.onTap when the tap happens, so it depends on _params
    // keeping a non-empty function; the empty case installs nothing.
    if (_params.onTap)
        setOnTap([this] { _params.onTap(); });
    else
        setOnTap(nullptr);
    updateGeometry();
    update();
}

QPoint TabroRadioTile::titleOrigin() const { return {inset() + 20 + 12, inset()}; }

QSize TabroRadioTile::sizeHint() const {
    // At the width it has: parents that size by hints alone still give a wrapped note its lines.
    return {320, heightForWidth(width() > 0 ? width() : 320)};
}

// What remains for title and note after the mark, both insets and the chip with its gap of 8. With
// an inset of 14 and a width of 320 that is 260, or 202 beside a chip 50 wide. The floor of 1
// keeps the width positive for wrapping and eliding in a very narrow tile.
int TabroRadioTile::_textWidth(int width) const {
    const int chip = _params.chip ? TabroChip::chipSize(_params.chip->first).width() + 8 : 0;
    return std::max(1, width - titleOrigin().x() - inset() - chip);
}

// Measures the note wrapped to the given width; the tall rectangle only keeps height from limiting
// the result. An empty note that is present still counts as one line.
int TabroRadioTile::_noteHeight(int textWidth) const {
    if (!_params.note)
        return 0;
    const QFontMetrics note(tabroFont(12, 400));
    return std::max(note.height(),
                    note.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, *_params.note).height());
}

// Adds 26 for the space above and below, the title's line, and the note with a gap of 2. A title
// 17 high alone gives 43, raised to 52; with a note of 30 it is 75.
int TabroRadioTile::heightForWidth(int width) const {
    const QFontMetrics title(tabroFont(14, 600));
    const int h = 26 + title.height() + (_params.note ? _noteHeight(_textWidth(width)) + 2 : 0);
    return std::max(52, h);
}

void TabroRadioTile::resizeEvent(QResizeEvent* event) {
    TabroPressable::resizeEvent(event);
    // A new width can wrap the note into more or fewer lines. The layout is asked again only when
    // the height no longer fits, so a settled tile doesn't keep requesting layouts.
    if (_params.note && heightForWidth(width()) != height())
        updateGeometry();
}

void TabroRadioTile::paintSurface(QPainter& p) {
    const TabroTheme& t = theme();
    const bool sel = _params.selected;
    const double border = sel ? 2 : 1;
    p.setPen(QPen(sel ? t.action() : t.neutrals.border, border));
    p.setBrush(t.neutrals.surface);
    // The outline is centred on its path, so moving the path in by half the pen width keeps the
    // whole stroke inside the widget: 1 pixel for the selected border, 0.5 for the other.
    p.drawRoundedRect(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2), 12, 12);
    const int in = inset();
    const int contentH = height() - 2 * in;
    const QRectF mark(in, in + (contentH - 20) / 2.0, 20, 20);
    const QColor markColor = sel ? (t.isDark() ? t.palette.darkAccent : t.palette.color) : t.neutrals.muted;
    p.setPen(QPen(markColor, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(mark.adjusted(1.5, 1.5, -1.5, -1.5));
    if (sel) {
        p.setPen(Qt::NoPen);
        p.setBrush(markColor);
        p.drawEllipse(mark.center(), 5, 5);
    }
    QSize chip;
    if (_params.chip)
        chip = TabroChip::chipSize(_params.chip->first);
    const QPoint origin = titleOrigin();
    // Text width and note height come from the same helpers as heightForWidth(), so the note wraps
    // here as it was measured. Changing fonts or gaps in one place only would cut the note off.
    const int textW = _textWidth(width());
    const QFont titleFont = tabroFont(14, 600);
    const QFont noteFont = tabroFont(12, 400);
    const QFontMetrics tf(titleFont);
    const int noteH = _noteHeight(textW);
    const int block = tf.height() + (_params.note ? noteH + 2 : 0);
    // Centres title and note as one block. If the block is taller than the content area it starts
    // at the inset and runs downwards, and never moves above it.
    const int top = in + std::max(0, (contentH - block) / 2);
    p.setFont(titleFont);
    p.setPen(t.neutrals.text);
    p.drawText(QRect(origin.x(), top, textW, tf.height()), Qt::AlignLeft | Qt::AlignVCenter,
               tf.elidedText(_params.title, Qt::ElideRight, textW));
    if (_params.note) {
        p.setFont(noteFont);
        p.setPen(t.neutrals.muted);
        p.drawText(QRect(origin.x(), top + tf.height() + 2, textW, noteH), Qt::AlignLeft | Qt::TextWordWrap,
                   *_params.note);
    }
    if (_params.chip)
        TabroChip::paintChip(p, QRectF(width() - in - chip.width(), (height() - chip.height()) / 2.0, chip.width(), chip.height()),
                             _params.chip->first, t.status(_params.chip->second));
}

// ---- TabroScrollFade -------------------------------------------------------------------------

class ScrollFadeMask : public QWidget {
public:
    ScrollFadeMask(TabroScrollFade* owner, QWidget* parent) : QWidget(parent), _owner(owner) {
        // The mask lies on top of the strip, so without this it would take the clicks and wheel
        // turns meant for the child.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const double f = TabroScrollFade::fadeShare(_owner->_fade, width());
        if (f <= 0 || (!_owner->_fadeStart && !_owner->_fadeEnd))
            return;
        // The page colour drawn over the strip's edges stands in for a transparency mask.
        const QColor page = TabroTheme::of(this).neutrals.background;
        // The same colour at zero alpha, so only the opacity changes along the gradient.
        QColor clear = page;
        clear.setAlpha(0);
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, _owner->_fadeStart ? page : clear);
        g.setColorAt(f, clear);
        g.setColorAt(1 - f, clear);
        g.setColorAt(1, _owner->_fadeEnd ? page : clear);
        QPainter p(this);
        p.fillRect(rect(), g);
    }

private:
    TabroScrollFade* _owner;
};

double TabroScrollFade::fadeShare(int fade, int width) {
    if (width <= 0)
        return 0;
    // Turns a fade in pixels into a share of the width: 24 of 120 is 0.2, which puts the mask's
    // stops at 0, 0.2, 0.8 and 1. The cap of 0.5 stops the two fades from crossing in a narrow
    // strip, as with 24 of 40.
    return std::clamp(double(fade) / width, 0.0, 0.5);
}

TabroScrollFade::TabroScrollFade(QWidget* child, int fade, QWidget* parent) : TabroControl(parent), _fade(fade) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea(this);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setFocusPolicy(Qt::NoFocus);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area leaves the child's size alone because measure() sets it: the hinted width,
    // so the strip can overflow, and the viewport's height.
    _scroll->setWidgetResizable(false);
    _scroll->viewport()->setAutoFillBackground(false);
    _scroll->setWidget(child);
    child->setAutoFillBackground(false);  // set after: the scroll area fills it otherwise
    layout->addWidget(_scroll);
    setFixedHeight(std::max({child->sizeHint().height(), child->minimumHeight(), child->height()}));
    // The mask has to exist before the filters and connections below, since both eventFilter() and
    // measure() use it.
    _mask = new ScrollFadeMask(this, this);
    _scroll->viewport()->installEventFilter(this);
    child->installEventFilter(this);
    connect(_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { measure(); });
    connect(_scroll->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { measure(); });
    // The first measurement waits for the event loop, when the constructor has finished. With this
    // as the context, the call is dropped if the strip is destroyed first.
    QTimer::singleShot(0, this, [this] { measure(); });
}

bool TabroScrollFade::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _scroll->viewport()) {
        if (event->type() == QEvent::Resize) {
            _mask->setGeometry(_scroll->geometry());
            _mask->raise();
            measure();
        } else if (event->type() == QEvent::Wheel) {
            // The mouse wheel moves the strip across.
            auto* wheel = static_cast<QWheelEvent*>(event);
            const QPoint d = wheel->angleDelta();
            QScrollBar* bar = _scroll->horizontalScrollBar();
            if (d.y() != 0 && d.x() == 0) {
                // Half the wheel delta in pixels, held to the bar's range. A usual notch of 120
                // moves 60, so from 30 a notch up stops at 0. The event is consumed only if the
                // strip moved; at either end it goes on as usual.
                const int next = std::clamp(bar->value() - d.y() / 2, bar->minimum(), bar->maximum());
                if (next != bar->value()) {
                    bar->setValue(next);
                    return true;
                }
            }
        }
    } else if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
        // measure() resizes the child itself, so it is not run from inside the child's own resize
        // event. The cycle ends because resizing to the same size sends no further event.
        QTimer::singleShot(0, this, [this] { measure(); });
    }
    return TabroControl::eventFilter(watched, event);
}

// The child is resized first because its width decides the bar's range, and the flags are read
// from that range. A fade shows on a side with more than 1 pixel left to scroll: with a minimum of
// 0, value 1 shows none at the start and value 2 does. The mask is repainted only when a flag
// changes, not on every scroll step.
void TabroScrollFade::measure() {
    QScrollBar* bar = _scroll->horizontalScrollBar();
    if (QWidget* child = _scroll->widget()) {
        child->resize(std::max(child->sizeHint().width(), 0), _scroll->viewport()->height());
    }
    const bool start = bar->value() > bar->minimum() + 1;
    const bool end = bar->value() < bar->maximum() - 1;
    if (start != _fadeStart || end != _fadeEnd) {
        _fadeStart = start;
        _fadeEnd = end;
        _mask->update();
    }
}

#include "moc_components.cpp"
