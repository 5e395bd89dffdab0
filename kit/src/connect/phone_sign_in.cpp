/*
 * Signs a person in and reduces the answers of one or more servers to a single step: signed in, a
 * code needed, a choice of networks, or a failure. signIn finds the servers through the directory
 * and runs attempt on each at once; merge weighs the answers, and choose completes a choice that
 * merge returned. When a server is given, the directory is asked only if that server stays silent
 * and the login is a phone. Phone numbers pass through normalizePhone in signing in and in the
 * input formatter alike, so a change there reaches both.
 */
#include "connect/phone_sign_in.h"

#include "async/spawn.h"
#include "i18n/tabro_strings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <QUrl>

#include <vector>

namespace {
// A body that is not UTF-8, not JSON or not an object gives an empty object, so attempt can look
// up keys without further tests and falls back on the status.
QJsonObject bodyObject(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isObject() ? document.object() : QJsonObject();
}

// The reference points into step, so merge can set a logo in place; it must not outlive step.
std::optional<TabroLoginNetwork>& networkOf(TabroServerStep& step) {
    if (auto* signedIn = std::get_if<TabroPhoneSigned>(&step))
        return signedIn->network;
    return std::get<TabroPhoneCode>(step).network;
}

// One variant does not turn into another with more alternatives by itself, so the value held is
// taken out and wrapped again.
TabroPhoneStep asPhoneStep(const TabroServerStep& step) {
    if (const auto* signedIn = std::get_if<TabroPhoneSigned>(&step))
        return *signedIn;
    return std::get<TabroPhoneCode>(step);
}

} // namespace

// limited and other prefer the server's own message when there is one; the remaining problems
// ignore it.
QString TabroPhoneFailed::messageIn(const TabroStrings& texts) const {
    switch (problem) {
    case TabroPhoneProblem::wrong:
        return texts.wrongPhoneOrPassword();
    case TabroPhoneProblem::notPhone:
        return texts.phoneNeeded();
    case TabroPhoneProblem::limited:
        return message ? *message : texts.tooManyTries();
    case TabroPhoneProblem::offline:
        return texts.directoryUnavailable();
    case TabroPhoneProblem::unreachable:
        return texts.directoryDown();
    case TabroPhoneProblem::other:
        break;
    }
    return message ? *message : texts.serverError();
}

// Only the directory's address is kept, so the directory has to outlive this object's running
// tasks.
TabroPhoneSignIn::TabroPhoneSignIn(NetworkDirectory& directory, std::function<TabroHeaders()> headers,
                                   TabroPinnedClient* client, std::chrono::milliseconds timeout)
    : _directory(&directory), _headers(std::move(headers)), _client(client), _timeout(timeout) {}

TabroHttpRequest TabroPhoneSignIn::_request(const QString& url, const QJsonObject& body,
                                            const std::optional<QString>& bearer) const {
    TabroHttpRequest request;
    request.method = "POST";
    request.url = QUrl(url);
    request.headers.append(TabroHeaders::value_type("Accept", "application/json"));
    request.headers.append(TabroHeaders::value_type("Content-Type", "application/json"));
    // Called anew for each request, so the headers may differ from one request to the next; an
    // empty function adds none.
    if (_headers)
        request.headers.append(_headers());
    if (bearer)
        request.headers.append(TabroHeaders::value_type("Authorization", "Bearer " + bearer->toUtf8()));
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    request.headLimit = _timeout;
    request.bodyLimit = _timeout;
    return request;
}

