#include "ui/integrations/partner_sites_tab.h"

#include "async/owner_watch.h"
#include "i18n/sites_texts.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_clipboard.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/message_area.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

QString ConnectionTexts::note() const {
    return _hub ? _t.hubNote() : _t.partnerSitesNote();
}
QString ConnectionTexts::newButton() const {
    return _hub ? _t.hubConnect() : _t.connectSite();
}
QString ConnectionTexts::empty() const {
    return _hub ? _t.hubEmpty() : _t.noPartnerSites();
}
QString ConnectionTexts::acceptSwitch() const {
    return _hub ? _t.hubAccept() : _t.acceptFromSite();
}
QString ConnectionTexts::noKeys() const {
    return _hub ? _t.hubNoKeys() : _t.noKeys();
}
QString ConnectionTexts::liveKeyText() const {
    return _hub ? _t.hubLiveKeyOnce() : _t.liveKeyOnce();
}
QString ConnectionTexts::secretFor() const {
    return _hub ? _t.hubSecretFor() : _t.webhookSecretRotated();
}
QString ConnectionTexts::revokeNote() const {
    return _hub ? _t.hubRevokeNote() : _t.revokeNote();
}
QString ConnectionTexts::nameHint() const {
    return _hub ? _t.hubNameHint() : _t.siteNameHint();
}
QString ConnectionTexts::notificationsTitle() const {
    return _hub ? _t.hubNotifications() : _t.notifications();
}
QString ConnectionTexts::notificationsText() const {
    return _hub ? _t.hubNotificationsNote() : _t.notificationsNote();
}
QString ConnectionTexts::urlLabel() const {
    return _hub ? _t.hubAddress() : _t.webhookAddress();
}
QString ConnectionTexts::checkOk() const {
    return _hub ? _t.hubCheckAccepted() : _t.checkAccepted();
}
QString ConnectionTexts::checkFailed() const {
    return _hub ? _t.hubCheckRefused() : _t.checkRefused();
}
QString ConnectionTexts::requestsTitle() const {
    return _hub ? _t.hubLastRequests() : _t.lastRequests();
}
QString ConnectionTexts::noRequests() const {
    return _hub ? _t.hubSilent() : _t.siteSilent();
}
QString ConnectionTexts::rotateText() const {
    return _hub ? _t.hubRotateNote() : _t.newSecretNote();
}

namespace {

// Escape would close the page: the value could then never be copied again.
class KeepOpen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return false;
    }
};

// The dialog's content: its texts follow the language of the dialog's own context.
class OnceBody : public TabroControl {
public:
    OnceBody(TabroRoute* route, const QString& name, SitesText body, SitesText title, const QString& value)
        : _route(route), _bodyText(std::move(body)), _titleText(std::move(title)) {
        setFixedWidth(520);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        _body = tabroMakeLabel(this, QString());
        column->addWidget(_body);
        _value = tabroMakeLabel(nullptr, value);
        _value->setObjectName(name + QStringLiteral("-value"));
        _value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        _box = new TabroPanel({.child = _value, .padding = QMargins(12, 10, 12, 10)}, this);
        column->addWidget(_box);

        footer = new QWidget;
        auto* row = new QHBoxLayout(footer);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        _copy = new TabroButton({.kind = TabroButtonKind::text, .compact = true, .key = name + QStringLiteral("-copy")},
                                footer);
        _done = new TabroButton({.compact = true, .key = name + QStringLiteral("-done")}, footer);
        row->addWidget(_copy);
        row->addWidget(_done);
        _copyValue = value;
        retranslate();
        restyle();
    }

    void setFrame(TabroDialogFrame* frame) {
        _frame = frame;
        retranslate();
    }

    QWidget* footer;

protected:
    void restyle() override {
        const TabroTheme& t = theme();
        tabroStyleLabel(_body, 14, 400, t.neutrals.muted);
        tabroStyleLabel(_value, 16, 600, t.neutrals.text);
        TabroControl::restyle();
    }

    void retranslate() override {
        const SitesTexts& texts = Strings::of(this).sites();
        _body->setText(_bodyText(texts));
        if (_frame)
            _frame->titleLabel()->setText(_titleText(texts));
        TabroRoute* route = _route;
        const QString value = _copyValue;
        TabroButtonParams copy = _copy->params();
        copy.label = texts.copyKey();
        copy.glyph = TabroIcon::named(u"content_copy");
        copy.action = [route, value] {
            TabroClipboard::write(value);
            if (!route->isClosed())
                showInfo(route, Strings::of(route).sites().keyCopied());
        };
        _copy->setParams(copy);
        TabroButtonParams done = _done->params();
        done.label = TabroStrings::of(this).done();
        done.action = [route] {
            if (!route->isClosed())
                route->pop(true);
        };
        _done->setParams(done);
    }

private:
    TabroRoute* _route;
    SitesText _bodyText;
    SitesText _titleText;
    QString _copyValue;
    TabroDialogFrame* _frame = nullptr;
    QLabel* _body;
    QLabel* _value;
    TabroPanel* _box;
    TabroButton* _copy;
    TabroButton* _done;
};

} // namespace

QCoro::Task<void> showOnce(QWidget* context, QString name, SitesText body, SitesText title, QString value) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute::Params params;
    params.kind = TabroRoute::Kind::dialog;
    params.maxWidth = 520 + 48;
    params.barrier = TabroTheme::of().scrim();
    params.barrierLabel = title(Strings::of(context).sites());
    // Shown once: a stray click or key must not lose it.
    params.barrierDismisses = false;
    TabroRoute* route = TabroRoute::open(context, params, [&](TabroRoute* r) {
        auto* content = new OnceBody(r, name, body, title, value);
        auto* frame = new TabroDialogFrame(
            {.title = title(Strings::of(context).sites()), .content = content, .footer = content->footer});
        content->setFrame(frame);
        return frame;
    });
    if (!route)
        co_return;
    route->setObjectName(name);
    route->installEventFilter(new KeepOpen(route));
    // The caller's copy goes now; the dialog holds the only one.
    value.clear();
    auto closedCall = TabroRoute::result(route);
    co_await page.step(closedCall);
}
