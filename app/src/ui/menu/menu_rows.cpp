/*
 * Builds and paints the parts that dish and category rows of the menu are put together from. The
 * widgets take their data in a params struct, draw from it and report presses through its
 * callbacks, so a mark moves when new data arrives and not on the press. Several looks are painted
 * by functions that receive the rectangle, state and theme as arguments, so they do not depend on
 * a widget's own state. Channel counts follow one rule: 0 branches off is on, fewer than all is
 * partly off, all is off. The price cell and the where-sold panel empty their layout and build it
 * again when something is folded or unfolded.
 */
#include "ui/menu/menu_rows.h"

#include "api/api_exception.h"
#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "i18n/stock/items_texts.h"
#include "state/common/branch_records.h"
#include "state/common/exact_int.h"
#include "theme/tabro_style.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/inline_edit.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/menu/recipe_block.h"
#include "ui/menu/row_pictures.h"
#include "widgets/cell_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

const MenuTexts& menuTexts(const QWidget* widget) {
    return Strings::of(widget).menu();
}

// Small line icons, drawn in a box.
void paintChannelIcon(QPainter& p, const QString& code, const QRectF& box, const QColor& color) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The line scales with the box but stays at least 1.2 wide: a box of 24 gives 2, a box of 12
    // would give 1 and gets 1.2.
    p.setPen(QPen(color, qMax(1.2, box.width() / 12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The drawing keeps 12% free on each side, so a box of 20 leaves 15.2 for the shapes, with
    // room around them for the thickness of the line.
    const QRectF b =
        box.adjusted(box.width() * 0.12, box.height() * 0.12, -box.width() * 0.12, -box.height() * 0.12);
    if (code == u"POS") {
        // A till: a screen on a drawer.
        p.drawRoundedRect(QRectF(b.left() + b.width() * 0.2, b.top(), b.width() * 0.6, b.height() * 0.4), 1.5,
                          1.5);
        p.drawRoundedRect(QRectF(b.left(), b.top() + b.height() * 0.55, b.width(), b.height() * 0.45), 1.5,
                          1.5);
        p.drawLine(QPointF(b.center().x(), b.top() + b.height() * 0.4),
                   QPointF(b.center().x(), b.top() + b.height() * 0.55));
    } else if (code == u"WEB") {
        p.drawEllipse(b);
        p.drawEllipse(QRectF(b.left() + b.width() * 0.3, b.top(), b.width() * 0.4, b.height()));
        p.drawLine(QPointF(b.left(), b.center().y()), QPointF(b.right(), b.center().y()));
    } else if (code == u"APP") {
        const QRectF phone(b.left() + b.width() * 0.22, b.top(), b.width() * 0.56, b.height());
        p.drawRoundedRect(phone, 2.5, 2.5);
        p.drawLine(QPointF(phone.center().x() - phone.width() * 0.15, phone.bottom() - b.height() * 0.12),
                   QPointF(phone.center().x() + phone.width() * 0.15, phone.bottom() - b.height() * 0.12));
    } else {
        // A rider: two wheels and a frame with a box.
        const double r = b.width() * 0.17;
        // Any code besides the three above lands here, AGGREGATOR included. Each centre is one
        // radius in from the side and the bottom, so the wheels touch the edges of the drawing
        // area.
        p.drawEllipse(QPointF(b.left() + r, b.bottom() - r), r, r);
        p.drawEllipse(QPointF(b.right() - r, b.bottom() - r), r, r);
        p.drawLine(QPointF(b.left() + r, b.bottom() - r), QPointF(b.center().x(), b.bottom() - r));
        p.drawLine(QPointF(b.center().x(), b.bottom() - r),
                   QPointF(b.right() - r * 1.6, b.top() + b.height() * 0.35));
        p.drawRect(QRectF(b.left(), b.top() + b.height() * 0.2, b.width() * 0.38, b.height() * 0.32));
    }
    p.restore();
}

void paintMenuIcon(QPainter& p, const QRectF& b, const QColor& color) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, qMax(1.5, b.width() / 10), Qt::SolidLine, Qt::RoundCap));
    // A fork and a knife.
    const double x1 = b.left() + b.width() * 0.3, x2 = b.left() + b.width() * 0.7;
    // The fork stands at 30% of the width and the knife at 70%. The outer prongs are 12% to either
    // side and take the top 30% of the height.
    p.drawLine(QPointF(x1, b.top()), QPointF(x1, b.bottom()));
    p.drawLine(QPointF(x1 - b.width() * 0.12, b.top()),
               QPointF(x1 - b.width() * 0.12, b.top() + b.height() * 0.3));
    p.drawLine(QPointF(x1 + b.width() * 0.12, b.top()),
               QPointF(x1 + b.width() * 0.12, b.top() + b.height() * 0.3));
    p.drawLine(QPointF(x2, b.top() + b.height() * 0.5), QPointF(x2, b.bottom()));
    QPainterPath blade;
    blade.moveTo(x2, b.top() + b.height() * 0.5);
    blade.quadTo(x2 + b.width() * 0.16, b.top() + b.height() * 0.2, x2, b.top());
    p.drawPath(blade);
    p.restore();
}

void paintBlockIcon(QPainter& p, const QRectF& b, const QColor& color) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(b);
    // A circle in a square meets the diagonal (1 - 1/√2) / 2 ≈ 0.146 of the side in from the
    // corner. In a box of 14 the bar thus starts about 2 in and ends on the circle.
    const double d = b.width() * 0.146;
    p.drawLine(QPointF(b.left() + d, b.top() + d), QPointF(b.right() - d, b.bottom() - d));
    p.restore();
}

