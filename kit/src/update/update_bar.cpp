/*
 * Shows the updater's state as a bar above the app and as full-window covers, and turns button
 * presses into updater operations. The scope stacks the bar and the app's content in one base
 * widget and lays a cover over that base while the updater is launching or its version is blocked.
 * The bar, the scope and the required cover each listen to TabroUpdate::changed and read the
 * updater's getters again, so the updater stays the one source of state. Bar and covers replace
 * their content widgets as a whole instead of patching them.
 */
#include "update/update_bar.h"

#include "async/spawn.h"
#include "i18n/tabro_strings.h"
#include "update/tabro_update.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// A button action that runs one of the updater's operations, unless the updater is gone.
std::function<void()> updateAction(QPointer<TabroUpdate> target, QCoro::Task<void> (TabroUpdate::*operation)(),
                                   QString name) {
    // The pointer is tested at the press, not when the button is built, since the updater may have
    // been destroyed in between.
    return [target, operation, name] {
        if (target)
            spawn((target.data()->*operation)(), name);
    };
}

// Assistive technology reads the changed region out.
void announce(QWidget* region) {
    if (!region->isVisible())
        return;
    QAccessibleEvent event(region, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

QProgressBar* progressLine(QWidget* parent) {
    auto* line = new QProgressBar(parent);
    line->setObjectName(QStringLiteral("update-progress"));
    // Equal minimum and maximum make Qt show a busy indicator without a percentage; the updater
    // publishes no download progress to draw.
    line->setRange(0, 0);
    line->setTextVisible(false);
    line->setFixedHeight(4);
    // The brand's line: the kit's style paints these colours in place of its own.
    const TabroTheme& t = TabroTheme::of(parent);
    line->setProperty("tabroTrack", t.palette.soft);
    line->setProperty("tabroChunk", t.action());
    return line;
}

// The system-update mark: a circular arrow.
class UpdateIcon : public TabroControl {
public:
    UpdateIcon(int size, QWidget* parent = nullptr) : TabroControl(parent) { setFixedSize(size, size); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        TabroIcon::named(u"refresh").paint(p, QRectF(rect()), theme().action());
    }
};

// The round badge in the brand's soft colour that heads both covers.
class UpdateBadge : public TabroControl {
public:
    explicit UpdateBadge(QWidget* parent = nullptr) : TabroControl(parent) { setFixedSize(72, 72); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(theme().palette.soft);
        p.drawEllipse(QRectF(rect()));
        // The 20 pixel inset on each side leaves a 32 pixel arrow in the 72 pixel circle.
        TabroIcon::named(u"refresh").paint(p, QRectF(rect()).adjusted(20, 20, -20, -20), theme().action());
    }
};

// One line of cover text. The key becomes the label's object name; with an empty key, fill()
// leaves the label unnamed.
struct Words {
    QString text;
    QString key{};
};

// An opaque page over the window with centred, scrolling content at most 480 wide.
class UpdateFrame : public TabroControl {
public:
    UpdateFrame(const QString& key, QWidget* parent) : TabroControl(parent) {
        setObjectName(key);
        // Qt no longer clears the background with this attribute, so paintEvent() must cover the
        // whole rectangle on every paint.
        setAttribute(Qt::WA_OpaquePaintEvent);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        _scroll = new QScrollArea(this);
        _scroll->setWidgetResizable(true);
        _scroll->setFrameShape(QFrame::NoFrame);
        // Lets the page colour painted by the frame show through the scroll area.
        _scroll->viewport()->setAutoFillBackground(false);
        outer->addWidget(_scroll);
    }

    // Lays out the content anew: badge, title, texts, then the widgets under them.
    void fill(const QString& title, const std::vector<Words>& texts, const std::vector<QWidget*>& below) {
        // Built without a parent; setWidget() below hands it to the scroll area, which then owns
        // all the content under it.
        auto* holder = new QWidget;
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(24, 32, 24, 32);
        auto* column = new QWidget(holder);
        column->setMaximumWidth(480);
        auto* col = new QVBoxLayout(column);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(12);
        col->addStretch(1);
        col->addWidget(new UpdateBadge(column), 0, Qt::AlignHCenter);
        col->addSpacing(8);
        auto* heading = tabroMakeLabel(column, title);
        heading->setObjectName(QStringLiteral("update-title"));
        heading->setAlignment(Qt::AlignHCenter);
        tabroStyleLabel(heading, 24, 700, theme().neutrals.text);
        col->addWidget(heading);
        for (const Words& w : texts) {
            auto* label = tabroMakeLabel(column, w.text);
            if (!w.key.isEmpty())
                label->setObjectName(w.key);
            label->setAlignment(Qt::AlignHCenter);
            tabroStyleLabel(label, 15, 400, theme().neutrals.muted);
            col->addWidget(label);
        }
        // Callers may pass widgets with another parent or none. Moving them under the column ties
        // their life to this content, so the next fill removes them with it.
        for (QWidget* w : below) {
            w->setParent(column);
            col->addWidget(w);
        }
        col->addStretch(1);
        row->addStretch(1);
        // The column's large stretch lets it take the width up to its 480 maximum, and the two
        // equal side stretches share the rest. In a holder 1000 wide, 952 remain inside the
        // margins, which leaves 236 on each side.
        row->addWidget(column, 1000);
        row->addStretch(1);
        // The old content is taken out first because setWidget() would delete it at once, and this
        // fill may have been set off by a button inside it.
        tabroDropLater(_scroll->takeWidget());
        _scroll->setWidget(holder);
        holder->setAutoFillBackground(false);  // set after: the scroll area fills it otherwise
        // A widget given to a scroll area that is already visible stays hidden until it is shown
        // explicitly.
        holder->show();
        setAccessibleName(title);
        announce(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), theme().neutrals.background);
    }

private:
    QScrollArea* _scroll;
};

// The cover for a kept installer started at start-up. Its words don't depend on the updater, so it
// takes no pointer to it and builds again only when the language changes.
class LaunchScreen : public UpdateFrame {
public:
    explicit LaunchScreen(QWidget* parent) : UpdateFrame(QStringLiteral("update-launch"), parent) { build(); }

protected:
    void retranslate() override { build(); }

private:
    void build() {
        const TabroStrings& s = TabroStrings::of(this);
        // fill() accepts only widgets below the texts, so the extra space above the line is an
        // empty widget of fixed height.
        auto* gap = new QWidget;
        gap->setFixedHeight(8);
        auto* line = progressLine(this);
        fill(s.updateInstallingTitle(), {{s.updateInstallingText()}}, {gap, line});
    }
};

struct StoreWay {
    QString how;
    QString store;
    QString button;
};

// The cover for a version below the server's minimum. It offers the way out that fits the install
// source, and builds itself anew on each change of the updater, as well as on a new language or
// theme.
class RequiredScreen : public UpdateFrame {
public:
    RequiredScreen(TabroUpdate* update, QWidget* parent)
        : UpdateFrame(QStringLiteral("update-required"), parent), _update(update) {
        connect(update, &TabroUpdate::changed, this, [this] { build(); });
        build();
    }

protected:
    void retranslate() override { build(); }
    void restyle() override { build(); }

private:
    void build() {
        // With the updater gone there is nothing to read, so the last content stays as it is.
        if (!_update)
            return;
        TabroUpdate& u = *_update;
        const TabroStrings& s = TabroStrings::of(this);
        const TabroUpdateWay way = tabroUpdateWayOf(u);
        const bool busy =
            u.state() == TabroUpdateState::downloading || u.state() == TabroUpdateState::installing;
        std::optional<QString> how;
        std::optional<QString> store;
        // Only the three store ways set the store name, which the failure text further down needs.
        // The install way gets no explanation, as its button says enough.
        switch (way) {
        case TabroUpdateWay::server:
            how = s.updateHowServer();
            break;
        case TabroUpdateWay::play:
            how = s.updateHowPlay();
            store = QStringLiteral("Google Play");
            break;
        case TabroUpdateWay::appStore:
            how = s.updateHowAppStore();
            store = QStringLiteral("App Store");
            break;
        case TabroUpdateWay::testFlight:
            how = s.updateHowApple();
            store = QStringLiteral("TestFlight");
            break;
        case TabroUpdateWay::android:
            how = s.updateHowAndroid();
            break;
        case TabroUpdateWay::ask:
            how = s.updateHowAsk();
            break;
        default:
            break;
        }

        std::vector<Words> texts{{s.updateRequiredText()}};
        if (const auto minimum = u.minimumVersion())
            texts.push_back({s.updateVersions(u.version(), *minimum)});
        if (how)
            texts.push_back({*how, QStringLiteral("update-how")});
        // Limited to the two ways whose main button calls install(); the others never start a
        // download from here.
        if ((way == TabroUpdateWay::install || way == TabroUpdateWay::server) &&
            u.state() == TabroUpdateState::failed)
            texts.push_back({s.updateDownloadFailed(), QStringLiteral("update-download-failed")});
        if (store && u.storeOpenFailed())
            texts.push_back({s.updateOpenFailed(*store), QStringLiteral("update-store-failed")});

        std::vector<QWidget*> below;
        // Added before the buttons, so the moving line stands between the texts and the buttons.
        if (busy) {
            texts.push_back({u.state() == TabroUpdateState::installing ? s.updating() : s.updateDownloading(),
                             QStringLiteral("update-busy")});
            below.push_back(progressLine(this));
        }

        QPointer<TabroUpdate> target = _update;
        std::optional<TabroButtonParams> main;
        const auto installAction = updateAction(target, &TabroUpdate::install, QStringLiteral("update install"));
        const auto storeAction = updateAction(target, &TabroUpdate::openStore, QStringLiteral("update store"));
        switch (way) {
        case TabroUpdateWay::install:
            // While busy the button carries an empty action. install() would also return at once
            // in those two states.
            main = TabroButtonParams{.label = s.updateInstall(),
                                     .action = busy ? std::function<void()>() : installAction};
            main->key = QStringLiteral("update-install");
            break;
        case TabroUpdateWay::server:
            main = TabroButtonParams{.label = s.updateDownload(), .action = installAction};
            main->key = QStringLiteral("update-download");
            break;
        case TabroUpdateWay::play:
        case TabroUpdateWay::appStore:
        case TabroUpdateWay::testFlight:
            main = TabroButtonParams{.label = way == TabroUpdateWay::play       ? s.updateOpenPlay()
                                              : way == TabroUpdateWay::appStore ? s.updateOpenAppStore()
                                                                                : s.updateOpenTestFlight(),
                                     .action = storeAction};
            main->key = QStringLiteral("update-store");
            break;
        default:
            break;
        }
        // The android and ask ways have no main button; there, checking again is the only thing
        // the user can do on this page.
        if (main) {
            main->fullWidth = true;
            below.push_back(new TabroButton(*main));
        }
        TabroButtonParams again{.label = s.checkAgain()};
        again.key = QStringLiteral("update-check");
        again.fullWidth = true;
        // The check button takes the leading look when it stands alone and steps back beside a
        // main button.
        again.kind = main ? TabroButtonKind::secondary : TabroButtonKind::main;
        // A running check always turns this button off, a running download or installation only
        // when there is a main button. With the ask way, for instance, only checking() counts.
        const bool off = u.checking() || (main && busy);
        if (!off)
            again.action = updateAction(target, &TabroUpdate::checkAgain, QStringLiteral("update check"));
        below.push_back(new TabroButton(again));
        fill(s.updateRequiredTitle(), texts, below);
    }

    QPointer<TabroUpdate> _update;
};

} // namespace

