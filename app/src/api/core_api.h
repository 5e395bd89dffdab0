#pragma once
// The program's only way to the network's server: JSON over HTTP to one base address, the
// signed-in user's bearer token with one shared refresh, an idempotency key on every changing
// request, record versions as preconditions, the error envelope as ApiException and an
// unreachable server as OfflineException, and whether the server is reachable (link).

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/operation_keys.h"
#include "async/shared_task.h"
#include "connect/pinned_client_io.h"
#include "connect/tabro_link.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

struct Session {
    QString accessToken; // memory only
    QString refreshToken;
    bool mustChangePassword = false;
};

struct FileBody {
    QByteArray bytes;
    QString contentType;
};

// A record version for "If-Match": a number or a text.
struct ApiVersion {
    ApiVersion(qint64 number) : text(QString::number(number)) {}
    ApiVersion(QString value) : text(std::move(value)) {}
    ApiVersion(const char* value) : text(QString::fromUtf8(value)) {}
    QString text;
};

class CoreApi : public QObject {
    Q_OBJECT
public:
    explicit CoreApi(QString baseUrl, QObject* parent = nullptr);
    ~CoreApi() override;

    // The base address; a new one drops the certificate pin (the route is the main server again).
    QString baseUrl() const { return _baseUrl; }
    void setBaseUrl(QString baseUrl);
    // A branch's own server: the base address and the SHA-256 of its certificate, which is
    // accepted only on that address's host and port.
    void useEdge(QString baseUrl, QString pin);
    std::optional<QString> pin() const;
    // The HTTP client every request goes through; other callers share its certificate pins.
    // Made on first use: the sign-in screen's first frame needs no network.
    TabroPinnedClient* client() const;

    // Limits for the answer's head and then its body; 15 s each.
    void setTimeouts(std::chrono::milliseconds head, std::chrono::milliseconds body);
    std::chrono::milliseconds timeout() const { return _headLimit; }
    // The most bytes an answer's body may hold (32 MiB); reading stops there and the call fails
    // with FormatException. File downloads give their own limit.
    static constexpr qint64 defaultAnswerLimit = 32 * 1024 * 1024;
    void setAnswerLimit(qint64 bytes) { _answerLimit = bytes; }
    qint64 answerLimit() const { return _answerLimit; }

    const std::optional<Session>& session() const { return _session; }
    TabroLink link() const { return _link; }

    std::function<QCoro::Task<bool>()> retryRoute;
    // Any 403 (a right taken away, a module turned off while a screen was open): the rights the
    // program holds may be stale, so the owner reads them again. Called on a later turn of the loop.
    std::function<void()> accessRefused;
    std::function<QString()> acceptLanguage;
    std::function<void(const std::optional<Session>&)> sessionChanged;

    std::shared_ptr<OperationKeys> keys() const { return _keys; }
    void setKeys(std::shared_ptr<OperationKeys> keys) { _keys = std::move(keys); }

