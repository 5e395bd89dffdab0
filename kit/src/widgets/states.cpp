/*
 * Builds the centred block shown in place of content: an icon, a title and, where given, a text,
 * details and a button, in a scroll area that reports the height its content needs.
 * TabroStateBlock makes the widgets once from its params, and restyle() colours them from the
 * theme. The empty and the error block are that same widget: emptyBlock() and errorBlock() turn
 * their own params into the common ones. The error block also keeps the caller's title, so that an
 * empty one can follow the language.
 */
#include "widgets/states.h"

#include "i18n/tabro_strings.h"
#include "theme/tabro_theme_data.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace {
// Asks for the height of its wrapped lines and action at the width it gets, so a layout that
// gives the block only what it asks for (a block above a stretch) never cuts it; a plain scroll
// area asks for a guess made once.
class StateScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Layouts ask for a height by width only when this is true, so heightForWidth() can count on a
    // widget being set.
    bool hasHeightForWidth() const override { return widget() != nullptr; }
    int heightForWidth(int width) const override {
        const int height = widget()->heightForWidth(width);
        // QWidget::heightForWidth() gives -1 when the content's height does not depend on its
        // width; its size hint serves then.
        return height >= 0 ? height : widget()->sizeHint().height();
    }
    QSize sizeHint() const override {
        if (!widget())
            return QScrollArea::sizeHint();
        const int width = widget()->sizeHint().width();
        return {width, heightForWidth(width)};
    }
};
} // namespace

TabroStateBlock::TabroStateBlock(TabroStateBlockParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new StateScroll(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);
    auto* page = new QWidget;
    auto* centre = new QVBoxLayout(page);
    centre->setContentsMargins(24, 24, 24, 24);
    centre->addStretch(1);
    auto* block = new QWidget(page);
    block->setObjectName(QStringLiteral("tabroStateBlock"));
    block->setMaximumWidth(440);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _icon = new QLabel(block);
    _icon->setFixedSize(32, 32);
    column->addWidget(_icon, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    _title = tabroMakeLabel(block, _params.title);
    _title->setAlignment(Qt::AlignHCenter);
    column->addWidget(_title);
    // Text, details and button are made only when given, which is why restyle() tests the two
    // labels first.
    if (_params.text) {
        column->addSpacing(6);
        _text = tabroMakeLabel(block, *_params.text);
        tabroSetLineHeight(_text, 1.35);
        _text->setAlignment(Qt::AlignHCenter);
        column->addWidget(_text);
    }
    if (_params.details) {
        column->addSpacing(6);
        _details = tabroMakeLabel(block, *_params.details);
        _details->setObjectName(QStringLiteral("tabroStateDetails"));
        // Details are shown as they come, so a "<" in them is not read as markup, and they can be
        // selected for copying.
        _details->setTextFormat(Qt::PlainText);
        _details->setTextInteractionFlags(Qt::TextSelectableByMouse);
        _details->setAlignment(Qt::AlignHCenter);
        column->addWidget(_details);
    }
    if (_params.action) {
        column->addSpacing(16);
        _action = new TabroButton(*_params.action, block);
        column->addWidget(_action, 0, Qt::AlignHCenter);
    }
    // Centred in a row rather than by alignment: a row measures the wrapped lines at the width
    // the block really gets (up to its 440), an aligned item at the whole width.
    block->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // The 1 : 1000 : 1 stretch gives the block nearly the whole width until it reaches its
    // maximum; the rest goes to the sides. Of 952 pixels it takes 440 and leaves about 256 on each
    // side; of 252 it takes about 251.
    row->addWidget(block, 1000);
    row->addStretch(1);
    centre->addLayout(row);
    centre->addStretch(1);
    scroll->setWidget(page);
    page->setAutoFillBackground(false);  // set after: the scroll area fills it otherwise
    page->setAutoFillBackground(false);
    // Comes last because it styles the labels made above. Called from the constructor, it runs
    // this class's version, not a subclass's.
    restyle();
}

void TabroStateBlock::setTitle(const QString& title) { _title->setText(title); }

void TabroStateBlock::restyle() {
    const TabroTheme& t = theme();
    // A custom icon wins and keeps its own colours; the named one is tinted with the theme's muted
    // colour.
    const QIcon icon = _params.customIcon.isNull() ? _params.icon.toIcon(t.neutrals.muted) : _params.customIcon;
    _icon->setPixmap(icon.pixmap(32, 32));
    tabroStyleLabel(_title, 16, 600, t.neutrals.text);
    if (_text)
        tabroStyleLabel(_text, 14, 400, t.neutrals.muted);
    if (_details)
        tabroStyleLabel(_details, 12, 400, t.neutrals.muted);
}

void TabroStateBlock::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    // Announced at the first show only; hiding the block and showing it again stays silent.
    if (_params.liveRegion && !_announced) {
        _announced = true;
        // A live region: screen readers announce the failure as soon as it shows.
        QAccessibleEvent announce(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&announce);
    }
}

namespace {
TabroStateBlockParams emptyBlock(TabroEmptyParams p) {
    TabroStateBlockParams b;
    b.icon = p.icon;
    b.customIcon = p.customIcon;
    b.title = p.title;
    b.text = p.text;
    // The label decides whether there is a button: an onAction without one is not used.
    if (p.actionLabel) {
        TabroButtonParams button;
        button.label = *p.actionLabel;
        button.action = p.onAction;
        button.kind = TabroButtonKind::main;
        button.key = p.actionKey;
        b.action = button;
    }
    return b;
}

TabroStateBlockParams errorBlock(const TabroLoadErrorParams& p) {
    TabroStateBlockParams b;
    b.icon = TabroIcon::named(u"cloud_off");
    // The block's params are built before the widget exists, so the strings are taken without one;
    // setTitle() and retranslate() ask with the widget.
    b.title = p.title.isEmpty() ? TabroStrings::of().loadFailed() : p.title;
    b.text = p.message;
    b.details = p.details;
    TabroButtonParams button;
    button.label = TabroStrings::of().retry();
    button.action = p.onRetry;
    button.glyph = TabroIcon::named(u"refresh");
    button.kind = TabroButtonKind::secondary;
    button.key = p.retryKey;
    b.action = button;
    b.liveRegion = true;
    return b;
}
} // namespace

TabroEmpty::TabroEmpty(TabroEmptyParams params, QWidget* parent) : TabroStateBlock(emptyBlock(std::move(params)), parent) {}

// The base is initialised first and errorBlock() only reads the params, so they are still whole
// when they are moved into the member.
TabroLoadError::TabroLoadError(TabroLoadErrorParams params, QWidget* parent)
    : TabroStateBlock(errorBlock(params), parent), _params(std::move(params)) {}

void TabroLoadError::setTitle(const QString& title) {
    // The title is kept as the caller gave it. An empty one means the standard text, which
    // retranslate() then looks up in the new language.
    _params.title = title;
    TabroStateBlock::setTitle(title.isEmpty() ? TabroStrings::of(this).loadFailed() : title);
}

void TabroLoadError::retranslate() {
    const TabroStrings& s = TabroStrings::of(this);
    TabroStateBlock::setTitle(_params.title.isEmpty() ? s.loadFailed() : _params.title);
    if (TabroButton* button = action()) {
        // Changes a copy of the button's present params, so its action, glyph and key stay and
        // only the label is new.
        TabroButtonParams p = button->params();
        p.label = s.retry();
        button->setParams(p);
    }
}

#include "moc_states.cpp"
