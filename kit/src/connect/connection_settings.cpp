/*
 * Shortens a server address for display and runs the page on which a user types and saves one.
 * Enter or the save button leads to save(), which locks the page and hands the text to the
 * caller's callback; an error text comes back to the page, and no text closes it as saved. The
 * result lives in a shared outcome object rather than in the page, so a waiting coroutine gets its
 * answer even when the page is destroyed. The first ending recorded there wins, and later ones
 * change nothing.
 */
#include "connect/connection_settings.h"

#include "async/spawn.h"
#include "connect/entry_layout.h"
#include "i18n/tabro_language.h"
#include "i18n/tabro_strings.h"
#include "widgets/controls.h"

#include <QCoroSignal>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Decides from the text of the host alone, without a lookup. A name with no dot and an IPv6
// literal (it has a colon) both count as local.
bool localLooking(const QString& rawHost) {
    const QString host = rawHost.toLower();
    if (host == u"localhost" || !host.contains(u'.') || host.contains(u':'))
        return true;
    for (const char* end : {".local", ".lan", ".home.arpa", ".internal"})
        if (host.endsWith(QLatin1String(end)))
            return true;
    static const QRegularExpression ipv4(QRegularExpression::anchoredPattern(
        QStringLiteral("(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})")));
    const QRegularExpressionMatch m = ipv4.match(host);
    if (!m.hasMatch())
        return false;
    const int a = m.captured(1).toInt();
    const int b = m.captured(2).toInt();
    // The second octet matters for most ranges: 172.20 is local and 172.32 is not, 100.64 is local
    // and 100.128 is not.
    return a == 10 || a == 127 || (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168) ||
           (a == 169 && b == 254) || (a == 100 && b >= 64 && b <= 127);
}
} // namespace

// Drops just the parts that match what is usual for the kind of host. On a host ending in .lan,
// http, port 3000 and /api/v1 all vanish and the bare host is left. On a public host the same http
// is unusual, so the scheme and the port both stay. Text that does not parse as a URL with a host
// comes back unchanged.
QString tabroShortAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return address;
    const QString host = url.host();
    const QString scheme = url.scheme().toLower();
    const bool local = localLooking(host);
    const bool expectedScheme = scheme == (local ? u"http" : u"https");
    const int port = url.port();
    // QUrl gives -1 when the address names no port. An explicit port, even https with 443, is
    // still printed.
    const bool expectedPort = port < 0 || (scheme == u"http" && port == 3000 && expectedScheme);
    QString out;
    if (!expectedScheme)
        out += scheme + u"://";
    // QUrl::host() returns an IPv6 address without its brackets; they go back on so that a
    // following port can be told from the address.
    out += host.contains(u':') ? u'[' + host + u']' : host;
    if (!expectedPort)
        out += u':' + QString::number(port);
    const QString path = url.path();
    // The comparison is exact, so /api/v1 with a trailing slash is shown.
    if (path != u"/api/v1" && path != u"/" && !path.isEmpty())
        out += path;
    return out;
}

TabroConnectionSettingsScreen::TabroConnectionSettingsScreen(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("connectionSettings"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _layout = new TabroEntryLayout({.app = _params.app, .title = _params.title, .language = _params.language},
                                   this);
    outer->addWidget(_layout);

    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    _title = tabroMakeLabel(content, {});
    col->addWidget(_title);
    col->addSpacing(8);
    _text = tabroMakeLabel(content, {});
    col->addWidget(_text);
    col->addSpacing(24);
    _label = new TabroFieldLabel({}, content);
    col->addWidget(_label);
    _address = new QLineEdit(content);
    _address->setObjectName(QStringLiteral("serverUrl"));
    _address->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase |
                                  Qt::ImhNoPredictiveText);
    _address->setMinimumHeight(44);
    if (!_params.currentAddress.isEmpty())
        _address->setText(tabroShortAddress(_params.currentAddress));
    connect(_address, &QLineEdit::returnPressed, this, &TabroConnectionSettingsScreen::save);
    col->addWidget(_address);
    col->addSpacing(6);
    _errorText = tabroMakeLabel(content, {});
    _errorText->setObjectName(QStringLiteral("serverUrlError"));
    col->addWidget(_errorText);
    _hint = tabroMakeLabel(content, {});
    col->addWidget(_hint);
    col->addSpacing(24);

    // Both buttons start without label or action; apply() fills these in and swaps them as the
    // page's state changes.
    TabroButtonParams save;
    save.kind = TabroButtonKind::main;
    save.fullWidth = true;
    save.key = QStringLiteral("saveConnection");
    _saveButton = new TabroButton(save, content);
    col->addWidget(_saveButton);
    col->addSpacing(12);
    TabroButtonParams cancel;
    cancel.kind = TabroButtonKind::secondary;
    cancel.fullWidth = true;
    cancel.key = QStringLiteral("closeConnectionSettings");
    _cancelButton = new TabroButton(cancel, content);
    col->addWidget(_cancelButton);
    _layout->setContent(content);
    if (_params.language)
        connect(_params.language, &TabroLanguage::changed, this, &TabroConnectionSettingsScreen::apply);
    // These two touch the labels, the field and the buttons, so they run after all of them exist.
    restyle();
    apply();
}

TabroConnectionSettingsScreen::~TabroConnectionSettingsScreen() {
    // Covers a page deleted without finish(), for example together with its window: the waiter
    // gets false. After finish() this does nothing.
    _outcome->end(false);
}