void paintNoPictureIcon(QPainter& p, const QRectF& b, const QColor& color) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(b, 2, 2);
    QPainterPath hills;
    hills.moveTo(b.left(), b.bottom() - b.height() * 0.2);
    hills.lineTo(b.left() + b.width() * 0.4, b.top() + b.height() * 0.45);
    hills.lineTo(b.right(), b.bottom() - b.height() * 0.1);
    p.drawPath(hills);
    p.drawLine(QPointF(b.left() - 1, b.top() - 1), QPointF(b.right() + 1, b.bottom() + 1));
    p.restore();
}

} // namespace

QIcon searchIcon(const QColor& color) {
    return TabroIcon::named(u"search").toIcon(color);
}

namespace {

// Zero is tested first, so a channel off nowhere gets the success tone whatever allOff says. With
// 5 branches, 2 off gives the attention tone and 5 off gives muted ink on no background.
StatusColors channelTone(const TabroTheme& theme, int off, bool allOff) {
    if (off == 0)
        return theme.success;
    if (allOff)
        return StatusColors{theme.neutrals.muted, Qt::transparent};
    return theme.attention;
}

// A checkable button whose mark follows the data it shows: a press only asks for the change,
// and the screen's next data sets the mark.
class FollowingButton : public QAbstractButton {
public:
    explicit FollowingButton(QWidget* parent) : QAbstractButton(parent) {
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // QAbstractButton calls this on a click to move the mark. With an empty body clicked() is
    // still sent, but isChecked() keeps the old state, and the switch handler in DishWhereSold
    // counts on that.
    void nextCheckState() override {}
};

// A square switch for one channel.
class ChannelButton : public FollowingButton {
public:
    ChannelButton(QString code, QWidget* parent) : FollowingButton(parent), _code(std::move(code)) {
        setFixedSize(MenuChannelIcons::kSide, MenuChannelIcons::kSide);
    }
    // The number of branches where the channel is off, set by MenuChannelIcons along with allOff
    // after construction; the two defaults mean on everywhere.
    int off = 0;
    bool allOff = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const TabroTheme& theme = TabroTheme::of(this);
        const bool focused = hasFocus();
        // The key holds one of three states and not the count, because 2 off and 3 off out of 5
        // look the same. Whatever else paintChannel() comes to depend on has to enter the key too,
        // or a stale picture is drawn.
        const int state = off == 0 ? 0 : allOff ? 2 : 1;
        // The same marks stand on every header and dish row: drawn once per look.
        menuCachedPicture(p, rect(),
                          QStringLiteral("menuChannel") + menuThemeStamp(theme) + _code +
                              QString::number(state) + QString::number(focused),
                          this, [&](QPainter& painter, const QRectF& box) {
                              MenuChannelIcons::paintChannel(painter, _code, box, off, allOff, focused,
                                                             theme);
                          });
    }

private:
    QString _code;
};

// An on/off switch.
class MenuSwitch : public FollowingButton {
public:
    explicit MenuSwitch(QWidget* parent) : FollowingButton(parent) { setFixedSize(40, 24); }

protected:
    void paintEvent(QPaintEvent*) override {
        const TabroTheme& theme = TabroTheme::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // With the fixed size of 40 by 24 the track is 38 by 20 and the knob 16. The knob's left
        // edge is at 3 when off and at 21 when on, 2 inside the track both ways.
        const QRectF track = QRectF(rect()).adjusted(1, 2, -1, -2);
        QColor fill = isChecked() ? theme.action() : theme.neutrals.border;
        if (!isEnabled())
            fill = tabroAlpha(fill, 0.45);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
        const double d = track.height() - 4;
        const double x = isChecked() ? track.right() - d - 2 : track.left() + 2;
        p.setBrush(isChecked() ? theme.onAction() : theme.neutrals.surface);
        p.drawEllipse(QRectF(x, track.top() + 2, d, d));
    }
};

class ChannelIcon : public QWidget {
public:
    ChannelIcon(QString code, QWidget* parent) : QWidget(parent), _code(std::move(code)) {
        setFixedSize(20, 20);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintChannelIcon(p, _code, QRectF(rect()), TabroTheme::of(this).neutrals.icon);
    }

private:
    QString _code;
};

// The ring and dot follow _selected, which is fixed at construction, so showing another choice
// needs new rows.
class RadioRow : public FollowingButton {
public:
    RadioRow(QString label, bool selected, QWidget* parent) : FollowingButton(parent), _selected(selected) {
        setText(std::move(label));
        setAccessibleName(text());
        setChecked(selected);
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 40, 36}; }

protected:
    void paintEvent(QPaintEvent*) override {
        const TabroTheme& theme = TabroTheme::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // In the hinted height of 36 the mark spans 9 to 27; insets of 1 and 5 make a ring of 16
        // and a dot of 8.
        const QRectF mark(4, height() / 2.0 - 9, 18, 18);
        p.setPen(QPen(_selected ? theme.action() : theme.neutrals.outline, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(mark.adjusted(1, 1, -1, -1));
        if (_selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(theme.action());
            p.drawEllipse(mark.adjusted(5, 5, -5, -5));
        }
        p.setPen(theme.neutrals.text);
        p.drawText(QRectF(32, 0, width() - 32, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    bool _selected;
};

QPushButton* flatButton(QWidget* parent, const QString& key, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(key);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // Maximum lets the layout shrink the button but not stretch it, so the clickable area ends
    // with the text.
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return button;
}

void styleButtonText(QPushButton* button, const QColor& color, double size, int weight) {
    tabroSetButtonLook(button, TabroButtonLook::textOnly(color, QMargins(0, 2, 0, 2), Qt::AlignRight));
    tabroSetButtonFont(button, size, weight);
}

// The button's text in an ink of the theme in force, coloured again on every change of theme.
void styleButtonText(QPushButton* button, ThemeInk ink, double size, int weight) {
    followTheme(button, [button, ink = std::move(ink), size, weight](const TabroTheme& th) {
        styleButtonText(button, ink(th), size, weight);
    });
}

// A small one-line plain label so coloured.
QLabel* smallLabel(QWidget* parent, const QString& text, ThemeInk ink, double size = 12, int weight = 400) {
    QLabel* label = tabroMakeLabel(parent, text, false);
    // Names from the data may hold characters that look like markup; as plain text they are shown
    // as written.
    label->setTextFormat(Qt::PlainText);
    return followTheme(label, size, weight, std::move(ink));
}

QColor actionInk(const TabroTheme& theme) {
    return theme.action();
}

// The editor's submit: a typed whole price goes to the screen, anything else is refused here.
QCoro::Task<std::optional<QString>> submitPrice(MenuPriceCell::Save save, DishSize size,
                                                std::optional<MenuScopePrice> entry, QString text,
                                                QString refusal) {
    // The coroutine takes its arguments by value, so they stay valid in its frame for as long as
    // the save runs. A text that is no whole price gives the refusal back, and save is not called.
    const std::optional<qint64> price = MenuPriceCell::typedPrice(text);
    if (!price)
        co_return refusal;
    auto saveCall = save(std::move(size), std::move(entry), *price);
    co_return co_await std::move(saveCall);
}

} // namespace

int _offIn(const std::optional<MenuSummaryEntry>& entry, const std::optional<QString>& channel) {
    // A missing entry counts as off in no branch, so a dish without a summary is shown as sold
    // everywhere.
    return entry ? entry->offIn(channel) : 0;
}

QString exactTenge(const std::optional<QString>& amount) {
    if (!amount)
        return QString();
    return tenge(*amount);
}

const QStringList& menuChannels() {
    // The order matters: MenuChannelIcons adds its buttons in this order and later finds them by
    // their position in this list.
    static const QStringList channels{QStringLiteral("POS"), QStringLiteral("WEB"), QStringLiteral("APP"),
                                      QStringLiteral("AGGREGATOR")};
    return channels;
}


MenuPhoto::MenuPhoto(int side, std::optional<QString> address, QWidget* parent)
    : TabroControl(parent), _side(side), _address(std::move(address)) {
    setFixedSize(side, side);
    // An empty address is treated as none: it gets the hint about the absent photo and no load is
    // started.
    if (_address && _address->isEmpty())
        _address.reset();
    if (_address) {
        setObjectName(QStringLiteral("menuPhoto"));
        // Until the picture comes, or when none comes, _image stays empty and the placeholder is
        // painted; update() brings the picture in.
        MenuPictures::instance().load(*_address, this, [this](std::optional<QImage> image) {
            _image = std::move(image);
            update();
        });
    } else {
        boundTexts(this).toolTip(this, &MenuTexts::noPhotoHint);
    }
}

void MenuPhoto::paintPhoto(QPainter& p, const QRectF& box, const std::optional<QImage>& image,
                           const TabroTheme& theme) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double side = box.width();
    // A fifth of the side, up to 12: a photo of 40 gets a radius of 8, one of 80 gets 12 and not
    // 16.
    const double radius = qMin(12.0, side * 0.2);
    QPainterPath clip;
    clip.addRoundedRect(box, radius, radius);
    // Intersecting keeps a clip the painter already has, so a photo painted inside a larger
    // picture does not spill out of it.
    p.setClipPath(clip, Qt::IntersectClip);
    if (image) {
        // Fills the box and cuts the overflow evenly: a picture of 800 by 400 in a box of 40
        // becomes 80 by 40 and starts 20 left of the box, so its middle half shows.
        const QSizeF cover = QSizeF(image->size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(box.left() + (box.width() - cover.width()) / 2,
                            box.top() + (box.height() - cover.height()) / 2, cover.width(), cover.height());
        p.drawImage(target, *image);
    } else {
        p.fillRect(box, theme.isDark() ? theme.neutrals.border : theme.neutrals.divider);
        const double icon = side / 2.0;
        paintMenuIcon(p, QRectF(box.left() + (side - icon) / 2, box.top() + (side - icon) / 2, icon, icon),
                      theme.neutrals.muted);
    }
    p.restore();
}

void MenuPhoto::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintPhoto(p, QRectF(rect()), _image, theme());
}

MenuNoPhotoMark::MenuNoPhotoMark(QWidget* parent) : TabroControl(parent) {
    setObjectName(QStringLiteral("menuNoPhoto"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize MenuNoPhotoMark::markSize(const QString& text) {
    static const QFont font = tabroFont(11, QFont::Normal);
    // paintMark() starts the text 20 in and gives it the width less 25. With 30 added, a text of
    // 60 makes a mark of 90 and has 65 to stand in, so it is not elided at this size.
    return {qRound(TabroCellParts::advance(font, text)) + 30, 20};
}

QSize MenuNoPhotoMark::sizeHint() const {
    return markSize(menuTexts(this).noPhotoMark());
}

QSize MenuNoPhotoMark::minimumSizeHint() const {
    return {40, 20};
}

void MenuNoPhotoMark::paintMark(QPainter& p, const QRectF& rect, const QString& text,
                                const TabroTheme& theme) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Half a unit in, the one-unit outline falls inside the rectangle and, at a pixel ratio of 1,
    // onto whole pixels instead of blurring over two.
    const QRectF box = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(theme.neutrals.border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, 5, 5);
    paintNoPictureIcon(p, QRectF(rect.left() + 6, rect.center().y() - 5, 10, 10), theme.neutrals.muted);
    const QFont font = tabroFont(11, QFont::Normal);
    p.setFont(font);
    p.setPen(theme.neutrals.muted);
    const QRectF textBox(rect.left() + 20, rect.top(), rect.width() - 25, rect.height());
    p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(font).elidedText(text, Qt::ElideRight, int(textBox.width())));
    p.restore();
}

void MenuNoPhotoMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintMark(p, QRectF(rect()), menuTexts(this).noPhotoMark(), theme());
}

// Channel icons.

MenuChannelIcons::MenuChannelIcons(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (const QString& code : menuChannels()) {
        auto* button = new ChannelButton(code, this);
        button->setObjectName(QStringLiteral("channel-") + _params.id + u'-' + code);
        button->off = _offIn(_params.summary, code);
        // Without the test for at least one branch, 0 off out of 0 branches would count as off
        // everywhere.
        button->allOff = _params.branches >= 1 && button->off >= _params.branches;
        button->setChecked(button->off == 0);
        button->setEnabled(bool(_params.onToggle));
        if (_params.onToggle) {
            // The second argument is the state asked for. With 2 of 5 branches off a press asks to
            // turn the channel on; it asks for off just when the channel is on everywhere.
            connect(button, &QAbstractButton::clicked, this,
                    [this, code, button] { _params.onToggle(code, button->off > 0); });
        }
        row->addWidget(button);
        _buttons.append(button);
    }
    retranslate();
}

QAbstractButton* MenuChannelIcons::button(const QString& channel) const {
    const qsizetype at = menuChannels().indexOf(channel);
    return at < 0 ? nullptr : _buttons.value(at);
}

void MenuChannelIcons::retranslate() {
    const MenuTexts& texts = menuTexts(this);
    for (qsizetype i = 0; i < _buttons.size(); ++i) {
        // The cast holds because the constructor puts nothing but ChannelButton into _buttons.
        auto* button = static_cast<ChannelButton*>(_buttons[i]);
        button->setAccessibleName(texts.channel(menuChannels()[i]));
        button->setToolTip(tipOf(texts, menuChannels()[i], button->off, _params.branches));
    }
}

QString MenuChannelIcons::tipOf(const MenuTexts& texts, const QString& code, int off, int branches) {
    const QString name = texts.channel(code);
    if (off == 0)
        return texts.channelOn(name);
    // The same bounds as allOff in the constructor, so words and colour agree: of 5 branches, 0
    // off reads as on, 5 as off and 2 as off in 2 of 5.
    if (branches >= 1 && off >= branches)
        return texts.channelOff(name);
    return texts.channelOffIn(name, off, branches);
}

void MenuChannelIcons::paintChannel(QPainter& p, const QString& code, const QRectF& rect, int off,
                                    bool allOff, bool focused, const TabroTheme& theme) {
    const StatusColors tone = channelTone(theme, off, allOff);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    // Off everywhere is an outline without fill; the other states are a fill without outline.
    p.setPen(allOff ? QPen(theme.neutrals.border, 1) : Qt::NoPen);
    p.setBrush(allOff ? QBrush(Qt::NoBrush) : QBrush(tone.background));
    p.drawRoundedRect(box, 6, 6);
    paintChannelIcon(p, code, box.adjusted(6, 6, -6, -6), allOff ? theme.neutrals.muted : tone.foreground);
    if (focused) {
        p.setPen(QPen(theme.action(), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, 6, 6);
    }
    p.restore();
}

// Stop button.

MenuStopButton::MenuStopButton(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("stop-") + _params.productId);
    // A button without a handler is disabled, which also shows: paintStop() dims its ink.
    setEnabled(bool(_params.onPress));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(label());
}

QString MenuStopButton::label() const {
    return labelOf(menuTexts(this), _params.off, _params.branches);
}

QString MenuStopButton::labelOf(const MenuTexts& texts, int off, int branches) {
    // With 2 of 5 branches off the label is made from both numbers; with none off it is the bare
    // column word.
    return off > 0 ? texts.stopShort(off, branches) : texts.colStop();
}

QSize MenuStopButton::sizeOf(const QString& label) {
    // Every dish row coming into view asks: the advance is kept.
    static const QFont font = tabroFont(13, QFont::DemiBold);
    // paintStop() puts the text 30 in and gives it the width less 38, so adding 40 leaves a text
    // of 50 a space of 52; the spare 2 absorb rounding.
    return {qRound(TabroCellParts::advance(font, label)) + 40, 32};
}

QSize MenuStopButton::sizeHint() const {
    return sizeOf(label());
}

void MenuStopButton::paintStop(QPainter& p, const QRectF& rect, const QString& label, bool stopped,
                               bool enabled, bool focused, const TabroTheme& theme) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // stopped decides ink, border and fill together. Disabled halves just the ink, so the icon and
    // text fade while the frame keeps its colour, and focus shows as a thicker border.
    QColor ink = stopped ? theme.problem.foreground : theme.neutrals.text;
    if (!enabled)
        ink = tabroAlpha(ink, 0.5);
    const QRectF box = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(stopped ? theme.problem.foreground : theme.neutrals.border, focused ? 2 : 1));
    p.setBrush(stopped ? QBrush(theme.problem.background) : QBrush(Qt::NoBrush));
    p.drawRoundedRect(box, 8, 8);
    paintBlockIcon(p, QRectF(rect.left() + 10, rect.center().y() - 7, 14, 14), ink);
    p.setFont(tabroFont(13, QFont::DemiBold));
    p.setPen(ink);
    p.drawText(QRectF(rect.left() + 30, rect.top(), rect.width() - 38, rect.height()),
               Qt::AlignVCenter | Qt::AlignLeft, label);
    p.restore();
}

void MenuStopButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintStop(p, QRectF(rect()), label(), _params.off > 0, isEnabled(), hasFocus(), theme());
}

