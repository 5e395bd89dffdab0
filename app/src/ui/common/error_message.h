#pragma once
// The words the page frame shows for a failure: in a message, in a save bar, in a load panel.

#include <QString>

#include <exception>

#include <string>

class Strings;

// A failure that carries the very text the user is to see.
class UserTextException : public std::exception {
public:
    explicit UserTextException(QString text) : text(std::move(text)), _text(this->text.toStdString()) {}
    QString text;
    const char* what() const noexcept override { return _text.c_str(); }

private:
    std::string _text;
};

QString errorMessage(std::exception_ptr error, const Strings& strings);
// What a page's load-failure panel says: a 403 is the missing right to the section, anything
// else its errorMessage.
QString loadFailure(std::exception_ptr error, const Strings& strings);
