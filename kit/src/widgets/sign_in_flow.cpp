#include "widgets/sign_in_flow.h"

#include "i18n/tabro_strings.h"

#include <QJsonArray>
#include <QVariant>

// Every awaited task is made in a statement of its own: g++ 12 can destroy the temporaries of
// a co_await expression twice (argument objects built by conversion, such as std::function).

namespace {
using Reply = std::optional<TabroSignInReply>;

// The server asked for a code: carries the step into tabroSignIn's code reader.
struct CodeAsked : std::exception {
    explicit CodeAsked(TabroPhoneCode step) : step(std::move(step)) {}
    TabroPhoneCode step;
    const char* what() const noexcept override { return "second factor asked"; }
};

std::optional<QString> nameOf(const std::optional<TabroLoginNetwork>& network) {
    if (!network)
        return std::nullopt;
    return network->name;
}

TabroSignInFailed failureOf(const TabroSignInSteps& steps, std::exception_ptr error) {
    if (steps.failureOf)
        return steps.failureOf(error);
    return {.message = TabroStrings::of().serverError()};
}

std::optional<TabroServerRefusal> refusalOf(const TabroSignInSteps& steps, std::exception_ptr error) {
    return steps.refusalOf ? steps.refusalOf(error) : std::nullopt;
}

TabroNewPasswordProblem passwordProblem(const TabroSignInSteps& steps, std::exception_ptr error) {
    const std::optional<TabroServerRefusal> refusal = refusalOf(steps, error);
    if (refusal && refusal->code == u"VALIDATION_FAILED" && refusal->details.value(u"fields").isArray()) {
        QMap<QString, QString> errors;
        for (const QJsonValue& entry : refusal->details.value(u"fields").toArray()) {
            if (!entry.isObject())
                continue;
            const QJsonValue reasons = entry.toObject().value(u"reasons");
            if (!reasons.isArray())
                continue;
            QStringList messages;
            for (const QJsonValue& reason : reasons.toArray()) {
                if (!reason.isObject())
                    continue;
                const QJsonValue message = reason.toObject().value(u"message");
                if (!message.isUndefined() && !message.isNull())
                    messages << message.toVariant().toString();
            }
            if (!messages.isEmpty())
                errors.insert(entry.toObject().value(u"field").toVariant().toString(), messages.join(u". "));
        }
        if (!errors.isEmpty())
            return {.fieldErrors = errors};
    }
    return {.message = failureOf(steps, error).message};
}

QCoro::Task<std::optional<TabroNewPasswordProblem>> savePassword(TabroSignInSteps steps, QString password,
                                                                 std::optional<QString> code) {
    std::exception_ptr error;
    try {
        auto passwordSave = steps.setPassword(password, code);
        co_await std::move(passwordSave);
        co_return std::nullopt;
    } catch (...) {
        error = std::current_exception();
    }
    co_return passwordProblem(steps, error);
}

// The new-password reply when the error demands one, else the failure.
TabroSignInReply replyFor(std::exception_ptr error, bool withCode, std::optional<QString> networkName,
                          const TabroSignInSteps& steps) {
    if (!tabroMustChangePassword(refusalOf(steps, error)))
        return {failureOf(steps, error)};
    TabroSignInNewPassword reply;
    reply.withCode = withCode;
    reply.networkName = networkName;
    reply.save = [steps](QString password, std::optional<QString> code) {
        return savePassword(steps, std::move(password), std::move(code));
    };
    return {reply};
}

TabroReplyTask guardedRun(std::function<TabroReplyTask()> action, std::optional<QString> networkName,
                          TabroSignInSteps steps) {
    std::exception_ptr error;
    try {
        auto replyCall = action();
        co_return co_await std::move(replyCall);
    } catch (...) {
        error = std::current_exception();
    }
    co_return replyFor(error, true, networkName, steps);
}

TabroReplyTask sendCode(TabroSignInSteps steps, QString challenge, QString code) {
    auto codeCall = steps.sendCode(challenge, code);
    co_await std::move(codeCall);
    co_return std::nullopt;
}

TabroReplyTask endEnrol(TabroSignInSteps steps) {
    auto enrolEnd = steps.endEnrol();
    co_await std::move(enrolEnd);
    co_return std::nullopt;
}

TabroReplyTask enrolDone(TabroSignInSteps steps, std::optional<QString> networkName) {
    auto enrolEnd = guardedRun([steps] { return endEnrol(steps); }, networkName, steps);
    Reply reply = co_await std::move(enrolEnd);
    if (reply) {
        if (const auto* failed = reply->as<TabroSignInFailed>()) {
            // The set-up cannot be resumed: back to the first step.
            TabroSignInFailed restart = *failed;
            restart.field = false;
            restart.retry = false;
            restart.restart = true;
            co_return TabroSignInReply{restart};
        }
    }
    co_return reply;
}

TabroReplyTask enrolConfirm(TabroSignInSteps steps, QString challenge, QString code,
                            std::optional<QString> networkName) {
    auto codesCall = steps.confirmEnrol(challenge, code);
    const QStringList codes = co_await std::move(codesCall);
    TabroSignInBackupCodes reply;
    reply.codes = codes;
    reply.done = [steps, networkName] { return enrolDone(steps, networkName); };
    co_return TabroSignInReply{reply};
}

TabroReplyTask enrolStart(TabroSignInSteps steps, QString challenge, std::optional<QString> networkName) {
    auto setupCall = steps.setupEnrol(challenge);
    TabroSignInEnrol reply;
    reply.setup = co_await std::move(setupCall);
    reply.networkName = networkName;
    reply.confirm = [steps, challenge, networkName](QString code) {
        return guardedRun([steps, challenge, code,
                           networkName] { return enrolConfirm(steps, challenge, code, networkName); },
                          networkName, steps);
    };
    co_return TabroSignInReply{reply};
}

// The step lives in the action's capture, which outlives the await.
QCoro::Task<void> askForCode(const TabroPhoneCode* step) {
    throw CodeAsked(*step);
    co_return;
}

std::optional<std::pair<QString, bool>> codeAsked(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const CodeAsked& asked) {
        return std::make_pair(asked.step.challenge, asked.step.enrol);
    } catch (...) {
        return std::nullopt;
    }
}