// Sorts one server's reply into fit, choose, refused or silent. The early returns leave kind as it
// was created, which is what merge reads as silent. The parameters are values because the
// coroutine is still using them after the call has returned.
QCoro::Task<TabroPhoneSignIn::Answer>
TabroPhoneSignIn::attempt(QString server, QString login, QString password, std::optional<QString> networkId) {
    QJsonObject body{{QStringLiteral("login"), login}, {QStringLiteral("password"), password}};
    // An empty id marks a placeholder made from a host name, which the server could not recognise,
    // so it is not sent.
    if (networkId && !networkId->isEmpty())
        body.insert(QStringLiteral("networkId"), *networkId);
    const TabroHttpRequest request = _request(server + QStringLiteral("/auth/login"), body, std::nullopt);
    const QPointer<TabroPinnedClient> client = _client;
    const TabroHttpAnswer reply = co_await tabroFetch(client.data(), request);

    Answer answer;
    answer.server = server;
    if (!reply.ok)
        co_return answer; // silent
    const int status = reply.status;
    const QJsonObject object = bodyObject(reply.body);
    // A success status without a token does not count as signed in. It falls through the tests
    // below and ends as refused, with neither limited nor wrong set.
    if (status >= 200 && status <= 299 && object.value(QStringLiteral("accessToken")).isString()) {
        answer.kind = Answer::Kind::fit;
        answer.step = TabroPhoneSigned{server, object,
                                       TabroLoginNetwork::fromJson(object.value(QStringLiteral("network")))};
        co_return answer;
    }
    // These statuses say nothing about the password, so they count like no reply at all. A 429 is
    // not among them and becomes limited further down.
    if (status >= 500 || status == 408 || (status >= 300 && status <= 399))
        co_return answer; // silent

    // Missing keys give empty objects and an empty text, so the chain needs no tests, and an
    // absent rule matches none of the names below.
    const QJsonObject error = object.value(QStringLiteral("error")).toObject();
    const QJsonObject details = error.value(QStringLiteral("details")).toObject();
    const QJsonValue message = error.value(QStringLiteral("message"));
    const QString rule = details.value(QStringLiteral("rule")).toString();
    const QJsonValue challenge = details.value(QStringLiteral("challenge"));
    // The server wants a second step, so this is a fit too, only without a session yet. Without a
    // challenge text the reply ends as refused.
    if (rule == QStringLiteral("SECOND_FACTOR_REQUIRED") && challenge.isString()) {
        answer.kind = Answer::Kind::fit;
        answer.step = TabroPhoneCode{server, challenge.toString(),
                                     details.value(QStringLiteral("enrol")) == QJsonValue(true),
                                     TabroLoginNetwork::fromJson(details.value(QStringLiteral("network")))};
        co_return answer;
    }
    if (rule == QStringLiteral("NETWORK_CHOICE_REQUIRED") &&
        details.value(QStringLiteral("networks")).isArray()) {
        for (const QJsonValue& entry : details.value(QStringLiteral("networks")).toArray())
            if (const auto network = TabroLoginNetwork::fromJson(entry))
                answer.networks.append(*network);
        // If fromJson refused every entry there is nothing to choose from, and the reply goes on
        // to be treated as refused.
        if (!answer.networks.isEmpty()) {
            answer.kind = Answer::Kind::choose;
            co_return answer;
        }
    }
    answer.kind = Answer::Kind::refused;
    if (message.isString())
        answer.message = message.toString();
    // limited is set first because wrong depends on it: a 401 with ACCOUNT_LOCKED is limited, a
    // plain 401 is wrong, and a 403 without that rule is neither.
    answer.limited = rule == QStringLiteral("ACCOUNT_LOCKED") || status == 429;
    answer.wrong = status == 401 && !answer.limited;
    co_return answer;
}

// Fits and offered networks become options, in the order of the answers. A single option that
// already has a step ends the sign-in; any other non-empty list becomes a choice, even one network
// without a step. Only when there are no options do the failures count.
QCoro::Task<TabroPhoneStep> TabroPhoneSignIn::merge(QList<Answer> answers) {
    QList<TabroNetworkOption> options;
    for (const Answer& answer : answers) {
        if (answer.kind == Answer::Kind::fit && answer.step) {
            TabroServerStep step = *answer.step;
            std::optional<TabroLoginNetwork> network = networkOf(step);
            // Only the option gets the placeholder. The step keeps its empty network, which is why
            // the code below tests networkOf before it sets a logo.
            if (!network)
                network = TabroLoginNetwork{.name = QUrl(answer.server).host()};
            options.append(TabroNetworkOption{.server = answer.server, .network = *network, .step = step});
        } else if (answer.kind == Answer::Kind::choose) {
            for (const TabroLoginNetwork& network : answer.networks)
                options.append(TabroNetworkOption{.server = answer.server, .network = network});
        }
    }

    if (options.size() == 1 && options.front().step) {
        TabroServerStep step = *options.front().step;
        std::optional<TabroLoginNetwork>& network = networkOf(step);
        if (network) {
            const std::optional<QByteArray> logo = co_await _directory->logo(network->logoUrl);
            network = network->withLogo(logo);
        }
        co_return asPhoneStep(step);
    }
    if (!options.isEmpty()) {
        // All logos at once; tasks start as they are made.
        std::vector<QCoro::Task<std::optional<QByteArray>>> logos;
        logos.reserve(options.size());
        for (const TabroNetworkOption& option : options)
            logos.push_back(_directory->logo(option.network.logoUrl));
        for (qsizetype i = 0; i < options.size(); ++i) {
            // Awaited by index, so that logos[i] meets options[i]. All of them are already
            // running, so the loop lasts about as long as the slowest one, not as long as their
            // sum.
            const std::optional<QByteArray> logo = co_await std::move(logos[i]);
            options[i].network = options[i].network.withLogo(logo);
            // The step carries its own copy of the network, and choose returns the step, so the
            // logo has to go into both.
            if (options[i].step && networkOf(*options[i].step))
                networkOf(*options[i].step) = networkOf(*options[i].step)->withLogo(logo);
        }
        co_return TabroPhoneChoice{.options = options};
    }

    // The order of these loops is the ranking: limited, then silent, then a refusal for another
    // reason. wrong remains when each server refused the password. With one wrong and one silent
    // server the result is unreachable, since the silent one might have accepted the password.
    for (const Answer& answer : answers)
        if (answer.kind == Answer::Kind::refused && answer.limited)
            co_return TabroPhoneFailed{.problem = TabroPhoneProblem::limited, .message = answer.message};
    for (const Answer& answer : answers)
        if (answer.kind == Answer::Kind::silent)
            co_return TabroPhoneFailed{.problem = TabroPhoneProblem::unreachable};
    for (const Answer& answer : answers)
        if (answer.kind == Answer::Kind::refused && !answer.wrong)
            co_return TabroPhoneFailed{.problem = TabroPhoneProblem::other, .message = answer.message};
    co_return TabroPhoneFailed{.problem = TabroPhoneProblem::wrong};
}

