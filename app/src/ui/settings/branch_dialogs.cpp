#include "ui/settings/branch_dialogs.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "async/screen_calls.h"
#include "async/spawn.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/business_controller.h"
#include "ui/common/error_message.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Send = std::function<QCoro::Task<void>(QString typed)>;

struct Ask {
    QString title;
    QString key;
    std::optional<QString> field; // the input's label; none: a plain confirmation
    QString value;
    QString action;
    Send send;
};

// A dialog's request: only whether it went through counts.
QCoro::Task<void> sendOnly(QCoro::Task<QJsonValue> call) {
    co_await std::move(call);
}

// The dialog's answer is the typed text once the request succeeded; a refusal shows inside.
QCoro::Task<std::optional<QString>> ask(QWidget* context, BusinessController& controller, Ask a) {
    BusinessController* c = &controller;
    TabroRoute* route = showTabroDialog(
        context,
        [a, c](TabroRoute* r) -> QWidget* {
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(8);
            QLineEdit* edit = nullptr;
            if (a.field) {
                QLabel* caption = tabroMakeLabel(content, *a.field, false);
                column->addWidget(caption);
                edit = new QLineEdit(a.value, content);
                edit->setObjectName(a.key + QStringLiteral("Field"));
                column->addWidget(edit);
            }
            QLabel* error = tabroMakeLabel(content, {});
            error->setObjectName(a.key + QStringLiteral("Error"));
            tabroStyleLabel(error, 13, 500, TabroTheme::of().status(TabroStatus::problem).foreground);
            error->hide();
            column->addWidget(error);
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            auto* confirm = new TabroButton(TabroButtonParams{
                .label = a.action, .compact = true, .key = a.key + QStringLiteral("Confirm")});
            const QPointer<TabroRoute> route(r);
            const QPointer<QLabel> errorLabel(error);
            const QPointer<QLineEdit> field(edit);
            const Send send = a.send;
            TabroButtonParams p = confirm->params();
            // The dialog's calls go with its button.
            auto* calls = new TabroScreenCalls(confirm);
            p.action = [calls, route, errorLabel, field, send, c] {
                const QString typed = field ? field->text().trimmed() : QString();
                if (field && typed.isEmpty())
                    return;
                calls->run(QStringLiteral("send"),
                           [route, errorLabel, send, typed, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
                               auto sendCall = send(typed);
                               try {
                                   co_await ticket.step(sendCall);
                               } catch (const TabroFlowEnded&) {
                                   throw;
                               } catch (...) {
                                   if (errorLabel) {
                                       errorLabel->setText(
                                           errorMessage(std::current_exception(), c->strings()));
                                       errorLabel->show();
                                   }
                                   co_return;
                               }
                               if (route && !route->isClosed())
                                   route->pop(typed);
                           });
            };
            confirm->setParams(p);
            row->addWidget(confirm);
            auto* frame = new TabroDialogFrame(TabroDialogFrameParams{
                .title = a.title, .content = content, .footer = footer, .onClose = [route] {
                    if (route)
                        route->dismiss();
                }});
            frame->setObjectName(a.key + QStringLiteral("Dialog"));
            return frame;
        },
        480);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await std::move(answerCall);
    if (!answer)
        co_return std::nullopt;
    co_return answer->toString();
}

QString branchPath(const QString& id) {
    return u"/restaurants/" + pathSegment(id);
}

} // namespace

QCoro::Task<bool> closeBranchDialog(QWidget* context, BusinessController& controller, QString id,
                                    QString name) {
    const BranchesTexts& b = Strings::of(context).branches();
    CoreApi* api = &controller.api();
    auto askCall =
        ask(context, controller,
            {name, QStringLiteral("closeBranch"), b.closeReason(), {}, b.closeAction(), [api, id](QString reason) {
                 const QJsonObject body{{QStringLiteral("reason"), reason}};
                 return sendOnly(api->post(branchPath(id) + u"/close", body));
             }});
    const std::optional<QString> answer = co_await std::move(askCall);
    co_return answer.has_value();
}

QCoro::Task<bool> reopenBranchDialog(QWidget* context, BusinessController& controller, std::optional<QString>,
                                     QString id, QString name, std::optional<QString>) {
    const BranchesTexts& b = Strings::of(context).branches();
    CoreApi* api = &controller.api();
    auto askCall =
        ask(context, controller,
            {name, QStringLiteral("reopenBranch"), std::nullopt, {}, b.reopenBranch(), [api, id](QString) {
                 return sendOnly(api->post(branchPath(id) + u"/reopen", QJsonObject()));
             }});
    const std::optional<QString> answer = co_await std::move(askCall);
    co_return answer.has_value();
}

QCoro::Task<std::optional<QString>> renameBranchDialog(QWidget* context, BusinessController& controller,
                                                       QString id, QString name) {
    const BranchesTexts& b = Strings::of(context).branches();
    CoreApi* api = &controller.api();
    return ask(
        context, controller,
        {b.rename(), QStringLiteral("renameBranch"), b.renameField(), name, b.rename(), [api, id](QString typed) {
             const QJsonObject body{{QStringLiteral("name"), typed}};
             return sendOnly(api->patch(branchPath(id), body));
         }});
}

QCoro::Task<std::optional<QString>> branchTimezoneDialog(QWidget* context, BusinessController& controller,
                                                         QString zone, QString id, QString name) {
    const BranchesTexts& b = Strings::of(context).branches();
    CoreApi* api = &controller.api();
    return ask(
        context, controller,
        {name, QStringLiteral("branchTimezone"), b.timezone(), zone, b.timezone(), [api, id](QString typed) {
             const QJsonObject body{{QStringLiteral("timezone"), typed}};
             return sendOnly(api->patch(branchPath(id), body));
         }});
}
