#pragma once
#include <QString>

class StockTexts {
public:
    virtual ~StockTexts() = default;
    // A queued posting whose document never reached the server.
    virtual QString notSentNoDocument() const;
};