void MenuStopButton::mouseReleaseEvent(QMouseEvent* event) {
    // The press counts on release inside the button, so dragging off before letting go cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _params.onPress)
        _params.onPress();
}

void MenuStopButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return) && _params.onPress) {
        _params.onPress();
        return;
    }
    TabroControl::keyPressEvent(event);
}

// Search field.

SearchField::SearchField(std::function<void(const QString&)> onChanged, QWidget* parent)
    : TabroControl(parent), _field(new QLineEdit(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(_field);
    _field->setObjectName(QStringLiteral("menuSearch"));
    _field->setClearButtonEnabled(true);
    // The listener gets the query trimmed and in lower case, so text to be matched has to be
    // lowered as well: typing Soup with a space after it reports soup.
    connect(_field, &QLineEdit::textChanged, this, [onChanged = std::move(onChanged)](const QString& text) {
        if (onChanged)
            onChanged(text.trimmed().toLower());
    });
    // _hint is read each time the hint is worded, which lets setHint() swap the pointer and have
    // the texts applied again. While it is null, MenuTexts::search is used.
    boundTexts(this).hint(_field, [this](const Strings& s) { return (s.menu().*(_hint ? _hint : &MenuTexts::search))(); });
    restyle();
}

void SearchField::setHint(QString (MenuTexts::*hint)() const) {
    _hint = hint;
    boundTexts(this).applyAll();
}

void SearchField::restyle() {
    const TabroTheme& theme = this->theme();
    // The glyph's action is made once: a new one would make its button anew.
    auto* glyph = _field->findChild<QAction*>(QStringLiteral("searchGlyph"), Qt::FindDirectChildrenOnly);
    if (!glyph) {
        glyph = _field->addAction(searchIcon(theme.neutrals.icon), QLineEdit::LeadingPosition);
        glyph->setObjectName(QStringLiteral("searchGlyph"));
    } else {
        glyph->setIcon(searchIcon(theme.neutrals.icon));
    }
    // Focused, disabled and failed borders all take the resting colour and the focus width is 1,
    // so the field does not change its frame with its state.
    tabroSetFieldLook(_field, {.border = theme.neutrals.fieldBorder,
                               .focusBorder = theme.neutrals.fieldBorder,
                               .focusWidth = 1,
                               .disabledBorder = theme.neutrals.fieldBorder,
                               .errorBorder = theme.neutrals.fieldBorder,
                               .radius = 8,
                               .padding = QMargins(6, 4, 6, 4),
                               .fill = theme.neutrals.surface,
                               .minHeight = 24});
}

// Choice list.

ChoiceList::ChoiceList(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _title = followTheme(tabroMakeLabel(this, _params.title), 16, QFont::DemiBold, textInk);
    _title->setTextFormat(Qt::PlainText);
    column->addWidget(_title);
    column->addSpacing(4);
    for (const auto& [value, label] : std::as_const(_params.choices)) {
        auto* row = new RadioRow(label, value == _params.current, this);
        row->setObjectName(QStringLiteral("choice-") + value);
        // A press reports the value and leaves the mark alone, because RadioRow draws the choice
        // it was built with.
        if (_params.onChoose)
            connect(row, &QAbstractButton::clicked, this, [this, value = value] { _params.onChoose(value); });
        column->addWidget(row);
    }
}

void ChoiceList::setTexts(const QString& title, const QList<QPair<QString, QString>>& choices) {
    _params.title = title;
    _title->setText(title);
    // Rows are found by value and reworded in place. A value without a row is skipped, and neither
    // the set of rows nor the selection changes.
    for (const auto& [value, label] : choices)
        if (auto* row = findChild<QAbstractButton*>(QStringLiteral("choice-") + value)) {
            row->setText(label);
            row->setAccessibleName(label);
            // sizeHint() depends on the text, so the layout has to be told to ask again.
            row->updateGeometry();
        }
}

// Semi-finished item.

SemiCard::SemiCard(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("semiCard"));
    auto* header = new CardHeader(QString());
    const QString itemId = _params.item.id;
    // The recipe offers every other stock item: an item is never made of itself.
    QList<InventoryItem> items;
    for (const InventoryItem& each : _params.data.items())
        if (each.id != itemId)
            items.append(each);
    // The id with its item: prefix names the same record for the recipe and for its flags, so the
    // two must stay alike. A resolved flag reports through onChanged like any other change.
    auto* recipe = new RecipeBlock({.controller = _params.controller,
                                    .id = QStringLiteral("item:") + itemId,
                                    .title = Strings::of(this).menu().recipe(),
                                    .titleOf = &MenuTexts::recipe,
                                    .items = std::move(items),
                                    .flags = _params.data.flagsOf(QStringLiteral("item:") + itemId),
                                    .mainActions = true,
                                    .onChanged = _params.onChanged,
                                    .onItemCreated = _params.onItemCreated,
                                    .onFlagResolved = _params.onChanged,
                                    .openVersionId = _params.recipeVersionId});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new CardBody(CardBody::Params{.sections = {header, recipe}}, this));
    boundTexts(this).bind(header, [header, item = _params.item](const Strings& s) {
        header->setTitle(plainText(item.name), s.menu().itemKind(QStringLiteral("SEMI_FINISHED")) +
                                                   QStringLiteral(" · ") + s.items().countedIn(item.baseUnit));
    });
}

