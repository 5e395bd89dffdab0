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
#include "ui/common/retext.h"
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

const QStringList kPresets{QStringLiteral("#187256"), QStringLiteral("#0F766E"), QStringLiteral("#1D4ED8"),
                           QStringLiteral("#7C3AED"), QStringLiteral("#C2410C"), QStringLiteral("#15803D")};

void clearSlot(QWidget* slot) {
    // The widgets first (their layout items go with them), then what is left of the layouts.
    for (QWidget* w : slot->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete w;
    QLayout* layout = slot->layout();
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
}

// A label whose words follow the language: made again from the catalogue on each change.
QLabel* wordsLabel(const std::function<QString(const SettingsTexts&)>& words, bool wrap = true) {
    QLabel* label = tabroMakeLabel(nullptr, QString(), wrap);
    const auto set = [label, words] { label->setText(words(Strings::of(label).settings())); };
    set();
    retextOnLanguage(label, set);
    return label;
}

QWidget* slotOf(QWidget* parent, bool row) {
    auto* slot = new QWidget(parent);
    QBoxLayout* layout = row ? static_cast<QBoxLayout*>(new QHBoxLayout(slot)) : new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(row ? 10 : 8);
    return slot;
}

// A round preset colour: a ring in the strong text colour when it is the picked one.
class ColorSwatch : public TabroPressable {
public:
    ColorSwatch(QColor color, bool chosen, std::function<void()> onTap)
        : TabroPressable(nullptr, 18), _color(std::move(color)), _chosen(chosen) {
        setFixedSize(36, 36);
        setOnTap(std::move(onTap));
    }

protected:
    void paintSurface(QPainter& p) override {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(QPen(theme().neutrals.border, 1));
        p.setBrush(_chosen ? theme().neutrals.text : theme().neutrals.surface);
        p.drawEllipse(box);
        p.setPen(Qt::NoPen);
        p.setBrush(_color);
        p.drawEllipse(box.adjusted(3, 3, -3, -3));
    }

private:
    QColor _color;
    bool _chosen;
};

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

// Staff screens drawn in a palette: buttons, status badges, a navigation rail and a card.
class BrandPreview : public TabroControl {
public:
    explicit BrandPreview(QWidget* parent) : TabroControl(parent) {
        setObjectName(QStringLiteral("themePreview"));
        setMinimumHeight(230);
    }
    void setPalette(const BrandPalette& palette) {
        _palette = palette;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const TabroTheme t = theme().isDark() ? TabroTheme::dark(_palette) : TabroTheme::light(_palette);
        const SettingsTexts& s = Strings::of(this).settings();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(t.neutrals.background);
        p.drawRoundedRect(QRectF(rect()), 14, 14);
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
        const QRectF card(rail.right() + 12, 104, width() - rail.right() - 28, 96);
        p.setPen(QPen(t.palette.color, 2));
        p.setBrush(t.neutrals.surface);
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

QString BrandStyleTab::ratioText(double ratio) {
    const auto hundredths = qint64(std::floor(ratio * 100 + 1e-9));
    return QString::number(hundredths / 100) + u',' +
           QStringLiteral("%1").arg(hundredths % 100, 2, 10, QChar(u'0'));
}

BrandStyleTab::BrandStyleTab(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("brandStyleTab"));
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
    _save = new TabroButton({.key = QStringLiteral("saveColor")});
    _save->setObjectName(QStringLiteral("saveColor"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(_reset);
    buttons->addWidget(_save);
    column->addLayout(buttons);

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
    _logoSlot = slotOf(_styleCard, true);
    _presetSlot = slotOf(_styleCard, true);
    _contrastSlot = slotOf(_styleCard, false);
    _color = setupField(nullptr, QStringLiteral("brandColor"));
    _color->setPlaceholderText(QStringLiteral("#187256"));
    _color->setFixedWidth(170);
    _colorError = tabroMakeLabel(nullptr, QString());
    _colorError->setObjectName(QStringLiteral("brandColorError"));
    _colorHolder = new QWidget;
    auto* field = new QVBoxLayout(_colorHolder);
    field->setContentsMargins(0, 0, 0, 0);
    field->setSpacing(4);
    auto* group = new TabroFieldGroup({.label = Strings::of(this).settings().ownColour(), .child = _color});
    retextOnLanguage(group, [group] { group->setTexts(Strings::of(group).settings().ownColour()); });
    field->addWidget(group);
    field->addWidget(_colorError);
    style->addWidget(_logoSlot);
    style->addWidget(_presetSlot);
    style->addWidget(_colorHolder);
    style->addWidget(_contrastSlot);
    // Every keystroke moves the checks and the preview.
    connect(_color, &QLineEdit::textChanged, this, [this] { _rebuild(); });

    _previewCard = new QWidget;
    _previewCard->setObjectName(QStringLiteral("previewCard"));
    auto* preview = new QVBoxLayout(_previewCard);
    preview->setContentsMargins(20, 18, 20, 20);
    preview->setSpacing(10);
    auto* previewHead = new QHBoxLayout;
    auto* previewTitle = wordsLabel([](const SettingsTexts& s) { return s.howStaffSee(); });
    previewTitle->setObjectName(QStringLiteral("previewTitle"));
    auto* previewApps = wordsLabel([](const SettingsTexts& s) { return s.staffDevices(); });
    previewApps->setObjectName(QStringLiteral("previewApps"));
    previewHead->addWidget(previewTitle, 1);
    previewHead->addWidget(previewApps);
    preview->addLayout(previewHead);
    _preview = new BrandPreview(_previewCard);
    preview->addWidget(_preview);
    auto* previewNote = wordsLabel([](const SettingsTexts& s) { return s.previewNote(); });
    previewNote->setObjectName(QStringLiteral("previewNote"));
    preview->addWidget(previewNote);
    _cards->addWidget(_styleCard, 1);
    _cards->addWidget(_previewCard, 1);

    if (controller.themeController())
        connect(controller.themeController(), &NetworkThemeController::changed, this, [this] { _rebuild(); });
    restyle();
    apply();
}

void BrandStyleTab::firstShow() {
    _load();
}

void BrandStyleTab::widthChanged(WidthClass) {
    const bool side = wideWidth();
    if (side != _sideBySide) {
        _sideBySide = side;
        _cards->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
}

std::optional<QColor> BrandStyleTab::picked() const {
    return parseHexColor(_color->text());
}

bool BrandStyleTab::readable() const {
    const auto color = picked();
    return color && contrastRatio(Qt::white, *color) >= 4.5;
}

bool BrandStyleTab::changed() const {
    const auto color = picked();
    return color && (!_theme || hexOf(*color) != _theme->brandColor.value_or(QString()));
}

BrandPalette BrandStyleTab::_working() const {
    if (const auto color = picked())
        return BrandPalette::compute(*color);
    return _theme ? _theme->palette : BrandPalette::tabro();
}

// The parts set their own new words; the slots are not made again, so the focus in them stays.
void BrandStyleTab::retranslate() {
    _preview->update();
    _showColorError();
    apply();
}

void BrandStyleTab::_showColorError() {
    const bool badCode = !_color->text().trimmed().isEmpty() && !picked();
    _colorError->setText(badCode ? Strings::of(this).settings().colourCodeHelp() : QString());
    _colorError->setVisible(badCode);
}

void BrandStyleTab::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_colorError, 12, 400, t.problem.foreground);
    const auto styled = [this](const char* name, double size, int weight, const QColor& color) {
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(name)))
            tabroStyleLabel(label, size, weight, color);
    };
    styled("previewTitle", 16, 700, t.neutrals.text);
    styled("previewApps", 13, 400, t.neutrals.muted);
    styled("previewNote", 13, 400, t.neutrals.muted);
    for (QWidget* card : {_styleCard, _previewCard})
        tabroSetBox(card, {.fill = t.neutrals.surface, .border = t.neutrals.border, .borderWidth = 1, .radius = 16});
    _rebuild();
}

void BrandStyleTab::apply() {
    const SettingsTexts& s = Strings::of(this).settings();
    _stack->setCurrentIndex(_theme ? 1 : 0);
    _reset->setVisible(_theme && _theme->brandColor.has_value());
    _reset->setLabel(s.resetColour());
    _reset->setAction(_busy ? std::function<void()>() : [this] {
        BusinessController* c = &controller();
        _run([c] { return NetworkThemeApi(*c).saveBrandColor(std::nullopt); },
             Strings::of(this).settings().tabroColour());
    });
    _save->setLabel(changed() ? s.saveColour() : s.styleSaved());
    _save->setAction(_busy || !readable() || !changed() ? std::function<void()>() : [this] {
        BusinessController* c = &controller();
        const QString code = hexOf(*picked());
        _run([c, code] { return NetworkThemeApi(*c).saveBrandColor(code); },
             Strings::of(this).settings().colourSaved());
    });
}

void BrandStyleTab::_load() {
    calls().run(QStringLiteral("theme"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto loadCall = guard(this, [c] { return NetworkThemeApi(*c).loadNetworkTheme(); });
        const std::optional<std::optional<NetworkTheme>> theme = co_await ticket.step(loadCall);
        if (!theme || !*theme)
            co_return;
        _took(**theme);
    });
}

void BrandStyleTab::_took(const std::optional<NetworkTheme>& theme) {
    if (!theme)
        return;
    _theme = theme;
    _color->setText(theme->brandColor.value_or(QString()));
    _rebuild();
}

void BrandStyleTab::_run(std::function<QCoro::Task<std::optional<NetworkTheme>>()> operation,
                         QString message) {
    if (_busy)
        return;
    _busy = true;
    _rebuild();
    calls().run(QStringLiteral("change"),
                [this, operation = std::move(operation),
                 message = std::move(message)](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    auto runCall = guard(this, operation);
                    const std::optional<std::optional<NetworkTheme>> theme = co_await ticket.step(runCall);
                    _busy = false;
                    if (theme && *theme) {
                        _took(**theme);
                        showInfo(this, message);
                    }
                    _rebuild();
                });
}

void BrandStyleTab::_pickLogo() {
    BusinessController* c = &controller();
    const QString notTaken = Strings::of(this).settings().logoFormat();
    calls().run(QStringLiteral("logo"), [this, c, notTaken](TabroCallTicket& ticket) -> QCoro::Task<void> {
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

void BrandStyleTab::_rebuild() {
    if (!_theme) {
        apply();
        return;
    }
    const SettingsTexts& s = Strings::of(this).settings();
    const TabroTheme& t = theme();
    const BrandPalette palette = _working();
    const std::optional<QColor> color = picked();

    // Logo.
    clearSlot(_logoSlot);
    const bool hasLogo = _theme->logoUrl.has_value();
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("logoPreview"));
    logo->setFixedSize(64, 64);
    logo->setAlignment(Qt::AlignCenter);
    NetworkThemeController* themes = controller().themeController();
    const bool logoLoaded =
        hasLogo && themes && themes->theme().logoUrl == _theme->logoUrl && themes->logo().has_value();
    if (!hasLogo) {
        logo->setText(QStringLiteral("O"));
        tabroSetBox(logo, {.fill = palette.color, .radius = 14});
        tabroSetTextColor(logo, Qt::white);
        QFont big = logo->font();
        big.setPixelSize(28);
        big.setWeight(QFont::Bold);
        logo->setFont(big);
    } else if (logoLoaded) {
        QImage image = QImage::fromData(*themes->logo());
        logo->setPixmap(
            QPixmap::fromImage(image.scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        tabroSetBox(logo, {.fill = t.neutrals.background, .radius = 14});
    } else {
        // Not loaded (or not loadable): the broken-image mark.
        logo->setText(QStringLiteral("⊘"));
        tabroSetBox(logo, {.fill = t.neutrals.background, .radius = 14});
        tabroSetTextColor(logo, t.neutrals.muted);
        QFont mark = logo->font();
        mark.setPixelSize(24);
        logo->setFont(mark);
    }
    _logoSlot->layout()->addWidget(logo);
    auto* logoTexts = new QVBoxLayout;
    auto* logoTitle = wordsLabel([](const SettingsTexts& w) { return w.logo(); });
    tabroStyleLabel(logoTitle, 15, 700, t.neutrals.text);
    auto* logoNote =
        wordsLabel([hasLogo](const SettingsTexts& w) { return hasLogo ? w.logoFormat() : w.noLogo(); });
    logoNote->setObjectName(QStringLiteral("logoNote"));
    tabroStyleLabel(logoNote, 13, 400, t.neutrals.muted);
    auto* upload = new TabroButton({.label = hasLogo ? s.replaceLogo() : s.uploadLogo(),
                                    .action = _busy ? std::function<void()>() : [this] { _pickLogo(); },
                                    .kind = TabroButtonKind::secondary,
                                    .key = QStringLiteral("uploadLogo")});
    upload->setObjectName(QStringLiteral("uploadLogo"));
    retextOnLanguage(upload, [upload, hasLogo] {
        const SettingsTexts& w = Strings::of(upload).settings();
        upload->setLabel(hasLogo ? w.replaceLogo() : w.uploadLogo());
    });
    auto* logoButtons = new QHBoxLayout;
    logoButtons->addWidget(upload);
    if (hasLogo) {
        auto* remove = new TabroButton({.label = s.remove(),
                                        .action = _busy ? std::function<void()>()
                                                        : [this] {
                                                              BusinessController* c = &controller();
                                                              _run([c] { return NetworkThemeApi(*c).removeLogo(); },
                                                                   Strings::of(this).settings().logoRemoved());
                                                          },
                                        .kind = TabroButtonKind::row,
                                        .key = QStringLiteral("removeLogo")});
        remove->setObjectName(QStringLiteral("removeLogo"));
        retextOnLanguage(remove, [remove] { remove->setLabel(Strings::of(remove).settings().remove()); });
        logoButtons->addWidget(remove);
    }
    logoButtons->addStretch(1);
    logoTexts->addWidget(logoTitle);
    logoTexts->addWidget(logoNote);
    logoTexts->addLayout(logoButtons);
    static_cast<QBoxLayout*>(_logoSlot->layout())->addLayout(logoTexts, 1);

    // Presets.
    clearSlot(_presetSlot);
    auto* presetColumn = new QVBoxLayout;
    auto* heading = new QHBoxLayout;
    auto* colorTitle = wordsLabel([](const SettingsTexts& w) { return w.networkColour(); });
    tabroStyleLabel(colorTitle, 15, 700, t.neutrals.text);
    auto* colorNote = wordsLabel([](const SettingsTexts& w) { return w.oneColour(); }, false);
    tabroStyleLabel(colorNote, 12, 400, t.neutrals.muted);
    heading->addWidget(colorTitle, 1);
    heading->addWidget(colorNote);
    presetColumn->addLayout(heading);
    auto* swatches = new QHBoxLayout;
    swatches->setSpacing(10);
    for (const QString& code : kPresets) {
        const bool chosen = color && hexOf(*color) == code;
        auto* swatch = new ColorSwatch(QColor(code), chosen, [this, code] { _color->setText(code); });
        swatch->setObjectName(QStringLiteral("preset-") + code);
        swatch->setAccessibleName(s.colourOf(code));
        retextOnLanguage(swatch, [swatch, code] { swatch->setAccessibleName(Strings::of(swatch).settings().colourOf(code)); });
        swatch->setProperty("selected", chosen);
        swatches->addWidget(swatch);
    }
    swatches->addStretch(1);
    presetColumn->addLayout(swatches);
    static_cast<QBoxLayout*>(_presetSlot->layout())->addLayout(presetColumn, 1);

    _showColorError();

    // Contrast.
    clearSlot(_contrastSlot);
    auto* contrastTitle = wordsLabel([](const SettingsTexts& w) { return w.contrastCheck(); });
    tabroStyleLabel(contrastTitle, 15, 700, t.neutrals.text);
    _contrastSlot->layout()->addWidget(contrastTitle);
    if (color) {
        struct Row {
            std::function<QString(const SettingsTexts&)> text;
            double ratio;
            QColor ink;
            QColor ground;
            bool bordered;
            QString key;
        };
        const std::vector<Row> rows{
            {[](const SettingsTexts& w) { return w.whiteOnButton(); }, contrastRatio(Qt::white, *color),
             Qt::white, palette.color, false, u"contrast-white"_qs},
            {[](const SettingsTexts& w) { return w.colourOnWhite(); }, contrastRatio(*color, Qt::white),
             palette.color, Qt::white, true, u"contrast-onWhite"_qs},
            {[](const SettingsTexts& w) { return w.readyOnSoft(); }, contrastRatio(palette.onSoft, palette.soft),
             palette.onSoft, palette.soft, false, u"contrast-soft"_qs}};
        for (const Row& row : rows) {
            auto* line = new QWidget;
            line->setObjectName(row.key);
            auto* layout = new QHBoxLayout(line);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(10);
            layout->addWidget(new ContrastSample(row.ink, row.ground, row.bordered));
            QLabel* text = wordsLabel(row.text);
            tabroStyleLabel(text, 13, 400, t.neutrals.text);
            layout->addWidget(text, 1);
            auto* ratio = tabroMakeLabel(line, ratioText(row.ratio) + QStringLiteral(":1"), false);
            ratio->setObjectName(QStringLiteral("ratio"));
            tabroStyleLabel(ratio, 13, 600, t.neutrals.text);
            layout->addWidget(ratio);
            const bool fits = row.ratio >= 4.5;
            auto* chip = new TabroChip(fits ? s.fits() : s.unreadable(),
                                       fits ? TabroStatus::success : TabroStatus::problem, line);
            chip->setObjectName(QStringLiteral("chip"));
            retextOnLanguage(chip, [chip, fits] {
                const SettingsTexts& w = Strings::of(chip).settings();
                chip->setText(fits ? w.fits() : w.unreadable());
            });
            layout->addWidget(chip);
            _contrastSlot->layout()->addWidget(line);
        }
        const double white = contrastRatio(Qt::white, *color);
        const QString r = ratioText(white);
        const bool fits = white >= 4.5;
        auto* advice = new TabroNotice({.tone = fits ? TabroStatus::success : TabroStatus::problem,
                                        .title = fits ? s.whiteReads(r) : s.whiteReadsBadly(r),
                                        .icon = fits ? TabroIcon::named(u"check") : TabroIcon::named(u"info"),
                                        .key = QStringLiteral("contrast")});
        advice->setObjectName(QStringLiteral("contrast"));
        advice->setProperty("adviceText", fits ? s.whiteReads(r) : s.whiteReadsBadly(r));
        retextOnLanguage(advice, [advice, fits, r] {
            const SettingsTexts& w = Strings::of(advice).settings();
            const QString words = fits ? w.whiteReads(r) : w.whiteReadsBadly(r);
            advice->setTexts(words);
            advice->setProperty("adviceText", words);
        });
        _contrastSlot->layout()->addWidget(advice);
        if (!fits) {
            const QString darker = hexOf(darkenForWhiteText(*color));
            auto* take = new TabroButton({.label = s.takeDarker(darker),
                                          .action = [this, darker] { _color->setText(darker); },
                                          .kind = TabroButtonKind::secondary,
                                          .key = QStringLiteral("takeSuggested")});
            take->setObjectName(QStringLiteral("takeSuggested"));
            retextOnLanguage(take, [take, darker] { take->setLabel(Strings::of(take).settings().takeDarker(darker)); });
            auto* holder = new QHBoxLayout;
            holder->addWidget(take);
            holder->addStretch(1);
            static_cast<QBoxLayout*>(_contrastSlot->layout())->addLayout(holder);
        }
    }
    _preview->setPalette(palette);
    apply();
}

#include "moc_brand_style_tab.cpp"