// networkId goes to the given server only; the servers found through the directory are asked
// without it.
QCoro::Task<TabroPhoneStep> TabroPhoneSignIn::signIn(QString login, QString password,
                                                     std::optional<QString> networkId,
                                                     std::optional<QString> server) {
    const QString loginForm = tabroLoginOf(login);
    const std::optional<QString> phone = normalizePhone(login);
    if (server && !server->isEmpty()) {
        Answer answer = co_await attempt(*server, loginForm, password, networkId);
        // A given server that answers has the last word, even with a refusal. A silent one sends a
        // phone on to the directory; a login that is no phone cannot be looked up there, so merge
        // reports unreachable.
        if (answer.kind != Answer::Kind::silent || !phone) {
            QList<Answer> single{answer};
            co_return co_await merge(single);
        }
    } else if (!phone) {
        co_return TabroPhoneFailed{.problem = TabroPhoneProblem::notPhone};
    }

    QStringList servers;
    std::optional<TabroPhoneFailed> failed;
    try {
        servers = co_await _directory->serversOf(*phone);
    } catch (const NetworkConnectError& error) {
        switch (error.problem) {
        case NetworkConnectProblem::tooManyTries:
            failed = TabroPhoneFailed{.problem = TabroPhoneProblem::limited, .message = error.message};
            break;
        case NetworkConnectProblem::directoryUnavailable:
            failed = TabroPhoneFailed{.problem = TabroPhoneProblem::offline};
            break;
        // directoryDown and badAnswer look the same to the person signing in.
        default:
            failed = TabroPhoneFailed{.problem = TabroPhoneProblem::unreachable};
            break;
        }
    }
    if (failed)
        co_return *failed;
    // No server knows the phone. The failure is the same as for a wrong password, so the answer
    // does not show which of the two it was.
    if (servers.isEmpty())
        co_return TabroPhoneFailed{.problem = TabroPhoneProblem::wrong};

    // Every server at once; the answers keep the directory's order.
    std::vector<QCoro::Task<Answer>> attempts;
    attempts.reserve(servers.size());
    for (const QString& candidate : servers)
        attempts.push_back(attempt(candidate, *phone, password, std::nullopt));
    QList<Answer> answers;
    for (auto& task : attempts)
        answers.append(co_await std::move(task));
    co_return co_await merge(answers);
}

// The reply is awaited but not looked at, so a logout that fails is not reported.
QCoro::Task<void> TabroPhoneSignIn::_logout(QString server, QString accessToken) {
    const TabroHttpRequest request =
        _request(server + QStringLiteral("/auth/logout"), QJsonObject(), accessToken);
    const QPointer<TabroPinnedClient> client = _client;
    co_await tabroFetch(client.data(), request);
}