// Price cell.

std::optional<qint64> MenuPriceCell::_whole(const std::optional<QString>& price) {
    if (!price)
        return std::nullopt;
    // An optional sign, digits and an optional fraction, with nothing else around them. Since both
    // digit parts may be empty, the check below turns away a lone sign, a lone point and an empty
    // text.
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(QStringLiteral("([+-]?)(\\d*)(?:\\.(\\d*))?")));
    const QRegularExpressionMatch match = number.match(price->trimmed());
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return std::nullopt;
    using boost::multiprecision::cpp_int;
    // cpp_int takes a number of any length, so the range can be checked at the end instead of
    // overflowing on the way.
    cpp_int whole(match.captured(2).isEmpty() ? std::string("0") : match.captured(2).toStdString());
    const QString fraction = match.captured(3);
    // The first fraction digit decides, and the sign comes after, so halves go away from zero:
    // 12.49 gives 12, 12.5 gives 13, and -12.5 goes 12, 13, -13. An amount of .5 counts from 0 and
    // gives 1.
    if (!fraction.isEmpty() && fraction.at(0) >= u'5')
        whole += 1;
    if (match.captured(1) == u"-")
        whole = -whole;
    // An amount beyond qint64 is treated as no price instead of wrapping.
    if (whole > std::numeric_limits<qint64>::max() || whole < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return whole.convert_to<qint64>();
}

