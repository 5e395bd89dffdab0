/*
 * Edits a network's brand colour and logo, with a contrast check and a live preview. The colour
 * field's text is the working state: picked(), readable(), changed() and _working() derive from
 * it, and each change of the text runs _refresh(), which updates the parts and ends in apply() for
 * the buttons. The widgets are built once in the constructor, and the loading page stays in front
 * until _load() has brought a theme. Saving, resetting and logo changes go through _run(), one at
 * a time, and the theme they answer with enters through _took().
 */
#include "ui/settings/brand_style_tab.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/settings/network_theme_api.h"
#include "theme/colors.h"
#include "theme/tabro_style.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/photo_checks.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "ui/entry/setup_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Each code must be spelled the way hexOf() writes a colour: the swatch's object name is built
// from it, and _refresh() finds the chosen swatch by comparing that name.
const QStringList kPresets{QStringLiteral("#187256"), QStringLiteral("#0F766E"), QStringLiteral("#1D4ED8"),
                           QStringLiteral("#7C3AED"), QStringLiteral("#C2410C"), QStringLiteral("#15803D")};

// A label whose words follow the language and whose ink follows the theme.
QLabel* wordsLabel(QWidget* owner, TextOf words, double size, int weight, ThemeInk ink, bool wrap = true) {
    // The label starts without a parent and is adopted by the layout it is added to. Its words are
    // registered with the owner, its ink with the label itself.
    QLabel* label = tabroMakeLabel(nullptr, QString(), wrap);
    boundTexts(owner).text(label, std::move(words));
    followTheme(label, size, weight, std::move(ink));
    return label;
}

// The cast gives both arms of the choice one type. Callers cast layout() back to QBoxLayout to use
// addLayout(), which holds only as long as a box layout is made here.
QWidget* slotOf(QWidget* parent, bool row) {
    auto* slot = new QWidget(parent);
    QBoxLayout* layout = row ? static_cast<QBoxLayout*>(new QHBoxLayout(slot)) : new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(row ? 10 : 8);
    return slot;
}

// The "Aa" sample of a contrast row.
class ContrastSample : public TabroControl {
public:
    ContrastSample(QColor ink, QColor ground, bool bordered)
        : _ink(ink), _ground(ground), _bordered(bordered) {
        setFixedSize(36, 28);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(_bordered ? QPen(theme().neutrals.border, 1) : Qt::NoPen);
        p.setBrush(_ground);
        // The half-pixel inset puts the one-pixel border on pixel centres and keeps it inside the
        // widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        p.setPen(_ink);
        p.setFont(tabroFont(13, 700));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Aa"));
    }

private:
    QColor _ink;
    QColor _ground;
    bool _bordered;
};

} // namespace

// A round preset colour: a ring in the strong text colour when it is the picked one.
class BrandSwatch : public TabroPressable {
public:
    // The state is mirrored in the "selected" property, so it can be read from outside without
    // knowing this class.
    BrandSwatch(QColor color, std::function<void()> onTap) : TabroPressable(nullptr, 18), _color(std::move(color)) {
        setFixedSize(36, 36);
        setOnTap(std::move(onTap));
        setProperty("selected", false);
    }
    // _refresh() calls this for each swatch at every keystroke; the early return limits repaints
    // to swatches whose state really changed.
    void setChosen(bool chosen) {
        if (chosen == _chosen)
            return;
        _chosen = chosen;
        setProperty("selected", chosen);
        update();
    }

protected:
    void paintSurface(QPainter& p) override {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(QPen(theme().neutrals.border, 1));
        // The ring is a full disc with a smaller one painted over it: the outer disc is 34 across,
        // the colour disc 28, which leaves a ring 3 wide. Unchosen, the ring has the surface
        // colour.
        p.setBrush(_chosen ? theme().neutrals.text : theme().neutrals.surface);
        p.drawEllipse(box);
        p.setPen(Qt::NoPen);
        p.setBrush(_color);
        p.drawEllipse(box.adjusted(3, 3, -3, -3));
    }

private:
    QColor _color;
    bool _chosen = false;
};