    QCoro::Task<QJsonValue> get(QString path, std::optional<ApiQuery> query = std::nullopt);
    QCoro::Task<QJsonValue> post(QString path, QJsonValue body = QJsonObject(),
                                 std::optional<ApiVersion> version = std::nullopt);
    QCoro::Task<QJsonValue> put(QString path, QJsonValue body,
                                std::optional<ApiVersion> version = std::nullopt);
    QCoro::Task<QJsonValue> patch(QString path, QJsonValue body,
                                  std::optional<ApiVersion> version = std::nullopt);
    // DELETE ("delete" is taken by the language).
    QCoro::Task<QJsonValue> del(QString path, QJsonValue body = QJsonObject(),
                                std::optional<ApiQuery> query = std::nullopt);
    // POST with the caller's idempotency key.
    QCoro::Task<QJsonValue> postDraft(QString path, QJsonValue body, QString key);
    // Named exactly-once operations: the name's stored key until the server took or refused it.
    QCoro::Task<QJsonValue> postOnce(QString path, QJsonValue body, QString name);
    QCoro::Task<QJsonValue> putOnce(QString path, QJsonValue body, QString name);
    // A write that creates or moves money, named by its subject (an account, an order, an
    // employee and period…) and by what it sends: the same request on the same subject goes
    // under the stored key until the server answers it, also from a reopened form or after a
    // restart; another request is another operation. The request is stored with its key, so
    // `resend` can send it again as it was (OperationKeys::unanswered lists them).
    QCoro::Task<QJsonValue> postKept(QString path, QJsonValue body, QString subject);
    QCoro::Task<QJsonValue> resend(KeptOperation operation);
    // The name postKept gives a request on a subject.
    static QString keptName(const QString& subject, const QByteArray& method, const QString& path,
                            const QJsonValue& body);
    QCoro::Task<QJsonValue> postFile(QString path, QByteArray bytes, QString contentType,
                                     std::optional<ApiQuery> query = std::nullopt);
    QCoro::Task<QJsonValue> putFile(QString path, QByteArray bytes, QString contentType);
    QCoro::Task<QString> getText(QString path, std::optional<ApiQuery> query = std::nullopt);
    // At most `limit` bytes (the caller's own cap for a file), else the answer limit.
    QCoro::Task<QByteArray> getBytes(QString path, std::optional<ApiQuery> query = std::nullopt,
                                     std::optional<qint64> limit = std::nullopt);
    QCoro::Task<QByteArray> download(QString path, std::optional<qint64> limit = std::nullopt);

    // A sign-in answer becomes the session; FormatException when the tokens are not texts.
    Session accept(const QJsonObject& answer);
    QCoro::Task<void> logout();
    QCoro::Task<bool> resume(QString refreshToken);
    QCoro::Task<Session> loginWithCode(QString challenge, QString code);
    QCoro::Task<QJsonObject> enrolSetup(QString challenge);
    QCoro::Task<QJsonObject> enrolConfirm(QString challenge, QString code);

Q_SIGNALS:
    void linkChanged(TabroLink link);

private:
    using Body = std::variant<std::monostate, QJsonValue, FileBody>;
    struct Answer {
        int status = 0;
        QByteArray body;
        std::optional<QString> correlationId;
    };
    struct SendOptions {
        bool auth = true;
        Body body;
        std::optional<QString> idempotencyKey;
        std::optional<ApiQuery> query;
        std::optional<ApiVersion> version;
    };

    QCoro::Task<Answer> _raw(QByteArray method, QString path, Body body, std::optional<ApiQuery> query,
                             std::optional<QString> token, std::optional<QString> key,
                             std::optional<ApiVersion> version, qint64 limit, bool idleBody = false);
    QCoro::Task<QJsonValue> _send(QByteArray method, QString path, SendOptions options);
    TabroSharedTask<bool> _refresh();
    QCoro::Task<bool> _refreshOnce();
    ApiException _error(int status, const QJsonValue& body, const std::optional<QString>& correlationId);
    QCoro::Task<QJsonValue> _once(QByteArray method, QString path, QJsonValue body, QString name,
                                  bool keepRequest = false);
    QCoro::Task<Session> _open(QString path, QJsonObject body);
    // idleBody: the body may take as long as it keeps coming (a large file).
    QCoro::Task<Answer> _single(QString path, std::optional<ApiQuery> query, qint64 limit, bool idleBody = false);
    void _setLink(TabroLink link);

    // The address of each path asked (parsed once, not per request), the bearer header of the
    // last token and the language header of the last language: every request needs them.
    QUrl _url(const QString& path) const;
    QByteArray _bearer(const QString& token) const;
    QByteArray _language() const;

    QString _baseUrl;
    mutable QHash<QString, QUrl> _urls;
    mutable std::pair<QString, QByteArray> _bearerOf;
    mutable std::pair<QString, QByteArray> _languageOf;
    std::chrono::milliseconds _headLimit{15000};
    std::chrono::milliseconds _bodyLimit{15000};
    qint64 _answerLimit = defaultAnswerLimit;
    void _setPin(std::optional<TabroPin> pin);

    mutable TabroPinnedClient* _client = nullptr;
    std::optional<TabroPin> _pin; // for the client when it is made
    std::optional<Session> _session;
    TabroLink _link = TabroLink::online;
    std::shared_ptr<OperationKeys> _keys;
    TabroSingleFlight<bool> _refreshing;
};