std::optional<qint64> MenuPriceCell::typedPrice(const QString& text) {
    // Spaces, no-break spaces and the currency sign are dropped wherever they stand, so 1 500 ₸
    // becomes 1500. A point, a comma or a minus stays in and fails the digits pattern: 12.5 is
    // refused, not rounded.
    static const QRegularExpression drop(QStringLiteral("[\\s\u00A0₸]"));
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("\\+?[0-9]+")));
    QString rest = text;
    rest.remove(drop);
    if (!digits.match(rest).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = rest.toLongLong(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

MenuPriceCell::MenuPriceCell(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("priceCell-") + _params.productId);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(2);
    rebuild();
}

QList<QPair<QString, MenuOwnPrice>> MenuPriceCell::ownPricesOf(const Rows& rows) {
    QList<QPair<QString, MenuOwnPrice>> own;
    // Maps a place to its position in own, so a place met again under another size keeps its first
    // position and takes the later price. Two sizes with own prices in branch 7 give one line, and
    // the count shown is of places, not prices.
    QHash<QString, qsizetype> at;
    for (const auto& [size, entry] : rows) {
        if (!entry)
            continue;
        // The city: prefix keeps a city's id from matching a branch's; rebuild() reads the prefix
        // to tell the two apart again.
        for (const MenuOwnPrice& item : entry->ownIn) {
            // A city's own price has no branch; it is listed under the city.
            const QString key = item.restaurantId ? *item.restaurantId
                                                  : QStringLiteral("city:") + item.cityId.value_or(QString());
            const auto found = at.constFind(key);
            if (found != at.constEnd()) {
                own[*found].second = item;
                continue;
            }
            at.insert(key, own.size());
            own.append({key, item});
        }
    }
    return own;
}

namespace {
std::optional<QString> priceOf(const std::optional<MenuScopePrice>& entry) {
    return entry ? entry->price : std::nullopt;
}
} // namespace

QString MenuPriceCell::shownPrice(const std::optional<MenuScopePrice>& entry, const MenuTexts& texts) {
    const std::optional<QString> price = priceOf(entry);
    return price ? exactTenge(price) : texts.noPriceLower();
}

QString MenuPriceCell::sizeLabel(const DishSize& size) {
    return !size.sizeLabel.isEmpty() ? size.sizeLabel : size.name;
}

QString MenuPriceCell::lowestText(const Rows& rows, const MenuTexts& texts) {
    std::optional<qint64> lowest;
    for (const auto& [size, entry] : rows) {
        // Sizes without a readable price are left out: 1200, none and 990 give the text for 990,
        // and the no-price text is for when nothing is left.
        const std::optional<qint64> whole = _whole(priceOf(entry));
        if (whole && (!lowest || *whole < *lowest))
            lowest = whole;
    }
    return lowest ? texts.priceFrom(exactTenge(QString::number(*lowest))) : texts.noPriceLower();
}

void MenuPriceCell::refresh() {
    // A rebuild would throw away the editor with what was typed in it, so it is skipped while one
    // is open or saving. A folded cell has no editors and is rebuilt at once.
    const QList<InlineEdit*> editors = findChildren<InlineEdit*>();
    if (std::none_of(editors.begin(), editors.end(),
                     [](InlineEdit* e) { return e->editing() || e->saving(); }))
        rebuild();
}

void MenuPriceCell::rebuild() {
    tabroEmptyLayout(_layout);
    const MenuTexts& texts = menuTexts(this);
    setToolTip(texts.priceOfLevel(_params.level));
    setAccessibleName(texts.priceOfLevel(_params.level));
    // One size gets its editor right away; several stand folded behind the lowest price until a
    // press sets _expanded, which later rebuilds keep.
    const bool several = _params.rows.size() > 1;
    if (!several || _expanded) {
        for (const auto& [size, entry] : std::as_const(_params.rows)) {
            auto* line = new QWidget(this);
            auto* row = new QHBoxLayout(line);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            row->addStretch(1);
            if (several)
                row->addWidget(smallLabel(line, sizeLabel(size), mutedInk));
            // The editor opens with the rounded amount, as a typed price has to be whole, while
            // the display is made from the amount as given: 990.50 is edited as 991.
            const std::optional<qint64> whole = _whole(priceOf(entry));
            InlineEdit::Params edit{
                .value = whole ? QString::number(*whole) : QString(),
                .display = shownPrice(entry, texts),
                .keyboard = Qt::ImhDigitsOnly,
                .align = Qt::AlignRight,
                .width = 110,
                .enabled = bool(_params.onSave),
            };
            if (_params.onSave) {
                // The closure holds copies of the callback, the size and the entry, so a save
                // under way does not depend on this cell's _params staying as they were.
                edit.onSave = [save = _params.onSave, size = size, entry = entry,
                               refusal = texts.priceWhole()](QString text) {
                    return submitPrice(save, size, entry, std::move(text), refusal);
                };
            }
            auto* editor = new InlineEdit(std::move(edit), line);
            editor->setObjectName(QStringLiteral("rowPrice-") + size.id);
            QFont bold = editor->font();
            bold.setBold(true);
            editor->setFont(bold);
            row->addWidget(editor);
            _layout->addWidget(line);
        }
    } else {
        QPushButton* open = flatButton(this, QStringLiteral("priceOpen-") + _params.productId,
                                       lowestText(_params.rows, texts));
        styleButtonText(open, textInk, 14, 700);
        connect(open, &QPushButton::clicked, this, [this] {
            _expanded = true;
            rebuild();
        });
        _layout->addWidget(open, 0, Qt::AlignRight);
    }
    const QList<QPair<QString, MenuOwnPrice>> own = ownPricesOf(_params.rows);
    if (!own.isEmpty()) {
        QPushButton* note = flatButton(this, QStringLiteral("ownPrice-") + _params.productId,
                                       texts.ownPriceIn(int(own.size())));
        styleButtonText(note, actionInk, 12, 400);
        connect(note, &QPushButton::clicked, this, [this] {
            _ownShown = !_ownShown;
            rebuild();
        });
        _layout->addWidget(note, 0, Qt::AlignRight);
    }
    if (_ownShown) {
        for (const auto& [key, item] : own) {
            // Undoes the key made by ownPricesOf(): city:3 gives id 3 and the city lookup, a bare
            // 7 gives the branch lookup. Without a lookup the id itself is shown.
            const bool city = key.startsWith(u"city:");
            const QString id = city ? key.mid(5) : key;
            const auto& lookUp = city ? _params.cityName : _params.branchName;
            const QString name = lookUp ? lookUp(id) : id;
            auto* line =
                smallLabel(this, texts.branchPrice(name, item.price ? tenge(*item.price) : QString()),
                           mutedInk);
            line->setObjectName(QStringLiteral("ownPriceLine"));
            _layout->addWidget(line, 0, Qt::AlignRight);
        }
    }
}

// Where-sold panel.

DishWhereSold::DishWhereSold(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("dishWhereSold"));
    _layout->setContentsMargins(14, 12, 14, 12);
    _layout->setSpacing(6);
    rebuild();
}