// Signing in at several servers may have opened several sessions, so those not chosen are closed
// first. An option with a step is then finished as it stands; one without a step needs a second
// attempt that names the network, and merge judges its answer.
QCoro::Task<TabroPhoneStep> TabroPhoneSignIn::choose(TabroPhoneChoice choice, TabroNetworkOption option,
                                                     QString login, QString password) {
    for (const TabroNetworkOption& other : choice.options) {
        // A server may offer several networks, so both parts are compared. The network comparison
        // includes the logo bytes, so option has to be passed back unchanged from choice.options;
        // otherwise its own session would be logged out here.
        if (other.server == option.server && other.network == option.network)
            continue;
        if (!other.step)
            continue;
        const auto* signedIn = std::get_if<TabroPhoneSigned>(&*other.step);
        // A step that still waits for a code has no token, so there is nothing to log out.
        if (!signedIn || !signedIn->answer.value(QStringLiteral("accessToken")).isString())
            continue;
        // Best effort: a session nobody uses any more.
        spawn(_logout(signedIn->server, signedIn->answer.value(QStringLiteral("accessToken")).toString()),
              QStringLiteral("logout of an unused session"));
    }
    if (option.step)
        co_return asPhoneStep(*option.step);
    const QString loginForm = tabroLoginOf(login);
    const Answer answer = co_await attempt(option.server, loginForm, password, option.network.id);
    QList<Answer> single{answer};
    co_return co_await merge(single);
}

// Returns a plus and digits, or none. Without a plus the number is read as a +7 one: "8 (900)
// 123-45-67" has the 11 digits 89001234567, of which the last ten give +79001234567.
std::optional<QString> normalizePhone(const QString& input) {
    const QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QString digits;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only ASCII digits count; a digit of another script is refused like a letter.
        if (c >= u'0' && c <= u'9')
            digits.append(c);
        else if (c == u'+') {
            // A plus is allowed only as the first character of the trimmed text.
            if (i != 0)
                return std::nullopt;
        } else if (!(c.isSpace() || c == u'(' || c == u')' || c == u'-' || c == u'.'))
            return std::nullopt;
    }
    if (!text.startsWith(u'+')) {
        if (digits.size() == 11 && (digits.startsWith(u'8') || digits.startsWith(u'7')))
            return QStringLiteral("+7") + digits.right(10);
        if (digits.size() == 10)
            return QStringLiteral("+7") + digits;
        return std::nullopt;
    }
    // With a plus the country code is taken as typed, so a leading 8 is not replaced here. 15 is
    // the most digits E.164 allows.
    if (digits.size() >= 8 && digits.size() <= 15 && !digits.startsWith(u'0'))
        return QStringLiteral("+") + digits;
    return std::nullopt;
}

// A normalised phone comes out unchanged, so applying this twice does no harm. Text of blanks
// alone gives an empty login.
QString tabroLoginOf(const QString& text) {
    if (const auto phone = normalizePhone(text))
        return *phone;
    return text.trimmed();
}

namespace {
// Tests the form only, +7 and ten digits, so numbers from Kazakhstan, which shares +7, pass as
// well.
bool isRussianPhone(const QString& phone) {
    if (phone.size() != 12 || !phone.startsWith(QStringLiteral("+7")))
        return false;
    for (qsizetype i = 2; i < phone.size(); ++i)
        if (phone[i] < u'0' || phone[i] > u'9')
            return false;
    return true;
}
} // namespace

// Groups the ten digits as 3, 3, 2 and 2: +79001234567 becomes "+7 900 123 45 67". Other numbers
// come back as they are.
QString shownPhone(const QString& phone) {
    if (!isRussianPhone(phone))
        return phone;
    const QString d = phone.mid(2);
    return QStringLiteral("+7 ") + d.mid(0, 3) + u' ' + d.mid(3, 3) + u' ' + d.mid(6, 2) + u' ' + d.mid(8, 2);
}

// Regroups the text once it is a complete +7 number and otherwise lets the edit through untouched.
// The previous value plays no part.
TabroEditValue TabroPhoneFormatter::formatEditUpdate(const TabroEditValue&,
                                                     const TabroEditValue& newValue) const {
    const std::optional<QString> normalised = normalizePhone(newValue.text);
    if (!normalised || !isRussianPhone(*normalised))
        return newValue;
    const QString trimmed = newValue.text.trimmed();
    qsizetype digits = 0;
    for (const QChar c : trimmed)
        if (c >= u'0' && c <= u'9')
            ++digits;
    // Ten digits may be an unfinished number of eleven: 8900123456 would already be shown as +7
    // 890 012 34 56, before the last digit of 89001234567 was typed.
    if (!trimmed.startsWith(u'+') && digits == 10)
        return newValue;
    const QString shown = shownPhone(*normalised);
    // Returning the value itself keeps the cursor where it is; the line below moves it to the end.
    if (shown == newValue.text)
        return newValue;
    return TabroEditValue{.text = shown, .cursor = static_cast<int>(shown.size())};
}
