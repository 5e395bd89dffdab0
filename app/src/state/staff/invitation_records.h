#pragma once
// What the server says of an invitation of an employee beyond its success.

#include <QString>

#include <optional>

class ApiException;

// An invitation the server refused because the person was invited already: a 409 whose details
// say "invited": true and give the user's id as a text, with the name when it is a text.
struct InvitedAlready {
    QString userId;
    std::optional<QString> name;

    // None for any other refusal.
    static std::optional<InvitedAlready> of(const ApiException& refusal);
};