int DishWhereSold::offOf(const QString& channel) const {
    return _offIn(_params.summary, channel);
}

void DishWhereSold::rebuild() {
    tabroEmptyLayout(_layout);
    BoundTexts& bound = boundTexts(this);
    const int total = _params.branches;
    // Strictly between: with 5 branches it holds for 1 to 4. A channel off in all of them is told
    // by its switch and adds no lines per branch.
    const auto partly = [total](int off) { return off > 0 && off < total; };

    // Per branch the codes of the channels it does not sell in, named when worded.
    QList<QPair<QString, QStringList>> offBranches;
    QHash<QString, qsizetype> at;
    // Turns branches per channel into channels per branch, in the order first met. With 5
    // branches, WEB off in A and B and APP off in B, the result is A with WEB and B with WEB and
    // APP; at holds each branch's position in the list.
    for (const QString& code : menuChannels()) {
        if (!partly(offOf(code)))
            continue;
        const QStringList offIn = _params.summary ? _params.summary->offBranches(code) : QStringList();
        for (const QString& branch : offIn) {
            auto found = at.constFind(branch);
            if (found == at.constEnd()) {
                found = at.insert(branch, offBranches.size());
                offBranches.append({branch, {}});
            }
            offBranches[*found].second.append(code);
        }
    }

    auto* header = new QWidget(this);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(8);
    // Labels are made empty and worded by their binding, so a change of language rewords them
    // without a rebuild.
    headerRow->addWidget(bound.text(smallLabel(header, QString(), textInk, 16, QFont::DemiBold),
                                    &MenuTexts::colWhereSold));
    if (_params.where) {
        auto* chip = new TabroChip(_params.where(Strings::of(this)), TabroStatus::neutral, header);
        bound.bind(chip, [chip, where = _params.where](const Strings& now) { chip->setText(where(now)); });
        headerRow->addWidget(chip);
    }
    headerRow->addStretch(1);
    if (!offBranches.isEmpty()) {
        QPushButton* more = bound.text(
            flatButton(header, QStringLiteral("whereOtherwise"), QString()),
            [count = int(offBranches.size())](const Strings& now) { return now.menu().otherwiseIn(count); });
        // The glyph is picked from _open at build time; the press below rebuilds the header, so it
        // does not go stale.
        followTheme(more, [more, glyph = _open ? TabroIcon::named(u"remove") : TabroIcon::named(u"arrow_drop_down")](
                              const TabroTheme& th) { more->setIcon(glyph.toIcon(th.action())); });
        styleButtonText(more, actionInk, 13, 500);
        connect(more, &QPushButton::clicked, this, [this] {
            _open = !_open;
            rebuild();
        });
        headerRow->addWidget(more);
    }
    _layout->addWidget(header);

    if (_open) {
        for (const auto& [branch, codes] : std::as_const(offBranches)) {
            const QString name = _params.branchName ? _params.branchName(branch) : branch;
            // The branch's name is fixed here, but the channel names are looked up inside the
            // binding, so the list is put together again in the language in force.
            auto* line = bound.text(
                smallLabel(this, QString(), mutedInk), [name, codes](const Strings& now) {
                    QStringList channels;
                    for (const QString& code : codes)
                        channels << now.menu().channel(code);
                    return now.menu().offInBranch(name, channels.join(QStringLiteral(", ")).toLower());
                });
            line->setObjectName(QStringLiteral("whereBranch-") + branch);
            _layout->addWidget(line);
        }
    }

    for (const QString& code : menuChannels()) {
        _layout->addWidget(new TabroDivider(Qt::Horizontal, this));
        const int off = offOf(code);
        auto* line = new QWidget(this);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 2, 0, 2);
        row->setSpacing(10);
        row->addWidget(new ChannelIcon(code, line), 0, Qt::AlignVCenter);
        auto* names = new QVBoxLayout;
        names->setSpacing(0);
        const auto channel = [code](const Strings& now) { return now.menu().channel(code); };
        names->addWidget(bound.text(smallLabel(line, QString(), textInk, 14, 500), channel));
        if (partly(off)) {
            auto* part =
                bound.text(smallLabel(line, QString(), actionInk),
                           [off, total](const Strings& now) { return now.menu().offInPart(off, total); });
            part->setObjectName(QStringLiteral("wherePart-") + code);
            names->addWidget(part);
        }
        row->addLayout(names, 1);
        auto* toggle = new MenuSwitch(line);
        toggle->setObjectName(QStringLiteral("whereSwitch-") + code);
        bound.bind(toggle,
                   [toggle, channel](const Strings& now) { toggle->setAccessibleName(channel(now)); });
        toggle->setChecked(off == 0);
        toggle->setEnabled(bool(_params.onChannel));
        // FollowingButton leaves the mark where it was, so the opposite of isChecked() is the
        // state asked for. A channel off in 2 of 5 branches is unchecked, and a press asks to turn
        // it on.
        if (_params.onChannel)
            connect(toggle, &QAbstractButton::clicked, this,
                    [this, code, toggle] { _params.onChannel(code, !toggle->isChecked()); });
        row->addWidget(toggle, 0, Qt::AlignVCenter);
        _layout->addWidget(line);
    }
}