// The order matters, because sources that fail their own condition fall through to the build
// number. Google Play without a bundle id gives install at build 18 and ask at build 0; a server
// source with build 0 also ends at ask. The values from TabroAppInfo::current(), an unknown source
// and build 18, give install.
TabroUpdateWay tabroUpdateWayOf(const TabroUpdate& update) {
    const TabroAppInfo info = update.info();
    if (info.installSource == TabroInstallSource::googlePlay && update.opensStore())
        return TabroUpdateWay::play;
    if (info.installSource == TabroInstallSource::appStore)
        return TabroUpdateWay::appStore;
    if (info.installSource == TabroInstallSource::testFlight)
        return TabroUpdateWay::testFlight;
    if (info.installSource == TabroInstallSource::appTester)
        return TabroUpdateWay::android;
    if (info.installSource == TabroInstallSource::server && info.build > 0)
        return TabroUpdateWay::server;
    if (info.build < 1)
        return TabroUpdateWay::ask;
    return TabroUpdateWay::install;
}

// ---- bar

TabroUpdateBar::TabroUpdateBar(TabroUpdate* update, QWidget* parent) : TabroControl(parent), _update(update) {
    setObjectName(QStringLiteral("update-bar"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 1); // the line under the strip
    col->setSpacing(0);
    if (update)
        connect(update, &TabroUpdate::changed, this, [this] { rebuild(); });
    // The first pass sets the starting state, so the bar is hidden from the beginning when there
    // is nothing to tell.
    rebuild();
}

// The threshold grows with the text: 520 pixels at scale 1, but 780 at scale 1.5.
bool TabroUpdateBar::oneRowAt(int width, double textScale) {
    return width >= 520 * textScale;
}

// A quiet download and the idle state show nothing. Once later() was called the bar stays away for
// the life of the updater, as nothing there resets hidden(). During a start-up launch the launch
// cover speaks instead.
bool TabroUpdateBar::showing() const {
    if (!_update || _update->hidden() || _update->launching())
        return false;
    switch (_update->state()) {
    case TabroUpdateState::ready:
    case TabroUpdateState::available:
    case TabroUpdateState::installing:
    case TabroUpdateState::failed:
        return true;
    default:
        return false;
    }
}

// Replaces the whole content from the updater's current state. The old message is read before its
// label is dropped, to tell at the end whether the wording changed.
void TabroUpdateBar::rebuild() {
    const auto* shownMessage =
        _content ? _content->findChild<QLabel*>(QStringLiteral("update-message")) : nullptr;
    const QString before = shownMessage ? shownMessage->text() : QString();
    // Dropped later rather than deleted here, because the press of a button in the old content can
    // lead to this call.
    tabroDropLater(_content);
    _content = nullptr;
    if (!showing()) {
        setVisible(false);
        return;
    }
    const TabroStrings& s = TabroStrings::of(this);
    const TabroUpdateState state = _update->state();
    // Without a width yet, 1280 is assumed, which gives one row even at text scale 2, where 1040
    // is needed. resizeEvent() corrects the choice once the real width is known.
    _oneRow = oneRowAt(width() > 0 ? width() : 1280, tabroTextScale(this));

    _content = new QWidget(this);
    auto* col = new QVBoxLayout(_content);
    col->setContentsMargins(16, 8, 16, 8);
    col->setSpacing(8);

    auto* message = new QWidget(_content);
    auto* messageRow = new QHBoxLayout(message);
    messageRow->setContentsMargins(0, 0, 0, 0);
    messageRow->setSpacing(10);
    messageRow->addWidget(new UpdateIcon(20, message));
    // The last branch serves both ready and available; showing() has already turned away the
    // states without a message.
    const QString text = state == TabroUpdateState::installing ? s.updating()
                         : state == TabroUpdateState::failed   ? s.updateFailed()
                                                               : s.updateAvailable();
    auto* label = tabroMakeLabel(message, text);
    label->setObjectName(QStringLiteral("update-message"));
    tabroStyleLabel(label, 14, 500, theme().neutrals.text);
    messageRow->addWidget(label, 1);

    auto* buttons = new QWidget(_content);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(8);
    QPointer<TabroUpdate> target = _update;
    const auto install = updateAction(target, &TabroUpdate::install, QStringLiteral("update install"));
    std::optional<TabroButtonParams> action;
    if (state == TabroUpdateState::failed) {
        // again() only resets the state and fetches nothing itself. With a kept installer the bar
        // returns to ready and its install button; with neither a kept nor an offered one the
        // state becomes none and the bar hides.
        action = TabroButtonParams{.label = s.retry(), .action = [target] {
                                       if (target)
                                           target->again();
                                   }};
        action->key = QStringLiteral("update-retry");
    } else if (state == TabroUpdateState::available) {
        action = TabroButtonParams{.label = s.updateDownload(), .action = install};
        action->key = QStringLiteral("update-download");
    } else if (state == TabroUpdateState::ready) {
        action = TabroButtonParams{.label = s.updateInstall(), .action = install};
        action->key = QStringLiteral("update-now");
    }
    // Empty while installing, when there is nothing for the user to start.
    if (action) {
        action->kind = TabroButtonKind::row;
        action->compact = true;
        buttonRow->addWidget(new TabroButton(*action, buttons));
    }
    if (state != TabroUpdateState::installing) {
        TabroButtonParams later{.label = s.updateLater(), .action = [target] {
                                    if (target)
                                        target->later();
                                }};
        later.kind = TabroButtonKind::row;
        later.compact = true;
        later.key = QStringLiteral("update-later");
        buttonRow->addWidget(new TabroButton(later, buttons));
    }
    const bool anyButton = action || state != TabroUpdateState::installing;
    // Hidden while installing, so the empty row takes no space in the layout.
    buttons->setVisible(anyButton);

    if (_oneRow) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(message, 1);
        row->addWidget(buttons);
        col->addLayout(row);
    } else {
        col->addWidget(message);
        col->addWidget(buttons, 0, Qt::AlignRight);
    }
    if (state == TabroUpdateState::installing)
        col->addWidget(progressLine(_content));
    // The cast holds because the constructor gives the bar a QVBoxLayout and nothing here replaces
    // it.
    static_cast<QVBoxLayout*>(layout())->addWidget(_content);
    _content->show();
    setAccessibleName(text);
    // Must come before announce(), which skips a region that is not visible.
    setVisible(true);
    // A rebuild caused by a resize or a new theme keeps the same words and stays silent; only a
    // changed message is read out.
    if (text != before)
        announce(this);
}

