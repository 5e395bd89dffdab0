#pragma once
// The idempotency key of one form's exactly-once write (postDraft), kept for every attempt of
// that form until the server answers: a retry after no answer, a 5xx, 401, 408 or 429 goes out
// under the same key, so the server applies the write once. A definite refusal took nothing, so
// the corrected form is a new operation with a new key; the old key with another body would be
// refused as reused.

#include "api/api_exception.h"
#include "api/lost_answer.h"
#include "api/operation_keys.h"
#include "api/uuid.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

// Whether the failure is a refusal after which the server surely did not take the change.
inline bool definiteRefusal(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& refusal) {
        return definiteRefusal(refusal);
    } catch (...) {
        return false;
    }
}

class CallerKey {
public:
    CallerKey() : _value(uuidV7()) {}
    const QString& value() const { return _value; }
    // After a failed attempt: a new key when the server surely refused it.
    void failed(const std::exception_ptr& failure) {
        if (definiteRefusal(failure))
            _value = uuidV7();
    }

    // One attempt of the form's write under the key. A key the server reports as used for
    // another request is OperationRecorded: an earlier attempt was taken (keys: the store whose
    // refresh-and-free message the page shows; the key itself is already renewed).
    template <typename T>
    static QCoro::Task<T> attempt(std::shared_ptr<CallerKey> key, std::shared_ptr<OperationKeys> keys,
                                  std::function<QCoro::Task<T>(QString key)> send) {
        const QString used = key->value();
        std::exception_ptr failure;
        try {
            auto sendCall = send(used);
            co_return co_await std::move(sendCall);
        } catch (...) {
            failure = std::current_exception();
        }
        key->failed(failure);
        bool reused = false;
        try {
            std::rethrow_exception(failure);
        } catch (const ApiException& refusal) {
            reused = refusal.code == QStringLiteral("IDEMPOTENCY_KEY_REUSED");
        } catch (...) {
        }
        if (reused)
            throw OperationRecorded(used, std::move(keys));
        std::rethrow_exception(failure);
    }

private:
    QString _value;
};
