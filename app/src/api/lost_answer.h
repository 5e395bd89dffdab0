#pragma once
// What an offline failure says beyond "offline": a change that left without an answer that says
// what became of it (it may have been made), or a gateway that answered for the server. CoreApi
// raises it; everyone else may keep catching OfflineException.

#include "api/api_exception.h"

#include <QString>

struct OfflineKind {
    // A gateway answered for the server (502, 503, 504 without the server's own envelope).
    bool gateway = false;
    // A change left and nothing says what became of it.
    bool maybeDone = false;
};

class LostAnswer : public OfflineException {
public:
    LostAnswer(QString cause, OfflineKind kind) : OfflineException(std::move(cause)), kind(kind) {}
    bool lostAnswer() const override { return true; }
    OfflineKind kind;
};

// The kind of an offline failure; a plain one is neither.
inline OfflineKind offlineKindOf(const OfflineException& failure) {
    return failure.lostAnswer() ? static_cast<const LostAnswer&>(failure).kind : OfflineKind{};
}

// The server surely did not take the change: a 4xx other than 401, 408 and 429.
inline bool definiteRefusal(const ApiException& refusal) {
    const int status = refusal.statusCode;
    return status >= 400 && status <= 499 && status != 401 && status != 408 && status != 429;
}