void TabroUpdateBar::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    // Rebuilds only when the width crosses the threshold, for instance from 519 to 520 at scale 1,
    // not on every step of a resize. A hidden bar has no content and is skipped; its next rebuild
    // reads the width afresh.
    if (_content && oneRowAt(width(), tabroTextScale(this)) != _oneRow)
        rebuild();
}

void TabroUpdateBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), theme().neutrals.surface);
    // The last pixel row is the divider; the layout's bottom margin of 1 keeps the content off it.
    p.fillRect(QRect(0, height() - 1, width(), 1), theme().neutrals.divider);
}

void TabroUpdateBar::restyle() {
    // Labels and progress line received their theme colours when they were made, so new colours
    // need new widgets.
    rebuild();
}

// ---- scope

TabroUpdateScope::TabroUpdateScope(TabroUpdate* update, QWidget* child, QWidget* parent)
    : QWidget(parent), _update(update) {
    setObjectName(QStringLiteral("update-scope"));
    // Holds everything a cover must block. Covers are its siblings, not its children, so disabling
    // it leaves their buttons usable.
    _base = new QWidget(this);
    auto* col = new QVBoxLayout(_base);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    _bar = new TabroUpdateBar(update, _base);
    col->addWidget(_bar);
    if (child)
        col->addWidget(child, 1);
    else
        col->addStretch(1);
    if (update)
        connect(update, &TabroUpdate::changed, this, [this] { refresh(); });
    refresh();
}