void DishWhereSold::paintEvent(QPaintEvent*) {
    const TabroTheme& theme = this->theme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme.neutrals.border, 1));
    p.setBrush(theme.neutrals.surface);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

QString menuThemeStamp(const TabroTheme& theme) {
    // Stands for the theme in picture keys. A cached painting that uses a colour not listed here
    // would keep its old look after a change of theme, so a new colour has to be added.
    QString stamp;
    for (const QColor& color :
         {theme.neutrals.text, theme.neutrals.muted, theme.neutrals.border, theme.neutrals.divider,
          theme.neutrals.outline, theme.action(), theme.success.background, theme.success.foreground,
          theme.attention.background, theme.attention.foreground, theme.problem.background,
          theme.problem.foreground})
        stamp += QString::number(color.rgba(), 16) + u'.';
    return stamp;
}

void menuCachedPicture(QPainter& p, const QRect& rect, const QString& key, const QWidget* widget,
                       const std::function<void(QPainter&, const QRectF&)>& paint) {
    const qreal ratio = widget->devicePixelRatioF();
    // The caller's key has to name whatever else changes the picture; size and pixel ratio are
    // added here.
    const QString full = key + u'|' + QString::number(rect.width()) + u'x' + QString::number(rect.height()) +
                         u'@' + QString::number(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(full, &pixmap)) {
        // Allocated in device pixels, 42 by 42 for a 28 by 28 rectangle at a ratio of 1.5. With
        // the ratio set on the pixmap, paint still works in logical units starting from 0, 0.
        pixmap = QPixmap((QSizeF(rect.size()) * ratio).toSize());
        pixmap.setDevicePixelRatio(ratio);
        // A new pixmap's contents are undefined, and rounded shapes leave their corners unpainted.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(rect.size())));
        // Painting has to end before the pixmap is copied into the cache.
        painter.end();
        QPixmapCache::insert(full, pixmap);
    }
    p.drawPixmap(rect.topLeft(), pixmap);
}

#include "moc_menu_rows.cpp"