// Staff screens drawn in a palette: buttons, status badges, a navigation rail and a card.
class BrandPreview : public TabroControl {
public:
    explicit BrandPreview(QWidget* parent) : TabroControl(parent) {
        setObjectName(QStringLiteral("themePreview"));
        // The rail is the height minus 120, so 110 at this minimum. Its two entries need 6 + 48 +
        // 6 + 48 = 108, which just fits.
        setMinimumHeight(230);
    }
    void setPalette(const BrandPalette& palette) {
        _palette = palette;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Only light or dark comes from the program's theme; the colours come from the given
        // palette. A colour being typed is therefore shown here without touching the rest of the
        // program.
        const TabroTheme t = theme().isDark() ? TabroTheme::dark(_palette) : TabroTheme::light(_palette);
        const SettingsTexts& s = Strings::of(this).settings();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(t.neutrals.background);
        p.drawRoundedRect(QRectF(rect()), 14, 14);
        // Leaves a margin of 16 on both sides. At a width of 440 this is 408: the first button
        // gets 400 / 3, about 133, the gap 8, and the second the remaining 267 or so.
        const double w = width() - 32;
        // Buttons, 1 : 2.
        QRectF later(16, 16, (w - 8) / 3, 40);
        QRectF start(later.right() + 8, 16, w - later.width() - 8, 40);
        p.setPen(QPen(t.neutrals.fieldBorder, 1));
        p.setBrush(t.neutrals.surface);
        p.drawRoundedRect(later, 10, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(t.action());
        p.drawRoundedRect(start, 10, 10);
        p.setFont(tabroFont(14, 600));
        p.setPen(t.neutrals.text);
        p.drawText(later, Qt::AlignCenter, s.sampleLater());
        p.setPen(t.onAction());
        p.drawText(start, Qt::AlignCenter, s.startShift());
        // Badges.
        double x = 16;
        const double y = 68;
        const std::vector<std::pair<QString, StatusColors>> badges{{s.ready(), t.success},
                                                                   {s.cooking(), t.attention},
                                                                   {s.sampleOnTheWay(), t.info},
                                                                   {s.sampleProblem(), t.problem},
                                                                   {s.sampleNotOnShift(), t.neutral}};
        p.setFont(tabroFont(12, 600));
        for (const auto& [text, tone] : badges) {
            // The badge is as wide as its text plus 10 on each side, so it follows the language.
            // Drawing stops at the first badge that would cross the right margin; later ones are
            // left out even if they are shorter.
            const double bw = p.fontMetrics().horizontalAdvance(text) + 20;
            if (x + bw > width() - 16)
                break;
            const QRectF box(x, y, bw, 24);
            p.setPen(Qt::NoPen);
            p.setBrush(tone.background);
            p.drawRoundedRect(box, 12, 12);
            p.setPen(tone.foreground);
            p.drawText(box, Qt::AlignCenter, text);
            x += bw + 6;
        }
        // Navigation rail and a selected card.
        const QRectF rail(16, 104, 80, height() - 120);
        p.setPen(Qt::NoPen);
        p.setBrush(t.neutrals.surface);
        p.drawRoundedRect(rail, 10, 10);
        const QRectF first(rail.left() + 6, rail.top() + 6, rail.width() - 12, 48);
        p.setBrush(t.palette.soft);
        p.drawRoundedRect(first, 8, 8);
        p.setFont(tabroFont(11, 600));
        p.setPen(t.palette.onSoft);
        p.drawText(first, Qt::AlignCenter, s.sampleOrders());
        p.setFont(tabroFont(11, 500));
        p.setPen(t.neutrals.muted);
        p.drawText(first.translated(0, 54), Qt::AlignCenter, s.sampleStock());
        // The 28 taken off is the gap of 12 to the rail plus the right margin of 16. At a width of
        // 440 the card runs from 108 to 424.
        const QRectF card(rail.right() + 12, 104, width() - rail.right() - 28, 96);
        p.setPen(QPen(t.palette.color, 2));
        p.setBrush(t.neutrals.surface);
        // The pen is 2 wide and centred on the outline, so an inset of 1 keeps the whole border
        // within the card.
        p.drawRoundedRect(card.adjusted(1, 1, -1, -1), 12, 12);
        const QRectF inner = card.adjusted(14, 12, -14, -12);
        p.setFont(tabroFont(12, 400));
        p.setPen(t.neutrals.muted);
        p.drawText(inner, Qt::AlignTop | Qt::AlignLeft, s.chosenCard());
        p.setFont(tabroFont(15, 600));
        p.setPen(t.neutrals.text);
        p.drawText(inner.adjusted(0, 20, 0, 0), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
                   s.sampleOrder());
        p.setFont(tabroFont(13, 600));
        p.setPen(t.palette.color);
        p.drawText(inner, Qt::AlignBottom | Qt::AlignLeft, s.sampleLink());
    }

private:
    BrandPalette _palette = BrandPalette::tabro();
};

// Cuts to two decimals instead of rounding, so a ratio just under the limit is not shown as having
// reached it: 4.499 becomes "4,49", not "4,50".
QString BrandStyleTab::ratioText(double ratio) {
    // The tiny addition makes up for binary fractions: 4.35 * 100 comes out just below 435 and
    // would otherwise be cut to 434.
    const auto hundredths = qint64(std::floor(ratio * 100 + 1e-9));
    // The decimals are padded to two digits: 405 hundredths give "4,05" and 2100 give "21,00". The
    // comma is fixed and does not follow the language.
    return QString::number(hundredths / 100) + u',' +
           QStringLiteral("%1").arg(hundredths % 100, 2, 10, QChar(u'0'));
}

BrandStyleTab::BrandStyleTab(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("brandStyleTab"));
    BoundTexts& texts = boundTexts(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    _loading = new PageLoading(this);
    _stack->addWidget(_loading);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("networkSettings"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    _page = new QWidget;
    auto* column = new QVBoxLayout(_page);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(16);
    scroll->setWidget(_page);
    _stack->addWidget(scroll);

    _reset = new TabroButton({.kind = TabroButtonKind::secondary, .key = QStringLiteral("resetColor")});
    _reset->setObjectName(QStringLiteral("resetColor"));
    texts.text(_reset, &SettingsTexts::resetColour);
    _save = new TabroButton({.key = QStringLiteral("saveColor")});
    _save->setObjectName(QStringLiteral("saveColor"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(_reset);
    buttons->addWidget(_save);
    column->addLayout(buttons);

    // Starts stacked; widthChanged() turns the same layout, so the cards are never rebuilt for a
    // new width.
    _cards = new QBoxLayout(QBoxLayout::TopToBottom);
    _cards->setSpacing(16);
    column->addLayout(_cards);
    column->addStretch(1);

    _styleCard = new QWidget;
    _styleCard->setObjectName(QStringLiteral("styleCard"));
    _styleCard->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* style = new QVBoxLayout(_styleCard);
    style->setContentsMargins(20, 18, 20, 20);
    style->setSpacing(12);
    QWidget* logoSlot = slotOf(_styleCard, true);
    QWidget* presetSlot = slotOf(_styleCard, true);
    QWidget* contrastSlot = slotOf(_styleCard, false);
    _color = setupField(nullptr, QStringLiteral("brandColor"));
    _color->setPlaceholderText(QStringLiteral("#187256"));
    _color->setFixedWidth(170);
    // These words depend on changed(), which reads the colour field, so the binding is made only
    // after _color exists.
    texts.text(_save, [this](const Strings& s) {
        return changed() ? s.settings().saveColour() : s.settings().styleSaved();
    });
    _colorError = tabroMakeLabel(nullptr, QString());
    _colorError->setObjectName(QStringLiteral("brandColorError"));
    followTheme(_colorError, 12, 400, statusInk(TabroStatus::problem));
    texts.bind(_colorError, [this](const Strings&) { _showColorError(); });
    auto* colorHolder = new QWidget;
    auto* field = new QVBoxLayout(colorHolder);
    field->setContentsMargins(0, 0, 0, 0);
    field->setSpacing(4);
    auto* group = new TabroFieldGroup({.child = _color});
    texts.bind(group, [group](const Strings& s) { group->setTexts(s.settings().ownColour()); });
    field->addWidget(group);
    field->addWidget(_colorError);
    style->addWidget(logoSlot);
    style->addWidget(presetSlot);
    style->addWidget(colorHolder);
    style->addWidget(contrastSlot);

    // The logo: its mark, words and buttons stay; what they show follows the network's theme.
    _logo = new QLabel;
    _logo->setObjectName(QStringLiteral("logoPreview"));
    _logo->setFixedSize(64, 64);
    _logo->setAlignment(Qt::AlignCenter);
    // Runs for a theme change too; _markLogo() returns at once as long as no network theme has
    // arrived.
    followTheme(_logo, [this](const TabroTheme& t) { _markLogo(t); });
    logoSlot->layout()->addWidget(_logo);
    auto* logoTexts = new QVBoxLayout;
    logoTexts->addWidget(wordsLabel(this, &SettingsTexts::logo, 15, 700, textInk));
    auto* logoNote = wordsLabel(this, [this](const Strings& s) {
        return _hasLogo() ? s.settings().logoFormat() : s.settings().noLogo();
    }, 13, 400, mutedInk);
    logoNote->setObjectName(QStringLiteral("logoNote"));
    logoTexts->addWidget(logoNote);
    _upload = new TabroButton({.kind = TabroButtonKind::secondary, .key = QStringLiteral("uploadLogo")});
    _upload->setObjectName(QStringLiteral("uploadLogo"));
    texts.text(_upload, [this](const Strings& s) {
        return _hasLogo() ? s.settings().replaceLogo() : s.settings().uploadLogo();
    });
    _logoButtons = new QHBoxLayout;
    _logoButtons->addWidget(_upload);
    _logoButtons->addStretch(1);
    logoTexts->addLayout(_logoButtons);
    static_cast<QBoxLayout*>(logoSlot->layout())->addLayout(logoTexts, 1);

    // The presets.
    auto* presetColumn = new QVBoxLayout;
    auto* heading = new QHBoxLayout;
    heading->addWidget(wordsLabel(this, &SettingsTexts::networkColour, 15, 700, textInk), 1);
    heading->addWidget(wordsLabel(this, &SettingsTexts::oneColour, 12, 400, mutedInk, false));
    presetColumn->addLayout(heading);
    auto* swatches = new QHBoxLayout;
    swatches->setSpacing(10);
    for (const QString& code : kPresets) {
        // A press only writes the code into the field. The field's signal then moves the ring, the
        // checks and the preview, and nothing is sent until the save button is pressed.
        auto* swatch = new BrandSwatch(QColor(code), [this, code] { _color->setText(code); });
        swatch->setObjectName(QStringLiteral("preset-") + code);
        texts.bind(swatch, [swatch, code](const Strings& s) { swatch->setAccessibleName(s.settings().colourOf(code)); });
        swatches->addWidget(swatch);
        _swatches.push_back(swatch);
    }
    swatches->addStretch(1);
    presetColumn->addLayout(swatches);
    static_cast<QBoxLayout*>(presetSlot->layout())->addLayout(presetColumn, 1);

    // The contrast check: its rows are drawn from the colour.
    contrastSlot->layout()->addWidget(wordsLabel(this, &SettingsTexts::contrastCheck, 15, 700, textInk));
    _contrast = new QWidget;
    auto* rows = new QVBoxLayout(_contrast);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    contrastSlot->layout()->addWidget(_contrast);
    // Every keystroke moves the checks and the preview.
    connect(_color, &QLineEdit::textChanged, this, [this] { _refresh(); });

    _previewCard = new QWidget;
    _previewCard->setObjectName(QStringLiteral("previewCard"));
    auto* preview = new QVBoxLayout(_previewCard);
    preview->setContentsMargins(20, 18, 20, 20);
    preview->setSpacing(10);
    auto* previewHead = new QHBoxLayout;
    auto* previewTitle = wordsLabel(this, &SettingsTexts::howStaffSee, 16, 700, textInk);
    previewTitle->setObjectName(QStringLiteral("previewTitle"));
    auto* previewApps = wordsLabel(this, &SettingsTexts::staffDevices, 13, 400, mutedInk);
    previewApps->setObjectName(QStringLiteral("previewApps"));
    previewHead->addWidget(previewTitle, 1);
    previewHead->addWidget(previewApps);
    preview->addLayout(previewHead);
    _preview = new BrandPreview(_previewCard);
    preview->addWidget(_preview);
    auto* previewNote = wordsLabel(this, &SettingsTexts::previewNote, 13, 400, mutedInk);
    previewNote->setObjectName(QStringLiteral("previewNote"));
    preview->addWidget(previewNote);
    _cards->addWidget(_styleCard, 1);
    _cards->addWidget(_previewCard, 1);
    for (QWidget* card : {_styleCard, _previewCard})
        followTheme(card, [card](const TabroTheme& t) {
            tabroSetBox(card, {.fill = t.neutrals.surface, .border = t.neutrals.border, .borderWidth = 1, .radius = 16});
        });

    // The theme controller may be absent. Its signal matters for the logo, because _markLogo()
    // takes the picture from there and it can arrive after the page's own theme.
    if (controller.themeController())
        connect(controller.themeController(), &NetworkThemeController::changed, this, [this] { _refresh(); });
    // No theme is there yet, so this first run only reaches apply(), which brings the loading page
    // to the front and sets the button actions.
    _refresh();
}

// The request waits for the page to be shown; constructing the page sends nothing.
void BrandStyleTab::firstShow() {
    _load();
}

// Called for width changes in general, but the layout is turned only when the answer of
// wideWidth() differs from the last one.
void BrandStyleTab::widthChanged(WidthClass) {
    const bool side = wideWidth();
    if (side != _sideBySide) {
        _sideBySide = side;
        _cards->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
}

// The one reading of the field. The other state methods go through it, so they agree on what
// counts as a colour; none stands for an empty text or one that does not parse.
std::optional<QColor> BrandStyleTab::picked() const {
    return parseHexColor(_color->text());
}

// Judges white text on the raw picked colour. The limit is the same 4.5 that _showContrast() uses
// for its chips and advice; the two must stay equal, or the save button would contradict the
// advice.
bool BrandStyleTab::readable() const {
    const auto color = picked();
    return color && contrastRatio(Qt::white, *color) >= 4.5;
}

// A text without a valid colour is not a change, so clearing the field cannot be saved; going back
// to the default is the reset button's job. A theme without its own colour compares as an empty
// string, so any valid colour differs from it.
bool BrandStyleTab::changed() const {
    const auto color = picked();
    return color && (!_theme || hexOf(*color) != _theme->brandColor.value_or(QString()));
}

// Falls back in steps: the typed colour, then the saved palette, then the default one. While a
// code is half typed and does not parse, the preview shows the saved palette.
BrandPalette BrandStyleTab::_working() const {
    if (const auto color = picked())
        return BrandPalette::compute(*color);
    return _theme ? _theme->palette : BrandPalette::tabro();
}

void BrandStyleTab::_showColorError() {
    // An empty field is no error: it is the normal state of a network without its own colour.
    const bool badCode = !_color->text().trimmed().isEmpty() && !picked();
    _colorError->setText(badCode ? Strings::of(this).settings().colourCodeHelp() : QString());
    _colorError->setVisible(badCode);
}

// Sets what depends on _busy and on the colour: which page is in front, and what the buttons do.
// It has to run after each change of that state, which is why _refresh() ends with it.
void BrandStyleTab::apply() {
    // The indexes follow the order of addWidget() in the constructor: 0 is the loading page, 1 the
    // settings.
    _stack->setCurrentIndex(_theme ? 1 : 0);
    _reset->setVisible(_theme && _theme->brandColor.has_value());
    // With an empty function the button has nothing to run while a change is under way. Resetting
    // sends no colour at all, not the code of the default one.
    _reset->setAction(_busy ? std::function<void()>() : [this] {
        BusinessController* c = &controller();
        _run([c] { return NetworkThemeApi(*c).saveBrandColor(std::nullopt); },
             Strings::of(this).settings().tabroColour());
    });
    const SettingsTexts& s = Strings::of(this).settings();
    _save->setLabel(changed() ? s.saveColour() : s.styleSaved());
    // Needs all three: nothing under way, white readable on the colour, and a colour other than
    // the saved one. Each edit runs apply() again, so this action is present only while the text
    // parses, and *picked() has a value at the press.
    _save->setAction(_busy || !readable() || !changed() ? std::function<void()>() : [this] {
        BusinessController* c = &controller();
        const QString code = hexOf(*picked());
        _run([c, code] { return NetworkThemeApi(*c).saveBrandColor(code); },
             Strings::of(this).settings().colourSaved());
    });
    _upload->setAction(_busy ? std::function<void()>() : [this] { _pickLogo(); });
    // The remove button exists only while there is a logo, hence the test.
    if (_remove)
        _remove->setAction(_busy ? std::function<void()>() : [this] {
            BusinessController* c = &controller();
            _run([c] { return NetworkThemeApi(*c).removeLogo(); }, Strings::of(this).settings().logoRemoved());
        });
}

void BrandStyleTab::_load() {
    calls().run(QStringLiteral("theme"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto loadCall = guard(this, [c] { return NetworkThemeApi(*c).loadNetworkTheme(); });
        const std::optional<std::optional<NetworkTheme>> theme = co_await ticket.step(loadCall);
        // The outer optional belongs to guard(), the inner one to the answer. If either is empty,
        // _theme stays as it was.
        if (!theme || !*theme)
            co_return;
        _took(**theme);
    });
}

void BrandStyleTab::_took(const std::optional<NetworkTheme>& theme) {
    if (!theme)
        return;
    // Set before the text, because setText() runs _refresh() through the field's signal and that
    // must already compare with the new theme.
    _theme = theme;
    _color->setText(theme->brandColor.value_or(QString()));
    // Needed besides the signal: setting the text the field already holds emits nothing, for
    // example after a logo change that left the colour alone.
    _refresh();
}

// Runs one change and takes over the theme it returns. The operations capture the controller and
// their values but not the page, so they do not touch its widgets.
void BrandStyleTab::_run(std::function<QCoro::Task<std::optional<NetworkTheme>>()> operation,
                         QString message) {
    if (_busy)
        return;
    _busy = true;
    // Lets apply() take the actions off the buttons before the request starts.
    _refresh();
    calls().run(QStringLiteral("change"),
                [this, operation = std::move(operation),
                 message = std::move(message)](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    auto runCall = guard(this, operation);
                    const std::optional<std::optional<NetworkTheme>> theme = co_await ticket.step(runCall);
                    // Cleared before _took(), whose refresh would otherwise leave the buttons
                    // without their actions.
                    _busy = false;
                    if (theme && *theme) {
                        _took(**theme);
                        showInfo(this, message);
                    }
                    // Also reached when the operation failed; without it the buttons would stay
                    // without actions after an error.
                    _refresh();
                });
}

// Checks in the order of cost: the size before reading, the kind after reading, and only then
// _run(). Each refusal ends the call before anything is sent.
void BrandStyleTab::_pickLogo() {
    BusinessController* c = &controller();
    const QString notTaken = Strings::of(this).settings().logoFormat();
    calls().run(QStringLiteral("logo"), [this, c, notTaken](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The parent is held by a QPointer, so it reads as null instead of dangling if the page is
        // destroyed before the lambda uses it.
        auto fileCall = guard(this, [c, parent = QPointer<QWidget>(this)] {
            return c->fileDialogs().open(
                parent, {.title = QString(), .filter = QStringLiteral("PNG, SVG (*.png *.svg)")});
        });
        const std::optional<std::optional<QString>> path = co_await ticket.step(fileCall);
        if (!path || !*path)
            co_return;
        QFile file(**path);
        // The note names the limit and the kinds: a larger file is neither read nor sent.
        if (file.size() > logoLimit) {
            showRedText(this, notTaken);
            co_return;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            showError(this, std::make_exception_ptr(UserTextException(file.errorString())));
            co_return;
        }
        // The file may have grown since its size was asked. Reading one byte past the limit is
        // enough to notice that without loading the rest; a file of exactly logoLimit bytes passes
        // both tests.
        const QByteArray bytes = file.read(logoLimit + 1);
        if (bytes.size() > logoLimit) {
            showRedText(this, notTaken);
            co_return;
        }
        // A PNG or an SVG by its bytes, as the note says; anything else is not sent.
        static const QStringList logoTypes{QStringLiteral("image/png"), QStringLiteral("image/svg+xml")};
        const std::optional<QString> type = uploadType(QFileInfo(**path).fileName(), bytes, logoTypes);
        if (!type) {
            showRedText(this, notTaken);
            co_return;
        }
        _run([c, bytes, type = *type] { return NetworkThemeApi(*c).uploadLogo(bytes, type); },
             Strings::of(this).settings().logoSaved());
    });
}

bool BrandStyleTab::_hasLogo() const {
    return _theme && _theme->logoUrl.has_value();
}

// What the state decides, set on the parts that stay: the logo, the chosen preset, the checks of
// the colour and the preview. Only the contrast rows are drawn again, and only for a new colour.
void BrandStyleTab::_refresh() {
    // Before the first theme there is no logo, palette or saved colour to show, so only the
    // buttons and the front page are set.
    if (!_theme) {
        apply();
        return;
    }
    const std::optional<QColor> color = picked();
    _markLogo(theme());
    const SettingsTexts& s = Strings::of(this).settings();
    // The bindings made in the constructor word these parts for the language; here they are set
    // again because the logo may have come or gone.
    _upload->setLabel(_hasLogo() ? s.replaceLogo() : s.uploadLogo());
    if (QLabel* note = findChild<QLabel*>(QStringLiteral("logoNote")))
        note->setText(_hasLogo() ? s.logoFormat() : s.noLogo());
    // Made when a logo first appears. Index 1 puts it between the upload button and the stretch
    // that keeps both to the left.
    if (_hasLogo() && !_remove) {
        _remove = new TabroButton({.kind = TabroButtonKind::row, .key = QStringLiteral("removeLogo")});
        _remove->setObjectName(QStringLiteral("removeLogo"));
        boundTexts(this).text(_remove.data(), &SettingsTexts::remove);
        _logoButtons->insertWidget(1, _remove);
    } else if (!_hasLogo() && _remove) {
        // It may be the sender of what is being handled: it leaves the page now.
        _remove->hide();
        _remove->setParent(nullptr);
        _remove->deleteLater();
        // Cleared at once, not when the deletion happens, so a refresh in between can make a new
        // button and apply() does not touch the old one.
        _remove = nullptr;
    }
    // Without a valid colour no swatch is chosen. A typed code that equals a preset marks that
    // preset as if it had been pressed.
    for (BrandSwatch* swatch : _swatches)
        swatch->setChosen(color && QStringLiteral("preset-") + hexOf(*color) == swatch->objectName());
    _showColorError();
    const QString shown = color ? hexOf(*color) : QString();
    // Refreshes also come from the theme signal and from _busy, with the colour unchanged; the
    // rows are then kept. A text that stops parsing gives an empty key, which clears the rows
    // once, and further bad input leaves them cleared.
    if (shown != _contrastOf) {
        _contrastOf = shown;
        _showContrast(color);
    }
    _preview->setPalette(_working());
    apply();
}

// The logo's mark: the network's picture, the first letter on the brand colour while there is
// none, or the broken-image mark while it is not loaded.
void BrandStyleTab::_markLogo(const TabroTheme& t) {
    if (!_theme)
        return;
    NetworkThemeController* themes = controller().themeController();
    // The picture counts only if the theme controller holds it for the same address as the page's
    // theme. After an upload the two can differ for a while, and the placeholder mark is shown
    // instead of the previous logo.
    const bool loaded =
        _hasLogo() && themes && themes->theme().logoUrl == _theme->logoUrl && themes->logo().has_value();
    QFont font = _logo->font();
    if (!_hasLogo()) {
        _logo->setText(QStringLiteral("O"));
        // Filled with the working colour, so a colour being typed shows here before it is saved.
        tabroSetBox(_logo, {.fill = _working().color, .radius = 14});
        tabroSetTextColor(_logo, Qt::white);
        font.setPixelSize(28);
        font.setWeight(QFont::Bold);
    } else if (loaded) {
        QImage image = QImage::fromData(*themes->logo());
        // Fitted into 56 by 56 within the 64-pixel label, keeping its shape: a picture of 200 by
        // 100 becomes 56 by 28.
        _logo->setPixmap(
            QPixmap::fromImage(image.scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        tabroSetBox(_logo, {.fill = t.neutrals.background, .radius = 14});
    } else {
        _logo->setText(QStringLiteral("⊘"));
        tabroSetBox(_logo, {.fill = t.neutrals.background, .radius = 14});
        tabroSetTextColor(_logo, t.neutrals.muted);
        font.setPixelSize(24);
        font.setWeight(QFont::Normal);
    }
    _logo->setFont(font);
}

// The contrast rows of a colour, the advice and, where white reads badly, a darker proposal.
void BrandStyleTab::_showContrast(const std::optional<QColor>& color) {
    // A proposal taken is the sender of what is being handled: the rows leave the page now and
    // are deleted later.
    for (QWidget* old : _contrast->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        old->hide();
        // Taking the row out of its parent also takes it out of the layout at once, so the new
        // rows do not queue up behind the old ones. Only direct children are handled, since the
        // widgets inside a row go with it.
        old->setParent(nullptr);
        old->deleteLater();
    }
    if (!color)
        return;
    BoundTexts& texts = boundTexts(this);
    const BrandPalette palette = BrandPalette::compute(*color);
    // The words are kept as a way to ask for them, not as a string, so the label can follow the
    // language.
    struct Row {
        TextOf text;
        double ratio;
        QColor ink;
        QColor ground;
        bool bordered;
        QString key;
    };
    // The first two rows are the same pair of colours with ink and ground exchanged; the second
    // sample has a border because its ground is white. The third tests the soft ground and its
    // text colour, both derived from the picked colour.
    const std::vector<Row> rows{
        {&SettingsTexts::whiteOnButton, contrastRatio(Qt::white, *color), Qt::white, palette.color, false,
         u"contrast-white"_qs},
        {&SettingsTexts::colourOnWhite, contrastRatio(*color, Qt::white), palette.color, Qt::white, true,
         u"contrast-onWhite"_qs},
        {&SettingsTexts::readyOnSoft, contrastRatio(palette.onSoft, palette.soft), palette.onSoft, palette.soft,
         false, u"contrast-soft"_qs}};
    for (const Row& row : rows) {
        auto* line = new QWidget;
        line->setObjectName(row.key);
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        layout->addWidget(new ContrastSample(row.ink, row.ground, row.bordered));
        layout->addWidget(wordsLabel(this, row.text, 13, 400, textInk), 1);
        auto* ratio = tabroMakeLabel(line, ratioText(row.ratio) + QStringLiteral(":1"), false);
        ratio->setObjectName(QStringLiteral("ratio"));
        followTheme(ratio, 13, 600, textInk);
        layout->addWidget(ratio);
        // Each row is judged by itself, with 4.5 passing and 4.49 failing. Only white on the
        // colour decides whether it can be saved, so the soft row may fail while the save button
        // works.
        const bool fits = row.ratio >= 4.5;
        auto* chip = new TabroChip(QString(), fits ? TabroStatus::success : TabroStatus::problem, line);
        chip->setObjectName(QStringLiteral("chip"));
        texts.text(chip, fits ? &SettingsTexts::fits : &SettingsTexts::unreadable);
        layout->addWidget(chip);
        _contrast->layout()->addWidget(line);
    }
    // The advice and the proposal below look at white on the colour alone, the same question
    // readable() asks.
    const double white = contrastRatio(Qt::white, *color);
    const QString r = ratioText(white);
    const bool fits = white >= 4.5;
    auto* advice = new TabroNotice({.tone = fits ? TabroStatus::success : TabroStatus::problem,
                                    .icon = fits ? TabroIcon::named(u"check") : TabroIcon::named(u"info"),
                                    .key = QStringLiteral("contrast")});
    advice->setObjectName(QStringLiteral("contrast"));
    // The verdict and the ratio text are captured by value: a new language words them again
    // without computing anything. The words are also kept as a property that can be read from the
    // notice.
    texts.bind(advice, [advice, fits, r](const Strings& s) {
        const QString words = fits ? s.settings().whiteReads(r) : s.settings().whiteReadsBadly(r);
        advice->setTexts(words);
        advice->setProperty("adviceText", words);
    });
    _contrast->layout()->addWidget(advice);
    if (!fits) {
        // Worked out now and captured, so the button's words and what it writes are the same code.
        // Taking it only fills the field; the checks run again for the darker colour, and it still
        // has to be saved.
        const QString darker = hexOf(darkenForWhiteText(*color));
        auto* take = new TabroButton({.action = [this, darker] { _color->setText(darker); },
                                      .kind = TabroButtonKind::secondary,
                                      .key = QStringLiteral("takeSuggested")});
        take->setObjectName(QStringLiteral("takeSuggested"));
        texts.text(take, [darker](const Strings& s) { return s.settings().takeDarker(darker); });
        // The holder's stretch keeps the button at its own width instead of filling the column.
        auto* holder = new QWidget;
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(take);
        row->addStretch(1);
        _contrast->layout()->addWidget(holder);
    }
}

#include "moc_brand_style_tab.cpp"