TabroReplyTask continuation(TabroPhoneSignIn* phone, TabroPhoneStep step, QString login, QString password,
                            const TabroStrings* texts, TabroSignInSteps steps);

TabroReplyTask chooseAt(TabroPhoneSignIn* phone, TabroPhoneChoice choice, int index, QString login,
                        QString password, const TabroStrings* texts, TabroSignInSteps steps) {
    if (index < 0 || index >= choice.options.size())
        co_return TabroSignInReply{TabroSignInFailed{.message = texts->serverError()}};
    const TabroNetworkOption option = choice.options.at(index);
    auto chosen = phone->choose(choice, option, login, password);
    TabroPhoneStep next = co_await std::move(chosen);
    auto nextReply = continuation(phone, std::move(next), login, password, texts, steps);
    co_return co_await std::move(nextReply);
}

TabroReplyTask continuation(TabroPhoneSignIn* phone, TabroPhoneStep step, QString login, QString password,
                            const TabroStrings* texts, TabroSignInSteps steps) {
    if (const auto* failed = std::get_if<TabroPhoneFailed>(&step)) {
        const TabroPhoneProblem problem = failed->problem;
        TabroSignInFailed reply;
        reply.message = failed->messageIn(*texts);
        reply.field = problem == TabroPhoneProblem::wrong || problem == TabroPhoneProblem::notPhone ||
                      problem == TabroPhoneProblem::limited;
        reply.retry = problem == TabroPhoneProblem::offline || problem == TabroPhoneProblem::unreachable;
        co_return TabroSignInReply{reply};
    }
    if (const auto* signedIn = std::get_if<TabroPhoneSigned>(&step)) {
        const TabroPhoneSigned signedStep = *signedIn;
        std::exception_ptr error;
        try {
            auto opening = steps.openSigned(signedStep);
            co_await std::move(opening);
            co_return std::nullopt;
        } catch (...) {
            error = std::current_exception();
        }
        co_return replyFor(error, false, nameOf(signedStep.network), steps);
    }
    if (const auto* code = std::get_if<TabroPhoneCode>(&step)) {
        const TabroPhoneCode codeStep = *code;
        std::exception_ptr error;
        try {
            auto serverUse = steps.useCodeServer(codeStep);
            co_await std::move(serverUse);
        } catch (...) {
            error = std::current_exception();
        }
        if (error)
            co_return TabroSignInReply{failureOf(steps, error)};
        auto codeReply = tabroSignIn([codeStep] { return askForCode(&codeStep); }, codeAsked,
                                     nameOf(codeStep.network), steps);
        co_return co_await std::move(codeReply);
    }
    const TabroPhoneChoice choice = std::get<TabroPhoneChoice>(step);
    TabroSignInChoose reply;
    for (const TabroNetworkOption& option : choice.options)
        reply.networks << option.network;
    reply.choose = [phone, choice, login, password, texts, steps](int index) {
        return chooseAt(phone, choice, index, login, password, texts, steps);
    };
    co_return TabroSignInReply{reply};
}
} // namespace

bool tabroMustChangePassword(const std::optional<TabroServerRefusal>& refusal) {
    return refusal && refusal->details.value(u"rule").toString() == u"PASSWORD_CHANGE_REQUIRED";
}

TabroReplyTask tabroSignIn(std::function<QCoro::Task<void>()> signInAction, TabroCodeReader codeReader,
                           std::optional<QString> networkName, TabroSignInSteps steps) {
    std::exception_ptr error;
    try {
        auto signingIn = signInAction();
        co_await std::move(signingIn);
        co_return std::nullopt;
    } catch (...) {
        error = std::current_exception();
    }
    const std::optional<std::pair<QString, bool>> code = codeReader ? codeReader(error) : std::nullopt;
    if (!code)
        co_return replyFor(error, false, networkName, steps);
    const QString challenge = code->first;
    if (!code->second) {
        TabroSignInCode reply;
        reply.networkName = networkName;
        reply.submit = [steps, challenge, networkName](QString typed) {
            return guardedRun([steps, challenge, typed] { return sendCode(steps, challenge, typed); },
                              networkName, steps);
        };
        co_return TabroSignInReply{reply};
    }
    auto enrolReply =
        guardedRun([steps, challenge, networkName] { return enrolStart(steps, challenge, networkName); },
                   networkName, steps);
    co_return co_await std::move(enrolReply);
}

TabroReplyTask tabroPhoneSignIn(TabroPhoneSignIn& phoneSignIn, QString login, QString password,
                                std::optional<QString> networkId, std::optional<QString> server,
                                const TabroStrings& texts, TabroSignInSteps steps) {
    TabroPhoneSignIn* phone = &phoneSignIn;
    const TabroStrings* catalogue = &texts;
    auto signing = phone->signIn(login, password, networkId, server);
    TabroPhoneStep step = co_await std::move(signing);
    auto stepReply = continuation(phone, std::move(step), login, password, catalogue, steps);
    co_return co_await std::move(stepReply);
}