// Finds the updater for any widget: first up through the parents, then by a search of the whole
// window. The result is null when there is no scope or its updater is gone, so callers must check
// it.
TabroUpdate* TabroUpdateScope::maybeOf(const QWidget* place) {
    for (const QWidget* w = place; w; w = w->parentWidget())
        if (const auto* scope = qobject_cast<const TabroUpdateScope*>(w))
            return scope->_update;
    // Sheets and dialogs lie in the window's overlay, beside the scope rather than in it.
    if (place)
        if (const auto* scope = place->window()->findChild<TabroUpdateScope*>())
            return scope->_update;
    return nullptr;
}

void TabroUpdateScope::refresh() {
    // Launching is tested before blocked, so a version that is both too old and being replaced
    // shows the launch cover rather than the demand to update.
    const Cover wanted = !_update               ? Cover::none
                         : _update->launching() ? Cover::launch
                         : _update->blocked()   ? Cover::required
                                                : Cover::none;
    // Most changes leave the kind of cover as it was. Keeping the widget avoids moving the focus
    // again; the required cover refreshes its own content.
    if (wanted == _shown)
        return;
    tabroDropLater(_cover);
    _cover = nullptr;
    _shown = wanted;
    if (wanted == Cover::launch)
        _cover = new LaunchScreen(this);
    else if (wanted == Cover::required)
        _cover = new RequiredScreen(_update, this);
    // Under a cover the app keeps its state but takes no input, focus or reading.
    _base->setEnabled(!_cover);
    // The cover is in no layout, so it gets its size here, and it is raised above the base, which
    // was created first.
    if (_cover) {
        _cover->setGeometry(rect());
        _cover->show();
        _cover->raise();
        // Gives the keyboard a starting point on the required cover. The launch cover is built
        // without buttons, so there the focus is not set.
        if (QWidget* first = _cover->findChild<QAbstractButton*>())
            first->setFocus();
    }
}

void TabroUpdateScope::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Base and cover are placed by hand, as a layout would set them side by side instead of one
    // over the other; both must follow each new size.
    _base->setGeometry(rect());
    if (_cover)
        _cover->setGeometry(rect());
}

#include "moc_update_bar.cpp"
