#pragma once
// How the server's refusals and an unreachable server reach the program's code.

#include "api/validation_failure.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <exception>
#include <optional>
#include <string>

class Strings;

// A refusal of the server, read from its error envelope.
class ApiException : public std::exception {
public:
    ApiException(int statusCode, QString code = QStringLiteral("INTERNAL_ERROR"), QString message = {},
                 QJsonObject details = {}, std::optional<QString> correlationId = std::nullopt);

    // The refusal of an answer with this status, from the error envelope of its decoded body when
    // it has one, else of the status alone. FormatException for an envelope member of the wrong type.
    static ApiException fromEnvelope(int status, const QJsonValue& body,
                                     const std::optional<QString>& correlationId);

    int statusCode;
    QString code;
    QString message;
    QJsonObject details;
    std::optional<QString> correlationId;
    // What "details" says of the fields, read with the refusal; empty when it says nothing
    // readable.
    ValidationFailure validation;

    // "details"."rule" when it is a text.
    std::optional<QString> rule() const;
    // "details"."field", the one input the refusal is about, when it is a text.
    std::optional<QString> field() const;
    // Someone else saved the record first.
    bool versionConflict() const;
    // The text for the user in the catalogue's language.
    QString userMessage(const Strings& strings) const;
    QString userMessage(const Strings& strings, const QDateTime& now) const;

    const char* what() const noexcept override { return _text.c_str(); }

private:
    std::string _text;
};

// The server could not be reached, or its gateway answered for it.
class OfflineException : public std::exception {
public:
    explicit OfflineException(QString cause);
    QString cause;
    const char* what() const noexcept override { return _text.c_str(); }
    // A LostAnswer: says more than "offline".
    virtual bool lostAnswer() const { return false; }

private:
    std::string _text;
};

// An answer (or a typed value) that does not have the expected form.
class FormatException : public std::exception {
public:
    explicit FormatException(QString message);
    QString message;
    const char* what() const noexcept override { return _text.c_str(); }

private:
    std::string _text;
};

// A failure that carries the very text the user is to see.
class UserTextException : public std::exception {
public:
    explicit UserTextException(QString text) : text(std::move(text)), _text(this->text.toStdString()) {}
    QString text;
    const char* what() const noexcept override { return _text.c_str(); }

private:
    std::string _text;
};

// The text of any failure in the catalogue's language: what the state and the screens show.
QString errorMessage(std::exception_ptr error, const Strings& strings);

// 502, 503 or 504 that is not the server's own JSON error envelope.
bool gatewayDown(int status, const QByteArray& body);

// The lock-out text for the details of an "ACCOUNT_LOCKED" refusal.
QString lockedMessage(const QJsonObject& details, const QDateTime& now, const Strings& strings);