void TabroPageOutcome::end(bool value) {
    if (done)
        return;
    // Both values are set before the signal, because a waiter may resume inside the emit and read
    // them.
    done = true;
    saved = value;
    Q_EMIT finished(value);
}

// Brings the widgets in line with the language, _error and _saving, so it must be called after a
// change to either member. While saving, the buttons have empty actions and the field is
// read-only.
void TabroConnectionSettingsScreen::apply() {
    const TabroStrings& s = TabroStrings::of(this);
    _title->setText(s.connectionSettings());
    _text->setText(s.connectionSettingsText());
    _label->label()->setText(s.serverAddress());
    _hint->setText(s.branchAddressHelp());
    _errorText->setText(_error.value_or(QString()));
    _errorText->setVisible(_error.has_value());
    TabroButtonParams save = _saveButton->params();
    save.label = s.save();
    save.action = _saving ? std::function<void()>() : [this] { this->save(); };
    _saveButton->setParams(save);
    TabroButtonParams cancel = _cancelButton->params();
    cancel.label = s.cancel();
    cancel.action = _saving ? std::function<void()>() : [this] { finish(false); };
    _cancelButton->setParams(cancel);
    _address->setReadOnly(_saving);
}

void TabroConnectionSettingsScreen::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_title, 24, 700, t.neutrals.text);
    tabroStyleLabel(_text, 15, 400, t.neutrals.muted);
    tabroStyleLabel(_hint, 13, 400, t.neutrals.muted);
    tabroStyleLabel(_errorText, 13, 500, t.status(TabroStatus::problem).foreground);
    // Hint up to three lines, error up to four.
    _hint->setMaximumHeight(QFontMetrics(_hint->font()).lineSpacing() * 3);
    _errorText->setMaximumHeight(QFontMetrics(_errorText->font()).lineSpacing() * 4);
    update();
}

void TabroConnectionSettingsScreen::retranslate() {
    apply();
}

void TabroConnectionSettingsScreen::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    // Pushed onto a window that is already shown, the page is polished by its style sheet only
    // now, which drops the label fonts set while it was built.
    restyle();
    if (tabroHasHardKeyboard())
        _address->setFocus(Qt::OtherFocusReason);
}

bool TabroConnectionSettingsScreen::eventFilter(QObject* watched, QEvent* event) {
    // The page lies over its window outside any layout, so it has to follow the window's size
    // itself.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return TabroControl::eventFilter(watched, event);
}

void TabroConnectionSettingsScreen::save() {
    if (_saving)
        return;
    _saving = true;
    _error.reset();
    apply();
    _save();
}

// Records the result first, then removes the page. Deletion is deferred because the call can come
// from the page's own button or from the running save.
void TabroConnectionSettingsScreen::finish(bool saved) {
    if (_outcome->done)
        return;
    _outcome->end(saved);
    hide();
    deleteLater();
}

void TabroConnectionSettingsScreen::_save() {
    _calls.run(QStringLiteral("save"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Kept in the frame: its task may need it after the screen is gone.
        const TabroSaveAddress saveAddress = _params.save;
        const QString text = _address->text();
        std::optional<QString> answer;
        try {
            if (saveAddress) {
                // A named local keeps the task alive in this frame while the step awaits it.
                auto addressSave = saveAddress(text);
                answer = co_await ticket.step(addressSave);
            }
        } catch (const TabroFlowEnded&) {
            // Caught ahead of the general handler so that an ended flow touches no member of the
            // page.
            throw;
        } catch (...) {
            // Unlocks the page before passing the failure on, so the user can try again.
            _saving = false;
            apply();
            throw;
        }
        _saving = false;
        _error = answer;
        apply();
        // With no save callback the answer is also empty, and the page closes as saved.
        if (!answer)
            finish(true);
    });
}

// The context must not be null. The window owns the page, which deletes itself on finish(), so
// callers should not keep the returned pointer beyond that.
TabroConnectionSettingsScreen* showTabroConnectionSettings(QWidget* context, QString currentAddress,
                                                           TabroLanguage* language, TabroSaveAddress save) {
    QWidget* window = context->window();
    TabroConnectionSettingsScreen::Params params;
    params.currentAddress = std::move(currentAddress);
    params.language = language;
    params.save = std::move(save);
    auto* screen = new TabroConnectionSettingsScreen(std::move(params), window);
    window->installEventFilter(screen);
    screen->setGeometry(window->rect());
    screen->show();
    screen->raise();
    return screen;
}

QCoro::Task<bool> tabroConnectionSettingsResult(TabroConnectionSettingsScreen* screen) {
    if (!screen)
        co_return false;
    // Holding the outcome means the page is not needed after the wait begins.
    const std::shared_ptr<TabroPageOutcome> outcome = screen->outcome();
    // The signal fires once; waiting for it after the end would never resume.
    if (!outcome->done)
        co_await qCoro(outcome.get(), &TabroPageOutcome::finished);
    co_return outcome->saved;
}

QCoro::Task<bool> openTabroConnectionSettings(QWidget* context, QString currentAddress,
                                              TabroLanguage* language, TabroSaveAddress save) {
    TabroConnectionSettingsScreen* screen =
        showTabroConnectionSettings(context, std::move(currentAddress), language, std::move(save));
    return tabroConnectionSettingsResult(screen);
}

#include "moc_connection_settings.cpp"
